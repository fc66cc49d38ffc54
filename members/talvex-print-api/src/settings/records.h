// Records and enumerations that the settings documents of every generator
// family share. Each enumeration's names are listed in declared order; the
// position of a name is the variant's number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

using Bytes = std::vector<std::uint8_t>;

struct ProcessTree; // processrecords.h

// ---- plain enumerations ------------------------------------------------------
enum class AttributeType : std::uint8_t { All, Stroke, Fill };
inline constexpr std::array<std::string_view, 3> kAttributeTypeNames{"all", "stroke", "fill"};

enum class StrokeFilterOp : std::uint8_t { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
inline constexpr std::array<std::string_view, 6> kStrokeFilterOpNames{"<", "<=", ">", ">=", "==", "!="};

enum class VectorSorting : std::uint8_t { Off, Optimize, InsideOut };
inline constexpr std::array<std::string_view, 3> kVectorSortingNames{"off", "optimize", "inside_out"};

enum class DitheringType : std::uint8_t { None, Standard, FloydSteinberg, Jarvis, Stucki, Bayer, Brighten, Grayscale3d };
inline constexpr std::array<std::string_view, 8> kDitheringTypeNames{
    "none", "standard", "floyd_steinberg", "jarvis", "stucki", "bayer", "brighten", "grayscale_3d"};

enum class EngravingDirection : std::uint8_t { Up, Down };
inline constexpr std::array<std::string_view, 2> kEngravingDirectionNames{"up", "down"};

enum class CenteringPoint : std::uint8_t {
    Custom, CenterCenter, LeftCenter, RightCenter, CenterTop, CenterBottom, TopLeft, TopRight, BottomLeft, BottomRight
};
inline constexpr std::array<std::string_view, 10> kCenteringPointNames{
    "custom", "center_center", "left_center", "right_center", "center_top", "center_bottom",
    "top_left", "top_right", "bottom_left", "bottom_right"};

// Laser source. The processes family knows all three; the Sorvek family's
// processes name only "co2" and "fiber".
enum class LaserType : std::uint8_t { CO2, Fiber, Blue };
inline constexpr std::array<std::string_view, 3> kLaserTypeNames{"co2", "fiber", "blue"};
inline constexpr std::array<std::string_view, 2> kSorvekLaserTypeNames{"co2", "fiber"};
// "CO2", "Fiber", "Blue".
std::string_view laser_type_display(LaserType type);
// "None" or "Some(Fiber)".
std::string optional_laser_type_display(std::optional<LaserType> type);

enum class DebugFlag : std::uint8_t { AllowEmptyProcesses, JsonDeserializedSettings, JsonProcessSvgs, NoCombineInIsolateShapes };
inline constexpr std::array<std::string_view, 4> kDebugFlagNames{
    "allow_empty_processes", "json_deserialized_settings", "json_process_svgs", "no_combine_in_isolate_shapes"};

enum class AutofocusKind : std::uint8_t { Off, Plunger, Thickness };
inline constexpr std::array<std::string_view, 3> kAutofocusNames{"off", "plunger", "thickness"};

// ---- tagged values without fields ---------------------------------------------
enum class LineJoin : std::uint8_t { Bevel, Round, Miter };
inline constexpr std::array<std::string_view, 3> kLineJoinNames{"bevel", "round", "miter"};

enum class OpenPathLaserSide : std::uint8_t { RightHandRule, LeftHandRule };
inline constexpr std::array<std::string_view, 2> kOpenPathLaserSideNames{"right_hand_rule", "left_hand_rule"};

enum class ClosedPathLaserSide : std::uint8_t { Outside, Inside, RightHandRule, LeftHandRule };
inline constexpr std::array<std::string_view, 4> kClosedPathLaserSideNames{"outside", "inside", "right_hand_rule", "left_hand_rule"};

// ---- small records ----------------------------------------------------------------
struct Position
{
    float x = 0;
    float y = 0;
    bool operator==(const Position &) const = default;
};
using CenteringOffset = Position;

struct Rectangle
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rectangle &) const = default;
};

struct Kerf
{
    float offset = 0; // millimetres
    LineJoin line_join = LineJoin::Bevel;
    bool operator==(const Kerf &) const = default;
};

struct AttributeFilter
{
    std::string id;
    AttributeType attribute = AttributeType::All;
    bool operator==(const AttributeFilter &) const = default;
};

struct StrokeFilter
{
    float width = 0; // millimetres
    StrokeFilterOp op = StrokeFilterOp::Less;
    bool operator==(const StrokeFilter &) const = default;
};

// Which graphics a process takes from the drawing.
struct Filter
{
    enum class Kind : std::uint8_t { All, Color, Stroke, Attribute };
    Kind kind = Kind::All;
    std::vector<std::string> colors;          // Color
    StrokeFilter stroke;                      // Stroke
    std::vector<AttributeFilter> attributes;  // Attribute
    bool operator==(const Filter &) const = default;
};
inline constexpr std::array<std::string_view, 4> kFilterNames{"all_filter", "color_filter", "stroke_filter", "attribute_filter"};

struct LaserSideGeneric
{
    ClosedPathLaserSide closed = ClosedPathLaserSide::Outside;
    OpenPathLaserSide open = OpenPathLaserSide::RightHandRule;
    Kerf kerf;
    std::optional<Filter> overrides;
    bool operator==(const LaserSideGeneric &) const = default;
};

struct HatchPatternType
{
    enum class Kind : std::uint8_t { Sweep, SweepConnected, Unidirectional, Outline };
    Kind kind = Kind::Outline;
    float spacing = 0; // millimetres
    float angle = 0;   // degrees
    bool operator==(const HatchPatternType &) const = default;
};
inline constexpr std::array<std::string_view, 4> kHatchPatternTypeNames{"sweep", "s_sweep", "unidirectional", "outline"};

struct InterpolateType
{
    enum class Kind : std::uint8_t { Linear, NearestBelow, NearestAbove };
    Kind kind = Kind::Linear;
    float min = 0.0f;
    float max = 1.0f;
    bool operator==(const InterpolateType &) const = default;
};
inline constexpr std::array<std::string_view, 3> kInterpolateTypeNames{"linear", "nearest_below", "nearest_above"};

struct EngraveOperationGeneric
{
    enum class Kind : std::uint8_t { Threshold, Invert, Dilate, DistanceTransform, ImageMask, PathMask, Map };
    Kind kind = Kind::Invert;
    float value = 0;     // Threshold
    float distance = 0;  // Dilate, DistanceTransform (millimetres)
    Filter mask;         // ImageMask, PathMask
    std::vector<EngraveOperationGeneric> mask_operations;
    std::vector<std::pair<float, float>> value_map; // Map
    InterpolateType interpolate_type;               // Map
    // The mask's graphics once prepared (the SVG text of the selected
    // elements and its origin), kept opaque here.
    std::shared_ptr<const ProcessTree> mask_tree;
    bool operator==(const EngraveOperationGeneric &o) const
    {
        return kind == o.kind && value == o.value && distance == o.distance && mask == o.mask && mask_operations == o.mask_operations &&
               value_map == o.value_map && interpolate_type == o.interpolate_type;
    }
};
inline constexpr std::array<std::string_view, 7> kEngraveOperationNames{
    "threshold", "invert", "dilate", "distance_transform", "image_mask", "path_mask", "map"};

struct ProcessPclInjection
{
    std::optional<Bytes> start;
    std::optional<Bytes> end;
    bool operator==(const ProcessPclInjection &) const = default;
};

struct ProcessHpglInjection
{
    std::optional<std::string> start;
    std::optional<std::string> end;
    bool operator==(const ProcessHpglInjection &) const = default;
};

struct JobCommandInjection
{
    std::optional<std::string> end_pjl;
    std::optional<Bytes> start_pcl;
    std::optional<Bytes> end_pcl;
    std::optional<std::string> start_hpgl;
    std::optional<std::string> end_hpgl;
    bool operator==(const JobCommandInjection &) const = default;
};

// ---- root values -----------------------------------------------------------------
struct SvgOrigin
{
    enum class Kind : std::uint8_t { Zero, HalfTableSize, ViewRectTopLeft, ViewRectCenter, Custom };
    Kind kind = Kind::Zero;
    float x = 0;
    float y = 0;
    bool operator==(const SvgOrigin &) const = default;
};
inline constexpr std::array<std::string_view, 5> kSvgOriginNames{"zero", "half_table_size", "view_rect_top_left", "view_rect_center", "custom"};

struct GenericFontFamilies
{
    enum class Kind : std::uint8_t { None, TalvexDefaults, SystemDefaults, SingleNamed, Named };
    Kind kind = Kind::SystemDefaults;
    std::string font_family; // SingleNamed
    std::string serif_family, sans_serif_family, cursive_family, fantasy_family, monospace_family; // Named
    bool operator==(const GenericFontFamilies &) const = default;
};
inline constexpr std::array<std::string_view, 5> kGenericFontFamiliesNames{"none", "talvex_defaults", "system_defaults", "single_named", "named"};

struct RotaryType
{
    enum class Kind : std::uint8_t { None, Rim, ThreeJaw };
    Kind kind = Kind::None;
    float diameter = 0; // millimetres
    bool operator==(const RotaryType &) const = default;
};
inline constexpr std::array<std::string_view, 3> kRotaryTypeNames{"none", "rim", "three_jaw"};

struct Autofocus
{
    AutofocusKind kind = AutofocusKind::Off;
    std::optional<Position> custom_position; // Plunger
    bool operator==(const Autofocus &) const = default;
};

struct JobAlignment
{
    CenteringPoint centering_point = CenteringPoint::CenterCenter;
    std::optional<CenteringOffset> offset;
    bool operator==(const JobAlignment &) const = default;
};

struct DebugFlagContainer
{
    std::set<DebugFlag> flags; // ordered: the same flags always give the same text
    std::optional<Rectangle> custom_trace_bounds;
    bool has(DebugFlag f) const { return flags.count(f) != 0; }
    bool operator==(const DebugFlagContainer &) const = default;
};

// ---- values with units ---------------------------------------------------------------
// A percentage of the machine's range (Range) or an absolute quantity.
struct SpeedDecimalPercentOrAbsolute
{
    enum class Kind : std::uint8_t { Range, Absolute };
    Kind kind = Kind::Range;
    float value = 0; // percent, or mm/s
    bool operator==(const SpeedDecimalPercentOrAbsolute &) const = default;
};

struct FrequencyDecimalPercentOrAbsolute
{
    enum class Kind : std::uint8_t { Range, Absolute };
    Kind kind = Kind::Range;
    float value = 0; // percent, or Hz
    bool operator==(const FrequencyDecimalPercentOrAbsolute &) const = default;
};

struct WaveformIndexOrAbsolute
{
    enum class Kind : std::uint8_t { Range, Absolute };
    Kind kind = Kind::Range;
    std::uint16_t index = 0; // Range
    float duration = 0;      // Absolute, ns
    bool operator==(const WaveformIndexOrAbsolute &) const = default;
};

// ---- laser-parameter records -------------------------------------------------------------
struct SpfLegacyEngrave
{
    std::uint16_t speed = 0, power = 0;
    std::optional<std::uint16_t> frequency; // Hz
    bool operator==(const SpfLegacyEngrave &) const = default;
};
struct SpfLegacyVector
{
    std::uint16_t speed = 0, power = 0, frequency = 0; // frequency in Hz
    bool operator==(const SpfLegacyVector &) const = default;
};
struct SpfSorvekEngrave
{
    std::uint16_t speed = 0, power = 0;
    std::optional<std::uint16_t> frequency; // percent
    bool operator==(const SpfSorvekEngrave &) const = default;
};
struct SpfSorvekVector
{
    std::uint16_t speed = 0, power = 0, frequency = 0; // percent
    bool operator==(const SpfSorvekVector &) const = default;
};
struct SpfwK5
{
    float speed = 0;
    std::uint16_t power = 0;
    float frequency = 0;
    std::optional<std::uint16_t> waveform;
    bool operator==(const SpfwK5 &) const = default;
};
struct SpfwProcessesVector
{
    SpeedDecimalPercentOrAbsolute speed;
    float power = 0;
    FrequencyDecimalPercentOrAbsolute frequency;
    std::optional<WaveformIndexOrAbsolute> waveform;
    bool operator==(const SpfwProcessesVector &) const = default;
};
struct SpfwProcessesEngrave
{
    SpeedDecimalPercentOrAbsolute speed;
    float power = 0;
    std::optional<FrequencyDecimalPercentOrAbsolute> frequency;
    std::optional<WaveformIndexOrAbsolute> waveform;
    bool operator==(const SpfwProcessesEngrave &) const = default;
};

} // namespace settings
