#include "members/talvex-print-api/src/generators/gen_k5/mod.h"

#include <cmath>
#include <memory>

#include "members/talvex-print-api/src/generators/gen_k5/k5_commands.h"
#include "members/talvex-print-api/src/generators/gen_k5/k5_intake.h"
#include "members/talvex-print-api/src/generators/helpers/family_body.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"

namespace gen_k5 {

using talvex::GenerationOutcome;
using talvex::GenerationStage;
using talvex::LanguageState;
using talvex::Task;
using Kind = GenerationStage::Kind;
using Lang = LanguageState::Language;
namespace yg = talvex::yielding_generator;
namespace fb = talvex::family_body;

namespace {

// SVG pixels and 1200-dpi hatch pixels to user units of 1/10000 inch.
constexpr double kVectorScale = 10000.0 / 96.0;
constexpr double kHatchScale = 10000.0 / 1200.0;

talvex::gen_k5::K5LaserParameters laser(const settings::SpfwK5& s)
{
    return {s.speed, static_cast<float>(s.power), s.frequency, s.waveform};
}

using Job = fb::PreparedJob<SettingsGeneric>;

Task<GenerationOutcome> generate_print_file(yg::YieldState& ys, Job& job, const std::vector<ProcessGeneric>& output)
{
    const auto& s = job.settings;
    fb::Writer w;
    if (auto st = fb::start_file(w, s.injection, s.job_name); !st)
        co_return GenerationOutcome::failure(st.error());
    const auto bounds = fb::job_bounds(s.debug.custom_trace_bounds, output, *job.adapter);
    if (!bounds)
        co_return GenerationOutcome::failure("Unable to get the bounding box for the svg.");
    w.bytes += talvex::gen_k5::pcl_job_header(s.copies, *bounds);
    if (auto st = w.take(talvex::language::switch_language(Lang::HPGL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    w.take(talvex::gen_k5::hpgl_k5::scaling_commands(static_cast<uint32_t>(job.machine_model), w.state));
    const bool combine = !s.debug.has(settings::DebugFlag::NoCombineInIsolateShapes);
    for (size_t i = 0; i < output.size(); ++i) {
        talvex::Status st;
        if (const auto* v = std::get_if<VectorProcessGeneric>(&output[i].value)) {
            auto header = [&](LanguageState state) {
                return talvex::gen_k5::hpgl_k5::process_header(i != 0, v->focus, laser(v->spf), state);
            };
            st = co_await fb::vector_process(ys, w.bytes, w.state, *v, i, *job.adapter, header, {kVectorScale, false, false});
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&output[i].value)) {
            auto header = [&](LanguageState state) { return talvex::gen_k5::hpgl_k5::focus_commands(i != 0, h->focus, state); };
            auto pattern = [](uint64_t, const HatchPattern& p, LanguageState state) {
                return talvex::gen_k5::hpgl_k5::pattern_laser_commands(laser(p.spf), state);
            };
            st = co_await fb::hatch_process(ys, w.bytes, w.state, *h, i, *job.adapter, combine, header, pattern,
                {kHatchScale, false, false}, nullptr);
        }
        if (!st)
            co_return GenerationOutcome::failure(st.error());
    }
    if (auto st = fb::finish_file(w, s.injection, 4096); !st)
        co_return GenerationOutcome::failure(st.error());
    co_return w.bytes.take_bytes();
}

} // namespace

std::vector<GenerationStage> build_stage_list(const SettingsGeneric& s)
{
    auto list = talvex::family_output::preprocessing_stages();
    uint64_t k = 0;
    for (const auto& p : s.processes)
        if (p.enabled() && p.kind() != settings::ProcessKind::Backstop)
            talvex::family_output::append_process_stages(list, p.kind(), k++, nullptr, 0, settings::EngravingDirection::Up);
    return list;
}

Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode)
{
    debug::DebugOutput document; // filled only in debug mode
    debug::DebugOutput* const debug = debug_mode ? &document : nullptr;
    if (machine_model < 0)
        co_return GenerationOutcome::failure(settings::MachineModel::unknown_index_text(static_cast<uint32_t>(machine_model)));
    auto checked = intake_settings(settings_text, static_cast<uint32_t>(machine_model));
    if (!checked)
        co_return GenerationOutcome::failure(checked.error());
    auto prepare = [](SettingsGeneric s, const process_svg::SvgPreparation& d) {
        return process_svg::prepare_processes(std::move(s), d, process_svg::processes_rules());
    };
    auto job = co_await fb::prepare_job(ys, std::move(*checked), svg, fonts, machine_model, prepare, &build_stage_list, debug, serialize);
    if (!job)
        co_return GenerationOutcome::failure(job.error());
    // The written list: enabled processes with graphics, without the backstop.
    std::vector<ProcessGeneric> output;
    const bool allow_empty = job->settings.debug.has(settings::DebugFlag::AllowEmptyProcesses);
    for (auto& p : job->kept)
        if (p.kind() != settings::ProcessKind::Backstop)
            if (const auto* g = fb::graphics_of(p); g && (allow_empty || fb::visible(*g, *job->adapter)))
                output.push_back(std::move(p));
    co_return fb::finish_outcome(co_await generate_print_file(ys, *job, output), debug);
}

} // namespace gen_k5
