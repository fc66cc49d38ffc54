#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/command_values.h"

namespace talvex::gen_legacy {

// The job values of a legacy settings document that the dialects read.
struct LegacyJobValues {
    uint16_t engrave_resolution = 0;
    uint16_t copies = 1;
    bool direction_up = false;
    bool autofocus = false;
    size_t process_count = 0;
    bool has_engrave_process = false;
    std::optional<LaserParameters> first_engrave_laser;
    std::optional<LaserParameters> first_vector_laser;
    std::optional<JobAlignment> job_alignment;
};

// The model-specific commands of a legacy print file; stateless singletons,
// one per group of models.
class LegacyDialect {
public:
    virtual ~LegacyDialect() = default;
    virtual bool has_multiple_processes(const LegacyJobValues& job, size_t count) const = 0;
    virtual std::string raster_header(const LegacyJobValues& job, const BoundsMm& bounds) const = 0;
    virtual std::string engrave_process_header(const LegacyJobValues& job, bool flag,
        const ProcessCommandValues& process) const = 0;
    virtual std::string raster_footer(const LegacyJobValues& job, const BoundsMm& bounds) const = 0;
    virtual StateBytesOr vector_header(const LegacyJobValues& job, LanguageState state) const = 0;
    virtual StateBytesOr vector_process_header(const LegacyJobValues& job, bool flag,
        const ProcessCommandValues& process, LanguageState state) const = 0;
    virtual StateBytesOr hatch_process_header(const LegacyJobValues& job, bool flag, const std::optional<float>& focus_mm,
        LanguageState state) const = 0;
    virtual StateBytesOr hatch_pattern_parameters(const LaserParameters& pattern, LanguageState state) const = 0;
    virtual StateBytesOr vector_footer(LanguageState state, const LegacyJobValues& job, const BoundsMm& bounds,
        const HpglStrokeWriter& write_stroke) const = 0;
};

// The dialect of a legacy model: A for 21-22, B for 23-24, C for 25-28.
ErrorOr<const LegacyDialect*> dialect_for_model(uint32_t machine_model);
const LegacyDialect& dialect_a();
const LegacyDialect& dialect_b();
const LegacyDialect& dialect_c();

} // namespace talvex::gen_legacy
