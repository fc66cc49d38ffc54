#pragma once

#include <cstdint>

namespace talvex {

// Where a print file's byte stream stands: the printer language and the
// HP-GL/2 pen state and last drawing command as last written.
struct LanguageState {
    enum class Language : uint8_t { Start = 0, PJL = 1, PCL = 2, HPGL = 3 };
    enum class Command : uint8_t { None = 0, PU = 1, PD = 2, BZ = 3 };

    bool pen_down = false;
    Language language = Language::Start;
    Command last_command = Command::None;

    bool operator==(const LanguageState&) const = default;

    LanguageState with_last_command(Command c) const
    {
        LanguageState s = *this;
        s.last_command = c;
        return s;
    }
};

const char* language_display_text(LanguageState::Language language);

} // namespace talvex
