#pragma once

// The disk with only so much room for this process's writes into files: a
// write past it fails as on a full disk (the file-size limit of the
// process, its signal ignored so that the write fails instead of ending the
// program). Nothing else the test runs meanwhile may write.
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(qint64 room)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_before;
        limit.rlim_cur = rlim_t(room);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    struct rlimit m_before {};
    sighandler_t m_handler = SIG_DFL;
};
