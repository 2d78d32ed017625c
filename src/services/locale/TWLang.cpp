/*
 * Puts arguments into language texts and keeps locale codes in lower case. Each argument changes
 * the text that the next one searches, so filling goes strictly in list order. An argument without
 * a matching placeholder is dropped, and a placeholder without an argument stays in the text.
 */
#include "services/locale/TWLang.h"

#include "runtime/object/Texts.h"
#include "services/tools/ObjectUtils.h"

namespace tw {
namespace {

/// Fills the first "%n" that is not the start of a later argument's placeholder.
void fillNumbered(std::string& text, const Values& arguments, std::size_t number) {
    const auto placeholder = "%" + std::to_string(number);
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + 1)) {
        const char next = text[at + placeholder.size()];
        // With ten arguments, "%10" is left for the tenth; with three, 1 * 10 + 0 exceeds the
        // count, so "%1" is filled and the "0" stays as text.
        if (isDigit(next) && number * 10 + static_cast<std::size_t>(next - '0') <= arguments.size()) continue;
        text.replace(at, placeholder.size(), arguments[number - 1].toString());
        return;
    }
}

void fillNext(std::string& text, const Value& argument) {
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // The scan from the left meets "%c%d" at its "%c", so one argument replaces the whole pair
        // before its "%d" can match alone.
        for (const std::string_view placeholder : {"%s", "%d", "%c%d"}) {
            if (toLower(text.substr(at, placeholder.size())) != placeholder) continue;
            text.replace(at, placeholder.size(), argument.toString());
            return;
        }
    }
}

}  // namespace

std::string TWLangFormat::format(std::string text, const Value& args, bool positional) const {
    if (const Values* list = args.list(); list && positional) {
        for (std::size_t number = 1; number <= list->size(); ++number) fillNumbered(text, *list, number);
    } else {
        for (const Value& argument : ObjectUtils::valuesOf(args)) fillNext(text, argument);
    }
    return text;
}

void TWLang::construct() {
    NormLang::construct();
    setLocale(DEFAULT);
    setFormat(std::make_shared<TWLangFormat>());
}

void TWLang::setLocale(std::string_view code) {
    NormLang::setLocale(toLower(code.empty() ? DEFAULT : code));
}

}  // namespace tw
