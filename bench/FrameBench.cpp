// One full-screen picture under 400 moving sprites: drawn directly with SDL, and drawn by the engine.

#include "bench/Allocations.h"
#include "bench/BenchWindow.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Painter.h"
#include "tests/support/engine/StageDriver.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

// The driver compiles its shaders in the first frames.
constexpr int WARM_UP_FRAMES = 10;
constexpr int NUM_SPRITES = 400;
constexpr int SPRITE_SIDE = 48;
constexpr double SPRITE_SWING = 10;

// Fills all four bytes of each pixel with the shade, alpha included: 255 gives opaque white, 160 a
// translucent grey that has to be blended.
Bitmap picture(int width, int height, std::uint8_t shade) {
    return {width, height, Bytes(std::size_t(width) * std::size_t(height) * 4, shade)};
}

Bitmap backdropPicture() {
    return picture(int(BenchWindow::SIZE.width), int(BenchWindow::SIZE.height), 255);
}

Bitmap spritePicture() {
    return picture(SPRITE_SIDE, SPRITE_SIDE, 160);
}

// Rows of 25, by whole-number division. Sprite 399 stands at column 24 of row 15, at 1176 by 660,
// so with its side of 48 and a swing of 10 it still lies inside 1280 by 720.
Point placeOf(int sprite) {
    return {sprite % 25 * 49.0, sprite / 25 * 44.0};
}

// The floor for frame_engine: the same pictures in the same starting places, with no stage, tweens
// or layout in between.
void frame_floor_sdl(benchmark::State& state) {
    const BenchWindow window;
    const auto upload = [&](const Bitmap& bitmap) {
        Gpu::TextureHandle texture = window.gpu().createTexture(bitmap.width, bitmap.height, false);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        return texture;
    };
    const Gpu::TextureHandle backdrop = upload(backdropPicture());
    const Gpu::TextureHandle sprite = upload(spritePicture());
    const auto drawFrame = [&] {
        SDL_RenderClear(window.renderer());
        SDL_RenderCopy(window.renderer(), backdrop.get(), nullptr, nullptr);
        for (int index = 0; index < NUM_SPRITES; ++index) {
            const SDL_FRect area{float(placeOf(index).x), float(placeOf(index).y), SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyF(window.renderer(), sprite.get(), nullptr, &area);
        }
        SDL_RenderPresent(window.renderer());
        // Presenting may only queue the work, so the frame's time has to include waiting for the
        // drawing itself.
        window.finish();
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        drawFrame();
    }
    for (auto _ : state) {
        drawFrame();
    }
}

void frame_engine(benchmark::State& state) {
    const BenchWindow window;
    StageDriver driver(BenchWindow::SIZE);
    stage().add<Image>(Texture::fromBitmap(backdropPicture(), 1));
    const Ref<Texture> texture = Texture::fromBitmap(spritePicture(), 1);
    for (int index = 0; index < NUM_SPRITES; ++index) {
        const Ref<Image> sprite = stage().add<Image>(texture);
        sprite->setPosition(placeOf(index).x, placeOf(index).y);
        // The tween never ends, so the sprites are still being moved however many frames the
        // benchmark chooses to run.
        juggler().tween(sprite, 1).x(sprite->x() + SPRITE_SWING).repeat(Tween::FOREVER, true);
    }
    const auto drawFrame = [&] {
        driver.step();
        runtime().paint();
        window.finish();
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        drawFrame();
    }
    // Taken after the set-up and the warm-up, so that only the measured frames count. The counter
    // belongs to this thread, so allocations on other threads are left out.
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        drawFrame();
    }
    const std::size_t allocations = allocationCount() - before;
    // Divided by the number of iterations: 1000 allocations over 500 frames are reported as 2.
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = window.gpu().painter().drawCalls();
}

// Wall-clock time, because processor time would miss what is spent waiting for the graphics card.
BENCHMARK(frame_floor_sdl)->UseRealTime();
BENCHMARK(frame_engine)->UseRealTime();

} // namespace
} // namespace engine
