#pragma once

#include "components/core/TWComponentContainer.h"
#include "controls/kit/IScrollBar.h"
#include "runtime/object/EnumNames.h"

namespace tw {

class TextField;
class TWButton;

/// Where the arrows of a scroll bar stand.
struct TWScrollBarArrowType {
    /// Both before the track, or both after it.
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";
    /// Wherever the bar's layout puts them.
    static constexpr std::string_view MIDDLE = "middle";
    static constexpr std::string_view NONE = "none";
};

enum class ArrowPlacement { Top, Bottom, Middle, None };
constexpr auto namesOf(ArrowPlacement) {
    return std::array{TWScrollBarArrowType::TOP, TWScrollBarArrowType::BOTTOM, TWScrollBarArrowType::MIDDLE,
                      TWScrollBarArrowType::NONE};
}

/// A scroll bar of four buttons, which the layout "TWScrollBar" places. It takes no press before `initialize`.
///
/// It sends a `ScrollEvent` when its position changes, and can keep in step with a text field.
class TWScrollBar : public TWComponentContainer, public IScrollBar {
public:
    static void describe(ClassBuilder<TWScrollBar>& type);

    /// Builds the layout, wires the parts, disables the bar and places the arrows. It may run again.
    void initialize() override;
    /// Also sends `ComponentEvent::RESIZE`, every time. The thumb stays where it is.
    void setSize(double width, double height) override;
    /// Initialises the bar if need be and fits its layout; puts the parts that no layout places in a row.
    void arrangeParts() override;

    /// Writing the name of a class of the library runs `setSkins`.
    [[nodiscard]] const std::string& customSkin() const { return _customSkin; }
    void setCustomSkin(const std::string& skin);
    /// The skin's children "skinUpArrow", "skinDownArrow", "skinTrack" and "skinThumb" are the buttons' skins. A cut
    /// bitmap sheet is not applied, and the format is not read.
    void setSkins(const std::string& skin, const std::string& format = {});
    /// A `TWScrollBarArrowType`, which takes effect at the next `initialize`.
    const std::string& arrowType() const override { return _arrowType; }
    void setArrowType(const std::string& type) override { _arrowType = type; }
    [[nodiscard]] double minThumbSize() const { return _minThumbSize; }
    void setMinThumbSize(double size) { _minThumbSize = size; }

    void setScrollProperties(double pageSize, double minScrollPosition, double maxScrollPosition,
                             double pageScrollSize = 0) override;
    double scrollPosition() const override { return _scrollPosition; }
    void setScrollPosition(double position) override { moveTo(position, true); }
    void setScrollPosition(double position, bool dispatch) { moveTo(position, dispatch); }
    /// Writing either end sets the page step back to the page size.
    [[nodiscard]] double minScrollPosition() const { return _minScrollPosition; }
    void setMinScrollPosition(double position) { setScrollProperties(_pageSize, position, _maxScrollPosition); }
    [[nodiscard]] double maxScrollPosition() const { return _maxScrollPosition; }
    void setMaxScrollPosition(double position) { setScrollProperties(_pageSize, _minScrollPosition, position); }
    /// How much shows at once; only a size above 0 is taken.
    [[nodiscard]] double pageSize() const { return _pageSize; }
    void setPageSize(double size);
    /// The step of a press on the track; 0 makes it follow the page size.
    [[nodiscard]] double pageScrollSize() const { return _pageScrollSize == 0 ? _pageSize : _pageScrollSize; }
    void setPageScrollSize(double size);
    double lineScrollSize() const override { return _lineScrollSize; }
    void setLineScrollSize(double size) override;
    const std::string& direction() const override { return _direction; }
    void setDirection(const std::string& direction) override;

    /// Holds until the next `setScrollProperties`.
    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override;
    bool visible() const override { return TWComponentContainer::visible(); }
    void setVisible(bool visible) override { TWComponentContainer::setVisible(visible); }

    /// What the bar follows, held weakly. Its range is read at `update` and whenever it changes or scrolls.
    [[nodiscard]] Ref<DisplayObject> scrollTarget() const { return _scrollTarget.lock(); }
    void setScrollTarget(const Ref<DisplayObject>& target);
    /// Without a target, goes back to the lowest position.
    void update() override;

    /// The elements of these names; null after `destructor`.
    [[nodiscard]] Ref<TWButton> track() const { return part("track"); }
    [[nodiscard]] Ref<TWButton> upArrow() const { return part("upArrow"); }
    [[nodiscard]] Ref<TWButton> downArrow() const { return part("downArrow"); }
    [[nodiscard]] Ref<TWButton> thumb() const { return part("thumb"); }

protected:
    void construct() override;

    virtual void updateThumb();
    virtual void scrollPressHandler(Event& event);
    /// Takes one page step towards the pointer.
    virtual void moveThumbPosition();
    virtual void thumbPressHandler();
    virtual void handleThumbDrag();
    virtual void thumbReleaseHandler();

    virtual void updateScrollTargetProperties();
    virtual void updateTargetScroll();
    virtual void handleTargetChange();
    virtual void handleTargetScroll();

private:
    /// A part's extent along the bar.
    struct Span {
        double start;
        double length;

        [[nodiscard]] double end() const { return start + length; }
    };

    /// The four parts, held for the length of an operation.
    struct Parts {
        Ref<TWButton> track;
        Ref<TWButton> upArrow;
        Ref<TWButton> downArrow;
        Ref<TWButton> thumb;
    };

    [[nodiscard]] Ref<TWButton> part(std::string_view name) const;
    /// None after `destructor`, or while an element of a part's name is no button.
    [[nodiscard]] std::optional<Parts> parts() const;
    [[nodiscard]] bool isHorizontal() const { return _direction == ScrollBarDirection::HORIZONTAL; }
    [[nodiscard]] double range() const { return _maxScrollPosition - _minScrollPosition; }
    [[nodiscard]] Span spanOf(const DisplayObject& part) const;
    void setSpan(DisplayObject& part, Span span) const;
    [[nodiscard]] double pointerIn(const DisplayObject& space) const;

    void moveTo(double position, bool dispatch);
    void placeArrows(const Parts& parts);
    void placeInRow(const Parts& parts);

    [[nodiscard]] Ref<TextField> targetField() const;
    void listenToTarget(bool listen);
    void readTargetPosition();

    double _pageSize = 10;
    double _pageScrollSize = 0;
    double _lineScrollSize = 1;
    double _minScrollPosition = 0;
    double _maxScrollPosition = 0;
    double _scrollPosition = 0;
    double _minThumbSize = 12;
    std::string _direction{ScrollBarDirection::VERTICAL};
    std::string _customSkin;
    std::string _arrowType{TWScrollBarArrowType::MIDDLE};
    /// As of the last `initialize`.
    ArrowPlacement _arrowsInEffect = ArrowPlacement::Middle;
    /// Where the pointer holds the thumb; none unless it is being dragged.
    std::optional<double> _thumbScrollOffset;
    Weak<DisplayObject> _scrollTarget;
    /// On while the bar and its target are being brought in step, so that neither answers the other.
    bool _inEdit = false;
};

}  // namespace tw
