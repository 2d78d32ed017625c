#pragma once

#include "components/core/TWComponent.h"
#include "components/skins/SkinSelectorLinear.h"

namespace tw {

/// Shows one picture that exists at several natural sizes, choosing the one nearest to what is needed. It fits no
/// layout and sends no `TWEvent::RESIZE`.
class ResizableSkin : public TWComponent {
public:
    using Pictures = std::vector<Ref<DisplayObject>>;

    /// As `resolutionResize`: the size does not follow the screen.
    static constexpr int OWN_SIZE = -1;

    /// `scope` multiplies the size that is asked for. With `steps` the picture keeps its size and is centred, instead
    /// of being scaled to the box; `smartRound` then rounds its place to the left and downward.
    explicit ResizableSkin(double scope = 1.1, bool steps = false, bool smartRound = true);
    static void describe(ClassBuilder<ResizableSkin>& type);

    /// From the smallest to the largest. Their sizes at the time of writing become the natural ones.
    [[nodiscard]] const Pictures& skins() const { return _skins; }
    void setSkins(Pictures skins);
    [[nodiscard]] const std::vector<Size>& defaultSizes() const { return _defaultSizes; }
    void setDefaultSizes(std::vector<Size> sizes);
    [[nodiscard]] const Ref<ISkinSelector>& selector() const { return _selector; }
    void setSelector(Ref<ISkinSelector> selector);
    /// "w" or "h". Writing takes the pictures' present sizes as the natural ones.
    [[nodiscard]] const std::string& compareType() const { return _compareType; }
    void setCompareType(std::string_view type);
    /// The index of the natural size that, times the screen's scale, is needed; one outside the sizes is clamped.
    [[nodiscard]] int resolutionResize() const { return _resolutionResize; }
    void setResolutionResize(int index);

    /// Which part of a scaled picture lies on the origin: "m", "t", "b", "r" and "l", joined by "|".
    [[nodiscard]] const std::string& align() const { return _align; }
    void setAlign(std::string_view align);
    /// Whether scaling stops at the first natural size, and at the last.
    [[nodiscard]] bool blockMinSize() const { return _blockMinSize; }
    void setBlockMinSize(bool block);
    [[nodiscard]] bool blockMaxSize() const { return _blockMaxSize; }
    void setBlockMaxSize(bool block);
    /// Shifts the picture from the next drawing on.
    [[nodiscard]] std::optional<Point> offset() const { return _offset; }
    void setOffset(std::optional<Point> offset) { _offset = offset; }
    /// The size of the picture that shows; 0 by 0 without one.
    [[nodiscard]] Size skinSize() const;

    void draw() override;
    void destructor() override;

protected:
    void drawLayout() override;
    void eventListenerAddedToStage(Event& event) override;
    void eventListenerResolution(Event& event) override;

private:
    [[nodiscard]] bool followsScreen() const { return _resolutionResize != OWN_SIZE && !_defaultSizes.empty(); }
    [[nodiscard]] Size requestedSize() const;
    void readSizes();
    void selectPicture();
    void scalePicture();
    void alignPicture();
    void centerPicture();

    Pictures _skins;
    Ref<DisplayObject> _shown;
    std::vector<Size> _defaultSizes;
    Ref<ISkinSelector> _selector;
    bool _steps;
    bool _smartRound;
    int _resolutionResize = OWN_SIZE;
    std::string _compareType = "w";
    std::string _align = "t|l";
    bool _blockMinSize = false;
    bool _blockMaxSize = false;
    std::optional<Point> _offset;
};

}  // namespace tw
