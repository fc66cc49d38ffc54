#include "tests/common/machine-control/rpc/rpctestsupport.h"

namespace {
std::mutex captureMutex;
QStringList captured;
QtMessageHandler previous = nullptr;

void handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard<std::mutex> lock(captureMutex);
    captured << message;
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

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    for (const QString &line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}
