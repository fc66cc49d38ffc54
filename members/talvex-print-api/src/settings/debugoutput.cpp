/*
 * Builds the debug JSON as text. Entry values are already JSON, so to_json escapes the keys and
 * copies the values as they stand, while attach_output_prn and process_svgs_json escape plain text
 * first.
 */
#include "members/talvex-print-api/src/settings/debugoutput.h"

#include "members/talvex-print-api/src/settings/valueparsing.h"

namespace debug {

std::string DebugOutput::to_json() const
{
    std::string out = "{";
    bool first = true;
    for (const auto &[key, value] : entries_) {
        if (!first)
            out.push_back(',');
        first = false;
        settings::JsonWriter::append_escaped(out, key);
        out.push_back(':');
        out += value;
    }
    out.push_back('}');
    return out;
}

void attach_output_prn(DebugOutput &output, const std::vector<std::uint8_t> &printFile)
{
    std::string quoted;
    settings::JsonWriter::append_escaped(quoted, value_parsing::encode_base64(printFile));
    output.set("output_prn", std::move(quoted));
}

std::string process_svgs_json(const std::vector<std::pair<std::string, std::string>> &keyedSvgs)
{
    // The map puts the keys in byte order, not by process index: "10_..." comes before "2_...".
    std::map<std::string, std::string> sorted(keyedSvgs.begin(), keyedSvgs.end());
    settings::JsonWriter w;
    w.begin_object();
    for (const auto &[key, svg] : sorted) {
        w.key(key);
        w.string(svg);
    }
    w.end_object();
    return w.take();
}

} // namespace debug
