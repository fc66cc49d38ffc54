/*
 * Routes Qt's log messages to the live captures through one shared handler. A single mutex guards
 * the list of captures, the saved handler and the lines of each capture, so threads can log while
 * captures come and go.
 */
#include "tests/support/logcapture.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// What every capture shares. Threads of the program may still log while the
// test program's statics are destroyed, so this is never destroyed.
struct Captures
{
    std::mutex mutex;
    std::vector<LogCapture *> active;
    QtMessageHandler before = nullptr;
};

Captures &captures()
{
    static Captures *shared = new Captures;
    return *shared;
}

} // namespace

void logCaptureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Captures &c = captures();
    QtMessageHandler before = nullptr;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        for (LogCapture *capture : c.active)
            capture->m_lines << message;
        before = c.before;
    }
    // Called after the lock is released, because the mutex is not recursive and the earlier
    // handler may itself read a capture.
    if (type == QtFatalMsg && before)
        before(type, context, message);
}

LogCapture::LogCapture()
{
    Captures &c = captures();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Only the first capture installs: a second install would save logCaptureHandler as its own
    // predecessor, and a fatal message would recurse.
    if (c.active.empty())
        c.before = qInstallMessageHandler(logCaptureHandler);
    c.active.push_back(this);
}

LogCapture::~LogCapture()
{
    Captures &c = captures();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.active.erase(std::remove(c.active.begin(), c.active.end(), this), c.active.end());
    if (c.active.empty())
        qInstallMessageHandler(c.before);
}

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(captures().mutex);
    return m_lines;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    // Searches a copy, without holding the lock; a line containing the text twice counts once.
    for (const QString &line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(captures().mutex);
    m_lines.clear();
}
