/*
 * Runs the program in a window, from finding its directories to returning the exit code. The shell
 * is created first, because it foresees the window that the host is built with; the runtime then
 * works on that host. Exceptions that reach the end of the run are printed and become a failure
 * code.
 */
#include "shells/WindowedProgram.h"

#include "engine/data/Files.h"
#include "engine/data/Png.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SdlHost.h"
#include "engine/runtime/Storage.h"

#include <cstdlib>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr const char* TITLE = "Runevale";
constexpr const char* ICON = "assets/icon.png";
/// Both editions share one pack.
constexpr const char* PACKAGE = "runevale";

} // namespace

int WindowedProgram::run() const try {
    const std::filesystem::path resources = Runtime::findResourceDirectory(PACKAGE);
    const std::filesystem::path storage = Storage::userDirectory(name);
    Ref<Shell> shell = createShell();
    shell->readAheadLaunchFiles(resources, storage, device);
    Storage settings(storage);
    SdlHost host({.title = TITLE, .window = shell->foreseeWindow(settings, device)});
    // Declared after the host it refers to, so it is destroyed first.
    Runtime runtime(host, {.device = device.value_or(host.describeComputer()),
                           .storageDirectory = storage,
                           .resourceDirectory = resources});
    // The shell is handed over here and must not be used below.
    Shell::launch(std::move(shell));
    // The launch may already have quit, in which case the icon is not loaded.
    if (!runtime.hasQuit())
        runtime.guard([&] { host.setWindowIcon(decodePng(readFile(runtime.resourcePath(ICON)), ICON)); });
    return host.run(runtime);
} catch (const std::exception& error) {
    // There is no window to say it in.
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return EXIT_FAILURE;
}

} // namespace runevale
