/*
 * Holds a program's start on the calling thread until enough file descriptors are free. step()
 * hands each stage to until(), which polls SpareDescriptors::available(); once a signal has cut a
 * wait short, startEnded makes it refuse later steps without asking again. A wait can also end the
 * whole process, through endForTooFew(), when the limit cannot be raised. The flags and the name
 * are process-wide and have no lock, so setProgramName() and setEndsOnSignal() come before the
 * waits they are to affect.
 */
#include "common/utilities/common/startdescriptorwait.h"

#include "common/messages/startfailuremessage.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/common/terminationsignals.h"
#include "common/utilities/logging/applicationlog.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

bool endsOnSignal = false;
bool startEnded = false;

QString &programName()
{
    static QString name = QStringLiteral("program");
    return name;
}

// The limit of open files when it is also its ceiling; 0 when it can be
// raised.
rlim_t cappedLimit()
{
    // Soft and hard limits both at 1024 give 1024; a soft limit of 1024 under a hard one of 4096
    // gives 0, as do an unlimited ceiling and a failed query, and the caller then goes on waiting.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max == RLIM_INFINITY
        || limit.rlim_cur < limit.rlim_max)
        return 0;
    return limit.rlim_cur;
}

[[noreturn]] void endForTooFew(const QString &step, rlim_t limit)
{
    qCritical().noquote() << QStringLiteral("The start cannot go on (%1): at most %2 file descriptors may be open, "
                                            "and the limit cannot be raised")
                                 .arg(step)
                                 .arg(quint64(limit));
    static int argc = 1;
    static char name[] = "talvex";
    static char *argv[] = {name, nullptr};
    StartFailureMessage::show(argc, argv, StartFailureMessage::tooFewFiles(int(limit), programName()));
    // _Exit runs no destructors or exit handlers and need not flush stdio, so the log and the open
    // streams are finished by hand first.
    ApplicationLog::shutdown();
    std::fflush(nullptr);
    std::_Exit(StartDescriptorWait::kTooFewExitCode);
}

} // namespace

void StartDescriptorWait::setProgramName(const QString &name)
{
    programName() = name;
}

void StartDescriptorWait::setEndsOnSignal(bool ends)
{
    endsOnSignal = ends;
}

bool StartDescriptorWait::step(const QString &step, int count)
{
    if (!startEnded)
        startEnded = until(step, count) == kEnded;
    return !startEnded;
}

bool StartDescriptorWait::ended()
{
    return startEnded;
}

int StartDescriptorWait::until(const QString &step, int count)
{
    if (SpareDescriptors::available(count))
        return 0;
    qWarning().noquote() << QStringLiteral("Too few file descriptors left to go on with the start (%1); it waits")
                                .arg(step);
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    while (!SpareDescriptors::available(count)) {
        // Asked before the timeout, so a signal wins over the fatal message.
        if (const int signalNumber = endsOnSignal ? TerminationSignals::arrived() : 0) {
            qWarning().noquote() << QStringLiteral("Signal %1 came while the start waited for file descriptors (%2); "
                                                   "the start ends")
                                        .arg(signalNumber)
                                        .arg(step);
            return kEnded;
        }
        // told also guards the limit check: it is made once, and a limit that could still be
        // raised then leaves the loop waiting without a further warning.
        if (!told && waited.elapsed() >= kWarningMs) {
            told = true;
            qWarning().noquote() << QStringLiteral("Still too few file descriptors left to go on with the start (%1) "
                                                   "after %2 ms")
                                        .arg(step)
                                        .arg(waited.elapsed());
            if (const rlim_t limit = cappedLimit())
                endForTooFew(step, limit);
        }
        QThread::msleep(kRetryMs);
    }
    // Never negative, so a caller can tell it from kEnded.
    const int ms = int(waited.elapsed());
    qInfo().noquote() << QStringLiteral("File descriptors are there again; the start goes on (%1) after %2 ms")
                             .arg(step)
                             .arg(ms);
    return ms;
}
