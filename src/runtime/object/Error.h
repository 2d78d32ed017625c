#pragma once

#include <stdexcept>

namespace tw {

/// A failure with an English message that says what failed and where. Everything that the program throws is one.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a step whose failure is of no consequence, and tells whether it succeeded.
template <class Step>
bool attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tw
