#pragma once

#include "runtime/object/Value.h"

namespace tw {

class Container;
class DisplayObject;

/// A place among a control's children that shows one skin at a time.
class SkinSlot {
public:
    /// Puts the skin of a style value (a class, a class name or an object) at that index, in place of the last one.
    void show(Container& owner, const Value& source, int index = 0);
    /// Null while the slot is empty.
    [[nodiscard]] const Ref<DisplayObject>& skin() const { return _shown.skin; }
    /// Sizes the skin, if there is one.
    void resize(double width, double height) const;

    /// While on, a skin made from a class is kept for the next time that it is asked for.
    [[nodiscard]] bool caching() const { return _caching; }
    void setCaching(bool caching);

private:
    struct Entry {
        Value source;
        Ref<DisplayObject> skin;
    };

    [[nodiscard]] Ref<DisplayObject> skinOf(const Value& source);

    Entry _shown;
    std::vector<Entry> _cache;
    bool _caching = false;
};

}  // namespace tw
