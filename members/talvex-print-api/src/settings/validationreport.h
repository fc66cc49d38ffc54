// Ordered list of the failures that the settings checks find, each with the
// path of the field it concerns. Written one "{path}: {message}" line per
// entry ("processes[1].patterns[0].spfw.speed: ...").
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace validation {

using PathComponent = std::variant<std::string, std::size_t>;

class FieldPath
{
public:
    FieldPath() = default;
    FieldPath key(std::string k) const;
    FieldPath at(std::size_t index) const;
    std::string text() const;
    const std::vector<PathComponent> &components() const { return parts_; }
    bool operator==(const FieldPath &) const = default;

private:
    std::vector<PathComponent> parts_;
};

struct ValidationEntry
{
    FieldPath path;
    std::string message;
};

class ValidationReport
{
public:
    void add(const FieldPath &path, std::string message) { entries_.push_back({path, std::move(message)}); }
    bool passed() const { return entries_.empty(); }
    const std::vector<ValidationEntry> &entries() const { return entries_; }
    // One line per entry, each ended by a line feed; an entry with an empty
    // path is written as its message alone.
    std::string text() const;

private:
    std::vector<ValidationEntry> entries_;
};

} // namespace validation
