/*
 * Times new texts on a grid of styled labels, from setting the markup to the settled screen. The
 * font is registered and the style defined before any label is made, and only the relabelling is
 * inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "embedded/benchFonts.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/text/CssSheet.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

/// At most 2 ms: the forty buttons of a dialog get new labels, which are measured and drawn.
void relabelAndPaintFortyLabels(benchmark::State& state) {
    OffscreenHost host;
    const Runtime runtime(host);
    host.screen().setWatched(true);
    Fonts::registerFont("Own", Bytes::permanent(embedded::benchFonts("Cabin-Regular.otf")));
    const auto sheet = make<CssSheet>();
    sheet->setStyle(".label", {{"fontFamily", "Own"}, {"fontSize", 30}, {"textAlign", "center"}});

    std::vector<Ref<TextField>> labels(40);
    for (int i = 0; auto& label : labels) {
        label = make<TextField>();
        label->setStyleSheet(sheet);
        label->setX(i % 8 * 100);
        // The counter moves on only here, after both coordinates have used it: label 13 lands at
        // (500, 100).
        label->setY(i++ / 8 * 100);
        stage().addChild(label);
    }

    constexpr std::array NAMES{"maj7", "m7b5", "sus4", "add9", "dim", "m11", "6/9"};
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& label : labels) {
            // `next` runs on across rounds. Forty labels are five more than a multiple of seven,
            // so no label gets the same name twice running: the first has "maj7", then "m11".
            label->setHtmlText("<span class='label'>" + std::string(NAMES[next++ % NAMES.size()]) + "</span>");
            label->setHeight(label->textHeight() + 2 * TextField::GUTTER);
        }
        host.settle();
    }
}
BENCHMARK(relabelAndPaintFortyLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
