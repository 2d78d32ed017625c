/*
 * Evaluates reference expressions such as `parent.elements.title` from left to right. The matchers
 * measure how many leading characters belong to a piece, and the handlers use them to take that
 * piece off a shared `ReferencePath`. `ReferenceHandler` loops: the value so far and the next
 * characters choose the handler, whose result becomes the new value. Arguments that are
 * expressions go back through `resolve` on the same path, so nested calls carry on where the outer
 * one stopped.
 */
#include "builder/ReferenceHandlerFactory.h"

#include <algorithm>

#include "builder/BuilderSyntax.h"
#include "builder/Nesting.h"
#include "runtime/object/Class.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "services/resources/BuilderLibraryShell.h"

namespace tw {
namespace {

using Syntax = BuilderSyntax;
using Match = std::optional<std::size_t>;
using Factory = ReferenceHandlerFactory;

/// The end of a run of at least one fitting character.
Match run(std::string_view text, std::size_t from, bool (*fits)(char)) {
    auto end = from;
    while (end < text.size() && fits(text[end])) ++end;
    // A run of no characters is no match, so a match from here has moved past `from`.
    return end > from ? Match(end) : std::nullopt;
}

Match word(std::string_view text) {
    return run(text, 0, isWordCharacter);
}

Match memberName(std::string_view text) {
    // An "@" may lead the name and is part of the match, but it is not a name by itself.
    return run(text, text.starts_with('@') ? 1 : 0, isWordCharacter);
}

Match callOpening(std::string_view text) {
    const auto rest = trimStart(text);
    // Counts the spaces before the parenthesis and the parenthesis itself: for "  (a" that is 4 -
    // 2 + 1 = 3.
    return rest.starts_with('(') ? Match(text.size() - rest.size() + 1) : std::nullopt;
}

Match stackIndex(std::string_view text) {
    // In "[-1]" the digits start at 2 and end at 3, and the bracket makes the match 4 long. "[]"
    // has no digits and does not match.
    const auto end = text.starts_with('[') ? run(text, text.starts_with("[-") ? 2 : 1, isDigit) : std::nullopt;
    return end && text.substr(*end).starts_with(']') ? Match(*end + 1) : std::nullopt;
}

Match number(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const auto isHexadecimal = [](char c) { return isDigit(c) || contains("abcdefABCDEF", {&c, 1}); };
        if (const auto end = run(text, 2, isHexadecimal)) return end;
    }
    // "-1.5" has its whole part up to 2 and its fraction up to 4. Digits after the point may be
    // absent, so "5." matches with length 2, but ".5" does not match.
    const auto whole = run(text, text.starts_with('-') ? 1 : 0, isDigit);
    if (!whole || !text.substr(*whole).starts_with('.')) return whole;
    return run(text, *whole + 1, isDigit).value_or(*whole + 1);
}

/// Up to and including the next quote that no backslash precedes.
template <char QUOTE>
Match restOfQuoted(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The closing quote is counted, so `play'` gives 5; `withoutLast` takes it off again.
        if (text[i] == QUOTE && (i == 0 || text[i - 1] != '\\')) return i + 1;
    }
    return std::nullopt;
}

/// A whole expression.
class ReferenceHandler final : public IReferenceHandler {
public:
    Value process(ReferencePath& path, const Value&, Factory& factory) const override {
        if (path.empty()) throw Error("Reference error: empty path");
        Value value;
        while (!isAtEnd(path)) value = factory.getHandler(path, value).process(path, value, factory);
        return value;
    }

private:
    static bool isAtEnd(const ReferencePath& path) {
        const auto rest = trimStart(path.path());
        // A closing parenthesis or a comma ends an argument and is left in the path for the
        // argument list to read.
        return rest.empty() || rest[0] == ')' || rest[0] == ',';
    }
};

/// The start of an expression.
class ContextReferenceHandler final : public IReferenceHandler {
public:
    Value process(ReferencePath& path, const Value&, Factory& factory) const override {
        if (path.path().starts_with("null")) {
            path.exec(word);
            return {};
        }
        // The word counts as a keyword just where a call follows, so other names that begin with
        // it can still be looked up. The parenthesis stays in the path for the call handler.
        if (path.path().starts_with(Syntax::RESOLVE) && callOpening(path.path().substr(Syntax::RESOLVE.size()))) {
            path.skip(Syntax::RESOLVE);
            return factory.resolver();
        }
        for (const auto start : {Syntax::THIS, Syntax::XTHIS, Syntax::PARENT, Syntax::XPARENT, Syntax::MODULE,
                                 Syntax::XMODULE, Syntax::ROOT, Syntax::XROOT, Syntax::BUILDER, Syntax::XDATA}) {
            if (path.skip(start)) return localContext(start, path.exec(stackIndex).value_or(""), factory.contexts());
        }
        return globalName(path, factory.library());
    }

private:
    static Value localContext(std::string_view start, const std::string& indexText, const BuilderContexts& contexts) {
        // Parents have no stack of their own: they are read one place lower in the stack of `this`
        // or `xthis`. With three objects on it, `this` is at 2 and `parent` at 2 - 1 = 1;
        // `parent[2]` is at 1 as well.
        const bool isParent = start == Syntax::PARENT || start == Syntax::XPARENT;
        const auto stack = !isParent ? start : start == Syntax::PARENT ? Syntax::THIS : Syntax::XTHIS;
        const double index =
            indexText.empty() ? contexts.size(stack) - 1 : parseNumber(indexText.substr(1, indexText.size() - 2));
        // One too large for an int stays out of every stack, rather than wrapping into one.
        Value found = contexts.getAt(stack, clampToInt32(isParent ? index - 1 : index));
        if (found.isNone()) throw Error("Refence error: null context at " + std::string(start) + indexText);
        return found;
    }

    /// The shortest dotted prefix that the library knows.
    static Value globalName(ReferencePath& path, IBuilderLibrary& library) {
        // For "a.b.C.d" it asks for "a", "a.b" and then "a.b.C". If that is known, ".d" stays in
        // the path as a member to read; a known "a" would have ended the search at once.
        for (std::string name; const auto segment = path.exec(word); name += '.') {
            name += *segment;
            if (Value definition = library.getDefinition(name); !definition.isNone()) return definition;
            if (!path.skip(".")) break;
        }
        throw Error("Reference error: no class or function reference was found by name \"" + path.toString() + "\"");
    }
};

/// A member or an attribute of the current value.
class ObjectReferenceHandler final : public IReferenceHandler {
public:
    Value process(ReferencePath& path, const Value& value, Factory&) const override {
        const auto name = path.next(memberName, "property name");
        // The error of the read is replaced by one that names the property and the object.
        try {
            return value.readMember(name);
        } catch (const Error&) {
            throw Error("Reference error: no property \"" + name + "\" of object " + value.toString());
        }
    }
};

/// An argument list, as a list.
class ArgsReferenceHandler final : public IReferenceHandler {
public:
    Value process(ReferencePath& path, const Value&, Factory& factory) const override {
        Values arguments;
        path.exec(callOpening);
        // "(1, 'a')" gives {1, "a"} and "()" an empty list. The closing parenthesis is taken by
        // the loop's condition, which also lets a comma stand before it.
        for (path.skipSpace(); !path.skip(")"); path.skipSpace()) {
            arguments.push_back(readArgument(path, factory));
            path.skipSpace();
            if (!path.skip(",") && !path.path().starts_with(')')) {
                throw Error("Reference error: ')' or ',' expected at " + path.toString());
            }
        }
        return Value::newList(std::move(arguments));
    }

private:
    static Value readArgument(ReferencePath& path, Factory& factory) {
        // Literals are tried before references, since digits would also fit the start of a global
        // name.
        if (const auto numeral = path.exec(number)) return parseNumber(*numeral);
        if (path.skip("true")) return true;
        if (path.skip("false")) return false;
        if (path.skip("'")) return withoutLast(path.next(restOfQuoted<'\''>, "single quote"));
        if (path.skip("\"")) return withoutLast(path.next(restOfQuoted<'"'>, "double quote"));
        // The inner expression works on the same path and stops before the comma or parenthesis
        // that follows it.
        return factory.resolve(path);
    }

    static std::string withoutLast(const std::string& text) { return text.substr(0, text.size() - 1); }
};

/// The call of a function, or a class's conversion of its argument.
class CallReferenceHandler final : public IReferenceHandler {
public:
    Value process(ReferencePath& path, const Value& callee, Factory& factory) const override {
        // Evaluated outside the `try`, so that an error in an argument is not reported as a
        // failure of the call.
        const Values arguments = *getHandlerByClass<ArgsReferenceHandler>().process(path, {}, factory).list();
        try {
            if (const auto* function = callee.function()) return (*function)(arguments);
            // A class converts its first argument, or no value if there is none; further ones are
            // evaluated but not used. `getHandler` has made sure that the callee is a function or
            // a class.
            return callee.asClass()->convert(arguments.empty() ? Value() : arguments.front());
        } catch (const Error& error) {
            throw Error(std::string("Reference error: can not apply method: ") + error.what());
        }
    }
};

}  // namespace

Value Factory::resolve(std::string text) {
    ReferencePath path(std::move(text));
    return resolve(path);
}

Value Factory::resolve(ReferencePath& path) {
    // An argument that is an expression comes through here again, so each such nesting counts as a
    // level.
    const Nesting nesting(_depth, "Reference error: expressions are nested too deeply");
    return getHandlerByClass<ReferenceHandler>().process(path, {}, *this);
}

const IReferenceHandler& Factory::getHandler(ReferencePath& path, const Value& value) const {
    // No value yet means the start of an expression, so this has to come before the tests for a
    // member or a call.
    if (value.isNone()) return getHandlerByClass<ContextReferenceHandler>();
    if (path.skip(".")) return getHandlerByClass<ObjectReferenceHandler>();
    // The parenthesis is tested but not taken, because the argument handler takes it itself.
    if (path.test(callOpening) && (value.function() || value.asClass()))
        return getHandlerByClass<CallReferenceHandler>();
    throw Error("Reference error: no handler was found for path " + path.toString() + " in context of " +
                value.toString());
}

Function Factory::resolver() const {
    // The weak reference lets a script keep the function for longer than the evaluator lives; a
    // later call then fails with an error.
    return Function([evaluator = Weak<Factory*>(_self)](const Values& arguments) {
        const auto self = evaluator.lock();
        if (!self) throw Error("Reference error: the builder has been torn down");
        return (*self)->resolve(arguments.empty() ? "" : arguments.front().toString());
    });
}

}  // namespace tw
