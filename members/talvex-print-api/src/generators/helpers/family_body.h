// The steps of a family generator that every family takes alike: reading
// and schema-checking the settings, preparing the job with the two
// pre-processing stages, writing a vector or a hatch process in HP-GL/2, and
// ending the file. Each family supplies its own headers and scales.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/family_output.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"
#include "members/talvex-print-api/src/generators/helpers/subpath_writer.h"
#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "members/talvex-print-api/src/settings/debugoutput.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"

namespace talvex::family_body {

// The bytes written so far and the language state they end in.
struct Writer {
    family_output::PrintFileBuffer bytes;
    LanguageState state;
    Status take(const StateBytesOr& r)
    {
        if (!r)
            return Status::failure(r.error());
        take(*r);
        return {};
    }
    void take(const StateBytes& r)
    {
        bytes += r.bytes;
        state = r.state;
    }
};

// Parses the settings, validates them against the schema of the model's
// family and reads them into the family's record.
template <class Settings, class Read>
ErrorOr<Settings> read_settings_checked(std::string_view text, int32_t machine_model, Read read)
{
    using R = ErrorOr<Settings>;
    if (machine_model < 0 || !settings::MachineModel::from_index(static_cast<uint32_t>(machine_model)))
        return R::failure(settings::MachineModel::unknown_index_text(static_cast<uint32_t>(machine_model)));
    auto document = settings::parse_json(text);
    if (!document)
        return R::failure(document.error());
    auto schema = validation::settings_schema_for_machine(machine_model);
    if (!schema)
        return R::failure(schema.error());
    if (auto report = validation::validate_json(*schema, *document))
        return R::failure(*report);
    return read(*document);
}

// Every checked settings record ends with the backstop process.
template <class Settings>
void append_backstop(Settings& s)
{
    settings::BackstopProcess backstop;
    backstop.name = "backstop process";
    backstop.filter.filter = settings::Filter{};
    typename Settings::ProcessType p;
    p.value = std::move(backstop);
    s.processes.push_back(std::move(p));
}

template <class Settings>
struct PreparedJob {
    Settings settings;
    // The enabled processes that keep graphics (all enabled ones when empty
    // processes are allowed), in list order.
    std::vector<typename Settings::ProcessType> kept;
    std::shared_ptr<svg_prep::PreparedSvg> prepared;
    std::shared_ptr<svg_prep::PreparedSvgAdapter> adapter;
    int32_t machine_model = 0;
};

// The settings writer of a family, for the debug document.
template <class Settings>
using SettingsWriter = std::string (*)(const Settings&);

// In debug mode, the entries the settings' debug flags ask for: the settings
// as written back by the family's writer, and the drawing of every process.
template <class Settings>
Status collect_debug_output(debug::DebugOutput* debug, const Settings& s, SettingsWriter<Settings> write)
{
    if (!debug)
        return {};
    const bool wanted = s.debug.has(settings::DebugFlag::JsonDeserializedSettings);
    return debug::collect_debug_output(debug, s, wanted && write ? write(s) : std::string());
}

// The result of a generation: the print file, or in debug mode the debug
// document with the print file in it.
inline GenerationOutcome finish_outcome(GenerationOutcome file, debug::DebugOutput* debug)
{
    if (!file || !debug)
        return file;
    debug::attach_output_prn(*debug, *file);
    const std::string text = debug->to_json();
    return Bytes(text.begin(), text.end());
}

// Prepares the SVG and the processes, collects the debug entries (debug mode
// only), installs the stage list and reports the two pre-processing stages,
// refusing a job without graphics. With `all_graphics` the whole drawing is
// wanted (svg_prep::whole_drawing hands it over), instead of keeping an
// untouched copy of its tree.
template <class Settings, class Prepare, class Plan>
Task<ErrorOr<PreparedJob<Settings>>> prepare_job(yielding_generator::YieldState& ys, Settings checked,
    const std::string& svg, const FontFiles& fonts, int32_t machine_model, Prepare prepare, Plan plan,
    debug::DebugOutput* debug = nullptr, SettingsWriter<Settings> write = nullptr, bool all_graphics = false)
{
    using R = ErrorOr<PreparedJob<Settings>>;
    using Kind = GenerationStage::Kind;
    PreparedJob<Settings> job;
    job.machine_model = machine_model;
    // The generation's own copy of the text is read where it lies (it is let
    // go of right after); a text held elsewhere is read from a copy.
    auto prepared = ys.source_svg == &svg
        ? svg_prep::prepare_svg_in_place(machine_model, std::move(*ys.source_svg), checked.svg_origin, fonts,
              checked.generic_font_families, !all_graphics)
        : svg_prep::prepare_svg(machine_model, svg, checked.svg_origin, fonts, checked.generic_font_families,
              !all_graphics);
    // The text is read: `svg` is not used again.
    yielding_generator::release_source_svg(ys);
    if (!prepared)
        co_return R::failure(prepared.error());
    job.prepared = std::make_shared<svg_prep::PreparedSvg>(std::move(*prepared));
    job.prepared->whole_wanted = all_graphics;
    job.adapter = std::make_shared<svg_prep::PreparedSvgAdapter>(job.prepared, debug != nullptr);
    auto ready = prepare(std::move(checked), *job.adapter);
    if (!ready)
        co_return R::failure(ready.error());
    job.settings = std::move(*ready);
    if (auto st = collect_debug_output(debug, job.settings, write); !st)
        co_return R::failure(st.error());
    yielding_generator::set_stage_list(ys, plan(job.settings));
    co_await yielding_generator::yield_stage(ys, GenerationStage::plain(Kind::PreProcessParsingFinished));
    auto kept = validation::require_process_graphics(job.settings.processes,
        job.settings.debug.has(settings::DebugFlag::AllowEmptyProcesses), *job.adapter);
    if (!kept)
        co_return R::failure(kept.error());
    job.kept = std::move(*kept);
    co_await yielding_generator::yield_stage(ys, GenerationStage::plain(Kind::PreProcessFinished));
    co_return std::move(job);
}

// The graphics of a process; none for a kind without.
template <class Process>
const settings::ProcessGraphics* graphics_of(const Process& p)
{
    return std::visit(
        [](const auto& x) -> const settings::ProcessGraphics* {
            if constexpr (requires { x.filter.tree; })
                return &x.filter;
            else
                return nullptr;
        },
        p.value);
}

// The engrave operations of a process; none for a kind without.
template <class Process>
const std::vector<settings::EngraveOperationGeneric>* operations_of(const Process& p)
{
    return std::visit(
        [](const auto& x) -> const std::vector<settings::EngraveOperationGeneric>* {
            if constexpr (requires { x.operations; })
                return &x.operations;
            else
                return nullptr;
        },
        p.value);
}

// Graphics with a box of some width or height.
inline bool visible(const settings::ProcessGraphics& g, const process_svg::SvgPreparation& drawing)
{
    if (!g.tree)
        return false;
    const auto box = drawing.bounding_box(*g.tree);
    return box && !((*box)[2] == 0 && (*box)[3] == 0);
}

// How a family writes coordinates.
struct PathForm {
    double scale = 1;
    bool beziers = false;
    bool decimals = false;
};

// A vector process: its header, start injection, ordered paths (cycles) and
// end injection, appended to `out` with its two stages. Nothing for
// graphics without a visible box.
template <class Vector>
Task<Status> vector_process(yielding_generator::YieldState& ys, family_output::PrintFileBuffer& out, LanguageState& state,
    const Vector& v, uint64_t index, const process_svg::SvgPreparation& drawing,
    const std::function<StateBytes(LanguageState)>& header, PathForm form)
{
    using Kind = GenerationStage::Kind;
    if (!visible(v.filter, drawing))
        co_return Status{};
    Writer pw{{}, state};
    pw.take(header(pw.state));
    if (v.injection && v.injection->start)
        pw.bytes += hpgl::normalise_injection(v.injection->start);
    co_await yielding_generator::yield_stage(ys, GenerationStage::process(Kind::VectorHeaderOutput, index));
    // The ordered paths are written as they come, not held; a restart of the
    // ordering begins the text again.
    const auto fresh_writer = [&] {
        return hpgl::SubpathWriter({0, 0}, pw.state, hpgl::Affine::scale(form.scale).after(hpgl::Affine{}),
            form.beziers, form.decimals);
    };
    auto writer = fresh_writer();
    auto ordered = family_output::ordered_vector_paths(family_output::vector_paths_input(v),
        [&writer](const path::PathElement& e) { writer.add(e); }, [&] { writer = fresh_writer(); });
    if (!ordered)
        co_return Status::failure(ordered.error());
    auto text = writer.finish();
    if (!text)
        co_return Status::failure(text.error());
    pw.state = text->state;
    pw.bytes.append_repeated(std::move(text->text), v.optimize_cycles ? 1 : v.cycles);
    if (v.injection && v.injection->end)
        pw.bytes += hpgl::normalise_injection(v.injection->end);
    co_await yielding_generator::yield_stage(ys, GenerationStage::process(Kind::VectorOutput, index));
    out += std::move(pw.bytes);
    state = pw.state;
    co_return Status{};
}

// A hatch process: header, start injection, outline and contours, every
// enabled pattern (a disabled one is never lased) with its laser commands
// and lines, the pattern block `cycles` times, end injection; four stages.
template <class Hatch>
Task<Status> hatch_process(yielding_generator::YieldState& ys, family_output::PrintFileBuffer& out, LanguageState& state,
    const Hatch& h, uint64_t index, const process_svg::SvgPreparation& drawing, bool combine,
    const std::function<StateBytes(LanguageState)>& header,
    const std::function<StateBytes(uint64_t, const typename decltype(h.patterns)::value_type&, LanguageState)>& pattern_header,
    PathForm form, path::Point* carried_point)
{
    using Kind = GenerationStage::Kind;
    if (!visible(h.filter, drawing))
        co_return Status{};
    Writer pw{{}, state};
    pw.take(header(pw.state));
    if (h.injection && h.injection->start)
        pw.bytes += hpgl::normalise_injection(h.injection->start);
    co_await yielding_generator::yield_stage(ys, GenerationStage::process(Kind::HatchHeaderOutput, index));
    auto contours = co_await family_output::hatch_contours(ys, *family_output::drawing_of(h.filter), index,
        h.isolate_shapes, combine);
    if (!contours)
        co_return Status::failure(contours.error());
    // The pattern block is written into print file pieces, handed over
    // whole when it is lased once.
    family_output::PrintFileBuffer block;
    for (size_t k = 0; k < h.patterns.size(); ++k) {
        const auto& pattern = h.patterns[k];
        if (!pattern.is_enabled())
            continue;
        auto params = pattern_header(k, pattern, pw.state);
        block += params.bytes;
        pw.state = params.state;
        path::Point fresh{0, 0};
        path::Point& current = carried_point ? *carried_point : fresh;
        const auto transform = hpgl::Affine::scale(form.scale);
        if (h.optimize_hatch_sort) {
            // Sorted: each group's lines held packed while the groups'
            // order is found, then written joined as they are read back.
            auto written = generators::helpers::write_joined_output(block, pw.state, current,
                [&](const std::function<void(const path::PathElement&)>& emit) {
                    return hatch::sorted_pattern_lines_each(*contours, pattern.pattern_type, 1200, pattern.passes, emit);
                },
                transform, form.decimals);
            if (!written)
                co_return Status::failure(written.error());
            pw.state = *written;
            continue;
        }
        // Lines in the groups' order, written piece by piece as they come.
        const auto write = [&](path::BezierPath&& lines) -> Status {
            if (lines.empty())
                return {};
            std::vector<path::BezierPath> one;
            one.push_back(std::move(lines));
            auto written = generators::helpers::write_vector_output(block, pw.state, current, std::move(one), false,
                transform, form.decimals);
            if (!written)
                return Status::failure(written.error());
            pw.state = *written;
            return {};
        };
        if (pattern.passes == 1) {
            // Once: each group's lines are written as soon as they are made
            // and let go of.
            for (const auto& group : *contours)
                if (auto st = hatch::pattern_lines_each(group, pattern.pattern_type, 1200, write); !st)
                    co_return st;
            continue;
        }
        // Several passes: the lines are made once, held packed, and read
        // back for each pass.
        if (auto st = hatch::repeated_pattern_lines_each(*contours, pattern.pattern_type, 1200, pattern.passes, write);
            !st)
            co_return st;
    }
    pw.bytes.append_repeated(std::move(block), h.cycles);
    if (h.injection && h.injection->end)
        pw.bytes += hpgl::normalise_injection(h.injection->end);
    co_await yielding_generator::yield_stage(ys, GenerationStage::process(Kind::HatchOutput, index));
    out += std::move(pw.bytes);
    state = pw.state;
    co_return Status{};
}

// The universal exit, the job-name line and the switch to PCL.
inline Status start_file(Writer& w, const std::optional<settings::JobCommandInjection>& injection, std::string_view job_name)
{
    if (auto st = w.take(language::switch_language(LanguageState::Language::PJL, w.state, injection)); !st)
        return st;
    if (auto st = w.take(language::insert_pjl_job_name(job_name, w.state)); !st)
        return st;
    return w.take(language::switch_language(LanguageState::Language::PCL, w.state, injection));
}

// The return to PJL and the end-of-job line, then the trailing blanks the
// family asks for.
inline Status finish_file(Writer& w, const std::optional<settings::JobCommandInjection>& injection, size_t blanks)
{
    if (auto st = w.take(language::return_to_pjl(w.state, injection)); !st)
        return st;
    if (auto st = w.take(language::switch_language(LanguageState::Language::PJL, w.state, injection)); !st)
        return st;
    if (w.state.language != LanguageState::Language::PJL)
        return Status::failure("Cannot insert PJL end of job when the language state isn't PJL");
    w.bytes += "@PJL EOJ \r\n";
    w.bytes.append(blanks, ' ');
    return {};
}

// The job's bounds in millimetres: the debug rectangle when it is a valid
// one, else the box of the given processes' graphics.
template <class Process>
std::optional<BoundsMm> job_bounds(const std::optional<settings::Rectangle>& custom, const std::vector<Process>& processes,
    const process_svg::SvgPreparation& drawing)
{
    if (custom) {
        const BoundsMm b{custom->x, custom->y, custom->x + custom->width, custom->y + custom->height};
        if (std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom)
            && b.left < b.right && b.top < b.bottom)
            return b;
    }
    return validation::process_graphics_bounds(processes, drawing);
}

} // namespace talvex::family_body
