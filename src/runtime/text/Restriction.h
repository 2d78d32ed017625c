#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tw {

/// The characters that a user may type into a field, written as in "0-9a-f".
///
/// Each "^" switches between allowing and forbidding what follows, and a leading one starts from everything allowed.
/// A backslash takes the next character literally. The empty pattern allows nothing.
class Restriction {
public:
    explicit Restriction(std::string_view pattern);

    /// The character, or else its other case when only that is allowed; none when neither is.
    [[nodiscard]] std::optional<char32_t> admit(char32_t character) const;

private:
    struct Rule {
        char32_t first;
        char32_t last;
        bool allows;
    };

    [[nodiscard]] bool allows(char32_t character) const;

    bool _allowsUnlisted;
    std::vector<Rule> _rules;  // the last that matches decides
};

}  // namespace tw
