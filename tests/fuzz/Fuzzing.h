#pragma once

#include <string_view>
#include <utility>

#include "runtime/object/Error.h"

namespace tw {

/// What each fuzzer defines. An exception that leaves it is a finding.
void fuzz(std::string_view input);

/// Makes a finding of the input unless the claim holds.
void require(bool holds, std::string_view claim);

/// What comes before the first separator, and what after it.
[[nodiscard]] std::pair<std::string_view, std::string_view> cutAt(std::string_view input, std::string_view separator);

/// Runs a step that may refuse its input, but only with an `Error`: unlike `attempt`, it lets any other exception out.
template <class Step>
bool accepts(Step&& step) {
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace tw
