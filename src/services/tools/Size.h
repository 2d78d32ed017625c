#pragma once

namespace tw {

class Value;
template <class T>
struct Convert;

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// It travels as a map of its fields, and is read from anything that has such members.
template <>
struct Convert<Size> {
    static Size from(const Value& value);
    static Value to(const Size& size);
};

}  // namespace tw
