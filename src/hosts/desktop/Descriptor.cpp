/*
 * Owns one file descriptor: a negative number throws with the reason in `errno`, any other is
 * closed on destruction.
 */
#include "hosts/desktop/Descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/object/Error.h"

namespace tw {

Descriptor::Descriptor(int number, const std::string& failure) : _number(number) {
    if (number < 0) throw Error(failure + ": " + std::strerror(errno));
}

Descriptor::~Descriptor() {
    ::close(_number);
}

}  // namespace tw
