#pragma once

// Whether the process has file descriptors left for a piece of work. A thread
// that starts makes its event loop's wakeup (a descriptor) on its own, and an
// event loop that gets none ends the whole process: work that outside input
// starts on a thread of its own asks first, and waits or refuses instead.
class SpareDescriptors
{
public:
    // True when `count` descriptors can be opened now (the free numbers below
    // the limit are counted; none is taken).
    static bool available(int count);
};
