/*
 * Turns a pattern into a list of character ranges, each allowing or forbidding, and checks typed
 * characters against it. Rules keep the pattern's order, because allows lets later ones override
 * earlier ones.
 */
#include "runtime/text/Restriction.h"

#include <glib.h>

#include "runtime/object/Texts.h"

namespace tw {
namespace {

char32_t takeLiteral(std::string_view& pattern) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (pattern.size() > 1 && pattern.front() == '\\') pattern.remove_prefix(1);
    return takeCharacter(pattern);
}

}  // namespace

Restriction::Restriction(std::string_view pattern) : _allowsUnlisted(pattern.starts_with('^')) {
    bool allowing = true;
    while (!pattern.empty()) {
        // In "^a-z" the leading sign also turns allowing off here, so everything but a to z is
        // admitted.
        if (pattern.front() == '^') {
            allowing = !allowing;
            pattern.remove_prefix(1);
            continue;
        }
        const char32_t first = takeLiteral(pattern);
        // A "-" that ends the pattern is an ordinary character: "a-" lists "a" and "-".
        const bool isRange = pattern.size() > 1 && pattern.front() == '-';
        if (isRange) pattern.remove_prefix(1);
        _rules.push_back({first, isRange ? takeLiteral(pattern) : first, allowing});
    }
}

std::optional<char32_t> Restriction::admit(char32_t character) const {
    for (const char32_t form : {gunichar(character), g_unichar_toupper(character), g_unichar_tolower(character)}) {
        if (allows(form)) return form;
    }
    return std::nullopt;
}

bool Restriction::allows(char32_t character) const {
    bool allowed = _allowsUnlisted;
    for (const Rule& rule : _rules) {
        if (character >= rule.first && character <= rule.last) allowed = rule.allows;
    }
    return allowed;
}

}  // namespace tw
