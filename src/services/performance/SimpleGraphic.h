#pragma once

#include <deque>

#include "runtime/display/Shape.h"

namespace tw {

/// A graph of the performance overlay: a mark for each of the newest values, scaled by the highest one kept.
class SimpleGraphic : public Shape {
public:
    static constexpr std::size_t POINTS_LIMIT = 1000;

    explicit SimpleGraphic(std::uint32_t graphColor, std::uint32_t linesColor = 0xFFFFFF,
                           std::uint32_t bgColor = 0x111111)
        : _graphColor(graphColor), _linesColor(linesColor), _bgColor(bgColor) {}

    /// Beyond POINTS_LIMIT the oldest value is dropped.
    void addData(double value);
    /// 0 while there is no value.
    [[nodiscard]] double min() const { return _min; }
    [[nodiscard]] double max() const { return _max; }

    double width() const override { return _width; }
    void setWidth(double width) override;
    double height() const override { return _height; }
    void setHeight(double height) override;

private:
    void dropOldest();
    void redraw();
    void drawMarks();

    std::uint32_t _graphColor;
    std::uint32_t _linesColor;
    std::uint32_t _bgColor;
    std::deque<double> _points;
    double _min = 0;
    double _max = 0;
    double _width = 0;
    double _height = 0;
};

}  // namespace tw
