#pragma once

#include "runtime/text/CssSheet.h"

namespace tw {

class Filter;
class IPropertyChanger;
class TextField;
class TWTextFieldProperties;

/// One `format` element of the text-format document, ready for use: a text format, field settings, filters, the rules
/// by which they follow the scale, and the CSS that the text format amounts to.
class TWTextFormat : public Object {
public:
    /// A separated format whose id holds "_a_" is a link state: ".Links_a_hover" becomes "a:hover".
    TWTextFormat(std::string id, Xml element, bool separated = false);
    ~TWTextFormat() override;
    static void describe(ClassBuilder<TWTextFormat>& type);

    /// The selector under which the CSS is stored, such as ".ChordName_name".
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] const Ref<TextFormat>& format() const { return _format; }
    [[nodiscard]] const Ref<TWTextFieldProperties>& field() const { return _field; }
    [[nodiscard]] bool separated() const { return _separated; }

    [[nodiscard]] bool resizable() const { return _resizable; }
    void setResizable(bool resizable) { _resizable = resizable; }
    [[nodiscard]] double scale() const { return _scale; }
    /// A resizable format runs its rules again.
    void setScale(double scale);

    void updateStyleSheet(CssSheet& sheet) const;
    /// Gives the field the settings and, if the format has a `filters` element, those filters in place of its own.
    void updateTextField(TextField& field) const;

protected:
    void construct() override;

private:
    void readFilters(const XmlNode& filters);
    void readRule(const XmlNode& rule);
    [[nodiscard]] Ref<Object> targetOf(const XmlNode& rule) const;
    void recompute();

    std::string _id;
    Xml _element;
    bool _separated;
    bool _resizable = false;
    double _scale = 1;
    Ref<TextFormat> _format;
    Ref<TWTextFieldProperties> _field;
    std::optional<std::vector<Ref<Filter>>> _filters;
    std::vector<std::unique_ptr<IPropertyChanger>> _rules;
    CssStyle _css;
};

}  // namespace tw
