/*
 * Treats the text attributes as one table of names and member pointers, so that merging,
 * intersecting and exposing them by name all walk the same list. Each operation hands the table a
 * generic lambda, which is instantiated for each member type. An attribute left out of the table
 * would still count in the defaulted comparison, but apply, keepCommon and describe would pass
 * over it.
 */
#include "runtime/text/TextFormat.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

template <class Visitor>
void forEachAttribute(const Visitor& visit) {
    visit("font", &TextAttributes::font);
    visit("size", &TextAttributes::size);
    visit("color", &TextAttributes::color);
    visit("bold", &TextAttributes::bold);
    visit("italic", &TextAttributes::italic);
    visit("underline", &TextAttributes::underline);
    visit("url", &TextAttributes::url);
    visit("target", &TextAttributes::target);
    visit("kerning", &TextAttributes::kerning);
    visit("letterSpacing", &TextAttributes::letterSpacing);
    visit("align", &TextAttributes::align);
    visit("leftMargin", &TextAttributes::leftMargin);
    visit("rightMargin", &TextAttributes::rightMargin);
    visit("indent", &TextAttributes::indent);
    visit("leading", &TextAttributes::leading);
}

}  // namespace

TextAttributes TextAttributes::standard() {
    return {.font = "sans-serif",
            .size = 12,
            .color = 0,
            .bold = false,
            .italic = false,
            .underline = false,
            .url = "",
            .target = "",
            .kerning = true,
            .letterSpacing = 0,
            .align = TextAlign::Left,
            .leftMargin = 0,
            .rightMargin = 0,
            .indent = 0,
            .leading = 0};
}

void TextAttributes::apply(const TextAttributes& other) {
    forEachAttribute([&](std::string_view, auto attribute) {
        // Tests whether the optional is set, not what it holds, so a set false, 0 or empty string
        // still overrides.
        if (other.*attribute) this->*attribute = other.*attribute;
    });
}

void TextAttributes::keepCommon(const TextAttributes& other) {
    forEachAttribute([&](std::string_view, auto attribute) {
        // An attribute that is set on one side only also differs, so it ends up unset.
        if (this->*attribute != other.*attribute) (this->*attribute).reset();
    });
}

void TextFormat::describe(ClassBuilder<TextFormat>& type) {
    forEachAttribute([&](std::string_view name, auto attribute) { type.field(name, attribute); });
}

}  // namespace tw
