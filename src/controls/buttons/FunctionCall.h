#pragma once

#include <optional>

#include "runtime/events/Event.h"
#include "runtime/object/Value.h"

namespace tw {

/// A call to make later: of a function, or of a context's method by its name.
class FunctionCall : public Object {
public:
    /// A target that is no function stands for a name.
    explicit FunctionCall(const Value& target, std::optional<Values> args = std::nullopt);
    static void describe(ClassBuilder<FunctionCall>& type);

    [[nodiscard]] const std::optional<Function>& closure() const { return _closure; }
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<Values>& args() const { return _args; }

    /// Without a closure, throws when the context has no method of that name.
    void call(const Value& context) const;

private:
    std::optional<Function> _closure;
    std::optional<std::string> _name;
    std::optional<Values> _args;
};

/// The call named by an element's attribute "func", with the texts of "args", separated by "|", as its arguments.
class XMLFunctionCall : public FunctionCall {
public:
    explicit XMLFunctionCall(const Xml& element);
    static void describe(ClassBuilder<XMLFunctionCall>& type);

    /// Both tell whether the element names a call.
    [[nodiscard]] static bool callParamsExists(const Xml& element);
    [[nodiscard]] static bool isFunctionCallXML(const Xml& element) { return callParamsExists(element); }
};

class FunctionCallEvent : public Event {
public:
    static constexpr std::string_view FUNCTION_CALL = "call_function_event";

    explicit FunctionCallEvent(Ref<FunctionCall> call) : Event(FUNCTION_CALL), _call(std::move(call)) {}

    [[nodiscard]] const Ref<FunctionCall>& functionCall() const { return _call; }

private:
    Ref<FunctionCall> _call;
};

}  // namespace tw
