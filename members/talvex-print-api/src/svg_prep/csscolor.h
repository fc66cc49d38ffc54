#pragma once

#include <optional>
#include <string_view>

namespace talvex::svg {

struct CssColor {
    unsigned char r = 0, g = 0, b = 0;
    float alpha = 1.0f;
};

// Parses a CSS colour: names (transparent included), #rgb, #rrggbb (and the
// four- and eight-digit forms), rgb(), rgba(), hsl(), hsla(). Blanks and the
// case of ASCII letters are ignored.
std::optional<CssColor> parse_css_color(std::string_view text);

} // namespace talvex::svg
