#include "members/talvex-print-api/src/generators/gen_k5/k5_intake.h"

#include "members/talvex-print-api/src/generators/gen_k5/settingschecks.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"

namespace gen_k5 {

talvex::ErrorOr<SettingsGeneric> intake_settings(std::string_view text, uint32_t machine_model)
{
    using R = talvex::ErrorOr<SettingsGeneric>;
    auto document = settings::parse_json(text);
    if (!document)
        return R::failure(document.error());
    auto schema = validation::settings_schema_for_machine(static_cast<int32_t>(machine_model));
    if (!schema)
        return R::failure(schema.error());
    if (auto report = validation::validate_json(*schema, *document))
        return R::failure(*report);
    auto record = read_settings(*document);
    if (!record)
        return record;
    auto model = settings::MachineModel::from_index(machine_model);
    if (!model)
        return R::failure(settings::MachineModel::unknown_index_text(machine_model));
    const auto report = validate(*record, *model);
    if (!report.passed())
        return R::failure(report.text());
    settings::BackstopProcess backstop;
    backstop.name = "backstop process";
    backstop.filter.filter = settings::Filter{};
    ProcessGeneric p;
    p.value = std::move(backstop);
    record->processes.push_back(std::move(p));
    return record;
}

} // namespace gen_k5
