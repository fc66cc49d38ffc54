/*
 * Turns the text nodes of an SVG tree into groups of outline paths, using FreeType, HarfBuzz and
 * fontconfig. FontDatabase::create gathers faces in one list: system fonts, then built-in ones,
 * then the caller's. Everything later names a face by its index in that list, so the list must not
 * be reordered once indices are handed out. For each span, select_font picks a face, HarfBuzz
 * shapes the text in runs of one face, and the glyph outlines are joined into one path node. The
 * tree is changed at the end of a pass, once every font has been found and every pattern tile
 * laid, so a failing pass leaves it as it was.
 */
#include "members/talvex-print-api/src/svg_prep/fontdatabase.h"
#include "members/talvex-print-api/src/svg_prep/ftoutline.h"
#include "members/talvex-print-api/src/svg_prep/patterntiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include "members/talvex-common/src/libcpp_common.h"

namespace talvex::svg_prep {

namespace {

// The order is a contract: generic_index returns a position in this array, and that position picks
// the entry of FontDatabase::generic_, which create fills in the same order.
const char* kGenericKeywords[5] = {"serif", "sans-serif", "cursive", "fantasy", "monospace"};

// The comparison is exact, so "serif" gives 0 and "Serif" gives -1, which makes the latter an
// ordinary family name.
int generic_index(const std::string& family)
{
    for (int i = 0; i < 5; ++i)
        if (family == kGenericKeywords[i])
            return i;
    return -1;
}

// Folds ASCII letters only and ignores the locale. The bytes of multi-byte UTF-8 characters lie
// outside A to Z and pass through unchanged, so non-ASCII letters still compare by case.
std::string lower(std::string s)
{
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

// Owns one FreeType library handle. Faces opened from it must be closed before it is destroyed,
// because FT_Done_FreeType also discards the faces still open.
class FreeType {
public:
    FreeType() { FT_Init_FreeType(&lib_); }
    ~FreeType() { FT_Done_FreeType(lib_); }
    FT_Library get() const { return lib_; }

private:
    FT_Library lib_ = nullptr;
};

// Maps the OS/2 width class 1 to 9 to a percentage in whole numbers, the unit FontRequest and
// query_family compare in. Class 3 gives 75; a class out of range, such as 0 or 12, counts as
// normal, 100.
uint16_t stretch_of_width_class(int cls)
{
    static const uint16_t table[10] = {100, 50, 62, 75, 87, 100, 112, 125, 150, 200};
    return cls >= 1 && cls <= 9 ? table[cls] : 100;
}

// Names, weight, style and stretch of an open face.
void describe_face(FT_Face face, FontFace& f)
{
    if (face->family_name)
        f.families.push_back(face->family_name);
    if (const char* ps = FT_Get_Postscript_Name(face))
        f.postscript_name = ps;
    // Faces described here get style 0 or 1 only. Style 2, oblique, comes from fontconfig's slant
    // in add_system_fonts.
    f.style = (face->style_flags & FT_STYLE_FLAG_ITALIC) ? 1 : 0;
    // A first estimate from the bold flag, replaced below when the OS/2 table gives a weight from
    // 1 to 1000. A semibold face without the flag thus ends at 600 and not at 400.
    f.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
        if (os2->usWeightClass >= 1 && os2->usWeightClass <= 1000)
            f.weight = os2->usWeightClass;
        f.stretch = stretch_of_width_class(os2->usWidthClass);
    }
}

// Reads names and style of every face in a memory font.
void read_memory_faces(FT_Library lib, const std::shared_ptr<const std::vector<uint8_t>>& bytes, std::vector<FontFace>& out)
{
    FT_Face face = nullptr;
    // Index -1 opens no particular face; it only checks the format and yields the number of faces,
    // which is above one for a font collection.
    if (FT_New_Memory_Face(lib, bytes->data(), static_cast<FT_Long>(bytes->size()), -1, &face) != 0)
        return; // not a font: ignored
    const FT_Long count = face->num_faces;
    FT_Done_Face(face);
    // At most 64 faces are read, so a face count taken from the font data cannot make this loop
    // run on at length. A face that fails to open is skipped and the others are kept.
    for (FT_Long i = 0; i < count && i < 64; ++i) {
        if (FT_New_Memory_Face(lib, bytes->data(), static_cast<FT_Long>(bytes->size()), i, &face) != 0)
            continue;
        FontFace f;
        describe_face(face, f);
        // Each face shares ownership of the bytes. FreeType does not copy a memory font, so the
        // buffer has to live as long as any face opened from it, including those OpenFace opens
        // later.
        f.bytes = bytes;
        f.index = static_cast<int>(i);
        out.push_back(std::move(f));
        FT_Done_Face(face);
    }
}

// The five fonts the library provides. The font files themselves come from
// the built-in font folder under the stem named here; where the folder does
// not hold one, an open font of the system's packages of the same kind serves
// in its place, known by the built-in family and PostScript names (so that
// the default family names and PostScript look-ups answer as with the
// original file).
struct BuiltinFont {
    const char* family;
    const char* postscript;
    const char* stand_in;
};
const BuiltinFont kBuiltinFonts[5] = {
    {"Great Vibes", "GreatVibes-Regular", "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf"},
    {"Baskervville", "Baskervville-Regular", "/usr/share/fonts/truetype/adf/BaskervaldADFStd.otf"},
    {"Inter Tight", "InterTight-Regular", "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
    {"Kings", "Kings-Regular", "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf"},
    {"DM Mono", "DMMono-Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
};

// The face of one built-in font, or none when neither its file nor its
// stand-in can be read.
std::optional<FontFace> builtin_face(FT_Library lib, const BuiltinFont& b)
{
    std::error_code ec;
    std::filesystem::path file;
    // The first extension found wins, so a .ttf is preferred to a .woff2 of the same stem. The
    // error code overload keeps an unreadable folder from throwing; it then counts as not holding
    // the file.
    for (const char* ext : {".ttf", ".otf", ".woff2", ".woff"}) {
        const auto p = std::filesystem::path(builtin_font_folder()) / (std::string(b.postscript) + ext);
        if (std::filesystem::is_regular_file(p, ec)) {
            file = p;
            break;
        }
    }
    const bool standing_in = file.empty();
    if (standing_in)
        file = b.stand_in;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0)
        return std::nullopt;
    FontFace f;
    describe_face(face, f);
    FT_Done_Face(face);
    if (standing_in) {
        f.families.insert(f.families.begin(), b.family);
        f.postscript_name = b.postscript;
    }
    // Only the path is kept. The face was opened just to read its names and is opened again by
    // OpenFace when a span needs it.
    f.file = file.string();
    return f;
}

} // namespace

// The environment variable wins whenever it is set, even to an empty value, and is read anew on
// each call.
std::string builtin_font_folder()
{
    if (const char* env = std::getenv("TALVEX_BUILTIN_FONTS"))
        return env;
    return "/usr/share/talvex/fonts";
}

// Quotes a family as in a CSS list: Arial becomes "Arial" in double quotes, while the keyword
// serif stays bare. The messages about missing fonts use this form.
std::string family_text(const std::string& family)
{
    return generic_index(family) >= 0 ? family : "\"" + family + "\"";
}

// The order of the three sources matters beyond listing: query_family and the PostScript look-up
// both take the first of equally good faces. A system face therefore wins over a built-in or
// caller's face that matches equally well.
std::unique_ptr<FontDatabase> FontDatabase::create(const FontFileList& caller_fonts,
    const settings::GenericFontFamilies& g)
{
    auto db = std::unique_ptr<FontDatabase>(new FontDatabase);
    db->add_system_fonts();
    // Built-in fonts, in their fixed order.
    {
        FreeType ft;
        for (const auto& b : kBuiltinFonts)
            if (auto f = builtin_face(ft.get(), b))
                db->faces_.push_back(std::move(*f));
    }
    // Copies the caller's bytes into shared storage, so the database does not depend on the list
    // after this call.
    for (const auto& font : caller_fonts)
        db->add_memory_font(std::make_shared<const std::vector<uint8_t>>(font));
    using K = settings::GenericFontFamilies::Kind;
    // Each list follows kGenericKeywords: serif, sans-serif, cursive, fantasy, monospace. With
    // K::None the names are empty, and query_family answers an empty name with no face, so generic
    // keywords then match nothing.
    switch (g.kind) {
    case K::None: db->generic_ = {"", "", "", "", ""}; break;
    case K::TalvexDefaults: db->generic_ = {"Baskervville", "Inter Tight", "Great Vibes", "Kings", "DM Mono"}; break;
    case K::SystemDefaults: db->generic_ = {"Times New Roman", "Arial", "Comic Sans MS", "Impact", "Courier New"}; break;
    case K::SingleNamed: db->generic_.fill(g.font_family); break;
    case K::Named:
        db->generic_ = {g.serif_family, g.sans_serif_family, g.cursive_family, g.fantasy_family, g.monospace_family};
        break;
    }
    return db;
}

// The library handle may end with this call because read_memory_faces closes each face it opens
// and keeps only descriptions and bytes.
void FontDatabase::add_memory_font(std::shared_ptr<const std::vector<uint8_t>> bytes)
{
    FreeType ft;
    read_memory_faces(ft.get(), bytes, faces_);
}

// Lists the installed fonts through a fontconfig configuration of its own, released at the end.
// Without a configuration no system faces are added, and create goes on with the other sources.
void FontDatabase::add_system_fonts()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_POSTSCRIPT_NAME, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FILE, FC_INDEX,
        FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(config, pattern, os);
    if (set) {
        std::vector<FontFace> found;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* p = set->fonts[i];
            FcChar8* file = nullptr;
            if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            FontFace f;
            // The strings belong to the pattern, which dies with the font set below, so they are
            // copied into the face here.
            f.file = reinterpret_cast<const char*>(file);
            FcChar8* s = nullptr;
            // A face may carry several family names, for instance in different languages. All are
            // kept, so a document may use any of them.
            for (int k = 0; FcPatternGetString(p, FC_FAMILY, k, &s) == FcResultMatch; ++k)
                f.families.emplace_back(reinterpret_cast<const char*>(s));
            if (FcPatternGetString(p, FC_POSTSCRIPT_NAME, 0, &s) == FcResultMatch)
                f.postscript_name = reinterpret_cast<const char*>(s);
            int v = 0;
            // Fontconfig has its own weight scale, on which regular is 80 and bold 200; the
            // conversion gives 400 and 700. When the property is not a plain number the face keeps
            // its default weight.
            if (FcPatternGetInteger(p, FC_WEIGHT, 0, &v) == FcResultMatch)
                f.weight = static_cast<uint16_t>(std::clamp(FcWeightToOpenType(v), 1, 1000));
            if (FcPatternGetInteger(p, FC_SLANT, 0, &v) == FcResultMatch)
                f.style = v == FC_SLANT_ITALIC ? 1 : v == FC_SLANT_OBLIQUE ? 2 : 0;
            // Fontconfig already states width as a percentage, so the value is only held to the
            // range of the width table, 50 to 200.
            if (FcPatternGetInteger(p, FC_WIDTH, 0, &v) == FcResultMatch)
                f.stretch = static_cast<uint16_t>(std::clamp(v, 50, 200));
            if (FcPatternGetInteger(p, FC_INDEX, 0, &v) == FcResultMatch)
                f.index = v;
            found.push_back(std::move(f));
        }
        // A stable order: the same fonts always give the same answers.
        std::sort(found.begin(), found.end(), [](const FontFace& a, const FontFace& b) {
            return std::tie(a.file, a.index) < std::tie(b.file, b.index);
        });
        faces_.insert(faces_.end(), found.begin(), found.end());
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
}

std::optional<size_t> FontDatabase::query_family(const std::string& family, const FontRequest& r) const
{
    if (family.empty())
        return std::nullopt;
    const std::string key = lower(family);
    std::vector<size_t> candidates;
    for (size_t i = 0; i < faces_.size(); ++i)
        for (const auto& f : faces_[i].families)
            if (lower(f) == key) {
                candidates.push_back(i);
                // One matching name is enough; going on could list the same face twice.
                break;
            }
    if (candidates.empty()) {
        // The Windows families the generic defaults name are stood in for by
        // their metric-compatible Linux faces when the system lacks them.
        static const std::map<std::string, std::vector<std::string>> kStandIns = {
            {"times new roman", {"Liberation Serif", "Nimbus Roman", "Tinos"}},
            {"arial", {"Liberation Sans", "Nimbus Sans", "Arimo"}},
            {"courier new", {"Liberation Mono", "Nimbus Mono PS", "Cousine"}},
        };
        // The keys are lower case because key is. None of the alternatives is itself a key, so the
        // recursion goes one level deep at most.
        if (auto it = kStandIns.find(key); it != kStandIns.end())
            for (const auto& alt : it->second)
                if (auto face = query_family(alt, r))
                    return face;
        return std::nullopt;
    }
    // CSS font matching: stretch, then style, then weight.
    auto stretch_cost = [&](const FontFace& f) {
        // At or below normal width narrower faces come first, above it wider ones; the 1000 puts
        // the other direction behind. For a request of 100, a face of 75 costs 25 and one of 125
        // costs 1025.
        const int d = int(f.stretch) - int(r.stretch);
        if (r.stretch <= 100)
            return d <= 0 ? -d : 1000 + d;
        return d >= 0 ? d : 1000 - d;
    };
    auto style_cost = [&](const FontFace& f) {
        // An italic request takes oblique before upright, and the reverse holds for oblique. An
        // upright request takes oblique before italic.
        if (f.style == r.style)
            return 0;
        if (r.style != 0)
            return f.style != 0 ? 1 : 2;
        return f.style == 2 ? 1 : 2;
    };
    auto weight_cost = [&](const FontFace& f) {
        const int w = f.weight, want = r.weight;
        if (w == want)
            return 0;
        // Between 400 and 500 the search goes up to 500 first, then down, then above. For 400, a
        // face of 500 costs 100, one of 300 costs 1100 and one of 600 costs 2200.
        if (want >= 400 && want <= 500) {
            if (w >= want && w <= 500)
                return w - want;
            if (w < want)
                return 1000 + (want - w);
            return 2000 + (w - want);
        }
        // Light requests look to lighter faces first and bold ones to bolder. For 700, a face of
        // 900 costs 200 and one of 600 costs 1100.
        if (want < 400)
            return w <= want ? want - w : 1000 + (w - want);
        return w >= want ? w - want : 1000 + (want - w);
    };
    // The tuple compares stretch first, so a closer width beats any gain in style or weight. On a
    // full tie min_element keeps the lowest index, which makes the answer depend on the order of
    // faces_.
    return *std::min_element(candidates.begin(), candidates.end(), [&](size_t a, size_t b) {
        const FontFace& fa = faces_[a];
        const FontFace& fb = faces_[b];
        return std::make_tuple(stretch_cost(fa), style_cost(fa), weight_cost(fa))
            < std::make_tuple(stretch_cost(fb), style_cost(fb), weight_cost(fb));
    });
}

// Returns the index of the face for a request. When nothing matches, all requested families are
// added to `missing` under the lock and the caller decides whether that is an error. The serif
// added as a last resort is not reported, since it goes into a copy of the list.
std::optional<size_t> select_font(const FontRequest& request, const FontDatabase& db, std::set<std::string>& missing,
    std::mutex& missing_lock)
{
    // 1. A named family equal to a face's PostScript name, whatever the style.
    std::vector<std::string> named;
    for (const auto& f : request.families)
        if (generic_index(f) < 0)
            named.push_back(lower(f));
    // The scan goes by face, not by family: if two requested names are both PostScript names, the
    // one whose face comes earlier in the database wins. Faces without a PostScript name are
    // passed over.
    if (!named.empty())
        for (size_t i = 0; i < db.faces().size(); ++i) {
            const std::string ps = lower(db.faces()[i].postscript_name);
            if (!ps.empty() && std::find(named.begin(), named.end(), ps) != named.end())
                return i;
        }
    // 2. The family list, then serif.
    std::vector<std::string> query = request.families;
    query.push_back("serif");
    for (const auto& f : query) {
        const int g = generic_index(f);
        const std::string name = g >= 0 ? db.generic_name(static_cast<size_t>(g)) : f;
        if (auto face = db.query_family(name, request))
            return face;
    }
    std::string listed;
    for (const auto& f : request.families)
        listed += (listed.empty() ? "" : ", ") + family_text(f);
    {
        std::lock_guard lock(missing_lock);
        for (const auto& f : request.families)
            missing.insert(family_text(f));
    }
    print_line("No match for '" + listed + "' font-family.\n");
    return std::nullopt;
}

namespace {

// An open face of the database for shaping.
class OpenFace {
public:
    OpenFace(FT_Library lib, const FontFace& f)
    {
        FT_Error e = f.bytes ? FT_New_Memory_Face(lib, f.bytes->data(), static_cast<FT_Long>(f.bytes->size()), f.index, &face_)
                             : FT_New_Face(lib, f.file.c_str(), f.index, &face_);
        if (e != 0)
            face_ = nullptr;
        if (face_) {
            // The size must be set before the HarfBuzz font is made, which takes its scale from
            // the face. One em is then 1000 * 64 = 64000 units, so a factor of font_size / 64000
            // turns units into pixels: at size 16, an advance of 32000 is 8.
            FT_Set_Char_Size(face_, 0, 1000 * 64, 72, 72); // 1000 units per em, scaled per span
            hb_ = hb_ft_font_create_referenced(face_);
        }
    }
    ~OpenFace()
    {
        // The HarfBuzz font holds its own reference to the face, so both must be released for the
        // face to close.
        if (hb_)
            hb_font_destroy(hb_);
        if (face_)
            FT_Done_Face(face_);
    }
    FT_Face face() const { return face_; }
    hb_font_t* hb() const { return hb_; }

private:
    FT_Face face_ = nullptr;
    hb_font_t* hb_ = nullptr;
};

// The tiles of a span's pattern laid over its outline `node`, in an empty
// group when the pattern shows nothing there; false when there would be too
// many.
bool pattern_tiles(const svg::PatternTiles& pattern, const svg::Node& node, bool stroke,
    const std::optional<path::Rect>& text_box, const svg::NodePtr& out, size_t& created)
{
    out->transform = node.transform;
    const auto layout = svg::PatternLayout::of(pattern, node, stroke, text_box);
    if (!layout || !pattern.content)
        return true;
    // The content is copied because its transform is set next; writing to the pattern itself would
    // change it for every other user.
    const svg::NodePtr tile = svg::deep_copy(*pattern.content);
    tile->transform = layout->content_transform();
    return layout->lay(*tile, node, out, created);
}

// Adds a span's outline to the text's group: a fill painted with a pattern
// as the pattern's tiles within the outline, a stroke painted with one as
// its tiles along the stroke drawn over the line (which stays, unseen, for
// cutting), as the reader lays a shape's. Fractions of a box are of the
// whole text's, `text_box`.
bool append_painted(const svg::NodePtr& group, const svg::NodePtr& node, const std::optional<path::Rect>& text_box,
    size_t& created)
{
    if (node->fill && node->fill->paint.pattern) {
        auto tiles = svg::Node::make_group();
        // The tiles are laid while the node still has its fill, because the pattern is reached
        // through it. The fill is removed afterwards so that it is not painted a second time.
        if (!pattern_tiles(*node->fill->paint.pattern, *node, false, text_box, tiles, created))
            return false;
        svg::append(group, tiles);
        node->fill.reset();
    }
    svg::NodePtr stroke_tiles;
    if (node->stroke && node->stroke->paint.pattern) {
        stroke_tiles = svg::Node::make_group();
        if (!pattern_tiles(*node->stroke->paint.pattern, *node, true, text_box, stroke_tiles, created))
            return false;
        // When the tiles are all that is wanted the stroke goes. Otherwise it stays in plain
        // colour at opacity 0, with its pattern dropped.
        if (node->stroke->tiles_only) {
            node->stroke.reset();
        } else {
            node->stroke->paint = svg::Paint{svg::Paint::Kind::Color, node->stroke->paint.color, nullptr, nullptr};
            node->stroke->opacity = 0;
        }
    }
    // Order in the group is paint order: fill tiles, then the outline, then stroke tiles, so the
    // stroke lies over the fill. An outline left with neither fill nor stroke is not added.
    if (node->fill || node->stroke)
        svg::append(group, node);
    if (stroke_tiles)
        svg::append(group, stroke_tiles);
    return true;
}

// The result of shaping one span. The four vectors run in parallel, one entry per glyph; a span
// with no usable face has them empty and an advance of 0.
struct ShapedSpan {
    std::vector<size_t> faces; // the face of each glyph
    std::vector<hb_codepoint_t> glyphs;
    std::vector<double> x_offsets; // pen position of each glyph, in pixels from the span start
    std::vector<double> y_offsets;
    double advance = 0;
};

// The faces that fontconfig lists for a request, best first, as the system's
// text renderers take them for characters the chosen face lacks: each with
// the characters it covers and its face in the database, if there.
class FallbackFaces {
public:
    FallbackFaces(const FontDatabase& db, const FontRequest& request)
    {
        FcPattern* p = FcPatternCreate();
        for (const auto& family : request.families)
            FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(request.weight));
        FcPatternAddInteger(p, FC_SLANT, request.style == 0 ? FC_SLANT_ROMAN
                : request.style == 1                         ? FC_SLANT_ITALIC
                                                             : FC_SLANT_OBLIQUE);
        // The configuration's rules and then the defaults complete the pattern, and both must run
        // before FcFontSort for its order to follow the system's settings.
        FcConfigSubstitute(nullptr, p, FcMatchPattern);
        FcDefaultSubstitute(p);
        FcResult result = FcResultNoMatch;
        // With trimming on, fonts that add no characters to those before them are left out, which
        // keeps the list short.
        set_ = FcFontSort(nullptr, p, FcTrue, nullptr, &result);
        FcPatternDestroy(p);
        if (!set_)
            return;
        for (int i = 0; i < set_->nfont; ++i) {
            FcChar8* file = nullptr;
            FcCharSet* chars = nullptr;
            int index = 0;
            if (FcPatternGetString(set_->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetCharSet(set_->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch)
                continue;
            FcPatternGetInteger(set_->fonts[i], FC_INDEX, 0, &index);
            const auto& faces = db.faces();
            // Only faces read from disk can match, as fontconfig knows a font by file and index. A
            // listed font that the database does not hold is dropped.
            for (size_t f = 0; f < faces.size(); ++f)
                if (!faces[f].bytes && faces[f].file == reinterpret_cast<const char*>(file) && faces[f].index == index) {
                    listed_.emplace_back(chars, f);
                    break;
                }
        }
    }
    ~FallbackFaces()
    {
        if (set_)
            FcFontSetDestroy(set_);
    }
    // The character sets in listed_ belong to set_, so a copy would free the set twice and leave
    // dangling pointers.
    FallbackFaces(const FallbackFaces&) = delete;
    FallbackFaces& operator=(const FallbackFaces&) = delete;

    std::optional<size_t> face_for(uint32_t c) const
    {
        for (const auto& [chars, face] : listed_)
            if (FcCharSetHasChar(chars, c))
                return face;
        return std::nullopt;
    }

private:
    // Must stay alive as long as listed_ is used, because the entries there point into its
    // patterns.
    FcFontSet* set_ = nullptr;
    std::vector<std::pair<FcCharSet*, size_t>> listed_;
};

// The code point at `i` of UTF-8 text and the bytes it takes; a broken
// sequence reads as one byte.
std::pair<uint32_t, size_t> code_point(const std::string& text, size_t i)
{
    // The cast to unsigned matters: plain char may be signed, and the comparisons with 0x80 and
    // above would then fail.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = b(i);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return {lead, 1};
    // Strips the length bits from the lead byte. For C3 A9 the length is 2 and the mask 0x1F,
    // leaving 3; the loop then gives 3 * 64 + 0x29 = 233, the letter é.
    uint32_t c = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return {lead, 1};
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    return {c, length};
}

// Marks that join the character before them and are drawn from its face.
bool joins_previous(uint32_t c)
{
    return (c >= 0x300 && c <= 0x36F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)
        || (c >= 0xE0100 && c <= 0xE01EF);
}

// convert_texts, with `created` the nodes of pattern tiles made so far.
Status convert_texts_counted(svg::Tree& tree, const FontFileList& fonts, const settings::GenericFontFamilies& generic,
    size_t& created)
{
    // Collect the text nodes first: a drawing without text never consults
    // the fonts.
    std::vector<svg::NodePtr> texts;
    // Visits children after their parent, so texts are collected in document order.
    std::function<void(const svg::NodePtr&)> walk = [&](const svg::NodePtr& n) {
        if (n->kind == svg::Node::Kind::Text)
            texts.push_back(n);
        for (const auto& c : n->children)
            walk(c);
    };
    if (tree.root)
        walk(tree.root);
    if (texts.empty())
        return {};
    auto db = FontDatabase::create(fonts, generic);
    std::set<std::string> missing;
    std::mutex missing_lock;
    FreeType ft;
    // Declared after db and ft so that it is destroyed before them: open faces need the library,
    // and memory faces the bytes held by the database.
    std::map<size_t, std::unique_ptr<OpenFace>> open;
    // Opens a face on first use and keeps it. A failed attempt is kept too, so the file is not
    // tried again, and each later call returns null.
    auto face_of = [&](size_t i) -> OpenFace* {
        auto& slot = open[i];
        if (!slot)
            slot = std::make_unique<OpenFace>(ft.get(), db->faces()[i]);
        return slot->face() ? slot.get() : nullptr;
    };
    // One fallback list per weight, style and family list, under a key such as 400/0/Arial. It is
    // built only when a character is first found lacking, because fontconfig has to sort its fonts
    // for it.
    std::map<std::string, std::unique_ptr<FallbackFaces>> fallbacks;
    std::vector<std::pair<svg::NodePtr, svg::NodePtr>> replacements;
    // Compared at the end to see whether this pass laid any tiles. If it did, the tree is walked
    // again; texts already turned into groups are not found again, and the passes end when no new
    // tiles appear or no text is left.
    const size_t created_before = created;
    for (const auto& text : texts) {
        auto group = svg::Node::make_group();
        group->id = text->id;
        group->transform = text->transform;
        // The spans' outlines, and the box of all of them.
        std::vector<svg::NodePtr> outlines;
        std::optional<path::Rect> box;
        double pen_x = 0, pen_y = 0;
        for (const auto& chunk : text->content().chunks) {
            std::vector<ShapedSpan> shaped;
            double chunk_advance = 0;
            for (const auto& span : chunk.spans) {
                // The numeric style is what query_family and FallbackFaces compare: 0 upright, 1
                // italic, 2 oblique. The span's enumeration has to keep these values.
                FontRequest req{span.font_families, span.font_weight, static_cast<uint8_t>(span.font_style), span.font_stretch};
                if (req.families.empty())
                    req.families.push_back("serif");
                auto fi = select_font(req, *db, missing, missing_lock);
                ShapedSpan s;
                OpenFace* of = fi ? face_of(*fi) : nullptr;
                if (of) {
                    // Runs of the text by the face that draws them: a
                    // character the chosen face lacks is drawn from the
                    // face the system would take for it.
                    std::vector<std::pair<size_t, size_t>> runs; // start, face
                    for (size_t i = 0; i < span.text.size();) {
                        const auto [c, length] = code_point(span.text, i);
                        size_t face = *fi;
                        // Control characters such as tabs stay with the chosen face and never
                        // cause a search for another one.
                        if (c >= 0x20 && FT_Get_Char_Index(of->face(), c) == 0) {
                            if (joins_previous(c) && !runs.empty()) {
                                face = runs.back().second;
                            } else {
                                std::string key = std::to_string(req.weight) + "/" + std::to_string(req.style);
                                for (const auto& family : req.families)
                                    key += "/" + family;
                                auto& list = fallbacks[key];
                                if (!list)
                                    list = std::make_unique<FallbackFaces>(*db, req);
                                // The other face must also open. This keeps the rule that every
                                // face in `runs` can be opened, which the shaping below relies on
                                // without a check.
                                if (const auto other = list->face_for(c); other && face_of(*other))
                                    face = *other;
                            }
                        }
                        if (runs.empty() || runs.back().second != face)
                            runs.emplace_back(i, face);
                        i += length;
                    }
                    const double k = span.font_size / (1000.0 * 64.0);
                    double pen = 0;
                    for (size_t r = 0; r < runs.size(); ++r) {
                        const size_t start = runs[r].first;
                        // A run ends where the next begins. A one-byte, a three-byte and a
                        // one-byte character, the middle one from another face, give the byte
                        // ranges 0 to 1, 1 to 4 and 4 to 5.
                        const size_t end = r + 1 < runs.size() ? runs[r + 1].first : span.text.size();
                        OpenFace* rf = face_of(runs[r].second);
                        hb_buffer_t* buf = hb_buffer_create();
                        // The whole span is handed over with the run marked inside it, so HarfBuzz
                        // sees the neighbouring characters, on which the forms of joining scripts
                        // depend.
                        hb_buffer_add_utf8(buf, span.text.data(), static_cast<int>(span.text.size()),
                            static_cast<unsigned>(start), static_cast<int>(end - start));
                        hb_buffer_guess_segment_properties(buf);
                        hb_shape(rf->hb(), buf, nullptr, 0);
                        unsigned n = 0;
                        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
                        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
                        for (unsigned g = 0; g < n; ++g) {
                            s.faces.push_back(runs[r].second);
                            // After shaping, this field holds a glyph index of the run's face and
                            // no longer a character.
                            s.glyphs.push_back(info[g].codepoint);
                            s.x_offsets.push_back(pen + pos[g].x_offset * k);
                            // Fonts measure upwards and SVG downwards, hence the sign. The offset
                            // moves this glyph alone, while the pen follows the advance.
                            s.y_offsets.push_back(-pos[g].y_offset * k);
                            // Spacing is added after each glyph, the last one included, so it also
                            // counts towards the span's advance and the anchoring.
                            pen += pos[g].x_advance * k + span.letter_spacing;
                        }
                        hb_buffer_destroy(buf);
                    }
                    s.advance = pen;
                }
                chunk_advance += span.dx + s.advance;
                // One entry is added per span even when nothing was shaped, because the placing
                // loop pairs the two lists by index.
                shaped.push_back(std::move(s));
            }
            // A chunk without a place of its own goes on from where the
            // text before it ended.
            double x = std::isnan(chunk.x) ? pen_x : chunk.x;
            double y = std::isnan(chunk.y) ? pen_y : chunk.y;
            if (chunk.anchor == svg::TextChunk::Anchor::Middle)
                x -= chunk_advance / 2;
            else if (chunk.anchor == svg::TextChunk::Anchor::End)
                x -= chunk_advance;
            for (size_t i = 0; i < chunk.spans.size(); ++i) {
                const auto& span = chunk.spans[i];
                const auto& s = shaped[i];
                x += span.dx;
                y += span.dy;
                if (s.glyphs.empty()) {
                    x += s.advance;
                    continue;
                }
                auto node = std::make_shared<svg::Node>(svg::Node::Kind::Path);
                node->fill = span.fill;
                node->stroke = span.stroke;
                const double scale = span.font_size / (1000.0 * 64.0);
                path::BezierPath outline;
                for (size_t g = 0; g < s.glyphs.size(); ++g) {
                    OpenFace* of = face_of(s.faces[g]);
                    // FreeType loads each glyph into the face's single slot, so its outline must
                    // be used before the next load. A glyph that fails to load or has no outline
                    // is left out, but the space for it remains.
                    if (FT_Load_Glyph(of->face(), s.glyphs[g], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
                        continue;
                    if (of->face()->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
                        continue;
                    const double gx = x + s.x_offsets[g], gy = y + s.y_offsets[g];
                    if (span.rotate == 0) {
                        // The negative vertical scale flips the glyph into SVG's downward axis.
                        append_outline(of->face()->glyph->outline, gx, gy, scale, -scale, outline);
                        continue;
                    }
                    // A turned glyph turns about its own origin.
                    path::BezierPath glyph;
                    append_outline(of->face()->glyph->outline, 0, 0, scale, -scale, glyph);
                    const double turn = span.rotate * std::numbers::pi / 180.0;
                    const double c = std::cos(turn), sn = std::sin(turn);
                    for (auto& e : glyph) {
                        for (auto& p : e.p) {
                            // Both old coordinates are saved, as the second formula needs the x
                            // that the first one overwrites. At 90 degrees the point (10, 0) lands
                            // at (gx, gy + 10), a clockwise turn on screen.
                            const double px = p.x, py = p.y;
                            p.x = gx + px * c - py * sn;
                            p.y = gy + px * sn + py * c;
                        }
                        outline.push_back(e);
                    }
                }
                x += s.advance;
                node->data = outline;
                // A span of blanks moves the pen but has no outline, so it adds no node and does
                // not widen the box.
                if (!node->data.empty()) {
                    outlines.push_back(node);
                    if (const auto b = svg::geometry_bounds(*node, svg::Matrix{}))
                        box = box ? path::Rect{std::min(box->x0, b->x0), std::min(box->y0, b->y0),
                                        std::max(box->x1, b->x1), std::max(box->y1, b->y1)}
                                  : *b;
                }
            }
            pen_x = x;
            pen_y = y;
        }
        // Painting waits until every chunk is placed, because patterns sized by a box use that of
        // the whole text.
        for (const auto& node : outlines)
            if (!append_painted(group, node, box, created))
                return Status::failure("the maximum number of SVG elements has been reached");
        // The swap is only noted here; the text stays in the tree until all texts have been
        // converted.
        replacements.emplace_back(text, group);
    }
    // Checked after all texts, so that the message names every missing family at once and not just
    // the first.
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing)
            list += (list.empty() ? "" : ", ") + m;
        return Status::failure("Fonts missing from svg file: " + list);
    }
    for (auto& [text, group] : replacements) {
        svg::Node* parent = text->parent;
        if (!parent)
            continue;
        auto& c = parent->children;
        auto it = std::find(c.begin(), c.end(), text);
        if (it == c.end())
            continue;
        // The group takes the text's place among its siblings, which keeps the paint order. Both
        // parent pointers are set by hand, as the child list is written to directly.
        group->parent = parent;
        text->parent = nullptr;
        *it = group;
    }
    // The tiles of a span's pattern may hold texts of their own (a pattern
    // within a pattern is bounded by the reader).
    if (created > created_before)
        return convert_texts_counted(tree, fonts, generic, created);
    return {};
}

} // namespace

Status convert_texts(svg::Tree& tree, const FontFileList& fonts, const settings::GenericFontFamilies& generic)
{
    // The count runs on through all passes of one call, so the limit on pattern tiles holds for
    // the drawing as a whole.
    size_t created = 0;
    return convert_texts_counted(tree, fonts, generic, created);
}

} // namespace talvex::svg_prep
