/*
 * Runs the touch shell in a window that stands in for a phone, storing in a folder of its own.
 */
#include "shells/WindowedProgram.h"
#include "shells/touch/TouchDevice.h"
#include "vexlore_app.h"

int main() {
    using namespace runevale;
    return WindowedProgram{.name = "runevale-touch",
                           .device = touchEditionDevice(),
                           .createShell = []() -> Ref<Shell> { return make<vexlore_app>(); }}
        .run();
}
