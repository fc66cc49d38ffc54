#pragma once

namespace talvex::svg {

// Reads a decimal number (an optional minus, digits with an optional point,
// an optional exponent) at the start of [b, e) as std::from_chars does in
// its general format: the same value, the same end. Returns where the number
// ends, or nullptr when there is none or it lies outside the range of a
// double.
const char* read_number(const char* b, const char* e, double& value);

} // namespace talvex::svg
