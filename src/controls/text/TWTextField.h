#pragma once

#include "runtime/text/TextField.h"
#include "services/tools/IDestructor.h"

namespace tw {

class TWStyleSheet;

class IDialogTextField {
public:
    virtual ~IDialogTextField() = default;

    [[nodiscard]] virtual const std::string& label() const = 0;
    virtual void setLabel(const std::string& label) = 0;
};

/// The field of every text that the program shows: a translated label in a format of the style sheet, ending in "..."
/// when it does not fit. Without a format it shows nothing. While it can be edited it is never cut, but scrolls.
class TWTextField : public TextField, public IDialogTextField, public IDestructor {
public:
    static void describe(ClassBuilder<TWTextField>& type);

    /// What was written or typed: not translated, not cut. Where the field has a CSS sheet it is shown as markup.
    const std::string& label() const override { return _label; }
    void setLabel(const std::string& label) override;
    void clear() { setLabel({}); }
    /// Both are the label.
    std::string text() const override { return _label; }
    void setText(const std::string& text) override { setLabel(text); }
    std::string htmlText() const override { return _label; }
    void setHtmlText(const std::string& html) override { setLabel(html); }
    /// The label, translated and cased.
    [[nodiscard]] const std::string& realLabel() const { return _realLabel; }
    /// The characters that are drawn.
    [[nodiscard]] std::string shownText() const { return TextField::text(); }

    /// The key of a template, which later labels fill with their parts separated by "|".
    [[nodiscard]] const std::string& defaultLabel() const { return _defaultLabel; }
    void setDefaultLabel(const std::string& key) { _defaultLabel = key; }
    /// For later labels.
    [[nodiscard]] bool uppercase() const { return _uppercase; }
    void setUppercase(bool uppercase) { _uppercase = uppercase; }
    /// For later labels. Off for a user's own words, which may happen to be a key of the string table.
    [[nodiscard]] bool useTranslation() const { return _useTranslation; }
    void setUseTranslation(bool use) { _useTranslation = use; }

    /// An address such as "ChordName.name", applied from the time that the field first reaches the stage.
    [[nodiscard]] const std::string& format() const { return _format; }
    void setFormat(const std::string& format);
    /// For the next time that the format is applied.
    [[nodiscard]] bool useStyleSheet() const { return _useStyleSheet; }
    void setUseStyleSheet(bool use) { _useStyleSheet = use; }
    /// Scales the format, which all its fields share, until the next rescale, or else the field as a picture. The
    /// first throws unless the field has a style sheet that holds its format.
    void setScale(double scale, bool viaStyle = true);

    void setWidth(double width) override;
    void setHeight(double height) override;
    void setType(TextFieldType type) override;

    /// Whether the label was too wide at the last layout.
    [[nodiscard]] bool cutOffText() const { return _cutOffText; }
    /// The width of the label before any cut.
    [[nodiscard]] double fullTextWidth() const { return _cutOffText ? _fullTextWidth : textWidth(); }
    [[nodiscard]] bool useCutOff() const { return _useCutOff; }
    void setUseCutOff(bool use);
    /// Whether the field takes pointer input only while it is cut.
    [[nodiscard]] bool mouseEnableCutOff() const { return _mouseEnableCutOff; }
    void setMouseEnableCutOff(bool enable) { _mouseEnableCutOff = enable; }

    /// Whether `onOver` and `onOut` are called while the label is cut.
    [[nodiscard]] bool useTextHint() const { return _useTextHint; }
    void setUseTextHint(bool use);
    [[nodiscard]] const std::string& tooltip() const { return _tooltip; }
    void setTooltip(const std::string& tooltip);
    /// The whole label while it is cut, else the tooltip.
    [[nodiscard]] std::string toolTipText() const;

    /// Draws the label and lays it out, at once.
    virtual void invalidate();

    /// Drops every listener of this field.
    void removeEvents() { removeAllEventListeners(); }
    void destructor() override;

protected:
    void construct() override;

    virtual void drawLabel();
    virtual void drawLayout();
    /// What fits of the text, which is the one now drawn, followed by "...".
    [[nodiscard]] virtual std::string getCutoffText(const std::string& text) const;
    virtual void onOver(Event&) {}
    virtual void onOut(Event&) {}

private:
    [[nodiscard]] std::string translated(const std::string& label) const;
    /// Through the field's CSS sheet as markup, where it has one.
    void showText(const std::string& text) { showText(text, text); }
    void showText(const std::string& text, std::string_view markup);
    void showMarkup(std::string_view markup);
    void showCutText();
    void listenForHints(bool listen);
    void applyFormat();
    void onAddedToStage();
    void onRescale();
    void onEdit();

    Weak<TWStyleSheet> _styles;
    std::string _format;
    std::string _label;
    std::string _realLabel;
    std::string _defaultLabel;
    std::string _tooltip;
    double _fullTextWidth = 0;
    bool _cutOffText = false;
    bool _useTextHint = true;
    bool _useCutOff = true;
    bool _mouseEnableCutOff = false;
    bool _uppercase = false;
    bool _useTranslation = true;
    bool _useStyleSheet = true;
};

}  // namespace tw
