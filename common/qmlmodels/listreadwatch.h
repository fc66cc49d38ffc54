#pragma once

#include <QtGlobal>

// Watches the statements that one read of a list runs on the calling thread
// (the GUI thread's connection): when any of them failed (a selection the
// database refused, a table or column it lacks, a read broken off by a
// damaged page), the list was not read whole, and the operator is told that
// items may be missing from it, rather than shown a shorter or empty list as
// if that were all. Told once until a read of the same list succeeds, so
// that a list read again at each arrival does not tell it again each time.
// Reads of a list inside another read of it are judged by the outer one;
// the failures of a read of another list inside it (a folder chosen reads
// its jobs) are that list's, not this one's.
class ListReadWatch
{
public:
    enum class List { Jobs, JobFolders, Library, PrintHistory, Machines, JobPrintHistory, Count };

    explicit ListReadWatch(List list);
    ~ListReadWatch();
    ListReadWatch(const ListReadWatch &) = delete;
    ListReadWatch &operator=(const ListReadWatch &) = delete;

    // A failure the caller found itself (rows it could not take whole).
    void fail() { m_failed = true; }
    // Whether a statement of this read failed so far.
    bool failed() const;

private:
    List m_list;
    ListReadWatch *m_outer;
    quint64 m_failuresBefore;
    // Failures of the reads inside this one, judged there.
    quint64 m_failuresInside = 0;
    bool m_failed = false;
    // A read of the same list inside this one failed.
    bool m_failedInside = false;
};
