#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace tw {

/// The characters from `begin` up to, but without, `end`.
struct TextRange {
    int begin = 0;
    int end = 0;

    [[nodiscard]] bool empty() const { return begin == end; }
    [[nodiscard]] int length() const { return end - begin; }
    bool operator==(const TextRange&) const = default;
};

/// Characters, each with attributes of its own. Ranges must lie within the text.
class RichText {
public:
    /// Neighbouring characters that look alike. It begins where the one before it ends.
    struct Span {
        int end;
        TextAttributes attributes;
        bool operator==(const Span&) const = default;
    };

    [[nodiscard]] const std::u32string& characters() const { return _characters; }
    [[nodiscard]] const std::vector<Span>& spans() const { return _spans; }
    [[nodiscard]] int length() const { return static_cast<int>(_characters.size()); }
    [[nodiscard]] bool empty() const { return _characters.empty(); }
    [[nodiscard]] std::u32string_view slice(TextRange range) const;

    /// Those of the nearest character; the text must not be empty.
    [[nodiscard]] const TextAttributes& attributesAt(int index) const;
    /// What all characters of a range that is not empty have in common.
    [[nodiscard]] TextAttributes commonAttributes(TextRange range) const;

    void append(std::u32string_view characters, const TextAttributes& attributes);
    void replace(TextRange range, std::u32string_view characters, const TextAttributes& attributes);
    void restyle(TextRange range, const TextAttributes& changes);

    bool operator==(const RichText&) const = default;

private:
    void appendFrom(const RichText& source, TextRange range, const TextAttributes& changes = {});

    std::u32string _characters;
    std::vector<Span> _spans;
};

/// UTF-8 as the characters of a field, in which every kind of line end is one line feed.
[[nodiscard]] std::u32string toCharacters(std::string_view text);
[[nodiscard]] std::string toUtf8(std::u32string_view characters);

}  // namespace tw
