// The CUPS backend: its argument list and environment as CUPS gives them,
// the frames it writes to the user's print-data server, and its answers
// when no dashboard runs.
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDataStream>
#include <QProcess>
#include <QRegularExpression>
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

// A PDF printed into the suite's queue as it is set up (CUPS's generic
// PostScript driver) is converted by CUPS onto the queue's Letter page. Made
// PostScript by the sender with its own page size (poppler's pdftops) and
// printed raw, it arrives byte for byte: the page the PDF asked for (the
// PDF's own page size is the oracle) and its vector strokes.
TEST_F(CupsBackendToServer, APdfKeepsItsPageWhenPrintedAsPostScriptRaw)
{
    PrivateCupsd cupsd;
    cupsd.setEnvironment("XDG_RUNTIME_DIR",
                         QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
    ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"),
                                 qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex")));
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("TalvexLaser"),
                                                       QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("talvex:/"),
                                                       QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")})
                     .isNull())
        << cupsd.error().toStdString();
    const QString pdf = qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/photo.pdf");

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+(\\d+) x (\\d+) pts"))
                                             .match(QString::fromLatin1(info.readAllStandardOutput()));
    ASSERT_TRUE(size.hasMatch());
    const QByteArray box = QStringLiteral("%%BoundingBox: 0 0 %1 %2").arg(size.captured(1), size.captured(2)).toLatin1();

    auto printed = [&](const QStringList &lpArguments) {
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), QStringLiteral("TalvexLaser")}
                                                                     + lpArguments);
        EXPECT_FALSE(answer.isNull()) << cupsd.error().toStdString();
        [&] {
            ASSERT_EVENTUALLY(!blocks.isEmpty() && Socket::isRawEndMarker(blocks.last().at(2).toByteArray()), 120000)
                << cupsd.log().toStdString();
        }();
        QByteArray got;
        for (int i = 0; i + 1 < blocks.size(); ++i)
            got += blocks[i].at(2).toByteArray();
        return got;
    };

    // The PDF as it stands: turned onto the queue's Letter page.
    const QByteArray converted = printed({pdf});
    ASSERT_TRUE(converted.startsWith("%!PS")) << converted.left(200).toStdString();
    EXPECT_TRUE(converted.contains("0 0 612.00 792.00")) << converted.left(600).toStdString();
    EXPECT_FALSE(converted.contains(box));

    // Made PostScript with its own page size, printed raw.
    const QString ps = dir.filePath(QStringLiteral("photo.ps"));
    QProcess pdftops;
    pdftops.start(QStringLiteral("pdftops"), {QStringLiteral("-origpagesizes"), QStringLiteral("-level3"), pdf, ps});
    ASSERT_TRUE(pdftops.waitForFinished(60000));
    ASSERT_EQ(pdftops.exitCode(), 0) << pdftops.readAllStandardError().toStdString();
    QFile made(ps);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray expected = made.readAll();
    const QByteArray raw = printed({QStringLiteral("-o"), QStringLiteral("raw"), ps});
    EXPECT_TRUE(raw == expected) << raw.size() << " of " << expected.size() << " bytes";
    EXPECT_TRUE(raw.contains(box)) << raw.left(600).toStdString();
    EXPECT_FALSE(raw.contains("612 792"));
    // The frame of the drawing is still a stroked path, not a picture.
    EXPECT_TRUE(raw.contains("7.5 7.5 285 285 re\nS\n"));
}
