/*
 * Fills laser-parameter records from entries kept by an enclosing reader. Each read_spf overload
 * passes one lambda per key to readSpfRecord, which describes the expected fields and hands the
 * work to read_record_from_kept; the lambda then converts the JSON value and stores it in the
 * caller's record. The overloads differ in which converter a key uses, whether the frequency is
 * required and whether there is a waveform.
 */
#include "members/talvex-print-api/src/settings/spfreaders.h"

#include "members/talvex-print-api/src/settings/settingsvalue.h"

namespace settings {
namespace {

using namespace settings_value;

// Reads the record's keys ("speed", "power", "frequency" and, with a fourth
// reader, "waveform") from the kept entries, each with its reader.
template <class Speed, class Power, class Frequency, class Waveform = std::nullptr_t>
void readSpfRecord(KeptEntries &kept, const char *name, bool frequencyRequired, Speed speed, Power power, Frequency frequency,
                   Waveform waveform = nullptr)
{
    // With three readers the waveform parameter is a nullptr_t, which cannot be called. Testing
    // the type at compile time keeps the call below from being compiled for those records.
    constexpr bool hasWaveform = !std::is_same_v<Waveform, std::nullptr_t>;
    // The order of these fields matters: the callback below identifies a field only by its index,
    // so speed must stay 0, power 1 and frequency 2.
    RecordShape shape{std::string("struct ") + name,
                    {{"speed", Presence::Required},
                     {"power", Presence::Required},
                     {"frequency", frequencyRequired ? Presence::Required : Presence::Defaulted}}};
    // Appended last, so it gets index 3 and the earlier indexes stay the same for records with and
    // without it.
    if constexpr (hasWaveform)
        shape.fields.push_back({"waveform", Presence::Defaulted});
    read_record_from_kept(kept, shape, [&](std::size_t i, const Json &v) {
        if (i == 0)
            speed(v);
        else if (i == 1)
            power(v);
        else if (i == 2)
            frequency(v);
        else if constexpr (hasWaveform)
            waveform(v);
    });
}

} // namespace

// Frequency is optional and read with the frequency converter, not as a percentage.
void read_spf(KeptEntries &kept, SpfLegacyEngrave &out)
{
    readSpfRecord(kept, "SpfLegacyEngrave", false, [&](const Json &v) { out.speed = deserialize_percent_int(v); },
                  [&](const Json &v) { out.power = deserialize_percent_int(v); },
                  [&](const Json &v) { out.frequency = deserialize_optional_frequency_int(v); });
}

void read_spf(KeptEntries &kept, SpfLegacyVector &out)
{
    readSpfRecord(kept, "SpfLegacyVector", true, [&](const Json &v) { out.speed = deserialize_percent_int(v); },
                  [&](const Json &v) { out.power = deserialize_percent_int(v); },
                  [&](const Json &v) { out.frequency = deserialize_frequency_int(v); });
}

// Same layout as the legacy engrave record, but the optional frequency is a percentage.
void read_spf(KeptEntries &kept, SpfSorvekEngrave &out)
{
    readSpfRecord(kept, "SpfSorvekEngrave", false, [&](const Json &v) { out.speed = deserialize_percent_int(v); },
                  [&](const Json &v) { out.power = deserialize_percent_int(v); },
                  [&](const Json &v) { out.frequency = deserialize_optional_percent_int(v); });
}

void read_spf(KeptEntries &kept, SpfSorvekVector &out)
{
    readSpfRecord(kept, "SpfSorvekVector", true, [&](const Json &v) { out.speed = deserialize_percent_int(v); },
                  [&](const Json &v) { out.power = deserialize_percent_int(v); },
                  [&](const Json &v) { out.frequency = deserialize_percent_int(v); });
}

// Speed and frequency use the general percent reader, while power uses the integer one. The
// waveform is an index only, not a duration.
void read_spf(KeptEntries &kept, SpfwK5 &out)
{
    readSpfRecord(kept, "SpfwK5", true, [&](const Json &v) { out.speed = deserialize_percent(v); },
                  [&](const Json &v) { out.power = deserialize_percent_int(v); },
                  [&](const Json &v) { out.frequency = deserialize_percent(v); },
                  [&](const Json &v) { out.waveform = deserialize_optional_index(v); });
}

// Here power takes the general percent reader, and speed and frequency accept either a percentage
// or an absolute value.
void read_spf(KeptEntries &kept, SpfwProcessesVector &out)
{
    readSpfRecord(kept, "SpfwProcessesVector", true, [&](const Json &v) { out.speed = deserialize_speed_percent_or_absolute(v); },
                  [&](const Json &v) { out.power = deserialize_percent(v); },
                  [&](const Json &v) { out.frequency = deserialize_frequency_percent_or_absolute(v); },
                  [&](const Json &v) { out.waveform = deserialize_optional_waveform(v); });
}

// Accepts the same forms as the vector record, except that the frequency may be absent.
void read_spf(KeptEntries &kept, SpfwProcessesEngrave &out)
{
    readSpfRecord(kept, "SpfwProcessesEngrave", false, [&](const Json &v) { out.speed = deserialize_speed_percent_or_absolute(v); },
                  [&](const Json &v) { out.power = deserialize_percent(v); },
                  [&](const Json &v) { out.frequency = deserialize_optional_frequency_percent_or_absolute(v); },
                  [&](const Json &v) { out.waveform = deserialize_optional_waveform(v); });
}

} // namespace settings
