#pragma once
// The parsed SVG document of one process, as the SVG preparation hands it to
// the path geometry: a tree of groups, paths, images and texts with 32-bit
// coordinates. The SVG preparation fills it from its own SVG tree.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace path::graphical_path {

// 2D affine map: x' = a x + c y + e, y' = b x + d y + f (32-bit).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    bool is_identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
    std::pair<float, float> apply(float x, float y) const { return {a * x + c * y + e, b * x + d * y + f}; }
    // The transform that applies `first` and then `then`.
    static Transform compose(const Transform& first, const Transform& then) {
        return {then.a * first.a + then.c * first.b, then.b * first.a + then.d * first.b,
                then.a * first.c + then.c * first.d, then.b * first.c + then.d * first.d,
                then.a * first.e + then.c * first.f + then.e, then.b * first.e + then.d * first.f + then.f};
    }
};

// The rasteriser's path: verbs and their 32-bit points.
struct RasterPath {
    enum Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };
    std::vector<Verb> verbs;
    std::vector<std::pair<float, float>> points;
};

// The rasteriser's rectangle (left, top, right, bottom).
struct FloatRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const FloatRect&, const FloatRect&) = default;
};

struct Paint {
    bool plain = true;  // false: a gradient or pattern
    std::uint8_t red = 0, green = 0, blue = 0;
};
struct Fill {
    Paint paint;
    bool even_odd = false;
};
struct Stroke {
    Paint paint;
};

struct Node;
struct Group {
    std::vector<Node> children;
    std::shared_ptr<Group> clip_path;  // the clip path's root group, when there is one
    Transform transform;
};
struct PathNode {
    bool visible = true;
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;
    Transform transform;
    RasterPath data;
    std::optional<FloatRect> stroke_bounding_box;  // absolute, stroke included
};
struct ImageNode {
    FloatRect bounding_box;  // in its own coordinates
    Transform transform;
};
struct TextNode {
    Transform transform;
    std::optional<FloatRect> stroke_bounding_box;  // absolute, stroke included
    Group flattened;                               // the paths the text was converted to
};
struct Node {
    std::variant<Group, PathNode, ImageNode, TextNode> value;
};

struct ProcessDocument {
    Group root;
    float width = 0, height = 0;
    float origin_x = 0, origin_y = 0;
};

}  // namespace path::graphical_path
