/*
 * Keeps the time display choices as records in a local store, filled from a settings document and
 * from the user's changes. The constructor installs the store, picks a zone and settles the clock
 * and UTC records. Choosing a zone copies its attributes into the store, and the static getters
 * read them back from there, not from the document. The store must therefore be in place before
 * anything is written.
 */
#include "services/time/TimeSettings.h"

#include "runtime/Runtime.h"
#include "runtime/time/Clock.h"
#include "services/configs/LocalConfig.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

constexpr std::string_view USE_24_HOURS = "time/use24HourTimeFormat";
constexpr std::string_view USE_UTC = "time/utc/useUtc";
constexpr std::string_view UTC_FORMAT = "time/utc/defaultFormat";

struct ProgramSettings {
    Ref<LocalConfig> store;
    Ref<TimeSettings> instance;
};

bool hasStore() {
    return programState<ProgramSettings>().store != nullptr;
}

// Writers come through here without a check and so throw when there is no store; the getters test
// `hasStore` first and return a default.
LocalConfig& records() {
    if (!hasStore()) throw Error("The time settings have no store");
    return *programState<ProgramSettings>().store;
}

std::string zoneKey(std::string_view attribute) {
    return std::string("time/timeZone/").append(attribute);
}

}  // namespace

TimeSettings::TimeSettings(Ref<LocalConfig> store, const Xml& document) {
    // Comes first because the steps below read and write through `records()`. With a null document
    // the store is installed and left unchanged.
    programState<ProgramSettings>().store = std::move(store);
    if (!document) return;
    _timeZones = document->element("timeZones");
    if (_timeZones) chooseFirstZone();
    // The document's value is used only while the stored text is empty, so an earlier choice
    // outlasts a restart. The UTC records below are instead rewritten from the document each time.
    if (records().getString(USE_24_HOURS).empty())
        setUse24HourTimeFormat(XPath::boolean(document, "use24HourTimeFormat"));
    setUtcFormat(document->element("utc"));
}

void TimeSettings::initialize(Ref<LocalConfig> store, const Xml& document) {
    // If the constructor throws, `instance` stays null and a later call can try again, but a store
    // it had installed remains in use by the static getters.
    if (!instance())
        programState<ProgramSettings>().instance = std::make_shared<TimeSettings>(std::move(store), document);
}

Ref<TimeSettings> TimeSettings::instance() {
    return programState<ProgramSettings>().instance;
}

bool TimeSettings::use24HourTimeFormat() {
    return hasStore() && records().getBoolean(USE_24_HOURS);
}

void TimeSettings::setUse24HourTimeFormat(bool use) {
    records().setRecord(USE_24_HOURS, use);
    records().save();
}

// The record holds minutes: 120 gives 7,200,000 milliseconds.
double TimeSettings::timeZoneOffset() {
    return hasStore() ? records().getNumber(zoneKey("offset")) * Clock::MINUTE : 0;
}

std::string TimeSettings::timeZoneName() {
    return hasStore() ? records().getString(zoneKey("name")) : "";
}

std::string TimeSettings::utcFormat() {
    // A stored format is kept but not returned while the UTC flag is off.
    return hasStore() && records().getBoolean(USE_UTC) ? records().getString(UTC_FORMAT) : "";
}

void TimeSettings::setUtcFormat(const Xml& utc) {
    records().setRecord(USE_UTC, XPath::boolean(utc, "@useUtc"));
    records().setRecord(UTC_FORMAT, XPath::string(utc, "@defaultFormat"));
    records().save();
}

std::string TimeSettings::serverTimeZoneName() const {
    return XPath::string(findZone(SERVER_ZONE), "@name");
}

void TimeSettings::setTimeZoneId(std::string_view id) {
    const Xml zone = findZone(id);
    if (!zone) return;
    _timeZoneId = id;
    // Has to precede the copying below, which stores this offset. It is the device's offset at
    // this moment, so a later change to daylight saving time shows only once the zone is chosen
    // again.
    if (_timeZoneId == CLIENT_ZONE) zone->setAttribute("offset", std::to_string(Clock::zoneOffset(Clock::now())));
    // The attributes id, name and offset become "time/timeZone/id" and so on; the id record is
    // what `chooseFirstZone` reads at the next start.
    for (const auto& attribute : zone->attributes()) records().setRecord(zoneKey(attribute->name()), attribute->text());
    records().save();
}

Xml TimeSettings::findZone(std::string_view id) const {
    if (!_timeZones) return nullptr;
    for (const auto& zone : _timeZones->elements()) {
        if (zone->hasAttribute("id") && zone->attribute("id") == id) return zone;
    }
    return nullptr;
}

// Needs a zone list. A stored id that the list no longer has gives way to the default, and a
// stored id that it has is set again too, which refreshes the records from the document.
void TimeSettings::chooseFirstZone() {
    auto id = records().getString(zoneKey("id"));
    if (!findZone(id)) id = _timeZones->attribute("default");
    if (!findZone(id)) throw Error("Incorrect default time zone \"" + id + "\"");
    setTimeZoneId(id);
}

}  // namespace tw
