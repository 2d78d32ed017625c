#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// A version as a text: `VersionFormat({5, 4, 17})` reads "5.4.17".
class VersionFormat {
public:
    explicit VersionFormat(Values numbers) : _numbers(std::move(numbers)) {}

    [[nodiscard]] std::string toString() const;

private:
    Values _numbers;
};

}  // namespace tw
