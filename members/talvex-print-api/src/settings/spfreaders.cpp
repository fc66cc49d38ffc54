#include "members/talvex-print-api/src/settings/spfreaders.h"

#include "members/talvex-print-api/src/settings/settingsvalue.h"

namespace settings {
namespace {

using namespace settings_value;

RecordSpec spec(const char *name, bool frequencyRequired, bool hasWaveform)
{
    RecordSpec s{std::string("struct ") + name,
                 {{"speed", Presence::Required},
                  {"power", Presence::Required},
                  {"frequency", frequencyRequired ? Presence::Required : Presence::Defaulted}}};
    if (hasWaveform)
        s.fields.push_back({"waveform", Presence::Defaulted});
    return s;
}

} // namespace

void read_spf(KeptEntries &kept, SpfLegacyEngrave &out)
{
    static const RecordSpec s = spec("SpfLegacyEngrave", false, false);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        if (i == 0)
            out.speed = deserialize_percent_int(v);
        else if (i == 1)
            out.power = deserialize_percent_int(v);
        else
            out.frequency = deserialize_optional_frequency_int(v);
    });
}

void read_spf(KeptEntries &kept, SpfLegacyVector &out)
{
    static const RecordSpec s = spec("SpfLegacyVector", true, false);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        if (i == 0)
            out.speed = deserialize_percent_int(v);
        else if (i == 1)
            out.power = deserialize_percent_int(v);
        else
            out.frequency = deserialize_frequency_int(v);
    });
}

void read_spf(KeptEntries &kept, SpfSorvekEngrave &out)
{
    static const RecordSpec s = spec("SpfSorvekEngrave", false, false);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        if (i == 0)
            out.speed = deserialize_percent_int(v);
        else if (i == 1)
            out.power = deserialize_percent_int(v);
        else
            out.frequency = deserialize_optional_percent_int(v);
    });
}

void read_spf(KeptEntries &kept, SpfSorvekVector &out)
{
    static const RecordSpec s = spec("SpfSorvekVector", true, false);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        std::uint16_t *fields[] = {&out.speed, &out.power, &out.frequency};
        *fields[i] = deserialize_percent_int(v);
    });
}

void read_spf(KeptEntries &kept, SpfwK5 &out)
{
    static const RecordSpec s = spec("SpfwK5", true, true);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        switch (i) {
        case 0: out.speed = deserialize_percent(v); break;
        case 1: out.power = deserialize_percent_int(v); break;
        case 2: out.frequency = deserialize_percent(v); break;
        default: out.waveform = deserialize_optional_index(v); break;
        }
    });
}

void read_spf(KeptEntries &kept, SpfwProcessesVector &out)
{
    static const RecordSpec s = spec("SpfwProcessesVector", true, true);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        switch (i) {
        case 0: out.speed = deserialize_speed_percent_or_absolute(v); break;
        case 1: out.power = deserialize_percent(v); break;
        case 2: out.frequency = deserialize_frequency_percent_or_absolute(v); break;
        default: out.waveform = deserialize_optional_waveform(v); break;
        }
    });
}

void read_spf(KeptEntries &kept, SpfwProcessesEngrave &out)
{
    static const RecordSpec s = spec("SpfwProcessesEngrave", false, true);
    read_record_from_kept(kept, s, [&](std::size_t i, const Json &v) {
        switch (i) {
        case 0: out.speed = deserialize_speed_percent_or_absolute(v); break;
        case 1: out.power = deserialize_percent(v); break;
        case 2: out.frequency = deserialize_optional_frequency_percent_or_absolute(v); break;
        default: out.waveform = deserialize_optional_waveform(v); break;
        }
    });
}

} // namespace settings
