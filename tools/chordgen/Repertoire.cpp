#include "tools/chordgen/Repertoire.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "tools/chordgen/Voicings.h"

namespace tw::tools {
namespace {

/// The cost of a book's grip within the first octave: low enough to come before anything else in any type.
constexpr int ESSENTIAL = -10000;

struct Candidate {
    Grip grip;
    /// The lower, the sooner it is chosen.
    int cost;
    /// The place in the book; the same for all that are not in it, and behind those that are.
    size_t bookOrder;
};

bool isChosenBefore(const Candidate& a, const Candidate& b) {
    return std::tie(a.cost, a.bookOrder, a.grip.shape.frets) < std::tie(b.cost, b.bookOrder, b.grip.shape.frets);
}

bool isShownBefore(const Candidate& a, const Candidate& b) {
    const auto place = [](const Candidate& c) { return std::pair(c.grip.shape.firstFret(), c.bookOrder); };
    return place(a) != place(b) ? place(a) < place(b) : isChosenBefore(a, b);
}

/// The first fret of the grip that opens the chord.
int openingFret(const std::vector<BookGrip>& printed) {
    std::optional<int> lowest;
    for (const BookGrip& entry : printed) {
        const int fret = entry.grip.shape.firstFret();
        if (entry.isLeading) lowest = std::min(lowest.value_or(fret), fret);
    }
    return lowest.value_or(1);
}

int costOf(const BookGrip& entry, int openingFret) {
    const Shape& shape = entry.grip.shape;
    if (entry.isLeading && shape.firstFret() == openingFret) return ESSENTIAL - 1;
    return shape.lowestFret() <= OCTAVE ? ESSENTIAL : remoteness(shape);
}

/// Plain C major steps from the open position straight to the barre at the third fret.
bool isSkippedFret(const Chord& chord, int firstFret) {
    return firstFret == 2 && chord.root == noteNamed("C") && chord.bass == chord.root && chord.type.name.empty();
}

/// All that may be offered for a chord, the best first.
std::vector<Candidate> candidatesFor(const Chord& chord, const ChordBook& book, Hand& hand) {
    const std::vector<BookGrip> printed = book.gripsOf(chord);
    const int opening = openingFret(printed);
    std::vector<Candidate> candidates;
    candidates.reserve(printed.size());
    for (const BookGrip& entry : printed) candidates.push_back({entry.grip, costOf(entry, opening), candidates.size()});
    for (const Shape& shape : findVoicings(chord)) {
        const auto hasShape = [&](const BookGrip& entry) { return entry.grip.shape == shape; };
        if (std::any_of(printed.begin(), printed.end(), hasShape)) continue;
        if (const auto choice = hand.finger(shape)) {
            candidates.push_back({{shape, choice->fingers}, choice->effort + oddness(chord, shape), printed.size()});
        }
    }

    std::erase_if(candidates, [&](const Candidate& candidate) {
        const int fret = candidate.grip.shape.firstFret();
        return fret < opening || isSkippedFret(chord, fret);
    });
    std::sort(candidates.begin(), candidates.end(), isChosenBefore);
    return candidates;
}

bool isCovered(const Chord& chord, Coverage coverage) {
    if (coverage == Coverage::MajorOnly) return chord.type.name.empty();
    if (coverage == Coverage::AllTypes || chord.type.usage == Usage::Everyday) return true;
    return chord.type.usage == Usage::Common && chord.hasDegree(chord.bass);
}

/// One type's claim on the room in a document.
struct Share {
    Usage usage;
    std::vector<Candidate> candidates;
    int taken = 0;

    [[nodiscard]] bool isExhausted() const { return taken == std::ssize(candidates); }

    /// The lowest bid gets the next place. It rises with every grip taken, the faster the rarer the type, so that
    /// a type grows by how much it is used and by how good its remaining grips are.
    [[nodiscard]] int bid() const {
        const int rise = usage == Usage::Everyday ? 2 : usage == Usage::Common ? 3 : 5;
        return taken == 0 ? 2 * ESSENTIAL : candidates[taken].cost + taken * rise;
    }

    [[nodiscard]] std::vector<Grip> gripsAsShown() const {
        std::vector<Candidate> chosen(candidates.begin(), candidates.begin() + taken);
        std::sort(chosen.begin(), chosen.end(), isShownBefore);
        std::vector<Grip> grips;
        grips.reserve(chosen.size());
        for (const Candidate& candidate : chosen) grips.push_back(candidate.grip);
        return grips;
    }
};

Share* lowestBidder(std::vector<Share>& shares) {
    Share* lowest = nullptr;
    for (Share& share : shares) {
        if (!share.isExhausted() && (!lowest || share.bid() < lowest->bid())) lowest = &share;
    }
    return lowest;
}

}  // namespace

GripsByType Repertoire::choose(int root, int bass, Coverage coverage, int amount) {
    std::vector<Share> shares;
    for (const ChordType& type : chordTypes()) {
        const Chord chord{root, type, bass};
        shares.push_back({type.usage});
        if (isCovered(chord, coverage)) shares.back().candidates = candidatesFor(chord, _book, _hand);
    }

    for (int place = 0; place < amount; ++place) {
        Share* share = lowestBidder(shares);
        if (!share) {
            throw std::runtime_error(std::string(noteName(root, Spelling::Sharp)) + " over " +
                                     std::string(noteName(bass, Spelling::Sharp)) + " has only " +
                                     std::to_string(place) + " grips of the " + std::to_string(amount) + " asked for");
        }
        ++share->taken;
    }

    GripsByType grips;
    for (const Share& share : shares) grips.push_back(share.gripsAsShown());
    return grips;
}

}  // namespace tw::tools
