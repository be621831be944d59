/*
 * Lets the player choose a file through zenity or kdialog, run as separate processes so that the
 * game goes on meanwhile. save() and open() queue a request that holds the running process, the
 * pipe with its output and the transfer to do afterwards. poll() has to be called repeatedly: it
 * collects the oldest dialog once that has ended, reads or writes the file and calls `done`. Where
 * no dialog could be started, the request still goes through the queue and uses a path in the
 * documents folder, which a message box then tells.
 */
#include "engine/runtime/FileDialogs.h"

#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"

#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

constexpr auto END_LOOK = std::chrono::milliseconds(5);

std::filesystem::path documentsFolder() {
    const char* homeText = std::getenv("HOME");
    const std::filesystem::path home = homeText ? homeText : ".";
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder = home / "Documents";
    std::ifstream settings((configHome ? configHome : home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        // A line such as XDG_DOCUMENTS_DIR="$HOME/Papers" falls into three pieces at its quotes,
        // and the middle one is the folder. Comments and other folders fail the test on the first
        // piece.
        const std::vector<std::string> pieces = split(line, "\"");
        if (pieces.size() == 3 && pieces[0] == "XDG_DOCUMENTS_DIR=") {
            folder = replaceFirst(pieces[1], "$HOME", home.string());
        }
    }
    // With an error code a missing or unreadable folder counts as no directory instead of
    // throwing.
    std::error_code error;
    return is_directory(folder, error) ? folder : home;
}

/// 0 when the program is not installed.
pid_t spawn(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    // The argument list must end in a null pointer. The strings belong to `command`, a copy that
    // outlives the call.
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure ? 0 : process;
}

// An end of the pipe and a failed read both give an empty string, which counts as nothing chosen.
std::string readFirstLine(int descriptor) {
    std::array<char, 8192> buffer{};
    const ssize_t length = read(descriptor, buffer.data(), buffer.size());
    const std::string_view text(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    return std::string(text.substr(0, text.find('\n')));
}

} // namespace

FileDialogs::~FileDialogs() {
    for (const Request& request : mRequests) {
        if (request.process)
            kill(request.process, SIGTERM);
    }
    // A chooser ends within milliseconds of being asked; one that does not is not waited for.
    const auto until = std::chrono::steady_clock::now() + END_TIME;
    // All dialogs were asked to end before the first wait, so they share one deadline instead of
    // adding up. Each is also reaped, or it would stay behind as a zombie; `done` is not called
    // for them.
    for (const Request& request : mRequests) {
        if (!request.process)
            continue;
        while (waitpid(request.process, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                kill(request.process, SIGKILL);
                waitpid(request.process, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(END_LOOK);
        }
        close(request.output);
    }
}

void FileDialogs::save(const std::string& title, const std::string& proposedName, Bytes bytes, Done done) {
    // Only the last part of the name is kept: "maps/level.dat" proposes level.dat in the documents
    // folder.
    const std::string path = documentsFolder() / std::filesystem::path(proposedName).filename();
    const auto write = [bytes = std::move(bytes)](FileResult& result) { replaceFile(result.path, bytes); };
    start({write, std::move(done), path, "The file was saved as\n"},
          {{"zenity", "--file-selection", "--save", "--confirm-overwrite", "--title=" + title, "--filename=" + path},
           {"kdialog", "--title", title, "--getsavefilename", path}});
}

void FileDialogs::open(const std::string& title, const std::string& description, const std::string& pattern,
                       const std::string& usualName, Done done) {
    const std::string path = documentsFolder() / std::filesystem::path(usualName).filename();
    const auto read = [](FileResult& result) { result.bytes = readFile(result.path); };
    start({read, std::move(done), path, "The file was read from\n"},
          {{"zenity", "--file-selection", "--title=" + title, "--filename=" + path,
            "--file-filter=" + description + " | " + pattern},
           {"kdialog", "--title", title, "--getopenfilename", path, description + " (" + pattern + ")"}});
}

void FileDialogs::start(Request request, const std::vector<Command>& commands) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the pipe out of other programs the game starts; the copy made as the
    // dialog's standard output does not inherit the flag. Non-blocking keeps a read from holding
    // up the game.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        for (auto command = commands.begin(); command != commands.end() && !request.process; ++command) {
            request.process = spawn(*command, ends[1]);
        }
        // The dialog has its own copy of the writing end. While this one stayed open, the reading
        // end would never report the end of the output.
        close(ends[1]);
        request.process ? void(request.output = ends[0]) : void(close(ends[0]));
    }
    mRequests.push_back(std::move(request));
}

void FileDialogs::poll() {
    int status = 0;
    // Only the front request is looked at, so results come in the order of the requests, at most
    // one per call. A later dialog that closes first waits its turn.
    if (mRequests.empty() || (mRequests.front().process && waitpid(mRequests.front().process, &status, WNOHANG) == 0)) {
        return;
    }
    // Taken off the queue before finishing, since `done` may open another dialog and so change the
    // list.
    const Request request = std::move(mRequests.front());
    mRequests.erase(mRequests.begin());
    if (!request.process) {
        finish(request, request.fallbackPath);
        return;
    }
    const std::string chosen = readFirstLine(request.output);
    close(request.output);
    // A dialog that was cancelled or killed has a status other than 0, and whatever it printed is
    // dropped.
    finish(request, status == 0 ? chosen : "");
}

void FileDialogs::finish(const Request& request, std::string path) {
    FileResult result{.path = std::move(path)};
    // An empty path skips the transfer and leaves the status at its initial value; `done` is
    // called all the same.
    if (!result.path.empty()) {
        try {
            request.transfer(result);
            result.status = FileResult::Status::Done;
        } catch (const Error& error) {
            result.status = FileResult::Status::Failed;
            result.error = error.what();
        }
    }
    if (!request.process) {
        const std::string outcome = result.error.empty() ? request.fallbackNotice + result.path : result.error;
        mHost.showMessageBox("No file dialog", outcome + "\n\nInstall zenity or kdialog to choose the file yourself.");
    }
    request.done(result);
}

} // namespace engine
