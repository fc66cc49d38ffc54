/*
 * Builds the job settings for a test grid and returns them as indented JSON. The family picks a
 * document type and a function that makes one process from one cell; a shared template then walks
 * the grid, wraps the processes in job-level settings, checks them and writes them. The hatch-line
 * limit is tested before any process is made, and nothing is written unless the checks pass.
 * Failures of the grid, a cell or the checks come back as error text.
 */
#include "members/talvex-svg-tools/src/settings_generator/settingsoutput.h"

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-svg-tools/src/settings_generator/cellprocess.h"
#include "members/talvex-svg-tools/src/settings_generator/settingschecks.h"

#include <cmath>

namespace settings_generator {

namespace {

// Copies the global options into the family's settings type, which must offer all the fields named
// here. The processes are taken by value and moved in, so the caller can give up its list without
// a copy.
template <class Settings>
Settings jobSettings(const GeneratorOptions &o, std::vector<typename Settings::ProcessType> processes)
{
    Settings s;
    s.job_name = o.global.job_name.value_or("Generated Job");
    s.firmware_version.clear();
    s.svg_origin = settings::SvgOrigin{};
    s.generic_font_families.kind = settings::GenericFontFamilies::Kind::SystemDefaults;
    s.copies = 1;
    s.autofocus_on = o.global.autofocus_on;
    s.autofocus = o.global.autofocus;
    s.job_alignment = o.global.job_alignment;
    s.engrave_resolution = o.global.engrave_resolution;
    s.engrave_direction = o.global.engrave_direction;
    s.rotary = o.global.rotary;
    s.vector_grid = o.global.vector_grid;
    s.vector_speed_half = o.global.vector_speed_half;
    s.vector_power_comp = o.global.vector_power_comp;
    s.processes = std::move(processes);
    return s;
}

// Hatch lines the grid's settings ask for: a pattern of spacing s over a
// cell of diagonal d draws about d / s lines per pass. The grid holds every
// combination of its lists once, so each spacing meets each count of passes
// in cells / (spacings x counts) cells: the total is the sum of the lines of
// the spacings times the sum of the passes, shared out over those cells.
std::optional<std::string> checkHatchLines(const GeneratorOptions &o, std::uint64_t cells)
{
    // Outline hatches and other process types are not counted, nor is a grid that does not vary
    // the spacing.
    if (o.process_type != GeneratorProcessType::Hatch || o.constants.hatch_type == settings::HatchPatternType::Kind::Outline)
        return std::nullopt;
    const FamilyKeys &k = family_keys(o.family);
    auto it = o.variables.find(k.hatch_spacing);
    if (it == o.variables.end() || it->second.values.empty())
        return std::nullopt;
    const double diagonal = std::hypot(static_cast<double>(o.grid.size_x), static_cast<double>(o.grid.size_y));
    float smallest = INFINITY;
    double lines = 0;
    for (const CellValue &v : it->second.values) {
        // std::get throws if the cell value holds another type, so the spacing axis must hold
        // floats, and the passes axis below 16-bit unsigned values.
        const float s = std::get<float>(v);
        smallest = std::min(smallest, s);
        // A spacing of zero or less counts as infinitely many lines, which puts the total over the
        // limit without dividing by zero.
        lines += s > 0 ? std::ceil(diagonal / s) : INFINITY;
    }
    // Without a passes axis both stay 1, which leaves the total as one pass for each cell.
    double passes = 1, counts = 1;
    if (auto p = o.variables.find(k.hatch_passes); p != o.variables.end() && !p->second.values.empty()) {
        passes = 0;
        counts = static_cast<double>(p->second.values.size());
        // A pattern is hatched once at least, whatever count it is given.
        for (const CellValue &v : p->second.values)
            passes += std::max(1.0, static_cast<double>(std::get<std::uint16_t>(v)));
    }
    // For a 30 x 40 cell the diagonal is 50. Spacings 0.5 and 0.25 give 100 + 200 = 300 lines,
    // passes 1 and 3 sum to 4, and 20 cells over 2 x 2 combinations leave 5 cells each: 300 x 4 x
    // 5 = 6000.
    const double total =
        lines * passes * (static_cast<double>(cells) / (static_cast<double>(it->second.values.size()) * counts));
    if (total <= kMaxHatchLines)
        return std::nullopt;
    // The smallest spacing is named because it draws the most lines.
    return "A hatch spacing of " + talvex::format::shortest(smallest) + " mm gives too many hatch lines for the test grid (at most " +
           talvex::format::integer(static_cast<std::uint64_t>(kMaxHatchLines)) + ").";
}

// `Doc` supplies the settings type and its writer, and `element` makes a process from a cell. The
// process type that `element` yields must fit the one in the settings.
template <class Doc, class F>
talvex::ErrorOr<std::string> generateFamily(const GeneratorOptions &o, const settings::MachineModel &model, F &&element)
{
    using Settings = typename Doc::Settings;
    using Process = typename Settings::ProcessType;
    auto grid = build_grid(o);
    if (!grid.ok())
        return talvex::ErrorOr<std::string>::failure(grid.error());
    // Comes before the loop so that an oversized request costs no process building.
    if (auto e = checkHatchLines(o, grid->cell_count()))
        return talvex::ErrorOr<std::string>::failure(*e);
    std::vector<Process> processes;
    processes.reserve(grid->cell_count());
    // The grid hands out its cells one after another until next() comes back empty; the first cell
    // that fails ends the whole job.
    while (auto cell = grid->next()) {
        auto p = element(*cell, o, cell_filter(*cell));
        if (!p.ok())
            return talvex::ErrorOr<std::string>::failure(p.error());
        processes.push_back(std::move(p.value()));
    }
    Settings s = jobSettings<Settings>(o, std::move(processes));
    validation::ValidationReport report;
    if constexpr (std::is_same_v<Settings, gen_k5::SettingsGeneric>)
        report = build_settings_k5(s, model);
    else if constexpr (std::is_same_v<Settings, gen_sorvek::SettingsGeneric>)
        report = build_settings_sorvek(s, model);
    else if constexpr (std::is_same_v<Settings, gen_legacy::SettingsGeneric>)
        report = build_settings_legacy(s, model);
    else
        report = build_settings_processes(s, model);
    if (!report.passed())
        return talvex::ErrorOr<std::string>::failure(report.text());
    return pretty_json(Doc::write(s));
}

// Adds the alias `Settings`, through which generateFamily finds the settings type.
template <class S, settings::Family F>
struct DocOf : settings::FamilyDocument<S, F>
{
    using Settings = S;
};

} // namespace

talvex::ErrorOr<std::string> generate_settings(const GeneratorOptions &o, const settings::MachineModel &model)
{
    using settings::Family;
    switch (o.family) {
    case settings::GeneratorFamily::Sorvek:
        return generateFamily<DocOf<gen_sorvek::SettingsGeneric, Family::Sorvek>>(o, model, element_process_sorvek);
    case settings::GeneratorFamily::Legacy:
        return generateFamily<DocOf<gen_legacy::SettingsGeneric, Family::Legacy>>(o, model, element_process_legacy);
    case settings::GeneratorFamily::K5:
        return generateFamily<DocOf<gen_k5::SettingsGeneric, Family::K5>>(o, model, element_process_k5);
    case settings::GeneratorFamily::Processes:
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enumeration.
        break;
    }
    return generateFamily<DocOf<gen_processes::SettingsGeneric, Family::Processes>>(o, model, element_process_processes);
}

// Expects valid compact JSON: blanks outside strings would be copied as they are, next to the ones
// added here. As an example, [1,{}] becomes four lines: the opening bracket, 1 with its comma, the
// empty object, and the closing bracket, the middle two indented by two blanks.
std::string pretty_json(std::string_view in)
{
    std::string out;
    out.reserve(in.size() * 2);
    int depth = 0;
    auto newline = [&] {
        out += '\n';
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        switch (c) {
        // Strings are copied whole, so brackets, commas and colons inside them do not affect the
        // layout.
        case '"': {
            const std::size_t start = i++;
            // A backslash skips the character after it too, so an escaped quote does not end the
            // string. The loop stops on the closing quote, which the copy below includes.
            while (i < in.size() && in[i] != '"')
                i += in[i] == '\\' ? 2 : 1;
            out.append(in.substr(start, i - start + 1));
            break;
        }
        case '{':
        case '[':
            // An empty object or array stays on one line; its closing sign is consumed here, so
            // the depth does not change.
            if (i + 1 < in.size() && (in[i + 1] == '}' || in[i + 1] == ']')) {
                out += c;
                out += in[++i];
                break;
            }
            out += c;
            ++depth;
            newline();
            break;
        case '}':
        case ']':
            // Lowered before the line break, so the closing sign lines up with the line that
            // opened it.
            --depth;
            newline();
            out += c;
            break;
        case ',':
            out += ',';
            newline();
            break;
        case ':': out += ": "; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace settings_generator
