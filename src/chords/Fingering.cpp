/*
 * Reads and edits one fingering through its XML element. The marks are read at once, while the
 * lists are split from the element on first use and kept until `updateData` drops them. `useAt`,
 * `noteAt` and `fingerAt` bring recorded values into range, and `editableCopy` builds its lists
 * from them. The attribute setters write into the element at hand, whereas `setData` puts a new
 * element in its place.
 */
#include "chords/Fingering.h"

#include "runtime/object/Convert.h"
#include "services/xpath/XPath.h"

namespace tw::chords {
namespace {

constexpr std::string_view CURRENT = "current";

// A negative position becomes a huge index, so the one comparison covers both ends. The 0 for a
// missing value lies below each valid use, note and finger, which makes callers treat it as out of
// range.
int valueAt(const Fingering::Row& row, int position) {
    const auto index = static_cast<std::size_t>(position);
    return index < row.size() ? row[index] : 0;
}

int inRangeOr(int value, int lowest, int highest, int fallback) {
    return value >= lowest && value <= highest ? value : fallback;
}

// The bar parts the outer level and the comma the inner one, the order in which `split` takes them
// apart.
Xml listElement(std::string_view name, const Value& list) {
    return XmlNode::newElement(name, ArrayUtils::encodeArray(*list.list(), {"|", ","}));
}

}  // namespace

// `_defaultData` is the same element, not a copy, so attributes written before `setData` brings a
// new one show up after `restoreData` too.
Fingering::Fingering(Xml element, int index) : AbstractDataManager(element), _index(index), _defaultData(element) {
    updateData();
}

Xml Fingering::getData(int tune, const Row& uses, const Row& notes, const Grid& fingers) {
    Xml element = XmlNode::newElement("Fingering");
    element->appendChild(XmlNode::newElement("Tune", std::to_string(tune)));
    element->appendChild(listElement("Uses", toValue(uses)));
    element->appendChild(listElement("Notes", toValue(notes)));
    element->appendChild(listElement("Fingers", toValue(fingers)));
    return element;
}

Ref<Fingering> Fingering::editableCopy() const {
    auto copy = make<Fingering>(_data ? _data->copy() : nullptr, _index);
    // Filling `_lists` here keeps `split` from reading the copied record, whose lists may be
    // short. The defaults already have full size, so the loops can assign by index.
    Lists& whole = copy->_lists.emplace(Lists{});
    for (int position = 0; position < STRINGS; ++position) {
        const auto column = static_cast<std::size_t>(position);
        whole.uses[column] = static_cast<int>(useAt(position));
        whole.notes[column] = noteAt(position);
        for (int row = 0; row < ROWS; ++row) {
            whole.fingers[static_cast<std::size_t>(row)][column] = fingerAt(row, position);
        }
    }
    return copy;
}

void Fingering::updateData(Xml element) {
    if (element) _data = std::move(element);
    if (!_data) return;

    _current = XPath::boolean(_data, "@current");
    _userChanged = XPath::boolean(_data, "@userChanged");
    // The mark has to be read before it is removed. From here on it lives only in the flag, so a
    // second call over the same element finds no mark and clears the flag.
    _data->removeAttribute(CURRENT);
    _listSource = _data;
    // Drops the split lists, with any changes made in them; the next access splits `_listSource`
    // again.
    _lists.reset();
}

void Fingering::restoreData() {
    _userChanged = false;
    updateData(_defaultData);
}

void Fingering::setData(int tune, const Row& uses, const Row& notes, const Grid& fingers) {
    Xml element = getData(tune, uses, notes, fingers);
    // `id()` still reads the old element here, so this must come before `setData`. A negative id
    // means none and is not written.
    if (id() >= 0) element->setAttribute("id", std::to_string(id()));
    setData(std::move(element));
    updateData();
}

const Fingering::Lists& Fingering::lists() const {
    split();
    return *_lists;
}

Fingering::Lists& Fingering::lists() {
    split();
    return *_lists;
}

void Fingering::split() const {
    if (_lists) return;
    if (!_listSource) {
        // Without an element the defaults stand: six muted strings and five rows of empty cells.
        _lists.emplace(Lists{});
        return;
    }
    _lists.emplace(Lists{.uses = fromValue<Row>(XPath::array(_listSource, "Uses", {BARS})),
                         .notes = fromValue<Row>(XPath::array(_listSource, "Notes", {BARS})),
                         .fingers = fromValue<Grid>(XPath::array(_listSource, "Fingers", {BARS, COMMAS}))});
}

StringUse Fingering::useAt(int position) const {
    const auto use = static_cast<StringUse>(valueAt(lists().uses, position));
    const int note = valueAt(lists().notes, position);
    // Sounding notes run from 2 (open) to 27 (fret 25). A string recorded as fretted with note 1
    // or 28 therefore counts as muted.
    const bool sounds = note >= OPEN_NOTE && note <= OPEN_NOTE + LAST_FRET;
    return sounds && (use == StringUse::Fretted || use == StringUse::Open) ? use : StringUse::Muted;
}

int Fingering::noteAt(int position) const {
    // The use decides first: a muted string gives 1 even if its record holds note 7.
    return useAt(position) == StringUse::Muted ? SILENT_NOTE : valueAt(lists().notes, position);
}

int Fingering::fingerAt(int row, int position) const {
    const Grid& grid = lists().fingers;
    const auto index = static_cast<std::size_t>(row);
    if (index >= grid.size()) return NO_FINGER;
    // Valid cells run from 1 (empty) to 5 (finger 4); a 0 from a short row or a stray 9 reads as
    // empty.
    return inRangeOr(valueAt(grid[index], position), NO_FINGER, NO_FINGER + FINGERS, NO_FINGER);
}

int Fingering::getMaxFret(int position) const {
    const Grid& grid = lists().fingers;
    // Searches from the bottom row up, so the first hit is the highest. The test comes before the
    // decrement, which lets row 0 be checked and an empty grid end at once. The result is a row,
    // to which `firstFret()` must be added for the fret.
    for (std::size_t row = grid.size(); row-- > 0;) {
        if (valueAt(grid[row], position) > NO_FINGER) return static_cast<int>(row);
    }
    return -1;
}

int Fingering::firstFret() const {
    return toInt32(getNum("Tune"));
}

int Fingering::id() const {
    return toInt32(getNum("@id", NO_ID));
}

std::string Fingering::chordName() const {
    return getStr("@name");
}

std::string Fingering::typeName() const {
    return getStr("@typeName");
}

bool Fingering::user() const {
    return XPath::boolean(_data, "@user");
}

void Fingering::setName(std::string name) {
    // Written first, because it throws when there is no element, and the base's name is then left
    // as it was.
    writeAttribute("name", name);
    AbstractDataManager::setName(std::move(name));
}

void Fingering::setTypeName(Spelling spelling) {
    writeAttribute("typeName", nameOf(spelling));
}

void Fingering::setUser(bool user) {
    writeAttribute("user", user);
}

void Fingering::setCurrent(bool current) {
    writeAttribute(CURRENT, current);
    _current = current;
}

void Fingering::setUserChanged(bool changed) {
    writeAttribute("userChanged", changed);
    _userChanged = changed;
}

void Fingering::writeAttribute(std::string_view name, const Value& value) {
    if (!_data) throw Error("Can not set " + std::string(name) + " of a fingering that has no record yet");
    _data->setAttribute(name, value.toString());
}

}  // namespace tw::chords
