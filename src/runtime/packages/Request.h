#pragma once

#include <string>

#include "runtime/object/Object.h"

namespace tw {

/// What to fetch: an "http", "https" or "file" address or, without a scheme, the path of a file.
class Request : public Object {
public:
    explicit Request(std::string address) : address(std::move(address)) {}

    std::string address;
    /// The milliseconds without a new byte after which the load fails.
    double timeout = 30'000;
};

}  // namespace tw
