/*
 * Holds the field settings of a format and copies them onto a text field. Most are optional and
 * skipped when unset, so the field keeps what it had, including what an earlier format gave it.
 * `alpha`, `selectable`, `gridFitType`, `sharpness` and `thickness` are written on every call.
 */
#include "components/styles/TWTextFieldProperties.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {

void TWTextFieldProperties::describe(ClassBuilder<TWTextFieldProperties>& type) {
    type.field("alwaysShowSelection", &TWTextFieldProperties::alwaysShowSelection);
    type.field("antiAliasType", &TWTextFieldProperties::antiAliasType);
    type.field("autoSize", &TWTextFieldProperties::autoSize);
    type.field("condenseWhite", &TWTextFieldProperties::condenseWhite);
    type.field("displayAsPassword", &TWTextFieldProperties::displayAsPassword);
    type.field("embedFonts", &TWTextFieldProperties::embedFonts);
    type.field("gridFitType", &TWTextFieldProperties::gridFitType);
    type.field("maxChars", &TWTextFieldProperties::maxChars);
    type.field("mouseWheelEnabled", &TWTextFieldProperties::mouseWheelEnabled);
    type.field("multiline", &TWTextFieldProperties::multiline);
    type.field("restrict", &TWTextFieldProperties::restrict);
    type.field("selectable", &TWTextFieldProperties::selectable);
    type.field("sharpness", &TWTextFieldProperties::sharpness);
    type.field("thickness", &TWTextFieldProperties::thickness);
    type.field("type", &TWTextFieldProperties::type);
    type.field("wordWrap", &TWTextFieldProperties::wordWrap);
    type.field("alpha", &TWTextFieldProperties::alpha);
}

void TWTextFieldProperties::applyTo(TextField& field) const {
    // These tests ask whether a setting is present, not whether it is true: a `maxChars` of 0 or a
    // `multiline` of false is still passed on.
    if (alwaysShowSelection) field.setAlwaysShowSelection(*alwaysShowSelection);
    if (antiAliasType) field.setAntiAliasType(*antiAliasType);
    if (autoSize) field.setAutoSize(*autoSize);
    if (condenseWhite) field.setCondenseWhite(*condenseWhite);
    if (displayAsPassword) field.setDisplayAsPassword(*displayAsPassword);
    if (embedFonts) field.setEmbedFonts(*embedFonts);
    if (maxChars) field.setMaxChars(*maxChars);
    if (mouseWheelEnabled) field.setMouseWheelEnabled(*mouseWheelEnabled);
    if (multiline) field.setMultiline(*multiline);
    if (restrict) field.setRestrict(*restrict);
    if (type) field.setType(*type);
    if (wordWrap) field.setWordWrap(*wordWrap);
    // From here on nothing is conditional: a field that was made selectable or translucent
    // elsewhere turns unselectable and opaque unless the format says otherwise.
    field.setAlpha(alpha.value_or(1));
    field.setSelectable(selectable);
    field.setGridFitType(gridFitType);
    field.setSharpness(sharpness);
    field.setThickness(thickness);
}

}  // namespace tw
