/*
 * Holds either a value or an error text in one variant, whose index tells which. Check ok() before
 * reading: std::get throws std::bad_variant_access for the alternative not held.
 */
#pragma once
// Value-or-error result of the path geometry. Failures are English texts that
// callers pass up unchanged.
#include <string>
#include <utility>
#include <variant>

namespace path {

struct Error {
    std::string text;
};

template <class T>
class Result {
public:
    // Both constructors are implicit, so a function can return a plain value or fail(...)
    // directly.
    Result(T value) : m_v(std::in_place_index<0>, std::move(value)) {}
    Result(Error e) : m_v(std::in_place_index<1>, std::move(e)) {}
    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_v); }
    const T& value() const { return std::get<0>(m_v); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(m_v).text; }
    // Moves the text out; the Result still counts as failed, but its text is then unspecified.
    Error take_error() { return std::move(std::get<1>(m_v)); }

private:
    std::variant<T, Error> m_v;
};

struct Unit {};
using Status = Result<Unit>;
inline Status ok_status() { return Status(Unit{}); }
inline Error fail(std::string text) { return Error{std::move(text)}; }

}  // namespace path
