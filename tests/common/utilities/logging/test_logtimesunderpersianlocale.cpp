// Run under a Persian system locale (the program's environment), whose
// digits are not the ASCII ones: the log folder's names and the log lines'
// times read as under LANG=C, so that the names keep their form and order
// and the lines can be read by the tools that read them.
#include "common/utilities/logging/applicationlog.h"
#include "common/utilities/logging/logfolder.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(LogTimesUnderAPersianLocale, NamesAndLineTimesKeepTheDigitsTheyHaveUnderC)
{
    ASSERT_NE(QLocale::system().zeroDigit(), QLatin1Char('0')) << "the program is meant to run under fa_IR";
    EXPECT_EQ(LogFolder::timestampString(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 125))),
              QStringLiteral("2026-03-05_14.07.09.125"));
    EXPECT_EQ(LogFolder::timestampString(QDateTime(QDate(2027, 11, 30), QTime(8, 0, 0, 400))),
              QStringLiteral("2027-11-30_08.00.00.4"));

    const QMessageLogContext context("src/file.cpp", 75, "void f()", "default");
    const QString prefix = ApplicationLog::linePrefix(QtCriticalMsg, context);
    EXPECT_TRUE(prefix.contains(QRegularExpression(
        QStringLiteral("^\\(C\\)\\[[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]<file\\.cpp\\|75>$"))))
        << prefix.toStdString();
}
