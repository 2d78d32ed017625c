#pragma once

#include "runtime/events/Event.h"

namespace tw {

class ComponentEvent : public Event {
public:
    /// Sent by a scroll bar whenever it is told a size.
    static constexpr std::string_view RESIZE = "component_resize";
    /// Sent by a cell that has got another label.
    static constexpr std::string_view LABEL_CHANGE = "label_change";

    using Event::Event;
};

}  // namespace tw
