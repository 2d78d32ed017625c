#include "services/tools/ArrayUtils.h"

#include <algorithm>
#include <span>

#include "runtime/object/Class.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/tools/StringUtils.h"

namespace tw {
namespace {

constexpr auto& DELIMITERS = ArrayUtils::ARRAY_DELIMITERS;

std::string encode(Values& list, std::span<const std::string> delimiters) {
    if (delimiters.empty()) throw Error("Too few delimiters for the nesting of a list");
    std::vector<std::string> texts;
    for (Value& item : list) {
        if (Values* nested = item.list()) item = encode(*nested, delimiters.subspan(1));
        texts.push_back(item.isNone() ? "" : item.toString());
    }
    return join(texts, delimiters.front());
}

std::string_view delimiterAt(int index) {
    const auto position = static_cast<std::size_t>(index);
    if (position >= DELIMITERS.size()) throw Error("No list delimiter has the index " + std::to_string(index));
    return DELIMITERS[position];
}

Value decode(std::string_view text, std::span<const int> levels, const ClassRef& type) {
    if (levels.empty()) {
        if (const auto flag = StringUtils::parseBoolean(text)) return *flag;
        return type ? type->convert(text) : Value(text);
    }
    const auto pieces = split(text, delimiterAt(levels.front()));
    Values items;
    items.reserve(pieces.size());
    for (const auto& piece : pieces) items.push_back(decode(piece, levels.subspan(1), type));
    return Value::newList(std::move(items));
}

}  // namespace

std::string ArrayUtils::encodeArray(Values& list, const Delimiters& delimiters) {
    return encode(list, delimiters);
}

std::string ArrayUtils::arrayToString(Values& list, double levels) {
    const auto count = levels >= 1 ? static_cast<int>(std::min<double>(levels, DELIMITERS.size())) : 1;
    return encodeArray(list, Delimiters(DELIMITERS.end() - count, DELIMITERS.end()));
}

Value ArrayUtils::stringToArray(std::optional<std::string_view> text, const Levels& levels, const ClassRef& type) {
    if (levels.empty()) throw Error("A list needs at least one level");
    return text ? decode(*text, levels, type) : Value();
}

}  // namespace tw
