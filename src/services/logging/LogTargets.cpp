/*
 * Drops a record that the filter refuses before any formatting is done.
 */
#include "services/logging/LogTargets.h"

namespace tw {

void AbstractTarget::log(const LogEvent& event) {
    if (_filter && !_filter->accept(event)) return;
    logString(_format ? _format->format(event) : event.message());
}

}  // namespace tw
