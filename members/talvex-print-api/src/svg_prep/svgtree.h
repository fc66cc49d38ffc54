#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/rect.h"
#include "members/talvex-print-api/src/svg_prep/pathdata.h"

namespace talvex::svg {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Matrix;

// A linear or radial gradient as a paint server.
struct Gradient {
    enum class Kind : uint8_t { Linear, Radial };
    enum class Spread : uint8_t { Pad, Reflect, Repeat };
    struct Stop {
        double offset = 0;
        Rgb color;
        double opacity = 1;
    };
    Kind kind = Kind::Linear;
    bool bounding_box_units = true;
    double transform[6] = {1, 0, 0, 1, 0, 0};
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;         // linear
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5; // radial
    Spread spread = Spread::Pad;
    std::vector<Stop> stops;
};

struct PatternTiles;

// A plain colour, or a paint server: a gradient (drawn as such) or a
// pattern (drawn with its first colour, but on a text's span, whose tiles
// `pattern` holds until the text becomes outlines). `color` of a server is
// its first stop's colour.
struct Paint {
    enum class Kind : uint8_t { Color, Server };
    Kind kind = Kind::Color;
    Rgb color;
    std::shared_ptr<const Gradient> gradient;
    std::shared_ptr<const PatternTiles> pattern;
    bool operator==(const Paint&) const = default;
    // Plain colour with red, green and blue each at least 250.
    bool is_white() const { return kind == Kind::Color && color.r >= 250 && color.g >= 250 && color.b >= 250; }
};

struct Fill {
    Paint paint;
    float opacity = 1.0f;
    bool even_odd = false;
    bool operator==(const Fill&) const = default;
};

struct Stroke {
    enum class Cap : uint8_t { Butt, Round, Square };
    enum class Join : uint8_t { Miter, Round, Bevel };
    Paint paint;
    float opacity = 1.0f;
    float width = 1.0f;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    float miter_limit = 4.0f;
    std::vector<float> dash_array;
    float dash_offset = 0.0f;
    // A span's stroke painted with a pattern that gives only its tiles: the
    // line (kept for cutting) goes with another copy of the text.
    bool tiles_only = false;
    bool operator==(const Stroke&) const = default;
};

// 2D affine transform (a b c d e f as in SVG's matrix()).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    bool is_identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
    // This transform applied after `inner` (x -> this(inner(x))).
    Matrix after(const Matrix& inner) const;
    path::Point apply(path::Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    std::optional<Matrix> inverted() const;
    bool operator==(const Matrix&) const = default;
};

struct TextSpan {
    std::string text;
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;
    std::vector<std::string> font_families; // generic names as their keywords
    float font_size = 12.0f;
    uint16_t font_weight = 400;
    enum class Style : uint8_t { Normal, Italic, Oblique } font_style = Style::Normal;
    uint16_t font_stretch = 100; // percent
    float letter_spacing = 0.0f;
    // The shift of the pen before the span's first glyph, and the turn of
    // each of its glyphs about its own origin (degrees, clockwise).
    float dx = 0.0f, dy = 0.0f;
    float rotate = 0.0f;
};

struct TextChunk {
    // Where the chunk begins; NaN where it continues from where the text
    // before it ended (a character placed only across, or only down).
    float x = 0, y = 0;
    enum class Anchor : uint8_t { Start, Middle, End } anchor = Anchor::Start;
    std::vector<TextSpan> spans;
};

// The fields of a picture or a text, held apart from their node so that the
// many paths of a drawing do not carry them.
struct NodeContent {
    // image: a data URL drawn into (x, y, width, height); the text is shared
    // by every copy of the node and every drawing made from it
    float x = 0, y = 0, width = 0, height = 0;
    std::shared_ptr<const std::string> href;
    std::string preserve_aspect_ratio;

    // text
    std::vector<TextChunk> chunks;
};

// A node of the drawing: group, path, image or text; only groups have
// children. Nodes are shared; a node belongs to at most one parent.
class Node {
public:
    enum class Kind : uint8_t { Group, Path, Image, Text };

    explicit Node(Kind k) : kind(k) {}
    static std::shared_ptr<Node> make_group() { return std::make_shared<Node>(Kind::Group); }

    Kind kind;
    bool clip_even_odd = false; // group
    float opacity = 1.0f;       // group
    std::string id;
    Matrix transform;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;

    // group: a group whose paths clip, in this node's user space; with
    // `clip_is_mask` the content of a mask instead, which lets the group
    // through by the luminance of what it paints
    std::shared_ptr<Node> clip_path;
    bool clip_is_mask = false;
    // group with a mask: the mask's region in this node's user space;
    // nothing shows outside it (none: no bound)
    std::optional<path::Rect> mask_region;

    // A shape's paint laid as a pattern's tiles: on the group of the tiles,
    // which carries the shape's id, the paint of the shape they are
    // (`FillAlone`: the fill of a shape without a stroke, which stands for
    // the shape); on the shape, `Fill` when its fill is laid so.
    enum class Tiled : uint8_t { None, Fill, FillAlone, Stroke };
    Tiled tiled = Tiled::None;

    // path
    PathData data;
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;

    // image and text: their fields (all at their defaults until written)
    const NodeContent& content() const { return content_ ? *content_ : no_content(); }
    NodeContent& content()
    {
        if (!content_)
            content_ = std::make_unique<NodeContent>();
        return *content_;
    }
    // Takes the other node's content as a copy of its own.
    void copy_content(const Node& other)
    {
        content_ = other.content_ ? std::make_unique<NodeContent>(*other.content_) : nullptr;
    }

    bool is_group() const { return kind == Kind::Group; }

private:
    static const NodeContent& no_content();
    std::unique_ptr<NodeContent> content_;
};

using NodePtr = std::shared_ptr<Node>;

// The data URLs of the pictures of a tree written as text for this
// process's own reading: the text names each picture by its place here
// instead of holding its data.
using PictureList = std::vector<std::shared_ptr<const std::string>>;

// Makes `child` the last child of `parent` (detaching it from where it was).
void append(const NodePtr& parent, const NodePtr& child);
// Removes the node from its parent.
void detach(Node& node);
// The node's own data without children.
NodePtr shallow_copy(const Node& node);
// The whole subtree in new nodes.
NodePtr deep_copy(const Node& node);

// Paint operations on one node: paths through their fill and stroke, texts
// through every span; groups and images are never changed and report false.
bool remove_fill(Node& n);
bool remove_stroke(Node& n);
bool remove_white_fill(Node& n);
bool remove_white_stroke(Node& n);
bool has_white_fill(const Node& n);
bool has_white_stroke(const Node& n);
bool has_paint(const Node& n);
bool has_fill(const Node& n);   // images count as having a fill
// Calls `f` with the fill and stroke of a path, or of every span of a text;
// false for groups and images.
bool visit_paints(Node& n, const std::function<void(std::optional<Fill>&, std::optional<Stroke>&)>& f);
bool has_stroke(const Node& n);

// A view box given by its edges.
struct ViewBoxRect {
    float left = 0, top = 0, right = 100, bottom = 100;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

// A pattern as the paint of a text's span, read once: its tiles are laid
// over the span's outlines when the text becomes outlines (a shape's tiles
// are laid as soon as it is read).
struct PatternTiles {
    // x, y, width and height in fractions of the painted outline's box
    // (else in its user space)
    bool box_units = true;
    // the content in fractions of the box (without a view box)
    bool content_box_units = false;
    double x = 0, y = 0, width = 0, height = 0;
    // the view box by which the content is placed into a tile, and how
    std::optional<ViewBoxRect> view_box;
    std::string preserve_aspect_ratio;
    Matrix transform; // of the pattern's own space
    // one tile's content in its own units; none: the pattern shows nothing
    NodePtr content;
};

// A parsed drawing: root group, size in pixels and view box.
struct Tree {
    NodePtr root;
    float width = 100, height = 100;
    ViewBoxRect view_box;
    std::string preserve_aspect_ratio;

    // User units to drawing-size pixels (per axis).
    Matrix view_box_transform() const;
    Tree deep_copied() const;
};

// The cubic Bézier that draws the same curve as a quadratic element
// starting at `from`.
path::PathElement quad_as_cubic(path::Point from, const path::PathElement& quad);

// Bounding box of a node in its parent's user space (strokes included),
// none when it draws nothing measurable.
std::optional<path::Rect> node_bounds(const Node& node, const Matrix& to_parent_space);

// Bounding box of the shapes a node draws in its parent's user space, with
// neither strokes nor clips and masks taken into account; none when it
// draws nothing measurable.
std::optional<path::Rect> geometry_bounds(const Node& node, const Matrix& to_parent_space);

// A mask's region of origin (x, y) and size w x h as a box; an empty box at
// the origin when its size is not positive or it is not finite.
path::Rect mask_region_box(double x, double y, double w, double h);

} // namespace talvex::svg
