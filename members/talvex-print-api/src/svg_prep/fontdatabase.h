#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/records.h"
#include "members/talvex-print-api/src/svg_prep/drawing.h"

namespace talvex::svg_prep {

// One font face known to a load: its names, style and where its bytes are.
struct FontFace {
    std::vector<std::string> families;
    std::string postscript_name;
    uint16_t weight = 400;
    uint8_t style = 0; // 0 normal, 1 italic, 2 oblique
    uint16_t stretch = 100;
    std::string file; // a system font
    std::shared_ptr<const std::vector<uint8_t>> bytes; // a font given in memory
    int index = 0;
};

// What text asks for.
struct FontRequest {
    std::vector<std::string> families; // generic families by keyword
    uint16_t weight = 400;
    uint8_t style = 0;
    uint16_t stretch = 100;
};

// The fonts of one load: the system's, the built-in ones and the caller's,
// in that order, with the five generic family names set.
class FontDatabase {
public:
    static std::unique_ptr<FontDatabase> create(const FontFileList& caller_fonts,
        const settings::GenericFontFamilies& generic);

    const std::vector<FontFace>& faces() const { return faces_; }
    const std::string& generic_name(size_t i) const { return generic_[i]; }
    // A face of the family, best by the CSS matching rules; none when the
    // family has no face.
    std::optional<size_t> query_family(const std::string& family, const FontRequest& request) const;

    void add_memory_font(std::shared_ptr<const std::vector<uint8_t>> bytes);

private:
    void add_system_fonts();
    std::vector<FontFace> faces_;
    std::array<std::string, 5> generic_;
};

// The folder of the built-in fonts (the library's own font files).
std::string builtin_font_folder();

// Text form of a requested family: a generic keyword as is, a name in double
// quotes.
std::string family_text(const std::string& family);

// Chooses the face for a request (PostScript name first, then the family
// list with serif as last resort); adds the request's families to `missing`
// when nothing fits.
std::optional<size_t> select_font(const FontRequest& request, const FontDatabase& db, std::set<std::string>& missing,
    std::mutex& missing_lock);

// Converts every text of the tree to outlines (groups of paths with the
// spans' paint). Failures: missing font families.
Status convert_texts(svg::Tree& tree, const FontFileList& fonts, const settings::GenericFontFamilies& generic);

} // namespace talvex::svg_prep
