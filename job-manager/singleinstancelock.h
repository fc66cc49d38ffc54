#pragma once

#include <QString>

// A named lock shared by all processes of one user: a lock file in the
// user's runtime folder held with flock. The kernel releases it when the
// holder ends, also after a crash.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString &name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process now holds the lock; false when another
    // process holds it (or the lock file cannot be opened). A lock held on
    // only by leftover copies of an instance of this program that ended is
    // taken over: the copies are ended.
    bool tryAcquire();
    void release();
    bool isHeld() const { return m_fd >= 0; }
    // Whether the last tryAcquire failed because the lock file could not be
    // opened (its folder cannot be written): nobody holds the lock then.
    bool openFailed() const { return m_openFailed; }
    QString path() const { return m_path; }

private:
    bool takeOverFromLeftovers(int fd);

    QString m_path;
    int m_fd = -1;
    bool m_openFailed = false;
};
