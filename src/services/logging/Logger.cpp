/*
 * Makes both texts before dispatching, whether or not anything listens.
 */
#include "services/logging/Logger.h"

namespace tw {

void Logger::log(LogLevel level, const Value& message, const Value& sender) {
    dispatchEvent(LogEvent(sender.toString(), message.toString(), level, _category));
}

}  // namespace tw
