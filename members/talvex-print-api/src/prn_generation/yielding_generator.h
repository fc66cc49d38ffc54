#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/prn_generation/generationstage.h"
#include "members/talvex-print-api/src/prn_generation/progressrecord.h"
#include "members/talvex-print-api/src/prn_generation/task.h"

namespace talvex {

using Bytes = std::vector<uint8_t>;
using FontFiles = std::vector<Bytes>;
// What a generation ends with: the print file (or debug document) or an error.
using GenerationOutcome = ErrorOr<Bytes>;

namespace yielding_generator {

// The slot between a generation task and its driver.
struct Channel {
    enum class State { Empty, Yielded, Resume, Completed };
    State state = State::Empty;
    ProgressRecord record;
    // The coroutine that suspended at the last yield point (the innermost of
    // the chain); the driver resumes it.
    std::coroutine_handle<> suspended;
};

struct YieldState {
    bool yielding_on = true;
    std::shared_ptr<Channel> channel;
    std::optional<std::vector<GenerationStage>> stage_list;
    // The job's SVG text as it was handed in, while the generation may still
    // read it (see release_source_svg).
    std::string* source_svg = nullptr;
};

// Lets go of the job's SVG text: a family calls it once the drawing is
// parsed, so that a large text is not held through the whole generation.
// The family's reference to the text reads an empty text from then on.
void release_source_svg(YieldState& state);

struct StartParameters {
    bool yielding_on = true;
    std::string settings;
    std::string svg;
    FontFiles fonts;
    int32_t machine_model = 0;
    bool print_file_output = true;
};

// Entry point of a family generator: returns its task without running it.
using FamilyEntry = std::function<Task<GenerationOutcome>(
    YieldState&, const std::string& settings, const std::string& svg, const FontFiles& fonts, int32_t machine_model)>;

// The family generators live above this layer; the library that holds them
// registers them here at load time (generator type 0 processes, 1 K5,
// 2 Sorvek, 3 legacy). A family not registered ends its generations with an
// error.
void register_family(uint32_t generator_type, FamilyEntry print_file_entry, FamilyEntry debug_entry);
void unregister_families();

// The progress record of a stage against the installed stage list.
ProgressRecord stage_progress(const std::optional<std::vector<GenerationStage>>& list, const GenerationStage& stage);

void set_stage_list(YieldState& state, std::vector<GenerationStage> list);

// The yield point: `co_await yield_stage(state, stage)`.
struct YieldAwaiter {
    YieldState* state;
    GenerationStage stage;
    bool await_ready() const noexcept { return !state->yielding_on; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume();
};
YieldAwaiter yield_stage(YieldState& state, GenerationStage stage);

// A built generation task and the driver's side of its channel.
class GenerationTask {
public:
    explicit GenerationTask(StartParameters params);
    ~GenerationTask();
    GenerationTask(const GenerationTask&) = delete;
    GenerationTask& operator=(const GenerationTask&) = delete;

    // Runs the task up to its next yield point (a progress record) or to its
    // end (the outcome). Must not be called once it returned the outcome.
    std::variant<ProgressRecord, GenerationOutcome> resume();

private:
    struct Frame;
    std::shared_ptr<Channel> channel_;
    std::unique_ptr<Frame> frame_;
    Task<GenerationOutcome> task_;
};

std::unique_ptr<GenerationTask> build_task(StartParameters params);

} // namespace yielding_generator
} // namespace talvex
