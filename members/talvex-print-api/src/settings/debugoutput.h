// Debug output of a generator in debug mode: the settings as the engine
// read them, the SVG of every process and the print file, as one JSON
// object with its keys in byte order.
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/jsonwriter.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace debug {

class DebugOutput
{
public:
    // Stores a JSON value (its compact text) under `key`, replacing what was there.
    void set(const std::string &key, std::string jsonText) { entries_[key] = std::move(jsonText); }
    bool contains(const std::string &key) const { return entries_.count(key) != 0; }
    // "{...}" with the entries in byte order of their keys.
    std::string to_json() const;

private:
    std::map<std::string, std::string> entries_; // byte order of the keys
};

// Stores the print file as base64 (no padding) under "output_prn".
void attach_output_prn(DebugOutput &output, const std::vector<std::uint8_t> &printFile);

// Fills the debug output from read and prepared settings: with the flag
// "json_deserialized_settings" the settings JSON (written by `settingsText`)
// under "JsonDeserializedSettings"; with "json_process_svgs" the SVG of every
// process under "JsonProcessSvgs", keyed "{index}_{kind}_{name}". With no
// output (print-file mode) nothing happens.
template <class Settings>
talvex::Status collect_debug_output(DebugOutput *output, const Settings &settings, const std::string &settingsText);

std::string process_svgs_json(const std::vector<std::pair<std::string, std::string>> &keyedSvgs);

template <class Settings>
talvex::Status collect_debug_output(DebugOutput *output, const Settings &settings, const std::string &settingsText)
{
    if (!output)
        return {};
    if (settings.debug.has(settings::DebugFlag::JsonDeserializedSettings)) {
        std::string quoted;
        quoted.reserve(settingsText.size() + 16);
        settings::JsonWriter::append_escaped(quoted, settingsText);
        output->set("JsonDeserializedSettings", std::move(quoted));
    }
    if (settings.debug.has(settings::DebugFlag::JsonProcessSvgs)) {
        std::vector<std::pair<std::string, std::string>> svgs;
        for (std::size_t i = 0; i < settings.processes.size(); ++i) {
            const auto &p = settings.processes[i];
            std::string svg;
            std::visit(
                [&](const auto &x) {
                    if constexpr (requires { x.filter.tree; })
                        if (x.filter.tree)
                            svg = x.filter.tree->svg;
                },
                p.value);
            svgs.emplace_back(std::to_string(i) + "_" + std::string(settings::process_kind_display(p.kind())) + "_" + p.name(), svg);
        }
        output->set("JsonProcessSvgs", process_svgs_json(svgs));
    }
    return {};
}

} // namespace debug
