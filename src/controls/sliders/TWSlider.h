#pragma once

#include "components/core/TWComponentContainer.h"
#include "runtime/object/Numbers.h"

namespace tw {

class ControlsConfigurator;
class Slider;
class SliderEvent;
class TWInput;
class TWTextField;

class ExtendedSliderEvent : public Event {
public:
    /// Sent after each edit of a `TWSlider`'s field, and each time that the user moves its thumb to a new value.
    static constexpr std::string_view VALUE_CHANGED = "valueChanged";

    ExtendedSliderEvent(std::string_view type, double value, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _value(value) {}

    [[nodiscard]] double value() const { return _value; }

private:
    double _value;
};

/// The framework's slider: the kit's, a label for each end of its range, and a field in which to type the value. Thumb
/// and field follow each other.
///
/// It is set up from the per-control defaults. On first reaching the stage it takes the layout "TWSlider_" followed by
/// its name, which finds the parts as "slider", "minTxt", "maxTxt" and "currentTxt".
class TWSlider : public TWComponentContainer {
public:
    static void describe(ClassBuilder<TWSlider>& type);
    /// The library classes that the kit's slider shows until it is given a skin.
    [[nodiscard]] static NamedValues getDefaultStyles();
    [[nodiscard]] NamedValues getTrackStyles() const;

    /// Makes a new set of parts from the defaults; `customSkin` and `enabled` carry over. Construction runs it.
    void initialize() override;

    [[nodiscard]] const Ref<Slider>& slider() const { return _slider; }
    /// All three are null when the default "useMinMax" is off.
    [[nodiscard]] const Ref<TWTextField>& minTxt() const { return _minTxt; }
    [[nodiscard]] const Ref<TWTextField>& maxTxt() const { return _maxTxt; }
    [[nodiscard]] const Ref<TWInput>& currentTxt() const { return _currentTxt; }

    /// Writing any of these three fits the layout again. The field shows a value as it was written, even when the
    /// thumb settles on another.
    [[nodiscard]] double value() const;
    void setValue(double value);
    [[nodiscard]] double minimum() const;
    void setMinimum(double minimum);
    [[nodiscard]] double maximum() const;
    void setMaximum(double maximum);

    /// Those of the kit's slider.
    [[nodiscard]] double snapInterval() const;
    void setSnapInterval(double interval);
    [[nodiscard]] double tickInterval() const;
    void setTickInterval(double interval);
    [[nodiscard]] bool snapTick() const;
    void setSnapTick(bool snap);
    [[nodiscard]] const std::string& tickVerticalAlignment() const;
    void setTickVerticalAlignment(const std::string& alignment);
    void setSnapInput(double interval);

    /// Whether the field shows a number within the range. Without a field, the thumb's value counts.
    [[nodiscard]] bool isTextValueCorrect() const;
    void setInputFieldSize(double width, double height);
    /// The labels do not change.
    void setEnabled(bool enabled) override;

    /// Writing the name of a class of the library runs `setSkins`.
    [[nodiscard]] const std::string& customSkin() const { return _customSkin; }
    void setCustomSkin(const std::string& skin);
    /// Takes the children "skinThumb" and "skinTrack" of a known skin that is no bitmap sheet. The labels take the
    /// formats "minTxt" and "maxTxt" of the skin's text style in any case.
    void setSkins(const std::string& skin);

protected:
    void construct() override;

    virtual void initTextFieldFormats(TWTextField& label, const std::string& text);
    virtual void currentTextChangeHandler();
    virtual void sliderHandler(SliderEvent& event);
    [[nodiscard]] virtual std::string formatNumber(double value) const { return tw::formatNumber(value); }

    /// The value announced last; not a number at first, and once the program has moved the thumb away from it.
    double _currentValue = NOT_A_NUMBER;

private:
    void createTexts(const ControlsConfigurator& config);
    void createSlider(const ControlsConfigurator& config);
    void createLayout();
    void skinThumbAndTrack(const std::string& skin);
    void afterWrite();
    void announce(double value);

    std::string _customSkin;
    std::string _currentFormat;
    Ref<Slider> _slider;
    Ref<TWTextField> _minTxt;
    Ref<TWTextField> _maxTxt;
    Ref<TWInput> _currentTxt;
};

}  // namespace tw
