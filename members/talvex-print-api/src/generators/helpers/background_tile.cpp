/*
 * Runs one tile render at a time in a task group. The task fills result_ or fault_, which the
 * owner touches only after wait, and take then hands over the outcome.
 */
#include "members/talvex-print-api/src/generators/helpers/background_tile.h"

#include <utility>

namespace talvex::raster {

// The task captures this, so the object must outlive it.
BackgroundTile::~BackgroundTile()
{
    wait();
}

void BackgroundTile::wait()
{
    if (!running_)
        return;
    running_ = false;
    // The task catches everything it throws: waiting never throws.
    group_.wait();
    handoff_.joined();
}

void BackgroundTile::start(Render render)
{
    // Lets an earlier render finish before its result is dropped.
    wait();
    result_.reset();
    fault_ = nullptr;
    running_ = true;
    auto task = group_.defer(handoff_.task([this, render = std::move(render)] {
        try {
            result_.emplace(render());
        } catch (...) {
            fault_ = std::current_exception();
        }
    }));
    handoff_.hand_out();
    group_.run(std::move(task));
}

ErrorOr<DarknessTile> BackgroundTile::take()
{
    wait();
    // Cleared while rethrowing, so the exception is raised only once.
    if (fault_)
        std::rethrow_exception(std::exchange(fault_, nullptr));
    if (!result_)
        return ErrorOr<DarknessTile>::failure("No engrave tile was rendered.");
    ErrorOr<DarknessTile> out = std::move(*result_);
    result_.reset();
    return out;
}

} // namespace talvex::raster
