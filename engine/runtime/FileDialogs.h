#pragma once

#include "engine/runtime/Host.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace engine {

/// Open and save dialogs, shown by zenity or kdialog in a process of their own. With neither, the file's usual name in
/// the documents folder is taken and the player is told.
class FileDialogs {
public:
    using Done = Callback<void(const FileResult&)>;
    /// How long the end waits for a dialog that is still open to close when asked, before it kills it.
    static constexpr std::chrono::milliseconds END_TIME{1000};

    explicit FileDialogs(Host& host) : mHost(host) {}
    /// Ends the dialogs that are still open, whose requests are never finished.
    ~FileDialogs();

    /// `title` says what the dialog is for.
    void save(const std::string& title, const std::string& proposedName, Bytes bytes, Done done);
    void open(const std::string& title, const std::string& description, const std::string& pattern,
              const std::string& usualName, Done done);

    /// Finishes the request whose dialog has closed, if there is one.
    void poll();

private:
    using Command = std::vector<std::string>;

    struct Request {
        /// Reads or writes the chosen file.
        std::function<void(FileResult&)> transfer;
        Done done;
        std::filesystem::path fallbackPath;
        std::string fallbackNotice;
        /// 0 when no dialog could be started.
        pid_t process = 0;
        int output = -1;
    };

    void start(Request request, const std::vector<Command>& commands);
    void finish(const Request& request, std::string path);

    Host& mHost;
    std::vector<Request> mRequests;
};

} // namespace engine
