#pragma once

#include "runtime/events/Event.h"

namespace tw {

struct ScrollBarDirection {
    static constexpr std::string_view VERTICAL = "vertical";
    static constexpr std::string_view HORIZONTAL = "horizontal";
};

/// Sent by a scroll bar, and by the list that it belongs to, when the position has changed.
class ScrollEvent : public Event {
public:
    static constexpr std::string_view SCROLL = "scroll";

    ScrollEvent(std::string direction, double delta, double position)
        : Event(SCROLL), direction(std::move(direction)), delta(delta), position(position) {}

    std::string direction;
    /// The new position minus the old one.
    double delta;
    double position;
};

/// What a list asks of its scroll bars, besides being `TWComponent`s that send `ScrollEvent`s.
class IScrollBar {
public:
    virtual ~IScrollBar() = default;

    [[nodiscard]] virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    /// The step of an arrow press; only one above 0 is taken.
    [[nodiscard]] virtual double lineScrollSize() const = 0;
    virtual void setLineScrollSize(double size) = 0;
    /// What is written is brought into the range.
    [[nodiscard]] virtual double scrollPosition() const = 0;
    virtual void setScrollPosition(double position) = 0;
    /// A `ScrollBarDirection`; any other text acts as vertical.
    [[nodiscard]] virtual const std::string& direction() const = 0;
    virtual void setDirection(const std::string& direction) = 0;
    [[nodiscard]] virtual const std::string& arrowType() const = 0;
    virtual void setArrowType(const std::string& type) = 0;

    /// Reads the range and the position from what the bar follows.
    virtual void update() = 0;
    /// Enables the bar exactly when the range is not empty, and brings the position into it without an event. A page
    /// step of 0 stands for the page size.
    virtual void setScrollProperties(double pageSize, double minScrollPosition, double maxScrollPosition,
                                     double pageScrollSize = 0) = 0;
    /// Makes the bar ready for use at its present size, whether or not it has a skin and a layout.
    virtual void arrangeParts() = 0;
};

}  // namespace tw
