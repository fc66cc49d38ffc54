/*
 * Builds field paths step by step and renders them, alone or in front of the messages of a report.
 */
#include "members/talvex-print-api/src/settings/validationreport.h"

#include "members/talvex-common/src/format/numberformat.h"

namespace validation {

// Extends a copy and leaves this path unchanged, so one parent path can serve for several sibling
// fields.
FieldPath FieldPath::key(std::string k) const
{
    FieldPath p = *this;
    p.parts_.emplace_back(std::move(k));
    return p;
}

FieldPath FieldPath::at(std::size_t index) const
{
    FieldPath p = *this;
    p.parts_.emplace_back(index);
    return p;
}

std::string FieldPath::text() const
{
    std::string out;
    for (const auto &part : parts_) {
        if (const auto *k = std::get_if<std::string>(&part)) {
            // A dot goes only between parts: none before the first key, and none before an index.
            if (!out.empty())
                out.push_back('.');
            out += *k;
        } else {
            out += "[" + talvex::format::integer(std::get<std::size_t>(part)) + "]";
        }
    }
    return out;
}

std::string ValidationReport::text() const
{
    std::string out;
    for (const auto &e : entries_) {
        const std::string path = e.path.text();
        if (!path.empty())
            out += path + ": ";
        out += e.message;
        out.push_back('\n');
    }
    return out;
}

} // namespace validation
