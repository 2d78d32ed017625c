#pragma once

#include "runtime/text/TextField.h"

namespace tw {

/// The settings that a text field takes with a format. What is unset leaves the field's own setting alone.
class TWTextFieldProperties : public Object {
public:
    static void describe(ClassBuilder<TWTextFieldProperties>& type);

    void applyTo(TextField& field) const;

    std::optional<bool> alwaysShowSelection;
    std::optional<AntiAliasType> antiAliasType;
    std::optional<TextAutoSize> autoSize;
    std::optional<bool> condenseWhite;
    std::optional<bool> displayAsPassword;
    std::optional<bool> embedFonts;
    GridFitType gridFitType = GridFitType::Pixel;
    std::optional<int> maxChars;
    std::optional<bool> mouseWheelEnabled;
    std::optional<bool> multiline;
    std::optional<std::string> restrict;
    bool selectable = false;
    double sharpness = 0;
    double thickness = 0;
    std::optional<TextFieldType> type;
    std::optional<bool> wordWrap;
    /// Unset makes the field opaque.
    std::optional<double> alpha;
};

}  // namespace tw
