#pragma once

#include "runtime/object/Error.h"

namespace tw {

/// Counts one level of a recursion that a script steers, and fails before the stack would.
class Nesting {
public:
    Nesting(int& depth, const char* tooDeep) : _depth(depth) {
        constexpr int MAX_DEPTH = 200;
        if (depth >= MAX_DEPTH) throw Error(tooDeep);
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

}  // namespace tw
