#pragma once

#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);
#endif

namespace talvex::raster {

// The order between work handed to the render pool and the thread that waits
// for it, made known to ThreadSanitizer. The pool's library is not built with
// the sanitizer, which therefore sees neither that a task starts after the
// code that handed it out nor that the waiting thread goes on only after the
// task has ended: every value a task reads or makes would be reported as a
// race. These marks state only that order, which the pool keeps anyway (they
// never order two tasks against each other); in any other build they compile
// to nothing. One object serves one hand-out and its wait at a time:
//
//     PoolHandoff handoff;
//     const auto body = handoff.task([&](size_t i) { ... });
//     handoff.hand_out();
//     tbb::parallel_for(size_t(0), n, body);
//     handoff.joined();
class PoolHandoff {
public:
    PoolHandoff() = default;
    PoolHandoff(const PoolHandoff&) = delete;
    PoolHandoff& operator=(const PoolHandoff&) = delete;

    // `body` as a task of the pool: what it does follows hand_out() and
    // precedes joined(). Made before hand_out().
    template <class Body>
    auto task(Body&& body)
    {
        return [handoff = this, body = std::forward<Body>(body)](auto&&... args) -> decltype(auto) {
            PoolHandoff* const h = load_unordered(handoff);
            acquire(&h->handed_out_);
            const Ends ends{h};
            return body(std::forward<decltype(args)>(args)...);
        };
    }

    // On the handing-out thread, once the tasks and what they read are made
    // and before they go to the pool.
    void hand_out() { release(&handed_out_); }

    // On the waiting thread, once the pool has run every task handed out.
    void joined() { acquire(&done_); }

private:
    struct Ends {
        PoolHandoff* handoff;
        ~Ends() { release(&handoff->done_); }
    };

    // The task's own pointer to its hand-out: the pool copied it into the
    // task before the order is known to the sanitizer, so that one read is
    // not checked.
    static PoolHandoff* load_unordered(PoolHandoff* const& pointer)
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        PoolHandoff* const p = *static_cast<PoolHandoff* const volatile*>(&pointer);
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
        return p;
#else
        return pointer;
#endif
    }
    static void acquire([[maybe_unused]] void* address)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(address);
#endif
    }
    static void release([[maybe_unused]] void* address)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(address);
#endif
    }

    // Only their addresses are used.
    char handed_out_ = 0;
    char done_ = 0;
};

} // namespace talvex::raster
