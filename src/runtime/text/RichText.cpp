/*
 * Stores characters beside spans of equal attributes. All edits go through append, which extends
 * the last span when the attributes match and otherwise starts a new one. So spans are never
 * empty, stay in order, and the last one ends at the text's length.
 */
#include "runtime/text/RichText.h"

#include <algorithm>

#include "runtime/object/Texts.h"

namespace tw {

std::u32string_view RichText::slice(TextRange range) const {
    return std::u32string_view(_characters).substr(range.begin, range.length());
}

// The last span is left out of the search, so an index at or past the end falls back to it.
const TextAttributes& RichText::attributesAt(int index) const {
    const auto endsBefore = [index](const Span& span) { return span.end <= index; };
    return std::partition_point(_spans.begin(), _spans.end() - 1, endsBefore)->attributes;
}

TextAttributes RichText::commonAttributes(TextRange range) const {
    // Starts from the span that holds the last character; the loop adds those that end inside the
    // range. With spans ending at 3, 5 and 9, the range 2 to 7 starts from the third and then
    // compares the first two.
    TextAttributes common = attributesAt(range.end - 1);
    for (const Span& span : _spans) {
        if (span.end > range.begin && span.end < range.end) common.keepCommon(span.attributes);
    }
    return common;
}

void RichText::append(std::u32string_view characters, const TextAttributes& attributes) {
    if (characters.empty()) return;
    _characters += characters;
    if (_spans.empty() || _spans.back().attributes != attributes) _spans.push_back({0, attributes});
    _spans.back().end = length();
}

// The result is built apart and moved in last, so the arguments may refer to this text's own
// characters and attributes.
void RichText::replace(TextRange range, std::u32string_view characters, const TextAttributes& attributes) {
    RichText result;
    result.appendFrom(*this, {0, range.begin});
    result.append(characters, attributes);
    result.appendFrom(*this, {range.end, length()});
    *this = std::move(result);
}

void RichText::restyle(TextRange range, const TextAttributes& changes) {
    RichText result;
    result.appendFrom(*this, {0, range.begin});
    result.appendFrom(*this, range, changes);
    result.appendFrom(*this, {range.end, length()});
    *this = std::move(result);
}

// The start of the range moves along as pieces are copied. With spans ending at 3 and 8, the range
// 2 to 6 is appended as 2 to 3 and 3 to 6.
void RichText::appendFrom(const RichText& source, TextRange range, const TextAttributes& changes) {
    for (const Span& span : source._spans) {
        const int end = std::min(span.end, range.end);
        if (end <= range.begin) continue;
        TextAttributes attributes = span.attributes;
        attributes.apply(changes);
        append(source.slice({range.begin, end}), attributes);
        range.begin = end;
    }
}

std::u32string toCharacters(std::string_view text) {
    constexpr char32_t LINE_SEPARATOR = 0x2028;
    constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;
    std::u32string characters;
    while (!text.empty()) {
        // Dropping the carriage return leaves the line feed to be read next, so the pair gives one
        // line end.
        if (text.starts_with("\r\n")) text.remove_prefix(1);
        const char32_t next = takeCharacter(text);
        const bool endsLine = next == '\r' || next == LINE_SEPARATOR || next == PARAGRAPH_SEPARATOR;
        characters += endsLine ? U'\n' : next == 0 ? REPLACEMENT_CHARACTER : next;
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) appendCharacter(text, character);
    return text;
}

}  // namespace tw
