#pragma once

#include "engine/runtime/Host.h"
#include "engine/runtime/WindowFrame.h"

#include <vector>

namespace engine {

/// A machine whose clocks move only when told to, and which records what is asked of its window and dialogs.
class TestHost : public Host {
public:
    struct FileRequest {
        std::string title;
        std::string name;
        /// What a save dialog was given.
        Bytes bytes;
        Callback<void(const FileResult&)> done;
    };

    double milliseconds() const override { return elapsedMilliseconds; }
    std::int64_t utcMilliseconds() const override {
        return calendarStart + static_cast<std::int64_t>(elapsedMilliseconds);
    }
    Size monitorSize() const override { return monitor; }
    Size windowRoom() const override { return WindowFrame::room(monitor, windowFrame); }
    Size drawableSize() const override { return drawable; }
    void setWindowMode(const WindowMode& mode) override {
        fullscreen = mode.fullscreen;
        if (mode.size)
            requestedWindowSize = fitted(*mode.size);
    }
    bool isFullscreen() const override { return fullscreen; }
    void setWindowIcon(const Bitmap& icon) override { hasIcon = icon.width > 0; }
    void setKeepAwake(bool value) override { keepAwake = value; }
    void openBrowser(const std::string& url) override { openedUrls.push_back(url); }
    void showMessageBox(const std::string&, const std::string& text) override { messages.push_back(text); }
    void saveFile(const std::string& title, const std::string& proposedName, Bytes bytes,
                  Callback<void(const FileResult&)> done) override {
        fileRequests.push_back({title, proposedName, std::move(bytes), std::move(done)});
    }
    void openFile(const std::string& title, const std::string&, const std::string&, const std::string& usualName,
                  Callback<void(const FileResult&)> done) override {
        fileRequests.push_back({title, usualName, {}, std::move(done)});
    }

    double elapsedMilliseconds = 0;
    std::int64_t calendarStart = 1'800'000'000'000;
    Size monitor{1920, 1080};
    /// As the window manager reports it; no borders by default, as under a bare window manager, and none reported yet
    /// where empty. The monitor has no panels.
    std::optional<WindowFrame> windowFrame = WindowFrame{};
    /// The size of screenshots. The game's own requests leave it alone.
    Size drawable{1280, 720};
    Size requestedWindowSize;
    bool fullscreen = false;
    bool hasIcon = false;
    bool keepAwake = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> messages;
    /// The dialogs that are open; `StageDriver::answerFileDialog` closes the oldest.
    std::vector<FileRequest> fileRequests;
};

} // namespace engine
