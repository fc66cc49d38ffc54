#pragma once

#include <optional>
#include <string>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"

namespace talvex::hpgl {

// Writes a joined path handed over element by element as write_paths()
// writes the subpaths that split_subpaths() makes of it: a move begins a
// subpath, and a subpath of fewer than two elements is left out. Only the
// subpath being read is held.
class SubpathWriter {
public:
    SubpathWriter(path::Point current, LanguageState state, const Affine& transform, bool beziers, bool decimals);
    void add(const path::PathElement& e);
    // The text, and the state and point it ends in; the first failure
    // instead (nothing after it is written).
    WriteResultOr finish();

private:
    void write_pending();

    Affine transform_;
    bool beziers_;
    bool decimals_;
    std::string text_;
    LanguageState state_;
    path::Point current_;
    path::BezierPath pending_;
    std::optional<std::string> error_;
};

} // namespace talvex::hpgl
