#pragma once

#include "runtime/xml/Xml.h"
#include "services/configs/ITextConfig.h"

namespace tw {

/// A text configuration read, once, from an element's attributes and its "format" and "filter" children.
class XMLTextConfig final : public ITextConfig {
public:
    /// Null gives the defaults. Throws for a filter whose class is unknown or is no filter.
    explicit XMLTextConfig(const Xml& element);

    double x() const override { return _x; }
    double y() const override { return _y; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    const std::string& autoSize() const override { return _autoSize; }
    bool multiline() const override { return _multiline; }
    bool wordWrap() const override { return _wordWrap; }
    bool selectable() const override { return _selectable; }
    bool embedFonts() const override { return _embedFonts; }
    const std::string& antiAliasType() const override { return _antiAliasType; }
    const std::string& gridFitType() const override { return _gridFitType; }
    double sharpness() const override { return _sharpness; }
    double thickness() const override { return _thickness; }
    const Ref<TextFormat>& format() const override { return _format; }
    const std::vector<Ref<Filter>>& filters() const override { return _filters; }
    const std::string& name() const override { return _name; }
    const std::string& text() const override { return _text; }

private:
    double _x;
    double _y;
    double _width;
    double _height;
    std::string _autoSize;
    bool _multiline;
    bool _wordWrap;
    bool _selectable;
    bool _embedFonts;
    std::string _antiAliasType;
    std::string _gridFitType;
    double _sharpness;
    double _thickness;
    Ref<TextFormat> _format;
    std::vector<Ref<Filter>> _filters;
    std::string _name;
    std::string _text;
};

/// Nested elements, each found under its parent by its "name" attribute.
class XMLTextConfigTree final : public ITextConfigTree {
public:
    /// Nothing is found under null.
    explicit XMLTextConfigTree(Xml source) : _source(std::move(source)) {}

    bool hasTextConfig(const Path& path) const override;
    Ref<ITextConfig> getTextConfig(const Path& path) const override;
    Ref<ITextConfigTree> getTextConfigTree(const Path& path) const override;

private:
    [[nodiscard]] Xml find(const Path& path) const;

    Xml _source;
};

}  // namespace tw
