#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// Tools for values that are reached by name.
class ObjectUtils {
public:
    /// The items of a list or the values of a map; anything else has none.
    [[nodiscard]] static Values valuesOf(const Value& value);
    /// A new instance of a class; any other value as it is.
    [[nodiscard]] static Value instanceOf(const Value& source);
    /// True unless the value is a list or a map that holds something.
    [[nodiscard]] static bool isEmpty(const Value& value);

    /// A deep copy of the data in a value. An object becomes a map of its properties that can be both read and written,
    /// and a class or a function becomes none. A way back to something that is being copied becomes none as well.
    [[nodiscard]] static Value copy(const Value& value);

    /// Assigns deep copies of the source's entries to the target's members of the same names, skipping any that fails.
    static void copyPropertiesToObject(const Value& source, const Value& target);
    /// Assigns the source's own entries, if they are not none and differ from the target's; a number equals its text.
    static void copyPropertiesToObjectSmart(const Value& source, const Value& target);

    /// The entries of both; on a shared key `b` wins.
    template <class Map>
    [[nodiscard]] static Map concatObjects(Map a, const Map& b) {
        for (const auto& [key, value] : b) a.insert_or_assign(key, value);
        return a;
    }
    /// A new map; a value that is no map contributes nothing.
    [[nodiscard]] static Value concatObjects(const Value& a, const Value& b);
};

}  // namespace tw
