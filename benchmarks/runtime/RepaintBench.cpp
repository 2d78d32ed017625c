/*
 * Compares drawing a crowded screen afresh with drawing it after a single button has changed. Both
 * benchmarks build the same scene and render it once before the loop, so the first drawing is not
 * timed.
 */
#include <benchmark/benchmark.h>

#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/VectorArt.h"

namespace tw {
namespace {

Ref<const SvgDocument> roundedPanel(int radius) {
    return std::make_shared<SvgDocument>(
        "panel",
        Bytes("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60'><linearGradient id='g' x2='0' y2='1'>"
              "<stop stop-color='#c84'/><stop offset='1' stop-color='#421'/></linearGradient>"
              "<rect width='60' height='60' fill='url(#g)' rx='" +
              std::to_string(radius) + "'/></svg>"));
}

/// A full-HD screen with a background, a panel and ninety nine-slice buttons.
struct BusyScreen {
    BusyScreen() {
        host.screen().resize(1920, 1080);
        stage().addChild(make<VectorArt>(roundedPanel(0), Rect{0, 0, 1920, 1080}));
        stage().addChild(make<VectorArt>(roundedPanel(2), Rect{40, 40, 1840, 1000}));
        // All ninety buttons share this one document.
        const auto skin = roundedPanel(14);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 10; ++column) {
                const auto button = make<Container>();
                button->addChild(make<VectorArt>(skin, Rect{0, 0, 60, 60}));
                // The grid leaves margins of 20 around the middle, wider than the corner radius of
                // 14, so the rounded corners lie outside the stretched part.
                button->setScale9Grid(Rect{20, 20, 20, 20});
                // Makes a button 168 by 96. The uneven steps put most buttons between whole
                // pixels: column 1 starts at 240.3.
                button->setMatrix({2.8, 0, 0, 1.6, 60 + column * 180.3, 60 + row * 107.7});
                stage().addChild(button);
            }
        }
        stage().render();
    }

    OffscreenHost host;
    Runtime runtime{host};
};

void repaintWholeScreen(benchmark::State& state) {
    const BusyScreen screen;
    for ([[maybe_unused]] auto _ : state) {
        input().expose();
        stage().render();
    }
}
BENCHMARK(repaintWholeScreen)->Unit(benchmark::kMillisecond);

void repaintOneButton(benchmark::State& state) {
    const BusyScreen screen;
    // After the background and the panel, at 0 and 1, this is button 38: row 3, column 8.
    const auto button = stage().getChildAt(40);
    for ([[maybe_unused]] auto _ : state) {
        // Swings between 1 and 0.5, so every round has a change to draw.
        button->setAlpha(1.5 - button->alpha());
        stage().render();
    }
}
BENCHMARK(repaintOneButton)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
