// The dashboard quit from its tray menu while a raw machine that has read
// the whole print keeps the connection open, so that the print is neither
// confirmed nor refused when the end gives up waiting for it: the
// dashboard's application object in the test process with its scene, the
// print asked for on the job manager's link, the machine a listener of the
// test on a loopback address of its own. The print is not recorded as
// printed, the operator and the job manager's link are told once that it
// may have reached the machine (named as "Name" (address)), the prints
// written down as being sent keep nothing for the next start to tell
// again, and nothing is sent again.
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/dashboard/dashboardprogram.h"

#include "dashboard/print-generation/printingmanager.h"
#include "dashboard/print-generation/printjournal.h"
#include "dashboard/printsatend.h"
#include "tests/support/openafterreading.h"

#include <QAction>
#include <QTransform>

using namespace DashboardAppTest;

TEST(RawEndQuit, APrintWhoseConfirmationTheTrayQuitCutsIsToldOnceAsMayHaveReachedAndNotRecorded)
{
    OpenAfterReading galvo("127.0.0.225");
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on 127.0.0.225 at the machines' port 515";
    const int galvoId = DashboardProgram::addGalvo(QStringLiteral("127.0.0.225"));
    ASSERT_GT(galvoId, 0);
    const QString machine = QStringLiteral("Quit galvo");
    sql(QStringLiteral("UPDATE Machines SET Name = '%1' WHERE ID = %2").arg(machine).arg(galvoId));
    const QString name = QStringLiteral("Held open at the quit");
    const int job = DashboardProgram::storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    const QString history = QStringLiteral("SELECT quote(JobHistory) || '|' || (SELECT quote(SettingsHistory) FROM "
                                           "Jobs WHERE ID = %1) FROM Machines WHERE ID = %2")
                                .arg(job)
                                .arg(galvoId);
    const QString before = sql(history);

    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(19);
    ASSERT_EVENTUALLY(Machines::inst().indexOfItemWithId(galvoId) >= 0, 10000) << "the list was not read again";
    // The end waits a short while for the print before it gives it up.
    PrintsAtEnd::setFinishTime(3000);
    LogCapture log;
    jobManager.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    // The machine has read the whole print and the end of it; the dashboard
    // waits for it to end the connection.
    ASSERT_EVENTUALLY(galvo.whole().size() == 1, 120000) << log.lines().join('\n').right(4000).toStdString();
    QTimer::singleShot(0, &app(), [] { windows().quitAction()->trigger(); });
    ASSERT_EQ(app().exec(), 0);
    PrintsAtEnd::setFinishTime(PrintsAtEnd::kFinishMs);

    EXPECT_EQ(sql(history).toStdString(), before.toStdString()) << "recorded as printed";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(job)), QStringLiteral("1"));
    const QString named = QStringLiteral("\"%1\" to \"%2\" (127.0.0.225)").arg(name, machine);
    const QString all = log.lines().join('\n');
    const QStringList notConfirmed =
        DashboardProgram::answeredMessages(all.toUtf8(), QStringLiteral("Print Not Confirmed"));
    ASSERT_EQ(notConfirmed.size(), 1) << all.right(4000).toStdString();
    EXPECT_TRUE(notConfirmed.front().contains(named)) << notConfirmed.front().toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("print them again"))) << all.right(4000).toStdString();
    // The link that asked for it is answered so, once.
    ASSERT_EVENTUALLY(jobManager.count(14) >= 1, 10000);
    ASSERT_EQ(jobManager.count(14), 1);
    const QVariantList answer = jobManager.all(14).front();
    EXPECT_EQ(answer.value(0).toInt(), job);
    EXPECT_TRUE(answer.value(1).toString().contains(named)) << answer.value(1).toString().toStdString();
    EXPECT_TRUE(answer.value(1).toString().contains(QStringLiteral("may still print it")));
    // Told: the next start has nothing of it to tell again.
    const PrintJournal written(DatabaseNames::appDataFolder() + QStringLiteral("PrintsBeingSent.txt"));
    EXPECT_TRUE(written.left().isEmpty()) << written.left().front().jobName.toStdString();
    galvo.letGo();
    EXPECT_EQ(galvo.connections(), 1);
    PrintingManager::inst().takeNewPrintsAgain();
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
