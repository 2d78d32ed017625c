/*
 * Describes two small C++ classes to the class registry and then uses them by name, the way a
 * script would, through Value. Reads, writes and calls go through the registered descriptions,
 * which convert the arguments and produce the error messages. The later cases cover what has no
 * such description: an unregistered subclass, lists, maps, XML, global functions and classes
 * defined at run time.
 */
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/xml/Xml.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

enum class Winding { Plain, Wound };
// The names stand in the order of the enumerators, so "wound" at index 1 converts to
// Winding::Wound. A new enumerator needs its name at the same position.
constexpr auto namesOf(Winding) {
    return std::array{"plain", "wound"};
}

class Part : public Object {
public:
    static void describe(ClassBuilder<Part>& type) {
        type.property("size", &Part::size, &Part::setSize);
        type.field("next", &Part::next);
    }
    [[nodiscard]] int size() const { return _size; }
    virtual void setSize(int size) { _size = size; }

    Ref<Part> next;

private:
    int _size = 0;
};

class Wire : public Part {
public:
    Wire(std::string_view note, bool muted) : note(note), muted(muted) {}
    static void describe(ClassBuilder<Wire>& type) {
        type.extends<Part>();
        // The braces hold defaults for the last parameters, so a Wire can be created from its note
        // alone and is then not muted.
        type.constructor<std::string_view, bool>({false});
        // A property given no setter is read-only to scripts, although the C++ member itself is
        // public and can be changed.
        type.property("note", &Wire::note);
        type.field("muted", &Wire::muted);
        type.field("winding", &Wire::winding);
        type.method("fretted", &Wire::fretted, {12});
        type.staticMethod("twice", &Wire::twice);
        type.constant("COUNT", 6);
    }
    // Part registers &Part::setSize, but a call through a pointer to a virtual method still lands
    // here. Writing "3.9" to size therefore truncates to 3 and stores 6.
    void setSize(int size) override { Part::setSize(size * 2); }
    [[nodiscard]] std::string fretted(const Part& by, int fret) const {
        return note + std::to_string(by.size() + fret);
    }
    static double twice(double x) { return 2 * x; }

    std::string note;
    bool muted;
    Winding winding = Winding::Plain;
};

// It is left out of the registry on purpose, so that its members have to be looked up through
// Wire.
class UnlistedWire : public Wire {
public:
    UnlistedWire() : Wire("G", false) {}
};

class Members : public ProgramTest {
protected:
    Members()
        : ProgramTest([](ClassRegistry& classes) {
              registerClass<Part>(classes, "Part");
              registerClass<Wire>(classes, "guitar.neck::Wire");
          }) {}

    // The base constructor has already registered the classes when this initializer runs. The
    // dotted name finds the class that was registered with "::".
    Value wire = classRegistry().getClass("guitar.neck.Wire")->create({"E"});
};

TEST_F(Members, ConvertToTheirTypeAndComeWithTheBase) {
    wire.writeMember("size", "3.9");
    wire.writeMember("muted", "true");
    wire.writeMember("winding", "wound");
    EXPECT_EQ(wire.readMember("size"), Value(6));
    EXPECT_EQ(wire.readMember("muted"), Value(true));
    EXPECT_EQ(wire.as<Wire>()->winding, Winding::Wound);
    // The wire is passed as its own argument: size 6 plus the default fret 12 gives 18. With "1"
    // as the fret, the text is converted and 6 + 1 gives 7.
    EXPECT_EQ(wire.callMember("fretted", {wire}), Value("E18"));
    EXPECT_EQ(wire.callMember("fretted", {wire, "1"}), Value("E7"));

    const Value type = classFor<Wire>();
    EXPECT_EQ(type.callMember("twice", {"0x10"}), Value(32));
    EXPECT_EQ(type.readMember("COUNT"), Value(6));
}

TEST_F(Members, RefuseMisuseWithAMessageThatNamesIt) {
    EXPECT_EQ(errorOf([&] { (void)wire.readMember("colour"); }), "[class Wire] has no member colour");
    EXPECT_EQ(errorOf([&] { wire.writeMember("note", "A"); }),
              "Can not write the read-only member note of [class Wire]");
    EXPECT_EQ(errorOf([&] { wire.writeMember("next", 5); }), "Can not convert 5 to Part");
    EXPECT_EQ(errorOf([&] { wire.writeMember("winding", "gut"); }), "Can not convert gut to Winding");
    // The lower bound is 1 because only the fret has a default.
    EXPECT_EQ(errorOf([&] { wire.callMember("fretted"); }), "Wire.fretted takes 1 to 2 arguments, not 0");
    EXPECT_EQ(errorOf([&] { wire.callMember("fretted", {nullptr}); }), "Can not convert null to Part");
    EXPECT_EQ(errorOf([&] { (void)classRegistry().getClass("guitar::Wire"); }), "No class is named guitar::Wire");
}

TEST_F(Members, OfAnUnregisteredClassAreThoseOfItsNearestBase) {
    const Value unlisted = make<UnlistedWire>();
    // The text names the object's own class, while the member below comes from Wire.
    EXPECT_EQ(unlisted.toString(), "[object UnlistedWire]");
    EXPECT_EQ(unlisted.readMember("note"), Value("G"));
}

TEST_F(Members, OfListsMapsAndXmlMayHaveAnyName) {
    const Value list = Value::newList({1});
    // The list now contains itself. Its text must not recurse forever, so the inner list is
    // written as nothing after the last comma.
    list.callMember("push", {"two", list});
    list.writeMember("tag", true);
    EXPECT_EQ(list.toString(), "1,two,");
    EXPECT_EQ(list.readMember("1"), Value("two"));
    EXPECT_EQ(list.readMember("tag"), Value(true));
    // Emptying the list removes its reference to itself, which would otherwise form a cycle.
    list.list()->clear();

    EXPECT_TRUE(Value::newMap().readMember("absent").isNone());
    const Value xml = parseXml("<a><b id='7'/></a>");
    EXPECT_EQ(xml.readMember("b").readMember("@id").toNumber(), 7);
}

TEST_F(Members, AGlobalFunctionIsFoundByEitherFormOfItsNameAndIsNoClass) {
    const Function count([](const Values&) { return Value(); });
    classRegistry().addFunction("music::count", count);
    EXPECT_EQ(classRegistry().findDefinition("music.count"), Value(count));
    EXPECT_EQ(classRegistry().findClass("music::count"), nullptr);
}

TEST_F(Members, AClassDefinedAtRunTimeOwnsItsInstances) {
    // Both classes produce ByteBlock objects, so the C++ type can not tell them apart. Membership
    // has to come from the class that created the object, which is why the block is no instance of
    // the other one.
    const auto notes = defineBinaryAsset("data::Holder_notes", Bytes("bytes"));
    const auto other = defineBinaryAsset("data::Holder_other", Bytes("more"));
    const Value block = classRegistry().getClass("data::Holder_notes")->create();

    EXPECT_EQ(block.as<ByteBlock>()->bytes().view(), "bytes");
    EXPECT_EQ(block.className(), "data::Holder_notes");
    EXPECT_EQ(notes->base(), classFor<BinaryAsset>());
    EXPECT_TRUE(notes->isInstance(block));
    EXPECT_TRUE(classFor<ByteBlock>()->isInstance(block));
    EXPECT_FALSE(other->isInstance(block));
}

}  // namespace
}  // namespace tw
