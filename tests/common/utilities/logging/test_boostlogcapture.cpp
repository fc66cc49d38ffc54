/*
 * Sends records through Boost.Log and checks that they arrive in the program log as lines of the
 * application's own format. ApplicationLog::initLogging() has to run first; after it, ordinary
 * Boost.Log statements are enough, with no further set-up in the tests. Each check reads the last
 * line of the log file straight after logging a record.
 */
#include "common/utilities/logging/applicationlog.h"

#include <boost/log/core/core.hpp>
#include <boost/log/sources/logger.hpp>
#include <boost/log/sources/severity_logger.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/trivial.hpp>

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Opens the log file afresh on every call, so it sees the lines added since. Empty parts are
// skipped because the text ends with a line end.
QString lastLogLine()
{
    QFile file(ApplicationLog::programLog().file()->fileName());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

}

// Records of the camera-system code's Boost.Log logging end up in the program
// log with their severity mapped and no source location.
TEST(BoostLogCapture, RecordsReachTheProgramLog)
{
    ApplicationLog::initLogging(QStringLiteral("test-logs"), QStringLiteral("test-crash"));

    // Trace and debug share the letter d, as the program log has no level below debug.
    struct Case {
        boost::log::trivial::severity_level severity;
        const char *prefix;
    } cases[] = {
        {boost::log::trivial::trace, "(d)["},
        {boost::log::trivial::debug, "(d)["},
        {boost::log::trivial::info, "(i)["},
        {boost::log::trivial::warning, "(W)["},
        {boost::log::trivial::error, "(C)["},
    };
    boost::log::sources::severity_logger<boost::log::trivial::severity_level> camera;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const Case &c : cases) {
        // The severity number is part of the text, so a line left from the previous round cannot
        // pass: a warning, for example, must end in "camera record 3".
        BOOST_LOG_SEV(camera, c.severity) << "camera record " << static_cast<int>(c.severity);
        // Reading at once requires that the record is written before the logging statement ends; a
        // sink working in the background would make this unreliable.
        const QString line = lastLogLine();
        EXPECT_TRUE(line.startsWith(QString::fromLatin1(c.prefix))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("]<|0>camera record %1").arg(static_cast<int>(c.severity))))
            << line.toStdString();
    }
    // Both captures are ended even though their text is unused, because the next test starts its
    // own.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}

// A record without a severity attribute is taken as a debug message.
TEST(BoostLogCapture, RecordWithoutSeverityIsDebug)
{
    ApplicationLog::initLogging(QStringLiteral("test-logs"), QStringLiteral("test-crash"));
    // Unlike severity_logger, this plain logger attaches no severity to its records.
    boost::log::sources::logger plain;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BOOST_LOG(plain) << "no severity here";
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    const QString line = lastLogLine();
    EXPECT_TRUE(line.startsWith(QStringLiteral("(d)["))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("]<|0>no severity here"))) << line.toStdString();
}
