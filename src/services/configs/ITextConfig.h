#pragma once

#include "runtime/object/Object.h"
#include "services/xml/Path.h"

namespace tw {

class Filter;
class TextFormat;

/// How one text field is set up.
class ITextConfig {
public:
    virtual ~ITextConfig() = default;

    [[nodiscard]] virtual double x() const = 0;
    [[nodiscard]] virtual double y() const = 0;
    [[nodiscard]] virtual double width() const = 0;
    [[nodiscard]] virtual double height() const = 0;
    /// "none", "left", "center" or "right".
    [[nodiscard]] virtual const std::string& autoSize() const = 0;
    [[nodiscard]] virtual bool multiline() const = 0;
    [[nodiscard]] virtual bool wordWrap() const = 0;
    [[nodiscard]] virtual bool selectable() const = 0;
    [[nodiscard]] virtual bool embedFonts() const = 0;
    /// "normal" or "advanced".
    [[nodiscard]] virtual const std::string& antiAliasType() const = 0;
    /// "none", "pixel" or "subpixel".
    [[nodiscard]] virtual const std::string& gridFitType() const = 0;
    [[nodiscard]] virtual double sharpness() const = 0;
    [[nodiscard]] virtual double thickness() const = 0;
    /// Never null.
    [[nodiscard]] virtual const Ref<TextFormat>& format() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<Filter>>& filters() const = 0;
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual const std::string& text() const = 0;
};

/// Text configurations, found by paths of their names.
class ITextConfigTree {
public:
    virtual ~ITextConfigTree() = default;

    [[nodiscard]] virtual bool hasTextConfig(const Path& path) const = 0;
    /// One of defaults when the path finds nothing.
    [[nodiscard]] virtual Ref<ITextConfig> getTextConfig(const Path& path) const = 0;
    /// An empty tree when the path finds nothing.
    [[nodiscard]] virtual Ref<ITextConfigTree> getTextConfigTree(const Path& path) const = 0;
};

}  // namespace tw
