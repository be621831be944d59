#pragma once

#include "engine/core/Geometry.h"
#include "engine/data/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Painter;

/// A window and its renderer. Every uploaded page shares in it, so it outlives them all.
class Gpu {
public:
    enum class Blend { Premultiplied, None, AddWhereCovered };

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

    Gpu(const std::string& title, Size size, bool shown);
    ~Gpu();

    /// Opens the window that everything is drawn with from now on, hidden until it is placed.
    static std::shared_ptr<Gpu> open(const std::string& title, Size size);
    /// The open window's, or else one that needs no display and lasts as long as the process.
    static std::shared_ptr<Gpu> current();

    SDL_Window* window() const { return mWindow.get(); }
    SDL_Renderer* renderer() const { return mRenderer.get(); }
    Painter& painter() { return *mPainter; }

    TextureHandle createTexture(int width, int height, bool isTarget) const;
    static void setBlend(SDL_Texture* texture, Blend blend);
    void setDrawBlend(Blend blend) const;

    /// Runs `draw` with a cleared, see-through texture as the target.
    void drawInto(SDL_Texture* target, const std::function<void()>& draw) const;
    Bitmap drawToBitmap(int width, int height, const std::function<void(Painter&)>& draw);
    void drawToWindow(const std::function<void(Painter&)>& draw);

    /// Shows a picture drawn for a window of `drawnFor` by `show`, or does not. True where it showed it.
    using ShowingGate = std::function<bool(Size drawnFor, const std::function<void()>& show)>;
    /// Where the window may change size while a picture is drawn for it: each picture passes `gate` on its way to the
    /// window, which keeps back one drawn for a size that the window no longer has.
    void setShowingGate(ShowingGate gate) { mShowingGate = std::move(gate); }
    /// Waits until what has been drawn is done: a gate that holds the display while it shows a picture has it done
    /// first, so that it holds the display only for the showing.
    void finishDrawing();
    /// Whether the last picture drawn for the window showed.
    bool lastPictureShown() const { return mLastPictureShown; }
    /// Shows a black picture in the window, as it shows before it is drawn.
    void showBlack();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> mRenderer;
    std::unique_ptr<Painter> mPainter;
    /// The size of the last picture shown in the window.
    std::optional<Size> mPresentedSize;
    bool mDrawsIntoMemory = false;
    ShowingGate mShowingGate;
    /// OpenGL's wait for what has been drawn, where the renderer is OpenGL's.
    void (*mFinishGl)() = nullptr;
    bool mLastPictureShown = false;
};

} // namespace engine
