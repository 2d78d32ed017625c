/*
 * Holds a call until its context is known: the constructor sorts the target into a closure or a
 * name, and `call` follows whichever was kept. The XML variant only turns an element's attributes
 * into those constructor arguments, so both kinds run through the same `call`.
 */
#include "controls/buttons/FunctionCall.h"

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

struct FunctionCallSyntax {
    static constexpr std::string_view FUNC = "func";
    static constexpr std::string_view ARGS = "args";
};

std::string attributeOf(const Xml& element, std::string_view name) {
    return element ? element->attribute(name) : "";
}

std::optional<Values> argumentsOf(const Xml& element) {
    const std::string text = attributeOf(element, FunctionCallSyntax::ARGS);
    // A null element and an empty attribute end alike: no list at all, rather than a list with one
    // empty text.
    if (text.empty()) return std::nullopt;
    const auto pieces = split(text, "|");
    // The pieces stay texts: "3|on" gives the two arguments "3" and "on".
    return Values(pieces.begin(), pieces.end());
}

}  // namespace

FunctionCall::FunctionCall(const Value& target, std::optional<Values> args) : _args(std::move(args)) {
    // Exactly one of `_closure` and `_name` gets set, which lets `call` read `_name` unchecked
    // once there is no closure.
    if (const Function* function = target.function()) {
        _closure = *function;
    } else {
        _name = target.toString();
    }
}

void FunctionCall::describe(ClassBuilder<FunctionCall>& type) {
    type.constructor<Value, std::optional<Values>>({nullptr});
    type.property("closure", &FunctionCall::closure);
    type.property("name", &FunctionCall::name);
    type.property("args", &FunctionCall::args);
    type.method("call", &FunctionCall::call);
}

void FunctionCall::call(const Value& context) const {
    // A missing list is passed on as an empty one; `args` still tells the two apart.
    const Values arguments = _args.value_or(Values{});
    if (_closure) {
        (*_closure)(arguments);
    } else {
        context.callMember(*_name, arguments);
    }
}

XMLFunctionCall::XMLFunctionCall(const Xml& element)
    : FunctionCall(attributeOf(element, FunctionCallSyntax::FUNC), argumentsOf(element)) {}

void XMLFunctionCall::describe(ClassBuilder<XMLFunctionCall>& type) {
    type.extends<FunctionCall>();
    type.constructor<Xml>();
    type.staticMethod("callParamsExists", &XMLFunctionCall::callParamsExists);
    type.staticMethod("isFunctionCallXML", &XMLFunctionCall::isFunctionCallXML);
}

bool XMLFunctionCall::callParamsExists(const Xml& element) {
    return !attributeOf(element, FunctionCallSyntax::FUNC).empty();
}

}  // namespace tw
