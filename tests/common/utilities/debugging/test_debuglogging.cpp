/*
 * Checks the text that Debug::LogLine builds and how Debug::Log keeps and saves it. A line
 * collects its items in a buffer found by name, and forName() returns that buffer for reading or
 * saving. The buffers outlive the lines, so the tests use different names.
 */
#include "common/utilities/common/debuglogging.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DebugLog, LineItemsAreFollowedByBlanksAndEndWithLineFeed)
{
    {
        // The block ends the line's life, so it is complete before the contents are read below.
        Debug::LogLine line(QStringLiteral("dl-items"));
        line << 3 << QStringLiteral("abc") << 2.5;
    }
    {
        Debug::LogLine line(QStringLiteral("dl-items"));
        line << true << 'x' << "utf8" << QPoint(1, 2) << QPointF(0.5, 2) << QRect(1, 2, 3, 4)
             << QRectF(0.5, 1, 2, 3) << static_cast<const void *>(nullptr);
    }
    {
        Debug::LogLine line(QStringLiteral("dl-items"));
        // A double is written with six significant digits, so 1234567.0 becomes 1.23457e+06.
        line << QTransform::fromTranslate(5, 6) << 1234567.0 << -7LL;
    }
    const auto log = Debug::Log::forName(QStringLiteral("dl-items")).first;
    EXPECT_EQ(log->fileName(), QStringLiteral("dl-items.log"));
    EXPECT_EQ(QString::fromUtf8(log->contents()),
              QStringLiteral("3 abc 2.5 \n"
                             "true x utf8 Pt(1, 2) Pt(0.5, 2) Rect(pt=1,2 size=3x4) Rect(pt=0.5,1 size=2x3) 0x00000000 \n"
                             "Transform(type=1 matrix=[[1, 0, 0], [0, 1, 0], [5, 6, 1]]) 1.23457e+06 -7 \n"));
}

TEST(DebugLog, NamesShareBuffersAndSaveReplacesTheFile)
{
    QTemporaryDir dir;
    // The name may be a path; ".log" is added to it, so the file lands in the temporary folder.
    const QString name = dir.filePath(QStringLiteral("shared"));
    Debug::LogLine(name) << 1;
    Debug::LogLine(name) << 2;
    Debug::LogLine(dir.filePath(QStringLiteral("other"))) << 9;
    const auto log = Debug::Log::forName(name).first;
    EXPECT_EQ(log.get(), Debug::Log::forName(name).first.get());
    EXPECT_EQ(log->contents(), QByteArray("1 \n2 \n"));

    log->save();
    Debug::LogLine(name) << 3;
    log->save();
    QFile file(name + QStringLiteral(".log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1 \n2 \n3 \n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.log"))));
}
