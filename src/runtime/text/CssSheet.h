#pragma once

#include "runtime/object/Value.h"
#include "runtime/text/TextFormat.h"

namespace tw {

/// CSS properties by their camel-case names, such as "fontSize". A property that holds none counts as absent.
using CssStyle = NamedValues;

/// The styles of HTML text by selector: ".name" for a class, a tag's name, or "a:link".
///
/// A field reads the sheet when it is given the sheet or a text; it does not watch it.
class CssSheet : public Object {
public:
    static void describe(ClassBuilder<CssSheet>& type);

    /// A copy; empty when the sheet has none under that selector.
    [[nodiscard]] CssStyle getStyle(std::string_view selector) const;
    void setStyle(std::string_view selector, CssStyle style);

    /// What the selector's style does to text. A colour is "#" and one hexadecimal number, whatever its length.
    [[nodiscard]] TextAttributes attributesOf(std::string_view selector) const;

private:
    std::map<std::string, CssStyle, std::less<>> _styles;
};

/// The attributes that CSS properties stand for; a value that can not be read leaves its attribute unset.
[[nodiscard]] TextAttributes attributesOfCss(const CssStyle& style);

}  // namespace tw
