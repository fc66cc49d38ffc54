#include "members/talvex-print-api/src/svg_prep/treereread.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "members/talvex-print-api/src/svg_prep/svgparser.h"

// Reading a tree's text back changes it in known ways: every number passes
// through the writer's 12 significant digits (floats come back exactly;
// doubles are rounded; what is not finite comes back as 0), paint servers
// that are not gradients become their colour (a text's patterns stay, read
// back as written among the definitions), a gradient is read back through
// lengths (floats), the clip rule is inherited by the elements
// below the group that writes it, a text's font stretch is not written,
// and the root group's own transform becomes a group of its own. The walk
// below makes those changes on the tree itself; the print engine's
// preparation once wrote each filtered drawing out and read it back, which
// cost a quarter of a path page's time and the text's memory.

namespace talvex::svg {

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLastExactPower = 22;

// floor(log10 a) is floor((e - 1) · log10 2) or one more for a of binary
// exponent e (frexp's, a in [2^(e-1), 2^e)): the first of the two for each
// exponent field of a double, worked out when the program is built (the
// product rounded as at run time; its floor taken by hand).
struct DecimalExponents {
    int16_t of[2048] = {};
    constexpr DecimalExponents()
    {
        for (int field = 0; field < 2048; ++field) {
            const double x = (field - 1022 - 1) * 0.30102999566398120;
            int floor = static_cast<int>(x);
            if (floor > x)
                --floor;
            of[field] = static_cast<int16_t>(floor);
        }
    }
};

constexpr DecimalExponents kDecimalExponents;
static_assert(kDecimalExponents.of[0] == -308 && kDecimalExponents.of[1022] == -1 && kDecimalExponents.of[1023] == 0
    && kDecimalExponents.of[1033] == 3 && kDecimalExponents.of[2046] == 307);

// The number rounded to 12 significant digits and read back, without the
// text, where that is certain: |v| · 10^k (12 digits before the point) is
// rounded to an integer it is not near the middle of (the product's own
// rounding is far below the margin), and that integer over 10^k is one
// correctly rounded division, as the reader's result is. None otherwise.
std::optional<double> reread_without_text(double v)
{
    const double a = std::fabs(v);
    // A whole number below 10^12 has at most 12 digits: its text holds it
    // exactly (a transform's 1 among them).
    if (a < 1e12 && static_cast<double>(static_cast<int64_t>(a)) == a)
        return v;
    // The exponent frexp gives a normal number (a subnormal one gets a
    // smaller one here, and both lie far outside the powers below); 12
    // digits before the point at k or at k − 1.
    const int decimal = kDecimalExponents.of[(std::bit_cast<uint64_t>(a) >> 52) & 0x7ff];
    int k = 11 - decimal;
    const auto scaled = [a](int at) {
        return at >= 0 ? a * kExactPowers[at] : a / kExactPowers[-at];
    };
    if (k > kLastExactPower || k < -kLastExactPower)
        return std::nullopt;
    double m = scaled(k);
    if (m >= 1e12 - 1) {
        if (k - 1 < -kLastExactPower)
            return std::nullopt;
        m = scaled(--k);
    }
    if (!(m >= 1e11 + 1 && m <= 1e12 - 1))
        return std::nullopt;
    // m is positive and below 2^52: adding 2^52 rounds it to a whole number
    // as the current rounding does (to nearest, ties to even), which is
    // what nearbyint gives, without the call.
    const double r = (m + 0x1p52) - 0x1p52;
    if (std::fabs(m - r) > 0.49)
        return std::nullopt;
    const double out = k >= 0 ? r / kExactPowers[k] : r * kExactPowers[-k];
    return v < 0 ? -out : out;
}

// The number written with 12 significant digits and read back.
double reread_as_text(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 12);
    double out = 0;
    std::from_chars(buf, r.ptr, out);
    return out;
}

} // namespace

double reread_number(double v)
{
    if (!std::isfinite(v) || v == 0)
        return 0;
    if (const auto quick = reread_without_text(v))
        return *quick;
    return reread_as_text(v);
}

namespace {

// A float written and read back (exact but for what is not finite, and -0).
float reread_float(float v)
{
    return std::isfinite(v) && v != 0 ? v : 0.0f;
}

// An opacity as the reader clamps it.
float reread_opacity(float v)
{
    const float f = reread_float(v);
    return std::clamp(f, 0.0f, 1.0f);
}

// A double read back as a length (a float).
double reread_length(double v)
{
    return static_cast<double>(static_cast<float>(reread_number(v)));
}

Matrix reread_matrix(const Matrix& m)
{
    return {reread_number(m.a), reread_number(m.b), reread_number(m.c), reread_number(m.d), reread_number(m.e),
        reread_number(m.f)};
}

// Where an element lies in the text: its nesting level (the drawing's own
// children at 1) is checked against the reader's limit, and elements are
// counted.
struct TextShape {
    size_t elements = 0;
    int deepest = 0;
    void element(int level)
    {
        ++elements;
        deepest = std::max(deepest, level);
    }
};

class Rereader {
public:
    explicit Rereader(bool take) : take_(take) {}

    ErrorOr<Tree> run(Tree& src)
    {
        using R = ErrorOr<Tree>;
        Tree t;
        t.width = reread_float(src.width);
        t.height = reread_float(src.height);
        // The view box is written as its corner and size (float sums) and
        // read back as the corner and the corner plus the size, summed in
        // double from the numbers as written (not from the floats).
        const double l = reread_number(src.view_box.left), top = reread_number(src.view_box.top);
        const double w = reread_number(src.view_box.width()), h = reread_number(src.view_box.height());
        if (w > 0 && h > 0)
            t.view_box = ViewBoxRect{static_cast<float>(l), static_cast<float>(top), static_cast<float>(l + w),
                static_cast<float>(top + h)};
        else
            t.view_box = ViewBoxRect{0, 0, t.width, t.height};
        t.preserve_aspect_ratio = src.preserve_aspect_ratio;
        t.root = Node::make_group();
        if (src.root) {
            NodePtr parent = t.root;
            int level = 1;
            if (!src.root->transform.is_identity()) {
                auto g = Node::make_group();
                g->transform = reread_matrix(src.root->transform);
                append(t.root, g);
                shape_.element(1);
                parent = g;
                level = 2;
            }
            children(*src.root, parent, level, false, 0);
        }
        if (has_defs_)
            shape_.element(1);
        if (shape_.elements > kMaxElements)
            return R::failure("the maximum number of SVG elements has been reached");
        if (shape_.deepest > kMaxDepth)
            return R::failure("SVG data parsing failed cause elements are nested too deeply");
        if (!(t.width > 0) || !(t.height > 0) || !std::isfinite(t.width) || !std::isfinite(t.height))
            return R::failure("SVG has an invalid size");
        return t;
    }

private:
    // The children of `src` read into `out`; with `take_` each source child
    // is let go of once read.
    void children(Node& src, const NodePtr& out, int level, bool even_odd_clip, int clip_depth)
    {
        for (auto& c : src.children) {
            if (auto n = node(*c, level, even_odd_clip, clip_depth))
                append(out, n);
            if (take_)
                c.reset();
        }
        if (take_)
            src.children.clear();
    }

    NodePtr node(Node& src, int level, bool even_odd_clip, int clip_depth)
    {
        switch (src.kind) {
        case Node::Kind::Group: return group(src, level, even_odd_clip, clip_depth);
        case Node::Kind::Path: return path_node(src, level);
        case Node::Kind::Image: return image(src, level);
        case Node::Kind::Text: return text(src, level, clip_depth);
        }
        return nullptr;
    }

    NodePtr group(Node& src, int level, bool even_odd_clip, int clip_depth)
    {
        shape_.element(level);
        auto g = Node::make_group();
        g->id = take_ ? std::move(src.id) : src.id;
        g->transform = reread_matrix(src.transform);
        const float opacity = src.opacity != 1 ? reread_opacity(src.opacity) : 1.0f;
        // A clip rule is written only with a clip path; an element without
        // one inherits it.
        const bool rule = src.clip_path && src.clip_even_odd ? true : even_odd_clip;
        NodePtr clip;
        if (src.clip_path) {
            has_defs_ = true;
            // A mask's content is read without the clip rule around it.
            clip = clip_group(*src.clip_path, src.clip_is_mask ? false : rule, clip_depth);
            if (src.clip_is_mask && clip && clip->children.empty())
                clip = nullptr; // an empty mask is not taken
        }
        if (opacity != 1 || clip) {
            g->opacity = opacity;
            g->clip_path = clip;
            g->clip_even_odd = rule;
            g->clip_is_mask = clip && src.clip_is_mask;
            // The region is written as its origin and size in the user space.
            if (g->clip_is_mask && src.mask_region) {
                const path::Rect& r = *src.mask_region;
                g->mask_region = mask_region_box(reread_length(r.x0), reread_length(r.y0), reread_length(r.x1 - r.x0),
                    reread_length(r.y1 - r.y0));
            }
        }
        children(src, g, level + 1, rule, clip_depth);
        return g;
    }

    // A clip path: written among the definitions (the clip path element on
    // the second level, its content below it).
    NodePtr clip_group(Node& src, bool even_odd_clip, int clip_depth)
    {
        shape_.element(2);
        Node& source = src;
        if (clip_depth > 4) {
            count_only(source, 3);
            return nullptr;
        }
        auto g = Node::make_group();
        g->transform = reread_matrix(source.transform);
        for (auto& c : source.children)
            if (auto n = node(*c, 3, even_odd_clip, clip_depth + 1))
                append(g, n);
        return g;
    }

    // Counts what a clip path the reader does not build still writes.
    void count_only(const Node& src, int level)
    {
        for (const auto& c : src.children) {
            shape_.element(level);
            if (c->kind == Node::Kind::Text)
                for (const auto& chunk : c->content().chunks)
                    for (size_t i = 0; i < chunk.spans.size(); ++i)
                        shape_.element(level + 1);
            if (c->clip_path) {
                has_defs_ = true;
                shape_.element(2);
                count_only(*c->clip_path, 3);
            }
            count_only(*c, level + 1);
        }
    }

    // A path's fill (and stroke), or with `span_clip_depth` at 0 or more a
    // span's, read at that depth of clips and patterns.
    std::optional<Fill> fill(const std::optional<Fill>& f, int span_clip_depth = -1)
    {
        if (!f)
            return std::nullopt;
        return Fill{paint(f->paint, span_clip_depth), f->opacity != 1 ? reread_opacity(f->opacity) : 1.0f, f->even_odd};
    }

    std::optional<Stroke> stroke(std::optional<Stroke>& s, int span_clip_depth = -1)
    {
        if (!s)
            return std::nullopt;
        // A width below zero is not taken (the default, 1, stays); a width
        // of zero draws no stroke.
        float width = reread_float(s->width);
        if (width < 0)
            width = 1;
        if (!(width > 0))
            return std::nullopt;
        Stroke out;
        out.paint = paint(s->paint, span_clip_depth);
        out.opacity = s->opacity != 1 ? reread_opacity(s->opacity) : 1.0f;
        out.width = width;
        out.cap = s->cap;
        out.join = s->join;
        if (s->miter_limit != 4) {
            const float m = reread_float(s->miter_limit);
            out.miter_limit = m >= 1 ? m : 4.0f;
        }
        if (take_)
            out.dash_array = std::move(s->dash_array);
        else
            out.dash_array = s->dash_array;
        for (auto& d : out.dash_array)
            d = reread_float(d);
        out.dash_offset = reread_float(s->dash_offset);
        out.tiles_only = s->tiles_only && out.paint.pattern;
        return out;
    }

    Paint paint(const Paint& p, int span_clip_depth)
    {
        Paint out;
        if (p.gradient && !p.gradient->stops.empty()) {
            has_defs_ = true;
            out.kind = Paint::Kind::Server;
            out.gradient = gradient(*p.gradient);
            out.color = out.gradient->stops.front().color;
            return out;
        }
        out.color = p.color;
        // A span's pattern stays until its text becomes outlines.
        if (p.pattern && span_clip_depth >= 0) {
            out.kind = Paint::Kind::Server;
            out.pattern = pattern(*p.pattern, p.color, span_clip_depth);
        }
        return out;
    }

    // A span's pattern as written once among the definitions and read back
    // for a span at `clip_depth`: its content is read as a pattern's (one
    // level of clips deeper, within the clip limit; an empty group where
    // it had none), and its element is counted once.
    std::shared_ptr<const PatternTiles> pattern(const PatternTiles& src, const Rgb& color, int clip_depth)
    {
        const bool read = clip_depth <= 4;
        const auto key = std::make_pair(&src, read);
        if (auto it = patterns_.find(key); it != patterns_.end())
            return it->second;
        const bool first = counted_patterns_.insert(&src).second;
        const TextShape before = shape_;
        if (first) {
            has_defs_ = true;
            shape_.element(2);
            // A colour other than black is written as a stop of its own.
            if (color != Rgb{})
                shape_.element(3);
            if (src.content && !read)
                count_only(*src.content, 3);
        }
        auto p = std::make_shared<PatternTiles>();
        p->box_units = src.box_units;
        p->content_box_units = src.content_box_units;
        auto tile_length = [&](double v) { return src.box_units ? reread_number(v) : reread_length(v); };
        p->x = tile_length(src.x);
        p->y = tile_length(src.y);
        p->width = tile_length(src.width);
        p->height = tile_length(src.height);
        if (src.view_box) {
            // Written as corner and size, read back as corner and far corner
            // (summed from the numbers as written).
            const double l = reread_number(src.view_box->left), t = reread_number(src.view_box->top);
            const double w = reread_number(src.view_box->width()), h = reread_number(src.view_box->height());
            if (w > 0 && h > 0)
                p->view_box = ViewBoxRect{float(l), float(t), float(l + w), float(t + h)};
        }
        p->preserve_aspect_ratio = src.preserve_aspect_ratio;
        p->transform = reread_matrix(src.transform);
        if (read) {
            p->content = Node::make_group();
            if (src.content) {
                // The content is shared by every span that names it: it
                // is read, never taken.
                const bool take = std::exchange(take_, false);
                for (const auto& c : src.content->children)
                    if (auto n = node(*c, 3, false, clip_depth + 1))
                        append(p->content, n);
                take_ = take;
            }
        }
        if (!first)
            shape_ = before; // its text was counted where it was first read
        patterns_[key] = p;
        return p;
    }

    // A gradient as written once among the definitions and read back.
    std::shared_ptr<const Gradient> gradient(const Gradient& src)
    {
        if (auto it = gradients_.find(&src); it != gradients_.end())
            return it->second;
        shape_.element(2);
        auto g = std::make_shared<Gradient>();
        g->kind = src.kind;
        g->bounding_box_units = src.bounding_box_units;
        for (int i = 0; i < 6; ++i)
            g->transform[i] = reread_number(src.transform[i]);
        g->spread = src.spread;
        if (src.kind == Gradient::Kind::Linear) {
            g->x1 = reread_length(src.x1);
            g->y1 = reread_length(src.y1);
            g->x2 = reread_length(src.x2);
            g->y2 = reread_length(src.y2);
        } else {
            g->cx = reread_length(src.cx);
            g->cy = reread_length(src.cy);
            g->r = reread_length(src.r);
            g->fx = reread_length(src.fx);
            g->fy = reread_length(src.fy);
        }
        for (const auto& s : src.stops) {
            shape_.element(3);
            Gradient::Stop st;
            st.offset = std::clamp(reread_length(s.offset), 0.0, 1.0);
            if (!g->stops.empty())
                st.offset = std::max(st.offset, g->stops.back().offset);
            st.color = s.color;
            // Read as a length (a float) and clamped.
            st.opacity = static_cast<double>(std::clamp(static_cast<float>(reread_number(s.opacity)), 0.0f, 1.0f));
            g->stops.push_back(st);
        }
        gradients_[&src] = g;
        return g;
    }

    NodePtr path_node(Node& src, int level)
    {
        shape_.element(level);
        // The reader starts a path that does not begin with a move at the
        // origin, and drops closes before the first move.
        // The outline is made in place, at its exact size.
        size_t leading_closes = 0;
        bool starts_at_origin = false;
        for (const auto e : src.data) {
            if (e.kind == path::PathElement::Close) {
                ++leading_closes;
                continue;
            }
            starts_at_origin = e.kind != path::PathElement::Move;
            break;
        }
        PathData elements;
        if (leading_closes == 0 && !starts_at_origin) {
            // The reader keeps every element: only the numbers change, in
            // the outline itself when it is taken (and holds no spare room).
            if (take_ && src.data.at_size())
                elements = std::move(src.data);
            else
                elements = src.data;
            elements.change_points([](path::Point& p) { p = path::Point{reread_number(p.x), reread_number(p.y)}; });
        } else {
            const size_t extra = starts_at_origin ? 1 : 0;
            elements.reserve(src.data.size() - leading_closes + extra, src.data.point_total() + extra);
            bool have_move = false;
            for (const auto e : src.data) {
                if (e.kind != path::PathElement::Move && !have_move) {
                    if (e.kind == path::PathElement::Close)
                        continue;
                    elements.push_back(path::PathElement::move({0, 0}));
                }
                have_move = true;
                path::PathElement r = e;
                for (int i = 0; i < PathData::point_count(e.kind); ++i)
                    r.p[i] = path::Point{reread_number(e.p[i].x), reread_number(e.p[i].y)};
                elements.push_back(r);
            }
        }
        if (take_)
            src.data = PathData{};
        auto fill_out = fill(src.fill);
        auto stroke_out = stroke(src.stroke);
        if (elements.empty())
            return nullptr;
        auto n = std::make_shared<Node>(Node::Kind::Path);
        n->id = take_ ? std::move(src.id) : src.id;
        n->transform = reread_matrix(src.transform);
        n->data = std::move(elements);
        n->fill = std::move(fill_out);
        n->stroke = std::move(stroke_out);
        return n;
    }

    NodePtr image(Node& src, int level)
    {
        shape_.element(level);
        const NodeContent& from = src.content();
        if (!from.href)
            return nullptr;
        auto n = std::make_shared<Node>(Node::Kind::Image);
        n->id = take_ ? std::move(src.id) : src.id;
        n->transform = reread_matrix(src.transform);
        NodeContent& to = n->content();
        to.x = reread_float(from.x);
        to.y = reread_float(from.y);
        to.width = reread_float(from.width);
        to.height = reread_float(from.height);
        to.href = from.href;
        to.preserve_aspect_ratio = from.preserve_aspect_ratio;
        return n;
    }

    NodePtr text(Node& src, int level, int clip_depth)
    {
        shape_.element(level);
        auto n = std::make_shared<Node>(Node::Kind::Text);
        n->id = take_ ? std::move(src.id) : src.id;
        n->transform = reread_matrix(src.transform);
        // Each chunk is written as spans, the first with the chunk's place;
        // a span without text reads as none, and a chunk without spans is
        // not written.
        for (auto& chunk : src.content().chunks) {
            TextChunk c;
            // A chunk that continues where the text before it ended keeps
            // that (it is written without the place).
            c.x = std::isnan(chunk.x) ? chunk.x : reread_float(chunk.x);
            c.y = std::isnan(chunk.y) ? chunk.y : reread_float(chunk.y);
            c.anchor = chunk.anchor;
            for (auto& span : chunk.spans) {
                shape_.element(level + 1);
                if (span.text.empty())
                    continue;
                TextSpan s;
                s.text = take_ ? std::move(span.text) : span.text;
                s.fill = fill(span.fill, clip_depth);
                s.stroke = stroke(span.stroke, clip_depth);
                s.font_families = take_ ? std::move(span.font_families) : span.font_families;
                const float size = reread_float(span.font_size);
                s.font_size = size > 0 ? size : 12.0f;
                s.font_weight = span.font_weight != 400 ? std::clamp<uint16_t>(span.font_weight, 1, 1000) : 400;
                s.font_style = span.font_style;
                s.letter_spacing = reread_float(span.letter_spacing);
                s.dx = reread_float(span.dx);
                s.dy = reread_float(span.dy);
                s.rotate = reread_float(span.rotate);
                c.spans.push_back(std::move(s));
            }
            if (!c.spans.empty())
                n->content().chunks.push_back(std::move(c));
        }
        collapse_text_spaces(n->content().chunks);
        if (n->content().chunks.empty())
            return nullptr;
        return n;
    }

    bool take_;
    bool has_defs_ = false;
    TextShape shape_;
    std::map<const Gradient*, std::shared_ptr<const Gradient>> gradients_;
    std::map<std::pair<const PatternTiles*, bool>, std::shared_ptr<const PatternTiles>> patterns_;
    std::set<const PatternTiles*> counted_patterns_;
};

} // namespace

ErrorOr<Tree> reread_tree(const Tree& tree)
{
    // Read only: the walk copies what it takes when not told to take it.
    return Rereader(false).run(const_cast<Tree&>(tree));
}

ErrorOr<Tree> reread_tree(Tree&& tree)
{
    auto out = Rereader(true).run(tree);
    tree = Tree{};
    return out;
}

} // namespace talvex::svg
