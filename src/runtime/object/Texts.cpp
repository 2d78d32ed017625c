/*
 * Handles UTF-8 text by characters without failing on malformed bytes. Decoding, counting and
 * cutting build on takeCharacter, which removes at least one byte per call, so their loops end.
 * The views returned by trimming and cutting point into the caller's text and must not outlive it.
 */
#include "runtime/object/Texts.h"

#include <glib.h>

#include <memory>

namespace tw {
namespace {

std::string withCase(std::string_view text, gchar* (*change)(const gchar*, gssize)) {
    // GLib's case functions require valid UTF-8, so broken bytes are replaced first. The result is
    // GLib's memory and must go back through g_free.
    const std::string valid = decodeUtf8(text);
    const std::unique_ptr<gchar, decltype(&g_free)> changed(change(valid.c_str(), -1), g_free);
    return changed.get();
}

}  // namespace

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view trimStart(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return trimStart(text);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at 0 forever; the test ends the loop and leaves the text
    // as one piece. "a,,b" split at "," gives "a", "" and "b".
    for (auto at = text.find(delimiter); at != std::string_view::npos && !delimiter.empty();
         at = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view delimiter) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // delimiter.
        if (&piece != pieces.data()) text += delimiter;
        text += piece;
    }
    return text;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty `from` is found at 0, so `to` is then inserted at the front.
    if (const auto at = result.find(from); at != std::string::npos) result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again: "aaa" with "aa" replaced by "a" gives "aa". An empty
    // `from` changes nothing.
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return withCase(text, g_utf8_strdown);
}

std::string toUpper(std::string_view text) {
    return withCase(text, g_utf8_strup);
}

char32_t takeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const gunichar character =
        first < 0x80 ? first : g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    // GLib reports a bad or incomplete sequence as -1 or -2, which are huge values in the unsigned
    // gunichar.
    const bool valid = character <= 0x10FFFF;
    // After a bad byte only that byte is dropped, so a valid character right behind it is still
    // read.
    text.remove_prefix(valid ? g_utf8_skip[first] : 1);
    return valid ? character : REPLACEMENT_CHARACTER;
}

void appendCharacter(std::string& text, char32_t character) {
    // g_unichar_to_utf8 may need up to six bytes of room.
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(g_unichar_validate(character) ? character : REPLACEMENT_CHARACTER, bytes));
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) appendCharacter(characters.emplace_back(), takeCharacter(text));
    return characters;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    auto rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    // The cut falls where takeCharacter stopped, never inside a valid character.
    return text.substr(0, text.size() - rest.size());
}

std::string decodeUtf8(std::string_view bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.remove_prefix(BYTE_ORDER_MARK.size());
    std::string text;
    while (!bytes.empty()) {
        const gchar* validEnd = nullptr;
        g_utf8_validate_len(bytes.data(), bytes.size(), &validEnd);
        text.append(bytes.data(), validEnd);
        bytes.remove_prefix(validEnd - bytes.data());
        // Validation stops at a broken byte but also at a nul. takeCharacter turns the first into
        // a replacement character and passes the second through, so "a", 0xFF, "b" keeps both
        // letters.
        if (!bytes.empty()) appendCharacter(text, takeCharacter(bytes));
    }
    return text;
}

}  // namespace tw
