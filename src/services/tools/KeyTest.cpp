#include "services/tools/KeyTest.h"

#include "runtime/display/InputEvents.h"

namespace tw {

bool KeyTest::accept(const KeyboardEvent& event) const {
    const Modifiers& held = event.modifiers;
    return event.keyCode == _code && (held.alt || !_alt) && (held.shift || !_shift) && (held.control || !_control);
}

}  // namespace tw
