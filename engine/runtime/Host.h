#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/data/Bitmap.h"
#include "engine/runtime/WindowFrame.h"
#include "engine/runtime/WindowMode.h"

#include <string>

namespace engine {

/// How a file dialog ended.
struct FileResult {
    enum class Status { Done, Cancelled, Failed };

    Status status = Status::Cancelled;
    std::string path;
    /// What an open dialog has read.
    Bytes bytes;
    /// Why it failed.
    std::string error;
};

/// The machine around the game: clocks, window and native dialogs. `SdlHost` is the real one; tests bring their own.
class Host {
public:
    virtual ~Host() = default;

    /// Milliseconds since the run began; never goes back.
    virtual double milliseconds() const = 0;
    /// Milliseconds since 1970 by the calendar.
    virtual std::int64_t utcMilliseconds() const = 0;

    /// The monitor's size, in the units of `setWindowMode`.
    virtual Size monitorSize() const = 0;
    /// The largest inside of a window that the monitor shows whole, beside the desktop's own panels and with the
    /// window's frame around it.
    virtual Size windowRoom() const = 0;
    /// The size of the picture inside the window, in pixels.
    virtual Size drawableSize() const = 0;
    /// `wanted` where `windowRoom` has it, and otherwise the largest inside of its shape that the room has: a size
    /// chosen on a larger monitor may not fit this one.
    Size fitted(Size wanted) const { return WindowFrame::fitted(wanted, windowRoom()); }
    /// Full screen, or a window whose inside is sized as `fitted` does and centred with its frame; from full screen
    /// too.
    virtual void setWindowMode(const WindowMode& mode) = 0;
    /// The frame that the window manager puts around the window, as far as it is known.
    virtual std::optional<WindowFrame> windowFrame() const { return std::nullopt; }
    virtual bool isFullscreen() const = 0;
    virtual void setWindowIcon(const Bitmap& icon) = 0;
    /// Keeps the screen from dimming.
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Hands a checked address to the player's browser; callers go through `Runtime::openUrl`.
    virtual void openBrowser(const std::string& url) = 0;
    /// A native message that needs no asset. Returns when the player has closed it.
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;

    /// Asks where to put `bytes` and writes them, in a dialog whose `title` says what for. The game goes on meanwhile
    /// and `done` comes in a later frame.
    virtual void saveFile(const std::string& title, const std::string& proposedName, Bytes bytes,
                          Callback<void(const FileResult&)> done) = 0;
    /// Asks for a file matching `pattern` (such as "*.png") and reads it. Where the machine has no file dialog, it
    /// reads `usualName` in the documents folder.
    virtual void openFile(const std::string& title, const std::string& description, const std::string& pattern,
                          const std::string& usualName, Callback<void(const FileResult&)> done) = 0;
};

} // namespace engine
