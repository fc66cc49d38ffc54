#include "members/talvex-print-api/src/generators/gen_sorvek/mod.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/jobpreparation.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/sorvek_commands.h"
#include "members/talvex-print-api/src/generators/helpers/family_output.h"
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

namespace {

constexpr talvex::family_rules::RuleSet kRules{"Sorvek", true};

talvex::LaserParameters laser(const settings::SpfSorvekVector& v) { return {v.speed, v.power, v.frequency}; }
talvex::LaserParameters laser(const settings::SpfSorvekEngrave& e) { return {e.speed, e.power, e.frequency}; }

std::optional<talvex::LaserTypeDigit> laser_digit(const std::optional<settings::LaserType>& t)
{
    if (!t)
        return std::nullopt;
    return static_cast<talvex::LaserTypeDigit>(*t == settings::LaserType::CO2 ? 0 : *t == settings::LaserType::Fiber ? 1 : 2);
}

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

talvex::gen_sorvek::SorvekJobValues job_values(const SettingsGeneric& s, const std::vector<ProcessGeneric>& output)
{
    talvex::gen_sorvek::SorvekJobValues j;
    j.engrave_resolution = s.engrave_resolution;
    j.copies = s.copies;
    j.direction_down = s.engrave_direction == settings::EngravingDirection::Down;
    j.vector_grid = s.vector_grid;
    j.rotary = static_cast<talvex::gen_sorvek::SorvekJobValues::Rotary>(s.rotary.kind);
    j.rotary_diameter_mm = s.rotary.diameter;
    j.autofocus = s.autofocus_on;
    j.vector_speed_half = s.vector_speed_half;
    j.vector_power_comp = s.vector_power_comp;
    j.job_alignment = s.job_alignment;
    j.process_count = output.size();
    if (!output.empty())
        std::visit(
            [&](const auto& p) {
                if constexpr (requires { p.laser_type; })
                    j.first_process_laser_type = laser_digit(p.laser_type);
            },
            output.front().value);
    return j;
}

bool visible(const settings::ProcessGraphics& g, const process_svg::SvgPreparation& drawing)
{
    if (!g.tree)
        return false;
    const auto box = drawing.bounding_box(*g.tree);
    return box && !((*box)[2] == 0 && (*box)[3] == 0);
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

struct Job {
    SettingsGeneric settings;
    std::vector<ProcessGeneric> output;
    std::shared_ptr<talvex::svg_prep::PreparedSvg> prepared;
    std::shared_ptr<talvex::svg_prep::PreparedSvgAdapter> adapter;
    int32_t machine_model = 16;
};

Task<GenerationOutcome> write_print_file(yg::YieldState& ys, Job& job)
{
    const auto& s = job.settings;
    const bool dual = talvex::gen_sorvek::dual_laser(static_cast<uint32_t>(job.machine_model));
    const auto jv = job_values(s, job.output);
    Writer w;
    if (auto st = w.take(talvex::language::switch_language(Lang::PJL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (auto st = w.take(talvex::language::insert_pjl_job_name(s.job_name, w.state)); !st)
        co_return GenerationOutcome::failure(st.error());
    if (auto st = w.take(talvex::language::switch_language(Lang::PCL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    std::optional<talvex::BoundsMm> bounds;
    if (const auto& r = s.debug.custom_trace_bounds; r && r->width > 0 && r->height > 0)
        bounds = talvex::BoundsMm{r->x, r->y, r->x + r->width, r->y + r->height};
    else
        bounds = validation::process_graphics_bounds(job.output, *job.adapter);
    if (!bounds || !std::isfinite(bounds->left) || !std::isfinite(bounds->right) || !std::isfinite(bounds->top)
        || !std::isfinite(bounds->bottom) || !(bounds->left < bounds->right) || !(bounds->top < bounds->bottom))
        co_return GenerationOutcome::failure("Unable to get the bounding box for the svg.");
    auto header = talvex::gen_sorvek::pcl_sorvek::job_header(jv, *bounds, dual, job.output.size() >= 2);
    if (!header)
        co_return GenerationOutcome::failure(header.error());
    w.bytes += *header;

    for (size_t i = 0; i < job.output.size(); ++i) {
        const auto* e = std::get_if<EngraveProcessGeneric>(&job.output[i].value);
        if (!e)
            continue;
        std::string out = talvex::gen_sorvek::pcl_sorvek::engrave_process_header(jv, i != 0, command_values(*e), dual);
        if (e->injection && e->injection->start)
            out += talvex::language::pcl_injection_bytes(e->injection->start);
        co_await yg::yield_stage(ys, GenerationStage::process(Kind::EngraveHeaderOutput, i));
        fo::EngraveInput input{&e->filter, &e->operations, s.engrave_resolution, s.engrave_direction, e->dithering,
            static_cast<float>(e->spf.power), e->precision_sync, false};
        auto rows = co_await fo::engrave_rows(ys, *job.prepared, input, i);
        if (!rows)
            co_return GenerationOutcome::failure(rows.error());
        out += fo::repeated(*rows, e->cycles);
        if (e->injection && e->injection->end)
            out += talvex::language::pcl_injection_bytes(e->injection->end);
        w.bytes += out;
    }
    w.bytes += talvex::gen_sorvek::pcl_sorvek::vector_header(jv, *bounds);
    if (auto st = w.take(talvex::language::switch_language(Lang::HPGL, w.state, s.injection)); !st)
        co_return GenerationOutcome::failure(st.error());
    w.take(talvex::gen_sorvek::hpgl_sorvek::vector_grid_commands(jv, w.state));

    const double vector_scale = double(s.engrave_resolution) / 96.0;
    const double hatch_scale = double(s.engrave_resolution) / 1200.0;
    path::Point current{0, 0};
    for (size_t i = 0; i < job.output.size(); ++i) {
        const auto& entry = job.output[i];
        if (const auto* v = std::get_if<VectorProcessGeneric>(&entry.value)) {
            if (!visible(v->filter, *job.adapter))
                continue;
            Writer pw{"", w.state};
            pw.take(talvex::gen_sorvek::hpgl_sorvek::vector_process_header(jv, i != 0, command_values(*v), pw.state, dual));
            if (v->injection && v->injection->start)
                pw.bytes += talvex::hpgl::normalise_injection(v->injection->start);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::VectorHeaderOutput, i));
            auto paths = fo::ordered_vector_paths(fo::vector_paths_input(*v));
            if (!paths)
                co_return GenerationOutcome::failure(paths.error());
            auto text = talvex::hpgl::write_paths(*paths, {0, 0}, pw.state, talvex::hpgl::Affine{},
                talvex::hpgl::Affine::scale(vector_scale), v->beziers, false);
            if (!text)
                co_return GenerationOutcome::failure(text.error());
            pw.state = text->state;
            current = text->current;
            pw.bytes += v->optimize_cycles ? text->text : fo::repeated(text->text, v->cycles);
            if (v->injection && v->injection->end)
                pw.bytes += talvex::hpgl::normalise_injection(v->injection->end);
            co_await yg::yield_stage(ys, GenerationStage::process(Kind::VectorOutput, i));
            w.bytes += pw.bytes;
            w.state = pw.state;
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&entry.value)) {
            if (!visible(h->filter, *job.adapter))
                continue;
            Writer pw{"", w.state};
            pw.take(talvex::gen_sorvek::hpgl_sorvek::focus_commands(jv, i != 0, h->focus, pw.state));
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
                auto params = talvex::gen_sorvek::hpgl_sorvek::pattern_laser_commands(laser(pattern.spf), pw.state);
                block += params.bytes;
                pw.state = params.state;
                auto lines = talvex::hatch::pattern_lines(*contours, pattern.pattern_type, 1200, pattern.passes);
                if (!lines)
                    co_return GenerationOutcome::failure(lines.error());
                auto out = talvex::generators::helpers::write_vector_output(pw.state, current, std::move(*lines),
                    h->optimize_hatch_sort, talvex::hpgl::Affine::scale(hatch_scale), false);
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

std::optional<std::string> check_engrave_resolution(uint16_t r)
{
    static constexpr uint16_t kAllowed[] = {75, 150, 200, 300, 400, 600, 1200};
    if (std::find(std::begin(kAllowed), std::end(kAllowed), r) == std::end(kAllowed))
        return "Invalid engrave resolution has been specified: " + talvex::format::integer(r);
    return std::nullopt;
}

ErrorOr<SettingsGeneric> check_settings(std::string_view text, int32_t machine_model)
{
    using R = ErrorOr<SettingsGeneric>;
    auto model = settings::MachineModel::from_index(static_cast<uint32_t>(machine_model));
    if (machine_model < 0 || !model)
        return R::failure(settings::MachineModel::unknown_index_text(static_cast<uint32_t>(machine_model)));
    auto document = settings::parse_json(text);
    if (!document)
        return R::failure(document.error());
    auto schema = validation::settings_schema_for_machine(machine_model);
    if (!schema)
        return R::failure(schema.error());
    if (auto report = validation::validate_json(*schema, *document))
        return R::failure(*report);
    auto record = read_settings(*document);
    if (!record)
        return record;
    auto report = talvex::family_rules::job_rules(*record, *model, kRules, check_engrave_resolution(record->engrave_resolution));
    if (auto msg = validation::check_rotary(record->rotary, *model))
        report.add(validation::FieldPath().key("rotary"), *msg);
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

std::vector<GenerationStage> stage_plan(const SettingsGeneric& s)
{
    std::vector<GenerationStage> list{GenerationStage::plain(Kind::PreProcessParsingFinished),
        GenerationStage::plain(Kind::PreProcessFinished)};
    uint64_t k = 0;
    for (const auto& p : s.processes) {
        if (!written(p))
            continue;
        if (const auto* e = std::get_if<EngraveProcessGeneric>(&p.value)) {
            list.push_back(GenerationStage::process(Kind::EngraveHeaderOutput, k));
            if (const auto* d = fo::drawing_of(e->filter)) {
                const auto plan = talvex::raster::rasterize_paths(s.engrave_resolution,
                    s.engrave_direction == settings::EngravingDirection::Down, {}, *d, fo::kTileLimit);
                for (size_t t = 0; t < plan.tiles.size(); ++t)
                    list.push_back(GenerationStage::engrave_tile(k, t));
            }
        } else if (p.kind() == settings::ProcessKind::Vector) {
            list.push_back(GenerationStage::process(Kind::VectorHeaderOutput, k));
            list.push_back(GenerationStage::process(Kind::VectorOutput, k));
        } else {
            for (Kind kind : {Kind::HatchHeaderOutput, Kind::HatchVerticesGenerated, Kind::HatchContoursGenerated,
                     Kind::HatchOutput})
                list.push_back(GenerationStage::process(kind, k));
        }
        ++k;
    }
    return list;
}

Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model)
{
    auto checked = check_settings(settings_text, machine_model);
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
    auto ready = prepare_job(std::move(*checked), *job.adapter);
    if (!ready)
        co_return GenerationOutcome::failure(ready.error());
    job.settings = std::move(*ready);
    // The written list is the one the plan numbers: enabled processes without the backstop.
    yg::set_stage_list(ys, stage_plan(job.settings));
    co_await yg::yield_stage(ys, GenerationStage::plain(Kind::PreProcessParsingFinished));
    const bool allow_empty = job.settings.debug.has(settings::DebugFlag::AllowEmptyProcesses);
    auto kept = validation::require_process_graphics(job.settings.processes, allow_empty, *job.adapter);
    if (!kept)
        co_return GenerationOutcome::failure(kept.error());
    for (auto& p : *kept)
        if (written(p))
            job.output.push_back(std::move(p));
    co_await yg::yield_stage(ys, GenerationStage::plain(Kind::PreProcessFinished));
    co_return co_await write_print_file(ys, job);
}

} // namespace gen_sorvek
