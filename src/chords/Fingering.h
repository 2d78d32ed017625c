#pragma once

#include <optional>

#include "chords/AbstractDataManager.h"
#include "chords/Spelling.h"

namespace tw::chords {

/// The values of a fingering's uses.
enum class StringUse { Fretted = 1, Muted = 2, Open = 3 };

/// One way to play a chord: a view over a `Fingering` element or, for one that is yet to be drawn, over none.
///
/// A string's position counts from 0 for the sixth (lowest) string. Row r of the diagram is the fret `firstFret() + r`.
class Fingering : public AbstractDataManager {
public:
    /// One value for each position.
    using Row = std::vector<int>;
    using Grid = std::vector<Row>;

    static constexpr int STRINGS = 6;
    static constexpr int ROWS = 5;
    /// Among the notes: a string that does not sound, and an open one. Fret n is OPEN_NOTE + n.
    static constexpr int SILENT_NOTE = 1;
    static constexpr int OPEN_NOTE = 2;
    /// One beyond the notes table: the editor's window reaches it.
    static constexpr int LAST_FRET = 25;
    /// In the grid: an empty cell. Finger n is NO_FINGER + n.
    static constexpr int NO_FINGER = 1;
    static constexpr int FINGERS = 4;
    /// The id of the user's own fingerings.
    static constexpr int NO_ID = -1;

    Fingering(Xml element, int index);

    /// A new element without attributes.
    [[nodiscard]] static Xml getData(int tune, const Row& uses, const Row& notes, const Grid& fingers);

    /// A fingering to edit and then to save or to drop. It shares nothing with this one and has the same index. Its
    /// lists are whole and hold what `useAt`, `noteAt` and `fingerAt` give, so they can be indexed freely.
    [[nodiscard]] Ref<Fingering> editableCopy() const;

    /// Reads the marks and lists anew, from `element` from now on if one is given. Takes `current` off the element.
    void updateData(Xml element = nullptr);
    /// Goes back to the element that the fingering was made with.
    void restoreData();
    using AbstractDataManager::setData;
    /// Gives the fingering a new element of its own, which keeps the id and no other attribute.
    void setData(int tune, const Row& uses, const Row& notes, const Grid& fingers);

    /// The lists as recorded, which a damaged record leaves short or wild. `updateData` and `setData` replace them.
    [[nodiscard]] Row& uses() { return lists().uses; }
    [[nodiscard]] Row& notes() { return lists().notes; }
    [[nodiscard]] Grid& fingers() { return lists().fingers; }

    /// Single values for any arguments: a string whose use or note is missing or out of range is muted and silent, and
    /// such a cell is NO_FINGER.
    [[nodiscard]] StringUse useAt(int position) const;
    [[nodiscard]] int noteAt(int position) const;
    [[nodiscard]] int fingerAt(int row, int position) const;
    /// The highest row with a finger at the position; -1 when there is none.
    [[nodiscard]] int getMaxFret(int position) const;

    /// 0 when there is none.
    [[nodiscard]] int firstFret() const;
    /// The number of a built-in fingering, unique in the library; else NO_ID.
    [[nodiscard]] int id() const;
    [[nodiscard]] std::string chordName() const;
    /// The key of the spelling that the fingering was written in.
    [[nodiscard]] std::string typeName() const;
    /// Whether the user made it.
    [[nodiscard]] bool user() const;
    /// Whether it has just been saved.
    [[nodiscard]] bool current() const { return _current; }
    /// Whether it is the user's edit of a built-in fingering.
    [[nodiscard]] bool userChanged() const { return _userChanged; }

    /// These write into the element, and throw when there is none. `setName` sets the `chordName`.
    void setName(std::string name) override;
    void setTypeName(Spelling spelling);
    void setUser(bool user);
    void setCurrent(bool current);
    void setUserChanged(bool changed);
    /// These leave the element alone.
    void setCurrentFlag(bool current) { _current = current; }
    void setUserChangedFlag(bool changed) { _userChanged = changed; }

    /// The place in its type or store.
    [[nodiscard]] int index() const { return _index; }
    void setIndex(int index) { _index = index; }

private:
    struct Lists {
        Row uses = Row(STRINGS, static_cast<int>(StringUse::Muted));
        Row notes = Row(STRINGS, SILENT_NOTE);
        Grid fingers = Grid(ROWS, Row(STRINGS, NO_FINGER));
    };

    [[nodiscard]] const Lists& lists() const;
    [[nodiscard]] Lists& lists();
    /// Splits the record's lists on the first call.
    void split() const;
    void writeAttribute(std::string_view name, const Value& value);

    int _index;
    bool _current = false;
    bool _userChanged = false;
    Xml _defaultData;
    // A tone has thousands of fingerings and shows a few, so the lists are split when first asked for.
    Xml _listSource;
    mutable std::optional<Lists> _lists;
};

using Fingerings = std::vector<Ref<Fingering>>;

}  // namespace tw::chords
