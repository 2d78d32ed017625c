#pragma once

#include <map>
#include <optional>
#include <variant>

#include "components/skins/IBitmapSplitter.h"
#include "runtime/display/Geometry.h"

namespace tw {

class DisplayObject;
class Drawing;
class ResizableSkin;

/// Skins by name.
using SkinSet = std::map<std::string, Ref<DisplayObject>, std::less<>>;

/// Makes new skins from what the registry resolved: a split sheet or a display object. A source of the wrong kind is an
/// error.
class ISkinProvider {
public:
    virtual ~ISkinProvider() = default;

    /// The name, "" for none, is a state, a path to a child or a key of the ranges, depending on the provider.
    [[nodiscard]] virtual Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source,
                                                     bool smoothing = false) const = 0;
    /// The target with the skin of every name that the provider knows; none from a provider that makes no sets.
    [[nodiscard]] virtual std::optional<SkinSet> getSkins(const Ref<Object>& source, bool smoothing = false,
                                                          SkinSet target = {}) const = 0;
};

/// Gives the source itself, or its descendant at a path of names joined by "." or "/"; null when that is missing.
class VectSkinProvider : public Object, public ISkinProvider {
public:
    static void describe(ClassBuilder<VectSkinProvider>& type);

    Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source, bool smoothing = false) const override;
    std::optional<SkinSet> getSkins(const Ref<Object>& source, bool smoothing = false,
                                    SkinSet target = {}) const override;

    /// Walks down by the names of children, and stops early at what is no container.
    [[nodiscard]] static Ref<DisplayObject> childAtPath(Ref<DisplayObject> object,
                                                        const std::vector<std::string>& names);
};

/// Makes a stretching nine-slice of a whole sheet, or of the pieces that a `BitmapSkinDescription` chooses.
class BitmapSkinProvider : public Object, public ISkinProvider {
public:
    using Descriptions = std::map<std::string, std::string, std::less<>>;
    /// One description for every name, or some by name.
    using Ranges = std::variant<Descriptions, std::string>;

    /// Without ranges every name takes the whole sheet.
    explicit BitmapSkinProvider(std::optional<Ranges> ranges = std::nullopt) : _ranges(std::move(ranges)) {}
    static void describe(ClassBuilder<BitmapSkinProvider>& type);

    Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source, bool smoothing = false) const override;
    std::optional<SkinSet> getSkins(const Ref<Object>& source, bool smoothing = false,
                                    SkinSet target = {}) const override;

protected:
    /// The names of the provider's set.
    [[nodiscard]] virtual std::vector<std::string_view> getNames() const { return {}; }
    [[nodiscard]] static const IBitmapSplitter& checkSource(const Ref<Object>& source);

private:
    [[nodiscard]] const std::string* descriptionOf(std::string_view name) const;

    std::optional<Ranges> _ranges;
};

/// Makes a nine-slice that tiles. It always takes the whole sheet, whatever its ranges.
class BitmapShapeProvider : public BitmapSkinProvider {
public:
    using BitmapSkinProvider::BitmapSkinProvider;
    static void describe(ClassBuilder<BitmapShapeProvider>& type);

    Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source, bool smoothing = false) const override;
};

/// Makes the skins of a button's eight states from one sheet, whose number of rows tells which states it holds:
///
///     8 or 24    up, over, down, disabled, and the same four selected
///     6 or 18    up, over, down, and the same three selected
///     4 or 12    up, over, down, disabled
///     3          up, over, down
///
/// The larger number has three rows for each state. Any other sheet shows its first row in every state.
class ButtonSkinProvider : public BitmapSkinProvider {
public:
    static void describe(ClassBuilder<ButtonSkinProvider>& type);

    /// Throws for a name that is no state.
    Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source, bool smoothing = false) const override;

protected:
    std::vector<std::string_view> getNames() const override;
    [[nodiscard]] static PieceRows getRange(std::string_view name, const Ref<Object>& source);
};

/// Makes a button's icons. A state whose picture is itself a sheet, of one icon at several sizes, becomes a
/// `ResizableSkin` with these settings.
class IconSkinProvider : public ButtonSkinProvider {
public:
    static void describe(ClassBuilder<IconSkinProvider>& type);

    Ref<DisplayObject> getSkin(std::string_view name, const Ref<Object>& source, bool smoothing = false) const override;
    /// Null for a picture that is not a sheet of several. The picture is left as it is.
    [[nodiscard]] Ref<ResizableSkin> getResizableSkin(Ref<BitmapData> strip, bool smoothing = false) const;

    /// The index of the size that the screen's scale multiplies.
    [[nodiscard]] int defaultSkin() const { return _defaultSkin; }
    void setDefaultSkin(int index) { _defaultSkin = index; }
    [[nodiscard]] const std::string& compareType() const { return _compareType; }
    void setCompareType(std::string_view type) { _compareType = type; }
    [[nodiscard]] bool steps() const { return _steps; }
    void setSteps(bool steps) { _steps = steps; }
    [[nodiscard]] const std::string& align() const { return _align; }
    void setAlign(std::string_view align) { _align = align; }
    [[nodiscard]] std::optional<Point> offset() const { return _offset; }
    void setOffset(std::optional<Point> offset) { _offset = offset; }

protected:
    /// Replaces a drawing by the picture at its own size or, without one, by a transparent rectangle.
    static void skinFill(Drawing& drawing, const Ref<BitmapData>& picture, double width = 0, double height = 0);

private:
    int _defaultSkin = 0;
    std::string _compareType = "h";
    bool _steps = true;
    std::string _align = "t|l";
    std::optional<Point> _offset;
};

}  // namespace tw
