#pragma once

#include <linux/filter.h>

#include <vector>

// The socket filter of the announcement port: the kernel lets go, before the
// listener's thread is woken or any of the port's buffer is taken, of every
// datagram that cannot be an announcement the listener would take, so that
// a flood of such datagrams from strangers leaves room and time for the
// camera server's own. Kept are the datagrams of a marker's length up to the
// bytes the listener reads as an announcement (BroadcastReceiver::
// kMaximumAnnouncement) whose payload holds "Talvex " (the part the two
// markers share) somewhere: each such text covers one whole word at a
// payload offset that is a multiple of four, which is all the filter looks
// at (an unrolled program: the classic filters have no loops).
class AnnouncementFilter
{
public:
    // The shortest marker ("Talvex Oculon").
    static constexpr int kShortestAnnouncement = 13;

    // The program for datagrams of at most `maximumPayload` bytes.
    static std::vector<sock_filter> program(int maximumPayload);
    // Attaches the program to the UDP socket `descriptor`; false (errno set)
    // when the system refused it.
    static bool attach(int descriptor, int maximumPayload);
};
