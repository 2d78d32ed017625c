#pragma once

#include <string>

namespace tw {

/// An open file descriptor, closed with this object.
class Descriptor {
public:
    /// Takes the result of a call that opens one. After a failure it throws `failure` with the system's reason.
    Descriptor(int number, const std::string& failure);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    [[nodiscard]] int number() const { return _number; }

private:
    int _number;
};

}  // namespace tw
