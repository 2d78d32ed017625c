#pragma once

#include "controls/kit/LabelButton.h"

namespace tw {

class IFormatProvider;
class Sound;

class ISelectable {
public:
    virtual ~ISelectable() = default;

    [[nodiscard]] virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
};

class IActionButton {
public:
    virtual ~IActionButton() = default;

    [[nodiscard]] virtual const std::string& action() const = 0;
    virtual void setAction(const std::string& action) = 0;
};

/// A label button that fills the skins and text formats of all its states from a few assets, aligns its label, plays a
/// sound when pressed and carries a value for its user.
///
/// It adds the styles "marginH" and "marginV", the offsets "textFieldOffset", "downTextFieldOffset" and
/// "overTextFieldOffset", and for each state a text format and label filters (see `constructStyleName`).
class Button : public LabelButton {
public:
    static void describe(ClassBuilder<Button>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    /// The press sound of every button that has none of its own; null at first.
    [[nodiscard]] static Ref<Sound> defaultSound();
    static void setDefaultSound(Ref<Sound> sound);

    /// "top" or "bottom", and "left" or "right"; anything else centres.
    [[nodiscard]] const std::string& alignV() const { return _alignV; }
    void setAlignV(const std::string& align);
    [[nodiscard]] const std::string& alignH() const { return _alignH; }
    void setAlignH(const std::string& align);
    /// Whether the button takes its size from its content.
    [[nodiscard]] bool autosize() const { return _autosize; }
    virtual void setAutosize(bool autosize);
    /// Whether a background that is a clip goes to the frame labelled after the state.
    [[nodiscard]] bool frameAccurate() const { return _frameAccurate; }
    void setFrameAccurate(bool accurate);

    [[nodiscard]] const Value& data() const { return _data; }
    void setData(Value data) { _data = std::move(data); }

    /// Writing a new name that is not empty runs `setAllSkins`, or `setTextFields`.
    [[nodiscard]] const std::string& allSkinsName() const { return _allSkinsName; }
    void setAllSkinsName(const std::string& name);
    [[nodiscard]] const std::string& allTextName() const { return _allTextName; }
    void setAllTextName(const std::string& name);

    /// Takes the assets `name` (or `name`_skin), `name`_upSkin and so on, and `name`_icon. A state without one of its
    /// own shares that of a like state.
    virtual void setAllSkins(const std::string& name);
    /// Sets a style to the first candidate that is, or makes, a display object; leaves it when none does.
    void setSkin(std::string_view style, const Values& candidates);
    /// Takes the states' formats and filters from the text fields of a container, of its class or of its class name.
    void setTextFields(const Value& container);
    /// Takes them from the text configurations at a path of the class library.
    void setTextConfig(const std::string& path);

    /// Sets the button mode too, so that the hand does show.
    void setUseHandCursor(bool use) override;

    /// The button's own press sound; null for none.
    [[nodiscard]] virtual Ref<Sound> sound() const { return _sound; }
    void setSound(Ref<Sound> sound) { _sound = std::move(sound); }
    [[nodiscard]] bool soundEnabled() const { return _soundEnabled; }
    void setSoundEnabled(bool enabled) { _soundEnabled = enabled; }

    void saveEnabled() { _savedEnabled = enabled(); }
    void restoreEnabled() { setEnabled(_savedEnabled); }

protected:
    void construct() override;
    NamedValues styleDefinition() const override { return getStyleDefinition(); }

    void drawBackground() override;
    void drawTextFormat() override;
    void drawLayout() override;
    void mouseEventHandler(MouseEvent& event) override;
    /// Runs at the end of each layout of the label.
    virtual void textFieldUpStatePoint() {}

    /// The present state's style for a suffix: "overTextFormat", "selectedOverTextFormat". Without `keepUp` the up
    /// states are "textFormat" and "selectedTextFormat".
    [[nodiscard]] std::string constructStyleName(std::string_view suffix, bool keepUp = false) const;
    /// A style that is the text "x,y" or has the members x and y. What is missing or no number counts as 0.
    [[nodiscard]] Point offsetStyle(std::string_view name) const;
    /// "downTextFieldOffset" while the button is selected or held down.
    [[nodiscard]] Point downOffset() const;
    /// Rounds down, but forgives a rounding error just short of a whole pixel.
    [[nodiscard]] static Point wholePixels(Point place);

private:
    void applyFormats(const IFormatProvider& provider);
    [[nodiscard]] Point alignedLabelPlace() const;

    std::string _alignV;
    std::string _alignH;
    std::string _allSkinsName;
    std::string _allTextName;
    Value _data;
    Ref<Sound> _sound;
    bool _autosize = false;
    bool _frameAccurate = false;
    bool _soundEnabled = true;
    bool _savedEnabled = true;
};

}  // namespace tw
