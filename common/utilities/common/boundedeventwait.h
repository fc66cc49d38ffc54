#pragma once

#include <functional>

// Handles the events of the calling thread until `done` holds or `ms` have
// passed, asleep while none comes (it looks again at least every 50 ms).
// Also usable once the event loop has ended (as the program ends) and after
// a quit was asked for, which ends no wait here early.
class BoundedEventWait
{
public:
    // Whether `done` holds at the end.
    static bool until(const std::function<bool()> &done, int ms);
};
