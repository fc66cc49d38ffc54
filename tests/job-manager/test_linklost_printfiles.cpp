// Print files uploaded to the machine (the Upload Print File dialog's
// Upload, as its scene asks the job manager) while the dashboard is on its
// way out, then the link to it gone: the real main window over private
// databases, linked to the test's own dashboard command server, which
// answers each request as the dashboard does: a print of no job read is
// told with the id -1, listed and ended in its queue's counts, one refused
// as it ends is answered as not sent. When the link breaks, the job manager
// names the print file the dashboard never read, and only that one. (Print
// files were never named: one the dashboard never read was lost without a
// word.)
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>

TEST(JobManagerLinkLostWithPrintFiles, ThePrintFileNeverReadIsNamedAndOnlyThatOne)
{
    Program &p = program();
    ASSERT_GT(shopLaserChosen(), 0) << "no machine is current";
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const auto printFile = [&](const char *name) {
        const QString path = files.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write("%-12345X@PJL\r\n") > 0);
        return path;
    };

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    const auto fileRequests = [&] {
        int n = 0;
        for (const QList<QVariant> &c : qAsConst(commands))
            n += c.at(1).toString() == QLatin1String("10");
        return n;
    };
    QObject *manager = contextObject("manager");
    ASSERT_TRUE(manager);
    QSignalSpy shown(manager, SIGNAL(printQueueCountChanged(int)));
    const auto upload = [&](const char *name) {
        const int before = fileRequests();
        QMetaObject::invokeMethod(manager, "printPrnFile", Q_ARG(QString, printFile(name)));
        return QTest::qWaitFor([&] { return fileRequests() == before + 1; }, 10000);
    };

    // Read, listed and sent (the dashboard's queue back at zero).
    ASSERT_TRUE(upload("Sent.prn")) << "the print request did not arrive";
    p.dashboard->write(QStringLiteral("12"), QVariant(-1));
    p.dashboard->write(QStringLiteral("15"), QVariant(1));
    p.dashboard->write(QStringLiteral("15"), QVariant(0));
    ASSERT_EVENTUALLY(shown.count() == 2, 10000) << "the queue's counts did not reach the job manager";
    // Refused as the dashboard ends (told there), then one it never reads.
    LogCapture log;
    ASSERT_TRUE(upload("Refused.prn")) << "the print request did not arrive";
    const QString refusal = QStringLiteral("The print \"FirmwareUpload\" was not sent: the program ended before its turn.");
    p.dashboard->write(QStringLiteral("14"), QVariantList{-1, refusal});
    const auto all = [&] {
        return log.lines().join(QLatin1Char('\n')).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    };
    ASSERT_EVENTUALLY(all().contains(refusal), 10000) << "the refusal was not shown: " << all().toStdString();
    ASSERT_TRUE(upload("Lost.prn")) << "the print request did not arrive";

    const int descriptor = commands.last().at(0).toString().section(QLatin1Char('.'), 0, 0).toInt();
    ASSERT_GT(descriptor, 2);
    ASSERT_EQ(::shutdown(descriptor, SHUT_RDWR), 0);
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 30000) << "the job manager did not end on the lost link";
    EXPECT_EQ(exitCode, 1);
    const QString told = all();
    EXPECT_TRUE(told.contains(QStringLiteral("Communication Link Error"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("These prints were asked of the Talvex Dashboard and are not known to have "
                                             "reached the machine: \"Lost.prn\".")))
        << "the print file the dashboard never read was not named: " << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("\"Sent.prn\""))) << "the print file sent was named";
    EXPECT_FALSE(told.contains(QStringLiteral("\"Refused.prn\""))) << "the refused print file was named again";
}
