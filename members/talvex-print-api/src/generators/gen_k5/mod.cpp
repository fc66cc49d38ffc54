#include "members/talvex-print-api/src/generators/gen_k5/mod.h"

#include <cmath>
#include <memory>

#include "members/talvex-print-api/src/generators/gen_k5/k5_commands.h"
#include "members/talvex-print-api/src/generators/gen_k5/k5_intake.h"
#include "members/talvex-print-api/src/generators/helpers/family_output.h"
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
namespace fo = talvex::family_output;

namespace {

// SVG pixels and 1200-dpi hatch pixels to user units of 1/10000 inch.
constexpr double kVectorScale = 10000.0 / 96.0;
constexpr double kHatchScale = 10000.0 / 1200.0;

talvex::gen_k5::K5LaserParameters laser(const settings::SpfwK5& s)
{
    return {s.speed, static_cast<float>(s.power), s.frequency, s.waveform.value_or(0)};
}

struct Writer {
    std::string bytes;
    LanguageState state;
    talvex::Status take(const talvex::StateBytesOr& r)
    {
        if (!r)
            return talvex::Status::failure(r.error());
        take(*r);
        return {};
    }
    void take(const talvex::StateBytes& r)
    {
        bytes += r.bytes;
        state = r.state;
    }
};

bool visible(const settings::ProcessGraphics& g, const process_svg::SvgPreparation& drawing)
{
    if (!g.tree)
        return false;
    const auto box = drawing.bounding_box(*g.tree);
    return box && !((*box)[2] == 0 && (*box)[3] == 0);
}

bool visible_process(const ProcessGeneric& p, const process_svg::SvgPreparation& drawing)
{
    return std::visit(
        [&](const auto& x) {
            if constexpr (requires { x.filter.tree; })
                return visible(x.filter, drawing);
            else
                return false;
        },
        p.value);
}

struct Job {
    SettingsGeneric settings;
    std::vector<ProcessGeneric> output; // the processes written, in order
    std::shared_ptr<talvex::svg_prep::PreparedSvg> prepared;
    std::shared_ptr<talvex::svg_prep::PreparedSvgAdapter> adapter;
    int32_t machine_model = 15;
};

Task<GenerationOutcome> generate_print_file(yg::YieldState& ys, Job& job)
{
    const auto& s = job.settings;
    Writer w;
    for (auto step : {0, 1, 2}) {
        talvex::StateBytesOr r = step == 0 ? talvex::language::switch_language(Lang::PJL, w.state, s.injection)
            : step == 1                    ? talvex::language::insert_pjl_job_name(s.job_name, w.state)
                                           : talvex::language::switch_language(Lang::PCL, w.state, s.injection);
        if (auto st = w.take(r); !st)
            co_return GenerationOutcome::failure(st.error());
    }
    std::optional<talvex::BoundsMm> bounds;
    if (const auto& r = s.debug.custom_trace_bounds) {
        const talvex::BoundsMm b{r->x, r->y, r->x + r->width, r->y + r->height};
        if (std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom)
            && b.left < b.right && b.top < b.bottom)
            bounds = b;
    }
    if (!bounds)
        bounds = validation::process_graphics_bounds(job.output, *job.adapter);
    if (!bounds)
        co_return GenerationOutcome::failure("Unable to get the bounding box for the svg.");
    w.bytes += talvex::gen_k5::pcl_job_header(s.copies, *bounds);
    if (auto st = w.take(talvex::language::switch_language(Lang::HPGL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    w.take(talvex::gen_k5::hpgl_k5::scaling_commands(static_cast<uint32_t>(job.machine_model), w.state));

    for (size_t i = 0; i < job.output.size(); ++i) {
        const auto& entry = job.output[i];
        if (const auto* v = std::get_if<VectorProcessGeneric>(&entry.value)) {
            if (!visible(v->filter, *job.adapter))
                continue;
            Writer pw{"", w.state};
            pw.take(talvex::gen_k5::hpgl_k5::process_header(i != 0, v->focus, laser(v->spf), pw.state));
            if (v->injection && v->injection->start)
                pw.bytes += talvex::hpgl::normalise_injection(v->injection->start);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::VectorHeaderOutput, i));
            auto paths = fo::ordered_vector_paths(fo::vector_paths_input(*v));
            if (!paths)
                co_return GenerationOutcome::failure(paths.error());
            auto written = talvex::hpgl::write_paths(*paths, {0, 0}, pw.state, talvex::hpgl::Affine{},
                talvex::hpgl::Affine::scale(kVectorScale), false, false);
            if (!written)
                co_return GenerationOutcome::failure(written.error());
            pw.state = written->state;
            pw.bytes += v->optimize_cycles ? written->text : fo::repeated(written->text, v->cycles);
            if (v->injection && v->injection->end)
                pw.bytes += talvex::hpgl::normalise_injection(v->injection->end);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::VectorOutput, i));
            w.bytes += pw.bytes;
            w.state = pw.state;
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&entry.value)) {
            if (!visible(h->filter, *job.adapter))
                continue;
            Writer pw{"", w.state};
            pw.take(talvex::gen_k5::hpgl_k5::focus_commands(i != 0, h->focus, pw.state));
            if (h->injection && h->injection->start)
                pw.bytes += talvex::hpgl::normalise_injection(h->injection->start);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::HatchHeaderOutput, i));
            auto contours = co_await fo::hatch_contours(ys, *fo::drawing_of(h->filter), i, h->isolate_shapes,
                !s.debug.has(settings::DebugFlag::NoCombineInIsolateShapes));
            if (!contours)
                co_return GenerationOutcome::failure(contours.error());
            std::string block;
            for (const auto& pattern : h->patterns) {
                // A disabled pattern is never lased.
                if (!pattern.is_enabled())
                    continue;
                auto params = talvex::gen_k5::hpgl_k5::pattern_laser_commands(laser(pattern.spf), pw.state);
                block += params.bytes;
                pw.state = params.state;
                auto lines = talvex::hatch::pattern_lines(*contours, pattern.pattern_type, 1200, pattern.passes);
                if (!lines)
                    co_return GenerationOutcome::failure(lines.error());
                path::Point start{0, 0};
                auto out = talvex::generators::helpers::write_vector_output(pw.state, start, std::move(*lines),
                    h->optimize_hatch_sort, talvex::hpgl::Affine::scale(kHatchScale), false);
                if (!out)
                    co_return GenerationOutcome::failure(out.error());
                block += out->text;
                pw.state = out->state;
            }
            pw.bytes += fo::repeated(block, h->cycles);
            if (h->injection && h->injection->end)
                pw.bytes += talvex::hpgl::normalise_injection(h->injection->end);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::HatchOutput, i));
            w.bytes += pw.bytes;
            w.state = pw.state;
        }
    }
    if (auto st = w.take(talvex::language::return_to_pjl(w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (auto st = w.take(talvex::language::switch_language(Lang::PJL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (w.state.language != Lang::PJL)
        co_return GenerationOutcome::failure("Cannot insert PJL end of job when the language state isn't PJL");
    w.bytes += "@PJL EOJ \r\n";
    w.bytes.append(4096, ' ');
    co_return talvex::Bytes(w.bytes.begin(), w.bytes.end());
}

} // namespace

std::vector<GenerationStage> build_stage_list(const SettingsGeneric& s)
{
    std::vector<GenerationStage> list{GenerationStage::plain(Kind::PreProcessParsingFinished),
        GenerationStage::plain(Kind::PreProcessFinished)};
    uint64_t i = 0;
    for (const auto& p : s.processes) {
        if (!p.enabled() || p.kind() == settings::ProcessKind::Backstop)
            continue;
        if (p.kind() == settings::ProcessKind::Vector) {
            list.push_back(GenerationStage::process(Kind::VectorHeaderOutput, i));
            list.push_back(GenerationStage::process(Kind::VectorOutput, i));
        } else if (p.kind() == settings::ProcessKind::Hatch) {
            for (Kind k : {Kind::HatchHeaderOutput, Kind::HatchVerticesGenerated, Kind::HatchContoursGenerated,
                     Kind::HatchOutput})
                list.push_back(GenerationStage::process(k, i));
        }
        ++i;
    }
    return list;
}

Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model)
{
    if (machine_model < 0)
        co_return GenerationOutcome::failure(settings::MachineModel::unknown_index_text(static_cast<uint32_t>(machine_model)));
    auto checked = intake_settings(settings_text, static_cast<uint32_t>(machine_model));
    if (!checked)
        co_return GenerationOutcome::failure(checked.error());
    Job job;
    job.machine_model = machine_model;
    auto prepared = talvex::svg_prep::prepare_svg(machine_model, svg, checked->svg_origin, fonts,
        checked->generic_font_families);
    if (!prepared)
        co_return GenerationOutcome::failure(prepared.error());
    job.prepared = std::make_shared<talvex::svg_prep::PreparedSvg>(std::move(*prepared));
    job.adapter = std::make_shared<talvex::svg_prep::PreparedSvgAdapter>(job.prepared);
    auto ready = process_svg::prepare_processes(std::move(*checked), *job.adapter, process_svg::processes_rules());
    if (!ready)
        co_return GenerationOutcome::failure(ready.error());
    job.settings = std::move(*ready);
    yg::set_stage_list(ys, build_stage_list(job.settings));
    co_await yg::yield_stage(ys, GenerationStage::plain(Kind::PreProcessParsingFinished));
    const bool allow_empty = job.settings.debug.has(settings::DebugFlag::AllowEmptyProcesses);
    auto kept = validation::require_process_graphics(job.settings.processes, allow_empty, *job.adapter);
    if (!kept)
        co_return GenerationOutcome::failure(kept.error());
    for (auto& p : *kept)
        if (p.kind() != settings::ProcessKind::Backstop && (allow_empty || visible_process(p, *job.adapter)))
            job.output.push_back(std::move(p));
    co_await yg::yield_stage(ys, GenerationStage::plain(Kind::PreProcessFinished));
    co_return co_await generate_print_file(ys, job);
}

} // namespace gen_k5
