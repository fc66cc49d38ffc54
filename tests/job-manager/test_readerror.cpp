// The job database damaged past its first pages while the job manager has it
// open (a failing disk): the real main window over private databases, the
// last page of a table's rows overwritten with garbage, Debian's sqlite3 the
// judge of which rows can still be read. What is built on a part of the rows
// is not done as if it were all: a job brought to the top of its subfolder
// is not reported moved, and the machine list does not shrink to the
// machines read before the damage.
#include "common/database/config.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/damagedpage.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

const QString kFiller(3000, QLatin1Char('x')); // a row a page

QStringList listedMachineNames()
{
    QStringList names;
    for (const auto &machine : Machines::inst().allMachines())
        names << machine->get(QStringLiteral("Name")).toString();
    return names;
}

} // namespace

// A job brought to the top of its subfolder (the editor's save and bring to
// top) while the subfolder's last rows cannot be read: the operator is told
// the change was not stored, and no place changes. With the page sound
// again the same move is done.
TEST(DamagedJobDatabase, ABringToTopOverRowsThatCannotAllBeReadIsReportedNotDone)
{
    program();
    emit window().signal_cancelCurrentDialog();
    DBMain &db = DBMain::inst();
    const auto jobs = db.jobTable();
    QList<int> ids;
    for (const char *name : {"a", "b", "c", "d"})
        ids << addRow(jobs, {{"Name", name}, {"FolderID", 9}, {"SubFolderID", 90}, {"Notes", kFiller}});
    const QString places =
        QStringLiteral("SELECT group_concat(Name || ':' || SortID) FROM (SELECT Name, SortID FROM Jobs "
                       "WHERE ID BETWEEN %1 AND %2 ORDER BY ID)")
            .arg(ids.first())
            .arg(ids.at(1));
    const QString before = stored(places);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), ids.last(), WHERE_EQUAL));
    const EntryStructure last = jobs->structure();
    ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), ids.at(1), WHERE_EQUAL));
    const EntryStructure second = jobs->structure();

    {
        DamagedPage damage(db.path(), QStringLiteral("Jobs"));
        ASSERT_TRUE(damage.damaged());
        const DamagedPage::Answer oracle = damage.read(
            QStringLiteral("SELECT Name FROM Jobs WHERE SubFolderID = 90 ORDER BY ID;"));
        ASSERT_FALSE(oracle.error.isEmpty());
        ASSERT_TRUE(oracle.rows.contains(QStringLiteral("b"))) << oracle.rows.join(',').toStdString();
        ASSERT_FALSE(oracle.rows.contains(QStringLiteral("d")));

        // The job on the damaged page: it was taken for a job not in the
        // subfolder, nothing was moved and the move was reported done.
        LogCapture log;
        window().updateJobListSaveAndBringToTop(last);
        EXPECT_TRUE(log.contains("The changes could not be saved to the database"))
            << log.lines().join("\n").toStdString();
        EXPECT_EQ(damage.read(places).rows.join('\n'), before);
        ASSERT_TRUE(damage.repair());
    }
    EXPECT_EQ(stored(places), before);

    LogCapture log;
    window().updateJobListSaveAndBringToTop(second);
    EXPECT_FALSE(log.contains("The changes could not be saved to the database"));
    EXPECT_NE(stored(places), before);
    EXPECT_EQ(stored(QStringLiteral("SELECT ID FROM Jobs WHERE SubFolderID = 90 ORDER BY SortID LIMIT 1;")),
              QString::number(ids.at(1)));
}

// The machine list read again while its last rows cannot be read: the
// machines listed before stay listed, the configured one still chosen,
// rather than the list cut to the machines read before the damage. With the
// page sound again the list is read whole.
TEST(DamagedJobDatabase, TheMachineListIsNotCutToTheMachinesReadBeforeTheDamage)
{
    program();
    emit window().signal_cancelCurrentDialog();
    const auto machines = DBMain::inst().machineTable();
    const QStringList names{"Laser one", "Laser two", "Laser three"};
    for (const QString &name : names)
        ASSERT_GT(addRow(machines, {{"Name", name}, {"Type", 4}, {"IPAddress", "127.0.0.1"}, {"PrinterName", kFiller}}),
                  0);
    window().updateMachineList();
    ASSERT_EQ(listedMachineNames(), names);
    Machines::inst().setCurrentIndex(2, true, false);
    const auto chosen = Machines::inst().currentMachine();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->get(QStringLiteral("Name")).toString(), "Laser three");

    {
        DamagedPage damage(DBMain::inst().path(), QStringLiteral("Machines"));
        ASSERT_TRUE(damage.damaged());
        const DamagedPage::Answer oracle = damage.read(QStringLiteral("SELECT Name FROM Machines ORDER BY ID;"));
        ASSERT_FALSE(oracle.error.isEmpty());
        ASSERT_GE(oracle.rows.size(), 1);
        ASSERT_LT(oracle.rows.size(), names.size());

        LogCapture log;
        window().updateMachineList();
        EXPECT_EQ(listedMachineNames(), names);
        const auto current = Machines::inst().currentMachine();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->get(QStringLiteral("Name")).toString(), "Laser three");
        EXPECT_TRUE(log.contains("The machine list could not be read")) << log.lines().join("\n").toStdString();
        ASSERT_TRUE(damage.repair());
    }
    window().updateMachineList();
    EXPECT_EQ(listedMachineNames(), names);
}
