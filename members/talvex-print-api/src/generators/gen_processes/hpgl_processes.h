// HP-GL/2 commands of the processes family: laser parameters, process and
// hatch-pattern headers and the scaling of the machine's bed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/language/languagestate.h"

namespace gen_processes::hpgl_processes {

using talvex::LanguageState;

// A builder hands back its text and the language state that holds after it. The caller appends the
// text and passes the state to the next builder, as when a process header continues from the state
// of scaling_commands; reusing the older state would lose that step.
struct Commands {
    std::string text;
    LanguageState state;
};

// The process's focus and laser-type data the headers read.
struct HeaderProcess {
    std::optional<settings::LaserType> laser_type;
    std::optional<float> offset, thickness;
};

Commands laser_parameter_commands(const settings::SpfwProcessesVector& p, LanguageState state);
Commands process_header(LanguageState state, uint64_t number, const HeaderProcess& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist);
Commands vector_process_header(LanguageState state, uint64_t number, const VectorProcessGeneric& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist);
// The print-file body passes no laser here, because a hatch process keeps its speed, frequency and
// waveform in the spf of its patterns, and those go out with the pattern headers.
Commands hatch_process_header(LanguageState state, uint64_t number, const HatchProcessGeneric& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist);
Commands hatch_pattern_header(uint64_t number, const HatchPattern& pattern, LanguageState state);
Commands scaling_commands(LanguageState state, float width_inches, float height_inches);

} // namespace gen_processes::hpgl_processes
