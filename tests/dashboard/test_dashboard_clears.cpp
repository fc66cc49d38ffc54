// The dashboard's clears of the job database, clicked on the Database page of
// its program-settings window and confirmed, in the application object with
// its scene: what each clear removes and what it must leave to the job
// manager. A job owns its settings row and the settings rows kept for its
// history (the one kept when it was first saved, one per print); the job
// manager's job-settings presets ("Uncategorized Settings" and those in
// folders) and materials belong to no job.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/database/database_table.h"
#include "common/dialogtypes.h"
#include "dashboard/dashboardwindows.h"

#include <QTimer>

using namespace DashboardAppTest;

namespace {

QString pairs(const QList<QPair<QString, QString>> &list)
{
    return Table::stringPairListToXmlString(list);
}

// Library jobs as the job manager stores them: "Lid" uncategorized, first
// saved and printed once on the first machine; "Box" in a folder, first
// saved. Beside them the job manager's presets and a material.
void storeTheShopsRows()
{
    sql(QStringLiteral("DELETE FROM Jobs; DELETE FROM NewJobs; DELETE FROM JobData; DELETE FROM Settings; "
                       "DELETE FROM JobFolders; DELETE FROM MaterialFolders;"));
    const QString machine = sql(QStringLiteral("SELECT MIN(ID) FROM Machines"));
    sql(QStringLiteral(
            "INSERT INTO MaterialFolders(ID, Name, SortID, ForJobSettings) VALUES (31, 'Presets', 1, 1), "
            "(32, 'Wood', 2, 0);"
            "INSERT INTO JobFolders(ID, Name, SortID) VALUES (5, 'Signs', 5);"
            "INSERT INTO Settings(ID, Name, FolderID, SortID) VALUES "
            "(101, 'Lid own', -1, 101), (102, 'Lid first save', -1, 102), (103, 'Lid printed', -1, 103), "
            "(111, 'Box own', -1, 111), (112, 'Box first save', -1, 112), "
            "(201, 'Birch preset', 0, 201), (202, 'Acrylic preset', 31, 202), (203, 'Oak material', 32, 203);"
            "INSERT INTO JobData(ID, JobData) VALUES (1, '<svg/>'), (2, '<svg/>');"
            "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, SettingsHistory, JobDataID, SortID) "
            "VALUES (1, 'Lid', 0, 0, 101, '%1', 1, 1), (2, 'Box', 5, 0, 111, '%2', 2, 2);")
            .arg(pairs({{QStringLiteral("-2"), QStringLiteral("102")}, {machine, QStringLiteral("103")}}),
                 pairs({{QStringLiteral("-2"), QStringLiteral("112")}})));
}

QObject *databaseButton(const char *name)
{
    QObject *page = windows().programSettingsObject();
    QObject *dialog = page ? page->findChild<QObject *>(QStringLiteral("programSettingsDialog")) : nullptr;
    return dialog ? dialog->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

QObject *primaryLoader()
{
    QObject *frame = root() ? root()->findChild<QObject *>(QStringLiteral("dialogFrame")) : nullptr;
    return frame ? frame->findChild<QObject *>(QStringLiteral("primaryLoader")) : nullptr;
}

bool emptyJobListOnShow()
{
    QObject *loader = primaryLoader();
    return loader && loader->property("source").toUrl().toString().endsWith(QLatin1String("/EmptyJobList.qml"))
           && loader->property("item").value<QObject *>();
}

bool newJobDialogHasItsDrawing()
{
    QObject *loader = primaryLoader();
    QObject *dialog = loader ? loader->property("item").value<QObject *>() : nullptr;
    return dialog && dialog->property("svgLoaded").toBool();
}

struct Clear {
    const char *name;
    const char *button;
    const char *jobsLeft;
    bool queuedJobLeft;
    const char *settingsLeft; // without the queued job's settings row
    const char *historyLeft;  // the job names in the machine's print history
};

class DashboardClears : public ::testing::TestWithParam<Clear>
{
};

} // namespace

// The operator clears; the queued job came in through CUPS. Each clear leaves
// no settings row of a job it removed, and removes no preset or material.
TEST_P(DashboardClears, RemoveTheJobsWithAllTheirSettingsAndLeaveThePresets)
{
    const Clear &c = GetParam();
    storeTheShopsRows();
    // Each clear ends with a restart: the dashboard comes up again on the
    // rows just stored, with no new job on show.
    app().updateNewJobItemAndWindow(false);
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEmptyJobList && emptyJobListOnShow(), 60000);
    printThroughCups(QStringLiteral("Queued coaster"));
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM NewJobs")) == QLatin1String("1"), 180000);
    const QString queuedSettings = sql(QStringLiteral("SELECT SettingsID FROM NewJobs"));
    // The library and the queue number their jobs each from 1: "Lid" takes
    // the queued job's number, as one of them soon does in any shop. Its
    // print is in the machine's history.
    const QString queuedId = sql(QStringLiteral("SELECT ID FROM NewJobs"));
    sql(QStringLiteral("UPDATE Jobs SET ID = ID + 100000; UPDATE Jobs SET ID = %1 WHERE Name = 'Lid'; "
                       "UPDATE Jobs SET ID = %1 + 1 WHERE Name = 'Box'; UPDATE Machines SET JobHistory = '%2' "
                       "WHERE ID = (SELECT MIN(ID) FROM Machines)")
            .arg(queuedId, Table::stringTripletListToXmlString({{queuedId, QStringLiteral("103"),
                                                                  QStringLiteral("Lid")}})));
    ASSERT_EQ(sql(QStringLiteral("SELECT count(*) FROM Settings WHERE ID = %1").arg(queuedSettings)).toStdString(),
              "1");

    // The queued job is on show, its drawing read: a reading still under way
    // would end after the clear and save the job it shows over what the next
    // case stores.
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 60000);
    ASSERT_EVENTUALLY(newJobDialogHasItsDrawing(), 120000) << "the new job's drawing was never read";

    windows().showProgramSettingsWindow();
    QObject *button = databaseButton(c.button);
    ASSERT_TRUE(button) << c.button;
    // Yes to the question; the restart notice offers Ok only.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    QTimer::singleShot(0, button, [button] { QMetaObject::invokeMethod(button, "clicked"); });
    const int code = app().exec();
    MessageDialog::setAutoAnswer(true);
    EXPECT_EQ(code, -123456789) << "the clear ends with the restart";

    const auto text = [](const QString &query) { return sql(query).toStdString(); };
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Name, ', ') FROM (SELECT Name FROM Jobs ORDER BY ID)")),
              c.jobsLeft);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM NewJobs")), c.queuedJobLeft ? "1" : "0");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Settings WHERE ID = %1").arg(queuedSettings)),
              c.queuedJobLeft ? "1" : "0");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Name, ', ') FROM (SELECT Name FROM Settings WHERE ID != %1 "
                                  "ORDER BY ID)")
                       .arg(queuedSettings)),
              c.settingsLeft);
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = (SELECT MIN(ID) FROM Machines)"));
    QStringList names;
    for (const auto &[job, settings, name] : Table::xmlStringToStringTripletList(history))
        names << name;
    EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(), c.historyLeft) << history.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Clears, DashboardClears,
    ::testing::Values(
        Clear{"AllJobs", "clearAllJobsButton", "", false, "Birch preset, Acrylic preset, Oak material", ""},
        Clear{"Uncategorized", "clearUncategorizedButton", "Box", true,
              "Box own, Box first save, Birch preset, Acrylic preset, Oak material", ""},
        Clear{"DashboardJobs", "clearDashboardJobsButton", "Lid, Box", false,
              "Lid own, Lid first save, Lid printed, Box own, Box first save, Birch preset, Acrylic preset, "
              "Oak material",
              "Lid"}),
    [](const ::testing::TestParamInfo<Clear> &info) { return std::string(info.param.name); });

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
