// The tests' log capture: captures that overlap (a helper's own capture
// inside a test's) each keep what was logged in their lifetime, and the
// handler that was there before comes back once the last one goes, so that
// nothing logged by a thread late in a test program's end reaches a capture
// that is gone.
#include "tests/support/logcapture.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
QStringList seenByTheHandlerBefore;
std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('|')).toStdString();
}
void handlerBefore(QtMsgType, const QMessageLogContext &, const QString &message)
{
    seenByTheHandlerBefore << message;
}
} // namespace

TEST(LogCapture, OverlappingCapturesKeepTheirOwnLinesAndGiveTheHandlerBack)
{
    seenByTheHandlerBefore.clear();
    const QtMessageHandler original = qInstallMessageHandler(handlerBefore);
    {
        auto outer = std::make_unique<LogCapture>();
        qWarning("before the inner capture");
        auto inner = std::make_unique<LogCapture>();
        qWarning("while both capture");
        EXPECT_EQ(joined(inner->lines()), "while both capture");
        EXPECT_EQ(joined(outer->lines()), "before the inner capture|while both capture");
        // Ended in the other order than they began.
        outer.reset();
        qWarning("the inner capture alone");
        EXPECT_EQ(joined(inner->lines()), "while both capture|the inner capture alone");
        inner.reset();
        EXPECT_TRUE(seenByTheHandlerBefore.isEmpty());
        qWarning("after both");
    }
    {
        LogCapture outer;
        qWarning("one");
        {
            LogCapture inner;
            qWarning("two");
        }
        qWarning("three");
        EXPECT_EQ(joined(outer.lines()), "one|two|three");
    }
    qWarning("after all");
    qInstallMessageHandler(original);
    EXPECT_EQ(joined(seenByTheHandlerBefore), "after both|after all");
}
