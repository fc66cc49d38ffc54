// Settings rules the legacy and Sorvek families share: the rules of one
// process against the machine, and the rules of the process list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "members/talvex-print-api/src/settings/checks.h"
#include "members/talvex-print-api/src/settings/laserlists.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/settings/processrecords.h"
#include "members/talvex-print-api/src/settings/validationreport.h"

namespace talvex::family_rules {

// The Sorvek family adds the Bezier and laser-type rules and takes laser
// types from its processes; the legacy processes name none.
struct RuleSet {
    // Goes only into the message of the engrave order rule in process_list_rule.
    std::string_view family_name; // "Legacy", "Sorvek"
    // When false, the Bezier and job laser-type rules are skipped, and laser_type_of gives none
    // even for a process that names a type.
    bool process_laser_types = false;
};

// The member is looked for at compile time, so a record type without `laser_type` still compiles
// and gives none.
template <class P>
std::optional<settings::LaserType> laser_type_of(const P& p, const RuleSet& rules)
{
    if constexpr (requires { p.laser_type; })
        return rules.process_laser_types ? p.laser_type : std::nullopt;
    else
        return std::nullopt;
}

// The laser-type codes of a process list, one per process.
inline std::vector<validation::LaserTypeCode> process_laser_types(const std::vector<::gen_legacy::ProcessGeneric>& processes)
{
    return validation::legacy_process_laser_types(processes);
}
// Overloaded on the list's type, so that process_list_rule can make the same call for either
// family.
inline std::vector<validation::LaserTypeCode> process_laser_types(const std::vector<::gen_sorvek::ProcessGeneric>& processes)
{
    return validation::sorvek_process_laser_types(processes);
}

// Adds a report entry for each rule the process breaks instead of stopping at the first, so one
// process may give several. Whether the process is enabled plays no part.
template <class Process>
void process_rules(const Process& process, const settings::MachineModel& model, const validation::FieldPath& path,
    validation::ValidationReport& report, const RuleSet& rules)
{
    const std::string name(model.text_name());
    std::visit(
        [&](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            // The rest has to stay in the else branch: it is not instantiated for these two types,
            // which therefore need none of the fields read there.
            if constexpr (std::is_same_v<T, settings::BackstopProcess> || std::is_same_v<T, settings::NoEngraveProcess>) {
                return;
            } else {
                // The kind is told by the fields a record has: `dithering` makes it an engrave
                // process, `vector_sorting` a vector one. A record with neither is taken for a
                // hatch and must have `patterns`.
                constexpr bool engrave = requires { p.dithering; };
                constexpr bool vector = requires { p.vector_sorting; };
                // An unset air assist counts as off.
                if (p.air_assist.value_or(false) && !model.has_air_assist())
                    report.add(path.key("air_assist"), "Air assist is not available for the specified machine: " + name);
                if constexpr (vector)
                    if (rules.process_laser_types && p.beziers && !model.has_beziers())
                        report.add(path.key("beziers"), "Beziers cannot be generated for the specified machine: " + name);
                validation::check_min_u16(p.cycles, 1, path.key("cycles"), report);
                if constexpr (engrave) {
                    // The numbers are positions in the machine model, so a change to their order
                    // changes which machines these rules meet. Index 15 is reported whatever the
                    // dithering, 13 and 14 only for Grayscale3d.
                    if (model.index() == 15)
                        report.add(path.key("dithering"), "Engraving is not available for the specified machine: " + name);
                    else if ((model.index() == 13 || model.index() == 14)
                        && p.dithering == settings::DitheringType::Grayscale3d)
                        report.add(path.key("dithering"), "Grayscale 3D dithering is not available for the specified machine: " + name);
                }
                // A run-time test: every record type that gets here must have `laser_type`, even
                // where the flag is off.
                if (rules.process_laser_types)
                    if (auto msg = validation::check_job_laser_type(p.laser_type, model))
                        report.add(path.key("laser_type"), *msg);
                validation::check_text_length(p.name, 1, 255, path.key("name"), report);
                if constexpr (engrave) {
                    validation::validate_spf(p.spf, path.key("spf"), report);
                    if (auto msg = validation::check_engrave_frequency(p.spf.frequency.has_value(), model, laser_type_of(p, rules)))
                        report.add(path.key("spf"), *msg);
                } else if constexpr (vector) {
                    validation::validate_spf(p.spf, path.key("spf"), report);
                } else {
                    validation::validate_hatch_patterns(p.patterns, path, report);
                }
            }
        },
        process.value);
}

// Gives the first rule broken, or none. An empty list already ends at the first rule, as it has no
// enabled process.
template <class Settings>
std::optional<std::string> process_list_rule(const Settings& s, const settings::MachineModel& model, const RuleSet& rules)
{
    bool any = false;
    for (const auto& p : s.processes)
        any = any || p.enabled();
    if (!any)
        return std::string("Zero enabled processes found, at least one enabled process is needed.");
    // Judged by kind alone, so disabled processes count too. Engrave, vector, engrave fails at the
    // third; engrave, backstop, engrave, vector passes.
    bool seen_vector = false;
    for (const auto& p : s.processes) {
        if (p.kind() == settings::ProcessKind::Engrave && seen_vector)
            return "Encountered one or more engrave processes following a vector or hatch process. This is not allowed for "
                + std::string(rules.family_name) + " machines.";
        seen_vector = seen_vector || p.kind() == settings::ProcessKind::Vector || p.kind() == settings::ProcessKind::Hatch;
    }
    for (const auto& p : s.processes) {
        // Stays false for a record that has no `focus` field, which then counts as unset.
        bool has_focus = false;
        std::visit(
            [&](const auto& x) {
                if constexpr (requires { x.focus; })
                    has_focus = x.focus.has_value();
            },
            p.value);
        // Unequal either way breaks the rule: a missing focus with auto focus on, or a set one
        // with it off.
        if (p.kind() != settings::ProcessKind::Backstop && has_focus != s.autofocus_on)
            return std::string("Encountered an unexpected process value for focus. When auto focus is turned on, all "
                               "process focus values must be set. Conversely, when auto focus is off, none of the "
                               "process focus values should be set.");
    }
    return validation::check_laser_sources(process_laser_types(s.processes), model);
}

// The job rules of both families, in their order: copies, resolution, job
// name, each process, the list rule, the list length.
template <class Settings>
validation::ValidationReport job_rules(const Settings& s, const settings::MachineModel& model, const RuleSet& rules,
    const std::optional<std::string>& resolution_failure)
{
    validation::ValidationReport report;
    const validation::FieldPath root;
    validation::check_min_u16(s.copies, 1, root.key("copies"), report);
    if (resolution_failure)
        report.add(root.key("engrave_resolution"), *resolution_failure);
    validation::check_text_length(s.job_name, 1, 255, root.key("job_name"), report);
    // Paths count from zero: the third process reports its cycles under processes, 2, cycles.
    for (size_t i = 0; i < s.processes.size(); ++i)
        process_rules(s.processes[i], model, root.key("processes").at(i), report, rules);
    if (auto msg = process_list_rule(s, model, rules))
        report.add(root.key("processes"), *msg);
    // Comes on top of the list rule's entry, so an empty list gives two entries under `processes`.
    if (s.processes.empty())
        report.add(root.key("processes"), "length is lower than 1");
    return report;
}

} // namespace talvex::family_rules
