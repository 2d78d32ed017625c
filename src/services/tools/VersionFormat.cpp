#include "services/tools/VersionFormat.h"

#include "services/tools/ArrayUtils.h"

namespace tw {

std::string VersionFormat::toString() const {
    Values numbers = _numbers;
    return ArrayUtils::encodeArray(numbers, {"."});
}

}  // namespace tw
