#pragma once
// What a kerf offset asks for: signed distance, line join and the sides of
// closed and open subpaths (values of the laser-side settings).
#include <cstdint>

namespace path::offset {

enum class LineJoin : std::uint8_t { bevel = 0, round = 1, miter = 2 };
enum class OffsetSide : std::uint8_t { outside = 0, inside = 1, right_hand_rule = 2, left_hand_rule = 3 };
enum class OpenOffsetSide : std::uint8_t { right_hand_rule = 0, left_hand_rule = 1 };

struct OffsetSettings {
    double distance = 0;
    LineJoin line_join = LineJoin::miter;
    OffsetSide closed_side = OffsetSide::outside;
    OpenOffsetSide open_side = OpenOffsetSide::right_hand_rule;
};

}  // namespace path::offset
