#pragma once

#include <optional>
#include <string>

namespace talvex {

// Raw printer-language text a settings document injects at the language
// switches. The two PCL fields hold bytes (they may contain ESC).
struct JobCommandInjection {
    std::optional<std::string> end_pjl;
    std::optional<std::string> start_pcl;
    std::optional<std::string> end_pcl;
    std::optional<std::string> start_hpgl;
    std::optional<std::string> end_hpgl;
};

} // namespace talvex
