#pragma once

#include "engine/display/Gpu.h"

#include <SDL.h>

namespace engine {

/// A 1280 x 720 window that the engine draws into while it exists, and that never waits for the monitor.
class BenchWindow {
public:
    static constexpr Size SIZE{1280, 720};

    BenchWindow() {
        SDL_ShowWindow(mGpu->window());
        SDL_RenderSetVSync(renderer(), 0);
    }

    Gpu& gpu() const { return *mGpu; }
    SDL_Renderer* renderer() const { return mGpu->renderer(); }

    /// Waits until all that was asked for has really been drawn.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    std::shared_ptr<Gpu> mGpu = Gpu::open("Benchmark", SIZE);
};

} // namespace engine
