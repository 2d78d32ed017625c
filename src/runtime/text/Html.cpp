/*
 * Turns HTML into styled characters, and escapes plain text for the way back. HtmlReader tries a
 * tag at the current position on a copy of the input; when the tag is malformed or not accepted,
 * the characters up to the next "<" are written as text instead. Open elements form a stack, and
 * each holds its attributes already merged with those around it, so the top entry alone styles new
 * text. Line feeds between paragraphs are held back until more text arrives.
 */
#include "runtime/text/Html.h"

#include <algorithm>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/text/CssSheet.h"

namespace tw {
namespace {

constexpr std::string_view KNOWN_TAGS[] = {"a", "b", "br", "font", "i", "p", "span", "u"};
constexpr std::size_t DEEPEST_NESTING = 256;

struct Tag {
    std::string name;
    bool closes = false;
    bool selfClosed = false;
    NamedValues attributes;
};

// Advances the input only on a match, so callers can try one alternative after another.
bool take(std::string_view& input, std::string_view expected) {
    if (!input.starts_with(expected)) return false;
    input.remove_prefix(expected.size());
    return true;
}

// Also skips the white space after the name. The result is empty when no word character comes
// first, and lower case lets tags and attributes match however they are written.
std::string takeName(std::string_view& input) {
    const auto name = input.substr(0, std::find_if_not(input.begin(), input.end(), isWordCharacter) - input.begin());
    input = trimStart(input.substr(name.size()));
    return toLower(name);
}

std::optional<char32_t> referencedCharacter(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> NAMED[] = {{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                               {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto& [known, character] : NAMED) {
        if (name == known) return character;
    }
    // From here on the name is without its "#" and holds just the number.
    if (!take(name, "#") || !std::all_of(name.begin(), name.end(), isWordCharacter)) return std::nullopt;
    // With no digits at all this is "0", which the range check refuses.
    const double code = parseNumber("0" + std::string(name));  // "0x41" or "065"
    // Leaves out zero, the surrogates from 0xD800 to 0xDFFF and all beyond Unicode's last code
    // point. NaN fails each comparison, so an unreadable number is refused too.
    const bool valid = (code > 0 && code < 0xD800) || (code > 0xDFFF && code <= 0x10FFFF);
    return valid ? std::optional<char32_t>(toUint32(code)) : std::nullopt;
}

std::string resolveReferences(std::string_view input) {
    // Counts the "&" and the ";". The limit keeps a text with many lone ampersands from being
    // searched to its end for each one.
    constexpr std::size_t LONGEST_REFERENCE = 12;
    std::string text;
    while (!input.empty()) {
        const auto end = input.front() == '&' ? input.substr(0, LONGEST_REFERENCE).find(';') : input.npos;
        // For "&lt;" the semicolon is at 3, so the name is the 2 characters from 1, and 4 are
        // removed below. The result is not scanned again: "&amp;lt;" gives "&lt;".
        if (const auto character = end == input.npos ? std::nullopt : referencedCharacter(input.substr(1, end - 1))) {
            appendCharacter(text, *character);
            input.remove_prefix(end + 1);
        } else {
            text += input.front();
            input.remove_prefix(1);
        }
    }
    return text;
}

// Accepts only a quoted value, which ends at the same kind of quote that began it. On failure the
// input may be partly consumed.
bool takeAttribute(std::string_view& input, Tag& tag) {
    const std::string name = takeName(input);
    if (name.empty() || !take(input, "=")) return false;
    input = trimStart(input);
    if (!input.starts_with('"') && !input.starts_with('\'')) return false;
    const auto end = input.find(input.front(), 1);
    if (end == input.npos) return false;
    tag.attributes.emplace(name, resolveReferences(input.substr(1, end - 1)));
    input = trimStart(input.substr(end + 1));
    return true;
}

// May consume part of the input even when it gives none, so the caller must pass a copy that it
// can drop.
std::optional<Tag> takeTag(std::string_view& input) {
    if (!take(input, "<")) return std::nullopt;
    Tag tag;
    tag.closes = take(input, "/");
    tag.name = takeName(input);
    if (std::find(std::begin(KNOWN_TAGS), std::end(KNOWN_TAGS), tag.name) == std::end(KNOWN_TAGS)) return std::nullopt;
    // Input that ends before ">" leaves takeAttribute without a name, which ends the loop and
    // makes the unfinished tag plain text.
    while (!take(input, ">")) {
        tag.selfClosed = take(input, "/>");
        if (tag.selfClosed) break;
        if (!takeAttribute(input, tag)) return std::nullopt;
    }
    return tag;
}

// An absent attribute gives none, which attributesOfCss skips, so it leaves the text attribute
// unset.
Value attributeOf(const Tag& tag, std::string_view name) {
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? Value() : found->second;
}

TextAttributes meaningOf(const Tag& tag) {
    if (tag.name == "b") return {.bold = true};
    if (tag.name == "i") return {.italic = true};
    if (tag.name == "u") return {.underline = true};
    if (tag.name == "p") return attributesOfCss({{"textAlign", attributeOf(tag, "align")}});
    if (tag.name == "font") {
        return attributesOfCss({{"fontFamily", attributeOf(tag, "face")},
                                {"fontSize", attributeOf(tag, "size")},
                                {"color", attributeOf(tag, "color")}});
    }
    if (tag.name != "a") return {};
    const auto textOf = [&](std::string_view name) {
        const Value value = attributeOf(tag, name);
        return value.isNone() ? "" : value.toString();
    };
    return {.url = textOf("href"), .target = textOf("target")};
}

class HtmlReader {
public:
    // The nameless bottom element carries the base attributes. No tag without a name gets past
    // takeTag, so it is never closed and the stack is never empty.
    HtmlReader(const TextAttributes& base, const CssSheet* sheet, bool condenseWhite)
        : _open{{"", base}}, _sheet(sheet), _condenseWhite(condenseWhite) {}

    RichText read(std::string_view input) && {
        while (!input.empty()) {
            std::string_view rest = input;
            if (const auto tag = takeTag(rest); tag && follow(*tag)) {
                input = rest;
            } else {
                // The search starts at 1 so that a refused "<" is itself taken as text and the
                // loop moves on: "a < b" is written as "a " and then "< b".
                const auto text = input.substr(0, input.find('<', 1));
                // White space is condensed before references are resolved, so blanks written as
                // references are kept.
                write(toCharacters(resolveReferences(_condenseWhite ? condensed(text) : std::string(text))));
                input.remove_prefix(text.size());
            }
        }
        return std::move(_text);
    }

private:
    struct Element {
        std::string name;
        TextAttributes attributes;
    };

    // False makes the reader show the tag as text. That happens to "</br>", since br is never put
    // on the stack. Other self-closed tags are accepted without effect.
    bool follow(const Tag& tag) {
        if (tag.closes) return close(tag.name);
        if (tag.name == "br") {
            write(U"\n");
            return true;
        }
        return tag.selfClosed || open(tag);
    }

    bool open(const Tag& tag) {
        // The base element counts in the size, so 256 tags can be open at once and a further one
        // shows as text.
        if (_open.size() > DEEPEST_NESTING) return false;
        TextAttributes attributes = _open.back().attributes;
        // Styles go from general to specific: the surrounding element, the tag itself, the sheet's
        // style for the tag, then "a:link" and the class.
        attributes.apply(meaningOf(tag));
        if (_sheet) {
            attributes.apply(_sheet->attributesOf(tag.name));
            if (tag.name == "a") attributes.apply(_sheet->attributesOf("a:link"));
            const Value className = attributeOf(tag, "class");
            if (className.isText()) attributes.apply(_sheet->attributesOf("." + className.toString()));
        }
        _open.push_back({tag.name, std::move(attributes)});
        _betweenParagraphs |= tag.name == "p";
        return true;
    }

    /// Also closes whatever was left open inside the element.
    bool close(const std::string& name) {
        const auto found = std::find_if(_open.rbegin(), _open.rend(), [&](const auto& e) { return e.name == name; });
        if (found == _open.rend()) return false;
        // The base of a reverse iterator is one past its element, so one is subtracted to remove
        // the match as well.
        _open.erase(found.base() - 1, _open.end());
        _betweenParagraphs |= name == "p";
        return true;
    }

    [[nodiscard]] bool atLineStart() const { return _text.empty() || _text.characters().back() == '\n'; }

    [[nodiscard]] std::string condensed(std::string_view text) const {
        std::string result;
        // Looks at what is already written, so a blank on either side of a tag is not doubled: "a
        // <b> b" gives "a b". The last character is read only after atLineStart has ruled out an
        // empty text.
        bool afterSpace = _betweenParagraphs || atLineStart() || _text.characters().back() == ' ';
        for (const char c : text) {
            if (!isSpace(c) || !afterSpace) result += isSpace(c) ? ' ' : c;
            afterSpace = isSpace(c);
        }
        return result;
    }

    void write(std::u32string_view characters) {
        // White space between two paragraphs condenses to nothing; returning here keeps the
        // pending break for the text that follows.
        if (characters.empty()) return;
        // "<p>a</p><p>b</p>" gives "a", a line feed and "b": the closing and the opening tag set
        // the same flag, and a break at a line start adds nothing.
        if (_betweenParagraphs && !atLineStart()) _text.append(U"\n", _open.back().attributes);
        _betweenParagraphs = false;
        _text.append(characters, _open.back().attributes);
    }

    std::vector<Element> _open;
    const CssSheet* _sheet;
    bool _condenseWhite;
    bool _betweenParagraphs = false;
    RichText _text;
};

}  // namespace

RichText readHtml(std::string_view html, const TextAttributes& base, const CssSheet* sheet, bool condenseWhite) {
    return HtmlReader(base, sheet, condenseWhite).read(html);
}

std::string escapeHtml(std::string_view text) {
    // The ampersand must go first, or the one in "&lt;" would be escaped again.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace tw
