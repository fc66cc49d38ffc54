/*
 * Checks the path of a message through ApplicationLog: how it is filtered, formatted, written to
 * the program log and the console, and, when fatal, copied to a crash log and announced. Log
 * files, crash switch and notifier are shared by the whole process, so tests that log first call
 * ensureLogging() and those that change the switch or the notifier put them back. Most checks send
 * a message and then read the last line of the log file from disk.
 */
#include "common/utilities/logging/applicationlog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Logging is process-wide: set it up once for this test program.
void ensureLogging()
{
    // Each test that logs calls this, so it can also run alone; a repeated call keeps the files of
    // the first, as SecondInitChangesNothing checks.
    ApplicationLog::initLogging(QStringLiteral("test-logs"), QStringLiteral("test-crash"));
}

// Reads through a second QFile while the logger keeps its own open, so it finds only what has
// already been flushed. The tests rely on a line being on disk once the log call returns.
QString programLogText()
{
    QFile file(ApplicationLog::programLog().file()->fileName());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

QString lastLine(const QString &text)
{
    // Log lines end in CR LF. Skipping empty parts drops the piece after the final line end, which
    // would otherwise be taken as the last line.
    QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// Calls the handler directly, so a test can choose the source position and even send a fatal
// message; qFatal() itself would end the program afterwards.
void logAt(QtMsgType type, const char *file, int line, const QString &message)
{
    const QMessageLogContext context(file, line, "void f()", "default");
    ApplicationLog::messageHandler(type, context, message);
}

}

TEST(ApplicationLog, SourceFileNames)
{
    // The expected name is the first path piece of the form name.extension, not always the last
    // piece: "C:\a.b\file.cpp" gives "a.b". The ".." in "../x/y.h" does not count as one.
    const struct {
        const char *file;
        const char *name;
    } cases[] = {
        {"qrc:/main/MainView.qml", "MainView.qml"},
        {"C:\\work\\src\\common\\socket.cpp", "socket.cpp"},
        {"/home/build/common/socket.cpp", "socket.cpp"},
        {"C:\\a.b\\file.cpp", "a.b"},
        {"../x/y.h", "y.h"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApplicationLog::sourceFileName(c.file), QString::fromUtf8(c.name)) << c.file;
    // A message context may carry no file at all; null has to give an empty name.
    EXPECT_EQ(ApplicationLog::sourceFileName(nullptr), QString());
}

TEST(ApplicationLog, LineFormatTypeLettersAndConsole)
{
    ensureLogging();
    ASSERT_TRUE(ApplicationLog::programLog().hasOpenFile());
    const QString logPath = ApplicationLog::programLog().file()->fileName();
    EXPECT_TRUE(QFileInfo(logPath).absolutePath().endsWith(QStringLiteral("/test-logs")));
    // The name is a time stamp down to the milliseconds, as in 2026-03-05_14.07.09.125.log.
    EXPECT_TRUE(QFileInfo(logPath).fileName().contains(QRegularExpression(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d+\\.log$"))));

    testing::internal::CaptureStderr();
    logAt(QtCriticalMsg, "C:\\work\\src\\file.cpp", 75, QStringLiteral("went wrong"));
    const std::string err = testing::internal::GetCapturedStderr();
    // The console gets the type letter and the text; time and source position go to the file only.
    EXPECT_EQ(err, "(C)went wrong\n");
    EXPECT_TRUE(lastLine(programLogText())
                    .contains(QRegularExpression(QStringLiteral(
                        "^\\(C\\)\\[\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]<file\\.cpp\\|75>went wrong$"))))
        << lastLine(programLogText()).toStdString();

    testing::internal::CaptureStdout();
    logAt(QtInfoMsg, nullptr, 0, QStringLiteral("just info"));
    // Info messages go to stdout, and without their letter. In the file they keep it, and a
    // missing source shows as "<|0>".
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "just info\n");
    EXPECT_TRUE(lastLine(programLogText()).startsWith(QStringLiteral("(i)[")));
    EXPECT_TRUE(lastLine(programLogText()).endsWith(QStringLiteral("]<|0>just info")));

    // An unknown type: a blank letter, nothing on the console.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // 7 is within the enumeration's range of values but names no type.
    logAt(static_cast<QtMsgType>(7), "a.cpp", 3, QStringLiteral("odd type"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(lastLine(programLogText()).startsWith(QStringLiteral("( )[")));

    // Through the real Qt logger.
    testing::internal::CaptureStderr();
    // This one works only if initLogging() has installed the handler with Qt, which the direct
    // calls above do not show.
    qWarning() << "through qt";
    // The text is not needed, but the call is: it ends the capture, and googletest aborts if the
    // same stream is captured again while one is running.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lastLine(programLogText()).startsWith(QStringLiteral("(W)[")));
    // The compiler's spelling of this file's path decides the name.
    EXPECT_TRUE(lastLine(programLogText()).contains(QStringLiteral("<%1|").arg(ApplicationLog::sourceFileName(__FILE__))));
    EXPECT_TRUE(lastLine(programLogText()).endsWith(QStringLiteral("through qt")));
}

TEST(ApplicationLog, NoiseIsDropped)
{
    ensureLogging();
    const QString before = programLogText();
    testing::internal::CaptureStderr();
    // Two separate rules are tried: this message is dropped for the file it comes from, the next
    // one for its text about a binding loop.
    logAt(QtWarningMsg, "qrc:/qt-project.org/imports/QtQuick/Controls/Private/ScrollViewHelper.qml", 12,
          QStringLiteral("scroll noise"));
    logAt(QtWarningMsg, "a.qml", 1, QStringLiteral("QML Item: Binding loop detected for property \"width\""));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(programLogText(), before);

    testing::internal::CaptureStderr();
    // The same text from another file must get through, which shows that the source and not the
    // wording caused the drop.
    logAt(QtWarningMsg, "Other.qml", 12, QStringLiteral("scroll noise"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lastLine(programLogText()).endsWith(QStringLiteral("<Other.qml|12>scroll noise")));
}

TEST(ApplicationLog, SecondInitChangesNothing)
{
    ensureLogging();
    const QString path = ApplicationLog::programLog().file()->fileName();
    // Different folder names make it visible if a second call were to reopen either log.
    ApplicationLog::initLogging(QStringLiteral("other-logs"), QStringLiteral("other-crash"));
    EXPECT_EQ(ApplicationLog::programLog().file()->fileName(), path);
    EXPECT_FALSE(ApplicationLog::crashLog().folder().directory().absolutePath().endsWith(QStringLiteral("other-crash")));
}

TEST(ApplicationLog, ExternalSeverities)
{
    // Severities 0 and 1 both become debug, and so do numbers outside the range, such as 9 and -1.
    const struct {
        int severity;
        QtMsgType type;
    } cases[] = {{0, QtDebugMsg}, {1, QtDebugMsg}, {2, QtInfoMsg}, {3, QtWarningMsg},
                 {4, QtCriticalMsg}, {5, QtFatalMsg}, {9, QtDebugMsg}, {-1, QtDebugMsg}};
    for (const auto &c : cases)
        EXPECT_EQ(ApplicationLog::messageTypeForSeverity(c.severity), c.type) << c.severity;

    ensureLogging();
    testing::internal::CaptureStderr();
    ApplicationLog::logExternalRecord(3, QStringLiteral("from camera"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "(W)from camera\n");
    EXPECT_TRUE(lastLine(programLogText()).endsWith(QStringLiteral("]<|0>from camera")));
}

TEST(ApplicationLog, FatalBeforeCrashHandlingOnlyLogs)
{
    ensureLogging();
    // The switch is shared by the process, so it is set here rather than taken as another test
    // left it.
    ApplicationLog::programLog().setCrashHandlingEnabled(false);
    bool notified = false;
    ApplicationLog::setCrashNotifier([&](const QString &) { notified = true; });
    testing::internal::CaptureStderr();
    logAt(QtFatalMsg, "x.cpp", 1, QStringLiteral("early fatal"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "(!)early fatal\n");
    EXPECT_FALSE(notified);
    EXPECT_TRUE(lastLine(programLogText()).startsWith(QStringLiteral("(!)[")));
    // The notifier refers to the local variable above, so it must not stay installed after the
    // test.
    ApplicationLog::setCrashNotifier({});
}

// The box is shown after the log mutex is released: another thread that logs
// while it is open must get through (it used to deadlock).
TEST(ApplicationLog, FatalWritesCrashLogThenNotifiesWithoutHoldingTheLock)
{
    ensureLogging();
    ApplicationLog::programLog().setCrashHandlingEnabled(true);
    QString boxText;
    ApplicationLog::setCrashNotifier([&](const QString &text) {
        boxText = text;
        std::thread other([] { qWarning() << "logged while the crash box is open"; });
        // Waiting here makes the check strict: if the log mutex were still held, the other thread
        // could not finish and join() would never return, so a mistake shows as a hanging test.
        other.join();
        // The crashing thread logs as well, since it too must find the mutex free.
        qDebug() << "logged by the crashing thread while the box is open";
    });
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    logAt(QtFatalMsg, "/src/crashy.cpp", 9, QStringLiteral("fatal thing"));
    const std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    ApplicationLog::setCrashNotifier({});
    // Switched off again so that a fatal message in a later test is only logged.
    ApplicationLog::programLog().setCrashHandlingEnabled(false);

    EXPECT_NE(err.find("Crash log: "), std::string::npos);
    const QDir crashDir = ApplicationLog::crashLog().folder().directory();
    EXPECT_TRUE(crashDir.absolutePath().endsWith(QStringLiteral("/test-crash")));
    const QStringList crashFiles = crashDir.entryList(QStringList{QStringLiteral("*-crash.log")}, QDir::Files);
    // The file is found by its ending, and asserting the count first makes the first() calls below
    // valid.
    ASSERT_EQ(crashFiles.size(), 1);

    QFile crash(crashDir.absoluteFilePath(crashFiles.first()));
    ASSERT_TRUE(crash.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(crash.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Guards the access to the last but one line, which must be the fatal message; the last line
    // names the crash file itself.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(QStringLiteral("<crashy.cpp|9>fatal thing")));
    EXPECT_EQ(lines.last(), QStringLiteral("Crash log: ") + crashFiles.first());

    EXPECT_TRUE(boxText.startsWith(QStringLiteral("The program has encountered an unexpected error:\n\n"
                                                  "A crash log has been created:\n")
                                   + crashFiles.first() + QStringLiteral("\n\n") + QString(47, QLatin1Char('='))));
    // In the box the source position and the text stand on separate lines, while the log file has
    // them on one. Rows of 47 equals signs enclose the message.
    EXPECT_TRUE(boxText.contains(QStringLiteral("<crashy.cpp|9>\nfatal thing\n") + QString(47, QLatin1Char('='))));
    EXPECT_TRUE(boxText.endsWith(QStringLiteral("(by clicking the heartbeat icon) to report this issue.\n\n"
                                                "The program will now exit.")));
    // Both messages sent while the box was open must be in the program log, not merely have
    // returned.
    EXPECT_TRUE(programLogText().contains(QStringLiteral("logged while the crash box is open")));
    EXPECT_TRUE(programLogText().contains(QStringLiteral("logged by the crashing thread while the box is open")));
}
