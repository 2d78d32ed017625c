/*
 * Opens libcurl at run time and fills a table of its functions, which callers reach through one
 * accessor. The first call loads the library and looks up each name; later calls return the same
 * table.
 */
#include "runtime/packages/Curl.h"

#include <dlfcn.h>

#include <string>

#include "runtime/object/Error.h"

namespace tw {
namespace {

Curl openLibrary() {
    // The handle is never closed, since the table's pointers are valid only while the library
    // stays loaded.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW);
    if (!library) throw Error(std::string("The network library is missing: ") + ::dlerror());
    const auto bind = [library]<class Pointer>(Pointer& function, const char* name) {
        function = reinterpret_cast<Pointer>(::dlsym(library, name));
        if (!function) throw Error(std::string("The network library has no ") + name);
    };

    Curl functions{};
    bind(functions.globalInit, "curl_global_init");
    bind(functions.globalCleanup, "curl_global_cleanup");
    bind(functions.free, "curl_free");
    bind(functions.easyInit, "curl_easy_init");
    bind(functions.easyCleanup, "curl_easy_cleanup");
    bind(functions.easyEscape, "curl_easy_escape");
    bind(functions.easySetopt, "curl_easy_setopt");
    bind(functions.easyGetinfo, "curl_easy_getinfo");
    bind(functions.easyStrerror, "curl_easy_strerror");
    bind(functions.multiInit, "curl_multi_init");
    bind(functions.multiCleanup, "curl_multi_cleanup");
    bind(functions.multiAddHandle, "curl_multi_add_handle");
    bind(functions.multiRemoveHandle, "curl_multi_remove_handle");
    bind(functions.multiPerform, "curl_multi_perform");
    bind(functions.multiInfoRead, "curl_multi_info_read");
    bind(functions.multiStrerror, "curl_multi_strerror");
    return functions;
}

}  // namespace

const Curl& curl() {
    // Initialised once, even with several threads. If opening throws, the next call tries again.
    static const Curl functions = openLibrary();
    return functions;
}

}  // namespace tw
