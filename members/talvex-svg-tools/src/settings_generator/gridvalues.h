// Values of a material test grid: the value of one varied setting in one
// cell, the expanded value list of a setting (single value or axis list),
// the request's option records and the grid's cell enumeration.
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/settings/records.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace settings_generator {

using Family = settings::GeneratorFamily;

enum class GeneratorAxis : std::uint8_t { X, Y };
enum class GeneratorProcessType : std::uint8_t { Engrave, Vector, Hatch };
enum class GeneratorGraphic : std::uint8_t { Square, Ellipse };

// How the value of one varied setting is read and what it holds.
enum class ValueKind : std::uint8_t {
    PercentInt,     // unsigned 16-bit percent ("50%" or 50)
    PlainInt,       // unsigned 16-bit (resolution, passes, waveform index)
    Float,          // 32-bit float (focus, thickness, angle, gray value)
    Length,         // millimetres (number, or text with a length unit)
    PercentFloat,   // 32-bit percent
    Speed,          // percent or absolute, tagged
    Frequency,      // percent or absolute, tagged
    Waveform,       // index or absolute, tagged
    Dither,         // dithering name
};

using CellValue = std::variant<std::uint16_t, float, settings::SpeedDecimalPercentOrAbsolute,
                               settings::FrequencyDecimalPercentOrAbsolute, settings::WaveformIndexOrAbsolute,
                               settings::DitheringType>;

// The expanded values of one varied setting: one value (no axis), or a list
// of one or more values along an axis.
struct ValueRange
{
    std::optional<GeneratorAxis> axis; // none: a single value
    std::vector<CellValue> values;
    std::size_t len() const { return values.size(); }
};

// One varied setting of a family: its request key, its reading and the
// type name its readers give in error texts.
struct VariableOption
{
    const char *key;
    ValueKind kind;
    const char *range_type;
    bool required;
};

// The varied settings of a family in the order of their identifiers.
const std::vector<VariableOption> &variable_options(Family family);

// Identifiers of the settings the process builders look up; -1 where the
// family has no such setting.
struct FamilyKeys
{
    int speed, power, frequency, waveform, focus, thickness, resolution, dithering, hatch_spacing, hatch_angle, hatch_passes;
};
const FamilyKeys &family_keys(Family family);

struct GlobalOptions
{
    std::optional<std::string> job_name;
    bool autofocus_on = false;
    settings::Autofocus autofocus;
    std::optional<settings::JobAlignment> job_alignment;
    std::uint16_t engrave_resolution = 0;
    settings::EngravingDirection engrave_direction = settings::EngravingDirection::Up;
    settings::RotaryType rotary;
    bool vector_grid = false, vector_speed_half = false, vector_power_comp = false;
};

struct ConstantOptions
{
    std::optional<std::uint16_t> cycles;
    std::optional<settings::EngravingDirection> engrave_direction;
    std::optional<bool> precision_sync, unidirectional;
    std::optional<settings::VectorSorting> vector_sorting;
    std::optional<bool> beziers;
    std::optional<settings::HatchPatternType::Kind> hatch_type;
    std::optional<settings::LaserType> laser_type;
    std::optional<bool> air_assist;
};

struct GridElement
{
    float spacing_x = 0, spacing_y = 0, size_x = 0, size_y = 0;
    GeneratorGraphic graphic = GeneratorGraphic::Square;
    float grid_margins = 0;
};

// A test-grid request of one family.
struct GeneratorOptions
{
    Family family = Family::Processes;
    GeneratorProcessType process_type = GeneratorProcessType::Vector;
    std::optional<ValueRange> gray_value;
    // The varied settings the request gives, by identifier (ascending).
    std::map<int, ValueRange> variables;
    GlobalOptions global;
    ConstantOptions constants;
    GridElement grid;
};

// Float expansion: single value, list, or start/end/steps. The last value
// of a range is the end value asked for.
ValueRange expand_float_range(float start, float end, std::uint32_t steps, GeneratorAxis axis);
ValueRange expand_u16_range(std::uint16_t start, std::uint16_t end, std::uint32_t steps, GeneratorAxis axis);

// One cell of the grid.
struct GridCell
{
    std::optional<float> gray_value;
    std::map<int, CellValue> settings;
    std::uint64_t x_index = 0, y_index = 0, x_count = 1, y_count = 1;
    std::uint64_t column = 0, row = 0;
};

// Cells of a grid, one at a time: a counter over the varied entries
// (x and y entries alternating, the first entry fastest).
class TestGrid
{
public:
    // Gray value identifier: one past the family's last identifier.
    static TestGrid compose(const std::map<int, ValueRange> &variables, const std::optional<ValueRange> &gray, int grayKey);

    std::optional<GridCell> next();
    std::uint64_t columns() const;
    std::uint64_t rows() const;
    // Number of cells, saturated at UINT64_MAX.
    std::uint64_t cell_count() const;

private:
    struct Entry
    {
        int key;
        GeneratorAxis axis;
        const ValueRange *range;
        std::uint64_t position = 0;
    };
    std::vector<Entry> varied_;
    std::vector<std::pair<int, const CellValue *>> constants_;
    int grayKey_ = 0;
    bool finished_ = false;
};

// Most cells one grid may have; a larger request is refused before any
// cell is made.
inline constexpr std::uint64_t kMaxGridCells = 40000;

// The grid of a request, or the refusal of a too large one.
talvex::ErrorOr<TestGrid> build_grid(const GeneratorOptions &options);

// "{column}-{row}" and the spreadsheet-style name ("A1", "AA3").
std::string cell_id(std::uint64_t column, std::uint64_t row);
std::string cell_name(std::uint64_t column, std::uint64_t row);

} // namespace settings_generator
