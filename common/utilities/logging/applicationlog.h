#pragma once

#include "common/utilities/logging/logfile.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Process-wide logging of both programs: one program log (a new file per
// start, named by the start time stamp + ".log" in the log folder), one
// crash log folder, and the Qt message handler that writes every message
// as one line
//     (<type>)[dd/MM/yyyy hh:mm:ss.zzz]<file.ext|line>message
// to the program log and to the console.
//
// Use from the application base:
//     ApplicationLog::initLogging("jm-logs", "jm-crash");   // first call wins
//     ApplicationLog::programLog().setCrashHandlingEnabled(true); // once windows can show
//     ApplicationLog::shutdown();   // in the destructor: handler removed, logs closed
//
// A fatal message after crash handling was enabled copies the program log
// into the crash folder as "<time stamp>-crash.log", releases the log mutex
// and then shows "Crash Detected" (so other threads can go on logging while
// the box is open). A message logged from inside the handler on the same
// thread goes to standard error only.
class ApplicationLog
{
public:
    // Opens the program log in logName, points the crash log at crashName,
    // installs messageHandler. Only the first call in a process has effect.
    static void initLogging(const QString &logName, const QString &crashName);
    static bool isInitialized();

    // The handler installed with qInstallMessageHandler.
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Removes the handler (the Qt default comes back) and closes both logs.
    // Logging is not set up a second time afterwards.
    static void shutdown();

    static LogFile &programLog();
    static LogFile &crashLog();

    // Severity levels of the camera-system code's own logging (trace 0,
    // debug 1, info 2, warning 3, error 4, fatal 5) mapped to Qt message
    // types: 0/1 debug, 2 info, 3 warning, 4 critical, 5 fatal, other debug.
    static QtMsgType messageTypeForSeverity(int severity);
    // Passes such a record to the handler with no source location.
    static void logExternalRecord(int severity, const QString &message);

    // Pieces of a log line, exposed for the programs' own use and for tests.
    static QChar typeLetter(QtMsgType type);
    static QString sourceFileName(const char *file);
    static QString linePrefix(QtMsgType type, const QMessageLogContext &context);
    static QString crashMessageText(const QString &crashName, const QString &prefix, const QString &message);

    // Replaces how "Crash Detected" is shown (default: a blocking plain
    // message box on the GUI thread). The function receives the box text.
    // Tests and headless tools set it; pass an empty function to restore.
    using CrashNotifier = std::function<void(const QString &text)>;
    static void setCrashNotifier(CrashNotifier notifier);
};
