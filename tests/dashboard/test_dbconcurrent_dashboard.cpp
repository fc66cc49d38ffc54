// The dashboard's list of incoming jobs read again as a job arrives, while
// the job database cannot be read whole for a moment (a table renamed out of
// reach by another program, a page of the file damaged): the application
// object with its windows and scene over the test's private databases, the
// harm done by Debian's sqlite3 while the dashboard has the file open. The
// jobs the operator had in front of them stay listed and the dialog stays on
// them, with a word that the list could not be read; once the file reads
// whole again, the next arrival lists every job, the new one among them.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/database/dbmain.h"
#include "dashboard/newjobhandler.h"
#include "tests/support/damagedpage.h"
#include "tests/support/takenaway.h"

#include <functional>
#include <memory>

using namespace DashboardAppTest;

namespace {

const char *kTold = "Message answered automatically:";

// A harm done to the file for the scope of the object; `mend` undoes it.
struct Unreadable
{
    std::function<bool()> done;
    std::function<bool()> mend;
    std::shared_ptr<void> keep;
};

struct ArrivalCase
{
    const char *name;
    std::function<Unreadable()> harm;
};

void PrintTo(const ArrivalCase &c, std::ostream *os)
{
    *os << c.name;
}

template <class Harm>
Unreadable harmOf(std::shared_ptr<Harm> harm, bool (Harm::*done)() const, bool (Harm::*mend)())
{
    return Unreadable{[harm, done] { return (*harm.*done)(); }, [harm, mend] { return (*harm.*mend)(); }, harm};
}

// A column of the incoming jobs listed, in the list's order.
std::string listedColumn(const char *column)
{
    QStringList values;
    for (int i = 0; i < incomingJobs()->count(); ++i)
        values << incomingJobs()->dataAtIndex(i, QLatin1String(column)).toString();
    return values.join(QStringLiteral(", ")).toStdString();
}

std::string listedNames()
{
    return listedColumn("Name");
}

// The job the new-job dialog on show holds; -1 when none.
int shownJob()
{
    QQuickItem *loader = root() ? root()->findChild<QQuickItem *>(QStringLiteral("primaryLoader")) : nullptr;
    QQuickItem *editor = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    return editor ? editor->property("jobId").toInt() : -1;
}

class IncomingListReadAtAnArrival : public ::testing::TestWithParam<ArrivalCase>
{
};

} // namespace

// Three jobs waiting, the operator at the second one; the list read again
// for an arrival fails. Nothing of what was shown goes: the rows, the job
// chosen and the dialog stay (the empty view would say no job had come in,
// and the job being looked at would vanish from under the operator).
TEST_P(IncomingListReadAtAnArrival, KeepsTheRowsShownUntilItReadsWhole)
{
    // Three more jobs waiting behind those an earlier case left (the job on
    // show stays the first one).
    for (const char *tree : {"alder", "birch", "cedar"})
        // Rows of some kilobytes: the table takes several pages.
        sql(QStringLiteral("INSERT INTO Settings(Name, ProcessSettings) VALUES ('%1 %2', '<list/>'); "
                           "INSERT INTO NewJobs(Name, FolderID, SubFolderID, SettingsID, Notes) "
                           "VALUES ('%1 %2', 0, 0, last_insert_rowid(), printf('%.3000c', 'x'));")
                .arg(QLatin1String(GetParam().name), QLatin1String(tree)));
    app().updateNewJobItemAndWindow(false);
    const int listed = incomingJobs()->count();
    ASSERT_GE(listed, 3);
    const std::string waiting = listedNames();
    const std::string settings = listedColumn("Settings_ProcessSettings");
    ASSERT_NE(waiting.find(std::string(GetParam().name) + " cedar"), std::string::npos) << waiting;
    // The dialog on the first job.
    const int onShow = incomingJobs()->dataAtIndex(0, QStringLiteral("ID")).toInt();
    ASSERT_EVENTUALLY(primaryDialog() == int(DialogTypes::DialogEditNewJob) && shownJob() == onShow, 10000)
        << primaryDialog() << " " << shownJob();

    {
        Unreadable harm = GetParam().harm();
        ASSERT_TRUE(harm.done());
        QSignalSpy none(&app(), &QmlWindowApplication::signal_noNewJobs);
        LogCapture log;
        emit NewJobHandler::inst().jobReady();
        QCoreApplication::processEvents();
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The job list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
        EXPECT_EQ(listedNames(), waiting) << "the rows shown went with the failed read";
        EXPECT_EQ(incomingJobs()->currentIndex(), 0) << "the job on show is no longer chosen";
        EXPECT_EQ(none.count(), 0) << "told that no job is waiting";
        EXPECT_EQ(listedColumn("Settings_ProcessSettings"), settings) << "the rows shown lost their settings";
        // What the read set off (the scene's calls made later) has run: the
        // dialog stays on its job.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog left the job on show";
        EXPECT_EQ(shownJob(), onShow);
        EXPECT_EQ(none.count(), 0) << "told that no job is waiting";
        // A second arrival while the file is still unreadable: not told again.
        emit NewJobHandler::inst().jobReady();
        EXPECT_EQ(log.count(kTold), 1);
        EXPECT_EQ(listedNames(), waiting);
        ASSERT_TRUE(harm.mend());
    }

    // Readable again: the next job printed through CUPS is listed with all
    // the others, none twice, none lost.
    LogCapture log;
    const QString arrived = QLatin1String(GetParam().name) + QStringLiteral(" arrived");
    ASSERT_NO_FATAL_FAILURE(printThroughCups(arrived));
    ASSERT_EVENTUALLY(incomingJobs()->count() == listed + 1, 120000) << listedNames();
    EXPECT_EQ(listedNames(), waiting + ", " + arrived.toStdString());
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Harms, IncomingListReadAtAnArrival,
    ::testing::Values(
        ArrivalCase{"NewJobsTableOutOfReach",
                    [] {
                        return harmOf(std::make_shared<TakenAway>(DatabaseNames::jobDatabasePath(),
                                                                  QStringLiteral("NewJobs")),
                                      &TakenAway::away, &TakenAway::restore);
                    }},
        ArrivalCase{"SettingsTableOutOfReach",
                    [] {
                        return harmOf(std::make_shared<TakenAway>(DatabaseNames::jobDatabasePath(),
                                                                  QStringLiteral("Settings")),
                                      &TakenAway::away, &TakenAway::restore);
                    }},
        ArrivalCase{"PageOfNewJobsDamaged",
                    [] {
                        return harmOf(std::make_shared<DamagedPage>(DatabaseNames::jobDatabasePath(),
                                                                    QStringLiteral("NewJobs")),
                                      &DamagedPage::damaged, &DamagedPage::repair);
                    }}),
    [](const ::testing::TestParamInfo<ArrivalCase> &info) { return std::string(info.param.name); });

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
