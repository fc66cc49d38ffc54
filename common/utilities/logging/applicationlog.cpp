/*
 * Collects Qt messages and Boost.Log records in one handler, which writes a prefixed line to the
 * program log and echoes the text on the console. The two log files, the setup flag and the
 * notifier sit in a single LogState, and the handler holds its mutex while it writes. initLogging
 * opens the log before it hooks up the two sources, and shutdown detaches them before it closes
 * the files. A fatal message can also leave a copy of the log and a text for the user, which is
 * shown after the mutex is free.
 */
#include "common/utilities/logging/applicationlog.h"
#include "common/utilities/logging/boostlogcapture.h"

#include "common/messages/messagedialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

struct LogState
{
    LogFile crashLog{true, QString()};
    std::mutex mutex;
    // Starts with crash handling off, so a fatal message makes no crash copy until the program
    // switches it on. The handler consults this log's flag, not the crash log's.
    LogFile programLog{false, QString()};
    bool initialized = false;
    ApplicationLog::CrashNotifier notifier;
};

// Built on first use, so the state exists however early a message arrives, and C++ guarantees that
// threads racing here get one instance.
LogState &state()
{
    static LogState instance;
    return instance;
}

// True while this thread runs the handler: a message logged from inside it
// must not take the (non-recursive) log mutex again.
thread_local bool t_inHandler = false;

struct HandlerScope
{
    HandlerScope() { t_inHandler = true; }
    // Clears the flag instead of restoring an earlier value, so scopes must not nest on a thread.
    // The handler keeps to this by returning before it makes a scope when the flag is set.
    ~HandlerScope() { t_inHandler = false; }
};

void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    // A fatal message is followed by the end of the process, which would lose text still held in
    // the stream's buffer.
    std::fflush(stream);
}

const QString &rule()
{
    static const QString text(47, QLatin1Char('='));
    return text;
}

void showCrashBox(const QString &text)
{
    ApplicationLog::CrashNotifier notifier;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Copied under the mutex and called after it is released, so a notifier can itself log or
        // call setCrashNotifier without locking up.
        notifier = state().notifier;
    }
    if (notifier) {
        notifier(text);
        return;
    }
    // Without a QApplication, as in a console program, no widget can be shown and the text is
    // dropped here; the crash log is already written.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    auto show = [text]() {
        MessageDialog::showPlainMessageBox(QMessageBox::Critical, QStringLiteral("Crash Detected"), text,
                                           QMessageBox::Ok, QMessageBox::Ok, true);
    };
    // A blocking queued call to the thread's own event loop would wait for itself forever, so the
    // GUI thread shows the box directly. Another thread waits until the box is closed, which needs
    // a running event loop on the GUI thread.
    if (QThread::currentThread() == app->thread())
        show();
    else
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
}

}

void ApplicationLog::initLogging(const QString &logName, const QString &crashName)
{
    LogState &s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // shutdown leaves this flag set, so a call after it also ends here.
        if (s.initialized)
            return;
        HandlerScope scope;
        s.programLog.setFolder(logName);
        // A failure to open is not fatal: writeLine then prints to the console, and hasOpenFile
        // keeps the handler from attempting a crash copy.
        s.programLog.open(LogFolder::currentTimestampString() + QStringLiteral(".log"));
        s.crashLog.setFolder(crashName);
        s.initialized = true;
    }
    // Comes after the block so that the mutex is free and the log is open when the first message
    // reaches the handler.
    qInstallMessageHandler(&ApplicationLog::messageHandler);
    BoostLogCapture::install();
}

bool ApplicationLog::isInitialized()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initialized;
}

void ApplicationLog::shutdown()
{
    qInstallMessageHandler(nullptr);
    BoostLogCapture::removeAll();
    LogState &s = state();
    // Waits for a handler call that is still writing on another thread before the files are
    // closed.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.programLog.close();
    s.crashLog.close();
}

LogFile &ApplicationLog::programLog()
{
    // Handed out without the mutex. The crash handling flag is atomic, so setting it through this
    // reference is fine while other threads log.
    return state().programLog;
}

LogFile &ApplicationLog::crashLog()
{
    return state().crashLog;
}

QChar ApplicationLog::typeLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QLatin1Char('d');
    case QtWarningMsg:
        return QLatin1Char('W');
    case QtCriticalMsg:
        return QLatin1Char('C');
    case QtFatalMsg:
        return QLatin1Char('!');
    case QtInfoMsg:
        return QLatin1Char('i');
    }
    return QLatin1Char(' ');
}

QString ApplicationLog::sourceFileName(const char *file)
{
    // Boost.Log records come with no file, and so do Qt messages built without source context.
    if (!file)
        return QString();
    // Groups 1 and 2 take the drive, scheme or relative start and the folders; 3 and 4 take the
    // name and extension. For "../src/main.cpp" they are "../", "src/", "main" and ".cpp", giving
    // "main.cpp". Every group is optional, so the match succeeds even on text that fits none of
    // them and the result is then empty.
    static const QRegularExpression pattern(
        QStringLiteral("(\\w+\\:[\\\\/]|\\.[\\\\/]|\\.\\.[\\\\/])?([\\w\\-_ \\\\/]*[\\\\/]+)?([\\w\\-_ ]+)?(\\.[\\w\\-_ ]+)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(file));
    return match.captured(3) + match.captured(4);
}

QString ApplicationLog::linePrefix(QtMsgType type, const QMessageLogContext &context)
{
    return QStringLiteral("(%1)[%2]<%3|%4>")
        .arg(typeLetter(type))
        .arg(QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz")))
        .arg(sourceFileName(context.file))
        .arg(context.line);
}

QString ApplicationLog::crashMessageText(const QString &crashName, const QString &prefix, const QString &message)
{
    QString text;
    text += QCoreApplication::translate("QTalvexApplication", "The program has encountered an unexpected error") + QStringLiteral(":") + QStringLiteral("\n\n");
    text += QCoreApplication::translate("QTalvexApplication", "A crash log has been created") + QStringLiteral(":\n") + crashName + QStringLiteral("\n\n");
    text += rule() + QStringLiteral("\n");
    text += prefix + QStringLiteral("\n") + message + QStringLiteral("\n");
    text += rule() + QStringLiteral("\n\n");
    // arg is applied to this sentence alone, so a "%1" inside the logged message stays as it is.
    text += QCoreApplication::translate("QTalvexApplication", "Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.")
                .arg(QCoreApplication::translate("QTalvexApplication", "heartbeat"))
        + QStringLiteral("\n\n");
    text += QCoreApplication::translate("QTalvexApplication", "The program will now exit.");
    return text;
}

void ApplicationLog::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both filters come before the type is looked at, so a match is dropped whatever its severity,
    // from the console as well.
    if (context.file && std::strstr(context.file, "ScrollViewHelper.qml"))
        return;
    if (message.contains(QLatin1String("Binding loop detected for property")))
        return;

    if (t_inHandler) {
        // Logged from inside the handler (or while it reports): console only.
        printLine(stderr, QStringLiteral("(") + typeLetter(type) + QStringLiteral(")") + message);
        return;
    }

    LogState &s = state();
    QString crashBoxText;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        HandlerScope scope;
        // The time is taken while the mutex is held, so stamps in the file follow the order of its
        // lines unless the clock is set back.
        const QString prefix = linePrefix(type, context);
        switch (type) {
        case QtDebugMsg:
        case QtInfoMsg:
            printLine(stdout, message);
            break;
        case QtWarningMsg:
        case QtCriticalMsg:
        case QtFatalMsg:
            printLine(stderr, QStringLiteral("(") + typeLetter(type) + QStringLiteral(")") + message);
            break;
        }
        s.programLog.writeLine(prefix + message);

        if (type == QtFatalMsg && s.programLog.crashHandlingEnabled() && s.programLog.hasOpenFile()) {
            const QString crashName = LogFolder::currentTimestampString() + QStringLiteral("-crash.log");
            const QString notice = QStringLiteral("Crash log: ") + crashName;
            printLine(stderr, notice);
            // Written before the copy is made, so the crash log contains this line too; writeLine
            // has flushed it to disk by then.
            s.programLog.writeLine(notice);
            s.crashLog.copyTo(s.programLog.file(), crashName, false);
            // A text that is not empty doubles as the sign, below, that a box is due. For a qFatal
            // message Qt ends the process once the handler returns, so the box has to block until
            // it is read.
            crashBoxText = crashMessageText(crashName, prefix, message);
        }
    }
    // The box is shown only after the mutex is released, so that other
    // threads that log while it is open do not block on it.
    if (!crashBoxText.isEmpty())
        showCrashBox(crashBoxText);
}

QtMsgType ApplicationLog::messageTypeForSeverity(int severity)
{
    switch (severity) {
    case 2:
        return QtInfoMsg;
    case 3:
        return QtWarningMsg;
    case 4:
        return QtCriticalMsg;
    case 5:
        return QtFatalMsg;
    default:
        return QtDebugMsg;
    }
}

void ApplicationLog::logExternalRecord(int severity, const QString &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, nullptr);
    // Calling the handler directly skips Qt's own abort after a fatal message, so this returns
    // even for severity 5 and ending the process is left to the caller.
    messageHandler(messageTypeForSeverity(severity), context, message);
}

void ApplicationLog::setCrashNotifier(CrashNotifier notifier)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().notifier = std::move(notifier);
}
