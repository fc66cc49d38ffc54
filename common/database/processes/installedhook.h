#pragma once

#include <functional>
#include <mutex>

// A function that a higher library installs at start-up and a lower one
// calls; empty until installed. Safe to set and read from any thread.
template <typename Signature>
class InstalledHook
{
public:
    using Function = std::function<Signature>;

    void set(Function function)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_function = std::move(function);
    }
    Function get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_function;
    }

private:
    mutable std::mutex m_mutex;
    Function m_function;
};
