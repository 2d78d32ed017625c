#pragma once

#include <array>
#include <optional>

#include "runtime/object/Value.h"

namespace tw {

/// Writes nested lists as delimited text, and reads them.
class ArrayUtils {
public:
    using Delimiters = std::vector<std::string>;
    /// Indexes into ARRAY_DELIMITERS, the outermost level first.
    using Levels = std::vector<int>;

    static constexpr std::array<std::string_view, 4> ARRAY_DELIMITERS{";", ",", "|", ":"};

    /// Joins by one delimiter for each level of nesting, and throws when there are too few. Each nested list is
    /// replaced by its text inside `list`.
    static std::string encodeArray(Values& list, const Delimiters& delimiters);
    /// `encodeArray` by another name.
    static std::string arrayToString(Values& list, const Delimiters& delimiters) {
        return encodeArray(list, delimiters);
    }
    /// `encodeArray` by the last `levels` (1 to 4) of ARRAY_DELIMITERS.
    static std::string arrayToString(Values& list, double levels = 1);

    /// Nested lists of the pieces, empty ones included; none for no text. "true" and "false" become booleans, and any
    /// other piece is converted to `type`, if there is one.
    [[nodiscard]] static Value stringToArray(std::optional<std::string_view> text, const Levels& levels,
                                             const ClassRef& type = nullptr);
};

}  // namespace tw
