#pragma once

#include "components/skins/SkinProviders.h"
#include "services/tools/IDestructor.h"

namespace tw {

class Bitmap;
class EmptySkin;

/// The registry that makes skins from the asset packages; each request gives a display object of its own.
///
/// A name is that of a library class, optionally followed by a path of children: "Slider.skinThumb.up". An unknown
/// class is an error; a missing child gives null. A child is copied as a new object of its class, so one that is to be
/// shown needs a class of its own. Bitmaps are cut once, and all their skins share the pieces.
class TWSkins : public Object, public IDestructor {
public:
    using Sheets = std::map<std::string, Ref<IBitmapSplitter>, std::less<>>;

    static void describe(ClassBuilder<TWSkins>& type);
    [[nodiscard]] static TWSkins& instance();

    /// `subName` goes to the provider. Without a provider, a sheet becomes a nine-slice and anything else stays itself.
    [[nodiscard]] Ref<DisplayObject> getSkin(std::string_view name, bool smoothing = false,
                                             std::string_view subName = {},
                                             const Ref<ISkinProvider>& provider = nullptr);
    /// An empty container in place of null.
    [[nodiscard]] Ref<DisplayObject> getNotNullObjectSkin(std::string_view name);
    [[nodiscard]] std::optional<SkinSet> getSkins(std::string_view name, bool smoothing = false,
                                                  const Ref<ISkinProvider>& provider = nullptr, SkinSet target = {});
    /// A nine-slice that tiles.
    [[nodiscard]] Ref<DisplayObject> getBitmapShapeSkin(std::string_view name, bool smoothing = false,
                                                        std::string_view subName = {});
    [[nodiscard]] Ref<EmptySkin> getColorSkin(double color = 0, double alpha = 1) const;

    /// The skin turned into pixels.
    [[nodiscard]] Ref<Bitmap> getBitmapSkin(std::string_view name, bool smoothing = false,
                                            std::string_view subName = {},
                                            const Ref<ISkinProvider>& provider = nullptr);
    /// Throws for an object without width or height.
    [[nodiscard]] Ref<Bitmap> parseAsBitmapSkin(const DisplayObject& object) const;

    /// A sheet's pieces, row after row, and its whole picture; neither may be disposed. Both throw for other skins.
    [[nodiscard]] Pieces getBitmaps(std::string_view name);
    [[nodiscard]] Ref<BitmapData> getBitmapData(std::string_view name);
    /// The sheets that were cut so far.
    [[nodiscard]] const Sheets& bitmaps() const { return _bitmaps; }
    /// Whether `bitmaps` has this very name: false until the skin's first request.
    [[nodiscard]] bool isBitmapSkin(std::string_view name) const { return _bitmaps.contains(name); }
    /// Whether the library has the class; children are not looked for.
    [[nodiscard]] bool isSkinExists(std::string_view name) const;

    /// Empties the caches. Skins that were handed out stay whole.
    void destructor() override;

private:
    [[nodiscard]] Ref<Object> getSourceObject(std::string_view name);
    [[nodiscard]] Ref<IBitmapSplitter> sheetOf(std::string_view name);
    [[nodiscard]] Ref<ISkinProvider> defaultProvider(const Ref<Object>& source) const;

    Sheets _bitmaps;
    SkinSet _movieSkins;  // templates, only ever copied
    Ref<ISkinProvider> _vectProvider = make<VectSkinProvider>();
    Ref<ISkinProvider> _bitmapProvider = make<BitmapSkinProvider>();
};

}  // namespace tw
