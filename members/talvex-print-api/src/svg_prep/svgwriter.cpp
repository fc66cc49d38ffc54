/*
 * Turns a drawing tree into SVG text, with clips, masks, gradients and the patterns of text spans
 * kept as definitions that the body refers to by id. write_svg first asks whether anything needs a
 * definition: if not, one Writer fills the result directly; if so, body and definitions are
 * gathered apart and joined at the end. Writer::node walks the tree and calls the paint helpers,
 * which call back into the Writer to register gradients and patterns. Nested Writers handle clip
 * and pattern content and share the id maps and picture list. The drawing's own ids must be
 * collected before the first definition is named.
 */
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace talvex::svg {

std::string number_text(double v)
{
    // SVG has no spelling for infinity or NaN, so either would make the attribute unreadable; both
    // become 0.
    if (!std::isfinite(v))
        return "0";
    // Negative zero compares equal to zero, so it also comes out as 0 and not as -0.
    if (v == 0)
        return "0";
    char buf[64];
    // Twelve digits, a sign, a point and an exponent fit well within 64 characters, so the error
    // code is not looked at. The general format drops trailing zeros: 2.5 gives 2.5, and one third
    // gives 0.333333333333.
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 12);
    std::string s(buf, r.ptr);
    return s;
}

namespace {

void append_escaped(std::string& out, std::string_view s)
{
    // Works byte by byte, which leaves UTF-8 intact because the bytes of its longer sequences
    // never equal these ASCII characters. Apostrophes pass through, which is enough as attribute
    // values are written in double quotes. For example, a<b&c becomes a&lt;b&amp;c.
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
}

std::string escape(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    append_escaped(out, s);
    return out;
}

std::string color_text(const Rgb& c)
{
    // Seven characters and the terminator fill the buffer exactly, which holds for components up
    // to 255: 255, 128, 0 gives #ff8000.
    char buf[8];
    std::snprintf(buf, sizeof(buf), "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Appends number_text(v) without a string of its own.
void append_number(std::string& out, double v)
{
    // Keeps the same rules and precision as number_text, so a change to one must be made in the
    // other or path coordinates and plain attributes would round differently.
    if (!std::isfinite(v) || v == 0) {
        out += '0';
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 12);
    out.append(buf, r.ptr);
}

// Appends the path data attribute's value.
void append_path_data(std::string& d, const PathData& data)
{
    auto pt = [&](const path::Point& p) {
        append_number(d, p.x);
        d += ' ';
        append_number(d, p.y);
    };
    // The blank goes before each element but the first, so the value has none at either end. A
    // move to 0,0, a line to 10,5.5 and a close give "M 0 0 L 10 5.5 Z"; the capital letters mean
    // absolute coordinates.
    bool first = true;
    for (const auto& e : data) {
        if (!first)
            d += ' ';
        first = false;
        switch (e.kind) {
        case path::PathElement::Move: d += "M "; pt(e.p[0]); break;
        case path::PathElement::Line: d += "L "; pt(e.p[0]); break;
        case path::PathElement::Quad: d += "Q "; pt(e.p[0]); d += ' '; pt(e.p[1]); break;
        case path::PathElement::Cubic: d += "C "; pt(e.p[0]); d += ' '; pt(e.p[1]); d += ' '; pt(e.p[2]); break;
        case path::PathElement::Close: d += "Z"; break;
        }
    }
}

std::string matrix_text(const Matrix& m)
{
    return "matrix(" + number_text(m.a) + " " + number_text(m.b) + " " + number_text(m.c) + " " + number_text(m.d) + " "
        + number_text(m.e) + " " + number_text(m.f) + ")";
}

// Declared ahead because the two sides need each other: the paint helpers register definitions
// through the Writer, and Writer::node calls the paint helpers.
class Writer;
std::string paint_text(Writer& w, const Paint& p, bool span);

// Paint attributes of a path or span. A gradient is written into the
// definitions and referenced; so is a span's pattern (a shape's tiles are
// in the tree already: its pattern is written as its colour).
std::string paint_attributes(Writer& w, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke,
    bool span = false)
{
    std::string a;
    // Fill is handled before stroke, and paint_text may register a definition as it runs, so a new
    // gradient in the fill gets the lower number.
    if (fill) {
        a += " fill=\"" + paint_text(w, fill->paint, span) + "\"";
        if (fill->opacity != 1)
            a += " fill-opacity=\"" + number_text(fill->opacity) + "\"";
        if (fill->even_odd)
            a += " fill-rule=\"evenodd\"";
    } else {
        // An absent fill has to be spelled out, since SVG paints black where the attribute is
        // missing. An absent stroke needs nothing, as SVG's default there is none.
        a += " fill=\"none\"";
    }
    if (stroke) {
        a += " stroke=\"" + paint_text(w, stroke->paint, span) + "\"";
        a += " stroke-width=\"" + number_text(stroke->width) + "\"";
        if (span && stroke->tiles_only && stroke->paint.pattern)
            a += " " + std::string(kStrokeTilesOnly) + "=\"none\"";
        // From here on a value equal to SVG's initial one is left out: opacity 1, butt caps, miter
        // joins, miter limit 4, no dashes and dash offset 0.
        if (stroke->opacity != 1)
            a += " stroke-opacity=\"" + number_text(stroke->opacity) + "\"";
        if (stroke->cap != Stroke::Cap::Butt)
            a += std::string(" stroke-linecap=\"") + (stroke->cap == Stroke::Cap::Round ? "round" : "square") + "\"";
        if (stroke->join != Stroke::Join::Miter)
            a += std::string(" stroke-linejoin=\"") + (stroke->join == Stroke::Join::Round ? "round" : "bevel") + "\"";
        if (stroke->miter_limit != 4)
            a += " stroke-miterlimit=\"" + number_text(stroke->miter_limit) + "\"";
        if (!stroke->dash_array.empty()) {
            a += " stroke-dasharray=\"";
            for (size_t i = 0; i < stroke->dash_array.size(); ++i)
                a += (i ? " " : "") + number_text(stroke->dash_array[i]);
            a += "\"";
        }
        if (stroke->dash_offset != 0)
            a += " stroke-dashoffset=\"" + number_text(stroke->dash_offset) + "\"";
    }
    return a;
}

// Holds the text of one run of nodes: `out` takes the elements and `defs` the clips and masks they
// use. The pointers are borrowed from write_svg and must outlive the writer. The gradient and
// pattern maps and `gradient_defs` have to be set before node() meets such a paint, as they are
// used unchecked; `pictures`, `clip_counter` and `taken_ids` may be null.
class Writer {
public:
    std::string out;
    std::string defs;
    // Clip ids are numbered through the whole pass: the writers of clip
    // contents count on with the writer they were made by.
    int clip_count = 0;
    // Null in a writer made by write_svg, which then counts with its own clip_count; a nested
    // writer points at the counter of whoever made it.
    int* clip_counter = nullptr;
    // Clips within a pattern's content are named after the pattern: the
    // pattern is written once, wherever the pass meets it first.
    std::string clip_prefix = "talvex-";
    PictureList* pictures = nullptr;
    // Keyed by address, so paints sharing one gradient object share one definition, while equal
    // gradients in separate objects get one each.
    std::map<const Gradient*, std::string>* gradient_ids = nullptr;
    // the definitions of gradients and patterns, written before the clips
    std::string* gradient_defs = nullptr;
    std::map<const PatternTiles*, std::string>* pattern_ids = nullptr;
    // The drawing's own ids that begin as the definitions' ids do, and the
    // definitions' ids made so far: none when the drawing has no such id.
    std::set<std::string>* taken_ids = nullptr;

    // A writer of content kept among the definitions, numbering on with
    // this one.
    Writer nested(int& counter) const
    {
        // `out` and `defs` start empty and are not joined to this writer's; the caller has to
        // place both.
        Writer w;
        w.taken_ids = taken_ids;
        w.clip_counter = &counter;
        w.pictures = pictures;
        w.gradient_ids = gradient_ids;
        w.gradient_defs = gradient_defs;
        w.pattern_ids = pattern_ids;
        w.clip_prefix = clip_prefix;
        return w;
    }

    // A span's pattern, written once among the definitions: its tiles'
    // place and units, and the content of one tile. The paint's colour is
    // what a reader takes of a pattern's first stop, so a colour other than
    // black is kept as one.
    // The id of a definition: `id`, or where the drawing (or a definition
    // before) has it already, `id` with a number added that neither has.
    std::string definition_id(std::string id) const
    {
        // Without a set the numbered ids cannot meet an id of the drawing, and the counters alone
        // keep them apart.
        if (!taken_ids)
            return id;
        // Suffixes start at 2: if talvex-clip-1 is taken, talvex-clip-1-2 is tried, then
        // talvex-clip-1-3, until one is free.
        if (taken_ids->count(id))
            for (int k = 2;; ++k)
                if (std::string other = id + "-" + std::to_string(k); !taken_ids->count(other)) {
                    id = std::move(other);
                    break;
                }
        // The result is recorded too, so that a later definition cannot be given the same name.
        taken_ids->insert(id);
        return id;
    }

    std::string pattern_ref(const PatternTiles& p, const Rgb& color)
    {
        auto it = pattern_ids->find(&p);
        if (it != pattern_ids->end())
            return it->second;
        // The number comes from the map's size, and the entry is made before the content is
        // written. Patterns inside the content therefore count on from this one, and a reference
        // back to this pattern finds its id instead of starting over.
        const std::string id = definition_id("talvex-pattern-" + std::to_string(pattern_ids->size() + 1));
        (*pattern_ids)[&p] = id;
        std::string d = "        <pattern id=\"" + id + "\" patternUnits=\""
            + (p.box_units ? "objectBoundingBox" : "userSpaceOnUse") + "\"";
        if (p.content_box_units)
            d += " patternContentUnits=\"objectBoundingBox\"";
        d += " x=\"" + number_text(p.x) + "\" y=\"" + number_text(p.y) + "\" width=\"" + number_text(p.width)
            + "\" height=\"" + number_text(p.height) + "\"";
        if (p.view_box)
            d += " viewBox=\"" + number_text(p.view_box->left) + " " + number_text(p.view_box->top) + " "
                + number_text(p.view_box->width()) + " " + number_text(p.view_box->height()) + "\"";
        if (!p.preserve_aspect_ratio.empty())
            d += " preserveAspectRatio=\"" + escape(p.preserve_aspect_ratio) + "\"";
        if (!p.transform.is_identity())
            d += " patternTransform=\"" + matrix_text(p.transform) + "\"";
        d += ">\n";
        if (color != Rgb{})
            d += "            <stop stop-color=\"" + color_text(color) + "\"/>\n";
        // Counting starts afresh with a prefix made of the pattern's id, so the first clip inside
        // is named like talvex-pattern-1-clip-1 and leaves the numbering of the body's clips
        // alone.
        int counter = 0;
        Writer w = nested(counter);
        w.clip_prefix = id + "-";
        if (p.content)
            for (const auto& c : p.content->children)
                w.node(*c, 3);
        // The definition is built in a string of its own and added at the end, because writing the
        // content may itself append gradients and patterns to `gradient_defs`; they would
        // otherwise land inside this unfinished element. The content's clips follow the closing
        // tag.
        d += w.out + "        </pattern>\n" + w.defs;
        *gradient_defs += d;
        return id;
    }

    std::string gradient_ref(const Gradient& g)
    {
        // A gradient met before gives its id at once and adds no text, which also lets write_svg
        // write the body twice without doubling the definitions.
        auto it = gradient_ids->find(&g);
        if (it != gradient_ids->end())
            return it->second;
        const std::string id = definition_id("talvex-gradient-" + std::to_string(gradient_ids->size() + 1));
        (*gradient_ids)[&g] = id;
        std::string d = g.kind == Gradient::Kind::Linear ? "        <linearGradient" : "        <radialGradient";
        d += " id=\"" + id + "\" gradientUnits=\"" + (g.bounding_box_units ? "objectBoundingBox" : "userSpaceOnUse") + "\"";
        if (g.kind == Gradient::Kind::Linear)
            d += " x1=\"" + number_text(g.x1) + "\" y1=\"" + number_text(g.y1) + "\" x2=\"" + number_text(g.x2)
                + "\" y2=\"" + number_text(g.y2) + "\"";
        else
            d += " cx=\"" + number_text(g.cx) + "\" cy=\"" + number_text(g.cy) + "\" r=\"" + number_text(g.r)
                + "\" fx=\"" + number_text(g.fx) + "\" fy=\"" + number_text(g.fy) + "\"";
        // The six array entries are taken in the order a to f of an SVG matrix.
        const Matrix m{g.transform[0], g.transform[1], g.transform[2], g.transform[3], g.transform[4], g.transform[5]};
        if (!m.is_identity())
            d += " gradientTransform=\"" + matrix_text(m) + "\"";
        // Pad is SVG's default spread, so it is not written.
        if (g.spread != Gradient::Spread::Pad)
            d += std::string(" spreadMethod=\"") + (g.spread == Gradient::Spread::Reflect ? "reflect" : "repeat") + "\"";
        d += ">\n";
        for (const auto& st : g.stops)
            d += "            <stop offset=\"" + number_text(st.offset) + "\" stop-color=\"" + color_text(st.color)
                + "\" stop-opacity=\"" + number_text(st.opacity) + "\"/>\n";
        d += g.kind == Gradient::Kind::Linear ? "        </linearGradient>\n" : "        </radialGradient>\n";
        *gradient_defs += d;
        return id;
    }

    // Appends one node and what lies below it to `out`, indented by four blanks per depth.
    // Definitions go to other strings, so they can be made while a tag in `out` is still open.
    void node(const Node& n, int depth)
    {
        const std::string ind(static_cast<size_t>(depth) * 4, ' ');
        std::string common;
        if (!n.id.empty())
            common += " id=\"" + escape(n.id) + "\"";
        if (!n.transform.is_identity())
            common += " transform=\"" + matrix_text(n.transform) + "\"";
        switch (n.kind) {
        case Node::Kind::Group: {
            std::string a = common;
            if (n.opacity != 1)
                a += " opacity=\"" + number_text(n.opacity) + "\"";
            if (n.clip_path) {
                // Clips and masks share one counter, raised before the content is written. A clip
                // whose content holds another clip gets 1, the inner one 2, and a mask after them
                // is named mask-3.
                int& counter = clip_counter ? *clip_counter : clip_count;
                const char* element = n.clip_is_mask ? "mask" : "clipPath";
                const std::string id
                    = definition_id(clip_prefix + (n.clip_is_mask ? "mask-" : "clip-") + std::to_string(++counter));
                Writer w = nested(counter);
                for (const auto& c : n.clip_path->children)
                    w.node(*c, 2);
                defs += std::string("        <") + element + " id=\"" + id + "\"";
                if (!n.clip_path->transform.is_identity())
                    defs += " transform=\"" + matrix_text(n.clip_path->transform) + "\"";
                // Without these attributes SVG would size the mask from the bounding box of the
                // masked element. The corners become origin and size: x0 10 and x1 30 give x 10
                // and width 20.
                if (n.clip_is_mask && n.mask_region) {
                    const path::Rect& r = *n.mask_region;
                    defs += " maskUnits=\"userSpaceOnUse\" x=\"" + number_text(r.x0) + "\" y=\"" + number_text(r.y0)
                        + "\" width=\"" + number_text(r.x1 - r.x0) + "\" height=\"" + number_text(r.y1 - r.y0) + "\"";
                }
                // The content's own clips come after this element, not inside it. References to
                // later definitions are valid in SVG, so the order does no harm.
                defs += ">\n" + w.out + "        </" + element + ">\n" + w.defs;
                a += std::string(n.clip_is_mask ? " mask" : " clip-path") + "=\"url(#" + id + ")\"";
                if (n.clip_even_odd)
                    a += " clip-rule=\"evenodd\"";
            }
            // An empty group is still written, which keeps its id, transform and clip in the text.
            if (n.children.empty()) {
                out += ind + "<g" + a + "/>\n";
                return;
            }
            out += ind + "<g" + a + ">\n";
            for (const auto& c : n.children)
                node(*c, depth + 1);
            out += ind + "</g>\n";
            return;
        }
        case Node::Kind::Path:
            // Appended piece by piece, so that a long outline goes straight into `out` without a
            // temporary copy.
            out += ind;
            out += "<path";
            out += common;
            out += " d=\"";
            append_path_data(out, n.data);
            out += '"';
            out += paint_attributes(*this, n.fill, n.stroke);
            out += "/>\n";
            return;
        case Node::Kind::Image: {
            const NodeContent& c = n.content();
            out += ind + "<image" + common + " x=\"" + number_text(c.x) + "\" y=\"" + number_text(c.y) + "\" width=\""
                + number_text(c.width) + "\" height=\"" + number_text(c.height) + "\"";
            if (!c.preserve_aspect_ratio.empty())
                out += " preserveAspectRatio=\"" + escape(c.preserve_aspect_ratio) + "\"";
            out += " xlink:href=\"";
            // The number is the list's size before the push, so it is the picture's zero-based
            // place: the first is talvex-picture:0. Each image adds an entry, even when it shares
            // its data with another.
            if (pictures && c.href) {
                out += kPictureReference;
                out += std::to_string(pictures->size());
                pictures->push_back(c.href);
            } else if (c.href) {
                // Picture data can be long, so room is made once; escaping may still need more.
                out.reserve(out.size() + c.href->size() + 8);
                append_escaped(out, *c.href);
            }
            out += "\"/>\n";
            return;
        }
        case Node::Kind::Text: {
            // With preserved space, line breaks or indentation between spans would become part of
            // the text, so everything up to the closing tag is written on one line.
            out += ind + "<text" + common + " xml:space=\"preserve\">";
            for (const auto& chunk : n.content().chunks) {
                bool first = true;
                for (const auto& span : chunk.spans) {
                    out += "<tspan";
                    // Place and anchor belong to the chunk and go on its first span; the spans
                    // after it flow on from there.
                    if (first) {
                        // NaN marks a coordinate that was not given: without the attribute the
                        // chunk continues where the text before it ended.
                        if (!std::isnan(chunk.x))
                            out += " x=\"" + number_text(chunk.x) + "\"";
                        if (!std::isnan(chunk.y))
                            out += " y=\"" + number_text(chunk.y) + "\"";
                        if (chunk.anchor != TextChunk::Anchor::Start)
                            out += std::string(" text-anchor=\"") + (chunk.anchor == TextChunk::Anchor::Middle ? "middle" : "end") + "\"";
                    }
                    first = false;
                    out += paint_attributes(*this, span.fill, span.stroke, true);
                    if (!span.font_families.empty()) {
                        std::string f;
                        for (size_t i = 0; i < span.font_families.size(); ++i) {
                            const std::string& name = span.font_families[i];
                            // Generic families must stay unquoted, since CSS takes a quoted one as
                            // the name of an actual font. Arial and serif give 'Arial', serif.
                            const bool generic = name == "serif" || name == "sans-serif" || name == "cursive"
                                || name == "fantasy" || name == "monospace";
                            f += (i ? ", " : "") + (generic ? name : "'" + name + "'");
                        }
                        out += " font-family=\"" + escape(f) + "\"";
                    }
                    out += " font-size=\"" + number_text(span.font_size) + "\"";
                    if (span.font_weight != 400)
                        out += " font-weight=\"" + std::to_string(span.font_weight) + "\"";
                    if (span.font_style != TextSpan::Style::Normal)
                        out += std::string(" font-style=\"") + (span.font_style == TextSpan::Style::Italic ? "italic" : "oblique") + "\"";
                    if (span.letter_spacing != 0)
                        out += " letter-spacing=\"" + number_text(span.letter_spacing) + "\"";
                    if (span.dx != 0)
                        out += " dx=\"" + number_text(span.dx) + "\"";
                    if (span.dy != 0)
                        out += " dy=\"" + number_text(span.dy) + "\"";
                    if (span.rotate != 0)
                        out += " rotate=\"" + number_text(span.rotate) + "\"";
                    out += ">" + escape(span.text) + "</tspan>";
                }
            }
            out += "</text>\n";
            return;
        }
        }
    }
};

std::string paint_text(Writer& w, const Paint& p, bool span)
{
    // A gradient without stops has nothing to define, so it falls through to the pattern or the
    // plain colour.
    if (p.gradient && !p.gradient->stops.empty())
        return "url(#" + w.gradient_ref(*p.gradient) + ")";
    if (span && p.pattern)
        return "url(#" + w.pattern_ref(*p.pattern, p.color) + ")";
    return color_text(p.color);
}

bool server_paint(const std::optional<Fill>& fill, const std::optional<Stroke>& stroke, bool span = false)
{
    // Must match the conditions in paint_text. If this said no where paint_text makes a
    // definition, write_svg would take its direct route, which writes no definitions, and the
    // reference would point at nothing.
    auto server = [span](const Paint& p) { return (p.gradient && !p.gradient->stops.empty()) || (span && p.pattern); };
    return (fill && server(fill->paint)) || (stroke && server(stroke->paint));
}

// Whether writing the node puts anything into the definitions: a clip path
// or a gradient.
bool writes_definitions(const Node& n)
{
    if (n.clip_path)
        return true;
    if (server_paint(n.fill, n.stroke))
        return true;
    // Spans are asked with `span` set, because a pattern needs a definition there while on a path
    // it is written as a colour.
    for (const auto& chunk : n.content().chunks)
        for (const auto& span : chunk.spans)
            if (server_paint(span.fill, span.stroke, true))
                return true;
    for (const auto& c : n.children)
        if (writes_definitions(*c))
            return true;
    return false;
}

std::string document_start(const Tree& tree)
{
    std::string s = "<svg width=\"" + number_text(tree.width) + "\" height=\"" + number_text(tree.height)
        + "\" viewBox=\"" + number_text(tree.view_box.left) + " " + number_text(tree.view_box.top) + " "
        + number_text(tree.view_box.width()) + " " + number_text(tree.view_box.height()) + "\"";
    if (!tree.preserve_aspect_ratio.empty())
        s += " preserveAspectRatio=\"" + escape(tree.preserve_aspect_ratio) + "\"";
    // The xlink namespace has to be declared for the xlink:href of images.
    s += " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";
    return s;
}

// The ids under `n` (its clips and its spans' patterns included) that
// begin as the ids of the definitions do.
void collect_definition_like_ids(const Node& n, std::set<std::string>& ids)
{
    // Every definition id begins with this prefix, pattern clips included, so other ids cannot
    // clash and need not be kept.
    if (n.id.starts_with("talvex-"))
        ids.insert(n.id);
    if (n.clip_path)
        collect_definition_like_ids(*n.clip_path, ids);
    // Pattern content is written into the same document, so its ids count as well. Only span
    // paints are looked at, as a path's pattern content is not written from its paint.
    for (const auto& chunk : n.content().chunks)
        for (const auto& span : chunk.spans)
            for (const Paint* p : {span.fill ? &span.fill->paint : nullptr, span.stroke ? &span.stroke->paint : nullptr})
                if (p && p->pattern && p->pattern->content)
                    collect_definition_like_ids(*p->pattern->content, ids);
    for (const auto& c : n.children)
        collect_definition_like_ids(*c, ids);
}

} // namespace

std::string write_svg(const Tree& tree, PictureList* pictures)
{
    std::map<const Gradient*, std::string> gradient_ids;
    std::map<const PatternTiles*, std::string> pattern_ids;
    std::string gradient_defs;
    // A tree without a root also goes this way and gives an svg element with no content.
    if (!tree.root || !writes_definitions(*tree.root)) {
        // Without definitions the text is written front to back into one
        // string (a large drawing's text is not held twice).
        Writer w;
        w.pictures = pictures;
        w.gradient_ids = &gradient_ids;
        w.gradient_defs = &gradient_defs;
        w.pattern_ids = &pattern_ids;
        w.out = document_start(tree);
        if (tree.root && !tree.root->transform.is_identity()) {
            w.out += "    <g transform=\"" + matrix_text(tree.root->transform) + "\">\n";
            for (const auto& c : tree.root->children)
                w.node(*c, 2);
            w.out += "    </g>\n";
        } else if (tree.root) {
            for (const auto& c : tree.root->children)
                w.node(*c, 1);
        }
        w.out += "</svg>\n";
        // A member is not moved by a plain return, so the move is what avoids a copy of the whole
        // text.
        return std::move(w.out);
    }
    std::set<std::string> taken_ids;
    if (tree.root)
        collect_definition_like_ids(*tree.root, taken_ids);
    Writer w;
    w.pictures = pictures;
    w.gradient_ids = &gradient_ids;
    w.gradient_defs = &gradient_defs;
    w.pattern_ids = &pattern_ids;
    // The body is written again below under the root's transform: its
    // clips are named anew from the drawing's ids alone, as the first time.
    std::set<std::string> taken_again = taken_ids;
    // An empty set is passed as null, which spares the lookups in definition_id.
    w.taken_ids = taken_ids.empty() ? nullptr : &taken_ids;
    if (tree.root)
        for (const auto& c : tree.root->children)
            w.node(*c, 1);
    std::string s = document_start(tree);
    // Both strings are complete only after the body has been walked, which is why the body is
    // gathered apart and placed after them. They may still be empty, since the earlier check also
    // looks at the root node itself while only its children are written.
    if (!w.defs.empty() || !gradient_defs.empty())
        s += "    <defs>\n" + gradient_defs + w.defs + "    </defs>\n";
    // The root group's own transform (e.g. an origin shift) is kept in a group.
    if (tree.root && !tree.root->transform.is_identity()) {
        s += "    <g transform=\"" + matrix_text(tree.root->transform) + "\">\n";
        // Writes the body anew one level deeper. Its clip definitions are dropped in favour of the
        // first pass's, so both passes must name clips alike: this writer counts from zero again
        // and starts from the untouched copy of the ids. Gradients and patterns are found in the
        // maps and add nothing.
        Writer inner;
        inner.pictures = pictures;
        inner.gradient_ids = &gradient_ids;
        inner.gradient_defs = &gradient_defs;
        inner.pattern_ids = &pattern_ids;
        inner.taken_ids = taken_again.empty() ? nullptr : &taken_again;
        for (const auto& c : tree.root->children)
            inner.node(*c, 2);
        s += inner.out + "    </g>\n";
    } else {
        s += w.out;
    }
    return s + "</svg>\n";
}

} // namespace talvex::svg
