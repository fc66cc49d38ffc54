/*
 * Drives one generation from its inputs to an outcome. The first run_step moves the inputs into a
 * task, later ones resume it, and what each resume reports replaces stored_, which the query
 * methods read. Once stored_ holds an Outcome, no further step changes it. The abort flag is
 * atomic, but stored_, start_ and task_ have no lock here.
 */
#include "members/talvex-print-api/src/prn_generation/prngen.h"

#include <malloc.h>

#include "members/talvex-common/src/libcpp_common.h"

namespace talvex {

PrnGen::PrnGen(std::string settings, std::string svg, int32_t machine_model, bool print_file_output)
{
    yielding_generator::StartParameters p;
    p.yielding_on = true;
    p.settings = std::move(settings);
    p.svg = std::move(svg);
    p.machine_model = machine_model;
    p.print_file_output = print_file_output;
    start_ = std::move(p);
}

std::optional<std::string> PrnGen::add_font(Bytes font)
{
    // An abort before the first step leaves start_ set and task_ empty, so finished() is what
    // refuses the font then.
    if (!start_ || task_ || finished())
        return std::string("Unable to add font data after print file generation has begun.");
    start_->fonts.push_back(std::move(font));
    return std::nullopt;
}

bool PrnGen::run_step()
{
    if (finished()) {
        print_line("PrnGen has already finished.\n");
        return false;
    }
    // Looked at only between steps: a resume already under way first runs to its next yield point
    // or its end, and an outcome reached there stands.
    if (abort_requested_.load(std::memory_order_acquire)) {
        stored_ = Outcome{Outcome::Kind::Aborted, {}, {}};
        task_.reset();
        return false;
    }
    if (!task_) {
        if (!start_) {
            print_line("PrnGen has not received the starting parameters yet.\n");
            return true;
        }
        auto params = std::move(*start_);
        start_.reset();
        // This step only builds the task, which starts suspended. With two yield points and no
        // abort, run_step gives true three times (build, record, record) and then false with the
        // outcome.
        task_ = yielding_generator::build_task(std::move(params));
        return true;
    }
    auto r = task_->resume();
    if (auto* record = std::get_if<ProgressRecord>(&r)) {
        stored_ = std::move(*record);
        return true;
    }
    auto& outcome = std::get<GenerationOutcome>(r);
    if (outcome.ok())
        stored_ = Outcome{Outcome::Kind::PrintFile, KeptPrintFile(std::move(outcome).value()), {}};
    else
        stored_ = Outcome{Outcome::Kind::Error, {}, outcome.take_error()};
    // The finished task still holds the job (drawings, pictures, settings):
    // only the outcome is needed from here on. What the job held goes back
    // to the system before the caller's copy of the print file is made
    // (freed among the heap's pages, it would stay with the process).
    task_.reset();
    malloc_trim(0);
    return false;
}

const PrnGen::Outcome& PrnGen::run_to_completion()
{
    if (!finished()) {
        while (run_step()) {
        }
    }
    if (!finished())
        stored_ = Outcome{Outcome::Kind::Error, {}, "Unable to get generated print file."};
    return std::get<Outcome>(stored_);
}

ProgressRecord PrnGen::progress_snapshot() const
{
    if (auto* record = std::get_if<ProgressRecord>(&stored_))
        return *record;
    // A print file or an abort gives kind 2 with fraction 1; an error, or no report yet, gives the
    // default record with kind 3 and fraction 0.
    ProgressRecord r;
    if (auto* outcome = std::get_if<Outcome>(&stored_); outcome && outcome->kind != Outcome::Kind::Error) {
        r.kind = 2;
        r.fraction = 1.0f;
    }
    return r;
}

std::optional<PrnGen::Outcome> PrnGen::outcome_copy() const
{
    if (!finished())
        return std::nullopt;
    // The copy shares the descriptor of a file on disk but duplicates the bytes of one kept in
    // memory.
    return std::get<Outcome>(stored_);
}

const PrnGen::Outcome* PrnGen::outcome() const
{
    return std::get_if<Outcome>(&stored_);
}

std::string PrnGen::error_text() const
{
    if (auto* outcome = std::get_if<Outcome>(&stored_); outcome && outcome->kind == Outcome::Kind::Error)
        return outcome->text;
    return {};
}

bool PrnGen::is_finished() const
{
    return finished();
}

bool PrnGen::has_error() const
{
    auto* outcome = std::get_if<Outcome>(&stored_);
    return outcome && outcome->kind == Outcome::Kind::Error;
}

bool PrnGen::was_aborted() const
{
    auto* outcome = std::get_if<Outcome>(&stored_);
    return outcome && outcome->kind == Outcome::Kind::Aborted;
}

void PrnGen::request_abort()
{
    print_line("Abort request received!\n");
    // Pairs with the acquire load in run_step. The flag is not cleared again.
    abort_requested_.store(true, std::memory_order_release);
}

} // namespace talvex
