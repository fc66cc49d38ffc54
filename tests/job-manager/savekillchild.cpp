// A job manager that ends inside a save, for the failing-storage road: the
// job manager's application object and main window over the job database of
// the road (the application-data folder it inherits), the job opened in the
// job edit dialog through the dialog frame, its drawing nudged to the right
// with the arrow key and its name changed, and Save clicked. From the click
// on, its writes past the given number of bytes into a file end the process
// at that write (the kernel's file-size signal, no handler, no core), as a
// kill does; a save that gets through is reported on standard output
// ("saved") and the process then kills itself at once.
//
//   talvex_save_kill_child <job id> <new name> <nudges> <room in bytes> [<page> <end>]
//
// With a page, the drawing of that page (its tab clicked) is the one nudged.
// The end, from the click on Save: "room" as above; "kill:<microseconds>"
// SIGKILL that long after the press of the click (from a thread of its own,
// whatever the program does then, the save made in the release included),
// with no room limit; "term" SIGTERM right after the
// click, answered as the program's main answers it (the end request asks
// about unsaved changes, the messages answer themselves): a program that
// ends so reports "ended" and exits 0, once it has shut down as main does.
//
// "print:<microseconds>" clicks Quick Print in place of Save and SIGKILLs
// the program that long after the click, whether the save, the print
// request or neither got through ("saved" is reported as above, the program
// not killed then); "printterm" clicks Quick Print and SIGTERMs the program
// right after the click, which then ends as with "term"; "printsent" clicks
// Quick Print and, once the save is made and the print it asked for is
// recorded as sent in the job's row (or was told refused), reports the
// job's rows in its job list ("listed <rows> <name of the first>") and
// SIGTERMs the program, which then ends as with "term". "stay" clicks Save
// and leaves the program to itself: it ends only as it ends by itself (its
// link to the dashboard lost, say), reporting "saved" as the save reports
// itself made and "ended" as with "term". "editkill" SIGKILLs the program
// once the drawing is nudged and the name typed, before any click: the
// operator's edit is lost with it. With TALVEX_SAVE_KILL_CHILD_LINKED=1 in its environment
// the program links to the dashboard of the folders it inherits, as the job
// manager does, in place of a command server of its own, and
// TALVEX_SAVE_KILL_CHILD_MACHINE=<id> chooses that machine before the job.
//
// Exit codes when it is not killed: 2 arguments, 3 the job did not open, 4
// the drawing could not be nudged, 5 the save was refused, 6 no answer, 8
// the end request was declined.
#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/keysheldback.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qtalvexapplication.h"
#include "common/utilities/common/terminationsignals.h"
#include "common/utilities/networking/localserver.h"
#include "common/zglobal.h"
#include "job-manager/askedprints.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/startupregistrations.h"

#include "tests/support/dialogframedriver.h"
#include "tests/support/keysinwindow.h"
#include "tests/support/listedjob.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

[[noreturn]] void endWith(int code, const char *why)
{
    std::fprintf(stderr, "save kill child: %s\n", why);
    std::fflush(stderr);
    ::_exit(code);
}

bool selectJob(QmlJobModel *jobs, int jobId)
{
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), 0, true);
    return chooseListedJob(jobs, jobId);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 7)
        endWith(2, "usage: <job id> <new name> <nudges> <room in bytes> [<page> <end>]");
    const int jobId = std::atoi(argv[1]);
    const QString newName = QString::fromUtf8(argv[2]);
    const int nudges = std::atoi(argv[3]);
    const long long room = std::atoll(argv[4]);
    const int page = argc == 7 ? std::atoi(argv[5]) : -1;
    const QByteArray end = argc == 7 ? QByteArray(argv[6]) : QByteArray("room");
    const bool byRoom = end == "room";
    const bool printThenTerm = end == "printterm";
    const bool untilSent = end == "printsent";
    const bool byTerm = end == "term" || printThenTerm || untilSent;
    const bool byPrint = end.startsWith("print:") || printThenTerm || untilSent;
    const bool byItself = end == "stay";
    const bool midEdit = end == "editkill";
    const long long killAfter = end.startsWith("kill:")    ? end.mid(5).toLongLong()
                                : end.startsWith("print:") ? end.mid(6).toLongLong()
                                                           : -1;
    if (!byRoom && !byTerm && !byItself && !midEdit && killAfter < 0)
        endWith(2, "the end is room, term, stay, editkill, kill:<microseconds>, print:<microseconds>, printterm or "
                   "printsent");
    const bool linked = qgetenv("TALVEX_SAVE_KILL_CHILD_LINKED") == "1";
    // The job database is the road's; the program's sockets are its own, with
    // a dashboard command server of its own, so that the road's dashboard
    // keeps its one job manager.
    if (!linked) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR") + "/save-kill-child-" + QByteArray::number(::getpid());
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        ::chmod(runtime.constData(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    }
    ::setenv("TALVEX_MESSAGE_AUTOANSWER", "1", 1);

    JobManagerApplication app(argc, argv);
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::registerQmlVisualTypes();
    ZGlobal::installLibraryHooks();
    StartupRegistrations::registerIntSetMetaType();
    StartupRegistrations::registerVisionMetaTypes();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    std::unique_ptr<LocalServer> dashboard;
    if (!linked) {
        dashboard = std::make_unique<LocalServer>(QTalvexApplication::perUserServerName(QStringLiteral("TalvexDriver")));
        dashboard->startServer();
    }
    MainWindowJM::setMdnsModelFactory(
        [] { return std::make_shared<MdnsInfoModel>(std::make_unique<MdnsClient>(), false); });
    app.startDatabaseThread();
    app.createMainWindow(false, Version());
    MainWindowJM *window = app.mainWindow();
    if (!window)
        endWith(3, "no main window");
    window->resize(1200, 820);
    window->showNormal();
    (void)QTest::qWaitForWindowExposed(window->view());
    QQuickItem *root = window->view()->rootObject();
    DialogFrameDriver d(window->view(), root, root->property("dialogFrame").value<QObject *>());

    if (const int machineId = qEnvironmentVariableIntValue("TALVEX_SAVE_KILL_CHILD_MACHINE"); machineId > 0) {
        // The machine of this database id chosen, as the operator chooses it.
        window->updateMachineList();
        const auto all = Machines::inst().allMachines();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->databaseId() == machineId)
                Machines::inst().setCurrentIndex(i, true, false);
        if (!Machines::inst().currentMachine() || Machines::inst().currentMachine()->databaseId() != machineId)
            endWith(3, "the machine is not listed");
    }
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    if (!jobs || !QTest::qWaitFor([&] { return selectJob(jobs, jobId); }, 20000))
        endWith(3, "the job is not listed");
    DialogCase edit;
    edit.type = DialogTypes::DialogEditJob;
    edit.name = QStringLiteral("DialogEditJob");
    QString why;
    QQuickItem *dialog = d.open(edit, &why);
    if (!dialog || !QTest::qWaitFor([&] { return dialog->property("svgLoaded").toBool(); }, 30000))
        endWith(3, "the job edit dialog did not open");
    QQuickItem *display = findItem(dialog, QStringLiteral("jobDisplay"));
    QObject *info = display ? display->property("info").value<QObject *>() : nullptr;
    if (!info)
        endWith(3, "no display");
    if (page >= 0) {
        // The page's tab clicked, as the operator shows a page.
        QList<QQuickItem *> tabs;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *from) {
            for (QQuickItem *child : from->childItems()) {
                if (child->objectName() == QLatin1String("pageTab") && child->isVisible())
                    tabs << child;
                collect(child);
            }
        };
        if (!QTest::qWaitFor([&] { tabs.clear(); collect(dialog); return tabs.size() > page; }, 10000))
            endWith(3, "the page has no tab");
        QQuickItem *tab = tabs.at(page);
        QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier,
                          tab->mapToScene(QPointF(3, tab->height() / 2)).toPoint());
        if (!QTest::qWaitFor([&] { return display->property("currentPage").toInt() == page; }, 5000))
            endWith(3, "the page is not shown");
    }
    // Another program's window may have the keyboard as this one comes up
    // (the dashboard's, which took it with a job while no other window had
    // it): the operator then goes to the job manager's window and the
    // drawing before the next key. Once there, a job coming in leaves the
    // keyboard with it. Tried for up to 30 s.
    constexpr int kKeyTries = 15;
    const auto backToTheDrawing = [&] {
        KeysInWindow::backTo(window->view());
        if (!display->hasActiveFocus())
            display->forceActiveFocus();
    };
    d.click(display);
    display->forceActiveFocus();
    const auto selected = [&] { return info->property("hasSelectedItems").toBool(); };
    for (int tries = 0; tries < kKeyTries && !selected(); ++tries) {
        backToTheDrawing();
        QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
        (void)QTest::qWaitFor(selected, 2000);
    }
    // What the keys met, for a case that fails.
    const auto tellWhatTheKeysMet = [&](double left, double was) {
        const QQuickItem *focus = window->view()->activeFocusItem();
        std::fprintf(stderr,
                     "save kill child: window active %d, focus window ours %d, drawing has the keyboard %d (it is "
                     "with %s \"%s\"), X keyboard with another program %d, selected %d, editable %d, selection left %.6f "
                     "(was %.6f)\n",
                     int(window->view()->isActive()), int(QGuiApplication::focusWindow() == window->view()),
                     int(display->hasActiveFocus()), focus ? focus->metaObject()->className() : "nothing",
                     focus ? qPrintable(focus->objectName()) : "",
                     int(KeysHeldBack::keyboardWithAnotherProgram(window)), int(selected()),
                     int(info->property("canInteractWithArtwork").toBool()), left, was);
    };
    if (!selected()) {
        tellWhatTheKeysMet(0, 0);
        endWith(4, "Ctrl+A selected nothing");
    }
    const QRectF before = info->property("selectionRectInInches").toRectF();
    const auto moved = [&] { return info->property("selectionRectInInches").toRectF().left() > before.left(); };
    for (int tries = 0; tries < kKeyTries && !moved(); ++tries) {
        for (int i = 0; i < nudges; ++i) {
            backToTheDrawing();
            QTest::keyClick(window->view(), Qt::Key_Right);
        }
        (void)QTest::qWaitFor(moved, 2000);
    }
    if (!moved()) {
        tellWhatTheKeysMet(info->property("selectionRectInInches").toRectF().left(), before.left());
        endWith(4, "the arrow key did not move the drawing");
    }
    QQuickItem *name = findItem(dialog, QStringLiteral("nameField"));
    if (!name)
        endWith(3, "no name field");
    name->setProperty("text", newName);
    std::printf("moved %.6f\n", info->property("selectionRectInInches").toRectF().left() - before.left());
    std::fflush(stdout);
    if (midEdit) {
        struct rlimit none {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        ::raise(SIGKILL);
    }

    auto *model = qobject_cast<QmlJobModel *>(dialog->property("model").value<QObject *>());
    QQuickItem *save = byPrint ? findItem(dialog, QStringLiteral("quickPrintButton"))
                               : d.areaButton(false, QStringLiteral("saveButton"));
    if (!model || !save || !QTest::qWaitFor([&] { return save->isEnabled(); }, 10000))
        endWith(3, "no Save");
    QObject::connect(model, &QmlJobModel::signal_jobDataSavedToDatabase, [byTerm, byPrint, byItself] {
        // Right after the save reported itself made.
        std::printf("saved\n");
        std::fflush(stdout);
        if (!byTerm && !byPrint && !byItself)
            ::raise(SIGKILL);
    });
    QObject::connect(model, &QmlJobModel::signal_jobDataSaveFailed, [] { endWith(5, "the save was refused"); });

    struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    if (byRoom) {
        // From here on the disk has that much room, and a write past it ends
        // the program.
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(room);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    TerminationSignals termination;
    if (byTerm) {
        app.watchEndRequests(termination);
        // Declined, the program keeps running with the edit.
        QObject::connect(&termination, &TerminationSignals::signal_received, &app, [&termination] {
            QTimer::singleShot(0, [&termination] {
                if (!termination.requested())
                    endWith(8, "the end request was declined");
            });
        });
    }
    const auto killLater = [killAfter] {
        std::thread([killAfter] {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfter));
            ::raise(SIGKILL);
        }).detach();
    };
    if (killAfter >= 0 && !byPrint) {
        // The kill counts from the press on Save: the save is made while
        // the click's release is handled, and with the kill counted from the
        // click's return a quick save had been made and reported before its
        // time even began to run (under load the program was then never
        // killed inside its save).
        QQuickItem *button = settledOnScreen(save);
        if (!button)
            endWith(3, "no Save");
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(window->view(), at);
        QTest::mousePress(window->view(), Qt::LeftButton, Qt::NoModifier, at);
        killLater();
        QTest::mouseRelease(window->view(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        d.click(save);
        if (byTerm && !untilSent)
            ::raise(SIGTERM);
        if (killAfter >= 0)
            killLater();
    }
    bool saved = false, asked = false;
    QObject::connect(model, &QmlJobModel::signal_jobDataSavedToDatabase, [&saved] { saved = true; });
    QTimer sent;
    if (untilSent) {
        // The print leaves once the save is made; it is let go here once the
        // job's row records it as sent, or the dashboard told it refused.
        sent.setInterval(200);
        QObject::connect(&sent, &QTimer::timeout, &app, [&] {
            asked = asked || AskedPrints::ofProgram().pending() > 0;
            if (!saved || !asked || !AskedPrints::ofProgram().unconfirmed().isEmpty())
                return;
            sent.stop();
            ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), 0, true);
            int rows = 0;
            QString first;
            for (int i = 0; i < jobs->count(); ++i)
                if (!jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == jobId && rows++ == 0)
                    first = jobs->dataAtIndex(i, "Name").toString();
            std::printf("listed %d %s\n", rows, qPrintable(first));
            std::fflush(stdout);
            ::raise(SIGTERM);
        });
        sent.start();
    }
    if (untilSent)
        QTimer::singleShot(240000, &app, [] { endWith(6, "the print was not sent"); });
    else if (!byItself)
        QTimer::singleShot(60000, &app, [] { endWith(6, "no answer to Save"); });
    else
        QTimer::singleShot(120000, &app, [] { endWith(6, "the program did not end by itself"); });
    // Left to itself, an end asked for while the click was handled (before
    // the loop runs) is read here, as the program's main reads it.
    int code = 0;
    if (!byItself || !window->exitIsPending(&code))
        code = app.exec();
    if (!byTerm && !byItself)
        return 7;
    app.shutdown();
    JobManagerApplication::closeDatabases();
    std::printf("ended %d\n", code);
    std::fflush(stdout);
    ::_exit(code);
}
