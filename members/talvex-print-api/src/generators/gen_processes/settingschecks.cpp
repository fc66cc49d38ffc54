/*
 * Checks parsed settings against the abilities of one machine model. validate_machine_capabilities
 * is the entry: it tests job-wide fields, calls validate_process_capabilities for each process,
 * and applies the rules that span the process list. Field checks add to a shared ValidationReport
 * and carry on, so one run can list several problems, each under the path of its field. The list
 * rules stop at their first violation and give one message. An empty result means that the
 * settings passed.
 */
#include "members/talvex-print-api/src/generators/gen_processes/settingschecks.h"

#include <string>

namespace gen_processes {

using namespace validation;
using settings::LaserType;
using settings::MachineModel;

namespace {

bool isK700(const MachineModel &m) { return m.index() == 13 || m.index() == 14; }

template <class P>
void airAssist(const P &p, const MachineModel &model, const FieldPath &path, ValidationReport &report)
{
    // An unset air_assist counts as off, so only an explicit true needs a machine with air assist.
    if (p.air_assist.value_or(false) && !model.has_air_assist())
        report.add(path.key("air_assist"), "Air assist is not available for the specified machine: " + std::string(model.text_name()));
}

template <class P>
void laserType(const P &p, const MachineModel &model, const FieldPath &path, ValidationReport &report)
{
    if (auto msg = check_job_laser_type(p.laser_type, model))
        report.add(path.key("laser_type"), *msg);
}

// A process with a thickness where the autofocus asks for none, or without
// one where it asks for one.
template <class P>
bool focusBroken(const P &p, bool thicknessMode)
{
    return p.thickness.has_value() != thicknessMode;
}

// Returns the first rule that the list breaks, or none. The order of the tests therefore decides
// which message comes out: enabled processes, focus, speeds, frequencies and waveforms, laser
// sources.
std::optional<std::string> processListRule(const SettingsGeneric &s, const MachineModel &model)
{
    bool anyEnabled = false;
    for (const auto &p : s.processes)
        anyEnabled = anyEnabled || p.enabled();
    if (!anyEnabled)
        return std::string("Zero enabled processes found, at least one enabled process is needed.");

    const bool thicknessMode = s.autofocus.kind == settings::AutofocusKind::Thickness;
    for (const auto &p : s.processes) {
        const bool broken = std::visit(
            [&](const auto &x) {
                // if constexpr drops the focus test at compile time for the backstop, so that type
                // needs no thickness member.
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, settings::BackstopProcess>)
                    return false;
                else
                    return focusBroken(x, thicknessMode);
            },
            p.value);
        if (broken)
            return std::string("Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be "
                               "set. Conversely, when auto focus is off, none of the process focus values should be set.");
    }

    // Without machine characteristics there is nothing to compare with, and the speed and
    // frequency checks are skipped; the laser sources are still checked.
    if (s.machine_characteristics) {
        const auto &mc = *s.machine_characteristics;
        // Speeds.
        for (const auto &p : s.processes) {
            if (const auto *v = std::get_if<VectorProcessGeneric>(&p.value)) {
                // Relative speeds are not compared with the machine characteristics; absolute ones
                // are, for the laser type of the process.
                if (v->spf.speed.kind == settings::SpeedDecimalPercentOrAbsolute::Kind::Absolute) {
                    auto t = process_laser_type(model, v->laser_type);
                    // process_laser_type gives either a message or a type. The message has to be
                    // ruled out first, as std::get<LaserType> throws when the variant holds the
                    // string.
                    if (auto *msg = std::get_if<std::string>(&t))
                        return *msg;
                    if (auto msg = check_vector_hatch_speed(mc, v->spf.speed.value, std::get<LaserType>(t)))
                        return msg;
                }
            } else if (const auto *h = std::get_if<HatchProcessGeneric>(&p.value)) {
                // Speed belongs to the pattern and laser type to the process, so one process may
                // be tested several times.
                for (const auto &pattern : h->patterns) {
                    if (pattern.spf.speed.kind != settings::SpeedDecimalPercentOrAbsolute::Kind::Absolute)
                        continue;
                    auto t = process_laser_type(model, h->laser_type);
                    if (auto *msg = std::get_if<std::string>(&t))
                        return *msg;
                    if (auto msg = check_vector_hatch_speed(mc, pattern.spf.speed.value, std::get<LaserType>(t)))
                        return msg;
                }
            } else if (const auto *e = std::get_if<EngraveProcessGeneric>(&p.value)) {
                if (e->spf.speed.kind == settings::SpeedDecimalPercentOrAbsolute::Kind::Absolute) {
                    auto t = process_laser_type(model, e->laser_type);
                    if (auto *msg = std::get_if<std::string>(&t))
                        return *msg;
                    if (auto msg = check_engrave_speed(mc, e->spf.speed.value, std::get<LaserType>(t),
                                                       e->dithering == settings::DitheringType::Grayscale3d))
                        return msg;
                }
            }
        }
        // Frequencies and waveforms.
        auto frequency = [&](const settings::FrequencyDecimalPercentOrAbsolute &f, const auto &waveform) {
            return check_frequency(mc, f.kind == settings::FrequencyDecimalPercentOrAbsolute::Kind::Absolute, f.value, waveform);
        };
        // A second pass over the list, so a bad speed in the last process is reported ahead of a
        // bad frequency in the first.
        for (const auto &p : s.processes) {
            if (const auto *v = std::get_if<VectorProcessGeneric>(&p.value)) {
                if (auto msg = frequency(v->spf.frequency, v->spf.waveform))
                    return msg;
            } else if (const auto *h = std::get_if<HatchProcessGeneric>(&p.value)) {
                for (const auto &pattern : h->patterns)
                    if (auto msg = frequency(pattern.spf.frequency, pattern.spf.waveform))
                        return msg;
            } else if (const auto *e = std::get_if<EngraveProcessGeneric>(&p.value)) {
                // Frequency is optional for engraving; without one the waveform is not checked
                // here either.
                if (e->spf.frequency)
                    if (auto msg = frequency(*e->spf.frequency, e->spf.waveform))
                        return msg;
            }
        }
    }

    // Disabled processes are included and an unset laser type stays an empty entry, so
    // check_laser_sources sees one entry per process apart from backstops.
    std::vector<std::optional<LaserType>> types;
    for (const auto &p : s.processes)
        std::visit(
            [&](const auto &x) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, settings::BackstopProcess>)
                    types.push_back(x.laser_type);
            },
            p.value);
    return check_laser_sources(types, model);
}

} // namespace

// Tests the fields of one process by its kind. A backstop matches no branch and adds nothing to
// the report.
void validate_process_capabilities(const ProcessGeneric &process, const MachineModel &model, const FieldPath &path,
                                   ValidationReport &report)
{
    const std::string name(model.text_name());
    if (const auto *v = std::get_if<VectorProcessGeneric>(&process.value)) {
        airAssist(*v, model, path, report);
        if (v->beziers && !model.has_beziers())
            report.add(path.key("beziers"), "Beziers cannot be generated for the specified machine: " + name);
        check_min_u16(v->cycles, 1, path.key("cycles"), report);
        laserType(*v, model, path, report);
        check_text_length(v->name, 1, 255, path.key("name"), report);
        validate_spf(v->spf, path.key("spfw"), report);
    } else if (const auto *h = std::get_if<HatchProcessGeneric>(&process.value)) {
        airAssist(*h, model, path, report);
        check_min_u16(h->cycles, 1, path.key("cycles"), report);
        laserType(*h, model, path, report);
        check_text_length(h->name, 1, 255, path.key("name"), report);
        validate_hatch_patterns(h->patterns, path, report);
    } else if (const auto *e = std::get_if<EngraveProcessGeneric>(&process.value)) {
        airAssist(*e, model, path, report);
        check_min_u16(e->cycles, 1, path.key("cycles"), report);
        // At most one of the two is reported. Models 13 and 14 refuse just the 3D grayscale
        // dithering, while model 15 refuses an engrave process whatever its dithering.
        if (isK700(model) && e->dithering == settings::DitheringType::Grayscale3d)
            report.add(path.key("dithering"), "Grayscale 3D dithering is not available for the specified machine: " + name);
        else if (model.index() == 15)
            report.add(path.key("dithering"), "Engraving is not available for the specified machine: " + name);
        laserType(*e, model, path, report);
        check_text_length(e->name, 1, 255, path.key("name"), report);
        // Both limits are allowed values: 50 and 1200 pass, 49 and 1201 are reported.
        if (e->resolution < 50)
            report.add(path.key("resolution"), "lower than 50");
        else if (e->resolution > 1200)
            report.add(path.key("resolution"), "greater than 1200");
        validate_spf(e->spf, path.key("spfw"), report);
        if (auto msg = check_engrave_frequency(e->spf.frequency.has_value(), model, e->laser_type))
            report.add(path.key("spfw"), *msg);
    }
}

std::optional<ValidationReport> validate_machine_capabilities(const SettingsGeneric &s, const MachineModel &model)
{
    ValidationReport report;
    if (s.autofocus.kind == settings::AutofocusKind::Plunger && !model.has_plunger())
        report.add(FieldPath().key("autofocus"),
                   "The autofocus plunger is not available for the specified machine: " + std::string(model.text_name()));
    check_min_u16(s.copies, 1, FieldPath().key("copies"), report);
    // An empty version passes, unlike an empty job_name, which has a minimum length of 1.
    if (s.firmware_version.size() > 255)
        report.add(FieldPath().key("firmware_version"), "length is greater than 255");
    check_text_length(s.job_name, 1, 255, FieldPath().key("job_name"), report);
    // The index becomes part of the path, so a problem in the second process is reported under
    // processes at 1.
    for (std::size_t i = 0; i < s.processes.size(); ++i)
        validate_process_capabilities(s.processes[i], model, FieldPath().key("processes").at(i), report);
    if (auto msg = processListRule(s, model))
        report.add(FieldPath().key("processes"), *msg);
    // An empty list also breaks the enabled rule above, so it adds two entries for the same field.
    if (s.processes.empty())
        report.add(FieldPath().key("processes"), "length is lower than 1");
    if (auto msg = check_rotary(s.rotary, model))
        report.add(FieldPath().key("rotary"), *msg);
    if (report.passed())
        return std::nullopt;
    return report;
}

} // namespace gen_processes
