#include "members/talvex-common/src/libcpp_common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "members/talvex-common/src/memoryregistry.h"
#include "members/talvex-common/src/utf8text.h"

namespace talvex {

namespace {

void* allocate_block(size_t size)
{
    void* p = std::malloc(size);
    if (!p) {
        // Exhausted memory is the one failure the engine does not survive.
        std::fputs("Out of memory.\n", stdout);
        std::abort();
    }
    return p;
}

} // namespace

void print_line(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

char* alloc_cstring(std::string_view text)
{
    const size_t n = std::min(text.size(), text.find('\0'));
    auto* block = static_cast<char*>(allocate_block(n + 1));
    std::memcpy(block, text.data(), n);
    block[n] = '\0';
    if (!MemoryRegistry::instance().record(block, MemoryRegistry::Kind::CString, n + 1)) {
        print_line(kRegistryLockMessage);
        std::free(block);
        return nullptr;
    }
    return block;
}

char* alloc_optional_cstring(const std::optional<std::string>& text)
{
    return alloc_cstring(text ? std::string_view(*text) : std::string_view());
}

uint8_t* alloc_carray_unfilled(size_t length)
{
    auto* block = static_cast<uint8_t*>(allocate_block(length + 1));
    block[length] = 0;
    if (!MemoryRegistry::instance().record(block, MemoryRegistry::Kind::ByteArray, length)) {
        print_line(kRegistryLockMessage);
        std::free(block);
        return nullptr;
    }
    return block;
}

uint8_t* alloc_carray(const uint8_t* bytes, size_t length)
{
    uint8_t* block = alloc_carray_unfilled(length);
    if (block && length)
        std::memcpy(block, bytes, length);
    return block;
}

std::optional<std::string> read_cstring(const char* text)
{
    if (!text)
        return std::nullopt;
    return sanitize_utf8(std::string_view(text));
}

std::vector<uint8_t> read_carray(const uint8_t* bytes, size_t length)
{
    if (!bytes || length == 0)
        return {};
    return std::vector<uint8_t>(bytes, bytes + length);
}

namespace {

bool guarded(const void* p, MemoryRegistry::Kind kind, bool zero_first_byte, bool quiet)
{
    const auto r = MemoryRegistry::instance().release_recorded(p, kind, [&](const MemoryRegistry::Block&) {
        if (zero_first_byte)
            *static_cast<char*>(const_cast<void*>(p)) = '\0';
        std::free(const_cast<void*>(p));
    });
    switch (r) {
    case MemoryRegistry::Release::Released:
        return true;
    case MemoryRegistry::Release::LockBroken:
        if (!quiet)
            print_line(kRegistryLockMessage);
        return false;
    case MemoryRegistry::Release::NotRecorded:
    case MemoryRegistry::Release::WrongKind:
        if (!quiet)
            print_line(kNotOursMessage);
        return false;
    }
    return false;
}

} // namespace

bool free_cstring_guarded(char* text)
{
    return guarded(text, MemoryRegistry::Kind::CString, true, false);
}

bool free_carray_guarded(uint8_t* bytes, uint64_t)
{
    // The recorded length is the one that counts; the caller's is not trusted.
    return guarded(bytes, MemoryRegistry::Kind::ByteArray, false, false);
}

void free_cstring_unguarded(char* text)
{
    guarded(text, MemoryRegistry::Kind::CString, true, true);
}

void free_carray_unguarded(uint8_t* bytes, uint64_t)
{
    guarded(bytes, MemoryRegistry::Kind::ByteArray, false, true);
}

uint32_t generator_type_for_model(uint32_t model_index)
{
    if (model_index <= 14)
        return 0;
    if (model_index == 15)
        return 1;
    if (model_index <= 20)
        return 2;
    if (model_index <= 28)
        return 3;
    return 0xFFFFFFFFu;
}

CApiResult c_api_result_from_bytes(const std::vector<uint8_t>& bytes)
{
    return CApiResult{alloc_carray(bytes), bytes.size(), alloc_cstring("")};
}

CApiResult c_api_result_from_error(std::string_view message)
{
    // The data block is an empty byte array (a single zero byte), so that
    // free_c_api_result releases it with the byte-array kind it was recorded as.
    return CApiResult{alloc_carray(nullptr, 0), 0, alloc_cstring(message)};
}

CApiResult c_api_result_from(const ErrorOr<std::vector<uint8_t>>& outcome)
{
    if (outcome.ok())
        return c_api_result_from_bytes(outcome.value());
    return c_api_result_from_error(outcome.error());
}

} // namespace talvex
