#pragma once

#include <cstddef>
#include <string>

// Small helpers of the shared job-file code.
namespace JobFileHelpers {

std::string floatClassName(int value);
std::string doorMoveStatusName(int value);
std::string tuningName(int value);
std::string calibrationTypeName(int value);
std::string microStepModeName(int value);
// The value when below 3, else 0.
int clampToThree(int value);
// '0'..'9' for 0..9, 'a'..'g' for 10..16, '#' above; 48 + value below 0.
char digitCharacter(int value);
// length bytes of the buffer zeroed, then the decimal digits of |value|
// (its last length digits when longer).
void decimalText(char *buffer, long long value, std::size_t length);
// Up to maximum characters of the zero-terminated source with the
// characters that are not safe in file names replaced by '_' (no
// terminator written).
void fileNameSafeCopy(const char *source, char *destination, std::size_t maximum);
float fixedFromFloat(float scale, float value, int shift);
float floatFromFixed(float value, int integer, int shift);

} // namespace JobFileHelpers
