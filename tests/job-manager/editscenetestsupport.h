#pragma once

// What the tests of the job edit dialog in the real main window share: items
// of the scene found, clicked, the dialog frame and its queue, the job list
// and the job edit dialog opened from it, and the dashboard's end of the
// "TalvexDriver" link printing to a raw listener of the test on 127.0.0.1.
#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localserver.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/rawlistener.h"
#include "tests/support/transmittertiming.h"

#include <QApplication>
#include <QJSValue>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
namespace EditSceneTest {

inline ZQuickView *view()
{
    return window().view();
}

// The first item at or below `from` (depth first) that `hit` takes; an item
// that `enter` refuses is passed over with everything below it.
template <typename Hit, typename Enter>
QQuickItem *firstItem(QQuickItem *from, const Hit &hit, const Enter &enter)
{
    if (!from || !enter(from))
        return nullptr;
    if (hit(from))
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = firstItem(child, hit, enter))
            return found;
    return nullptr;
}

template <typename Hit>
QQuickItem *firstItem(QQuickItem *from, const Hit &hit)
{
    return firstItem(from, hit, [](QQuickItem *) { return true; });
}

inline QQuickItem *find(QQuickItem *item, const QString &name)
{
    return firstItem(item, [&](QQuickItem *i) { return i->objectName() == name; });
}

inline QQuickItem *named(const char *name, QQuickItem *from = nullptr)
{
    return find(from ? from : root(), QString::fromLatin1(name));
}

inline QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void click(QQuickItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_TRUE(item);
    QTest::mouseClick(view(), Qt::LeftButton, modifiers, centreOf(item));
}

// A control clicked once it stands where the window draws it, as the
// operator clicks what is on screen. The preview's tools lay their sections
// out anew whenever the selection or the tool changes, in the polish just
// before the next frame: until then a section just shown still lies where it
// was laid out last, over the buttons above it, and its fields take a press
// aimed at a button the operator sees there.
inline void clickWhereDrawn(QQuickItem *item)
{
    ASSERT_TRUE(item);
    click(settledOnScreen(item));
}

inline QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

inline QQuickItem *primaryDialog()
{
    return qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>());
}

// Whether the frame has no dialog left to load: it loads requested dialogs
// one after the other.
inline bool primaryQueueEmpty()
{
    const QVariant queue = frame()->property("primaryQueue");
    if (queue.canConvert<QJSValue>())
        return queue.value<QJSValue>().property(QStringLiteral("length")).toInt() == 0;
    return queue.toList().isEmpty();
}

// The visible, enabled button of that name in the frame's primary area.
inline QQuickItem *areaButton(const char *name)
{
    QQuickItem *button = named(name, named("primaryArea", qobject_cast<QQuickItem *>(frame())));
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

// The window shown at a fixed size on the scene's machine with no dialog
// open (the recent-changes notice of the updated program closed).
inline void showTheBareWindow()
{
    emit window().signal_cancelCurrentDialog();
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    window().resize(1280, 860);
    window().showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
}

// The window made and linked to the dashboard program the test started (in
// place of the test's own dashboard server), shown bare with the machine of
// that id chosen.
inline void showTheWindowLinkedToTheDashboardProgram(int machineId)
{
    programServesTheDashboardLink() = false;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    showTheBareWindow();
    Machines &machines = Machines::inst();
    machines.setCurrentIndex(machines.indexOfItemWithId(machineId), true, false);
    ASSERT_EQ(machines.currentId(), machineId);
}

// The dashboard's restart command told to the program: its loop ends with
// the restart code, and its main window is made again and shown bare, as a
// new start makes it.
inline void restartTheProgramAsTheDashboardAsks()
{
    QTimer::singleShot(0, &window(), [] { program().dashboard->write(QStringLiteral("4"), QVariantList{}); });
    // (Bounded: a restart that never comes ends the loop with 99.)
    QTimer::singleShot(60000, &window(), [] { QCoreApplication::exit(99); });
    ASSERT_EQ(QCoreApplication::exec(), -123456789) << "the program did not start again";
    Program &p = program();
    p.window.reset();
    p.window = std::make_unique<MainWindowJM>(false, Version(QStringLiteral("2.2.15.2")), p.splash.get());
    showTheBareWindow();
}

// A job of the drawing and processes in that folder: the ids of its job,
// settings and drawing rows.
inline std::tuple<int, int, int> addJobRows(const QString &name, int folderId, const QByteArray &drawing,
                                            const QString &processes)
{
    DBMain &db = DBMain::inst();
    const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", processes}});
    const int dataId = addRow(db.jobDataTable(), {{"JobData", drawing}, {"OriginalJobData", drawing}});
    const int jobId = addRow(db.jobTable(), {{"Name", name},
                                             {"FolderID", folderId},
                                             {"SubFolderID", 0},
                                             {"SettingsID", settingsId},
                                             {"JobDataID", dataId}});
    return {jobId, settingsId, dataId};
}

inline QmlJobModel *jobs()
{
    return ListManager::inst()->jobsModel();
}

// The main view's tab view with its four tabs: they load after the window
// is shown.
inline QObject *tabView()
{
    QObject *tabs = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            tabs = root()->property("tabView").value<QObject *>();
            return tabs && tabs->property("tabCount").toInt() == 4;
        },
        10000));
    return tabs;
}

// The job of that name chosen in the job list of that folder, as the
// operator chooses it; false when it does not show there.
inline bool chooseJobInTheList(const QString &name, int folderId)
{
    QObject *tabs = tabView();
    if (!tabs)
        return false;
    tabs->setProperty("currentTab", 1);
    jobs()->setSearchText(QString());
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), folderId, true);
    // The folder's rows arrive from the database thread.
    int row = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < jobs()->count(); ++i)
                if (!jobs()->isFolderRow(i) && jobs()->dataAtIndex(i, "Name").toString() == name)
                    row = i;
            return row >= 0;
        },
        5000));
    if (row < 0)
        return false;
    jobs()->selectItem(row);
    return true;
}

// Quick Print clicked in the list's header, again where it is drawn now
// should the click have missed it as it moved.
inline void clickQuickPrintInTheList()
{
    QSignalSpy asking(ListManager::inst()->jobsModel(), SIGNAL(signal_printCurrentJob(int)));
    for (int tries = 0; tries < 5 && asking.isEmpty(); ++tries) {
        if (tries > 0)
            QTest::qWait(100);
        QQuickItem *button = nullptr;
        ASSERT_EVENTUALLY((button = named("quickPrint")) && button->isVisible(), 5000);
        click(button);
    }
    ASSERT_EQ(asking.count(), 1) << "the click never reached Quick Print";
}

// The job edit dialog asked for the chosen job the way the job list asks
// for it, and once the frame has loaded it, the dialog (null if none).
inline QQuickItem *askForTheJobDialog()
{
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogEditJob)),
                              Q_ARG(QVariant, QVariant()));
    // The frame loads requested dialogs one after the other (the notice of
    // the updated program and its closing may still be queued at start-up).
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() != nullptr; }, 5000));
    return primaryDialog();
}

// The dialog's drawing loaded (the dialog's property of that name true) and
// its process model there, unless the dialog goes meanwhile.
inline void waitForTheJobDialog(const QPointer<QQuickItem> &dialog, const char *loaded)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || dialog->property(loaded).toBool(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dialog || dialog->property("processModel").value<QObject *>() != nullptr; }, 5000));
}

// The page tabs that the dialog shows, left to right.
inline std::vector<QQuickItem *> pageTabs(QQuickItem *dialog)
{
    std::vector<QQuickItem *> tabs;
    firstItem(dialog, [&](QQuickItem *i) {
        if (i->objectName() == QLatin1String("pageTab") && i->isVisible())
            tabs.push_back(i);
        return false;
    });
    std::sort(tabs.begin(), tabs.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x(); });
    return tabs;
}

// That page (0 the first) shown in the dialog's display by a click on its
// tab, as the operator shows it.
inline void showPage(QQuickItem *dialog, QQuickItem *display, int page)
{
    const std::vector<QQuickItem *> tabs = pageTabs(dialog);
    ASSERT_GT(tabs.size(), size_t(page)) << "page tabs";
    QQuickItem *tab = tabs[size_t(page)];
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, tab->mapToScene(QPointF(4, tab->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->property("currentPage").toInt() == page; }, 5000))
        << "page " << page << " not shown";
}

// The job manager's vision objects (its vision system and the displays'
// target) handed to the window's scene as its application object hands
// them, bound to the camera system at those ports; and taken off again,
// the target let go of its machine.
inline void handVisionToTheScene(VisionSystemQml &system, const std::shared_ptr<VisionTargetQml> &target,
                                 int managerPort, int transportPort)
{
    system.registerTarget(target);
    system.setCameraSystemPorts(managerPort, transportPort);
    QQmlContext *context = view()->rootContext();
    system.registerToQml(context, QStringLiteral("vision_refactor"));
    target->registerToQml(context, QStringLiteral("vision_target"));
}

inline void takeVisionFromTheScene(std::shared_ptr<VisionSystemQml> &system, std::shared_ptr<VisionTargetQml> &target)
{
    QQmlContext *context = view()->rootContext();
    context->setContextProperty(QStringLiteral("vision_refactor"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("vision_target"), QVariant::fromValue<QObject *>(nullptr));
    target->disconnectFromMachine();
    target.reset();
    system.reset();
}

// The overhead video of a camera machine started from the preview tab of
// the job edit dialog as the operator starts it: the play button takes a
// click once the camera system is connected (a loaded machine connects after
// the dialog has opened); without the button, the tab's video is switched on.
inline void startTheCameraVideo(QQuickItem *tab)
{
    ASSERT_TRUE(tab->property("allowShowVideoCheckBox").toBool()) << "the camera machine offers no video";
    QQuickItem *play = named("playButton", tab);
    if (!play || !play->isVisible()) {
        tab->setProperty("showVideo", true);
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([play] { return play->isEnabled(); }, 30000)) << "the camera system never connected";
    click(play);
}

// `text` typed into the field or editor `name` below `from` as the operator
// types it: clicked, its text chosen whole and typed over (no Return).
inline void typeOver(QQuickItem *from, const char *name, const QString &text)
{
    QQuickItem *field = named(name, from);
    ASSERT_TRUE(field && field->isVisible()) << name;
    // A field, or a row holding one beside its title.
    if (QQuickItem *inner = field->property("field").value<QQuickItem *>())
        field = inner;
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    // (The fields of a section just shown lie one over the other until it is
    // laid out.)
    clickWhereDrawn(input ? input : field);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(view(), c.toLatin1());
            continue;
        }
        // A letter of no key of its own comes as the text of its key press
        // (both halves of a surrogate pair in one).
        const int length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, view(), Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// The same, and Return.
inline void typeInto(QQuickItem *from, const char *name, const QString &text)
{
    ASSERT_NO_FATAL_FAILURE(typeOver(from, name, text));
    QTest::keyClick(view(), Qt::Key_Return);
}

// A number typed into a field of the preview's tools, with three decimals,
// as the operator's locale writes it (a decimal comma under a German one).
inline void typeInto(QQuickItem *tools, const char *name, double value)
{
    typeInto(tools, name, QLocale().toString(value, 'f', 3));
}

// Where a print file puts ink, in inches from the machine's origin: every
// raster dot set and a point each hundredth of an inch along the pen
// strokes; beside each point whether a stroke (a cut) made it, and the
// power it was made with (-1 where the file set none).
struct Ink {
    QPointF at;
    bool cut = false;
    double power = -1;
};

inline std::vector<Ink> decodedInk(const QByteArray &file)
{
    std::vector<Ink> ink;
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    for (size_t s = 0; s < d.strokes.size(); ++s) {
        const QPolygonF &stroke = d.strokes[s];
        const double power = s < d.pens.size() ? d.pens[s].power : -1;
        for (int i = 0; i < stroke.size(); ++i) {
            ink.push_back({stroke[i], true, power});
            const int steps = i ? int(QLineF(stroke[i - 1], stroke[i]).length() / 0.01) : 0;
            for (int k = 1; k < steps; ++k)
                ink.push_back({QLineF(stroke[i - 1], stroke[i]).pointAt(double(k) / steps), true, power});
        }
    }
    if (d.resolution <= 0)
        return ink;
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        for (int byte = 0; byte < row.bits.size(); ++byte) {
            const auto bits = static_cast<unsigned char>(row.bits[byte]);
            for (int bit = 0; bits && bit < (row.grey ? 1 : 8); ++bit)
                if (row.grey || (bits & (0x80 >> bit)))
                    ink.push_back({QPointF(row.x + (row.grey ? byte : byte * 8 + bit) + 0.5, row.y + 0.5) / d.resolution,
                                   false, row.pen.power});
        }
    return ink;
}

// The dashboard's end of the "TalvexDriver" link in this process, wired as
// the dashboard wires it: what the job manager asks to be printed is
// generated by the dashboard's print queue and sent to the machine, a raw
// TCP listener of the test on 127.0.0.1; the queue's count is told back.
struct DashboardPrinting
{
    RawListener machine;
    SocketCommandHandler handler;
    QMetaObject::Connection commands, prints, counts, opened;

    DashboardPrinting()
    {
        sendPrintsToPort(machine.port);
        commands = QObject::connect(program().dashboard.get(), &LocalServer::signal_commandReady, &handler,
                                    &SocketCommandHandler::handleCommand);
        // Each print read is told back, as the dashboard tells it.
        prints = QObject::connect(&handler, &SocketCommandHandler::signal_requestPrint, &PrintingManager::inst(),
                                  [this](int jobId, int machineId, QTransform transform, QString table) {
                                      PrintingManager::inst().printJob(jobId, machineId, transform, table,
                                                                       handler.printLeftOutToldOf());
                                      program().dashboard->write(QStringLiteral("12"), QVariantList{jobId});
                                  });
        const auto tellCount = [] {
            program().dashboard->write(QStringLiteral("15"), QVariantList{PrintingManager::inst().printQueueModelCount()});
        };
        counts = QObject::connect(&PrintingManager::inst(), &PrintingManager::signal_printQueueModelCountChanged,
                                  program().dashboard.get(), tellCount);
        // Told as the link opens, as the dashboard does.
        tellCount();
        opened = QObject::connect(program().dashboard.get(), &LocalServer::signal_clientConnected, program().dashboard.get(),
                                  tellCount);
    }
    ~DashboardPrinting()
    {
        QObject::disconnect(commands);
        QObject::disconnect(holding);
        QObject::disconnect(prints);
        QObject::disconnect(counts);
        QObject::disconnect(opened);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }

    // The dashboard's commands held back, as a dashboard busy elsewhere
    // does, until they are let through in the order they came.
    std::vector<std::tuple<QString, QString, QVariantList>> held;
    QMetaObject::Connection holding;
    void holdCommands()
    {
        QObject::disconnect(commands);
        holding = QObject::connect(program().dashboard.get(), &LocalServer::signal_commandReady, &handler,
                                   [this](QString id, QString command, QVariantList data) {
                                       held.emplace_back(id, command, data);
                                   });
    }
    void letCommandsThrough()
    {
        QObject::disconnect(holding);
        commands = QObject::connect(program().dashboard.get(), &LocalServer::signal_commandReady, &handler,
                                    &SocketCommandHandler::handleCommand);
        for (auto &[id, command, data] : std::exchange(held, {}))
            handler.handleCommand(id, command, data);
    }
    // The prints asked for among the commands held.
    long printsHeld() const
    {
        return std::count_if(held.cbegin(), held.cend(),
                             [](const auto &command) { return std::get<1>(command) == QLatin1String("8"); });
    }

    // The print file after the `count` the machine had, once it came whole.
    QByteArray file(size_t count)
    {
        std::vector<std::string> got;
        const bool came = QTest::qWaitFor([&] { return (got = machine.received()).size() > count; }, 60000);
        EXPECT_TRUE(came) << "the machine got no print file";
        return came ? QByteArray::fromStdString(got[count]) : QByteArray();
    }
};

// A press at `start`, a move in twenty steps by `by` and a release, the
// keys `modifiers` held all along, as the operator drags.
inline void drag(const QPoint &start, const QPoint &by, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(view(), Qt::LeftButton, modifiers, start);
    for (int step = 1; step <= 20; ++step) {
        const QPoint at = start + by * step / 20;
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(view(), &move);
    }
    QTest::mouseRelease(view(), Qt::LeftButton, modifiers, start + by);
}

// A press at `start`, moves in twenty steps to each of `through` (window
// points) in turn and a release at the last, the keys `modifiers` held all
// along; `between` (when given) runs at the end of the leg of index
// `betweenLeg`, the button still held.
inline void dragThrough(const QPoint &start, const std::vector<QPoint> &through,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier, int betweenLeg = -1,
                        const std::function<void()> &between = {})
{
    QTest::mousePress(view(), Qt::LeftButton, modifiers, start);
    QPoint from = start;
    for (size_t leg = 0; leg < through.size(); ++leg) {
        const QPoint to = through[leg];
        for (int step = 1; step <= 20; ++step) {
            const QPoint at = from + (to - from) * step / 20;
            QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
            QCoreApplication::sendEvent(view(), &move);
        }
        from = to;
        if (int(leg) == betweenLeg && between)
            between();
    }
    QTest::mouseRelease(view(), Qt::LeftButton, modifiers, from);
}

// Window points on a circle round `pivot` through `from`, turned by up to
// `degrees` (clockwise on the screen) in twenty steps.
inline std::vector<QPoint> arcAbout(const QPointF &pivot, const QPointF &from, double degrees)
{
    std::vector<QPoint> path;
    const QPointF arm = from - pivot;
    for (int step = 1; step <= 20; ++step) {
        const double a = degrees * step / 20 * M_PI / 180;
        path.push_back((pivot + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                        arm.x() * std::sin(a) + arm.y() * std::cos(a)))
                           .toPoint());
    }
    return path;
}

// The display's context menu opened by a right click at `at` and the entry
// `entry` of its submenu `submenu` (of the menu itself when `submenu` is
// empty) clicked, as the operator chooses there; false when either is not
// offered.
inline bool chooseInTheContextMenu(const QPoint &at, const QString &submenu, const QString &entry)
{
    // The menu runs its own loop: it is answered from a timer, with clicks.
    bool done = false, chosen = false;
    int tries = 0;
    std::function<void()> answer = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            if (++tries < 100)
                QTimer::singleShot(50, answer);
            else
                done = true;
            return;
        }
        const auto named = [](QMenu *m, const QString &text) -> QAction * {
            for (QAction *a : m->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        if (submenu.isEmpty()) {
            if (QAction *e = named(menu, entry); e && e->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(e).center());
                chosen = true;
            }
            if (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
            done = true;
            return;
        }
        QAction *sub = named(menu, submenu);
        if (!sub || !sub->menu()) {
            menu->close();
            done = true;
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(sub).center());
        QTimer::singleShot(200, [&, sub] {
            QMenu *list = sub->menu();
            if (QAction *e = named(list, entry); e && list->isVisible()) {
                QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->actionGeometry(e).center());
                chosen = true;
            }
            for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
                QApplication::activePopupWidget()->close();
            done = true;
        });
    };
    QTimer::singleShot(50, answer);
    QTest::mousePress(view(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(view(), Qt::RightButton, Qt::NoModifier, at, 10);
    return QTest::qWaitFor([&] { return done && !QApplication::activePopupWidget(); }, 10000) && chosen;
}

} // namespace EditSceneTest
} // namespace
