#pragma once

#include <optional>
#include <string>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"

namespace talvex::hpgl {

// Writes a joined path handed over element by element as write_paths()
// writes the subpaths that split_subpaths() makes of it: a move begins a
// subpath, and a subpath of fewer than two elements is left out. Only the
// subpath being read is held; the text goes into print file pieces as it is
// written, so that a long text is neither copied as it grows nor again into
// the print file.
struct SubpathText {
    family_output::PrintFileBuffer text;
    LanguageState state;
    path::Point current;
};

class SubpathWriter {
public:
    SubpathWriter(path::Point current, LanguageState state, const Affine& transform, bool beziers, bool decimals);
    void add(const path::PathElement& e);
    // The text, and the state and point it ends in.
    ErrorOr<SubpathText> finish();

private:
    void write_pending();

    Affine transform_;
    bool beziers_;
    bool decimals_;
    family_output::PrintFileBuffer text_;
    LanguageState state_;
    path::Point current_;
    path::BezierPath pending_;
    std::string scratch_;
};

} // namespace talvex::hpgl
