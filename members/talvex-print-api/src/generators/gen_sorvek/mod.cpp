/*
 * Turns settings text and an SVG into a Sorvek print file. generate checks the settings, lets the
 * shared helper prepare the job, filters the kept processes through written and passes that list
 * to write_print_file. The writer puts out the job header and the engraves in PCL, switches to
 * HP-GL/2 and then writes vectors and hatches, with one Writer carrying both the bytes and the
 * language state. stage_plan filters and counts in the same way, so the stage numbers the writer
 * reports match the plan.
 */
#include "members/talvex-print-api/src/generators/gen_sorvek/mod.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/jobpreparation.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/sorvek_commands.h"
#include "members/talvex-print-api/src/generators/helpers/family_body.h"
#include "members/talvex-print-api/src/generators/helpers/family_rules.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"

namespace gen_sorvek {

using talvex::ErrorOr;
using talvex::GenerationOutcome;
using talvex::GenerationStage;
using talvex::LanguageState;
using talvex::Task;
using Kind = GenerationStage::Kind;
using Lang = LanguageState::Language;
namespace yg = talvex::yielding_generator;
namespace fo = talvex::family_output;
namespace fb = talvex::family_body;

namespace {

constexpr talvex::family_rules::RuleSet kRules{"Sorvek", true};

// Overloaded on the record type, so that command_values can serve vector and engrave processes
// with one call.
talvex::LaserParameters laser(const settings::SpfSorvekVector& v) { return {v.speed, v.power, v.frequency}; }
talvex::LaserParameters laser(const settings::SpfSorvekEngrave& e) { return {e.speed, e.power, e.frequency}; }

// CO2 gives 0, Fiber 1 and any other type 2. An unset type stays unset, which makes the headers
// leave out the laser selection command.
std::optional<talvex::LaserTypeDigit> laser_digit(const std::optional<settings::LaserType>& t)
{
    if (!t)
        return std::nullopt;
    return static_cast<talvex::LaserTypeDigit>(*t == settings::LaserType::CO2 ? 0 : *t == settings::LaserType::Fiber ? 1 : 2);
}

// The spf test is made at compile time: a process record without that member still compiles here
// and leaves v.laser at its default.
template <class P>
talvex::ProcessCommandValues command_values(const P& p)
{
    talvex::ProcessCommandValues v;
    v.focus = p.focus;
    v.air_assist = p.air_assist;
    v.laser_type = laser_digit(p.laser_type);
    if constexpr (requires { p.spf; })
        v.laser = laser(p.spf);
    return v;
}

// Enabled processes other than the backstop, in list order.
bool written(const ProcessGeneric& p) { return p.enabled() && p.kind() != settings::ProcessKind::Backstop; }

// Takes the filtered list next to the settings, so the process count and the first laser type
// ignore disabled processes and the backstop.
talvex::gen_sorvek::SorvekJobValues job_values(const SettingsGeneric& s, const std::vector<ProcessGeneric>& output)
{
    talvex::gen_sorvek::SorvekJobValues j;
    j.engrave_resolution = s.engrave_resolution;
    j.copies = s.copies;
    j.direction_down = s.engrave_direction == settings::EngravingDirection::Down;
    j.vector_grid = s.vector_grid;
    // The cast carries the bare number across, so both enums must number their kinds alike: None
    // 0, Rim 1, ThreeJaw 2.
    j.rotary = static_cast<talvex::gen_sorvek::SorvekJobValues::Rotary>(s.rotary.kind);
    j.rotary_diameter_mm = s.rotary.diameter;
    j.autofocus = s.autofocus_on;
    j.vector_speed_half = s.vector_speed_half;
    j.vector_power_comp = s.vector_power_comp;
    j.job_alignment = s.job_alignment;
    j.process_count = output.size();
    // front() on an empty vector is undefined, hence the test. A first process whose kind has no
    // laser_type member leaves the digit unset.
    if (!output.empty())
        std::visit(
            [&](const auto& p) {
                if constexpr (requires { p.laser_type; })
                    j.first_process_laser_type = laser_digit(p.laser_type);
            },
            output.front().value);
    return j;
}

using Job = fb::PreparedJob<SettingsGeneric>;

// Goes over output twice, engraves first, while i stays the position in the whole list. For
// vector, engrave, hatch the file holds engrave (i = 1), vector (i = 0), hatch (i = 2), and stages
// are reported under those numbers.
Task<GenerationOutcome> write_print_file(yg::YieldState& ys, Job& job, const std::vector<ProcessGeneric>& output)
{
    const auto& s = job.settings;
    const bool dual = talvex::gen_sorvek::dual_laser(static_cast<uint32_t>(job.machine_model));
    const auto jv = job_values(s, output);
    fb::Writer w;
    if (auto st = fb::start_file(w, s.injection, s.job_name); !st)
        co_return GenerationOutcome::failure(st.error());
    const auto bounds = fb::job_bounds(s.debug.custom_trace_bounds, output, *job.adapter);
    if (!bounds)
        co_return GenerationOutcome::failure("Unable to get the bounding box for the svg.");
    // An empty output is refused here at the latest, because job_header fails on a process count
    // of zero. The last argument tells the header whether the job has two or more processes.
    auto header = talvex::gen_sorvek::pcl_sorvek::job_header(jv, *bounds, dual, output.size() >= 2);
    if (!header)
        co_return GenerationOutcome::failure(header.error());
    w.bytes += *header;

    for (size_t i = 0; i < output.size(); ++i) {
        const auto* e = std::get_if<EngraveProcessGeneric>(&output[i].value);
        if (!e)
            continue;
        fo::PrintFileBuffer out(talvex::gen_sorvek::pcl_sorvek::engrave_process_header(jv, i != 0, command_values(*e), dual));
        if (e->injection && e->injection->start)
            out += talvex::language::pcl_injection_bytes(e->injection->start);
        // Reported before the rows are rendered, under the number stage_plan gave this process.
        co_await yg::yield_stage(ys, GenerationStage::process(Kind::EngraveHeaderOutput, i));
        fo::EngraveInput input{&e->filter, &e->operations, s.engrave_resolution, s.engrave_direction, e->dithering,
            static_cast<float>(e->spf.power), e->precision_sync, false};
        auto rows = co_await fo::engrave_rows(ys, *job.prepared, input, i);
        if (!rows)
            co_return GenerationOutcome::failure(rows.error());
        // Only the rows go through the repeat for cycles. The header and start injection are
        // already in out, and the end injection is added afterwards, so each of them is written
        // once.
        out.append_repeated(std::move(*rows), e->cycles);
        if (e->injection && e->injection->end)
            out += talvex::language::pcl_injection_bytes(e->injection->end);
        w.bytes += std::move(out);
    }
    // Written for every job, even one with engraves only. It is still PCL, so it has to precede
    // the language switch.
    w.bytes += talvex::gen_sorvek::pcl_sorvek::vector_header(jv, *bounds);
    // From here on the commands are HP-GL/2. take stores the new state in w, and the grid commands
    // below start from it.
    if (auto st = w.take(talvex::language::switch_language(Lang::HPGL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    w.take(talvex::gen_sorvek::hpgl_sorvek::vector_grid_commands(jv, w.state));

    // Scales to dots of the engrave resolution: vector points count 96 to the inch, hatch points
    // 1200. At 600 the factors are 6.25 and 0.5.
    const double vector_scale = double(s.engrave_resolution) / 96.0;
    const double hatch_scale = double(s.engrave_resolution) / 1200.0;
    // Declared outside the loop because hatch processes share it through a pointer: each one
    // starts from what the previous hatch left. Vector processes do not receive it.
    path::Point current{0, 0};
    const bool combine = !s.debug.has(settings::DebugFlag::NoCombineInIsolateShapes);
    for (size_t i = 0; i < output.size(); ++i) {
        // Engraves match neither branch below, so a default Status has to count as success for the
        // loop to pass over them.
        talvex::Status st;
        if (const auto* v = std::get_if<VectorProcessGeneric>(&output[i].value)) {
            // A callback rather than finished bytes, because the header depends on the language
            // state at the moment the helper writes it. The reference captures hold since the
            // co_await ends within this scope.
            auto header = [&](LanguageState state) {
                return talvex::gen_sorvek::hpgl_sorvek::vector_process_header(jv, i != 0, command_values(*v), state, dual);
            };
            st = co_await fb::vector_process(ys, w.bytes, w.state, *v, i, *job.adapter, header,
                {vector_scale, v->beziers, false});
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&output[i].value)) {
            // Only the focus is written per hatch process. Speed, power and frequency belong to
            // each pattern and come from the second callback.
            auto header = [&](LanguageState state) {
                return talvex::gen_sorvek::hpgl_sorvek::focus_commands(jv, i != 0, h->focus, state);
            };
            auto pattern = [](uint64_t, const HatchPattern& p, LanguageState state) {
                return talvex::gen_sorvek::hpgl_sorvek::pattern_laser_commands(laser(p.spf), state);
            };
            st = co_await fb::hatch_process(ys, w.bytes, w.state, *h, i, *job.adapter, combine, header, pattern,
                {hatch_scale, false, false}, &current);
        }
        if (!st)
            co_return GenerationOutcome::failure(st.error());
    }
    if (auto st = fb::finish_file(w, s.injection, 4096); !st)
        co_return GenerationOutcome::failure(st.error());
    co_return w.bytes.take_bytes();
}

} // namespace

// Nothing means the value is accepted. Only an exact match passes: 600 returns nothing, 500
// returns the message.
std::optional<std::string> check_engrave_resolution(uint16_t r)
{
    static constexpr uint16_t kAllowed[] = {75, 150, 200, 300, 400, 600, 1200};
    if (std::find(std::begin(kAllowed), std::end(kAllowed), r) == std::end(kAllowed))
        return "Invalid engrave resolution has been specified: " + talvex::format::integer(r);
    return std::nullopt;
}

// A document that cannot be read returns at once, as the rules need a record. Rule failures are
// gathered in one report instead, so the caller sees them together.
ErrorOr<SettingsGeneric> check_settings(std::string_view text, int32_t machine_model)
{
    using R = ErrorOr<SettingsGeneric>;
    auto record = fb::read_settings_checked<SettingsGeneric>(text, machine_model, read_settings);
    if (!record)
        return record;
    const auto model = settings::MachineModel::from_index(static_cast<uint32_t>(machine_model));
    auto report = talvex::family_rules::job_rules(*record, *model, kRules, check_engrave_resolution(record->engrave_resolution));
    if (auto msg = validation::check_rotary(record->rotary, *model))
        report.add(validation::FieldPath().key("rotary"), *msg);
    if (!report.passed())
        return R::failure(report.text());
    // Done last, so that the rules above judge only the processes the document itself listed.
    fb::append_backstop(*record);
    return record;
}

std::vector<GenerationStage> stage_plan(const SettingsGeneric& s)
{
    auto list = fo::preprocessing_stages();
    // Advances only for written processes: with a disabled engrave, a vector and a hatch, the
    // vector is 0 and the hatch 1.
    uint64_t k = 0;
    for (const auto& p : s.processes)
        if (written(p))
            fo::append_process_stages(list, p.kind(), k++, fb::graphics_of(p), s.engrave_resolution, s.engrave_direction,
                fb::operations_of(p));
    return list;
}

Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode)
{
    debug::DebugOutput document; // filled only in debug mode
    // Null outside debug mode. The document lives in the coroutine frame, so the pointer stays
    // valid across the awaits below until finish_outcome uses it.
    debug::DebugOutput* const debug = debug_mode ? &document : nullptr;
    auto checked = check_settings(settings_text, machine_model);
    if (!checked)
        co_return GenerationOutcome::failure(checked.error());
    auto job = co_await fb::prepare_job(ys, std::move(*checked), svg, fonts, machine_model, &prepare_job, &stage_plan, debug, serialize);
    if (!job)
        co_return GenerationOutcome::failure(job.error());
    // The written list, which the plan numbers: enabled processes without the backstop.
    std::vector<ProcessGeneric> output;
    // Moves the processes out, so job->kept must not be read for their contents afterwards. The
    // writer takes processes from output and job-wide values from job->settings.
    for (auto& p : job->kept)
        if (written(p))
            output.push_back(std::move(p));
    co_return fb::finish_outcome(co_await write_print_file(ys, *job, output), debug);
}

} // namespace gen_sorvek
