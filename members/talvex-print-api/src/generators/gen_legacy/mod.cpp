/*
 * Turns a legacy settings document and an SVG into a print file. generate() validates the text,
 * has the job prepared, and hands it to generate_print_file, which writes all engrave processes as
 * PCL, switches language once, and then writes vector and hatch processes as HP-GL. One writer
 * carries the bytes together with the language state through the whole body, so the order of the
 * steps is the order of the file. Errors travel back as failed outcomes with a message. Process
 * indexes are positions in the whole list throughout, so that reported stages match
 * build_stage_list.
 */
#include "members/talvex-print-api/src/generators/gen_legacy/mod.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "members/talvex-common/src/format/numberformat.h"

#include "members/talvex-print-api/src/generators/gen_legacy/legacy_dialect.h"
#include "members/talvex-print-api/src/generators/helpers/family_body.h"
#include "members/talvex-print-api/src/generators/helpers/family_rules.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/settings/checks.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"

namespace gen_legacy {

using talvex::ErrorOr;
using talvex::GenerationOutcome;
using talvex::GenerationStage;
using talvex::LanguageState;
using talvex::Task;
using validation::FieldPath;
using validation::ValidationReport;
using Kind = GenerationStage::Kind;
using Lang = LanguageState::Language;
namespace yg = talvex::yielding_generator;
namespace fo = talvex::family_output;
namespace fb = talvex::family_body;

namespace {

// Shared by the process checks and the job checks, so both work from the same rule set.
constexpr talvex::family_rules::RuleSet kRules{"Legacy", false};

talvex::LaserParameters laser(const settings::SpfLegacyVector& v) { return {v.speed, v.power, v.frequency}; }
talvex::LaserParameters laser(const settings::SpfLegacyEngrave& e) { return {e.speed, e.power, e.frequency}; }

template <class P>
talvex::ProcessCommandValues command_values(const P& p)
{
    talvex::ProcessCommandValues v;
    v.focus = p.focus;
    v.air_assist = p.air_assist;
    // Decided at compile time: a process type without an spf member still compiles and keeps the
    // default laser values.
    if constexpr (requires { p.spf; })
        v.laser = laser(p.spf);
    return v;
}

talvex::gen_legacy::LegacyJobValues job_values(const SettingsGeneric& s)
{
    talvex::gen_legacy::LegacyJobValues j;
    j.engrave_resolution = s.engrave_resolution;
    j.copies = s.copies;
    j.direction_up = s.engrave_direction == settings::EngravingDirection::Up;
    j.autofocus = s.autofocus_on;
    j.process_count = s.processes.size();
    j.job_alignment = s.job_alignment;
    // Looks at the whole list without testing whether an entry is enabled. The first match of each
    // kind wins: for vector speeds 30 and then 70, first_vector_laser holds 30.
    for (const auto& p : s.processes) {
        if (const auto* e = std::get_if<EngraveProcessGeneric>(&p.value)) {
            j.has_engrave_process = true;
            if (!j.first_engrave_laser)
                j.first_engrave_laser = laser(e->spf);
        }
        // Hatch processes do not count here, although their patterns use the same laser record
        // type.
        if (const auto* v = std::get_if<VectorProcessGeneric>(&p.value); v && !j.first_vector_laser)
            j.first_vector_laser = laser(v->spf);
    }
    return j;
}

using Job = fb::PreparedJob<SettingsGeneric>;

// Holds ys and job by reference across every suspension, so both must outlive the task; generate()
// keeps them alive by awaiting it at once.
Task<GenerationOutcome> generate_print_file(yg::YieldState& ys, Job& job)
{
    const auto& s = job.settings;
    auto dialect = talvex::gen_legacy::dialect_for_model(static_cast<uint32_t>(job.machine_model));
    // This test has to come before the double dereference below, which unwraps the result first
    // and the singleton pointer second.
    if (job.machine_model <= 20 || !dialect)
        co_return GenerationOutcome::failure("Cannot determine pcl/hpgl generator for the specified machine type: "
            + std::to_string(job.machine_model));
    const auto& d = **dialect;
    const auto jv = job_values(s);
    fb::Writer w;
    if (auto st = fb::start_file(w, s.injection, s.job_name); !st)
        co_return GenerationOutcome::failure(st.error());
    // One set of bounds serves the raster header, the raster footer and the vector footer, so all
    // three describe the same area.
    const auto bounds = fb::job_bounds(s.debug.custom_trace_bounds, s.processes, *job.adapter);
    if (!bounds)
        co_return GenerationOutcome::failure("Unable to get the bounding box for the svg.");
    // Written even when the job has no engrave process, since the raster footer below is
    // unconditional too.
    w.bytes += d.raster_header(jv, *bounds);

    // Engrave processes first, in PCL.
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto* e = std::get_if<EngraveProcessGeneric>(&s.processes[i].value);
        if (!e || !e->enabled)
            continue;
        // The flag is true for every list position except 0; it does not count the processes
        // written so far.
        fo::PrintFileBuffer out(d.engrave_process_header(jv, i != 0, command_values(*e)));
        if (e->injection && e->injection->start)
            out += talvex::language::pcl_injection_bytes(e->injection->start);
        co_await yg::yield_stage(ys, GenerationStage::process(Kind::EngraveHeaderOutput, i));
        // The input points into the job's own filter and operations, which stay in place while
        // engrave_rows is suspended.
        fo::EngraveInput input{&e->filter, &e->operations, s.engrave_resolution, s.engrave_direction, e->dithering,
            static_cast<float>(e->spf.power), e->precision_sync, false};
        auto rows = co_await fo::engrave_rows(ys, *job.prepared, input, i);
        if (!rows)
            co_return GenerationOutcome::failure(rows.error());
        // Only the rows repeat. With 3 cycles the output is header, start injection, rows three
        // times, end injection.
        out.append_repeated(std::move(*rows), e->cycles);
        if (e->injection && e->injection->end)
            out += talvex::language::pcl_injection_bytes(e->injection->end);
        w.bytes += std::move(out);
    }
    w.bytes += d.raster_footer(jv, *bounds);
    // The raster footer is still PCL and the vector header is already HP-GL, so the switch has to
    // sit exactly between them.
    if (auto st = w.take(talvex::language::switch_language(Lang::HPGL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (auto st = w.take(d.vector_header(jv, w.state)); !st)
        co_return GenerationOutcome::failure(st.error());

    // At 600 dpi the vector scale is 600 / 96 = 6.25 and the hatch scale is 600 / 1200 = 0.5, so
    // the two must not be swapped.
    const double vector_scale = double(s.engrave_resolution) / 96.0;
    const double hatch_scale = double(s.engrave_resolution) / 1200.0;
    // Shared by all hatch processes through a pointer, so the position carries over from one to
    // the next; vector processes do not receive it.
    path::Point current{0, 0};
    const bool combine = !s.debug.has(settings::DebugFlag::NoCombineInIsolateShapes);
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto& entry = s.processes[i];
        if (!entry.enabled())
            continue;
        // An enabled engrave entry matches neither branch below and reaches the final test with
        // this default value, which therefore must count as success.
        talvex::Status st;
        if (const auto* v = std::get_if<VectorProcessGeneric>(&entry.value)) {
            // The header callback returns plain StateBytes and cannot report an error. A failure
            // is parked here, the callback returns empty text with the state unchanged, and the
            // message is checked once the process is done.
            std::optional<std::string> failure;
            auto header = [&](LanguageState state) {
                auto r = d.vector_process_header(jv, i != 0, command_values(*v), state);
                if (!r) {
                    failure = r.error();
                    return talvex::StateBytes{state, ""};
                }
                return *r;
            };
            st = co_await fb::vector_process(ys, w.bytes, w.state, *v, i, *job.adapter, header, {vector_scale, false, false});
            if (failure)
                co_return GenerationOutcome::failure(*failure);
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&entry.value)) {
            std::optional<std::string> failure;
            // Does the same for both hatch callbacks, whose errors share one variable; if several
            // calls fail, the last message remains.
            auto keep = [&failure](talvex::StateBytesOr r, LanguageState state) {
                if (!r) {
                    failure = r.error();
                    return talvex::StateBytes{state, ""};
                }
                return *r;
            };
            auto header = [&](LanguageState state) { return keep(d.hatch_process_header(jv, i != 0, h->focus, state), state); };
            auto pattern = [&](uint64_t, const HatchPattern& p, LanguageState state) {
                return keep(d.hatch_pattern_parameters(laser(p.spf), state), state);
            };
            st = co_await fb::hatch_process(ys, w.bytes, w.state, *h, i, *job.adapter, combine, header, pattern,
                {hatch_scale, false, false}, &current);
            // Tested before st, because the helper only saw empty text and may have reported
            // success.
            if (failure)
                co_return GenerationOutcome::failure(*failure);
        }
        if (!st)
            co_return GenerationOutcome::failure(st.error());
    }
    // Adapts the HP-GL path writer to the signature the dialects expect: one move and one line,
    // with the text moved into the result. Dialect A uses it for its closing stroke, while B and C
    // ignore it.
    const talvex::HpglStrokeWriter stroke = [](double x, double y, double x2, double y2, LanguageState st) -> talvex::StateBytesOr {
        auto r = talvex::hpgl::write_path(path::BezierPath{path::PathElement::move({x, y}), path::PathElement::line({x2, y2})},
            {0, 0}, st, false, false);
        if (!r)
            return talvex::StateBytesOr::failure(r.error());
        return talvex::StateBytes{r->state, std::move(r->text)};
    };
    if (auto st = w.take(d.vector_footer(w.state, jv, *bounds, stroke)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (auto st = fb::finish_file(w, s.injection, 4096); !st)
        co_return GenerationOutcome::failure(st.error());
    // Empties the writer into the outcome, so nothing may be written after this point.
    co_return w.bytes.take_bytes();
}

} // namespace

std::optional<std::string> validate_engrave_resolution(uint16_t r, const settings::MachineModel& model)
{
    // The two lists overlap only in part: 200 and 400 pass for both groups, 600 only for the
    // first, 500 only for the second.
    static const std::vector<uint16_t> first{75, 150, 200, 300, 400, 600, 1200};
    static const std::vector<uint16_t> second{100, 200, 250, 400, 500, 1000};
    const uint32_t m = model.index();
    const std::vector<uint16_t>* allowed = nullptr;
    if (m == 21 || m == 22 || (m >= 25 && m <= 28))
        allowed = &first;
    else if (m == 23 || m == 24)
        allowed = &second;
    // A model in neither group gets a message about the machine type, whatever the resolution is.
    if (!allowed)
        return "Cannot validate resolution, incorrect machine type selected: " + std::string(model.text_name()) + ".";
    if (std::find(allowed->begin(), allowed->end(), r) == allowed->end())
        return "Invalid engrave resolution has been specified: " + talvex::format::integer(r);
    return std::nullopt;
}

void validate_machine_capabilities(const ProcessGeneric& process, const settings::MachineModel& model,
    const FieldPath& path, ValidationReport& report)
{
    talvex::family_rules::process_rules(process, model, path, report, kRules);
}

ValidationReport validate_rules(const SettingsGeneric& s, const settings::MachineModel& model)
{
    // The resolution message is worked out here and handed over, because the permitted values
    // depend on the legacy model.
    return talvex::family_rules::job_rules(s, model, kRules, validate_engrave_resolution(s.engrave_resolution, model));
}

ErrorOr<SettingsGeneric> validate(std::string_view text, int32_t machine_model)
{
    using R = ErrorOr<SettingsGeneric>;
    auto record = fb::read_settings_checked<SettingsGeneric>(text, machine_model, read_settings);
    if (!record)
        return record;
    if (auto report = validate_rules(*record, *settings::MachineModel::from_index(static_cast<uint32_t>(machine_model)));
        !report.passed())
        return R::failure(report.text());
    // Comes after the rules, so they judge only the processes read from the text.
    fb::append_backstop(*record);
    return record;
}

std::vector<GenerationStage> build_stage_list(const SettingsGeneric& s)
{
    auto list = fo::preprocessing_stages();
    const bool all = s.debug.has(settings::DebugFlag::AllowEmptyProcesses);
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto& p = s.processes[i];
        // Disabled processes are listed only under the debug flag, and skipping one does not
        // renumber the rest: with entry 1 of three disabled, the stages carry 0 and 2.
        // generate_print_file reports the same numbers.
        if (p.enabled() || all)
            fo::append_process_stages(list, p.kind(), i, fb::graphics_of(p), s.engrave_resolution, s.engrave_direction,
                fb::operations_of(p));
    }
    return list;
}

// A coroutine that takes its texts and fonts by reference, so the caller must keep them alive
// until the task has finished.
Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode)
{
    debug::DebugOutput document; // filled only in debug mode
    // A null pointer means print-file mode. The document itself lives in this coroutine's frame,
    // so the pointer stays valid across every await below.
    debug::DebugOutput* const debug = debug_mode ? &document : nullptr;
    auto checked = validate(settings_text, machine_model);
    if (!checked)
        co_return GenerationOutcome::failure(checked.error());
    auto prepare = [](SettingsGeneric s, const process_svg::SvgPreparation& d) {
        return process_svg::prepare_processes(std::move(s), d, process_svg::processes_rules());
    };
    // The settings are moved into the job, so checked must not be read afterwards; the body takes
    // them from job.settings.
    auto job = co_await fb::prepare_job(ys, std::move(*checked), svg, fonts, machine_model, prepare, &build_stage_list, debug, serialize);
    if (!job)
        co_return GenerationOutcome::failure(job.error());
    co_return fb::finish_outcome(co_await generate_print_file(ys, *job), debug);
}

} // namespace gen_legacy
