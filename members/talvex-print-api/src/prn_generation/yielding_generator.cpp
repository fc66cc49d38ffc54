/*
 * Runs a family generator as a chain of coroutines that pauses at yield points and reports through
 * a Channel. GenerationTask::resume marks the channel and wakes the coroutine that paused last;
 * the next yield point leaves its record and handle there, and control falls back to resume. The
 * outermost coroutine, run_body, looks up the family for the machine model and awaits it, so the
 * generation ends when run_body does. A mutex guards the registry, but the channel has no lock:
 * only one thread at a time may drive a task.
 */
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

#include <array>
#include <mutex>
#include <stdexcept>

#include "members/talvex-common/src/libcpp_common.h"

namespace talvex::yielding_generator {

namespace {

struct FamilyEntries {
    FamilyEntry print_file;
    FamilyEntry debug;
};

std::mutex& registry_mutex()
{
    static std::mutex m;
    return m;
}

// Callers hold registry_mutex() for as long as they use the reference.
std::array<FamilyEntries, 4>& families()
{
    static std::array<FamilyEntries, 4> f;
    return f;
}

std::optional<FamilyEntry> family_for(int32_t machine_model, bool print_file_output)
{
    const uint32_t type = generator_type_for_model(static_cast<uint32_t>(machine_model));
    // A negative model is refused whatever type its cast value maps to; the bound of 3 keeps the
    // index inside the array.
    if (machine_model < 0 || type > 3)
        return std::nullopt;
    std::lock_guard lock(registry_mutex());
    const auto& e = families()[type];
    const FamilyEntry& entry = print_file_output ? e.print_file : e.debug;
    if (!entry)
        return std::nullopt;
    // Copied while the lock is held, so replacing or clearing the registry later does not affect a
    // generation that uses this entry.
    return entry;
}

} // namespace

void register_family(uint32_t generator_type, FamilyEntry print_file_entry, FamilyEntry debug_entry)
{
    if (generator_type > 3)
        return;
    std::lock_guard lock(registry_mutex());
    // Registering a type again replaces both entries; an empty entry counts as not registered.
    families()[generator_type] = FamilyEntries{std::move(print_file_entry), std::move(debug_entry)};
}

void unregister_families()
{
    std::lock_guard lock(registry_mutex());
    families() = {};
}

ProgressRecord stage_progress(const std::optional<std::vector<GenerationStage>>& list, const GenerationStage& stage)
{
    if (!list) {
        print_line("Stage list has not been initialized yet!!\n");
        return ProgressRecord::nothing();
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] == stage) {
            ProgressRecord r;
            r.kind = 1;
            r.stage_name = stage.display_text();
            r.stage_json = stage.to_json();
            r.has_stage = true;
            r.stage_index = i;
            r.stage_count = list->size();
            // The share of stages before this one: the last of four has index 3 and gives 0.75. A
            // stage listed twice reports its first position.
            r.fraction = static_cast<float>(i) / static_cast<float>(list->size());
            return r;
        }
    }
    print_line("Found unexpected stage " + stage.debug_text() + "!\n");
    return ProgressRecord::nothing();
}

void set_stage_list(YieldState& state, std::vector<GenerationStage> list)
{
    state.stage_list = std::move(list);
}

// Returning void hands control to whoever resumed the chain, here GenerationTask::resume, which
// then reads the channel.
void YieldAwaiter::await_suspend(std::coroutine_handle<> h)
{
    Channel& c = *state->channel;
    c.record = stage_progress(state->stage_list, stage);
    c.state = Channel::State::Yielded;
    c.suspended = h;
}

void YieldAwaiter::await_resume()
{
    // With yielding off the coroutine was not suspended, so there is no resume to consume.
    if (!state->yielding_on)
        return;
    Channel& c = *state->channel;
    if (c.state != Channel::State::Resume)
        throw std::logic_error("generation resumed without a resume in its channel");
    // Uses up the resume, so that waking the coroutine again without the driver throws above.
    c.state = Channel::State::Empty;
}

void release_source_svg(YieldState& state)
{
    // The swap gives the text's memory to a temporary that frees it; clear() could keep the
    // capacity. A second call finds null and does nothing.
    if (state.source_svg)
        std::string().swap(*state.source_svg);
    state.source_svg = nullptr;
}

YieldAwaiter yield_stage(YieldState& state, GenerationStage stage)
{
    return YieldAwaiter{&state, stage};
}

// What the coroutines reach by pointer and reference; it must stay in place until task_ is
// destroyed.
struct GenerationTask::Frame {
    StartParameters params;
    YieldState yield_state;
};

namespace {

struct FrameAccess {
    StartParameters* params;
    YieldState* yield_state;
};

// Nothing here runs before the first resume, so a model without a family is reported by that
// resume and not by build_task. The argument is taken by value because the coroutine outlives the
// caller's temporary.
Task<GenerationOutcome> run_body(FrameAccess f)
{
    const int32_t model = f.params->machine_model;
    auto entry = family_for(model, f.params->print_file_output);
    if (!entry)
        co_return GenerationOutcome::failure(
            "Print file generation is not available for machine model " + std::to_string(model) + ".");
    f.yield_state->source_svg = &f.params->svg;
    try {
        Task<GenerationOutcome> family =
            (*entry)(*f.yield_state, f.params->settings, f.params->svg, f.params->fonts, model);
        // An exception that escaped the family is rethrown here and becomes a failure outcome
        // below.
        GenerationOutcome outcome = co_await std::move(family);
        f.yield_state->channel.reset();
        f.yield_state->stage_list.reset();
        co_return outcome;
    } catch (const std::exception& e) {
        co_return GenerationOutcome::failure(std::string("Internal fault during print file generation: ") + e.what());
    } catch (...) {
        co_return GenerationOutcome::failure("Internal fault during print file generation.");
    }
}

} // namespace

GenerationTask::GenerationTask(StartParameters params)
    : channel_(std::make_shared<Channel>()), frame_(std::make_unique<Frame>())
{
    frame_->params = std::move(params);
    frame_->yield_state.yielding_on = frame_->params.yielding_on;
    frame_->yield_state.channel = channel_;
    task_ = run_body(FrameAccess{&frame_->params, &frame_->yield_state});
}

GenerationTask::~GenerationTask()
{
    // The task refers to the frame: it goes first.
    task_ = Task<GenerationOutcome>();
}

std::variant<ProgressRecord, GenerationOutcome> GenerationTask::resume()
{
    if (!task_.valid() || task_.done())
        return GenerationOutcome::failure("Internal fault: the generation has already ended.");
    // Must be set before h.resume(), as a yield point that wakes in another state throws.
    channel_->state = Channel::State::Resume;
    channel_->record = ProgressRecord::nothing();
    // The first call has no suspended handle and starts run_body. Later calls must wake the
    // innermost coroutine: the outer ones are waiting for results that do not exist yet.
    std::coroutine_handle<> h = channel_->suspended ? channel_->suspended : std::coroutine_handle<>(task_.handle());
    // Cleared before the run, so that a handle found afterwards comes from a new yield.
    channel_->suspended = {};
    h.resume();
    if (task_.done()) {
        channel_->state = Channel::State::Completed;
        try {
            return task_.take_result();
        } catch (const std::exception& e) {
            return GenerationOutcome::failure(std::string("Internal fault during print file generation: ") + e.what());
        } catch (...) {
            return GenerationOutcome::failure("Internal fault during print file generation.");
        }
    }
    // Reached when the chain stopped at something other than yield_stage, which leaves no record
    // to return.
    if (channel_->state != Channel::State::Yielded || !channel_->suspended)
        return GenerationOutcome::failure("Internal fault: the generation stopped without reporting progress.");
    channel_->state = Channel::State::Empty;
    return std::move(channel_->record);
}

std::unique_ptr<GenerationTask> build_task(StartParameters params)
{
    return std::make_unique<GenerationTask>(std::move(params));
}

} // namespace talvex::yielding_generator
