// The dashboard's windows built as the program builds them (offscreen): the
// scene and its context objects, the tray menu, the main window's state, the
// program settings page driving the configuration, the troubleshooting page
// and the incoming-job dialog.
#include "tests/dashboard/dashboardwindowstestsupport.h"

#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "dashboard/mainwindowdashboard.h"
#include "common/qmlmodels/qmlmodel.h"
#include "dashboard/print-generation/printingmanager.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

using DashboardWindowsTest::contextObject;
using DashboardWindowsTest::FakeIncomingJobs;
using DashboardWindowsTest::windows;

namespace {

// Finds a QML object by its objectName at any depth. A null parent gives null, so lookups can be
// nested, and the caller has to check the result wherever the object may be missing. List
// delegates are not found this way; findItem further down is for those.
QObject *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

// Looked up afresh on each call, so no test keeps a pointer of its own between tests.
QObject *settingsDialog()
{
    return child(windows().programSettingsObject(), "programSettingsDialog");
}

QObject *troubleshooting()
{
    return windows().troubleshootingDialog();
}

// Picks the lines that point to a broken script out of the captured log: unresolved names, wrong
// types, and whatever message carries a QML file with a position, such as "PrintQueue.qml:12:
// ...". The last kind takes in plain QML warnings too, so a test that expects an empty list also
// fails on those.
QStringList scriptErrors(const LogCapture &log)
{
    QStringList found;
    for (const QString &line : log.lines())
        if (line.contains("ReferenceError") || line.contains("TypeError") || line.contains(".qml:"))
            found << line;
    return found;
}

} // namespace

TEST(DashboardWindows, SceneHasItsContextObjectsAndWindows)
{
    // The capture starts before windows() is called, so that messages logged during that call are
    // part of the check at the end of the test.
    LogCapture log;
    DashboardWindows &w = windows();
    ASSERT_TRUE(w.mainWindow());
    QQuickItem *root = w.rootItem();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->objectName(), "mainWindowObject");
    // (The vision facades belong to the program's application object, which
    // a test program does not have.)
    for (const char *name : {"manager", "translator", "jobs", "machs", "preview",
                             "mainwindow", "unitHandler", "font_metrics", "colors", "undo_redo", "config", "printing",
                             "new_job_handler", "troubleshooter", "printqueue", "printmanager"})
        EXPECT_TRUE(contextObject(name)) << name;
    // The name is registered but holds a null object. A variant with a null pointer is still
    // valid, while a name that was never set gives an invalid one. QML that reads the name
    // therefore gets null and no ReferenceError, which the two checks together pin down.
    EXPECT_TRUE(w.engine()->rootContext()->contextProperty("sorvek_vision").isValid());
    EXPECT_EQ(contextObject("sorvek_vision"), nullptr);
    EXPECT_EQ(contextObject("mainwindow"), w.mainWindow());

    ASSERT_TRUE(troubleshooting());
    EXPECT_TRUE(qobject_cast<QWindow *>(troubleshooting()));
    QWindow *settings = w.programSettingsWindow();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->objectName(), "programSettingsWindow");
    EXPECT_EQ(settings->title(), "Talvex Settings");
    EXPECT_FALSE(settings->isVisible());
    // QML and C++ have to look at the same model and manager. A second instance under these names
    // would load without an error and show an empty queue.
    EXPECT_EQ(contextObject("printqueue"), static_cast<QObject *>(PrintingManager::inst().printQueueModel()));
    EXPECT_EQ(contextObject("printmanager"), static_cast<QObject *>(&PrintingManager::inst()));
    // The print-queue window is made hidden; closing it only hides it.
    QWindow *queue = w.printQueueWindow();
    ASSERT_TRUE(queue);
    EXPECT_EQ(w.printQueueObject(), static_cast<QObject *>(queue));
    EXPECT_EQ(queue->objectName(), "printQueueWindow");
    EXPECT_EQ(queue->title(), "Print Queue");
    EXPECT_EQ(queue->width(), 400);
    EXPECT_FALSE(queue->isVisible());
    w.showPrintQueueWindow();
    EXPECT_TRUE(queue->isVisible());
    EXPECT_TRUE(w.printQueueObject()->property("visible").toBool());
    // Closes the window as its title bar would. Both the C++ window and the QML property have to
    // report it hidden afterwards.
    queue->close();
    EXPECT_FALSE(queue->isVisible());
    EXPECT_FALSE(w.printQueueObject()->property("visible").toBool());
    // Still the same pointer: the window outlives being closed, so pointers to it stay good and it
    // can be shown again.
    EXPECT_EQ(w.printQueueWindow(), queue);

    // Built shown and hidden again.
    EXPECT_FALSE(w.mainWindow()->isVisible());
    // Gives bindings and timers that run only from the event loop a chance to log their errors
    // before the log is read.
    QTest::qWait(50);
    EXPECT_TRUE(scriptErrors(log).isEmpty()) << scriptErrors(log).join("\n").toStdString();
}

TEST(DashboardWindows, EveryQmlFileLoadsWithTheRealContextObjects)
{
    for (const char *url : {"qrc:/main/QmlWindow.qml", "qrc:/main/ProgramSettings.qml", "qrc:/main/Troubleshooting.qml",
                            "qrc:/main/PrintQueue.qml", "qrc:/dialogcomponents/DirectPrintDialog.qml",
                            "qrc:/dialogcomponents/PrintFileDialog.qml",
                            "qrc:/dialogcomponents/ProgramSettingsDialog.qml",
                            "qrc:/dialogcomponents/RecentChangesDialog.qml",
                            "qrc:/dialogcomponents/IncomingJobDialog.qml"}) {
        // A capture for each file, so that an error is reported under the file that caused it.
        LogCapture log;
        QQmlComponent component(windows().engine(), QUrl(QString::fromLatin1(url)));
        ASSERT_TRUE(component.isReady()) << url << ": " << component.errorString().toStdString();
        // create() hands the object to the caller. It is declared after the component and so
        // destroyed before it, at the end of each turn of the loop.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << url;
        // A bare item has no window to give it a size. With 700 x 500 its layout is worked out
        // with real dimensions; roots that are not items, such as windows, bring their own.
        if (auto *item = qobject_cast<QQuickItem *>(object.get()))
            item->setSize(QSizeF(700, 500));
        // Some of the work of a new scene is put off to the event loop, and errors from it would
        // be missed without this pause.
        QTest::qWait(30);
        EXPECT_TRUE(scriptErrors(log).isEmpty()) << url << "\n" << scriptErrors(log).join("\n").toStdString();
    }
}

// The print-queue scene's loading is logged: an error at critical level with
// the component's text, anything else at debug level.
TEST(DashboardWindows, PrintQueueSceneLoadingIsLogged)
{
    DashboardWindows &w = windows();
    LogCapture log;
    w.updateQmlPrintQueueStatus(QQmlComponent::Ready);
    // The number is logged with six significant digits, so 0.3333333333 is looked for as 0.333333
    // below.
    w.updateQmlPrintQueueProgress(0.3333333333);
    EXPECT_TRUE(log.contains(QStringLiteral("Print Queue Qml Status")));
    EXPECT_TRUE(log.contains(QStringLiteral("Print Queue Qml Progress 0.333333")));
    EXPECT_FALSE(log.contains(QStringLiteral("Failed to load Print Queue QML!")));
    // Emptied so that the failure message found below can only come from the error status.
    log.clear();
    w.updateQmlPrintQueueStatus(QQmlComponent::Error);
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to load Print Queue QML!")));
}

TEST(DashboardWindows, WindowRequestsBeforeTheMainWindowExistDoNothing)
{
    // Constructed but given no main window or scene. Each request has to notice that and return,
    // leaving a line in the log.
    DashboardWindows early;
    LogCapture log;
    early.showNormal();
    early.hideWindow();
    early.showProgramSettingsWindow();
    early.hidePrintQueueWindow();
    early.showTroubleshootingWindow();
    EXPECT_FALSE(early.windowIsVisible());
    // Counted, not just looked for: a request that fell silent or complained twice would change
    // the number.
    EXPECT_EQ(log.count("Tried to get window handle before main window was initialized."), 2);
    EXPECT_EQ(log.count("Couldn't Find window"), 2);
}

TEST(DashboardWindows, TrayMenuEntriesAndTheirActions)
{
    DashboardWindows &w = windows();
    ASSERT_TRUE(w.trayMenu());
    QStringList texts;
    for (QAction *a : w.trayMenu()->actions())
        texts << a->text();
    // Comparing whole lists checks the order of the entries as well as their texts. The ampersand
    // marks the shortcut letter and is part of the text.
    EXPECT_EQ(texts, (QStringList{"&Hide Dashboard", "&Show Dashboard", "&Open Job Manager", "&Print Queue",
                                  "&Talvex Settings", "&Quit (Not Recommended)"}));
    EXPECT_EQ(w.trayIcon()->toolTip(), "Talvex Laser, Inc.");
    EXPECT_FALSE(w.trayIcon()->icon().isNull());

    // The windows are shared between tests, so the test first brings them to a known state. Of the
    // hide and show entries the one that would change something is visible, and the two swap
    // whenever the window is shown or hidden.
    w.hide();
    EXPECT_FALSE(w.hideAction()->isVisible());
    EXPECT_TRUE(w.showAction()->isVisible());

    w.showAction()->trigger();
    EXPECT_TRUE(w.windowIsVisible());
    EXPECT_TRUE(w.hideAction()->isVisible());
    EXPECT_FALSE(w.showAction()->isVisible());

    // A click on the icon toggles; the context-menu request does not.
    w.activate(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(w.windowIsVisible());
    w.activate(QSystemTrayIcon::Context);
    EXPECT_FALSE(w.windowIsVisible());
    w.activate(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(w.windowIsVisible());

    // The close button only hides the window.
    QCloseEvent close;
    // sendEvent returns once the window has handled the event. The event has to come back not
    // accepted, as Qt would otherwise carry on with the close itself.
    QCoreApplication::sendEvent(w.mainWindow(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(w.windowIsVisible());
    EXPECT_TRUE(w.showAction()->isVisible());

    // Opening the job manager and quitting are only requested by signal. Nothing in this test acts
    // on them, so the test program keeps running after the quit entry is triggered.
    QSignalSpy openJm(&w, &DashboardWindows::requestOpenJobManager);
    QSignalSpy quit(&w, &DashboardWindows::requestQuit);
    w.openJobManagerAction()->trigger();
    w.quitAction()->trigger();
    EXPECT_EQ(openJm.size(), 1);
    ASSERT_EQ(quit.size(), 1);
    EXPECT_EQ(quit.at(0).at(0).toInt(), 0);

    w.settingsAction()->trigger();
    // Checked twice, on the window and on the QML property, since a window shown from C++ and a
    // property left behind in QML would disagree.
    EXPECT_TRUE(w.programSettingsWindow()->isVisible());
    EXPECT_TRUE(w.programSettingsObject()->property("visible").toBool());
    // The window's own hide request.
    QMetaObject::invokeMethod(w.programSettingsObject(), "hideWindow");
    EXPECT_FALSE(w.programSettingsWindow()->isVisible());
}

TEST(DashboardWindows, MainWindowStateIsRememberedAndMinimisingReportsHidden)
{
    DashboardWindows &w = windows();
    w.showNormal();
    MainWindowDashboard *main = w.mainWindow();
    // The spy is set up after the window is shown, so the single report expected below belongs to
    // the minimising.
    QSignalSpy hidden(main, &MainWindowDashboard::signal_dashboardWindowHidden);
    // Starts from false so that the true found after maximising must have been written by the
    // state change.
    ASSERT_TRUE(Config::inst().setOpenDasboardAsMaximized(false));
    main->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(Config::inst().openDasboardAsMaximized());
    // Going back to the normal state is stored as well, so the setting follows in both directions.
    main->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(Config::inst().openDasboardAsMaximized());
    main->setWindowState(Qt::WindowMinimized);
    // One report for one minimising. The tray entries depend on knowing that the window went out
    // of sight.
    EXPECT_EQ(hidden.size(), 1);
    EXPECT_FALSE(Config::inst().openDasboardAsMaximized()); // minimising stores nothing

    // Shown from hidden with the setting on, the window ends maximised.
    w.hide();
    ASSERT_TRUE(Config::inst().setOpenDasboardAsMaximized(true));
    w.showNormal();
    // The window system may apply the state later, hence the wait. The state is a set of flags, so
    // the maximised bit is tested and not the whole value.
    ASSERT_EVENTUALLY(main->windowState() & Qt::WindowMaximized, 10000);
    // Returning to the normal state also writes the setting back to false, which leaves the shared
    // configuration as the test found it above.
    main->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(Config::inst().openDasboardAsMaximized());
    w.hide();
}

TEST(DashboardWindows, WindowButtonsOfTheMainView)
{
    DashboardWindows &w = windows();
    QQuickItem *root = w.rootItem();
    // The print-queue button shows the queue's row count.
    QQmlComponent queueComponent(w.engine());
    // The button only needs something with a row count, so a small list model takes the place of
    // the real queue. Its two elements have to show as "2".
    queueComponent.setData("import QtQuick 2.0\nListModel { ListElement { a: 1 } ListElement { a: 2 } }", QUrl());
    std::unique_ptr<QObject> queue(queueComponent.create());
    ASSERT_TRUE(queue);
    w.engine()->rootContext()->setContextProperty("printqueue", queue.get());
    EXPECT_EQ(child(root, "printQueueCount")->property("text").toString(), "2");
    w.engine()->rootContext()->setContextProperty("printqueue", nullptr);
    EXPECT_EQ(child(root, "printQueueCount")->property("text").toString(), "0");
    // Gives the context its real queue model again. The print-queue window test reads its count
    // through this same button.
    PrintingManager::inst().setQmlEngine(w.engine());

    // Signals declared in QML have no C++ member to point to, so they are spied on by their text
    // signature. The job manager request is a C++ signal and uses the pointer form.
    QSignalSpy settings(root, SIGNAL(showProgramSettings()));
    QSignalSpy jobManager(&w, &DashboardWindows::requestOpenJobManager);
    QSignalSpy printQueue(root, SIGNAL(showPrintQueue()));
    // Calls the button's clicked signal by name. This tests what is connected to the button and
    // needs neither a visible window nor a mouse position.
    QMetaObject::invokeMethod(child(root, "settingsButton"), "clicked");
    QMetaObject::invokeMethod(child(root, "jobManagerButton"), "clicked");
    QMetaObject::invokeMethod(child(root, "printQueueButton"), "clicked");
    EXPECT_EQ(settings.size(), 1);
    EXPECT_EQ(jobManager.size(), 1);
    EXPECT_EQ(printQueue.size(), 1);
    // The click has to go all the way: the spy above shows that the view asked, this shows that
    // the window was opened in answer.
    EXPECT_TRUE(w.programSettingsWindow()->isVisible());
    w.hideProgramSettingsWindow();
    QMetaObject::invokeMethod(child(root, "troubleshootingButton"), "clicked");
    EXPECT_TRUE(qobject_cast<QWindow *>(troubleshooting())->isVisible());
    QMetaObject::invokeMethod(troubleshooting(), "close");
}

TEST(DashboardWindows, ReceivingJobNoticeNamesTheJob)
{
    // Without a system tray (as here) the notice goes to the log.
    LogCapture log;
    windows().showReceivingJobMessage("Coaster lid");
    // A job without a name still gets its notice, which is why the first line of the text is
    // counted twice below and the name looked for only once.
    windows().showReceivingJobMessage(QString());
    EXPECT_TRUE(log.contains("A print job is being received!\nCoaster lid"));
    EXPECT_EQ(log.count("A print job is being received!"), 2);
}

TEST(DashboardWindows, ScreenDpiReachesTheQmlManager)
{
    DashboardWindows &w = windows();
    // Emitted by hand in place of moving the window to another screen. The value has to arrive at
    // the manager unchanged.
    emit w.mainWindow()->signal_newScreenDPI(144.0);
    EXPECT_DOUBLE_EQ(w.qmlManager()->screenDPI(), 144.0);
}

// ---- program settings ------------------------------------------------------

struct SwitchCase {
    // Also used as the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char *name;
    const char *object;
    // Member pointers to the getter and the setter of one setting. They let one test body serve
    // every switch in the table.
    bool (Config::*read)() const;
    bool (Config::*write)(bool);
    // True where the switch says the opposite of what is stored. The switch that asks before
    // deleting a machine is on while noDelConfirmMachines is false.
    bool inverted;
};

// Holds no setup of its own: the settings window and the configuration are shared, and a case
// starts from whatever the one before left.
class SettingsSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(SettingsSwitches, SwitchWritesTheSettingAndFollowsIt)
{
    const SwitchCase c = GetParam();
    QObject *row = child(settingsDialog(), c.object);
    ASSERT_TRUE(row) << c.object;
    Config &config = Config::inst();
    // Three values make sure of a real change in both directions. If the setting already matches
    // true, the first step changes nothing, but the step to false and the one back to true still
    // do.
    for (bool on : {true, false, true}) {
        ASSERT_TRUE(row->setProperty("checked", on));
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator. With an inverted case, switching on has to store false.
        EXPECT_EQ((config.*c.read)(), c.inverted ? !on : on) << c.name << " " << on;
    }
    // A change made elsewhere shows at once.
    for (bool stored : {false, true}) {
        // Goes round the window and writes straight to the configuration. The switch has to follow
        // by its change notice, without the page being opened again. Both kinds of case end with
        // true stored.
        ASSERT_TRUE((config.*c.write)(stored));
        EXPECT_EQ(row->property("checked").toBool(), c.inverted ? !stored : stored) << c.name << " " << stored;
    }
}

// One row for each switch, run as a test of its own, for example
// Pages/SettingsSwitches.SwitchWritesTheSettingAndFollowsIt/AutoOpenJM. The last field is true for
// the four confirmations and for line stitching, whose settings are stored as "do not". A new
// switch needs a row here, with that field chosen by how its setting is worded.
INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsSwitches,
    ::testing::Values(SwitchCase{"AutoOpenJM", "autoOpenJMSwitch", &Config::autoOpenJM, &Config::setAutoOpenJM, false},
                      SwitchCase{"DiscardAfterPrint", "autoDiscardSwitch", &Config::autoDiscardAfterPrint, &Config::setAutoDiscardAfterPrint, false},
                      SwitchCase{"AutoExtendMargins", "autoExtendMarginsSwitch", &Config::autoExtendMarginsForNewJobs, &Config::setAutoExtendMarginsForNewJobs, false},
                      SwitchCase{"CloseAfterSave", "closeAfterSaveSwitch", &Config::autoCloseAfterSaveJM, &Config::setAutoCloseAfterSaveJM, false},
                      SwitchCase{"CloseAfterPrint", "closeAfterPrintSwitch", &Config::autoCloseAfterPrintJM, &Config::setAutoCloseAfterPrintJM, false},
                      SwitchCase{"ConfirmMachines", "confirmMachinesSwitch", &Config::noDelConfirmMachines, &Config::setNoDelConfirmMachines, true},
                      SwitchCase{"ConfirmFolders", "confirmFoldersSwitch", &Config::noDelConfirmFolders, &Config::setNoDelConfirmFolders, true},
                      SwitchCase{"ConfirmSubfolders", "confirmSubfoldersSwitch", &Config::noDelConfirmSubfolders, &Config::setNoDelConfirmSubfolders, true},
                      SwitchCase{"ConfirmItems", "confirmItemsSwitch", &Config::noDelConfirmItems, &Config::setNoDelConfirmItems, true},
                      SwitchCase{"LineStitching", "lineStitchingSwitch", &Config::lineStitchDisabled, &Config::setLineStitchDisabled, true},
                      SwitchCase{"SeparateWhitespace", "separateWhitespaceSwitch", &Config::separateWhitespaceFromNewJobs, &Config::setSeparateWhitespaceFromNewJobs, false},
                      SwitchCase{"ProxySolution", "proxySolutionSwitch", &Config::proxySolutionEnabled, &Config::setProxySolutionEnabled, false},
                      SwitchCase{"VideoOn", "videoOnSwitch", &Config::videoOnByDefault, &Config::setVideoOnByDefault, false}),
    [](const ::testing::TestParamInfo<SwitchCase> &info) { return std::string(info.param.name); });

TEST(ProgramSettings, NewJobSettingsComboStoresIndexPlusOne)
{
    QObject *combo = child(settingsDialog(), "newJobSettingsCombo");
    ASSERT_TRUE(combo);
    // What the combo emits when the user picks an entry. The entry at index 2 has to be stored as
    // 3, and the combo then shows the stored value, 3 - 1 = 2.
    QMetaObject::invokeMethod(combo, "itemSelected", Q_ARG(int, 2));
    EXPECT_EQ(Config::inst().defaultSettingsType(), 3);
    EXPECT_EQ(combo->property("currentIndex").toInt(), 2);
    // The other direction: a stored 1 selects the first entry.
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(1));
    EXPECT_EQ(combo->property("currentIndex").toInt(), 0);
    // The obsolete stored value selects no entry.
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(0));
    // 0 - 1 gives -1, which a combo box shows as no selection, so an old configuration does not
    // pass for the first entry.
    EXPECT_EQ(combo->property("currentIndex").toInt(), -1);
    // Leaves a value that has an entry, for the tests that share this window.
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(3));
}

TEST(ProgramSettings, HairlineThresholdInTheCurrentUnitWithinItsLimits)
{
    QObject *row = child(settingsDialog(), "hairlineThresholdRow");
    ASSERT_TRUE(row);
    UnitHandler::inst().setUnit(2); // millimetres
    ASSERT_TRUE(row->setProperty("text", "0.05"));
    // The setting is kept in inches whatever unit is shown: 0.05 mm is stored as about 0.0019685.
    EXPECT_NEAR(Config::inst().hairlineThreshold(), 0.05 / 25.4, 1e-9);
    // 3000 mm are about 118 inches. The entry is refused and the last good value stays; it is not
    // cut down to the limit.
    ASSERT_TRUE(row->setProperty("text", "3000")); // above 100 inches
    EXPECT_NEAR(Config::inst().hairlineThreshold(), 0.05 / 25.4, 1e-9);
    // Text that is no number is refused in the same way and does not count as 0.
    ASSERT_TRUE(row->setProperty("text", "not a number"));
    EXPECT_NEAR(Config::inst().hairlineThreshold(), 0.05 / 25.4, 1e-9);
    // Without focus the field shows the stored value again, in the unit.
    ASSERT_TRUE(Config::inst().setHairlineThreshold(0.00312345));
    // The field takes up a value set from outside only once pending events have run.
    QCoreApplication::processEvents();
    // 0.00312345 inches are 0.079336 mm, shown with four decimals.
    EXPECT_EQ(row->property("text").toString(), "0.0793");
    // Showing it in another unit does not round the stored value.
    UnitHandler::inst().setUnit(0);
    EXPECT_EQ(row->property("text").toString(), "0.0031");
    // The display shows 0.0031, but the stored value keeps all its digits. Had the field written
    // its text back, 0.0031 would be stored here, or about 0.003122 by way of the rounded
    // millimetres.
    EXPECT_DOUBLE_EQ(Config::inst().hairlineThreshold(), 0.00312345);
}

TEST(ProgramSettings, SaveAsksForARestartOnlyWhenLanguageOrUnitChanged)
{
    DashboardWindows &w = windows();
    QObject *dialog = settingsDialog();
    QObject *window = w.programSettingsObject();
    QSignalSpy restart(&w, &DashboardWindows::requestProgramRestart);
    QVariant changed;
    // QML functions return a variant, so the result has to be fetched as QVariant and not as bool.
    // It tells whether a change needs the restart; nothing was touched yet, so it is false.
    QMetaObject::invokeMethod(dialog, "save", Q_RETURN_ARG(QVariant, changed));
    EXPECT_FALSE(changed.toBool());
    EXPECT_EQ(restart.size(), 0);
    EXPECT_FALSE(child(dialog, "restartNote")->property("visible").toBool());

    QObject *unit = child(dialog, "unitCombo");
    // Only a change if the unit in use is not 1 already. Choosing it brings up the note at once,
    // while the unit itself changes only with the save below.
    ASSERT_TRUE(unit->setProperty("currentIndex", 1));
    EXPECT_TRUE(child(dialog, "restartNote")->property("visible").toBool());
    QMetaObject::invokeMethod(window, "hideWindow"); // keep the window state independent
    QObject *border = child(window, "programSettingsBorder");
    ASSERT_TRUE(border);
    // The save button of the window's frame, which runs the same save and turns its result into
    // the restart request.
    QMetaObject::invokeMethod(border, "saveButtonClicked");
    EXPECT_EQ(restart.size(), 1);
    EXPECT_EQ(UnitHandler::inst().unitType(), 1);
    // Before the restart the application stores them.
    w.storeLanguageAndUnit();
    EXPECT_EQ(Config::inst().unitType(), 1);
    EXPECT_EQ(Config::inst().language(), "English");

    // Going back is a change like the first one, so it asks for a restart again and the count
    // reaches 2. Storing it afterwards keeps the later tests on unit 0.
    ASSERT_TRUE(unit->setProperty("currentIndex", 0));
    QMetaObject::invokeMethod(border, "saveButtonClicked");
    EXPECT_EQ(restart.size(), 2);
    EXPECT_EQ(UnitHandler::inst().unitType(), 0);
    w.storeLanguageAndUnit();
}

TEST(ProgramSettings, AnotherLanguageIsAppliedBySaveWithOneRestartRequest)
{
    DashboardWindows &w = windows();
    QObject *dialog = settingsDialog();
    QObject *language = child(dialog, "languageCombo");
    QObject *border = child(w.programSettingsObject(), "programSettingsBorder");
    QSignalSpy restart(&w, &DashboardWindows::requestProgramRestart);
    // Taken from the translator as the language in use. The test relies on it being the first
    // entry, as it goes back to index 0 at the end.
    const QString english = w.translator()->languageName();
    ASSERT_TRUE(language->setProperty("currentIndex", 1));
    // The name is read from the combo, so the test does not depend on which language comes second.
    const QString chosen = language->property("currentText").toString();
    ASSERT_NE(chosen, english);
    QMetaObject::invokeMethod(border, "saveButtonClicked");
    // One request although choosing a language touches the whole window; a second one would
    // restart the program twice.
    EXPECT_EQ(restart.size(), 1);
    EXPECT_EQ(w.translator()->languageName(), chosen);
    // Cancel (also run after Save) shows the current choices again.
    EXPECT_EQ(language->property("currentText").toString(), chosen);
    // The later tests compare English texts, so the language has to be changed back here.
    ASSERT_TRUE(language->setProperty("currentIndex", 0));
    QMetaObject::invokeMethod(border, "saveButtonClicked");
    EXPECT_EQ(restart.size(), 2);
    EXPECT_EQ(w.translator()->languageName(), english);
}

TEST(ProgramSettings, RecentChangesAreToldOnce)
{
    QmlManager *manager = windows().qmlManager();
    manager->setUpdatedFromVersion(Version("2.1.0.0"));
    ASSERT_TRUE(manager->wasUpdatedFromBefore("2.2.0.0"));
    QQmlComponent component(windows().engine(), QUrl("qrc:/dialogcomponents/RecentChangesDialog.qml"));
    std::unique_ptr<QObject> dialog(component.create());
    ASSERT_TRUE(dialog) << component.errorString().toStdString();
    EXPECT_EQ(dialog->property("title").toString(), "Recent Changes");
    EXPECT_EQ(dialog->property("cancelText").toString(), "Close");
    // An empty save text stands for no save button: the dialog can only be closed.
    EXPECT_EQ(dialog->property("saveText").toString(), "");
    // Called by name, as the window would do once the dialog is in place. This is the step that
    // marks the changes as told, so the same question gives false afterwards.
    QMetaObject::invokeMethod(dialog.get(), "loaded", Q_ARG(QVariant, QVariant()));
    EXPECT_FALSE(manager->wasUpdatedFromBefore("2.2.0.0"));
}

TEST(ProgramSettings, DisablingCamerasHidesTheVideoSwitchAtOnce)
{
    QObject *dialog = settingsDialog();
    QObject *cameras = child(dialog, "camerasDisabledSwitch");
    QObject *video = child(dialog, "videoOnSwitch");
    ASSERT_TRUE(cameras && video);
    // An item on a hidden page reads as not visible whatever its own setting. The advanced page
    // has to be open before the switch's visibility says anything about the cameras.
    dialog->setProperty("currentSettingsTab", -2);
    ASSERT_EVENTUALLY(child(dialog, "advancedPage")->property("visible").toBool(), 10000);
    ASSERT_TRUE(cameras->setProperty("checked", true));
    EXPECT_TRUE(Config::inst().camerasDisabled());
    // Follows the camera switch at once, without a save or the page being opened again.
    EXPECT_FALSE(video->property("visible").toBool());
    // Both checks are turned round and the setting is put back, since the configuration is shared
    // with the other tests.
    ASSERT_TRUE(cameras->setProperty("checked", false));
    EXPECT_FALSE(Config::inst().camerasDisabled());
    EXPECT_TRUE(video->property("visible").toBool());
    dialog->setProperty("currentSettingsTab", 0);
}

TEST(ProgramSettings, PagesButtonsAndAbout)
{
    DashboardWindows &w = windows();
    QObject *dialog = settingsDialog();
    EXPECT_EQ(dialog->property("saveText").toString(), "Save");
    EXPECT_EQ(dialog->property("cancelText").toString(), "Cancel");
    // The database page has only actions and nothing to save, so the save button goes and the
    // other one reads "Close".
    dialog->setProperty("currentSettingsTab", 4);
    EXPECT_EQ(dialog->property("saveText").toString(), "");
    EXPECT_EQ(dialog->property("cancelText").toString(), "Close");
    // Exactly the chosen page takes input; a page left enabled behind it could still take clicks
    // or focus.
    EXPECT_TRUE(child(dialog, "databasePage")->property("enabled").toBool());
    EXPECT_FALSE(child(dialog, "displayPage")->property("enabled").toBool());

    // A database button asks the manager and closes the window.
    w.showProgramSettingsWindow();
    // The manager's signal is as far as the click goes here. The spy sees the request, and no
    // backup is made by this test.
    QSignalSpy backup(w.qmlManager(), &QmlManager::signal_backupDatabase);
    QMetaObject::invokeMethod(child(dialog, "backupDatabaseButton"), "clicked");
    EXPECT_EQ(backup.size(), 1);
    EXPECT_FALSE(w.programSettingsWindow()->isVisible());
    // The window was closed from page 4 and has gone back to the first page for the next opening.
    EXPECT_EQ(dialog->property("currentSettingsTab").toInt(), 0);

    dialog->setProperty("currentSettingsTab", -1);
    ASSERT_EVENTUALLY(child(dialog, "aboutPage")->property("visible").toBool(), 10000);
    QObject *label = child(dialog, "ghostscriptVersionLabel");
    // Without a version the label goes too, so the page does not show a heading with nothing
    // beside it. Setting one brings label and field back while the page is open.
    w.setGhostscriptVersion(QString());
    EXPECT_FALSE(label->property("visible").toBool());
    w.setGhostscriptVersion("10.00.0");
    EXPECT_TRUE(label->property("visible").toBool());
    EXPECT_EQ(child(dialog, "ghostscriptVersionField")->property("editableText").toString(), "10.00.0");
    w.setJobManagerVersion("2.2.18.0");
    EXPECT_EQ(child(dialog, "jobManagerVersionField")->property("editableText").toString(), "2.2.18.0");
    dialog->setProperty("currentSettingsTab", 0);
}

// ---- troubleshooting page --------------------------------------------------

struct ViewCase {
    const char *name;
    // In the order in which the test sets them on the form: creatingNewPackage, uploadPending,
    // uploadComplete, uploadFailed, uploadingPackage.
    bool creating, pending, complete, failed, uploading;
    // The value expected in currentView. The item that belongs to it carries the same word with
    // "View" added, such as "form" and formView.
    const char *view;
};

class TroubleshootingViews : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(TroubleshootingViews, OneViewByPrecedence)
{
    const ViewCase c = GetParam();
    // The flags live on the form even while another view is shown, and the page works out
    // currentView from them.
    QObject *form = child(troubleshooting(), "formView");
    ASSERT_TRUE(form);
    // Set one after the other, so the page may pass through other views on the way. Only the view
    // reached with all five in place is checked.
    form->setProperty("creatingNewPackage", c.creating);
    form->setProperty("uploadPending", c.pending);
    form->setProperty("uploadComplete", c.complete);
    form->setProperty("uploadFailed", c.failed);
    form->setProperty("uploadingPackage", c.uploading);
    EXPECT_EQ(troubleshooting()->property("currentView").toString(), c.view);
    // currentView alone would not show two views on top of each other or none at all, so the
    // visible ones are counted.
    int shown = 0;
    for (const char *view : {"formView", "readyView", "progressView", "successView", "manualView"})
        shown += child(troubleshooting(), view)->property("visible").toBool() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The page is shared with the other cases and tests, so it is put back to the plain form.
    for (const char *flag : {"creatingNewPackage", "uploadPending", "uploadComplete", "uploadFailed", "uploadingPackage"})
        form->setProperty(flag, false);
}

// Read together, the rows give the order of precedence: a failed upload wins over everything, a
// completed one over creating or uploading, and uploading over pending. With no flag set the form
// is shown. The contradictory rows, such as all five at once, are there to fix that order and not
// because a run is expected to reach them.
INSTANTIATE_TEST_SUITE_P(
    Page, TroubleshootingViews,
    ::testing::Values(ViewCase{"Nothing", false, false, false, false, false, "form"},
                      ViewCase{"Creating", true, false, false, false, false, "progress"},
                      ViewCase{"Pending", false, true, false, false, false, "ready"},
                      ViewCase{"PendingAndUploading", false, true, false, false, true, "progress"},
                      ViewCase{"Succeeded", false, true, true, false, true, "success"},
                      ViewCase{"FailedBeatsAll", true, true, true, true, true, "manual"},
                      ViewCase{"CompleteBeatsCreating", true, false, true, false, false, "success"}),
    [](const ::testing::TestParamInfo<ViewCase> &info) { return std::string(info.param.name); });

struct EmailCase {
    const char *name;
    const char *email;
    // True when the page has to warn. An empty field is no error, as the first case shows.
    bool warning;
};

class TroubleshootingEmail : public ::testing::TestWithParam<EmailCase>
{
};

TEST_P(TroubleshootingEmail, WarningOnlyForAnInvalidAddress)
{
    QObject *row = child(troubleshooting(), "emailRow");
    // Setting the text is enough, as the warning follows it without a send or a loss of focus.
    ASSERT_TRUE(row->setProperty("text", QString::fromUtf8(GetParam().email)));
    EXPECT_EQ(troubleshooting()->property("emailWarningShown").toBool(), GetParam().warning) << GetParam().email;
    // Clears the field for whatever test uses the shared page next.
    row->setProperty("text", QString());
}

// The accepted cases include the less common forms: a quoted part before the at sign, which may
// hold a space, and a numeric address in brackets. The refused ones each break one rule: no at
// sign, two dots in a row, an ending of one letter, a space outside quotes, and a second at sign.
INSTANTIATE_TEST_SUITE_P(
    Page, TroubleshootingEmail,
    ::testing::Values(EmailCase{"Empty", "", false}, EmailCase{"Plain", "shop@example.com", false},
                      EmailCase{"DottedLocal", "first.last@sub.example.co", false},
                      EmailCase{"QuotedLocal", "\"any thing\"@example.org", false},
                      EmailCase{"BracketedAddress", "me@[127.0.0.1]", false},
                      EmailCase{"NoAt", "shop.example.com", true}, EmailCase{"DoubleDot", "a..b@example.com", true},
                      EmailCase{"ShortTld", "a@example.c", true}, EmailCase{"Space", "a b@example.com", true},
                      EmailCase{"TwoAts", "a@b@example.com", true}),
    [](const ::testing::TestParamInfo<EmailCase> &info) { return std::string(info.param.name); });

TEST(Troubleshooting, PackageAndUploadSignalsDriveTheViews)
{
    // The test plays the troubleshooter by emitting its signals in the order of a real run, so no
    // package is built and nothing is sent.
    QObject *page = troubleshooting();
    Troubleshooter &t = Troubleshooter::inst();
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(qobject_cast<QWindow *>(page)->isVisible());
    EXPECT_EQ(page->property("currentView").toString(), "form");
    EXPECT_EQ(child(page, "troubleshootingBorder")->property("saveText").toString(), "Generate Report");
    EXPECT_EQ(child(page, "troubleshootingBorder")->property("title").toString(), "Troubleshooting");

    emit t.creatingPackage();
    EXPECT_EQ(page->property("currentView").toString(), "progress");
    // The form is disabled as well as hidden while the package is made, so its fields cannot be
    // changed meanwhile.
    EXPECT_FALSE(child(page, "formView")->property("enabled").toBool());
    EXPECT_EQ(child(page, "troubleshootingBorder")->property("saveText").toString(), "");
    emit t.packageCreated("12.5 MB");
    EXPECT_EQ(page->property("currentView").toString(), "ready");
    EXPECT_EQ(child(page, "sizeField")->property("editableText").toString(), "12.5 MB");
    // A finished package alone does not allow an upload. The button waits for the connection
    // check, whose success is the next signal.
    EXPECT_FALSE(child(page, "uploadButton")->property("enabled").toBool());
    emit t.uploadConnectionSucceeded();
    EXPECT_TRUE(child(page, "uploadButton")->property("enabled").toBool());
    // The code arrives with the start of the upload and is kept until the success view shows it.
    emit t.uploadStarted("AB12CD34");
    EXPECT_EQ(page->property("currentView").toString(), "progress");
    emit t.uploadProgressUpdated(25, 100);
    // Done over total: 25 of 100 gives 0.25.
    EXPECT_DOUBLE_EQ(child(page, "progressView")->property("uploadProgress").toDouble(), 0.25);
    emit t.uploadSucceeded();
    EXPECT_EQ(page->property("currentView").toString(), "success");
    EXPECT_EQ(child(page, "codeField")->property("editableText").toString(), "AB12CD34");

    // Close resets everything; a failed upload ends in the manual view.
    QMetaObject::invokeMethod(page, "close");
    EXPECT_FALSE(qobject_cast<QWindow *>(page)->isVisible());
    EXPECT_EQ(page->property("currentView").toString(), "form");
    EXPECT_EQ(child(page, "codeField")->property("editableText").toString(), "XXXXXXXX");
    // The page takes the signals in while it is closed, which is why the views can be checked from
    // here on without opening it.
    emit t.packageCreated("1 MB");
    QMetaObject::invokeMethod(child(page, "manualButton"), "clicked");
    EXPECT_EQ(page->property("currentView").toString(), "manual");
    QMetaObject::invokeMethod(page, "close");
    emit t.packageCreated("1 MB");
    // A failure straight from the ready view also leads to the manual way, without an upload
    // having started.
    emit t.uploadFailed();
    EXPECT_EQ(page->property("currentView").toString(), "manual");
    // Without a package there is nothing to send by hand, so this goes back to the form and not to
    // the manual view.
    emit t.packageFailed();
    EXPECT_EQ(page->property("currentView").toString(), "form");
    // The state changed several times since the page was closed, but none of these signals brought
    // it up on the screen.
    EXPECT_FALSE(qobject_cast<QWindow *>(page)->isVisible());
}

TEST(Troubleshooting, CrashReportForcesTheOpenPageIntoCrashMode)
{
    QObject *page = troubleshooting();
    QObject *border = child(page, "troubleshootingBorder");
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant()));
    // The notes serve as a marker: they survive as long as the page is not reset.
    child(page, "notesEdit")->setProperty("text", "my notes");
    // A plain open of a visible page leaves it as it is.
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant()));
    EXPECT_EQ(child(page, "notesEdit")->property("text").toString(), "my notes");

    // Unlike a plain open, a crash report takes over a page that is already visible and starts it
    // afresh, so the notes typed before are gone.
    emit Troubleshooter::inst().requestShowTroubleshootingCrashDialog(true);
    EXPECT_TRUE(page->property("isCrashReport").toBool());
    EXPECT_EQ(page->property("crashReportSource").toString(), "Talvex Dashboard");
    EXPECT_EQ(border->property("title").toString(), "Crash Detected");
    EXPECT_EQ(child(page, "notesEdit")->property("text").toString(), "");
    // A second crash report changes nothing.
    emit Troubleshooter::inst().requestShowTroubleshootingCrashDialog(false);
    // The argument differs from the first report's, so an unchanged source shows that the second
    // one was ignored and not handled with the same result.
    EXPECT_EQ(page->property("crashReportSource").toString(), "Talvex Dashboard");
    // The package made leaves crash-report mode.
    emit Troubleshooter::inst().packageCreated("3 MB");
    // The mode ends with the package and not with the closing, so the page carries its ordinary
    // title again while it is still open.
    EXPECT_FALSE(page->property("isCrashReport").toBool());
    EXPECT_EQ(border->property("title").toString(), "Troubleshooting");
    QMetaObject::invokeMethod(page, "close");
}

TEST(Troubleshooting, DatabaseBoxRegistersTheJobDatabaseAndShowOpensThePage)
{
    DashboardWindows &w = windows();
    QObject *page = troubleshooting();
    const QString db = DatabaseNames::jobDatabasePath();
    // The box is ticked from the start, so the database has to be registered without the user
    // doing anything.
    EXPECT_TRUE(page->property("includesDatabase").toBool());
    EXPECT_TRUE(Troubleshooter::inst().registeredFiles().contains(db));
    QObject *box = child(page, "databaseBox");
    // Unticking has to take the path off the list again; otherwise the database would go into the
    // report against the user's choice.
    ASSERT_TRUE(box->setProperty("checked", false));
    EXPECT_FALSE(Troubleshooter::inst().registeredFiles().contains(db));
    // Adds the path again and leaves the box as the test found it.
    ASSERT_TRUE(box->setProperty("checked", true));
    EXPECT_TRUE(Troubleshooter::inst().registeredFiles().contains(db));

    w.showTroubleshootingWindow();
    ASSERT_EVENTUALLY(qobject_cast<QWindow *>(page)->isVisible(), 10000);
    QMetaObject::invokeMethod(page, "close");
}

// ---- incoming-job dialog ---------------------------------------------------

TEST(IncomingJobDialog, StateTextCancelButtonAndUpdateRequest)
{
    // Declared before the context and the dialog, so it is destroyed after them and their bindings
    // never outlive it.
    FakeIncomingJobs intake;
    // A context below the root one, in which the fake hides the real new_job_handler for this
    // dialog alone. The root context stays untouched and nothing has to be put back.
    QQmlContext context(windows().engine()->rootContext());
    context.setContextProperty("new_job_handler", &intake);
    QQmlComponent component(windows().engine(), QUrl("qrc:/dialogcomponents/IncomingJobDialog.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> dialog(component.create(&context));
    ASSERT_TRUE(dialog);
    QSignalSpy update(dialog.get(), SIGNAL(requestUpdate()));
    QObject *text = child(dialog.get(), "incomingStateText");
    QObject *cancel = child(dialog.get(), "cancelIncomingButton");
    // The text for the fake's starting state, before a state was set.
    EXPECT_EQ(text->property("text").toString(), "Incoming data...");
    EXPECT_FALSE(cancel->property("visible").toBool());

    // The arguments are the state, whether cancelling is allowed and whether a job is incoming.
    intake.set(int(NewJobStates::State::StateGhostscript), true, true);
    EXPECT_EQ(text->property("text").toString(), "Processing job...");
    EXPECT_TRUE(cancel->property("visible").toBool());
    QMetaObject::invokeMethod(cancel, "clicked");
    // The click reaches the handler once. The dialog does not cancel by itself, so its text and
    // button stay until the handler reports a new state.
    EXPECT_EQ(intake.cancels, 1);

    intake.set(int(NewJobStates::State::StateSaving), false, true);
    EXPECT_EQ(text->property("text").toString(), "Saving job...");
    // The button follows the handler's permission, not the state text: the job is still incoming
    // but can no longer be cancelled.
    EXPECT_FALSE(cancel->property("visible").toBool());
    // None of the changes so far may ask for another dialog, as a job was incoming all the time.
    EXPECT_EQ(update.size(), 0);

    // Nothing incoming any more: the dialog asks to be replaced.
    intake.set(int(NewJobStates::State::StateNone), false, false);
    // wait() counts only signals that come after it is called, so the request has to arrive
    // through the event loop and not from within set() above.
    ASSERT_TRUE(update.wait(2000));
}

TEST(IncomingJobDialog, TheRealFacadePassesTheCancelOn)
{
    QObject *facade = contextObject("new_job_handler");
    // Holds only if the tests that put a fake into the root context have restored the facade.
    ASSERT_EQ(facade, &NewJobHandlerQml::inst());
    EXPECT_FALSE(facade->property("allowGSCancel").toBool());
    EXPECT_FALSE(facade->property("hasIncomingJob").toBool());
    EXPECT_EQ(facade->property("state").toInt(), int(NewJobStates::State::StateNone));
    QSignalSpy cancelRequest(&NewJobHandlerQml::inst(), &NewJobHandlerQml::requestGSCancel);
    // The request goes out although allowGSCancel is false here: the facade passes it on as it is,
    // and it is the dialog that hides its button.
    QMetaObject::invokeMethod(facade, "cancelGS");
    EXPECT_EQ(cancelRequest.size(), 1);
}

TEST(IncomingJobDialog, MainViewPicksTheIncomingDialogWhileDataArrives)
{
    DashboardWindows &w = windows();
    QQuickItem *root = w.rootItem();
    QQmlContext *context = w.engine()->rootContext();
    FakeIncomingJobs intake;
    context->setContextProperty("new_job_handler", &intake);
    // A fresh fake already reports a job incoming, so the view has to choose the incoming dialog
    // although there are no finished new jobs.
    w.noNewJobs();
    EXPECT_EQ(root->property("primaryDialog").toInt(), int(DialogTypes::DialogIncomingJob));
    // With nothing incoming either, the same call below chooses the empty list and hides the
    // window.
    intake.set(0, false, false);
    // Nothing left to handle: the window hides itself (after the first report).
    w.showNormal();
    w.noNewJobs();
    EXPECT_EQ(root->property("primaryDialog").toInt(), int(DialogTypes::DialogEmptyJobList));
    EXPECT_FALSE(w.windowIsVisible());
    EXPECT_TRUE(w.showAction()->isVisible());
    // The fake is about to be destroyed with this test, so the shared root context gets the real
    // facade back first.
    NewJobHandlerQml::inst().registerContextProperty(context);
}


// ---- print-queue window ----------------------------------------------------

namespace {

// List delegates are only in the item tree, not in the object tree.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Null is let through, so a search in a row that does not exist gives null and not a crash.
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Goes down the tree of shown items, the first child's branch before the second's, and stops
    // at the first match. Hidden items are found too, which the checks for an invisible button or
    // message rely on.
    for (QQuickItem *c : item->childItems())
        if (QQuickItem *found = findItem(c, name))
            return found;
    return nullptr;
}

// The rows carry the print id in their object name, so a row is found by its print and not by its
// place in the list. Null while the list has not built that row or after it is gone, which the
// waits below make use of.
QQuickItem *queueRow(const QString &printId)
{
    auto *window = qobject_cast<QQuickWindow *>(windows().printQueueObject());
    return window ? findItem(window->contentItem(), "printQueueRow_" + printId) : nullptr;
}

// The parts have the same names in every row, so the search has to start at the row of that print.
QObject *inRow(const QString &printId, const char *name)
{
    return findItem(queueRow(printId), QString::fromLatin1(name));
}

void clickRow(const QString &printId)
{
    QQuickItem *row = queueRow(printId);
    ASSERT_TRUE(row);
    // A third of the way across and 15 pixels below the top. Measured from the top and not from
    // the middle, the point stays on the same part of the row when an open message makes it
    // taller.
    const QPointF centre = row->mapToScene(QPointF(row->width() / 3, 15));
    QTest::mouseClick(qobject_cast<QQuickWindow *>(windows().printQueueObject()), Qt::LeftButton, Qt::NoModifier,
                      centre.toPoint());
}

} // namespace

TEST(PrintQueueWindow, RowsShowTheirPrintsAndOneMessageAtATime)
{
    DashboardWindows &w = windows();
    PrintingManager &printing = PrintingManager::inst();
    // Rows left over from another test would upset the counts and the empty text checked below.
    ASSERT_EQ(printing.printQueueModelCount(), 0);
    LogCapture log;
    w.showPrintQueueWindow();
    QObject *window = w.printQueueObject();
    QObject *empty = child(window, "printQueueEmptyText");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->property("text").toString(), "No jobs are queued up to print...");
    EXPECT_EQ(empty->property("opacity").toDouble(), 1.0);

    // Rows added while the window is closed show up with their state.
    w.hidePrintQueueWindow();
    const QString a = printing.getPrintId("Coaster"), b = printing.getPrintId("Lid");
    printing.addQueueEntry(a, 11, "Coaster", "Bench laser");
    printing.addQueueEntry(b, 12, "Lid", "Galvo 24");
    printing.showCancelButton(a);
    printing.updatePrintQueueMessage(a, "Generating page 1 of 2.");
    printing.updatePrintQueueProgress(a, 0.5);
    w.showPrintQueueWindow();
    // The list builds its rows after the window is shown, so they have to be waited for before
    // their parts are read.
    ASSERT_EVENTUALLY(queueRow(a) && queueRow(b), 3000);
    EXPECT_EQ(empty->property("opacity").toDouble(), 0.0);
    // The button in the main window counts the same model and agrees without being told
    // separately.
    EXPECT_EQ(child(w.rootItem(), "printQueueCount")->property("text").toString(), "2");
    EXPECT_EQ(inRow(a, "printQueueJobName")->property("text").toString(), "Coaster");
    EXPECT_EQ(inRow(a, "printQueueMachineName")->property("text").toString(), "Bench laser");
    EXPECT_DOUBLE_EQ(inRow(a, "printQueueProgress")->property("value").toDouble(), 0.5);
    EXPECT_TRUE(inRow(a, "printQueueCancelButton")->property("visible").toBool());
    EXPECT_FALSE(inRow(b, "printQueueCancelButton")->property("visible").toBool());
    // This row was given no message, so it shows the text that a new entry starts with.
    EXPECT_EQ(inRow(b, "printQueueMessage")->property("text").toString(), "Waiting for other queued items.");
    // The rows stack without a gap (their borders overlap).
    EXPECT_EQ(queueRow(b)->y(), queueRow(a)->y() + queueRow(a)->height() - 1);

    // No message is open; a click opens one, a click on another row moves
    // it, a second click closes it.
    auto open = [&](const QString &id) { return inRow(id, "printQueueMessage")->property("visible").toBool(); };
    EXPECT_FALSE(open(a) || open(b));
    // Kept to show that opening a message makes the row taller and that closing it brings back the
    // very same height.
    const qreal closedHeight = queueRow(a)->height();
    clickRow(a);
    EXPECT_TRUE(open(a));
    EXPECT_FALSE(open(b));
    EXPECT_GT(queueRow(a)->height(), closedHeight);
    // Clicking another row closes the first one's message in the same step, so at most one is
    // open.
    clickRow(b);
    EXPECT_FALSE(open(a));
    EXPECT_TRUE(open(b));
    clickRow(b);
    EXPECT_FALSE(open(a) || open(b));
    EXPECT_EQ(queueRow(a)->height(), closedHeight);

    // A click on the cancel button cancels the row's print through the
    // manager (and leaves the row's message as it was).
    auto *cancel = qobject_cast<QQuickItem *>(inRow(a, "printQueueCancelButton"));
    // A missing button would otherwise be dereferenced in the click below.
    ASSERT_TRUE(cancel);
    QTest::mouseClick(qobject_cast<QQuickWindow *>(windows().printQueueObject()), Qt::LeftButton, Qt::NoModifier,
                      cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
    // The line holds the print's id, so it shows that the click reached the manager and that it
    // was meant for this row.
    ASSERT_EVENTUALLY(log.contains("Cancel job: " + a), 3000);
    EXPECT_FALSE(open(a) || open(b)) << "the click on the cancel button opened the row's message";
    // The answer comes back through the model: the row's text changes and the button goes, so a
    // print cannot be cancelled twice from here.
    ASSERT_EVENTUALLY(inRow(a, "printQueueMessage")->property("text").toString() == "Job was aborted.", 3000);
    EXPECT_FALSE(inRow(a, "printQueueCancelButton")->property("visible").toBool());

    // Finished rows are dimmed, then go.
    printing.removePrintQueueItem(a);
    printing.removePrintQueueItem(b);
    // The dimming is animated towards its final value, hence the wait and the small margin in the
    // comparison. The row is looked up again on each turn.
    ASSERT_EVENTUALLY(queueRow(a)->opacity() < 0.31, 3000);
    EXPECT_TRUE(queueRow(b)->property("finished").toBool());
    // The rows leave the model some time after they were marked finished. Only then do the empty
    // text and the count of 0 come back.
    ASSERT_EVENTUALLY(printing.printQueueModelCount() == 0, 10000);
    ASSERT_EVENTUALLY(empty->property("opacity").toDouble() == 1.0, 3000);
    EXPECT_EQ(child(w.rootItem(), "printQueueCount")->property("text").toString(), "0");
    // The log is read after the window is hidden, so errors from the rows being taken down count
    // as well.
    w.hidePrintQueueWindow();
    EXPECT_TRUE(scriptErrors(log).isEmpty()) << scriptErrors(log).join("\n").toStdString();
}

TEST(PrintFileDialog, UploadsTheChosenFileThroughTheManager)
{
    LogCapture log;
    QQmlComponent component(windows().engine(), QUrl("qrc:/dialogcomponents/PrintFileDialog.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> dialog(component.create());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), "Upload Print File");
    EXPECT_EQ(dialog->property("saveText").toString(), "Upload");
    EXPECT_EQ(dialog->property("cancelText").toString(), "Cancel");
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), QStringList{"Print files (*.prn)"});
    EXPECT_EQ(child(dialog.get(), "uploadFileLabel")->property("text").toString(), "Print File:");
    EXPECT_FALSE(child(dialog.get(), "improperPrintFileWarning")->property("visible").toBool());
    EXPECT_FALSE(dialog->property("hasValidFileLocation").toBool());
    // No file is chosen yet, so there is nothing to upload and the button has to stay disabled,
    // without a warning about a file.
    EXPECT_FALSE(dialog->property("saveEnable").toBool());

    // The test does not create this file; setting the path is enough for the location to count as
    // valid.
    ASSERT_TRUE(child(dialog.get(), "printFileLocation")->setProperty("text", "/tmp/out0.prn"));
    EXPECT_TRUE(dialog->property("hasValidFileLocation").toBool());
    // Whether the chosen machine has a driver that fits depends on the machines set up, so the two
    // properties are compared with each other and not with a fixed value.
    EXPECT_EQ(dialog->property("saveEnable").toBool(), dialog->property("machineHasValidDriver").toBool());
    // The warning stands for a check that finds the file unfit.
    ASSERT_TRUE(dialog->setProperty("hasValidPrnFile", false));
    EXPECT_TRUE(child(dialog.get(), "improperPrintFileWarning")->property("visible").toBool());
    // A file found unfit blocks the upload whatever the machine's driver is.
    EXPECT_FALSE(dialog->property("saveEnable").toBool());
    // The extra item sits under the file chooser.
    auto *warning = qobject_cast<QQuickItem *>(child(dialog.get(), "improperPrintFileWarning"));
    // The item parent is asked for here, which decides where the warning is drawn. It can differ
    // from the parent in the object tree.
    ASSERT_TRUE(warning && warning->parentItem());
    EXPECT_EQ(warning->parentItem()->objectName(), "directPrintExtras");

    QSignalSpy printFile(windows().qmlManager(), &QmlManager::signal_printFile);
    // Calls save directly and so goes past the disabled button. The manager has to be asked once,
    // with the path just as it was entered.
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_EQ(printFile.size(), 1);
    EXPECT_EQ(printFile[0][0].toString(), "/tmp/out0.prn");
    EXPECT_TRUE(scriptErrors(log).isEmpty()) << scriptErrors(log).join("\n").toStdString();
}
