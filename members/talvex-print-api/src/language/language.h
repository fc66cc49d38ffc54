#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/language/languagestate.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace talvex {

using settings::JobCommandInjection;

// A new language state and the bytes to append.
struct StateBytes {
    LanguageState state;
    std::string bytes;
};
using StateBytesOr = ErrorOr<StateBytes>;

namespace language {

StateBytesOr switch_language(LanguageState::Language target, LanguageState state,
    const std::optional<JobCommandInjection>& injection);
StateBytesOr return_to_pjl(LanguageState state, const std::optional<JobCommandInjection>& injection);

// PJL lines, refused unless the stream is in PJL. Names and texts have their
// control characters replaced, so that they cannot end the line.
StateBytesOr insert_pjl_job_name(std::string_view job_name, LanguageState state);
StateBytesOr insert_pjl_uuid(LanguageState state);
StateBytesOr insert_pjl_thumbnail(std::string_view thumbnail, LanguageState state);
StateBytesOr insert_pjl_process_header(std::string_view process_name, uint64_t process_index,
    const std::optional<std::string>& thumbnail, LanguageState state);
StateBytesOr insert_pjl_hatch_header(uint64_t process_index, uint64_t entry_index, std::string_view text,
    LanguageState state);
StateBytesOr insert_pjl_eoj_line(LanguageState state);
StateBytesOr insert_pjl_end_of_job(LanguageState state);

std::string pcl_injection_bytes(const std::optional<settings::Bytes>& bytes);
std::string pjl_injection_bytes(const std::optional<std::string>& text);

// A new random (version 4) UUID in its 36-character lower-case form.
std::string random_uuid();

} // namespace language

namespace hpgl {
// An HP-GL/2 injection: begins with ";", never ends with one.
std::string normalise_injection(const std::optional<std::string>& text);
} // namespace hpgl

} // namespace talvex
