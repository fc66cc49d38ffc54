#pragma once

#include <exception>
#include <functional>
#include <optional>

#include <tbb/task_group.h>

#include "members/talvex-print-api/src/generators/helpers/pool_handoff.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"

namespace talvex::raster {

// One engrave tile rendering on the thread pool while the caller dithers and
// writes the tile before it. The ditherer stays with the caller, so the
// print file does not depend on how the work overlaps. Destroying the object
// waits for a render still running (it only reads what its owner keeps).
class BackgroundTile {
public:
    using Render = std::function<ErrorOr<DarknessTile>()>;

    BackgroundTile() = default;
    BackgroundTile(const BackgroundTile&) = delete;
    BackgroundTile& operator=(const BackgroundTile&) = delete;
    ~BackgroundTile();

    // Starts a render; the result of one started before must be taken first.
    void start(Render render);
    // Waits for the render started last and hands over its result; an
    // exception it threw is thrown here, on the caller's thread.
    ErrorOr<DarknessTile> take();

private:
    void wait();

    tbb::task_group group_;
    PoolHandoff handoff_;
    bool running_ = false;
    std::optional<ErrorOr<DarknessTile>> result_;
    std::exception_ptr fault_;
};

} // namespace talvex::raster
