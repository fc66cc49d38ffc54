#include "members/talvex-print-api/src/generators/gen_k5/settingschecks.h"

namespace gen_k5 {

using namespace validation;

void validate_process(const ProcessGeneric &process, const FieldPath &path, ValidationReport &report)
{
    if (const auto *v = std::get_if<VectorProcessGeneric>(&process.value)) {
        check_min_u16(v->cycles, 1, path.key("cycles"), report);
        check_text_length(v->name, 1, 255, path.key("name"), report);
        validate_spf(v->spf, path.key("spfw"), report);
    } else if (const auto *h = std::get_if<HatchProcessGeneric>(&process.value)) {
        check_min_u16(h->cycles, 1, path.key("cycles"), report);
        check_text_length(h->name, 1, 255, path.key("name"), report);
        validate_hatch_patterns(h->patterns, path, report);
    }
}

namespace {
std::optional<std::string> processListRule(const SettingsGeneric &s, const settings::MachineModel &model)
{
    bool anyEnabled = false;
    for (const auto &p : s.processes)
        anyEnabled = anyEnabled || p.enabled();
    if (!anyEnabled)
        return std::string("Zero enabled processes found, at least one enabled process is needed.");
    for (const auto &p : s.processes) {
        std::optional<float> focus;
        if (const auto *v = std::get_if<VectorProcessGeneric>(&p.value))
            focus = v->focus;
        else if (const auto *h = std::get_if<HatchProcessGeneric>(&p.value))
            focus = h->focus;
        else
            continue;
        if (focus.has_value() != s.autofocus_on)
            return std::string("Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be "
                               "set. Conversely, when auto focus is off, none of the process focus values should be set.");
    }
    // K5 machines have one fiber source: vector and hatch processes drive it.
    std::vector<LaserTypeCode> codes;
    for (const auto &p : s.processes)
        codes.push_back(p.kind() == settings::ProcessKind::Backstop ? kUnspecifiedLaserType
                                                                     : laser_type_code(settings::LaserType::Fiber));
    return check_laser_sources(codes, model);
}
} // namespace

ValidationReport validate(const SettingsGeneric &s, const settings::MachineModel &model)
{
    ValidationReport report;
    check_min_u16(s.copies, 1, FieldPath().key("copies"), report);
    check_text_length(s.job_name, 1, 255, FieldPath().key("job_name"), report);
    for (std::size_t i = 0; i < s.processes.size(); ++i)
        validate_process(s.processes[i], FieldPath().key("processes").at(i), report);
    if (auto msg = processListRule(s, model))
        report.add(FieldPath().key("processes"), *msg);
    if (s.processes.empty())
        report.add(FieldPath().key("processes"), "length is lower than 1");
    return report;
}

} // namespace gen_k5
