/*
 * Runs the stored callback, if there is one, and swallows its errors.
 */
#include "services/delay/CallbackManager.h"

#include "runtime/object/Error.h"

namespace tw {

void CallbackManager::call() const {
    // The local copy stays alive even if the callback replaces `_func`.
    if (const Callback func = _func) attempt(func);
}

}  // namespace tw
