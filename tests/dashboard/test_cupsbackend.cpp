// The CUPS backend: its argument list and environment as CUPS gives them,
// the frames it writes to the user's print-data server, and its answers
// when no dashboard runs.
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/eventually.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString userName()
{
    return backendUserName();
}

QByteArray job(int size)
{
    QByteArray b("%!PS\n");
    while (b.size() < size)
        b += "0 0 moveto 72 72 lineto stroke % padding line\n";
    return b;
}

// A "TalvexLaser" server of the user, set up as the dashboard's.
class CupsBackendToServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setCommandType(1);
        server.setByteOrder(QDataStream::LittleEndian);
        server.startServer();
    }
    LocalServer server{QStringLiteral("TalvexLaser") + userName()};
    QTemporaryDir dir;
};

} // namespace

TEST(CupsBackend, ListsItsDeviceWithoutArguments)
{
    const BackendRun r = runBackend({});
    EXPECT_EQ(r.code, 0);
    // The device URI the scheduler accepts (lpadmin refuses a bare "talvex").
    EXPECT_TRUE(r.out.startsWith("direct talvex:/ ")) << r.out.toStdString();
}

TEST_F(CupsBackendToServer, DeliversAFileAndStandardInputInFramesEndedByTheEndByte)
{

    const QByteArray big = job(200000);
    QFile file(dir.filePath(QStringLiteral("job.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(big);
    file.close();

    for (bool fromStdin : {false, true}) {
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        const BackendRun r = runBackend(backendJobArguments(QStringLiteral("Title"), fromStdin ? QString() : file.fileName()),
                                        fromStdin ? big : QByteArray());
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QByteArray got;
        ASSERT_EVENTUALLY(!blocks.isEmpty() && blocks.last().at(2).toByteArray().contains('\x04'), 10000);
        for (const auto &b : blocks) {
            EXPECT_EQ(b.at(1).toString(), QStringLiteral("PrintData"));
            got += b.at(2).toByteArray();
        }
        EXPECT_EQ(got, big + '\x04') << "from stdin: " << fromStdin;
        EXPECT_GE(blocks.size(), 5); // 64 KiB frames
    }
}

TEST(CupsBackend, NoDashboardAndBadArgumentsAreReported)
{
    // No server of this name: CUPS is told to try again later.
    BackendRun r = runBackend({QStringLiteral("1"), userName(), QStringLiteral("t"), QStringLiteral("1"), QString()},
                              QByteArray("%!PS\n"));
    EXPECT_EQ(r.code, 6); // CUPS_BACKEND_RETRY
    EXPECT_TRUE(r.err.contains("ERROR:"));

    r = runBackend({QStringLiteral("1"), QStringLiteral("no-such-user-talvex"), QStringLiteral("t"),
                    QStringLiteral("1"), QString()},
                   QByteArray("x"));
    EXPECT_EQ(r.code, 1);
    r = runBackend({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(r.code, 1);
}

// Every byte arrives, zeros and 0x04 bytes at the end of the data included,
// in data frames of at least two bytes; only the last frame is the end frame.
TEST_F(CupsBackendToServer, DataFramesAreNeverTakenForTheEndFrame)
{

    const QByteArray ps = job(70000);
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {{"end-of-job byte alone", "\x04"},
                 {"two bytes", "%\x04"},
                 {"ends with the end-of-job byte", "%!PS\nshowpage\n\x04"},
                 {"ends with zeros", QByteArray("%!PS\n", 5) + QByteArray(300, '\0')},
                 {"one frame and one byte", ps.left(65536) + '\x04'},
                 {"one frame and two bytes", ps.left(65536) + "\0\x04"},
                 {"one frame exactly", ps.left(65535) + '\x04'}};
    for (const auto &c : cases) {
        QFile file(dir.filePath(QStringLiteral("job.ps")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.data);
        file.close();
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        const BackendRun r = runBackend(backendJobArguments(QStringLiteral("t"), file.fileName()));
        EXPECT_EQ(r.code, 0) << c.name << r.err.toStdString();
        // All of the data, then the end frame.
        auto dataFrames = [&blocks] {
            QByteArray got;
            for (int i = 0; i + 1 < blocks.size(); ++i)
                got += blocks[i].at(2).toByteArray();
            return got;
        };
        ASSERT_EVENTUALLY(blocks.size() >= 2 && Socket::isRawEndMarker(blocks.last().at(2).toByteArray())
                              && dataFrames().size() >= c.data.size(),
                          10000);
        const QByteArray got = dataFrames();
        for (int i = 0; i + 1 < blocks.size(); ++i) // a job of one byte is the only shorter frame
            EXPECT_TRUE(blocks[i].at(2).toByteArray().size() >= 2 || c.data.size() < 2) << c.name << " frame " << i;
        EXPECT_TRUE(got == c.data) << c.name << ": " << got.size() << " of " << c.data.size() << " bytes";
    }
}
