/*
 * Exercises small helpers for lists, objects, shortcuts and versions, mostly by comparing results
 * in a compact notation that shows kinds and nesting. Quotes in that notation matter, since they
 * tell the text '4' from the number 4.
 */
#include "runtime/display/InputEvents.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/xml/Xml.h"
#include "services/tools/ArrayUtils.h"
#include "services/tools/KeyTest.h"
#include "services/tools/ObjectUtils.h"
#include "services/tools/SornApplication.h"
#include "services/tools/VersionFormat.h"
#include "support/ProgramTest.h"
#include "xml/Notation.h"

namespace tw {
namespace {

using ToolsTest = ProgramTest;

// Offers one writable field and one computed property without a setter, so that copying has a
// member it can read but not assign.
struct Square : Object {
    static void describe(ClassBuilder<Square>& type) {
        type.field("side", &Square::side);
        type.property("area", [](const Square& square) { return square.side * square.side; });
    }

    double side = 0;
};

TEST_F(ToolsTest, DelimitedTextReadsAsNestedLists) {
    const ClassRef integer = classRegistry().getClass("int");
    // The numbers choose delimiters from the outermost level inwards: 2 splits at the bar, then 1
    // at the comma. The class int cuts 2.9 down to 2.
    EXPECT_EQ(notation(ArrayUtils::stringToArray("1,2.9|3", {2, 1}, integer)), "[[1 2] [3]]");
    // The word true becomes a boolean even though int was asked for, and text that is no number
    // becomes 0.
    EXPECT_EQ(notation(ArrayUtils::stringToArray("true|x", {2}, integer)), "[true 0]");
    EXPECT_EQ(notation(ArrayUtils::stringToArray("a||b", {2})), "['a' '' 'b']");
    EXPECT_EQ(notation(ArrayUtils::stringToArray("", {1})), "['']");
    EXPECT_EQ(notation(ArrayUtils::stringToArray(std::nullopt, {1})), "null");
    EXPECT_THROW((void)ArrayUtils::stringToArray("a", {4}), Error);
}

TEST_F(ToolsTest, ListsAreWrittenWithTheLastDelimiters) {
    Values nested{1, Value::newList({2, 3})};
    // The number gives the depth, and a list nested deeper than that is refused.
    EXPECT_THROW(ArrayUtils::arrayToString(nested, 1), Error);
    EXPECT_EQ(ArrayUtils::arrayToString(nested, 2), "1|2:3");
    // Writing changes the list it is given: the inner list has been replaced by its own text. Pass
    // a copy if the nesting is still needed.
    EXPECT_EQ(nested[1], Value("2:3"));

    Values flat{1, 2};
    // Depths outside the usual range don't fail: 0 still writes with the colon and 9 with the
    // semicolon.
    EXPECT_EQ(ArrayUtils::arrayToString(flat, 0), "1:2");
    EXPECT_EQ(ArrayUtils::arrayToString(flat, 9), "1;2");
    EXPECT_EQ(VersionFormat({5, 4, "17"}).toString(), "5.4.17");
}

TEST_F(ToolsTest, AShortcutNeedsItsModifiersAndToleratesOthers) {
    const auto accepts = [](int key, Modifiers held) {
        // The shortcut asks for control and alt but not shift. Holding shift as well does no harm,
        // while a missing alt does.
        return KeyTest('P', false, true, true).accept(KeyboardEvent(KeyboardEvent::KEY_DOWN, key, held));
    };
    EXPECT_TRUE(accepts('P', {.control = true, .alt = true}));
    EXPECT_TRUE(accepts('P', {.shift = true, .control = true, .alt = true}));
    EXPECT_FALSE(accepts('P', {.control = true}));
    EXPECT_FALSE(accepts('Q', {.control = true, .alt = true}));
}

TEST_F(ToolsTest, ADeepCopySharesNothingAndSurvivesACycle) {
    const Value source = Value::newMap({{"list", Value::newList({1})}, {"xml", parseXml("<a/>")}});
    // The map now contains itself, and a plain recursive copy would never end. In the copy that
    // member becomes null.
    source.writeMember("self", source);
    const Value copy = ObjectUtils::copy(source);
    // Breaks the cycle again, so that the source no longer holds itself.
    source.writeMember("self", {});

    source.readMember("list").list()->clear();
    source.readMember("xml").xml()->setText("changed");
    EXPECT_EQ(notation(copy), "{list:[1] self:null xml:<a/>}");
    EXPECT_TRUE(ObjectUtils::isEmpty(source.readMember("list")));
    EXPECT_FALSE(ObjectUtils::isEmpty(copy.readMember("list")));
}

TEST_F(ToolsTest, PropertiesAreCopiedOnlyWhereTheTargetHasThem) {
    registerClass<Square>(classRegistry(), "Square");
    const auto square = make<Square>();
    const Value settings = Value::newMap({{"area", 1}, {"side", 12}, {"unknown", 1}});
    // The property without a setter and the unknown name are both passed over silently. The smart
    // variant below throws for the same input.
    ObjectUtils::copyPropertiesToObject(settings, square);
    EXPECT_EQ(square->side, 12);
    EXPECT_EQ(notation(ObjectUtils::copy(square)), "{side:12}");
    EXPECT_THROW(ObjectUtils::copyPropertiesToObjectSmart(settings, square), Error);

    const Value target = Value::newMap({{"a", 1}, {"b", 2}, {"c", 3}});
    // The text "1" equals the number already there, so a keeps its kind. A null leaves b alone, c
    // takes the new text, and d isn't added because the target lacks it.
    ObjectUtils::copyPropertiesToObjectSmart(Value::newMap({{"a", "1"}, {"b", {}}, {"c", "4"}, {"d", 5}}), target);
    EXPECT_EQ(notation(target), "{a:1 b:2 c:'4'}");
}

TEST_F(ToolsTest, TheSecondOfTwoJoinedMapsWins) {
    const Value second = Value::newMap({{"b", 3}});
    EXPECT_EQ(notation(ObjectUtils::concatObjects(Value::newMap({{"a", 1}, {"b", 2}}), second)), "{a:1 b:3}");
    // A null first map counts as an empty one.
    EXPECT_EQ(notation(ObjectUtils::concatObjects(Value(), second)), "{b:3}");
}

TEST_F(ToolsTest, OnlyAnApplicationIsToldTheUsersLanguages) {
    EXPECT_TRUE(SornApplication::isSorn());
    host.device().traits.languages.clear();
    EXPECT_FALSE(SornApplication::isSorn());
}

}  // namespace
}  // namespace tw
