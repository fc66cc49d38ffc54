// The job manager ending (its link to the dashboard lost, asked to end by
// the dashboard, its window closed) just after the operator saved a job in its job edit
// dialog and closed it: the real main window over private databases, with
// the test's own dashboard command server. The save is made in the
// background and stored once it comes back to the window's thread; the end
// lets it come back first, so that what the operator saw saved is stored.
// A Quick Print clicked meanwhile waits for the save and is asked as the
// program ends; ended by the lost link, the program names it among the
// prints not known to have been sent. (With the dialog closed there was no
// unsaved edit to ask about, and the program left its event loop with the
// save on its way: it was never stored, and the print never asked.) A test
// grid saved just before the end is made and stored before the program goes.
#include "common/database/config.h"
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct EndCase
{
    const char *name;
    // Ends the program as that end reaches the window.
    std::function<void()> end;
    // The end is made through the program's exit code (a closed window ends
    // the event loop as the last window).
    bool exits = true;
    // The end tells the operator which prints are not known to have been
    // sent (the dashboard of the test records none).
    bool namesUnsent = false;
};

// The ends of the program as they reach the window, the window's own close
// last (a closed window stays closed for the rest of the program).
std::vector<EndCase> endCases()
{
    return {
        {"the link to the dashboard lost",
         [] {
             window().showErrorAndQuit(QStringLiteral("Communication Link Error"),
                                       QStringLiteral("The program will now exit."), 1);
         },
         true, true},
        {"the dashboard's end request", [] { window().answerEndRequest(); }},
        {"the window closed", [] { window().close(); }, false},
    };
}

// The dialog's name field given that name and its Save clicked.
void nameAndSave(const DialogFrameDriver &d, QQuickItem *dialog, const QString &name)
{
    QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(nameField);
    nameField->setProperty("text", name);
    QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 10000) << "Save cannot be clicked";
    d.clickAndGoOn(save);
}

// The jobs of that name as stored, and how many of them have their drawing
// and their settings rows ("1,1": one job, whole).
std::string storedGrid(const QString &name)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT count(*), coalesce(sum(JobDataID IN (SELECT ID FROM JobData) "
                                 "AND SettingsID IN (SELECT ID FROM Settings)), 0) FROM Jobs WHERE Name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return "not read: " + query.lastError().text().toStdString();
    return (query.value(0).toString() + QLatin1Char(',') + query.value(1).toString()).toStdString();
}

} // namespace

TEST(JobManagerEndAfterSave, ASaveOnItsWayFromAClosedDialogIsStoredBeforeTheProgramEnds)
{
    Program &p = program();
    ASSERT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    ASSERT_TRUE(Config::inst().setAutoCloseAfterSaveJM(true));
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    const auto printRequests = [&] {
        int n = 0;
        for (const QList<QVariant> &command : qAsConst(commands))
            n += command.at(1).toString() == QLatin1String("8");
        return n;
    };

    for (const EndCase &c : endCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the dialog frame did not become idle";
        const DialogCase edit = jobEditDialog();
        QString why;
        ASSERT_TRUE(d.open(edit, &why)) << why.toStdString();
        QQuickItem *dialog = nullptr;
        ASSERT_EVENTUALLY((dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>()))
                              && dialog->property("svgLoaded").toBool(),
                          30000);
        const QString name = QStringLiteral("Saved as %1").arg(QLatin1String(c.name));
        ASSERT_NO_FATAL_FAILURE(nameAndSave(d, dialog, name));
        // Closed at once (Escape), the save still on its way: no event has
        // been handled since the click. The end comes then.
        ASSERT_TRUE(jobs->backgroundSaveRunning()) << "the save did not start in the background";
        d.escape();
        ASSERT_TRUE(jobs->backgroundSaveRunning());
        // Quick Print in the list: the print waits for the save.
        const int printsBefore = printRequests();
        window().quickPrintCurrentJob(0);
        LogCapture log;
        c.end();
        EXPECT_EQ(storedName(p.jobId).toStdString(), name.toStdString()) << "the save was lost";
        ASSERT_EVENTUALLY(printRequests() == printsBefore + 1, 10000) << "the print waiting for the save was dropped";
        if (c.namesUnsent) {
            const QString all = log.lines().join(QLatin1Char('\n')).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            EXPECT_TRUE(all.contains(QStringLiteral("are not known to have reached the machine: \"%1\".").arg(name)))
                << "the print asked as the program ended was not named: " << all.toStdString();
        }
        int exitCode = -1;
        EXPECT_TRUE(!c.exits || window().exitIsPending(&exitCode));
        ASSERT_EVENTUALLY(!jobs->backgroundSaveRunning(), 30000);
    }
}

// The operator saves a test grid and the program ends right after: the
// dialog closed on Save and the grid is made in the background. The end
// lets the grid be made and stored, whole, first: what the operator saved
// is not lost, nor left stored in part. (The program ended with the grid on
// its way: the job never came, and the databases closed under a grid
// halfway through its rows.)
TEST(JobManagerEndAfterSave, ATestGridOnItsWayIsStoredBeforeTheProgramEnds)
{
    program();
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, false));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    DialogCase generator;
    generator.type = DialogTypes::DialogGenerateSettings;
    generator.name = QStringLiteral("DialogGenerateSettings");
    for (const EndCase &c : endCases()) {
        // The window was closed for good by the test above.
        if (!c.exits)
            continue;
        SCOPED_TRACE(c.name);
        ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the dialog frame did not become idle";
        QString why;
        QQuickItem *dialog = d.open(generator, &why);
        ASSERT_TRUE(dialog) << why.toStdString();
        const QString name = QStringLiteral("Grid before %1").arg(QLatin1String(c.name));
        ASSERT_NO_FATAL_FAILURE(nameAndSave(d, dialog, name));
        ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays after Save";
        c.end();
        EXPECT_EQ(storedGrid(name), "1,1") << "the grid saved before the end is not stored whole";
    }
}
