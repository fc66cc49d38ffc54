/*
 * Expands requested ranges into value lists and walks every combination of them as grid cells. The
 * option tables give each setting an identifier, its position in the list, and the key tables
 * repeat those positions for the process builders. A grid splits the ranges into constants and
 * varied entries, and the entries act as the digits of a counter that advances by one cell per
 * call. Grids hold pointers into the request, so the request must outlive them. Cell counts are
 * checked against the limit before any cell is produced.
 */
#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace settings_generator {

// An entry's index is the setting's identifier, so inserting or reordering entries means changing
// family_keys as well. The list's length serves as the gray value's identifier in build_grid: 10
// for Processes, 9 for K5 and 8 for Sorvek and Legacy.
const std::vector<VariableOption> &variable_options(Family family)
{
    using K = ValueKind;
    // Frequency is optional here because engraving can omit it; vector and hatch processes still
    // refuse a cell without one.
    static const std::vector<VariableOption> processes{
        {"speed", K::Speed, "AbsoluteSpeedRange", true},
        {"power", K::PercentFloat, "PercentPowerDecimalRange", true},
        {"frequency", K::Frequency, "AbsoluteFrequencyRange", false},
        {"waveform", K::Waveform, "AbsoluteWaveformRange", false},
        {"thickness", K::Float, "NumericRange", false},
        {"resolution", K::PlainInt, "NumericRange", false},
        {"dithering", K::Dither, "DitherRange", false},
        {"hatch_spacing", K::Length, "LengthRange", false},
        {"hatch_angle", K::Float, "NumericRange", false},
        {"hatch_passes", K::PlainInt, "NumericRange", false},
    };
    // The only table of the three that marks frequency as required.
    static const std::vector<VariableOption> k5{
        {"speed", K::PercentFloat, "PercentSpeedDecimalRange", true},
        {"power", K::PercentInt, "PercentPowerIntRange", true},
        {"frequency", K::PercentFloat, "PercentFrequencyDecimalRange", true},
        {"waveform", K::PlainInt, "IndexWaveformRange", false},
        {"focus", K::Float, "NumericRange", false},
        {"dithering", K::Dither, "DitherRange", false},
        {"hatch_spacing", K::Length, "LengthRange", false},
        {"hatch_angle", K::Float, "NumericRange", false},
        {"hatch_passes", K::PlainInt, "NumericRange", false},
    };
    // Also serves Legacy, which reaches it through the default case below.
    static const std::vector<VariableOption> sorvek{
        {"speed", K::PercentInt, "PercentSpeedIntRange", true},
        {"power", K::PercentInt, "PercentPowerIntRange", true},
        {"frequency", K::PercentInt, "PercentFrequencyIntRange", false},
        {"focus", K::Float, "NumericRange", false},
        {"dithering", K::Dither, "DitherRange", false},
        {"hatch_spacing", K::Length, "LengthRange", false},
        {"hatch_angle", K::Float, "NumericRange", false},
        {"hatch_passes", K::PlainInt, "NumericRange", false},
    };
    switch (family) {
    case Family::Processes: return processes;
    case Family::K5: return k5;
    default: return sorvek;
    }
}

// Each number is the index of that setting in the family's variable_options list; for example
// dithering is 6 for Processes, 5 for K5 and 4 for Sorvek and Legacy.
const FamilyKeys &family_keys(Family family)
{
    //                                 sp pw fr wf fo th re di hs ha hp
    static const FamilyKeys processes{0, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9};
    static const FamilyKeys k5{0, 1, 2, 3, 4, -1, -1, 5, 6, 7, 8};
    static const FamilyKeys sorvek{0, 1, 2, -1, 3, -1, -1, 4, 5, 6, 7};
    switch (family) {
    case Family::Processes: return processes;
    case Family::K5: return k5;
    default: return sorvek;
    }
}

// The step count is the number of intervals, so the result has one value more: 10 to 20 in 4 steps
// gives 10, 12.5, 15, 17.5, 20. With 0 steps only the start remains and the end is ignored. An end
// below the start gives a falling list.
ValueRange expand_float_range(float start, float end, std::uint32_t steps, GeneratorAxis axis)
{
    ValueRange r;
    r.axis = axis;
    // The difference is taken in single precision and only then widened, which fixes the last
    // digits of the values in between.
    const float d = end - start;
    const double step = steps == 0 ? 0.0 : static_cast<double>(d) / static_cast<double>(steps);
    r.values.reserve(steps + 1);
    for (std::uint32_t i = 0; i <= steps; ++i)
        r.values.emplace_back(static_cast<float>(static_cast<double>(i) * step + static_cast<double>(start)));
    if (steps > 0)
        r.values.back() = end; // the end of a range is exactly the end asked for
    return r;
}

// Whole-number counterpart of the float expansion, dropping fractions: 10 to 20 in 3 steps gives
// 10, 13, 16, 20. Narrow ranges repeat values, which are kept as separate cells: 1 to 2 in 4 steps
// gives 1, 1, 1, 1, 2.
ValueRange expand_u16_range(std::uint16_t start, std::uint16_t end, std::uint32_t steps, GeneratorAxis axis)
{
    ValueRange r;
    r.axis = axis;
    // The signed difference lets a range run downwards: 20 to 10 in 3 steps gives 20, 16, 13, 10.
    const double d = static_cast<double>(static_cast<int>(end) - static_cast<int>(start));
    const double step = steps == 0 ? 0.0 : d / static_cast<double>(steps);
    r.values.reserve(steps + 1);
    for (std::uint32_t i = 0; i <= steps; ++i) {
        const double v = std::trunc(static_cast<double>(i) * step + static_cast<double>(start));
        r.values.emplace_back(static_cast<std::uint16_t>(std::clamp(v, 0.0, 65535.0)));
    }
    // Truncation could leave the last value one short if rounding put it just below the end, so
    // the end is stored directly.
    if (steps > 0)
        r.values.back() = end;
    return r;
}

// Stores pointers to the ranges and values passed in, not copies, so both arguments must stay
// alive and unchanged while the grid is used. Each range needs at least one value, since a range
// without an axis contributes its front value.
TestGrid TestGrid::compose(const std::map<int, ValueRange> &variables, const std::optional<ValueRange> &gray, int grayKey)
{
    TestGrid grid;
    grid.grayKey_ = grayKey;
    std::vector<Entry> xs, ys;
    auto add = [&](int key, const ValueRange &range) {
        if (!range.axis) {
            grid.constants_.emplace_back(key, &range.values.front());
            return;
        }
        (*range.axis == GeneratorAxis::X ? xs : ys).push_back(Entry{key, *range.axis, &range, 0});
    };
    // The map is walked in ascending identifier order, which fixes the order of the entries within
    // each axis.
    for (const auto &[key, range] : variables)
        add(key, range);
    // Added after the settings, so gray varies slowest among the entries of its own axis.
    if (gray)
        add(grayKey, *gray);
    // x and y entries alternate, beginning with x; the rest of the longer
    // sequence follows.
    for (std::size_t i = 0; i < std::max(xs.size(), ys.size()); ++i) {
        // With settings 0 and 2 on x and 1 on y the order becomes 0, 1, 2. This order decides
        // which entry next() turns fastest.
        if (i < xs.size())
            grid.varied_.push_back(xs[i]);
        if (i < ys.size())
            grid.varied_.push_back(ys[i]);
    }
    return grid;
}

// Dividing the maximum by a tells in advance whether the product would overflow; the test for zero
// avoids dividing by it.
static std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b)
{
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

// The product of the lengths of the x entries, or 1 when nothing varies along x.
std::uint64_t TestGrid::columns() const
{
    std::uint64_t n = 1;
    for (const Entry &e : varied_)
        if (e.axis == GeneratorAxis::X)
            n = saturatingProduct(n, e.range->len());
    return n;
}

// As columns(), for the y entries.
std::uint64_t TestGrid::rows() const
{
    std::uint64_t n = 1;
    for (const Entry &e : varied_)
        if (e.axis == GeneratorAxis::Y)
            n = saturatingProduct(n, e.range->len());
    return n;
}

std::uint64_t TestGrid::cell_count() const { return saturatingProduct(columns(), rows()); }

// Builds the cell from the current positions, then advances them for the next call. With 3 values
// on x and 2 on y the ids come out as 0-0, 1-0, 2-0, 0-1, 1-1, 2-1. A grid in which nothing varies
// yields one cell. After the last cell each call returns nothing, and a second pass needs a newly
// composed grid.
std::optional<GridCell> TestGrid::next()
{
    if (finished_)
        return std::nullopt;
    GridCell cell;
    bool firstX = true, firstY = true;
    std::uint64_t wx = 1, wy = 1;
    for (const Entry &e : varied_) {
        const CellValue &v = e.range->values[e.position];
        // Gray is kept apart from the settings, so the process builders never find it under an
        // identifier.
        if (e.key == grayKey_) {
            if (!cell.gray_value)
                cell.gray_value = std::get<float>(v);
        } else {
            cell.settings[e.key] = v;
        }
        if (e.axis == GeneratorAxis::X) {
            // The index and count describe the first x entry alone, while column covers all of
            // them. With x entries of 3 and 2 values, both at position 1, x_index is 1 of 3 and
            // column is 4.
            if (firstX) {
                cell.x_index = e.position;
                cell.x_count = e.range->len();
                firstX = false;
            }
            // The weight is the product of the lengths of the earlier x entries, which gives every
            // combination its own column: 1 + 3 x 1 = 4. It has to be used before it is multiplied
            // for the next entry.
            cell.column += wx * e.position;
            wx *= e.range->len();
        } else {
            if (firstY) {
                cell.y_index = e.position;
                cell.y_count = e.range->len();
                firstY = false;
            }
            cell.row += wy * e.position;
            wy *= e.range->len();
        }
    }
    // Constants are the same in every cell and move neither the column nor the row.
    for (const auto &[key, value] : constants_) {
        if (key == grayKey_) {
            if (!cell.gray_value)
                cell.gray_value = std::get<float>(*value);
        } else {
            cell.settings[key] = *value;
        }
    }
    // Adds one to the first entry and carries into the next whenever an entry runs past its end
    // and returns to 0. If no entry stops the carry, all combinations have been used; an empty
    // list ends the same way.
    bool wrapped = true;
    for (Entry &e : varied_) {
        if (++e.position < e.range->len()) {
            wrapped = false;
            break;
        }
        e.position = 0;
    }
    // Only the following call sees this flag, so the last cell is still handed out.
    finished_ = wrapped;
    return cell;
}

// The returned grid points into options, so options must outlive it.
talvex::ErrorOr<TestGrid> build_grid(const GeneratorOptions &options)
{
    TestGrid grid = TestGrid::compose(options.variables, options.gray_value,
                                      static_cast<int>(variable_options(options.family).size()));
    const std::uint64_t cells = grid.cell_count();
    // Exactly 40000 cells, such as 200 by 200, are accepted. A saturated count is not a real
    // number of cells, so the text says "more than" the largest 64-bit value in its place.
    if (cells > kMaxGridCells)
        return talvex::ErrorOr<TestGrid>::failure("The test grid would have " +
                                                  (cells == std::numeric_limits<std::uint64_t>::max() ? std::string("more than 18446744073709551615")
                                                                                                      : std::to_string(cells)) +
                                                  " cells; a test grid may have at most " + std::to_string(kMaxGridCells) + " cells.");
    return grid;
}

// Both numbers count from 0, so the first cell is "0-0".
std::string cell_id(std::uint64_t column, std::uint64_t row)
{
    return std::to_string(column) + "-" + std::to_string(row);
}

// Column letters followed by the row counted from 1: column 0, row 0 is "A1", and column 26, row 2
// is "AA3".
std::string cell_name(std::uint64_t column, std::uint64_t row)
{
    std::string letters;
    std::uint64_t n = column + 1;
    while (n > 0) {
        // The letters have no zero digit, so one is taken off before each division. Column 25
        // gives "Z"; column 26 starts at 27, gives "A" with 1 left over, and that gives the second
        // "A".
        --n;
        letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
        n /= 26;
    }
    return letters + std::to_string(row + 1);
}

} // namespace settings_generator
