#pragma once

// Gives the memory that finished work freed back to the system. The C
// library keeps freed memory for reuse in pools, and by default opens a
// further pool for each thread that allocates while the others are busy (up
// to eight per core): the large short-lived allocations of a converted
// drawing, a print file or a preview, made on ever other worker threads,
// leave their peak in pool after pool, and the resident size of a
// long-running program grows with every job although it keeps nothing.
// A program limits the pools once at its start and hands the freed memory
// back after each such piece of work.
class HeapRelease
{
public:
    // A few pools for all threads. Before the program starts threads.
    static void limitPools();
    // Returns the free memory of every pool to the system now.
    static void returnFreed();
    // The same on the GUI thread once the events pending there (deferred
    // deletions among them) have run; requests that come in meanwhile are
    // served by one release. Callable from any thread.
    static void returnFreedSoon();
};
