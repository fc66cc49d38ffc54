// A print the dashboard refuses because it is ending (its end has waited for
// the prints on their way), answered on the link: the real main window over
// private databases, linked to the test's own dashboard command server. The
// operator is told, in the dashboard's words, and the print is not named
// again as one not known to have been sent when the link then breaks. A
// refusal of a job this program never asked to print (another job
// manager's, heard on every link) is not shown here. (The job manager took
// no answer of the kind: the print was listed, then dropped as the
// dashboard ended, and the operator heard nothing.)
#include "common/machine-control/machinelist/machines.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/socket.h>

TEST(JobManagerPrintRefused, TheRefusalIsShownAndThePrintIsNotNamedAgainWhenTheLinkBreaks)
{
    Program &p = program();
    const int machineId = shopLaserChosen();
    ASSERT_GT(machineId, 0) << "no machine is current";
    const int refused = p.jobId; // "Coaster"
    const int unread = addLibraryJob(QStringLiteral("Tag"));
    const int elsewhere = addLibraryJob(QStringLiteral("Sign"));

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    for (const int id : {refused, unread})
        window().printJobToDashboard(id, machineId, QTransform());
    ASSERT_EVENTUALLY(commands.count() >= 2, 10000) << "the print requests did not arrive";

    LogCapture log;
    const auto refusal = [](const char *name) {
        return QStringLiteral("The print \"%1\" was not sent: the program ended before its turn.")
            .arg(QLatin1String(name));
    };
    p.dashboard->write(QStringLiteral("14"), QVariantList{elsewhere, refusal("Sign")});
    p.dashboard->write(QStringLiteral("14"), QVariantList{refused, refusal("Coaster")});
    // Logged with its quotes escaped.
    const auto shown = [&] {
        return log.lines().join(QLatin1Char('\n')).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    };
    ASSERT_EVENTUALLY(shown().contains(QStringLiteral("Error message recieved: \"Print Error\" \"") + refusal("Coaster")),
                      10000)
        << "the refusal was not shown: " << shown().toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("Error message recieved")).filter(QStringLiteral("Sign")).size(), 0)
        << "another program's refusal was shown";

    const int descriptor = commands.last().at(0).toString().section(QLatin1Char('.'), 0, 0).toInt();
    ASSERT_GT(descriptor, 2);
    ASSERT_EQ(::shutdown(descriptor, SHUT_RDWR), 0);
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 30000) << "the job manager did not end on the lost link";
    const QString all = shown();
    EXPECT_TRUE(all.contains(QStringLiteral("These prints were asked of the Talvex Dashboard and are not known to have "
                                            "reached the machine: \"Tag\".")))
        << all.toStdString();
}
