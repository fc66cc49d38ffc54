// The dashboard's lists read from a job database that cannot be read whole:
// the application object with its windows and scene over the test's
// private databases, the file damaged or its tables taken out of reach by
// Debian's sqlite3 while the dashboard has it open. The incoming jobs and
// the machine list are never shown as if there were none: the operator is
// told, and once the file is sound again every job is listed.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "tests/support/damagedpage.h"
#include "tests/support/takenaway.h"

#include <functional>
#include <memory>

using namespace DashboardAppTest;

namespace {

const char *kTold = "Message answered automatically:";

struct Harm
{
    std::function<bool()> done;
    std::function<bool()> mend;
};

struct IncomingCase
{
    const char *name;
    std::function<std::shared_ptr<Harm>()> harm;
};

void PrintTo(const IncomingCase &c, std::ostream *os)
{
    *os << c.name;
}

std::shared_ptr<Harm> takenAway(const QString &table)
{
    auto away = std::make_shared<TakenAway>(DatabaseNames::jobDatabasePath(), table);
    return std::make_shared<Harm>(Harm{[away] { return away->away(); }, [away] { return away->restore(); }});
}

std::shared_ptr<Harm> pageDamaged(const QString &table)
{
    auto damage = std::make_shared<DamagedPage>(DatabaseNames::jobDatabasePath(), table);
    return std::make_shared<Harm>(Harm{[damage] { return damage->damaged(); }, [damage] { return damage->repair(); }});
}

class DamagedIncomingJobs : public ::testing::TestWithParam<IncomingCase>
{
};

// Three jobs waiting to be looked at, each a page of its own, each with a
// settings row of its own.
void storeThreeIncomingJobs()
{
    sql(QStringLiteral("DELETE FROM NewJobs;"));
    for (const char *name : {"Queued alder", "Queued birch", "Queued cedar"})
        sql(QStringLiteral("INSERT INTO Settings(Name, ProcessSettings) VALUES ('%1', '<list/>'); "
                           "INSERT INTO NewJobs(Name, FolderID, SubFolderID, SettingsID, Notes) "
                           "VALUES ('%1', 0, 0, last_insert_rowid(), printf('%.3000c', 'x'));")
                .arg(QLatin1String(name)));
}

} // namespace

// The list of incoming jobs read from a file that cannot be read whole: the
// operator is told that jobs may be missing, rather than shown the empty
// view as if nothing had come in; a job whose settings could not be read is
// not offered with empty settings. Sound again, every job is listed.
TEST_P(DamagedIncomingJobs, AreToldNotShownAsNone)
{
    storeThreeIncomingJobs();
    app().updateNewJobItemAndWindow(false);
    ASSERT_EQ(incomingJobs()->count(), 3);
    {
        const auto harm = GetParam().harm();
        ASSERT_TRUE(harm->done());
        LogCapture log;
        app().updateNewJobItemAndWindow(false);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The job list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
        for (int i = 0; i < incomingJobs()->count(); ++i)
            EXPECT_EQ(incomingJobs()->dataAtIndex(i, QStringLiteral("Settings_ProcessSettings")).toString(),
                      QStringLiteral("<list/>"));
        ASSERT_TRUE(harm->mend());
    }
    LogCapture log;
    app().updateNewJobItemAndWindow(false);
    EXPECT_EQ(incomingJobs()->count(), 3);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Harms, DamagedIncomingJobs,
    ::testing::Values(IncomingCase{"NewJobsTableMissing", [] { return takenAway(QStringLiteral("NewJobs")); }},
                      IncomingCase{"SettingsTableMissing", [] { return takenAway(QStringLiteral("Settings")); }},
                      IncomingCase{"PageOfNewJobsDamaged", [] { return pageDamaged(QStringLiteral("NewJobs")); }}),
    [](const ::testing::TestParamInfo<IncomingCase> &info) { return std::string(info.param.name); });

// The machine list read again while its table is out of reach: the machines
// stay listed and the operator is told.
TEST(DamagedDashboardReads, TheMachineListIsToldAndKept)
{
    const int before = Machines::inst().count();
    ASSERT_GT(before, 0);
    {
        TakenAway away(DatabaseNames::jobDatabasePath(), QStringLiteral("Machines"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        app().updateMachineList();
        EXPECT_EQ(Machines::inst().count(), before);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The machine list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    LogCapture log;
    app().updateMachineList();
    EXPECT_EQ(Machines::inst().count(), before);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
