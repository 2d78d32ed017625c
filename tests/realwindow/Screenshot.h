#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::realwindow {

/// What a display showed at one moment.
class Screenshot {
public:
    /// Reads an X window dump of 32 bits a pixel.
    explicit Screenshot(std::string_view dump);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    /// As 0xRRGGBB.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return _pixels.at(y * _width + x); }
    void savePng(const std::string& path) const;

    bool operator==(const Screenshot&) const = default;

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace tw::realwindow
