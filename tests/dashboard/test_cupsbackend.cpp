// The CUPS backend: its argument list and environment as CUPS gives them,
// the frames it writes to the user's print-data server, and its answers
// when no dashboard runs.
#include "common/utilities/networking/localserver.h"

#include "tests/support/eventually.h"

#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

QString userName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

struct BackendRun {
    int code = -1;
    QByteArray err, out;
};

BackendRun runBackend(const QStringList &args, const QByteArray &stdinData = {})
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    if (!stdinData.isNull()) {
        p.write(stdinData);
        p.closeWriteChannel();
    }
    // Keep this thread's event loop turning: the server of the test runs on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
    return {p.exitCode(), p.readAllStandardError(), p.readAllStandardOutput()};
}

QByteArray job(int size)
{
    QByteArray b("%!PS\n");
    while (b.size() < size)
        b += "0 0 moveto 72 72 lineto stroke % padding line\n";
    return b;
}

} // namespace

TEST(CupsBackend, ListsItsDeviceWithoutArguments)
{
    const BackendRun r = runBackend({});
    EXPECT_EQ(r.code, 0);
    // The device URI the scheduler accepts (lpadmin refuses a bare "talvex").
    EXPECT_TRUE(r.out.startsWith("direct talvex:/ ")) << r.out.toStdString();
}

TEST(CupsBackend, DeliversAFileAndStandardInputInFramesEndedByTheEndByte)
{
    LocalServer server(QStringLiteral("TalvexLaser") + userName());
    server.setCommandType(1);
    server.setByteOrder(QDataStream::LittleEndian);
    server.startServer();
    QTemporaryDir dir;

    const QByteArray big = job(200000);
    QFile file(dir.filePath(QStringLiteral("job.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(big);
    file.close();

    for (bool fromStdin : {false, true}) {
        QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
        QStringList args{QStringLiteral("17"), userName(), QStringLiteral("Title"), QStringLiteral("1"), QString()};
        if (!fromStdin)
            args << file.fileName();
        const BackendRun r = runBackend(args, fromStdin ? big : QByteArray());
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
