#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace talvex {

// A lazily started coroutine with one result. Awaiting a task runs it on the
// awaiting coroutine's thread; when it ends it transfers control back to the
// awaiting coroutine. A yield point deeper in the chain suspends the whole
// chain and returns to whoever resumed it (the generation driver).
template <class T>
class Task {
public:
    struct promise_type {
        std::optional<T> value;
        std::exception_ptr fault;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
                {
                    auto c = h.promise().continuation;
                    return c ? c : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        template <class U>
        void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept
    {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(h_); }
    bool done() const { return h_ && h_.done(); }
    std::coroutine_handle<promise_type> handle() const { return h_; }

    // Result of a finished task; rethrows a fault that escaped its body.
    T take_result()
    {
        auto& p = h_.promise();
        if (p.fault)
            std::rethrow_exception(p.fault);
        return std::move(*p.value);
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        h_.promise().continuation = awaiting;
        return h_;
    }
    T await_resume() { return take_result(); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
    void reset()
    {
        if (h_)
            h_.destroy();
        h_ = {};
    }

    std::coroutine_handle<promise_type> h_;
};

} // namespace talvex
