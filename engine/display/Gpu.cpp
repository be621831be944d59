/*
 * Owns an SDL window with its renderer and runs drawing callbacks against the window, a texture or
 * a bitmap. The instance that open makes is remembered weakly, and current returns it while it
 * lives, or else a hidden one created on first need. Drawing to a bitmap goes through a temporary
 * target texture and ends by turning premultiplied colours into plain ones. Drawing to the window
 * ends by presenting the picture, either directly or through the gate if one is set.
 */
#include "engine/display/Gpu.h"

#include "engine/data/Error.h"
#include "engine/display/Painter.h"
#include "engine/runtime/VideoDrivers.h"

#include <SDL.h>
#include <algorithm>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr Size HIDDEN_WINDOW_SIZE{64, 64};

// Weak, so that the holders of the pointer from open decide how long the window lives.
std::weak_ptr<Gpu> s_open;

// Call it straight after the failing SDL call, because it reports SDL's latest error message.
[[noreturn]] void fail(std::string_view what) {
    throw Error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

SDL_BlendMode modeOf(Gpu::Blend blend) {
    // Colour and alpha share the destination factor; only their source factors can differ.
    const auto adding = [](SDL_BlendFactor source, SDL_BlendFactor sourceAlpha, SDL_BlendFactor destination) {
        return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, sourceAlpha, destination,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Gpu::Blend::Premultiplied:
        // The source already contains its alpha, so it is added whole: 0.25 at alpha 0.5 over 0.8
        // gives 0.25 + 0.8 * 0.5 = 0.65.
        return adding(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Gpu::Blend::AddWhereCovered:
        // The source colour is weighted by the alpha already in the target, so nothing is added
        // where that is 0. The target's own alpha stays unchanged.
        return adding(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    case Gpu::Blend::None: break;
    }
    return SDL_BLENDMODE_NONE;
}

void undoPremultiplying(Bytes& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        // Alpha 0 would divide by zero and alpha 255 changes nothing, so both are skipped. Adding
        // half the alpha rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The
        // cap at 255 covers a channel larger than its alpha.
        for (std::size_t channel = pixel; alpha > 0 && alpha < 255 && channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

/// Whether the renderer's OpenGL is the driver that draws on the processor into memory.
bool drawsIntoMemory(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The query below needs an OpenGL context, so other renderers are ruled out first. The prefix
    // also admits SDL's OpenGL ES renderers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    const std::string_view rendererName = name ? reinterpret_cast<const char*>(name) : "";
    return rendererName.find("llvmpipe") != std::string_view::npos ||
           rendererName.find("softpipe") != std::string_view::npos ||
           rendererName.find("Software") != std::string_view::npos;
}

} // namespace

void Gpu::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Gpu::Gpu(const std::string& title, Size size, bool shown)
    : mWindow(nullptr, &SDL_DestroyWindow), mRenderer(nullptr, &SDL_DestroyRenderer) {
    if (shown) {
        VideoDrivers::startForWindows();
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("reach the display");
    }
    // A window shows once its host has placed it.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!mWindow) {
        fail("open a window");
    }
    // A hidden window has no screen to keep pace with, so it does not wait for the refresh.
    const Uint32 vsync = shown ? SDL_RENDERER_PRESENTVSYNC : 0;
    mRenderer.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!mRenderer) {
        fail("start the graphics driver");
    }
    // Made only now because the painter is given this object, whose window and renderer must exist
    // first.
    mPainter = std::make_unique<Painter>(*this);
    mDrawsIntoMemory = drawsIntoMemory(mRenderer.get());
    if (SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer(), &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        // A lookup that finds nothing yields null, and finishDrawing then stops after the flush.
        mFinishGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

Gpu::~Gpu() {
    // The renderer goes before the window it draws on, and both before the video subsystem. Left
    // to the members' own destruction, they would go only after SDL had quit video.
    mRenderer.reset();
    mWindow.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<Gpu> Gpu::open(const std::string& title, Size size) {
    auto gpu = std::make_shared<Gpu>(title, size, true);
    s_open = gpu;
    return gpu;
}

std::shared_ptr<Gpu> Gpu::current() {
    // Locking yields an owning pointer, so the window cannot close while the caller holds the
    // result.
    if (auto gpu = s_open.lock()) {
        return gpu;
    }
    // Starting the driver takes longer than most tests do, so it is never shut down.
    static const auto* const hidden = [] {
        // The hints must be set before the constructor starts the video subsystem, which reads
        // them then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Releasing the holder keeps one reference for good, so the destructor does not run at
        // exit either. The static initialiser makes this happen once.
        return std::make_unique<std::shared_ptr<Gpu>>(std::make_shared<Gpu>("", HIDDEN_WINDOW_SIZE, false)).release();
    }();
    return *hidden;
}

Gpu::TextureHandle Gpu::createTexture(int width, int height, bool isTarget) const {
    const int access = isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    TextureHandle texture(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) {
        fail(fmt::format("make a texture of {} x {} pixels", width, height));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Gpu::setBlend(SDL_Texture* texture, Blend blend) {
    SDL_SetTextureBlendMode(texture, modeOf(blend));
}

void Gpu::setDrawBlend(Blend blend) const {
    SDL_SetRenderDrawBlendMode(renderer(), modeOf(blend));
}

void Gpu::drawInto(SDL_Texture* target, const std::function<void()>& draw) const {
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer());
    const auto restore = [previous](SDL_Renderer* renderer) { SDL_SetRenderTarget(renderer, previous); };
    // Serves as a scope guard: its deleter puts the previous target back, even when draw throws,
    // and does not destroy the renderer. Nested calls thus return to the outer target.
    const std::unique_ptr<SDL_Renderer, decltype(restore)> restorer(renderer(), restore);
    SDL_SetRenderTarget(renderer(), target);
    // The target starts fully transparent, so whatever it held before is lost.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
    SDL_RenderClear(renderer());
    draw();
}

Bitmap Gpu::drawToBitmap(int width, int height, const std::function<void(Painter&)>& draw) {
    const TextureHandle target = createTexture(width, height, true);
    // The factors are widened before multiplying, so that a large picture does not overflow int.
    // Each pixel takes four bytes.
    Bitmap bitmap{width, height, Bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    drawInto(target.get(), [&] {
        mPainter->begin({double(width), double(height)});
        draw(*mPainter);
        mPainter->end();
        // SDL reads from the current target, so this must happen inside the callback, before
        // drawInto restores the previous one.
        if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) != 0) {
            fail("read the picture back");
        }
    });
    undoPremultiplying(bitmap.pixels);
    return bitmap;
}

void Gpu::drawToWindow(const std::function<void(Painter&)>& draw) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    // A driver that draws into memory takes a window's new size only at the next picture that it shows, which would be
    // cut to the old size: a black one goes first, which shows nothing but the black that a window shows undrawn.
    const Size size{double(width), double(height)};
    // The exchange stores the new size and compares the old one in a single step, so the extra
    // picture is sent only when the size has changed. It must come before the painter begins,
    // since it clears and presents by itself.
    if (std::exchange(mPresentedSize, size) != size && mDrawsIntoMemory) {
        showBlack();
    }
    mPainter->begin({double(width), double(height)});
    draw(*mPainter);
    mPainter->end();
    if (!mShowingGate) {
        SDL_RenderPresent(renderer());
        mLastPictureShown = true;
        return;
    }
    // The gate receives the presenting step as a function to call, and its result is recorded as
    // whether the picture was shown.
    mLastPictureShown = mShowingGate(size, [this] { SDL_RenderPresent(renderer()); });
}

void Gpu::finishDrawing() {
    // SDL batches its commands, so they must reach the driver before glFinish waits for them; the
    // other way round, the batch would not be waited for.
    SDL_RenderFlush(renderer());
    if (mFinishGl) {
        mFinishGl();
    }
}

void Gpu::showBlack() {
    // SDL clears with the current draw colour, so it is set first.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
    SDL_RenderPresent(renderer());
}

} // namespace engine
