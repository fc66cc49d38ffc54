/*
 * Checks assembled grid settings against a machine model and gathers the failures in a
 * ValidationReport, each under the path of the field it concerns. Sorvek and legacy settings share
 * one template, which takes the job's own fields first, then each process by itself, then the
 * rules that span the process list; a flag tells the two families apart. K5 and processes settings
 * are handed to the validators of their own generators. The single-value checks return nullopt for
 * a pass and the message to report otherwise.
 */
#include "members/talvex-svg-tools/src/settings_generator/settingschecks.h"

#include <algorithm>
#include <vector>

#include "members/talvex-print-api/src/generators/gen_k5/settingschecks.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingschecks.h"

namespace settings_generator {

namespace {

using validation::FieldPath;
using validation::ValidationReport;

// The rules of one process of the Sorvek or legacy family.
template <class Process>
void checkProcess(const Process &process, const settings::MachineModel &model, bool sorvek, const FieldPath &path,
                  ValidationReport &report)
{
    // The lambda is compiled once for each process type, so the `requires` tests drop the checks
    // of fields that a type does not have.
    std::visit(
        [&](const auto &p) {
            using T = std::decay_t<decltype(p)>;
            // A backstop process gets none of the checks below.
            if constexpr (!std::is_same_v<T, settings::BackstopProcess>) {
                const std::string machine(model.display_name());
                if (p.air_assist.value_or(false) && !model.has_air_assist())
                    report.add(path.key("air_assist"), "Air assist is not available for the specified machine: " + machine);
                if constexpr (requires { p.beziers; }) {
                    // Only Sorvek jobs are held to the model's bezier support; for legacy jobs the
                    // field is not looked at.
                    if (sorvek && p.beziers && !model.has_beziers())
                        report.add(path.key("beziers"), "Beziers cannot be generated for the specified machine: " + machine);
                }
                validation::check_min_u16(p.cycles, 1, path.key("cycles"), report);
                if constexpr (requires { p.dithering; }) {
                    if (auto e = check_engraving(p.dithering, model))
                        report.add(path.key("dithering"), *e);
                }
                // The laser type is checked for Sorvek only, and the frequency check further down
                // gets nullopt in its place for legacy jobs.
                if (sorvek) {
                    if (auto e = validation::check_job_laser_type(p.laser_type, model))
                        report.add(path.key("laser_type"), *e);
                }
                validation::check_text_length(p.name, 1, 255, path.key("name"), report);
                // Types with `patterns` are checked through those, at the path of the process
                // itself. Their `spf` is never named in this branch, so such a type need not have
                // one.
                if constexpr (requires { p.patterns; }) {
                    validation::validate_hatch_patterns(p.patterns, path, report);
                } else {
                    validation::validate_spf(p.spf, path.key("spf"), report);
                    // Having a `dithering` field marks the engraving types here; for other types
                    // the frequency is checked against no engraving rule.
                    if constexpr (requires { p.dithering; }) {
                        if (auto e = validation::check_engrave_frequency(p.spf.frequency.has_value(), model,
                                                                         sorvek ? p.laser_type : std::nullopt))
                            report.add(path.key("spf"), *e);
                    }
                }
            }
        },
        process.value);
}

} // namespace

std::optional<std::string> check_engraving(settings::DitheringType dithering, const settings::MachineModel &model)
{
    const std::string machine(model.display_name());
    // Index 15 refuses every dithering type, so it is tested first; 13 and 14 refuse Grayscale3d
    // alone and accept the rest.
    if (model.index() == 15)
        return "Engraving is not available for the specified machine: " + machine;
    if ((model.index() == 13 || model.index() == 14) && dithering == settings::DitheringType::Grayscale3d)
        return "Grayscale 3D dithering is not available for the specified machine: " + machine;
    return std::nullopt;
}

std::optional<std::string> check_engrave_resolution(std::uint16_t dpi, const settings::MachineModel &model, bool sorvek)
{
    // The two lists share only 200 and 400. A legacy job at 300 dpi therefore passes on index 21,
    // which uses the first list, and fails on index 23, which uses the second.
    static const std::vector<std::uint16_t> common{75, 150, 200, 300, 400, 600, 1200};
    static const std::vector<std::uint16_t> older{100, 200, 250, 400, 500, 1000};
    const std::uint32_t m = model.index();
    const std::vector<std::uint16_t> *offered = nullptr;
    // The index must belong to the family asked for: 16 finds a list when `sorvek` is true, but
    // none when it is false.
    if (sorvek ? (m >= 16 && m <= 20) : (m == 21 || m == 22 || (m >= 25 && m <= 28)))
        offered = &common;
    else if (!sorvek && (m == 23 || m == 24))
        offered = &older;
    // With no list there is nothing to compare with, so the model is reported instead of the
    // resolution. This must come before the search, which dereferences `offered`.
    if (!offered)
        return "Cannot validate resolution, incorrect machine type selected: " + std::string(model.text_name()) + ".";
    if (std::find(offered->begin(), offered->end(), dpi) == offered->end())
        return "Invalid engrave resolution has been specified: " + std::to_string(dpi);
    return std::nullopt;
}

namespace {

// Runs the checks the two families share. It needs both settings types to use the same field
// names; `rotary` is checked for Sorvek only.
template <class Settings>
ValidationReport buildSorvekLike(const Settings &s, const settings::MachineModel &model, bool sorvek)
{
    ValidationReport report;
    validation::check_min_u16(s.copies, 1, FieldPath().key("copies"), report);
    if (auto e = check_engrave_resolution(s.engrave_resolution, model, sorvek))
        report.add(FieldPath().key("engrave_resolution"), *e);
    validation::check_text_length(s.job_name, 1, 255, FieldPath().key("job_name"), report);
    const FieldPath processes = FieldPath().key("processes");
    for (std::size_t i = 0; i < s.processes.size(); ++i)
        checkProcess(s.processes[i], model, sorvek, processes.at(i), report);

    // The rules over the whole list stop at the first that fails, unlike the rest of this
    // function, so the report gets at most one message from here and a later rule shows up only
    // once the earlier ones hold.
    auto processesRule = [&]() -> std::optional<std::string> {
        bool anyEnabled = false;
        for (const auto &p : s.processes)
            anyEnabled = anyEnabled || p.enabled();
        if (!anyEnabled)
            return std::string("Zero enabled processes found, at least one enabled process is needed.");
        // Direct neighbours are compared, whether enabled or not: engrave then vector passes,
        // vector then engrave fails.
        for (std::size_t i = 0; i + 1 < s.processes.size(); ++i) {
            const auto a = s.processes[i].kind(), b = s.processes[i + 1].kind();
            if ((a == settings::ProcessKind::Vector || a == settings::ProcessKind::Hatch) && b == settings::ProcessKind::Engrave)
                return std::string("Encountered one or more engrave processes following a vector or hatch process. This is not allowed for ") +
                       (sorvek ? "Sorvek" : "Legacy") + " machines.";
        }
        for (const auto &p : s.processes) {
            const bool mismatch = std::visit(
                [&](const auto &x) {
                    // A mismatch is a focus value present without auto focus, or absent with it.
                    // Types without a `focus` field never mismatch.
                    if constexpr (requires { x.focus; })
                        return x.focus.has_value() != s.autofocus_on;
                    else
                        return false;
                },
                p.value);
            if (mismatch)
                return std::string("Encountered an unexpected process value for focus. When auto focus is turned on, all process focus "
                                   "values must be set. Conversely, when auto focus is off, none of the process focus values should be set.");
        }
        // Keeps one entry for each process, in list order, with nullopt where the type has no
        // laser type. For legacy jobs all entries are nullopt.
        std::vector<std::optional<settings::LaserType>> types;
        for (const auto &p : s.processes)
            types.push_back(sorvek ? std::visit(
                                         [](const auto &x) -> std::optional<settings::LaserType> {
                                             if constexpr (requires { x.laser_type; })
                                                 return x.laser_type;
                                             else
                                                 return std::nullopt;
                                         },
                                         p.value)
                                   : std::nullopt);
        return validation::check_laser_sources(types, model);
    };
    if (auto e = processesRule())
        report.add(processes, *e);
    // An empty list is reported twice under the same path: above as having no enabled process, and
    // here for its length.
    if (s.processes.empty())
        report.add(processes, "length is lower than 1");
    if (sorvek) {
        if (auto e = validation::check_rotary(s.rotary, model))
            report.add(FieldPath().key("rotary"), *e);
    }
    return report;
}

} // namespace

ValidationReport build_settings_sorvek(const gen_sorvek::SettingsGeneric &s, const settings::MachineModel &model)
{
    return buildSorvekLike(s, model, true);
}

ValidationReport build_settings_legacy(const gen_legacy::SettingsGeneric &s, const settings::MachineModel &model)
{
    return buildSorvekLike(s, model, false);
}

ValidationReport build_settings_k5(const gen_k5::SettingsGeneric &s, const settings::MachineModel &model)
{
    return gen_k5::validate(s, model);
}

ValidationReport build_settings_processes(const gen_processes::SettingsGeneric &s, const settings::MachineModel &model)
{
    // When the validator hands back no report, an empty one takes its place, so callers get a
    // report either way.
    return gen_processes::validate_machine_capabilities(s, model).value_or(ValidationReport{});
}

} // namespace settings_generator
