#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "members/talvex-print-api/src/prn_generation/kept_print_file.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

namespace talvex {

// One print-file generation behind a generator handle: keeps its inputs
// until the first run step, then owns the suspended generation task and the
// last thing it reported.
class PrnGen {
public:
    struct Outcome {
        enum class Kind { PrintFile, Error, Aborted };
        Kind kind = Kind::Error;
        KeptPrintFile file;
        std::string text;
    };

    PrnGen(std::string settings, std::string svg, int32_t machine_model, bool print_file_output = true);

    // Empty on success, else the refusal text.
    std::optional<std::string> add_font(Bytes font);
    bool run_step();
    // Runs the generation to its end; the outcome stays with the generator.
    const Outcome& run_to_completion();
    ProgressRecord progress_snapshot() const;
    std::optional<Outcome> outcome_copy() const;
    // The outcome once finished, else null; valid while the generator lives.
    const Outcome* outcome() const;
    std::string error_text() const;
    bool is_finished() const;
    bool has_error() const;
    bool was_aborted() const;
    void request_abort();

private:
    bool finished() const { return std::holds_alternative<Outcome>(stored_); }

    std::optional<yielding_generator::StartParameters> start_;
    std::variant<std::monostate, ProgressRecord, Outcome> stored_;
    std::unique_ptr<yielding_generator::GenerationTask> task_;
    std::atomic<bool> abort_requested_{false};
};

} // namespace talvex
