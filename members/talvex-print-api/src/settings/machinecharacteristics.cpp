#include "members/talvex-print-api/src/settings/machinecharacteristics.h"

#include "members/talvex-print-api/src/settings/settingsvalue.h"

namespace settings {

MachineProfile read_machine_profile(const Json &v)
{
    static const RecordShape shape{"struct MachineProfile",
                                 {{"min_speed", Presence::Required},
                                  {"max_engrave_speed_co2", Presence::Required},
                                  {"max_engrave_speed_fiber", Presence::Required},
                                  {"max_engrave_speed_blue", Presence::Required},
                                  {"max_engrave_speed_stamp_3d", Presence::Required},
                                  {"max_vector_hatch_speed_co2", Presence::Required},
                                  {"max_vector_hatch_speed_fiber", Presence::Required},
                                  {"max_vector_hatch_speed_blue", Presence::Required}}};
    MachineProfile p;
    float *fields[] = {&p.min_speed,
                       &p.max_engrave_speed_co2,
                       &p.max_engrave_speed_fiber,
                       &p.max_engrave_speed_blue,
                       &p.max_engrave_speed_stamp_3d,
                       &p.max_vector_hatch_speed_co2,
                       &p.max_vector_hatch_speed_fiber,
                       &p.max_vector_hatch_speed_blue};
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) { *fields[i] = settings_value::deserialize_speed(x); });
    return p;
}

namespace {
WaveformPulseProfile readWaveformPulseProfile(const Json &v)
{
    static const RecordShape shape{"struct WaveformPulseProfile",
                                 {{"duration", Presence::Required}, {"min_frequency", Presence::Required}, {"max_frequency", Presence::Required}}};
    WaveformPulseProfile w;
    read_record(v, Path::Buffered, shape, [&](std::size_t i, const Json &x) {
        if (i == 0)
            w.duration = settings_value::deserialize_duration(x);
        else
            (i == 1 ? w.min_frequency : w.max_frequency) = settings_value::deserialize_frequency(x);
    });
    return w;
}
} // namespace

LaserProfile read_laser_profile(const Json &v)
{
    static const TagSpec shape{"LaserProfile", {kLaserProfileNames.begin(), kLaserProfileNames.end()}};
    SplitTag split = split_tag(v, Path::Tree, shape);
    LaserProfile p;
    p.kind = static_cast<LaserProfile::Kind>(split.variant);
    switch (p.kind) {
    case LaserProfile::Kind::Fiber: {
        static const RecordShape body{"struct variant LaserProfile::Fiber",
                                     {{"min_frequency", Presence::Required}, {"max_frequency", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t i, const Json &x) {
            (i == 0 ? p.min_frequency : p.max_frequency) = settings_value::deserialize_frequency(x);
        });
        break;
    }
    case LaserProfile::Kind::FiberWaveform: {
        static const RecordShape body{"struct variant LaserProfile::FiberWaveform", {{"waveforms", Presence::Defaulted}}};
        read_variant_body(split.rest, body, [&](std::size_t, const Json &x) {
            p.waveforms = read_list<WaveformPulseProfile>(x, readWaveformPulseProfile);
        });
        break;
    }
    default:
        read_unit_variant(split.rest);
    }
    return p;
}

MachineCharacteristics read_machine_characteristics(const Json &v)
{
    static const RecordShape shape{"struct MachineCharacteristics",
                                 {{"machine_profile", Presence::Defaulted}, {"laser_profile", Presence::Defaulted}}};
    MachineCharacteristics m;
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) {
        if (i == 0)
            m.machine_profile = read_optional(x, read_machine_profile);
        else
            m.laser_profile = read_optional(x, read_laser_profile);
    });
    return m;
}

} // namespace settings
