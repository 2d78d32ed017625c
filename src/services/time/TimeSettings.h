#pragma once

#include "runtime/object/Object.h"
#include "runtime/xml/Xml.h"

namespace tw {

class LocalConfig;

/// How the user wants times shown: zone, clock and UTC format. The choices are kept in a store and survive restarts.
///
/// The static accessors use the store of the latest settings made. Before there is one, reads give false, 0 or "", and
/// writes throw.
class TimeSettings {
public:
    static constexpr std::string_view SERVER_ZONE = "server";
    /// The zone whose offset is the device's own.
    static constexpr std::string_view CLIENT_ZONE = "client";

    /// Chooses the stored zone among the document's, else their default; throws when neither is listed. The document
    /// may be null, or list no zones.
    TimeSettings(Ref<LocalConfig> store, const Xml& document);

    /// Only the first call that succeeds counts.
    static void initialize(Ref<LocalConfig> store, const Xml& document);
    /// Null before `initialize`.
    [[nodiscard]] static Ref<TimeSettings> instance();

    [[nodiscard]] static bool use24HourTimeFormat();
    static void setUse24HourTimeFormat(bool use);
    /// Milliseconds east of UTC.
    [[nodiscard]] static double timeZoneOffset();
    [[nodiscard]] static std::string timeZoneName();
    /// "" while times are not to be shown in UTC.
    [[nodiscard]] static std::string utcFormat();
    /// From an element's `useUtc` and `defaultFormat`; null switches UTC off.
    static void setUtcFormat(const Xml& utc);

    [[nodiscard]] std::string serverTimeZoneName() const;
    [[nodiscard]] const std::string& timeZoneId() const { return _timeZoneId; }
    /// Stores every attribute of that zone. An id that names none is ignored.
    void setTimeZoneId(std::string_view id);
    [[nodiscard]] const Xml& timeZones() const { return _timeZones; }

private:
    [[nodiscard]] Xml findZone(std::string_view id) const;
    void chooseFirstZone();

    Xml _timeZones;
    std::string _timeZoneId;
};

}  // namespace tw
