/*
 * Hands the desktop host a callback that starts the Varolin edition.
 */
#include "app/Program.h"
#include "hosts/desktop/Desktop.h"

int main(int argc, char** argv) {
    using namespace tw::app;
    return tw::runOnDesktop(argc, argv, {"varolin", "Varolin", [] { startEdition(EditionId::Varolin); }});
}
