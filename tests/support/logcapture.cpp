#include "tests/support/logcapture.h"

#include <mutex>

namespace {
std::mutex captureMutex;
QStringList captured;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        std::lock_guard<std::mutex> lock(captureMutex);
        captured << message;
    }
    if (previous && type == QtFatalMsg)
        previous(type, context, message);
}
} // namespace

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(captureMutex);
    captured.clear();
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(captureMutex);
    return captured;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    for (const QString &line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(captureMutex);
    captured.clear();
}
