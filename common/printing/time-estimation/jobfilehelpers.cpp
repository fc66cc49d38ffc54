/*
 * Provides stateless helpers that turn numeric codes into names, write digits and file names into
 * caller-owned buffers, and scale values by powers of two. Codes outside a table get a fallback
 * name instead of an error.
 */
#include "common/printing/time-estimation/jobfilehelpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace JobFileHelpers {

// The numbers are fixed here and are not the FP_ macros of <cmath>, whose values depend on the C
// library; glibc, for one, has FP_NAN as 0. A result of std::fpclassify therefore must not be
// passed in directly.
std::string floatClassName(int value)
{
    switch (value) {
    case -2: return "FP_SUBNORMAL";
    case -1: return "FP_NORMAL";
    case 0: return "FP_ZERO";
    case 1: return "FP_INFINITE";
    case 2: return "FP_NAN";
    default: return "FP_UNKNOWN";
    }
}

std::string doorMoveStatusName(int value)
{
    switch (value) {
    case 0: return "INVALID";
    case 1: return "SUCCESS";
    case 2: return "PARTIAL";
    case 3: return "TIMEOUT";
    default: return "UNKNOWN DoorMoveStatus";
    }
}

std::string tuningName(int value)
{
    switch (value) {
    case 0: return "Unknown";
    case 1: return "Idle";
    case 2: return "Vector";
    case 3: return "Raster";
    default: return "UNKNOWN Tuning";
    }
}

std::string calibrationTypeName(int value)
{
    switch (value) {
    case 0: return "TableSwitches";
    case 1: return "AutoFocus";
    case 2: return "FocusOffset";
    case 3: return "Invalid";
    default: return "UNKNOWN Type";
    }
}

std::string microStepModeName(int value)
{
    switch (value) {
    case 0: return "Vector";
    case 1: return "Raster";
    default: return "UNKNOWN UStepMode";
    }
}

// Values of 3 and more become 0, not 2, and negative ones pass unchanged: 2 gives 2, 3 gives 0, -5
// gives -5.
int clampToThree(int value)
{
    return value < 3 ? value : 0;
}

char digitCharacter(int value)
{
    if (value <= 9)
        return char(48 + value);
    if (value <= 16)
        return char('a' + value - 10);
    return '#';
}

void decimalText(char *buffer, long long value, std::size_t length)
{
    if (!buffer || length == 0)
        return;
    std::memset(buffer, 0, length);
    // Negating as unsigned also works for the smallest long long, whose magnitude has no signed
    // counterpart. The sign itself is not written.
    unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[32];
    std::size_t n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < sizeof digits);
    const std::size_t count = n < length ? n : length;
    // The digits were collected lowest first, so they are copied backwards: 12345 with length 3
    // gives "345". A number that fills the length leaves no zero byte at the end.
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = digits[count - 1 - i];
}

void fileNameSafeCopy(const char *source, char *destination, std::size_t maximum)
{
    if (!source || !destination)
        return;
    static const char unsafe[] = "\"*+,/:;<=>?[]\\|";
    for (std::size_t i = 0; i < maximum && source[i] != '\0'; ++i) {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        // The test works on bytes, so a two-byte UTF-8 letter becomes two underscores.
        const bool replace = c < 32 || c >= 127 || std::strchr(unsafe, c) != nullptr;
        destination[i] = replace ? '_' : char(c);
    }
}

// Computes 2^shift * value / scale: scale 2, value 3 and shift 4 give 16 * 3 / 2 = 24.
float fixedFromFloat(float scale, float value, int shift)
{
    return std::ldexp(1.0f, shift) * value / scale;
}

// The inverse of fixedFromFloat when integer equals its scale: 24 with 2 and shift 4 gives 2 * 24
// / 16 = 3.
float floatFromFixed(float value, int integer, int shift)
{
    return float(integer) * value / std::ldexp(1.0f, shift);
}

} // namespace JobFileHelpers
