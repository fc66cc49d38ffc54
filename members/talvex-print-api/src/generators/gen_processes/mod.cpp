/*
 * Turns settings text and an SVG into a print file. generate validates the settings, prepares the
 * graphics into a Job and hands it to generate_print_file, which writes the PJL and PCL job
 * headers and then the enabled vector, hatch and engrave processes in list order. A LanguageState
 * travels beside the bytes, because a switch between PJL, PCL and HP-GL/2 starts from the language
 * the file is in. Failures are passed up as error values and end the generation. Process numbers
 * are positions in the whole list, so headers, stages and output must keep using the same index.
 */
#include "members/talvex-print-api/src/generators/gen_processes/mod.h"

#include <malloc.h>

#include <array>
#include <cmath>
#include <memory>

#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "members/talvex-print-api/src/generators/gen_processes/hpgl_processes.h"
#include "members/talvex-print-api/src/generators/gen_processes/pcl_processes.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingschecks.h"
#include "members/talvex-print-api/src/generators/helpers/auto_focus.h"
#include "members/talvex-print-api/src/generators/helpers/family_body.h"
#include "members/talvex-print-api/src/generators/helpers/hatch.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/generators/helpers/thumbnails.h"
#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/processdocument.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"

namespace gen_processes {

using talvex::ErrorOr;
using talvex::GenerationOutcome;
using talvex::GenerationStage;
using talvex::LanguageState;
using talvex::Task;
using Kind = GenerationStage::Kind;
using Lang = LanguageState::Language;
namespace yg = talvex::yielding_generator;
namespace fb = talvex::family_body;
namespace fo = talvex::family_output;

namespace {

// Bed sizes in inches by machine model index. Entry n of both tables describes the same machine,
// so model 3 is 48 wide and 36 high; a new model needs an entry at the same place in both.
constexpr std::array<float, 29> kBedWidth{24, 32, 36, 48, 24, 24, 36, 24, 24, 36, 24, 24, 36, 4, 6, 24, 32, 40, 32, 32, 40,
    24, 24, 16, 24, 24, 18, 24, 36};
constexpr std::array<float, 29> kBedHeight{24, 20, 24, 36, 12, 24, 24, 12, 24, 24, 12, 24, 24, 4, 6, 24, 20, 28, 20, 20,
    28, 12, 12, 12, 12, 18, 12, 12, 24};
// Plotter units per SVG user unit: 1200 per inch over 96 per inch.
constexpr double kPlotterPerUserUnit = 12.5;
using talvex::family_output::kTileLimit;
using talvex::family_output::PrintFileBuffer;

using fb::graphics_of;

// Borrows the drawing behind the process's tree and returns null for a process without graphics.
// The pointer is good only while that tree lives.
const talvex::svg_prep::Drawing* drawing_of(const ProcessGeneric& p)
{
    const auto* g = graphics_of(p);
    if (!g || !g->tree)
        return nullptr;
    return talvex::svg_prep::PreparedSvgAdapter::drawing_of(*g->tree);
}

// State shared by the steps after preparation. It lives in generate's coroutine frame and is
// passed on by reference, so it outlasts the suspensions of generate_print_file and
// engrave_process_output.
struct Job {
    fb::PreparedJob<SettingsGeneric> base;
    // The whole drawing (also a process's own when that process takes all of
    // it as it stands).
    std::shared_ptr<const talvex::svg_prep::Drawing> job_graphics;
    int32_t machine_model = 0;
    const SettingsGeneric& settings() const { return base.settings; }
};

// The PJL job header up to and including the PCL job header.
ErrorOr<talvex::StateBytes> job_header(const Job& job)
{
    using R = ErrorOr<talvex::StateBytes>;
    const auto& s = job.settings();
    const auto& inj = s.injection;
    std::string file;
    LanguageState state;
    // Appends a successful result and takes over its state; on failure neither changes. Later
    // calls read that state, so the order of the steps is the order of the file.
    auto step = [&](ErrorOr<talvex::StateBytes> r) -> talvex::Status {
        if (!r)
            return talvex::Status::failure(r.error());
        file += r->bytes;
        state = r->state;
        return {};
    };
    if (auto st = step(talvex::language::switch_language(Lang::PJL, state, inj)); !st)
        return R::failure(st.error());
    if (auto st = step(talvex::language::insert_pjl_job_name(s.job_name, state)); !st)
        return R::failure(st.error());
    if (auto st = step(talvex::language::insert_pjl_uuid(state)); !st)
        return R::failure(st.error());

    // Job box over all processes' graphics (drawing units).
    std::optional<std::array<float, 4>> job_box;
    for (const auto& p : s.processes) {
        const auto* g = graphics_of(p);
        if (!g || !g->tree)
            continue;
        auto b = job.base.adapter->bounding_box(*g->tree);
        if (!b)
            continue;
        // The adapter gives x, y, width and height, while the union needs edges: 10, 20, 30, 40
        // becomes 10, 20, 40, 60.
        const std::array<float, 4> e{(*b)[0], (*b)[1], (*b)[0] + (*b)[2], (*b)[1] + (*b)[3]};
        job_box = job_box ? std::array<float, 4>{std::min((*job_box)[0], e[0]), std::min((*job_box)[1], e[1]),
                                std::max((*job_box)[2], e[2]), std::max((*job_box)[3], e[3])}
                          : e;
    }
    // Written as a negation so that a NaN edge, for which comparisons are false, drops the box
    // just as an inverted one does. Without a box no thumbnails are made, but the PJL headers are
    // still written.
    if (job_box && !((*job_box)[2] >= (*job_box)[0] && (*job_box)[3] >= (*job_box)[1]))
        job_box.reset();

    // One slot per process, in list order. A slot stays empty for a process without a drawing, and
    // its header call then gets no thumbnail.
    std::vector<std::optional<std::string>> thumbs(s.processes.size());
    std::optional<std::string> job_thumb;
    if (job_box) {
        bool all = true;
        for (size_t i = 0; i < s.processes.size(); ++i) {
            const auto& p = s.processes[i];
            const bool empty = process_svg::is_enabled_without_graphics(p, *job.base.adapter);
            const auto* d = empty ? nullptr : drawing_of(p);
            if (!d) {
                all = false;
                continue;
            }
            auto t = talvex::thumbnails::thumbnail_png_base64(*d, *job_box);
            if (!t)
                return R::failure(t.error());
            thumbs[i] = std::move(*t);
        }
        // The job thumbnail needs a drawing from each process in the list; a single one without
        // graphics leaves it out.
        if (all && job.job_graphics) {
            // A process that took the whole drawing as it stands has the
            // job's thumbnail already (the same drawing in the same box).
            for (size_t i = 0; i < s.processes.size() && !job_thumb; ++i)
                if (drawing_of(s.processes[i]) == job.job_graphics.get() && thumbs[i])
                    job_thumb = thumbs[i];
            if (!job_thumb) {
                auto t = talvex::thumbnails::thumbnail_png_base64(*job.job_graphics, *job_box);
                if (!t)
                    return R::failure(t.error());
                job_thumb = std::move(*t);
            }
        }
    }

    // Disabled processes get a header too, since the loop numbers the whole list. Hatch pattern
    // headers follow their own process and count from zero within it: the second pattern of
    // process 3 is written with 3 and 1.
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto& p = s.processes[i];
        if (auto st = step(talvex::language::insert_pjl_process_header(p.name(), i, thumbs[i], state)); !st)
            return R::failure(st.error());
        if (const auto* h = std::get_if<HatchProcessGeneric>(&p.value))
            for (size_t k = 0; k < h->patterns.size(); ++k) {
                if (state.language != Lang::PJL)
                    return R::failure("Cannot insert PJL hatch header when the language state isn't PJL");
                if (auto st = step(talvex::language::insert_pjl_hatch_header(i, k, h->patterns[k].name, state)); !st)
                    return R::failure(st.error());
            }
    }
    if (auto st = step(talvex::language::insert_pjl_job_name(s.job_name, state)); !st)
        return R::failure(st.error());
    if (job_thumb)
        if (auto st = step(talvex::language::insert_pjl_thumbnail(*job_thumb, state)); !st)
            return R::failure(st.error());
    // pcl_processes::job_header returns plain text and does not touch the state, so the switch to
    // PCL has to come first.
    if (auto st = step(talvex::language::switch_language(Lang::PCL, state, inj)); !st)
        return R::failure(st.error());

    pcl_processes::JobGraphics graphics;
    graphics.bounds_mm = validation::process_graphics_bounds(s.processes, *job.base.adapter);
    // Handed over as a function because the search is needed only for plunger focus without a
    // custom position. It ends at the first process whose drawing has a bounding box, whatever
    // render_coverage returns for it.
    graphics.plunger_position = [&job]() -> std::optional<std::pair<float, float>> {
        for (const auto& p : job.settings().processes) {
            const auto* d = drawing_of(p);
            if (!d || !talvex::svg_prep::group_bounding_box(*d))
                continue;
            return talvex::auto_focus::render_coverage(p.kind(), *d);
        }
        return std::nullopt;
    };
    auto header = pcl_processes::job_header(s, graphics);
    if (!header)
        return R::failure(header.error());
    file += *header;
    return talvex::StateBytes{state, std::move(file)};
}

// Writes one engrave process into out. The returned bytes are empty on success, so the caller
// looks at the result just for an error.
Task<GenerationOutcome> engrave_process_output(yg::YieldState& ys, Job& job, const EngraveProcessGeneric& p,
    uint64_t index, PrintFileBuffer& out)
{
    out += pcl_processes::engrave_process_header(job.settings(), p, static_cast<int32_t>(std::min<uint64_t>(index, INT32_MAX)));
    // The start injection follows the process header and the end injection follows the last cycle,
    // so neither is repeated with the rows. With 3 cycles the order is header, start, rows three
    // times, end. The rows are rendered once and repeated as finished bytes.
    if (p.injection && p.injection->start)
        out += talvex::language::pcl_injection_bytes(p.injection->start);
    co_await yg::yield_stage(ys, GenerationStage::process(Kind::EngraveHeaderOutput, index));

    talvex::family_output::EngraveInput input{&p.filter, &p.operations, p.resolution, p.engrave_direction, p.dithering,
        p.spf.power, p.precision_sync, p.unidirectional};
    auto rows = co_await talvex::family_output::engrave_rows(ys, *job.base.prepared, input, index);
    if (!rows)
        co_return GenerationOutcome::failure(rows.error());
    out.append_repeated(std::move(*rows), p.cycles);
    if (p.injection && p.injection->end)
        out += talvex::language::pcl_injection_bytes(p.injection->end);
    co_return talvex::Bytes{};
}

Task<GenerationOutcome> generate_print_file(yg::YieldState& ys, Job& job)
{
    // Has to finish before job_graphics is released below, because the job thumbnail may be drawn
    // from it.
    auto head = job_header(job);
    if (!head)
        co_return GenerationOutcome::failure(head.error());
    // The whole drawing was needed for the job's thumbnail only. When it is
    // not a process's own, its nodes lie between those of the process
    // drawings: the pages they held go back to the system instead of staying
    // with the process.
    job.job_graphics.reset();
    malloc_trim(0);
    PrintFileBuffer file(std::move(head->bytes));
    LanguageState state = head->state;
    const auto& s = job.settings();
    const auto& inj = s.injection;
    // Checked before the loop, because the header callbacks dereference bed without a test of
    // their own.
    const auto bed = bed_size(job.machine_model);
    if (!bed)
        co_return GenerationOutcome::failure(settings::MachineModel::unknown_index_text(static_cast<uint32_t>(job.machine_model)));
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto& p = s.processes[i];
        // Skipped entries still use up their index: with three processes and process 1 disabled,
        // the output carries the numbers 0 and 2.
        if (p.kind() == settings::ProcessKind::Backstop || !p.enabled())
            continue;
        const Lang target = p.kind() == settings::ProcessKind::Engrave ? Lang::PCL : Lang::HPGL;
        auto sw = talvex::language::switch_language(target, state, inj);
        if (!sw)
            co_return GenerationOutcome::failure(sw.error());
        file += sw->bytes;
        state = sw->state;
        // Output is collected per process and joined to the file after that process has succeeded.
        // r starts as an empty success, so the vector and hatch branches set it just to report an
        // error.
        PrintFileBuffer process_buffer;
        GenerationOutcome r = talvex::Bytes{};
        if (const auto* v = std::get_if<VectorProcessGeneric>(&p.value)) {
            // Scaling comes first and the process header continues from the state it returns;
            // starting the header from st would ignore that step. The captured references stay
            // valid across the co_await, since they refer to values that live in this coroutine or
            // in the job.
            auto header = [&](LanguageState st) {
                auto scaling = hpgl_processes::scaling_commands(st, bed->first, bed->second);
                auto h = hpgl_processes::vector_process_header(scaling.state, i, *v, s.autofocus, v->spf, v->air_assist);
                return talvex::StateBytes{h.state, scaling.text + h.text};
            };
            auto st = co_await fb::vector_process(ys, process_buffer, state, *v, i, *job.base.adapter, header,
                {kPlotterPerUserUnit, v->beziers, true});
            if (!st)
                r = GenerationOutcome::failure(st.error());
        } else if (const auto* h = std::get_if<HatchProcessGeneric>(&p.value)) {
            auto header = [&](LanguageState st) {
                auto scaling = hpgl_processes::scaling_commands(st, bed->first, bed->second);
                auto hh = hpgl_processes::hatch_process_header(scaling.state, i, *h, s.autofocus, std::nullopt, h->air_assist);
                return talvex::StateBytes{hh.state, scaling.text + hh.text};
            };
            auto pattern = [](uint64_t k, const HatchPattern& pt, LanguageState st) {
                auto c = hpgl_processes::hatch_pattern_header(k, pt, st);
                return talvex::StateBytes{c.state, c.text};
            };
            // Starts at the origin for each hatch process; the position is not carried over from
            // the process before.
            path::Point current{0, 0};
            auto st = co_await fb::hatch_process(ys, process_buffer, state, *h, i, *job.base.adapter,
                !s.debug.has(settings::DebugFlag::NoCombineInIsolateShapes), header, pattern, {1.0, false, true}, &current);
            if (!st)
                r = GenerationOutcome::failure(st.error());
        } else if (const auto* e = std::get_if<EngraveProcessGeneric>(&p.value)) {
            r = co_await engrave_process_output(ys, job, *e, i, process_buffer);
        }
        if (!r)
            co_return r;
        file += std::move(process_buffer);
    }
    // The writer takes the state along with the bytes, so that the file is finished from the
    // language it is in after the last switch.
    fb::Writer w{std::move(file), state};
    if (auto st = fb::finish_file(w, inj, 0); !st)
        co_return GenerationOutcome::failure(st.error());
    co_return w.bytes.take_bytes();
}

} // namespace

// The length of kBedWidth serves as the limit for both tables. Index 28 gives 36 by 24 inches; 29
// and negative values give none, which callers must handle.
std::optional<std::pair<float, float>> bed_size(int32_t machine_model)
{
    if (machine_model < 0 || machine_model >= static_cast<int32_t>(kBedWidth.size()))
        return std::nullopt;
    return std::pair{kBedWidth[machine_model], kBedHeight[machine_model]};
}

ErrorOr<SettingsGeneric> validate(std::string_view text, int32_t machine_model)
{
    using R = ErrorOr<SettingsGeneric>;
    auto record = fb::read_settings_checked<SettingsGeneric>(text, machine_model, read_settings);
    if (!record)
        return record;
    bool any = false;
    // A backstop does not count, even when it is enabled, because generate_print_file writes no
    // output for it. An empty list fails here too.
    for (const auto& p : record->processes)
        any = any || (p.kind() != settings::ProcessKind::Backstop && p.enabled());
    if (!any)
        return R::failure("Zero enabled processes found, at least one enabled process is needed");
    const auto model = settings::MachineModel::from_index(static_cast<uint32_t>(machine_model));
    if (auto report = validate_machine_capabilities(*record, *model))
        return R::failure(report->text());
    // Added after the checks, so they see the process list as it was read. Appending also leaves
    // the indices of the existing processes unchanged.
    fb::append_backstop(*record);
    return record;
}

// Apart from the debug flag, which also lets in disabled and backstop processes, the test is the
// one generate_print_file uses to pick what it writes. A change to one needs the same change in
// the other, or the announced stages no longer match the output.
std::vector<GenerationStage> build_stage_list(const SettingsGeneric& s)
{
    auto list = fo::preprocessing_stages();
    const bool all = s.debug.has(settings::DebugFlag::AllowEmptyProcesses);
    for (size_t i = 0; i < s.processes.size(); ++i) {
        const auto& p = s.processes[i];
        const auto* e = std::get_if<EngraveProcessGeneric>(&p.value);
        // Resolution, direction and operations are taken from engrave processes; the other kinds
        // pass 0, Up and null.
        if ((p.kind() != settings::ProcessKind::Backstop && p.enabled()) || all)
            fo::append_process_stages(list, p.kind(), i, graphics_of(p), e ? e->resolution : 0,
                e ? e->engrave_direction : settings::EngravingDirection::Up, e ? &e->operations : nullptr);
    }
    return list;
}

Task<GenerationOutcome> generate(yg::YieldState& ys, const std::string& settings_text, const std::string& svg,
    const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode)
{
    debug::DebugOutput document; // filled only in debug mode
    // Null means print-file mode. The same pointer goes to prepare_job and finish_outcome, so
    // entries gathered on the way end up in one document.
    debug::DebugOutput* const debug = debug_mode ? &document : nullptr;
    auto checked = validate(settings_text, machine_model);
    if (!checked)
        co_return GenerationOutcome::failure(checked.error());
    auto prepare = [](SettingsGeneric s, const process_svg::SvgPreparation& d) {
        return process_svg::prepare_processes(std::move(s), d, process_svg::processes_rules());
    };
    auto prepared = co_await fb::prepare_job(ys, std::move(*checked), svg, fonts, machine_model, prepare,
        [](const SettingsGeneric& s) { return build_stage_list(s); }, debug, serialize, true);
    if (!prepared)
        co_return GenerationOutcome::failure(prepared.error());
    Job job;
    job.base = std::move(*prepared);
    job.machine_model = machine_model;
    // Needs the prepared job, so it follows the move into job.base. The pointer is dropped again
    // once the job header is written.
    auto all = talvex::svg_prep::whole_drawing(*job.base.prepared);
    if (!all)
        co_return GenerationOutcome::failure(all.error());
    job.job_graphics = std::move(*all);
    co_return fb::finish_outcome(co_await generate_print_file(ys, job), debug);
}

} // namespace gen_processes
