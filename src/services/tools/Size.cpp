#include "services/tools/Size.h"

#include "runtime/object/Value.h"

namespace tw {

Size Convert<Size>::from(const Value& value) {
    return {value.readMember("width").toNumber(), value.readMember("height").toNumber()};
}

Value Convert<Size>::to(const Size& size) {
    return Value::newMap({{"width", size.width}, {"height", size.height}});
}

}  // namespace tw
