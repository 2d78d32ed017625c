/*
 * Turns a command line into one run of the program. Bad options go to stderr with the usage, and a
 * request for help goes to stdout, both before any host exists. Exceptions from building or
 * running the host become a message and a failure code.
 */
#include "hosts/desktop/Desktop.h"

#include <cstdio>
#include <cstdlib>

#include "hosts/desktop/DesktopHost.h"
#include "runtime/object/Error.h"

namespace tw {

int runOnDesktop(int argc, const char* const* argv, const DesktopProgram& program) {
    constexpr int EXIT_BAD_OPTION = 2;
    const std::string usage = Options::usage(argc > 0 ? argv[0] : program.id);

    Options options;
    try {
        // The first argument is the program's own name; without even that, the default options
        // stand.
        if (argc > 0) options = Options::parse({argv + 1, argv + argc});
    } catch (const Error& error) {
        std::fprintf(stderr, "%s: %s\n%s", program.title.c_str(), error.what(), usage.c_str());
        return EXIT_BAD_OPTION;
    }
    if (options.help) {
        std::fputs(usage.c_str(), stdout);
        return EXIT_SUCCESS;
    }

    try {
        return DesktopHost(program, options).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program.title.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tw
