#include "services/tools/SornApplication.h"

#include "runtime/device/Capabilities.h"

namespace tw {

bool SornApplication::isSorn() {
    return !Capabilities::languages().empty();
}

}  // namespace tw
