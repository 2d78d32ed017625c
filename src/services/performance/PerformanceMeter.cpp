/*
 * Measures frame rate and memory use and draws both on top of a stage. `init` registers one hidden
 * overlay for each stage; the key or `show` opens it, which subscribes it to a one-second timer
 * shared by the overlays. Each tick turns the frames counted since the last one into a point of
 * the upper graph, samples memory for the lower one and rewrites the texts. Hiding changes only
 * the visibility, so timer and counting go on.
 */
#include "services/performance/PerformanceMeter.h"

#include <cmath>
#include <map>

#include "runtime/Runtime.h"
#include "runtime/device/Capabilities.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Numbers.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"
#include "services/performance/SimpleGraphic.h"
#include "services/tools/KeyTest.h"
#include "services/tools/Size.h"

namespace tw {
namespace {

constexpr KeyTest TOGGLE_KEY('P', /*shift=*/false, /*control=*/true, /*alt=*/true);
constexpr std::uint32_t FPS_COLOR = 0x04A9FF;
constexpr std::uint32_t MEMORY_COLOR = 0xFFCD04;
constexpr double GAP = 2;
constexpr double PANEL_WIDTH = 55;
// The text panel starts at 2 and is 55 wide, so it ends at 57 and leaves one pixel before the
// graph.
constexpr double GRAPH_LEFT = 58;

// State common to the overlays. The map's references keep them alive, and the timer is null until
// one of them first starts.
struct Overlays {
    std::map<const Stage*, Ref<PerformanceMeter>> byStage;
    Ref<Timer> timer;
    Size startSize{220, 140};
};

Overlays& overlays() {
    return programState<Overlays>();
}

// Looks up with `find`, since `operator[]` would add a null entry that `setSize` would then
// dereference.
Ref<PerformanceMeter> overlayOf(const Stage& stage) {
    const auto found = overlays().byStage.find(&stage);
    return found == overlays().byStage.end() ? nullptr : found->second;
}

Ref<TextField> newField(std::uint32_t color, bool bold) {
    auto field = make<TextField>();
    field->setDefaultTextFormat(TextFormat({.font = "Arial", .size = 14, .color = color, .bold = bold}));
    field->setAutoSize(TextAutoSize::Left);
    field->setSelectable(false);
    // The blank gives the field a line of text before the first tick, because `layOut` already
    // reads its height during construction.
    field->setText(" ");
    field->setX(GAP);
    return field;
}

void shade(Drawing& pen, const Rect& area) {
    pen.beginFill(0x000000, 0.5);
    pen.drawRect(area.x, area.y, area.width, area.height);
    pen.endFill();
}

// Rounds to two decimals: 10,000,000 bytes are about 9.5367 megabytes, which become 953.67, then
// 954, then 9.54.
std::string megabytes(double bytes) {
    return formatNumber(roundHalfUp(bytes / 1024 / 1024 * 100) / 100);
}

}  // namespace

void PerformanceMeter::init(Stage& stage, bool withoutKeyboard) {
    // A repeated call ends here, so no second overlay or key listener is added and
    // `withoutKeyboard` has no effect. It shows the overlay without starting the timer, unlike
    // `open`.
    if (const auto known = overlayOf(stage)) return known->setVisible(true);
    const auto overlay = make<PerformanceMeter>();
    overlay->setVisible(false);
    stage.addChild(overlay);
    // The listener sits on the stage, so the key works while the overlay is hidden.
    if (!withoutKeyboard)
        stage.addEventListener(KeyboardEvent::KEY_DOWN, {overlay.get(), &PerformanceMeter::onKeyDown});
    overlays().byStage[&stage] = overlay;
}

void PerformanceMeter::show(Stage& stage) {
    if (const auto overlay = overlayOf(stage)) overlay->open();
}

void PerformanceMeter::disable(Stage& stage) {
    if (const auto overlay = overlayOf(stage)) overlay->setVisible(false);
}

void PerformanceMeter::setSize(double width, double height) {
    overlays().startSize = {std::trunc(width), std::trunc(height)};
    for (const auto& [stage, overlay] : overlays().byStage) {
        overlay->setWidth(width);
        overlay->setHeight(height);
    }
}

void PerformanceMeter::construct() {
    Container::construct();
    _fps = newBand(FPS_COLOR);
    _memory = newBand(MEMORY_COLOR);
    addChild(_fps.graph);
    addChild(_memory.graph);
    for (const auto& field :
         {_fps.lowest, _fps.highest, _memory.lowest, _memory.highest, _fps.current, _memory.current}) {
        addChild(field);
    }

    addEventListener(MouseEvent::MOUSE_DOWN, {this, &PerformanceMeter::onPress});
    // Leaving the overlay ends a drag as well, since the button may then be released where the
    // overlay gets no event.
    for (const auto type : {MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT}) {
        addEventListener(type, {this, &PerformanceMeter::stopDrag});
    }
    // Both bands must exist by now: each setter runs `layOut`, which places their graphs and
    // fields.
    setWidth(overlays().startSize.width);
    setHeight(overlays().startSize.height);
}

void PerformanceMeter::start() {
    auto& timer = overlays().timer;
    if (!timer) timer = make<Timer>(1000);
    timer->addEventListener(Timer::TICK, {this, &PerformanceMeter::onTick});
    timer->start();
}

bool PerformanceMeter::started() const {
    return overlays().timer != nullptr;
}

void PerformanceMeter::setWidth(double width) {
    _width = width;
    layOut();
}

void PerformanceMeter::setHeight(double height) {
    _height = height;
    layOut();
}

PerformanceMeter::Band PerformanceMeter::newBand(std::uint32_t color) {
    return {make<SimpleGraphic>(color), newField(color, false), newField(color, true), newField(color, false)};
}

// Stacks two bands with a gap above, between and below. At a height of 140 the room is 134, so the
// bands are 67 high and start at 2 and 71; an odd pixel goes to the lower one. Clearing first
// matters, as the half-transparent shades would otherwise darken with each call.
void PerformanceMeter::layOut() {
    graphics().clear();
    shade(graphics(), {0, 0, _width, _height});
    const double room = _height - 3 * GAP;
    const double upper = std::floor(room / 2);
    layOut(_fps, GAP, upper);
    layOut(_memory, GAP + upper + GAP, room - upper);
}

void PerformanceMeter::layOut(const Band& band, double top, double height) {
    band.graph->setX(GRAPH_LEFT);
    band.graph->setY(top);
    band.graph->setWidth(_width - GRAPH_LEFT - GAP);
    band.graph->setHeight(height);
    band.highest->setY(top);
    band.current->setY(top + std::floor((height - band.current->height()) / 2));
    band.lowest->setY(top + height - band.lowest->height());
    shade(graphics(), {GAP, top, PANEL_WIDTH, height});
}

void PerformanceMeter::open() {
    setVisible(true);
    start();
}

void PerformanceMeter::onKeyDown(KeyboardEvent& event) {
    if (!TOGGLE_KEY.accept(event)) return;
    if (visible()) {
        setVisible(false);
    } else {
        open();
    }
}

void PerformanceMeter::onTick() {
    // Reads and resets the count in one step. As ticks are a second apart, the count is itself the
    // rate.
    const int frames = std::exchange(_frames, 0);
    if (_counting) {
        _fps.graph->addData(frames);
    } else {
        // Frames are counted from the first tick on, so that one has no second to plot.
        _counting = true;
        loop().frames().addEventListener(Event::FRAME, {this, &PerformanceMeter::onFrame});
    }
    _fps.highest->setText(formatNumber(_fps.graph->max()));
    _fps.current->setText(std::to_string(frames) + " fps");
    _fps.lowest->setText(formatNumber(_fps.graph->min()));

    // The graph keeps raw bytes and only the texts are converted; its marks are scaled by the
    // maximum, so the unit doesn't alter the picture.
    const auto memory = static_cast<double>(Capabilities::memoryInUse());
    _memory.graph->addData(memory);
    _memory.highest->setText(megabytes(_memory.graph->max()));
    _memory.current->setText(megabytes(memory));
    _memory.lowest->setText(megabytes(_memory.graph->min()));
}

}  // namespace tw
