#pragma once

#include <string>
#include <utility>
#include <variant>

namespace talvex {

// A value or an error text. Failures of the engine are texts returned as
// values; nothing is thrown between its modules.
template <class T>
class ErrorOr {
public:
    ErrorOr(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    static ErrorOr failure(std::string text) { return ErrorOr(std::move(text), 0); }

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    const std::string& error() const { return std::get<1>(v_); }
    std::string&& take_error() { return std::get<1>(std::move(v_)); }

private:
    ErrorOr(std::string text, int) : v_(std::in_place_index<1>, std::move(text)) {}
    std::variant<T, std::string> v_;
};

// Success without a value, or an error text.
class Status {
public:
    Status() = default;
    static Status failure(std::string text) { Status s; s.failed_ = true; s.text_ = std::move(text); return s; }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return text_; }

private:
    bool failed_ = false;
    std::string text_;
};

} // namespace talvex
