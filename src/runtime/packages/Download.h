#pragma once

#include <memory>
#include <string>

#include "runtime/object/Bytes.h"

namespace tw {

/// One transfer from an address, which moves on only when it is told to and never waits for the network.
class Download {
public:
    static constexpr std::size_t MAX_SIZE = 256 << 20;

    explicit Download(const std::string& address);
    ~Download();

    /// Takes what has arrived, and tells whether that was all. Throws when the transfer has failed.
    [[nodiscard]] bool advance();

    [[nodiscard]] std::size_t received() const;
    /// 0 while the size is not known.
    [[nodiscard]] std::size_t total() const;
    [[nodiscard]] Bytes takeBytes();

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
};

}  // namespace tw
