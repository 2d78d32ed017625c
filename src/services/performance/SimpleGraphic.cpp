/*
 * Keeps a bounded series of values with its lowest and highest, and draws the newest ones as marks
 * from left to right. A new value or size redraws the whole shape at once, so there is no separate
 * refresh to call.
 */
#include "services/performance/SimpleGraphic.h"

#include <algorithm>

#include "runtime/object/Numbers.h"

namespace tw {
namespace {

/// A graph narrower or lower than this shows only its background.
constexpr double MIN_SIDE = 40;
constexpr double MARGIN = 3;
constexpr double COLUMN_WIDTH = 3;
constexpr double MARK_WIDTH = 2;
constexpr double MARK_HEIGHT = 7;

}  // namespace

void SimpleGraphic::addData(double value) {
    // The first value replaces the initial zeros, or a series of positive values would report 0 as
    // its minimum.
    if (_points.empty()) _min = _max = value;
    if (_points.size() == POINTS_LIMIT) dropOldest();
    _points.push_back(value);
    _min = std::min(_min, value);
    _max = std::max(_max, value);
    redraw();
}

void SimpleGraphic::setWidth(double width) {
    _width = width;
    redraw();
}

void SimpleGraphic::setHeight(double height) {
    _height = height;
    redraw();
}

void SimpleGraphic::dropOldest() {
    const double oldest = _points.front();
    _points.pop_front();
    // A rescan is needed only when an extreme leaves; an equal value still kept is found again.
    if (oldest == _min) _min = *std::ranges::min_element(_points);
    if (oldest == _max) _max = *std::ranges::max_element(_points);
}

void SimpleGraphic::redraw() {
    Drawing& pen = graphics();
    pen.clear();
    pen.beginFill(_bgColor, 0.5);
    pen.drawRect(0, 0, _width, _height);
    pen.endFill();
    if (_width < MIN_SIDE || _height < MIN_SIDE) return;

    pen.lineStyle(1, _linesColor);
    pen.moveTo(1, 1);
    pen.lineTo(1, _height - 1);
    pen.lineTo(_width - 1, _height - 1);
    pen.lineStyle();
    drawMarks();
}

void SimpleGraphic::drawMarks() {
    // A width of 160 fits 52 columns. The clamp keeps `end() - columns` within the series.
    const int columns = std::clamp(toInt32((_width - 4) / COLUMN_WIDTH), 0, static_cast<int>(_points.size()));
    // A maximum of 0 would otherwise divide by zero.
    const double scale = _max > 0 ? (_height - 2 * MARGIN) / _max : 0;
    double left = MARGIN;
    graphics().beginFill(_graphColor);
    for (auto value = _points.end() - columns; value != _points.end(); ++value, left += COLUMN_WIDTH) {
        graphics().drawRect(left, _height - MARGIN - *value * scale, MARK_WIDTH, MARK_HEIGHT);
    }
    graphics().endFill();
}

}  // namespace tw
