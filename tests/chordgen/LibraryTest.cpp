/*
 * Compares the chord library in the source tree with what the generator makes. The first test
 * needs every document to match and no others to exist, the second pins ids so that stored edits
 * keep pointing at the same fingerings, and the last follows one chord through to its XML.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/chordgen/Library.h"

namespace tw::tools {
namespace {

std::string committed(const std::string& fileName) {
    std::ostringstream text;
    // The binary mode keeps line ends as they are stored. A file that cannot be opened gives an
    // empty text, which then fails the comparison.
    text << std::ifstream(std::filesystem::path(CHORDS_FOLDER) / fileName, std::ios::binary).rdbuf();
    return text.str();
}

TEST(Library, IsCommittedAsTheGeneratorWritesIt) {
    const auto documents = generateLibrary();
    for (const Document& document : documents) {
        // Comparing inside EXPECT_TRUE keeps a failure down to the file's name, where EXPECT_EQ
        // would print both documents.
        EXPECT_TRUE(committed(document.fileName()) == document.xml)
            << document.fileName() << " differs; read docs/chords.md before regenerating";
    }

    // Counting the files also catches one that the generator no longer writes, which the loop
    // above would not visit.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CHORDS_FOLDER)) {
        files += entry.path().extension() == ".xml";
    }
    EXPECT_EQ(documents.size(), 205U);
    EXPECT_EQ(files, documents.size());
}

TEST(Library, KeepsTheIdsThatSavedEditsReferTo) {
    const std::pair<std::string, int> firstIds[] = {
        {"C_C", 0},          {"C_Cmajor", 870},  {"C_D", 1029},       {"C_Dmajor", 1165}, {"C_E", 1273},
        {"C_F", 1475},       {"C_Fmajor", 1596}, {"C_G", 1713},       {"C_Gmajor", 1836}, {"C_A", 1921},
        {"C_Amajor", 1931},  {"C_B", 1938},      {"Cmajor_C", 1945},  {"Db_C", 2665},     {"D_C", 3385},
        {"Dmajor_C", 4450},  {"Eb_C", 5087},     {"E_C", 5724},       {"F_C", 9199},      {"Fmajor_C", 9885},
        {"Gb_C", 10545},     {"G_C", 11205},     {"Gmajor_C", 12357}, {"Ab_C", 12999},    {"A_C", 13641},
        {"Amajor_C", 15102}, {"Bb_C", 15747},    {"B_C", 16392},
    };
    const std::string_view mark = " id=\"";
    for (const auto& [name, id] : firstIds) {
        const std::string xml = committed("chord_" + name + ".xml");
        EXPECT_EQ(std::stoi(xml.substr(xml.find(mark) + mark.size())), id) << name;
    }
    const std::string last = committed("chord_B_B.xml");
    EXPECT_EQ(std::stoi(last.substr(last.rfind(mark) + mark.size())), 17211);
}

TEST(Library, DrawsABarreOnEveryStringThatItCovers) {
    // Fingers has a row for each fret, lowest string first, with a finger written as its number
    // plus one and 1 for none. The five 2s in the first row are finger 1 across the barre,
    // although three of those strings are also pressed at fret 3.
    const Document document =
        chordDocument(noteNamed("Bb"), noteNamed("Bb"), Spelling::Flat, {{Grip::parse("x13331", "12341")}, {}}, 7);
    EXPECT_EQ(document.name, "chord_Bb_Bb");
    EXPECT_EQ(document.xml,
              R"(<Tone name="Bb" bass="Bb">
  <Name>Bb</Name>
  <Type name="">
    <Fingering id="7" name="" typeName="b"><Tune>1</Tune><Uses>2|1|1|1|1|1</Uses><Notes>1|3|5|5|5|3</Notes>)"
              R"(<Fingers>1,2,2,2,2,2|1,1,1,1,1,1|1,1,3,4,5,1|1,1,1,1,1,1|1,1,1,1,1,1</Fingers></Fingering>
  </Type>
  <Type empty="true" name="5"/>
</Tone>
)");
}

}  // namespace
}  // namespace tw::tools
