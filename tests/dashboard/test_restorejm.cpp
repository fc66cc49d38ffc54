// A restore of the job database clicked on the Database page of the
// dashboard's program-settings window (the application object with its
// scene; the backup question answered No, the backup chosen in the
// platform's open-file dialog). While the restart's notice is on show, the
// operator asks for the job manager (the real program) again, as a second
// start of the real dashboard program with "--open-jm" asks for it and from
// the tray menu, and a print comes in through the suite's CUPS backend. The
// end of the run is then made as the dashboard's main() makes it, and the
// job database read back with sqlite3.
#include "tests/dashboard/backendburst.h"
#include "tests/dashboard/restoreclick.h"

#include "common/messages/messagedialogprivate.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/testprograms.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace DashboardAppTest;

namespace {

constexpr int kRestartCode = -123456789;

QString jobManagerProgram()
{
    return binary(QStringLiteral("job-manager/TalvexJobManager"));
}

QString contentOf(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, QStringLiteral(".sha3sum")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString shownText(const QWidget *message)
{
    QStringList texts;
    for (const QLabel *label : message->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

// What the operator met while the restart's notice was on show.
struct NoticeRun {
    int code = 0;
    bool noticeShown = false;
    bool noticeAnswered = false;
    int jobManagersRunning = -1; // job manager programs once all asks were handled
    QStringList others;          // other messages on show meanwhile: title, then text
    QString secondConsole;       // the second dashboard's console
    int secondExit = -1;
    QString byHandConsole;       // the console of the job manager started by hand
    int byHandExit = -1;         // its exit code, -1 while it runs
};

// Restore clicked on the Database page and `backup` chosen; on the
// restart's notice `onNotice` runs once, and the notice is answered once
// `settled` holds.
NoticeRun restoreWithNotice(const QString &backup, const std::function<void()> &onNotice,
                            const std::function<bool(const NoticeRun &)> &settled,
                            const std::function<void(NoticeRun &)> &atAnswer)
{
    NoticeRun run;
    QObject *button = RestoreClick::shownDatabasePageButton("restoreDatabaseButton");
    if (!button)
        return run;
    MessageDialog::setAutoAnswer(false);
    QTimer operatorSide;
    operatorSide.setInterval(50);
    QSet<QWidget *> seen;
    QObject::connect(&operatorSide, &QTimer::timeout, [&] {
        MessageDialogPrivate *notice = nullptr;
        bool othersOnShow = false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<MessageDialogPrivate *>(widget);
            auto *box = message && message->isVisible() ? message->findChild<QDialogButtonBox *>() : nullptr;
            if (!box || box->buttons().isEmpty())
                continue;
            const QString title = message->windowTitle();
            if (title == QLatin1String("Reboot Notification")) {
                notice = message;
                continue;
            }
            const bool question = title == QLatin1String("Database Backup Request");
            if (!question && !seen.contains(message)) {
                seen.insert(message);
                run.others << title << shownText(message);
                message->grab().save(testArtefactDir(QStringLiteral("restorejm")) + QStringLiteral("/message-")
                                     + QString::number(seen.size()) + QStringLiteral(".png"));
            }
            othersOnShow = true;
            // Its buttons can be clicked once it has been on show a moment.
            QAbstractButton *answer = question ? box->button(QDialogButtonBox::No) : box->buttons().value(0);
            if (answer && answer->isEnabled())
                answer->click();
        }
        if (notice) {
            if (!othersOnShow && !run.noticeShown) {
                run.noticeShown = true;
                onNotice();
            }
            QAbstractButton *ok = notice->findChild<QDialogButtonBox *>()->buttons().value(0);
            if (run.noticeShown && !othersOnShow && ok->isEnabled() && settled(run)) {
                if (!run.noticeAnswered) {
                    run.noticeAnswered = true;
                    atAnswer(run);
                }
                ok->click();
            }
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            dialog->selectFile(backup);
            static_cast<QDialog *>(dialog)->accept(); // as its Open button does
        }
    });
    operatorSide.start();
    QTimer::singleShot(0, button, [&] {
        QMetaObject::invokeMethod(button, "clicked");
        // A restore that restarts has ended the loop with the restart's
        // code; one that gave up ends it here.
        if (!run.noticeShown)
            QCoreApplication::exit(1);
    });
    run.code = app().exec();
    operatorSide.stop();
    MessageDialog::setAutoAnswer(true);
    return run;
}

} // namespace

// The job manager asked for while the restart's notice is on show comes up
// on the database that the end of the run replaces; what it stores there
// goes with it. It is not opened: the operator is told that it opens once
// the program has restarted, the second dashboard that asked ends without
// an error of its own, and the restarted dashboard opens it. The job
// manager program started by hand ("--start") meanwhile tells the same and
// ends without touching the database. A print that
// comes in meanwhile is stored into the database that is replaced, and the
// restore names it to the operator. The database is the backup's afterwards.
TEST(RestoreJobManager, AJobManagerAskedForOnceTheRestoreIsChosenOpensOnlyAfterTheRestart)
{
    QmlWindowApplication::setJobManagerProgram(jobManagerProgram());
    ASSERT_TRUE(QFileInfo::exists(jobManagerProgram()));
    ASSERT_NE(windows().openJobManagerAction(), nullptr);
    const QString backup = app().getBackupPath() + QStringLiteral("/before-the-notice.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    const QString backupContent = contentOf(backup);

    QByteArray ps;
    ASSERT_NO_FATAL_FAILURE(manualPagePostScript(ps));
    BackendBurst burst(ps, QStringLiteral("during-the-notice"), 300);
    ChildProcess second;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcess byHand;
    byHand.setProcessEnvironment(env);
    byHand.setProcessChannelMode(QProcess::MergedChannels);
    byHand.setWorkingDirectory(binary(QStringLiteral("job-manager")));
    QElapsedTimer byHandStarted;
    QElapsedTimer trayAsked;

    LogCapture log;
    const NoticeRun run = restoreWithNotice(
        backup,
        [&] {
            burst.print(1);
            ChildProcesses::start(second, binary(QStringLiteral("dashboard/TalvexDashboard")),
                         {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
            ChildProcesses::start(byHand, jobManagerProgram(), {QStringLiteral("--start"), QStringLiteral("--ignore-opengl")});
            byHandStarted.start();
        },
        [&](const NoticeRun &r) {
            // The tray menu's entry once the second start has been handled.
            if (second.state() == QProcess::NotRunning && !trayAsked.isValid()) {
                trayAsked.start();
                windows().openJobManagerAction()->trigger();
            }
            // Told on screen, or long enough for it to have been.
            // The one started by hand has ended, or had long enough to.
            const bool byHandSettled = byHand.state() == QProcess::NotRunning || byHandStarted.hasExpired(30000);
            return byHandSettled && trayAsked.isValid() && burst.allDone()
                && (!r.others.isEmpty() || trayAsked.hasExpired(15000));
        },
        [&](NoticeRun &r) {
            r.jobManagersRunning = int(processesOf(jobManagerProgram()).size());
            r.secondConsole = QString::fromUtf8(second.readAll());
            r.secondExit = second.exitCode();
            r.byHandConsole = QString::fromUtf8(byHand.readAll());
            r.byHandExit = byHand.state() == QProcess::NotRunning ? byHand.exitCode() : -1;
        });
    ASSERT_TRUE(run.noticeShown);
    ASSERT_EQ(run.code, kRestartCode) << run.others.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(burst.backends.size(), 1u);
    EXPECT_EQ(burst.backends[0]->exitCode(), 0) << burst.backends[0]->readAllStandardError().toStdString();
    EXPECT_EQ(run.jobManagersRunning, 0) << "a job manager came up on the database about to be replaced";
    EXPECT_EQ(run.secondExit, 0);
    EXPECT_FALSE(run.secondConsole.contains(QStringLiteral("did not answer"))) << run.secondConsole.toStdString();
    // Each ask told, and why; one message on show tells them alike.
    const QString toldJobManager =
        QStringLiteral("The Job Manager cannot be opened while the database is being restored. It opens once the "
                       "program has restarted.");
    EXPECT_EQ(log.lines().filter(QStringLiteral("Warning message recieved:")).filter(toldJobManager).size(), 2);
    EXPECT_FALSE(run.others.filter(toldJobManager).isEmpty()) << run.others.join(QLatin1Char('\n')).toStdString();
    // Started by hand, it told why and ended as a start that failed.
    EXPECT_NE(run.byHandExit, -1) << "the job manager started by hand is still running";
    EXPECT_NE(run.byHandExit, 0) << run.byHandConsole.toStdString();
    EXPECT_TRUE(run.byHandConsole.contains(QStringLiteral("Message answered automatically:"))
                && run.byHandConsole.contains(toldJobManager))
        << run.byHandConsole.toStdString();
    EXPECT_TRUE(app().jobManagerOpened()) << "the restarted dashboard would not open the job manager";
    EXPECT_EQ(app().restoreLocation(), backup);

    // The end of the run as main() makes it.
    app().markRunEnded();
    const bool jobManagerClosed = app().closeJobManager();
    app().deconstruct();
    app().restoreDatabaseFromLocation(app().restoreLocation(), jobManagerClosed);

    const QString database = DatabaseNames::jobDatabasePath();
    EXPECT_EQ(contentOf(database), backupContent);
    EXPECT_TRUE(processesOf(jobManagerProgram()).isEmpty());
    const QStringList told = log.lines().filter(QStringLiteral("Message answered automatically:"));
    EXPECT_TRUE(told.filter(QStringLiteral("Database Restore Error")).isEmpty()) << told.join('\n').toStdString();
    const QStringList lost = told.filter(QStringLiteral("Database Restore"));
    ASSERT_EQ(lost.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(lost[0].contains(QStringLiteral("<li>%1</li>").arg(burst.titles.value(0))))
        << "the print that came in after the choice is lost untold:\n"
        << lost[0].toStdString();
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
