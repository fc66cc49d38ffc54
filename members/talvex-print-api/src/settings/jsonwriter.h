// Compact JSON text writer used by the settings writers and the debug
// output: no blanks or line breaks; strings escaped as JSON requires; numbers
// only in the forms of the engine's number formatting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

class JsonWriter
{
public:
    JsonWriter() { out_.reserve(128); }

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    // The key of the next value of the current object.
    void key(std::string_view k);

    void string(std::string_view s);
    void boolean(bool b);
    void null();
    void integer(std::uint64_t n);
    // 32-bit float as a JSON number in its shortest form ("45.0", "0.5",
    // "1e20"); a value that is not finite is written as null.
    void number(float f);
    // Pre-formatted JSON text (a nested document written elsewhere).
    void raw(std::string_view json);

    const std::string &text() const { return out_; }
    std::string take() { return std::move(out_); }

    static void append_escaped(std::string &out, std::string_view s);

private:
    void beforeValue();
    std::string out_;
    std::vector<bool> first_; // per open container: no entry written yet
    bool afterKey_ = false;
};

} // namespace settings
