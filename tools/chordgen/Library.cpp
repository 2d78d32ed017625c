#include "tools/chordgen/Library.h"

#include <numeric>

namespace tw::tools {
namespace {

using Amounts = std::array<int, OCTAVE>;

// Ids are counted through the library, and users' edits are saved under them: these amounts must never change.

/// The fingerings of each root from C upward, over all its basses.
constexpr Amounts ROOT_AMOUNTS = {1945, 720, 1065, 637, 3475, 686, 660, 1152, 642, 1461, 645, 820};
/// The fingerings over another bass, by its distance above the root. The root's own document takes the rest.
constexpr Amounts SLASH_AMOUNTS = {0, 3, 5, 3, 10, 4, 3, 10, 3, 4, 5, 5};
/// The same for C, whose slash chords go beyond the plain major type.
constexpr Amounts SLASH_AMOUNTS_OF_C = {0, 159, 136, 108, 202, 121, 117, 123, 85, 10, 7, 7};

constexpr int MOST_FOR_MAJOR_ONLY = 12;

struct Contents {
    int amount;
    GripsByType grips;
};

Contents contentsOf(Repertoire& repertoire, int root, int bass) {
    const Amounts& slashAmounts = root == noteNamed("C") ? SLASH_AMOUNTS_OF_C : SLASH_AMOUNTS;
    if (bass == root) {
        const int amount = ROOT_AMOUNTS[root] - std::accumulate(slashAmounts.begin(), slashAmounts.end(), 0);
        return {amount, repertoire.choose(root, bass, Coverage::AllTypes, amount)};
    }
    const int amount = slashAmounts[noteOf(bass - root)];
    const Coverage coverage = amount > MOST_FOR_MAJOR_ONLY ? Coverage::UsualTypes : Coverage::MajorOnly;
    return {amount, repertoire.choose(root, bass, coverage, amount)};
}

std::vector<Spelling> spellingsOf(int root) {
    if (noteName(root, Spelling::Sharp) == noteName(root, Spelling::Flat)) return {Spelling::Sharp};
    return {Spelling::Sharp, Spelling::Flat};
}

}  // namespace

std::vector<Document> generateLibrary() {
    Repertoire repertoire;
    std::vector<Document> documents;
    int nextId = 0;
    for (int root = 0; root < OCTAVE; ++root) {
        std::array<Contents, OCTAVE> byBass;
        for (int bass = 0; bass < OCTAVE; ++bass) byBass[bass] = contentsOf(repertoire, root, bass);

        for (const Spelling spelling : spellingsOf(root)) {
            for (int bass = 0; bass < OCTAVE; ++bass) {
                documents.push_back(chordDocument(root, bass, spelling, byBass[bass].grips, nextId));
                nextId += byBass[bass].amount;
            }
        }
    }
    documents.push_back(notesDocument());
    return documents;
}

}  // namespace tw::tools
