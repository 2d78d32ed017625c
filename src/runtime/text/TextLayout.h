#pragma once

#include <cairo.h>

#include "runtime/display/Geometry.h"
#include "runtime/text/RichText.h"
#include "runtime/text/Typesetter.h"

// Private to runtime/text.
namespace tw {

/// A rich text shaped and broken into lines, measured from the top left corner of its first line.
class TextLayout {
public:
    struct Options {
        double width;
        bool wrap;
        bool password;
        double thickness;
    };

    struct Line {
        TextRange range;  ///< without the line feed that ends it
        double x = 0;
        double y = 0;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;

        [[nodiscard]] double height() const { return ascent + descent; }
        [[nodiscard]] double bottom() const { return y + height(); }
    };

    /// `blank` gives an empty text its one line's height and alignment.
    TextLayout(RichText text, const TextAttributes& blank, const Options& options);

    /// Aligns the lines, as they are broken, in another width. A line that is too wide starts at its margin.
    void align(double width);

    /// Never empty.
    [[nodiscard]] const std::vector<Line>& lines() const { return _lines; }
    [[nodiscard]] double textWidth() const { return _textWidth; }
    /// The least width that holds every line with its margins.
    [[nodiscard]] double widthWithMargins() const { return _widthWithMargins; }
    [[nodiscard]] double textHeight() const { return _lines.back().bottom(); }

    /// The line that holds a character, and the line nearest to a height.
    [[nodiscard]] int lineOf(int index) const;
    [[nodiscard]] int lineAt(double y) const;
    /// The line at the top when `last` is at the bottom of a view of that height.
    [[nodiscard]] int firstLineShownWith(int last, double height) const;

    [[nodiscard]] std::optional<int> characterAt(double x, double y) const;
    /// Where the caret stands before a character, and the caret's place in a line that is nearest to `x`.
    [[nodiscard]] double caretX(int index) const;
    [[nodiscard]] int caretAt(int line, double x) const;
    /// What a range covers of a line; text of mixed direction may leave gaps.
    [[nodiscard]] std::vector<Rect> boxesOf(TextRange range, int line) const;

    /// Draws a line in its own colours, or all in one.
    void paint(cairo_t* cairo, int line, std::optional<std::uint32_t> color = std::nullopt) const;

private:
    /// What Pango knows of a line, and its paragraph's settings.
    struct Shaped {
        PangoLayoutLine* glyphs;
        int paragraphBegin;
        TextAlign align;
        double leftMargin;
        double rightMargin;
    };

    void addParagraph(TextRange range, const TextAttributes& style, const Options& options);
    void measureHeight(Line& line, const TextAttributes& style, double thickness) const;
    [[nodiscard]] static int indexOfByte(const Shaped& shaped, int byte);
    [[nodiscard]] static int byteOfIndex(const Shaped& shaped, int index);

    RichText _text;
    std::vector<PangoOwner<PangoLayout>> _paragraphs;
    std::vector<Line> _lines;
    std::vector<Shaped> _shaped;  // one for each line
    double _textWidth = 0;
    double _widthWithMargins = 0;
};

void setSourceColor(cairo_t* cairo, std::uint32_t color);

}  // namespace tw
