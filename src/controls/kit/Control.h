#pragma once

#include "runtime/display/Container.h"
#include "runtime/object/Value.h"

namespace tw {

class Resolution;
class TextField;
class TextFormat;
class TWStyleSheet;

/// What about a control is out of date; the kinds combine with `|`.
enum class Invalid { None = 0, Size = 1, Styles = 2, State = 4, Data = 8, All = 15 };

[[nodiscard]] constexpr Invalid operator|(Invalid a, Invalid b) {
    return static_cast<Invalid>(static_cast<int>(a) | static_cast<int>(b));
}
/// Whether the two have a kind in common.
[[nodiscard]] constexpr bool operator&(Invalid a, Invalid b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// The base of the kit's controls: a size of its own, named styles, an enabled flag and a deferred redraw.
///
/// Setters only note what is out of date, and nothing when the value is the same. However many of them run, `draw`
/// runs once, before the next picture.
class Control : public Container {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 22;

    static void describe(ClassBuilder<Control>& type);

    /// The kit-wide defaults "defaultTextFormat" and "defaultDisabledTextFormat". A subclass adds its own to its
    /// base's.
    [[nodiscard]] static NamedValues getStyleDefinition();
    /// The class that the library or the program knows by that name; null when there is none.
    [[nodiscard]] static ClassRef findClass(std::string_view name);
    /// The object itself, or a new one of a class or of a class name; null when that is no display object.
    [[nodiscard]] static Ref<DisplayObject> getDisplayObjectInstance(const Value& source);

    /// None lets the default through.
    void setStyle(std::string_view name, const Value& value);
    /// This control's own value.
    [[nodiscard]] Value getStyle(std::string_view name) const;
    /// This control's own value, else the default.
    [[nodiscard]] Value getStyleValue(std::string_view name) const;
    /// That value as a number; 0 when it is none.
    [[nodiscard]] double numberStyle(std::string_view name) const;
    /// Writes over the class's defaults, for this control alone.
    void setDefaultStyles(const NamedValues& styles);

    double width() const override { return _width; }
    void setWidth(double width) override { setSize(width, _height); }
    double height() const override { return _height; }
    void setHeight(double height) override { setSize(_width, height); }
    virtual void setSize(double width, double height);
    void move(double x, double y);

    /// Neither a disabled control nor its children take pointer input.
    [[nodiscard]] bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    /// Holds while the control is enabled.
    void setMouseEnabled(bool enabled) override;

    /// The stage's service, and the style sheet that it holds; null off the stage.
    [[nodiscard]] Ref<Resolution> resolution() const;
    [[nodiscard]] Ref<TWStyleSheet> styleSheet() const;

    void invalidate(Invalid kinds = Invalid::All);
    /// Draws what is out of date without waiting.
    void drawNow();

protected:
    void construct() override;

    /// The `getStyleDefinition` of the nearest class that has one; asked once.
    [[nodiscard]] virtual NamedValues styleDefinition() const { return getStyleDefinition(); }
    /// Makes the parts, before any subclass's `construct` goes on.
    virtual void configUI() {}
    virtual void draw(Invalid) {}
    virtual void eventListenerAddedToStage(Event&) {}

    /// The format in that style, else the kit's own for an enabled or a disabled control.
    [[nodiscard]] Ref<TextFormat> textFormatStyle(std::string_view name) const;
    /// Gives the field's present and future text a format, if there is one, and the style "embedFonts".
    void applyTextFormat(TextField& field, const Ref<TextFormat>& format) const;

    double _width = DEFAULT_WIDTH;
    double _height = DEFAULT_HEIGHT;

private:
    NamedValues _styles;
    NamedValues _defaultStyles;
    Invalid _invalid = Invalid::None;
    bool _redrawPosted = false;
    bool _drawing = false;
    bool _enabled = true;
    bool _mouseWhenEnabled = true;
    bool _mouseChildrenWhenEnabled = true;
};

}  // namespace tw
