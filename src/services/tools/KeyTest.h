#pragma once

namespace tw {

class KeyboardEvent;

/// A keyboard shortcut: a key and the modifiers that must be held with it.
class KeyTest {
public:
    constexpr explicit KeyTest(int code, bool shift = false, bool control = false, bool alt = false)
        : _code(code), _shift(shift), _control(control), _alt(alt) {}

    /// A modifier that is not required may be held or not.
    [[nodiscard]] bool accept(const KeyboardEvent& event) const;

private:
    int _code;
    bool _shift;
    bool _control;
    bool _alt;
};

}  // namespace tw
