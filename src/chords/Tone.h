#pragma once

#include "chords/Type.h"

namespace tw::chords {

/// A root tone over a bass note, with its chord types: a view over a chord document or over a user store's.
class Tone : public AbstractDataManager {
public:
    /// The name of the tone that holds the user's own fingerings.
    static constexpr std::string_view USER_TONE = "YOUR";

    Tone(Xml element, int index);

    /// Makes new types over the element's children.
    void setData(Xml element) override;
    /// Gives a tone that is not loaded yet types without fingerings.
    void createTypes(const std::vector<std::string>& names);

    [[nodiscard]] std::string toneName() const;
    /// The name to display: "B(H)" for B.
    [[nodiscard]] std::string realName() const;
    /// As the document spells it, which is sharp for a natural root; "" for the user tone.
    [[nodiscard]] std::string bass() const;
    [[nodiscard]] bool isUserTone() const { return realName() == USER_TONE; }
    [[nodiscard]] bool isChordsExists() const { return !_types.empty(); }
    /// The place in the chord list.
    [[nodiscard]] int index() const { return _index; }

    [[nodiscard]] const std::vector<Ref<Type>>& types() const { return _types; }
    /// Null when there is none.
    [[nodiscard]] Ref<Type> typeAt(int index) const { return viewAt(_types, index); }

private:
    void readTypes();

    int _index;
    std::vector<Ref<Type>> _types;
};

}  // namespace tw::chords
