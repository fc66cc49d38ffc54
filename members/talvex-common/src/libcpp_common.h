#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/capiresult.h"

namespace talvex {

inline constexpr const char* kApiVersion = "1.2.1";
inline constexpr const char* kRegistryLockMessage = "Unable to get lock on memory registry.\n";
inline constexpr const char* kNotOursMessage = "Cannot free memory that was not created by the Talvex PrintAPI.\n";

// Copies the text (cut at its first zero byte, so that the block ends at its
// only zero byte) into a new recorded block; null when the registry is broken.
char* alloc_cstring(std::string_view text);
char* alloc_optional_cstring(const std::optional<std::string>& text);
// Copies the bytes and one zero byte into a new recorded block.
uint8_t* alloc_carray(const uint8_t* bytes, size_t length);
inline uint8_t* alloc_carray(const std::vector<uint8_t>& bytes) { return alloc_carray(bytes.data(), bytes.size()); }
// A new recorded block of `length` bytes for the caller to fill, and one zero
// byte after them.
uint8_t* alloc_carray_unfilled(size_t length);

// Text up to the first zero byte with invalid UTF-8 replaced; a null pointer
// gives nothing.
std::optional<std::string> read_cstring(const char* text);
std::vector<uint8_t> read_carray(const uint8_t* bytes, size_t length);

// Guarded releases (the registry must hold the address with the same kind).
bool free_cstring_guarded(char* text);
bool free_carray_guarded(uint8_t* bytes, uint64_t length);
// Releases that skip the refusal messages: take the block back only when it
// is recorded with this kind, and remove it from the registry.
void free_cstring_unguarded(char* text);
void free_carray_unguarded(uint8_t* bytes, uint64_t length);

// Generator family of a machine model index: 0 processes, 1 K5, 2 Sorvek,
// 3 legacy; indices above 28 give 0xFFFFFFFF.
uint32_t generator_type_for_model(uint32_t model_index);

// Writes a message to standard output at once (diagnostic lines of the engine).
void print_line(std::string_view text);

} // namespace talvex
