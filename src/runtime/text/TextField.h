#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/RichText.h"

namespace tw {

class CssSheet;
class TextEditor;
class TextLayout;

enum class TextFieldType { Dynamic, Input };
constexpr auto namesOf(TextFieldType) {
    return std::array{"dynamic", "input"};
}

/// Whether a field fits itself to its text, and which of its edges then stays where it is.
enum class TextAutoSize { None, Left, Center, Right };
constexpr auto namesOf(TextAutoSize) {
    return std::array{"none", "left", "center", "right"};
}

enum class AntiAliasType { Normal, Advanced };
constexpr auto namesOf(AntiAliasType) {
    return std::array{"normal", "advanced"};
}

enum class GridFitType { None, Pixel, Subpixel };
constexpr auto namesOf(GridFitType) {
    return std::array{"none", "pixel", "subpixel"};
}

struct TextLineMetrics {
    double x;  ///< in the field
    double width;
    double height;  ///< with the leading
    double ascent;
    double descent;
    double leading;
};

/// A box, 100 by 100 at first, that shows plain or HTML text and, as an input field, lets the user edit it.
///
/// Indexes count characters and are clamped to the text. Text is laid out when it is first measured or drawn. After
/// each edit by the user, and never for the program's own changes, the field sends `Event::CHANGE`, which does not
/// bubble. The selection is white on black and the caret has the text's colour, so a colour matrix can recolour each.
class TextField : public DisplayObject {
public:
    /// The space between each edge and the text.
    static constexpr double GUTTER = 2;
    /// Sent when `scrollH` or `scrollV` has been moved, by the user or the program.
    static constexpr std::string_view SCROLL = "text_scroll";

    TextField();
    ~TextField() override;
    static void describe(ClassBuilder<TextField>& type);

    /// Writing gives the whole text the default format. Every kind of line end reads back as a line feed.
    [[nodiscard]] virtual std::string text() const;
    virtual void setText(const std::string& text);
    /// Reads back as it was written, or as the escaped text once that has changed in another way. See Html.h.
    [[nodiscard]] virtual std::string htmlText() const;
    virtual void setHtmlText(const std::string& html);
    [[nodiscard]] int length() const { return _content.length(); }

    /// The size of the box: setting it does not scale the text.
    [[nodiscard]] double width() const override;
    void setWidth(double width) override;
    [[nodiscard]] double height() const override;
    void setHeight(double height) override;
    /// A field that wraps fits only its height.
    [[nodiscard]] TextAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextAutoSize autoSize);
    [[nodiscard]] bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    /// The format of text that is written from now on; a copy, with everything set.
    [[nodiscard]] Ref<TextFormat> defaultTextFormat() const;
    void setDefaultTextFormat(const TextFormat& format);
    /// What the characters have in common; a negative `end` is the end of the text.
    [[nodiscard]] Ref<TextFormat> getTextFormat(int begin = 0, int end = -1) const;
    void setTextFormat(const TextFormat& format, int begin = 0, int end = -1);
    /// Writing colours both the present text and the default format.
    [[nodiscard]] std::uint32_t textColor() const { return *_defaults.color; }
    void setTextColor(std::uint32_t color);
    /// May be null. HTML text is read again with the new sheet.
    [[nodiscard]] const Ref<CssSheet>& styleSheet() const { return _styleSheet; }
    void setStyleSheet(Ref<CssSheet> sheet);
    /// For HTML text that is written from now on.
    [[nodiscard]] bool condenseWhite() const { return _condenseWhite; }
    void setCondenseWhite(bool condense) { _condenseWhite = condense; }
    /// Added to the weight, 400 or 700, by which the face of a registered family is chosen.
    [[nodiscard]] double thickness() const { return _thickness; }
    void setThickness(double thickness);

    /// Hints that change nothing: a registered family is always used, and all text is smooth and unhinted.
    [[nodiscard]] bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { _embedFonts = embed; }
    [[nodiscard]] AntiAliasType antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(AntiAliasType type) { _antiAliasType = type; }
    [[nodiscard]] GridFitType gridFitType() const { return _gridFitType; }
    void setGridFitType(GridFitType type) { _gridFitType = type; }
    [[nodiscard]] double sharpness() const { return _sharpness; }
    void setSharpness(double sharpness) { _sharpness = sharpness; }

    /// Without gutters, margins and the last line's leading. An empty text is one line high.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;
    /// Lines count from 0. Throws when there is no such line.
    [[nodiscard]] TextLineMetrics getLineMetrics(int line) const;
    /// -1 when no character shows at that point of the field.
    [[nodiscard]] int getCharIndexAtPoint(double x, double y) const;
    /// None for a line end and outside the text.
    [[nodiscard]] std::optional<Rect> getCharBoundaries(int index) const;

    /// In pixels.
    [[nodiscard]] double scrollH() const;
    void setScrollH(double pixels);
    [[nodiscard]] double maxScrollH() const;
    /// The first line shown, counted from 1.
    [[nodiscard]] int scrollV() const;
    void setScrollV(int line);
    [[nodiscard]] int maxScrollV() const;
    [[nodiscard]] bool mouseWheelEnabled() const { return _mouseWheelEnabled; }
    void setMouseWheelEnabled(bool enabled) { _mouseWheelEnabled = enabled; }

    /// A field that stops being an input field gives up the focus.
    [[nodiscard]] TextFieldType type() const { return _type; }
    virtual void setType(TextFieldType type);
    /// Whether the user can enter line ends; those that the program writes always show.
    [[nodiscard]] bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// Limits on what the user enters: a length, 0 for none, and a pattern of `Restriction`.
    [[nodiscard]] int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    [[nodiscard]] const std::optional<std::string>& restrict() const { return _restrict; }
    void setRestrict(std::optional<std::string> pattern) { _restrict = std::move(pattern); }
    /// Shows bullets, and keeps the text off the clipboard.
    [[nodiscard]] bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool password);

    /// True at first. The text of an input field can be selected regardless.
    [[nodiscard]] bool selectable() const { return _selectable; }
    void setSelectable(bool selectable);
    /// Whether the selection shows, in grey, without the focus too.
    [[nodiscard]] bool alwaysShowSelection() const { return _alwaysShowSelection; }
    void setAlwaysShowSelection(bool always);
    [[nodiscard]] int caretIndex() const { return _caret; }
    [[nodiscard]] int selectionBeginIndex() const { return selection().begin; }
    [[nodiscard]] int selectionEndIndex() const { return selection().end; }
    /// Scrolls the caret into view.
    void setSelection(int anchor, int caret);
    void replaceSelectedText(const std::string& text);

protected:
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, _width, _height}; }
    void paint(const Canvas& canvas) const override;
    [[nodiscard]] std::optional<Cursor> pointerCursor() const override;
    [[nodiscard]] bool takesFocus() const override { return takesText() || _selectable; }
    [[nodiscard]] bool takesText() const override { return _type == TextFieldType::Input; }
    void handleInput(Event& event) override;

private:
    friend class TextEditor;
    friend class TextPainter;

    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] double innerWidth() const { return _width - 2 * GUTTER; }
    [[nodiscard]] double innerHeight() const { return _height - 2 * GUTTER; }
    /// Where the layout's origin lies in the field.
    [[nodiscard]] Point textOrigin() const;
    [[nodiscard]] TextRange selection() const;
    [[nodiscard]] TextRange rangeOf(int begin, int end) const;
    /// The look of text that is put in the place of a range.
    [[nodiscard]] const TextAttributes& attributesFor(TextRange range) const;

    void setContent(RichText content);
    void replace(TextRange range, std::u32string_view characters);
    void relayout();
    void fitToText();
    void revealCaret();
    void announceScroll();

    RichText _content;
    std::optional<std::string> _html;
    TextAttributes _defaults = TextAttributes::standard();
    Ref<CssSheet> _styleSheet;
    mutable std::unique_ptr<TextLayout> _layout;  // null until it is needed
    Ref<TextEditor> _editor;                      // null until input comes

    double _width = 100;
    double _height = 100;
    double _scrollH = 0;
    int _scrollV = 1;
    int _anchor = 0;
    int _caret = 0;

    TextFieldType _type = TextFieldType::Dynamic;
    TextAutoSize _autoSize = TextAutoSize::None;
    AntiAliasType _antiAliasType = AntiAliasType::Normal;
    GridFitType _gridFitType = GridFitType::Pixel;
    double _sharpness = 0;
    double _thickness = 0;
    int _maxChars = 0;
    std::optional<std::string> _restrict;
    bool _alwaysShowSelection = false;
    bool _condenseWhite = false;
    bool _displayAsPassword = false;
    bool _embedFonts = false;
    bool _mouseWheelEnabled = true;
    bool _multiline = false;
    bool _selectable = true;
    bool _wordWrap = false;
};

}  // namespace tw
