#pragma once

#include <vector>

namespace tw {

/// One portion of a length, and the way a length is divided among portions.
struct PortionDistributor {
    int min = 0;
    int max = 0;
    /// Below 1 a share of the length; from 1 on a fill, which takes an equal part of what the shares leave.
    double relative = 0;
    /// Takes the final leftover, whatever its limits; without a regulator the first fill does.
    bool regulator = false;
    /// The result.
    int size = 0;

    /// Sets every portion's size and returns the length that they use.
    static int distribute(std::vector<PortionDistributor>& portions, int total);
};

}  // namespace tw
