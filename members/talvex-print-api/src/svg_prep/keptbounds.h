#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "members/talvex-common/src/path/rect.h"

namespace talvex::svg_prep {

// The bounding box of a drawing that no longer changes, measured once by
// whichever thread asks first. A copy of its holder starts unmeasured, so a
// drawing copied and then changed does not carry its source's box.
class KeptBounds {
public:
    KeptBounds() = default;
    KeptBounds(const KeptBounds&) {}
    KeptBounds& operator=(const KeptBounds&)
    {
        kept_.reset();
        return *this;
    }
    KeptBounds(KeptBounds&&) noexcept = default;
    KeptBounds& operator=(KeptBounds&&) noexcept = default;

    // From now on the box is measured once and kept.
    void keep() { kept_ = std::make_shared<Kept>(); }

    // The box `measure()` gives, measured once when kept, every time else.
    template <class Measure>
    std::optional<path::Rect> get(Measure&& measure) const
    {
        if (!kept_)
            return measure();
        std::call_once(kept_->once, [&] { kept_->box = measure(); });
        return kept_->box;
    }

private:
    struct Kept {
        std::once_flag once;
        std::optional<path::Rect> box;
    };
    std::shared_ptr<Kept> kept_;
};

} // namespace talvex::svg_prep
