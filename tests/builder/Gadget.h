/*
 * Gives the builder tests an object to create, configure and inspect. Its description makes the
 * members known to scripts by name, and the fixture registers the class and starts each test with
 * a new instance. The setter of count and the method note both append to calls, so that text shows
 * the order in which they ran.
 */
#pragma once

#include "builder/BuilderClasses.h"
#include "runtime/display/Container.h"
#include "runtime/object/ClassBuilder.h"
#include "support/ProgramTest.h"

namespace tw {

/// A class that the builder knows nothing of, with a member of every kind. It notes the calls that it gets.
class Gadget : public Container {
public:
    explicit Gadget(Value seed = {}) : any(std::move(seed)) {}

    static void describe(ClassBuilder<Gadget>& type) {
        type.extends<Container>();
        type.constructor<Value>({nullptr});
        type.property("count", &Gadget::count, &Gadget::setCount);
        type.field("any", &Gadget::any);
        type.field("items", &Gadget::items);
        type.method("note", &Gadget::note, {"-", "-"});
        type.method("setSize", &Gadget::setSize);
        type.constant("LIMIT", 6);
    }

    // Returning the first argument lets a script read back what the call received. A dash in the
    // noted text stands for an argument that was left out.
    Value note(const Value& first, const Value& second) {
        calls += "(" + first.toString() + " " + second.toString() + ")";
        return first;
    }
    void setCount(int value) {
        calls += "count";
        count = value;
    }
    void setSize(int width, int height) { size = {width, height}; }

    int count = 0;
    Value any;
    Value items = Value::newList();
    std::pair<int, int> size;
    std::string calls;
};

class GadgetTest : public ProgramTest {
protected:
    GadgetTest() : ProgramTest(registerBuilderClasses) {
        registerClass<Gadget>(classRegistry(), "test.things::Gadget");
    }

    void SetUp() override { gadget = make<Gadget>(); }

    Ref<Gadget> gadget;
};

}  // namespace tw
