#pragma once

#include <string>
#include <string_view>

#include "runtime/object/Object.h"

namespace tw {

/// Bytes that never change and are cheap to copy.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::string bytes) : _owner(std::make_shared<const std::string>(std::move(bytes))), _view(*_owner) {}

    /// Bytes that live as long as the process, such as an embedded file's, without a copy.
    [[nodiscard]] static Bytes permanent(std::string_view bytes) {
        Bytes result;
        result._view = bytes;
        return result;
    }

    [[nodiscard]] std::string_view view() const { return _view; }
    [[nodiscard]] bool isPermanent() const { return !_owner; }

private:
    Ref<const std::string> _owner;
    std::string_view _view;
};

}  // namespace tw
