#pragma once

#include <string>
#include <string_view>

namespace talvex {

// The text with every invalid UTF-8 sequence replaced by U+FFFD (one
// replacement per maximal invalid subpart, as decoders commonly do).
std::string sanitize_utf8(std::string_view bytes);

// True when the bytes are valid UTF-8.
bool is_valid_utf8(std::string_view bytes);

} // namespace talvex
