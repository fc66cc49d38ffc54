// Save As of a job in the job manager's edit dialog with one of the copy's
// writes refused by a trigger of the test's own on the job database (as a
// full disk or a lock taken between two writes refuses it): the buttons
// clicked in the real scene's dialog frame, what is stored read with SQL.
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QScopeGuard>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

using WholeSaveAs = EditThenPrint;

int count(const QString &query)
{
    return storedValue(query).toInt();
}

// Rows that no job refers to (the library's settings among them).
int unreferenced()
{
    return count(QStringLiteral("SELECT (SELECT count(*) FROM JobData WHERE ID NOT IN (SELECT JobDataID FROM Jobs "
                                "UNION SELECT JobDataID FROM NewJobs)) * 100000 + (SELECT count(*) FROM Settings "
                                "WHERE ID NOT IN (SELECT SettingsID FROM Jobs UNION SELECT SettingsID FROM NewJobs))"));
}

// Save As clicked in the open edit dialog, `copy` typed as the name, and
// the copy's Save clicked.
void saveAs(const QString &copy)
{
    QQuickItem *nameRow = nullptr, *saveCopy = nullptr;
    ASSERT_NO_FATAL_FAILURE(openJobSaveAs(&nameRow, &saveCopy));
    nameRow->setProperty("text", copy);
    driver().click(saveCopy);
}

} // namespace

// Each write of the copy refused in turn (its drawing, its settings row,
// the settings row its history names, its row): the operator is told, no
// row of the copy stays stored and no drawing or settings row of no job is
// left; the job it was made from is as it was. Once the write is taken, the
// same Save As stores the copy once, with its drawing and settings.
TEST_F(WholeSaveAs, ACopyRefusedPartWayLeavesNoRowsAndIsStoredOnceWhenTaken)
{
    struct Refusal {
        const char *what;
        const char *trigger;
    };
    const Refusal refusals[] = {
        {"drawing", "BEFORE INSERT ON JobData"},
        {"settings row", "BEFORE INSERT ON Settings"},
        {"history's settings row", "BEFORE INSERT ON Settings WHEN (SELECT count(*) FROM Settings) >= %1"},
        {"drawing written", "BEFORE UPDATE OF JobData ON JobData"},
        {"job row", "BEFORE INSERT ON Jobs"},
    };
    const auto closeAll = qScopeGuard([] { driver().closeAll(); });
    int turn = 0;
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        EditAndPrint m;
        const QString name = QStringLiteral("Copied with a refusal %1").arg(++turn);
        const QString copy = name + QStringLiteral(" - kept copy");
        ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
        const QString original =
            storedValue(QStringLiteral("SELECT quote(j.SettingsHistory) || quote(s.ProcessSettings) || hex(d.JobData) FROM Jobs j JOIN "
                                       "Settings s ON s.ID = j.SettingsID JOIN JobData d ON d.ID = j.JobDataID WHERE "
                                       "j.Name = '%1'")
                            .arg(name));
        ASSERT_FALSE(original.isEmpty());
        const int loose = unreferenced();
        // The second of the copy's settings rows: one more than there are.
        const QString trigger =
            QString::fromLatin1(r.trigger).arg(count(QStringLiteral("SELECT count(*) FROM Settings")) + 1);
        storedValue(QStringLiteral("CREATE TRIGGER RefusedCopy %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;").arg(trigger));
        const auto dropTrigger = qScopeGuard([] { storedValue(QStringLiteral("DROP TRIGGER IF EXISTS RefusedCopy")); });
        ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'RefusedCopy'")), 1);
        {
            LogCapture log;
            ASSERT_NO_FATAL_FAILURE(saveAs(copy));
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 30000)
                << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("refused"))) << "the trigger refused nothing";
        }
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(copy)), 0);
        EXPECT_EQ(unreferenced(), loose) << "rows of the refused copy stayed";
        EXPECT_EQ(storedValue(QStringLiteral("SELECT quote(j.SettingsHistory) || quote(s.ProcessSettings) || hex(d.JobData) FROM Jobs "
                                             "j JOIN Settings s ON s.ID = j.SettingsID JOIN JobData d ON d.ID = "
                                             "j.JobDataID WHERE j.Name = '%1'")
                                  .arg(name)),
                  original)
            << "the job copied from changed";
        ASSERT_EVENTUALLY(driver().shownType(false) == DialogTypes::DialogEditJob, 10000) << "the edit dialog closed";

        storedValue(QStringLiteral("DROP TRIGGER RefusedCopy"));
        if (driver().shownType(true) == DialogTypes::DialogJobSaveAs) {
            QQuickItem *saveCopy = driver().areaButton(true, QStringLiteral("saveButton"));
            ASSERT_TRUE(saveCopy);
            driver().click(saveCopy);
        } else {
            ASSERT_NO_FATAL_FAILURE(saveAs(copy));
        }
        ASSERT_EVENTUALLY(count(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(copy)) == 1, 15000)
            << "the copy was not stored";
        QTest::qWait(500); // a second copy would come now
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID JOIN JobData "
                                       "d ON d.ID = j.JobDataID WHERE j.Name = '%1' AND length(d.JobData) > 0")
                            .arg(copy)),
                  1)
            << "stored without its settings or drawing";
        EXPECT_EQ(unreferenced(), loose + 1) << "the settings row its history names is the one more";
    }
}
