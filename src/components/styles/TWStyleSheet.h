#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/text/CssSheet.h"
#include "services/resolution/IScalableStyleSheet.h"
#include "services/tools/IDestructor.h"

namespace tw {

class TextField;
class TWTextFieldProperties;
class TWTextFormat;

/// The program's text styles, addressed as "style.format"; a missing format id stands for "text".
///
/// Formats with resize rules follow `scale`, and `Event::CHANGE` is sent after every rescale.
class TWStyleSheet : public EventDispatcher, public IScalableStyleSheet, public IDestructor {
public:
    TWStyleSheet();
    static void describe(ClassBuilder<TWStyleSheet>& type);

    /// The CSS class name, such as "ChordName_name".
    [[nodiscard]] static std::string getStyleName(std::string_view style, std::string_view format);
    [[nodiscard]] static std::string getByFormat(std::string_view address);
    /// The CSS selector, such as ".ChordName_name".
    [[nodiscard]] static std::string getStylePath(std::string_view style, std::string_view format);
    [[nodiscard]] static std::string getStylePathByFormat(std::string_view address);
    /// The text, not escaped, in a span of the format's class.
    [[nodiscard]] static std::string formatByStyle(std::string_view text, std::string_view style,
                                                   std::string_view format);

    /// Forgets the formats and starts new sheets; the document, the scale and the listeners stay.
    void destructor() override;

    [[nodiscard]] const Xml& config() const { return _config; }
    /// Adds the document's formats, at scale 1 until the next rescale. The first definition of a format wins.
    void setConfig(Xml config);

    [[nodiscard]] bool resizeEnabled() const { return _resizeEnabled; }
    void setResizeEnabled(bool enabled) { _resizeEnabled = enabled; }
    [[nodiscard]] double scale() const { return _scale; }
    void setScale(double scale) override;

    /// Applies a format, but not to the text that the field already holds. An unknown address changes nothing.
    ///
    /// The field gets a CSS sheet if `useStyleSheet` is set and it is no input field, and else a default text format.
    /// For a resizable format `sheet`, if given, stands in for the active swap sheet.
    void updateTextField(TextField& field, std::string_view address, bool useStyleSheet,
                         const Ref<CssSheet>& sheet = nullptr) const;

    /// Whether any child of the document's root has that id.
    [[nodiscard]] bool hasStyle(std::string_view style) const;
    [[nodiscard]] bool hasFormat(std::string_view style, std::string_view format) const;
    [[nodiscard]] bool isResizableFormat(std::string_view address) const;

    /// Null when there is no such format.
    [[nodiscard]] Ref<TextFormat> getTextFormat(std::string_view style, std::string_view format) const;
    [[nodiscard]] Ref<TWTextFormat> getTextFormatByFormat(std::string_view address) const;
    [[nodiscard]] Ref<TWTextFieldProperties> getTextFieldProps(std::string_view style, std::string_view format) const;

    /// From the active swap sheet, which holds the resizable formats only.
    [[nodiscard]] CssStyle getStyle(std::string_view selector) const;
    /// The swap sheet that is not active.
    [[nodiscard]] const Ref<CssSheet>& css() const { return _spareSheet; }

protected:
    /// Every user of the formats hears of a rescale, whatever another one does with it; an error is reported.
    void notify(const Listener& listener, Event& event) override;

private:
    [[nodiscard]] Ref<TWTextFormat> find(std::string_view path) const;
    void define(const std::string& path, const Xml& element);
    void rescale();
    void reset();

    std::map<std::string, Ref<TWTextFormat>, std::less<>> _formats;  // by style path
    Ref<CssSheet> _staticSheet;
    Ref<CssSheet> _activeSheet;
    Ref<CssSheet> _spareSheet;
    Xml _config;
    double _scale = 1;
    bool _resizeEnabled = true;
};

}  // namespace tw
