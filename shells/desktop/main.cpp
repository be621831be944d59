/*
 * Starts the game in a window with the desktop shell, for this computer.
 */
#include "shells/WindowedProgram.h"
#include "shells/desktop/DesktopShell.h"

int main() {
    using namespace runevale;
    return WindowedProgram{.name = "runevale", .createShell = []() -> Ref<Shell> { return make<DesktopShell>(); }}
        .run();
}
