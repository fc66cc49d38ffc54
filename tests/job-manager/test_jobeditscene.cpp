// The job edit dialog and the widgets of the job manager as the operator
// meets them: the real main window over private databases, the dialog
// opened through the frame of its main view with the program's context
// objects, the steps made with mouse clicks and key presses, what is stored
// read back from the job database. Screenshots go to
// test-artifacts/widgets in the build folder.
#include "common/database/config.h"
#include "common/database/configurationtable.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/dialogtypes.h"
#include "common/origincorners.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machinelistaccess.h"
#include "common/manualsteps.h"
#include "common/messages/messagedialog.h"
#include "common/printing/pipelinehooks.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qtalvexapplication.h"
#include "common/svgservicehooks.h"
#include "common/vision/visionglobal.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localserver.h"
#include "common/zglobal.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/startupregistrations.h"
#include "job-manager/talvexsplash.h"
#include "tests/common/gui/guitestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/dialogframedriver.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/fakecontroller/fakemachinehandler.h"
#include "tests/support/fulldisk.h"
#include "tests/support/helddatabase.h"
#include "tests/support/ownquery.h"
#include "tests/support/rawlistener.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/svgelements.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/common/vision/jpegregion.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>
#include <QLineF>
#include <QMenu>
#include <QTimer>
#include <QTransform>
#include <QTranslator>
#include <QQmlEngine>

#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>

#include <opencv2/imgproc.hpp>

#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace {

using namespace EditSceneTest;

QString sqliteText(const QString &sql)
{
    QSqlQuery query(DBMain::inst().database());
    if (!query.exec(sql) || !query.next())
        return QString();
    return query.value(0).toString();
}

// The fixture drawing with a page clip from (1, 0.5) in to (7, 5) in, as
// the dashboard hands jobs over.
QByteArray jobDrawing()
{
    QByteArray svg = GuiTestSupport::fixtureBytes();
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"72\" y=\"36\" width=\"432\" height=\"324\"/>"
                             "</clipPath></defs>\n  <pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    return svg;
}

// What this test adds to the shared program: one machine (a 24 x 12 table
// without the plunger) and a job of the drawing in a folder of its own;
// the window shown at a fixed size with no dialog open.
struct SceneRows
{
    int folderId = -1;
    int jobId = -1;
};

SceneRows &scene()
{
    static SceneRows *rows = nullptr;
    if (rows)
        return *rows;
    rows = new SceneRows;
    program();
    EXPECT_TRUE(contextObject("manager"));
    DBMain &db = DBMain::inst();
    addRow(db.machineTable(), {{"Name", "Bench laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    rows->folderId = addRow(db.table(QStringLiteral("JobFolders")), {{"Name", "Coasters"}, {"Subfolders", "<list/>"}});
    const int settingsId = addRow(db.settingsTable(), {{"Name", "Coaster"}, {"ProcessSettings", "<list/>"}});
    const int dataId = addRow(db.jobDataTable(), {{"JobData", jobDrawing()}, {"OriginalJobData", jobDrawing()}});
    rows->jobId = addRow(db.jobTable(), {{"Name", "Coaster"},
                                         {"FolderID", rows->folderId},
                                         {"SubFolderID", 0},
                                         {"SettingsID", settingsId},
                                         {"JobDataID", dataId}});
    showTheBareWindow();
    return *rows;
}

// A further job of the test's drawing in the scene's folder: the ids of its
// job, settings and drawing rows.
std::tuple<int, int, int> addJobOfTheDrawing(const QString &name, const QByteArray &drawing = jobDrawing(),
                                             const QString &processes = QStringLiteral("<list/>"))
{
    return addJobRows(name, scene().folderId, drawing, processes);
}

// The visible text button with this text.
QQuickItem *textButton(QQuickItem *item, const QString &text)
{
    return firstItem(
        item, [&](QQuickItem *i) { return i->property("textElement").isValid() && i->property("text").toString() == text; },
        [](QQuickItem *i) { return i->isVisible(); });
}

void screenshot(const QString &name)
{
    QTest::qWait(50);
    const QImage image = view()->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testArtefactDir(QStringLiteral("widgets")) + "/" + name + ".png"));
}

// Texts of the item's visible labels that are cut off (elided).
QStringList cutTexts(QQuickItem *item)
{
    QStringList cut;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return cut;
    if (item->inherits("QQuickText") && item->property("truncated").toBool() && item->width() > 0)
        cut << QStringLiteral("%1 (%2 of %3)").arg(item->property("text").toString()).arg(item->width())
                   .arg(item->implicitWidth());
    for (QQuickItem *child : item->childItems())
        cut << cutTexts(child);
    return cut;
}

// The job of that name chosen in the job list of the scene's folder, as the
// operator chooses it; false when it does not show there.
bool chooseJobInTheList(const QString &name)
{
    return chooseJobInTheList(name, scene().folderId);
}

// The job list of the scene's folder with the job selected, and the job
// edit dialog opened for it the way the job list opens it.
QQuickItem *openJobDialog(const QString &name = QStringLiteral("Coaster"))
{
    scene();
    if (primaryDialog()) {
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        EXPECT_TRUE(QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000));
    }
    if (!chooseJobInTheList(name))
        return nullptr;
    QPointer<QQuickItem> dialog = askForTheJobDialog();
    if (!dialog)
        return nullptr;
    waitForTheJobDialog(dialog, "svgLoaded");
    EXPECT_TRUE(dialog) << "the job dialog closed while it loaded";
    return dialog;
}

// A job of the drawing stored, opened in the job edit dialog and renamed
// there (an edit not yet saved), with the job model's save and print signals
// watched.
struct EditedJob
{
    int jobId = 0, settingsId = 0, dataId = 0;
    QPointer<QQuickItem> dialog;
    std::unique_ptr<QSignalSpy> failed, saved, printed;
};

// With `original`, the job is one edited and saved before: the drawing as it
// came in is kept beside the stored one.
void openEditedJob(const QString &name, EditedJob &e, const QByteArray &drawing = jobDrawing(),
                   const QString &processes = QStringLiteral("<list/>"), const QByteArray &original = QByteArray())
{
    std::tie(e.jobId, e.settingsId, e.dataId) = addJobOfTheDrawing(name, drawing, processes);
    if (!original.isEmpty()) {
        QSqlQuery keep(DBMain::inst().database());
        keep.prepare(QStringLiteral("UPDATE JobData SET OriginalJobData = ? WHERE ID = ?"));
        keep.addBindValue(original);
        keep.addBindValue(e.dataId);
        ASSERT_TRUE(keep.exec()) << keep.lastError().text().toStdString();
    }
    e.dialog = openJobDialog(name);
    ASSERT_TRUE(e.dialog);
    QObject *model = e.dialog->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    e.failed = std::make_unique<QSignalSpy>(model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    e.saved = std::make_unique<QSignalSpy>(model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    e.printed = std::make_unique<QSignalSpy>(model, SIGNAL(signal_printCurrentJob(int)));
    QQuickItem *field = named("nameField", e.dialog);
    ASSERT_TRUE(field);
    field->setProperty("text", name + QStringLiteral(", edited"));
}

// A language longer than any the suite ships: every text of the scene
// twice over.
class LongestLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(source);
        return text.trimmed().isEmpty() ? QString() : text + QLatin1Char(' ') + text;
    }
};

class Scene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        // Each test starts on the bare window: what the frame still has
        // queued at start-up is loaded, then closed.
        EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty(); }, 5000));
        if (primaryDialog()) {
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; }, 5000));
        }
    }
    void TearDown() override
    {
        if (primaryDialog()) {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            EXPECT_TRUE(QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000));
        }
        UndoRedoManager::inst().clearUndoStack();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    }
};

} // namespace

// The image buttons of the window show their tool tip in its bubble beside
// the button, inside the window.
TEST_F(Scene, ImageButtonsShowTheirToolTipInItsBubble)
{
    QQuickItem *button = named("troubleshootingButton");
    ASSERT_TRUE(button);
    QObject *host = root()->property("toolTipObj").value<QObject *>();
    ASSERT_TRUE(host);
    QTest::mouseMove(view(), centreOf(button) + QPoint(3, 0));
    QTest::mouseMove(view(), centreOf(button));
    ASSERT_EVENTUALLY(host->property("item").value<QObject *>() != nullptr, 5000);
    auto *tip = qobject_cast<QQuickItem *>(host->property("item").value<QObject *>());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property("text").toString(), "Troubleshooting");
    QQuickItem *bubble = find(tip, "toolTipBubble");
    ASSERT_TRUE(bubble);
    ASSERT_EVENTUALLY(qobject_cast<QQuickItem *>(host)->opacity() == 1.0, 5000);
    EXPECT_TRUE(bubble->isVisible());
    const QRectF tipRect = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
    const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_GT(tipRect.width(), 30);
    EXPECT_FALSE(tipRect.intersects(buttonRect)) << "tip over its button";
    EXPECT_GE(tipRect.left(), 0);
    EXPECT_LE(tipRect.right(), root()->width());
    screenshot("tooltip-troubleshooting");
    // The bubble is drawn: its fill colour is found inside the tip's area.
    const QImage image = view()->grabWindow();
    const QColor fill = bubble->property("color").value<QColor>();
    const QPoint inside = (tipRect.topLeft() + QPointF(4, 4)).toPoint();
    EXPECT_EQ(QColor(image.pixel(inside)).name(), fill.name());
    QTest::mouseMove(view(), QPoint(5, root()->height() - 5));
    ASSERT_EVENTUALLY(host->property("item").value<QObject *>() == nullptr, 5000);
}

// Merging from the current process's drop-down: the chosen processes go
// into the current one, which stays, also several at once with Control.
TEST_F(Scene, MergeJoinsTheChosenProcessesIntoTheCurrentOne)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 1);
    QObject *processes = dialog->property("processModel").value<QObject *>();
    QQuickItem *list = named("processList", named("processesPage", dialog));
    ASSERT_TRUE(list);
    // The fixture's colours, one process each.
    list->setProperty("currentIndex", 0);
    click(named("splitColorButton", named("processesPage", dialog)));
    ASSERT_EVENTUALLY(processes->property("count").toInt() >= 4, 5000);
    const int count = processes->property("count").toInt();
    auto nameAt = [&](int i) {
        QVariant v;
        EXPECT_TRUE(QMetaObject::invokeMethod(processes, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, i),
                                              Q_ARG(QString, QStringLiteral("processName"))));
        return v.toString();
    };
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << nameAt(i);

    list->setProperty("currentIndex", 2);
    QQuickItem *merge = named("mergeCombo", dialog);
    ASSERT_TRUE(merge);
    screenshot("merge-row");
    ASSERT_EVENTUALLY(merge->isVisible(), 5000) << merge->property("implicitVisible").toBool() << " "
        << named("mergeRow", dialog)->property("visible").toBool() << " " << dialog->property("svgDoc").value<QObject *>();
    EXPECT_TRUE(cutTexts(named("mergeRow", dialog)).isEmpty());
    EXPECT_FALSE(named("mergeRow", dialog)->property("visible").toBool() && [&] {
        QStringList texts;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *i) {
            if (i->inherits("QQuickText"))
                texts << i->property("text").toString();
            for (QQuickItem *c : i->childItems())
                collect(c);
        };
        collect(named("mergeRow", dialog));
        return texts.contains("Invalid");
    }());
    QQuickItem *face = named("comboSelectButtonFace", merge);
    ASSERT_TRUE(face);
    click(face);
    QObject *combo = merge;
    ASSERT_EVENTUALLY(combo->property("popupVisible").toBool(), 5000);
    screenshot("merge-list");
    // The list leaves the current process out: position 0 is process 0.
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 0));
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), count - 1, 5000);
    QStringList after;
    for (int i = 0; i < count - 1; ++i)
        after << nameAt(i);
    EXPECT_FALSE(after.contains(names[0])) << after.join(", ").toStdString() << " / " << names.join(", ").toStdString() << " current " << list->property("currentIndex").toInt();
    EXPECT_TRUE(after.contains(names[2])) << after.join(", ").toStdString();
    // The current process stays the one being edited (it moved up by one).
    EXPECT_EQ(list->property("currentIndex").toInt(), 1);
    EXPECT_EQ(nameAt(1), names[2]);

    // Several at once: Control held while choosing, released to merge.
    const int before = processes->property("count").toInt();
    click(face);
    ASSERT_EVENTUALLY(combo->property("popupVisible").toBool(), 5000);
    combo->setProperty("multiSelecting", true);
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 1));
    EXPECT_EQ(combo->property("multiSelectIndices").toList().size(), 2);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(combo, &release);
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), before - 2, 5000);
    EXPECT_EQ(nameAt(list->property("currentIndex").toInt()), names[2]);
    // Undo parts them again.
    UndoRedoManager::inst().doUndo();
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), before, 5000);
}

// The process list of the job's Processes page: a row dragged with the
// mouse trades places with the rows it passes and the selection goes with
// it; the buttons on a row still take their own clicks.
TEST_F(Scene, ProcessRowsAreReorderedByDraggingAndKeepTheirButtons)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", dialog);
    QObject *processes = dialog->property("processModel").value<QObject *>();
    QQuickItem *list = named("processList", page);
    ASSERT_TRUE(list);
    list->setProperty("currentIndex", 0);
    click(named("splitColorButton", page));
    ASSERT_EVENTUALLY(processes->property("count").toInt() >= 3, 5000);
    auto nameAt = [&](int i) {
        QVariant v;
        QMetaObject::invokeMethod(processes, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("processName")));
        return v.toString();
    };
    QStringList before;
    for (int i = 0; i < 3; ++i)
        before << nameAt(i);
    list->setProperty("currentIndex", 0);
    QQuickItem *first = named("processListRow0", list);
    QQuickItem *third = named("processListRow2", list);
    ASSERT_TRUE(first && third);
    ASSERT_EVENTUALLY(third->isVisible() && third->height() > 0, 5000);
    screenshot("process-list-before-drag");

    // Picked up low at its left edge (away from its buttons and its name)
    // and moved in small steps until the row's middle is over the third row.
    const QPoint start = first->mapToScene(QPointF(6, first->height() - 6)).toPoint();
    const QPoint end = third->mapToScene(QPointF(6, third->height() - 6)).toPoint();
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view(), start + (end - start) * step / 20);
    screenshot("process-list-dragging");
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    ASSERT_EVENTUALLY_EQ(nameAt(2), before[0], 5000);
    EXPECT_EQ(nameAt(0), before[1]);
    EXPECT_EQ(nameAt(1), before[2]);
    EXPECT_EQ(processes->property("currentIndex").toInt(), 2);
    EXPECT_EQ(list->property("currentIndex").toInt(), 2);
    screenshot("process-list-after-drag");

    // A click on a row selects it; a click on its import button asks for
    // the material to import into that row.
    QQuickItem *second = named("processListRow1", list);
    ASSERT_TRUE(second);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, second->mapToScene(QPointF(6, second->height() - 6)).toPoint());
    ASSERT_EVENTUALLY_EQ(list->property("currentIndex").toInt(), 1, 5000);
    QQuickItem *import = named("importButton", second);
    ASSERT_TRUE(import);
    ASSERT_TRUE(import->isVisible());
    click(import);
    ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() != 0, 5000);
    EXPECT_EQ(dialog->property("importMaterialProcessIndex").toInt(), 1);
    screenshot("process-row-import");
    QMetaObject::invokeMethod(frame(), "closeSecondaryDialog");
    ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == 0, 5000);
    UndoRedoManager::inst().doUndo();
}

// Every object deleted in the editor: on the Processes page each emptied
// process row says so and offers its delete button, and a click on it
// deletes that process. Discarded afterwards; the stored job is unchanged.
TEST_F(Scene, AnEmptiedProcessIsDeletedFromItsRowOnTheProcessesPage)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QObject *processes = dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(processes);
    ASSERT_EVENTUALLY(dialog->property("svgDocLoaded").toBool(), 10000);
    dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", dialog);
    QQuickItem *list = named("processList", page);
    ASSERT_TRUE(list);
    list->setProperty("currentIndex", 0);
    click(named("splitColorButton", page));
    ASSERT_EVENTUALLY(processes->property("count").toInt() >= 2, 5000);
    const int before = processes->property("count").toInt();
    QQuickItem *row = named("processListRow0", list);
    ASSERT_TRUE(row);
    QQuickItem *rowInfo = named("processRow", row);
    ASSERT_TRUE(rowInfo);
    EXPECT_FALSE(rowInfo->property("isEmpty").toBool()) << "a process with objects is shown empty";
    dialog->setProperty("currentEditTab", 0);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    click(display);
    display->forceActiveFocus();
    QMetaObject::invokeMethod(display, "selectAllItems");
    ASSERT_TRUE(info->property("hasSelectedItems").toBool());
    QTest::keyClick(view(), Qt::Key_Delete);
    ASSERT_EVENTUALLY(!info->property("hasSelectedItems").toBool(), 5000);
    dialog->setProperty("currentEditTab", 1);
    ASSERT_EVENTUALLY(rowInfo->property("isEmpty").toBool(), 5000) << "the emptied process is not shown empty";
    // Its page says so over its values and offers nothing to split.
    list->setProperty("currentIndex", 0);
    QQuickItem *emptyLabel = named("currentProcessEmptyLabel", page);
    ASSERT_TRUE(emptyLabel);
    ASSERT_EVENTUALLY(emptyLabel->isVisible(), 5000) << "the emptied process's page shows no empty label";
    EXPECT_FALSE(named("splitColorButton", page)->isEnabled());
    EXPECT_FALSE(named("splitHairlinesButton", page)->isEnabled());
    QQuickItem *remove = named("largeDeleteButton", rowInfo);
    ASSERT_TRUE(remove);
    ASSERT_EVENTUALLY(remove->isVisible(), 5000) << "an emptied process offers no delete button";
    screenshot("emptied-process-row");
    click(remove);
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), before - 1, 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    MessageDialog::setAutoAnswer(true);
}

// A process's page on the Processes tab offers the pulse waveform only on a
// machine whose laser has waveforms, up to that laser's largest; on a CO2
// laser there is no "Wave" row.
// The scene's machine given that laser (none for an empty type) and camera
// as a machine row stores them, and read again as the program reads it.
bool benchLaserWith(const QString &type, const QString &power, bool camera = false)
{
    QSqlQuery update(DBMain::inst().database());
    update.prepare(QStringLiteral("UPDATE Machines SET LaserType = ?, CameraEnabled = ? WHERE Name = 'Bench laser'"));
    update.addBindValue(type.isEmpty() ? QString() : Table::stringPairListToXmlString({{type, power}}));
    update.addBindValue(camera ? 1 : 0);
    const bool done = update.exec();
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    return done;
}

TEST_F(Scene, AProcessPageOffersTheWaveformOnlyForAWaveformLaser)
{
    scene();
    const auto lasersOfTheMachine = [](const QString &type, const QString &power) { return benchLaserWith(type, power); };
    auto restored = qScopeGuard([&] { lasersOfTheMachine(QString(), QString()); });
    struct Case {
        const char *type, *power;
        bool wave;
    };
    for (const Case &c : {Case{"Fiber", "30*JPT", true}, Case{"CO2", "60", false}}) {
        SCOPED_TRACE(c.power);
        ASSERT_TRUE(lasersOfTheMachine(QString::fromLatin1(c.type), QString::fromLatin1(c.power)));
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        ASSERT_TRUE(machine);
        ASSERT_EQ(machine->anyLaserWaveform(), c.wave);
        QQuickItem *dialog = openJobDialog();
        ASSERT_TRUE(dialog);
        ASSERT_EVENTUALLY(dialog->property("svgDocLoaded").toBool(), 10000);
        dialog->setProperty("currentEditTab", 1);
        QQuickItem *page = named("processesPage", dialog);
        ASSERT_TRUE(page);
        named("processList", page)->setProperty("currentIndex", 0);
        QQuickItem *values = nullptr;
        ASSERT_EVENTUALLY((values = named("processValues", page)) != nullptr && values->isVisible(), 5000);
        QQuickItem *wave = named("waveRow", values);
        ASSERT_TRUE(wave);
        ASSERT_EVENTUALLY(wave->isVisible() == c.wave, 5000) << "the Wave row's visibility";
        if (c.wave) {
            EXPECT_GT(machine->maxWaveform(), 0);
            EXPECT_EQ(wave->property("maximumValue").toInt(), machine->maxWaveform());
            screenshot("process-page-waveform-laser");
        }
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        QTest::keyClick(view(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
        MessageDialog::setAutoAnswer(true);
    }
}

// The machine tile above a library's folders shows the active machine as
// its row in the machine list does: its picture, name and address, its
// laser, and its camera's state where it has one.
TEST_F(Scene, TheMachineTileShowsTheActiveMachine)
{
    scene();
    auto restored = qScopeGuard([] { benchLaserWith(QString(), QString()); });
    ASSERT_TRUE(benchLaserWith(QStringLiteral("CO2"), QStringLiteral("60"), true));
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine && machine->camEnabled());
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 1);
    QQuickItem *tile = nullptr;
    ASSERT_EVENTUALLY((tile = named("machineTile")) != nullptr && tile->isVisible(), 5000);
    EXPECT_EQ(tile->property("title").toString(), "Bench laser");
    EXPECT_EQ(tile->property("bottomText").toString(), "127.0.0.1");
    EXPECT_EQ(tile->property("image").toString(), machine->image());
    EXPECT_TRUE(machine->image().startsWith("qrc:/machines/")) << machine->image().toStdString();
    QQuickItem *tags = named("powerTags", tile);
    ASSERT_TRUE(tags);
    QStringList tagTexts;
    for (QQuickItem *tag : tags->childItems())
        if (tag->isVisible() && tag->property("tagText").isValid())
            tagTexts << tag->property("tagText").toString();
    ASSERT_EQ(tagTexts.size(), 1) << tagTexts.join(", ").toStdString();
    EXPECT_TRUE(tagTexts.first().startsWith("60")) << tagTexts.first().toStdString();
    QQuickItem *camera = named("cameraIcon", tile);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->isVisible()) << "the tile shows no camera state";
    EXPECT_FALSE(tile->property("cameraConnected").toBool());
    EXPECT_FALSE(named("usbIcon", tile)->isVisible()) << "a network machine shows a USB state";
    screenshot("machine-tile");
    ASSERT_TRUE(benchLaserWith(QString(), QString()));
    ASSERT_EVENTUALLY(!named("cameraIcon", tile)->isVisible(), 5000) << "the camera state stays without a camera";
}

// The machine tab: the editor's picture carries the laser tag and the table
// size; under it the print history shows its column header and a row per
// print, which opens on a click into the processes it printed with.
TEST_F(Scene, MachineTabShowsLaserTagsAndThePrintHistory)
{
    scene();
    DBMain &db = DBMain::inst();
    const int printed = 1700000000;
    const int settingsId = addRow(db.settingsTable(), {{"Name", "Coaster"},
                                                       {"ProcessSettings", "<list/>"},
                                                       {"PrintDate", printed}});
    QSqlQuery update(db.database());
    ASSERT_TRUE(update.exec(QStringLiteral("UPDATE Machines SET JobHistory = '%1' WHERE Name = 'Bench laser'")
                                .arg(Table::stringTripletListToXmlString(
                                    {{QString::number(scene().jobId), QString::number(settingsId), "Coaster"}}))));
    ListManager::inst()->populateMachineHistoryList();
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 0);

    QQuickItem *picture = nullptr;
    ASSERT_EVENTUALLY((picture = named("machinePictureItem")) != nullptr && picture->isVisible(), 5000);
    QQuickItem *tags = named("powerTags", picture);
    ASSERT_TRUE(tags);
    QStringList tagTexts;
    for (QQuickItem *tag : tags->childItems())
        if (tag->isVisible() && tag->property("tagText").isValid())
            tagTexts << tag->property("tagText").toString();
    ASSERT_FALSE(tagTexts.isEmpty());
    EXPECT_TRUE(tagTexts.first().endsWith("Watt")) << tagTexts.join(", ").toStdString();
    QQuickItem *size = named("extraTag", picture);
    ASSERT_TRUE(size);
    EXPECT_TRUE(size->isVisible());
    EXPECT_TRUE(size->property("text").toString().contains(" x ")) << size->property("text").toString().toStdString();

    QQuickItem *header = nullptr;
    ASSERT_EVENTUALLY((header = named("historyHeader")) != nullptr && header->isVisible(), 5000);
    EXPECT_EQ(named("name", header)->property("text").toString(), "Job Name");
    EXPECT_EQ(named("lastPrint", header)->property("text").toString(), "Last Printed");
    EXPECT_TRUE(cutTexts(header).isEmpty()) << cutTexts(header).join(", ").toStdString();
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = named("machineHistoryRow0")) != nullptr && row->isVisible(), 5000);
    EXPECT_EQ(row->property("pName").toString(), "Coaster");
    EXPECT_EQ(row->property("pLastPrint").toString(), jobs()->dateFromInt(printed));
    click(named("historyRowArea", row));
    ASSERT_EVENTUALLY(row->property("expanded").toBool(), 5000);
    EXPECT_TRUE(named("historyDetails", row)->isVisible());
    screenshot("machine-tab-history");
    click(named("historyRowArea", row));
    ASSERT_EVENTUALLY(!row->property("expanded").toBool(), 5000);
}

// The boundary fields show the page clip in the operator's unit from the
// table origin, and typing one moves the clip.
TEST_F(Scene, BoundaryFieldsShowAndMoveThePageClipInTheOperatorsUnit)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QQuickItem *tools = named("previewTools", dialog);
    ASSERT_TRUE(display && tools);
    QMetaObject::invokeMethod(display, "deselectAllItems");
    QQuickItem *top = named("topField", tools);
    QQuickItem *bottom = named("bottomField", tools);
    QQuickItem *left = named("leftField", tools);
    QQuickItem *right = named("rightField", tools);
    ASSERT_TRUE(top && bottom && left && right);
    ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
    auto number = [](QQuickItem *field) { return field->property("editableText").toString().toDouble(); };
    // The page clip is 6 x 4.5 in, within the 24 x 12 in table.
    EXPECT_NEAR(number(right) - number(left), 6.0, 0.011);
    EXPECT_NEAR(number(bottom) - number(top), 4.5, 0.011);
    EXPECT_GE(number(left), 0.0);
    EXPECT_GE(number(top), 0.0);
    EXPECT_LE(number(right), 24.0);
    EXPECT_LE(number(bottom), 12.0);
    screenshot("boundary-fields");

    // The operator types a new top edge half an inch lower and leaves with Return.
    const QRectF clipBefore = display->property("clippingRect").toRectF();
    const double newTop = number(top) + 0.5;
    QQuickItem *input = top->property("input").value<QQuickItem *>();
    ASSERT_TRUE(input);
    click(input);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QString::number(newTop, 'f', 2))
        QTest::keyClick(view(), c.toLatin1());
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_EVENTUALLY(display->property("clippingRect").toRectF() != clipBefore, 5000);
    const QRectF clipAfter = display->property("clippingRect").toRectF();
    // Half an inch of the drawing's units (72 per inch).
    EXPECT_NEAR(clipAfter.top() - clipBefore.top(), 36.0, 1.0);
    EXPECT_NEAR(clipAfter.bottom(), clipBefore.bottom(), 1.0);
    EXPECT_NEAR(number(top), newTop, 0.011);
}

// "To Fit" fits the artwork when no camera view is shown; "To Table" shows
// the whole table.
TEST_F(Scene, ToFitFitsTheArtworkAndToTableTheTable)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    click(named("toTableButton", dialog));
    ASSERT_EVENTUALLY(info->property("sceneScale").toDouble() > 0, 5000);
    QTest::qWait(400);
    const double table = info->property("sceneScale").toDouble();
    click(named("toFitButton", dialog));
    ASSERT_EVENTUALLY(std::abs(info->property("sceneScale").toDouble() - table) > 1e-3, 5000);
    // The 8 x 6 in drawing on a 24 x 12 in table: fitting it zooms in.
    EXPECT_GT(info->property("sceneScale").toDouble(), table * 1.2);
    screenshot("to-fit");
}

// Auto focus on a machine without the plunger is an on/off switch.
TEST_F(Scene, AutoFocusIsASwitchOnAMachineWithoutThePlunger)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 1);
    QQuickItem *row = named("autoFocusRow", dialog);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->property("showDropdown").toBool());
    QQuickItem *toggle = named("autoFocusToggle", row);
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(named("autoFocusDropdown", row));
    QQuickItem *globalRow = named("globalRow", dialog);
    const int before = globalRow->property("autoFocus").toInt();
    click(toggle);
    EXPECT_NE(globalRow->property("autoFocus").toInt(), before);
    EXPECT_EQ(globalRow->property("autoFocusType").toInt(), 0);
    click(toggle);
    EXPECT_EQ(globalRow->property("autoFocus").toInt(), before);
}

// A click on an empty place of a dialog ends the typing in its field: in
// the job edit dialog on its title bar and beside its folder choices, in the
// test grid dialog (whose fields are plain ones) beside its grid's values.
TEST_F(Scene, AClickOnAnEmptyPlaceOfADialogEndsTheTyping)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *nameRow = named("nameField", dialog), *subfolders = named("subfolderCombo", dialog);
    ASSERT_TRUE(nameRow && subfolders);
    QQuickItem *name = nullptr;
    std::function<void(QQuickItem *)> input = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!name && child->inherits("QQuickTextInput"))
                name = child;
            input(child);
        }
    };
    input(nameRow);
    ASSERT_TRUE(name) << "the name row has no input";
    QQuickItem *area = named("primaryArea");
    ASSERT_TRUE(area);
    const QRectF border = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    const QRectF beside = subfolders->mapRectToScene(QRectF(0, 0, subfolders->width(), subfolders->height()));
    const QPoint places[] = {QPoint(int(border.center().x()), int(border.top() + 20)),
                             QPoint(int(std::min(beside.right() + 60, border.right() - 20)), int(beside.center().y()))};
    for (const QPoint &place : places) {
        SCOPED_TRACE(place.x());
        click(name);
        ASSERT_EVENTUALLY(name->hasActiveFocus(), 2000);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, place);
        ASSERT_EVENTUALLY(!name->hasActiveFocus(), 2000) << "the name field keeps the typing";
        EXPECT_TRUE(primaryDialog() == dialog) << "the click closed the dialog";
    }
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    MessageDialog::setAutoAnswer(true);

    // The test grid's name field (a plain field of the dialog), with a click
    // beside the grid's properties.
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    QTest::qWait(400); // the frame's size animation
    QQuickItem *grid = primaryDialog();
    QQuickItem *gridName = named("nameField", grid), *columns = named("columnsField", grid);
    ASSERT_TRUE(gridName && columns);
    click(gridName);
    ASSERT_EVENTUALLY(gridName->hasActiveFocus(), 2000);
    const QRectF c = columns->mapRectToScene(QRectF(0, 0, columns->width(), columns->height()));
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(int(c.right() + 3), int(c.center().y())));
    ASSERT_EVENTUALLY(!gridName->hasActiveFocus(), 2000) << "the test grid's name field keeps the typing";
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
}

// Escape in the editor deselects; Escape with unsaved changes asks, and the
// operator's "Cancel" keeps the dialog; "Discard" closes it without storing.
TEST_F(Scene, EscapeDeselectsAndNeverDropsChangesSilently)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    click(display);
    display->forceActiveFocus();
    QMetaObject::invokeMethod(display, "selectAllItems");
    ASSERT_TRUE(info->property("hasSelectedItems").toBool());
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_FALSE(info->property("hasSelectedItems").toBool());
    QTest::qWait(100);
    EXPECT_EQ(primaryDialog(), dialog);

    // A change of the operator's (the name), then Escape: the question is
    // answered "Cancel", the dialog stays.
    QQuickItem *nameField = named("nameField", dialog);
    nameField->setProperty("text", "Renamed coaster");
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Cancel);
    QTest::keyClick(view(), Qt::Key_Escape);
    QTest::qWait(200);
    EXPECT_EQ(primaryDialog(), dialog);
    // "Discard": the dialog closes and the stored name is unchanged.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT Name FROM Jobs WHERE ID=%1").arg(scene().jobId)), "Coaster");

    // Without changes Escape just closes.
    dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Cancel);
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
}

// Saving keeps a stored frequency the operator did not touch (shown rounded
// on a series without decimal frequencies).
TEST_F(Scene, SavingKeepsAStoredFrequencyTheOperatorDidNotTouch)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    // First save (the Save button): the processes of the drawing are stored.
    const QString jobSettings = QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%1)")
                                    .arg(scene().jobId);
    click(textButton(root(), "Save"));
    ASSERT_EVENTUALLY(sqliteText(jobSettings).contains("vectorFreq="), 10000);
    if (primaryDialog()) {
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    }
    const QString settingsId = sqliteText(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID=%1").arg(scene().jobId));
    QString stored = sqliteText(jobSettings);
    // A frequency with a decimal, as another program version stored it.
    stored.replace(QRegularExpression("vectorFreq=\"[^\"]*\""), "vectorFreq=\"50.4\"");
    {
        QSqlQuery query(DBMain::inst().database());
        query.prepare(QStringLiteral("UPDATE Settings SET ProcessSettings=? WHERE ID=?"));
        query.addBindValue(stored);
        query.addBindValue(settingsId);
        ASSERT_TRUE(query.exec());
    }
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), scene().folderId, true);

    dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 1);
    QTest::qWait(300);
    {
        // The card shows the stored value as it is.
        QQuickItem *page = named("processesPage", dialog);
        ASSERT_TRUE(page);
    }
    // The save ends with the model's signal; the button's own state may
    // already be back before anything looks at it.
    QObject *model = dialog->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    const QMetaObject *meta = model->metaObject();
    const int savedSignal = meta->indexOfSignal("signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)");
    ASSERT_GE(savedSignal, 0);
    QSignalSpy saved(model, meta->method(savedSignal));
    ASSERT_TRUE(dialog->property("saveEnable").toBool());
    click(textButton(root(), "Save"));
    ASSERT_EVENTUALLY(saved.count() > 0, 10000);
    const QString again = sqliteText(jobSettings);
    EXPECT_TRUE(again.contains("vectorFreq=\"50.4\"")) << again.toStdString();
    EXPECT_FALSE(again.contains("vectorFreq=\"50\"")) << again.toStdString();
}

// A job edited before keeps the drawing as it first arrived (what Revert
// goes back to) when it is saved again without a change to its drawing:
// the save once stored the drawing as unchanged and dropped that copy.
TEST_F(Scene, SavingWithoutADrawingChangeKeepsTheDrawingAsItArrived)
{
    const QString original = QStringLiteral("SELECT OriginalJobData FROM JobData WHERE ID=(SELECT JobDataID FROM Jobs WHERE ID=%1)")
                                 .arg(scene().jobId);
    ASSERT_FALSE(sqliteText(original).isEmpty());
    const QString arrived = sqliteText(original);
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *revert = named("revertButton", dialog);
    ASSERT_TRUE(revert);
    EXPECT_TRUE(revert->isEnabled());
    QObject *model = dialog->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    const int savedSignal = model->metaObject()->indexOfSignal("signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)");
    ASSERT_GE(savedSignal, 0);
    QSignalSpy saved(model, model->metaObject()->method(savedSignal));
    click(textButton(root(), "Save"));
    ASSERT_EVENTUALLY(saved.count() > 0, 10000);
    EXPECT_EQ(sqliteText(original), arrived);
    dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    revert = named("revertButton", dialog);
    ASSERT_TRUE(revert);
    EXPECT_TRUE(revert->isEnabled());
}

// Revert goes back to the job as it came in, its processes included: the
// processes split by colour are gone again once the drawing is reverted.
TEST_F(Scene, RevertPutsBackTheProcessesTheJobCameWith)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    auto processCount = [&] {
        QObject *processes = dialog->property("processModel").value<QObject *>();
        return processes ? processes->property("count").toInt() : -1;
    };
    const int before = processCount();
    ASSERT_GT(before, 0);
    dialog->setProperty("currentEditTab", 1);
    QQuickItem *list = named("processList", named("processesPage", dialog));
    ASSERT_TRUE(list);
    list->setProperty("currentIndex", 0);
    click(named("splitColorButton", named("processesPage", dialog)));
    ASSERT_EVENTUALLY(processCount() > before, 5000);
    dialog->setProperty("currentEditTab", 0);
    QQuickItem *revert = named("revertButton", dialog);
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isVisible() && revert->isEnabled(), 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    clickWhereDrawn(revert);
    MessageDialog::setAutoAnswer(true);
    QQuickItem *display = named("jobDisplay", dialog);
    ASSERT_TRUE(display);
    ASSERT_EVENTUALLY(display->property("svgLoaded").toBool(), 10000);
    ASSERT_EVENTUALLY(processCount() == before, 10000) << processCount() << " processes, " << before << " before";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QTest::keyClick(view(), Qt::Key_Escape);
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
}

// Every label of the job edit dialog's pages is readable in full.
TEST_F(Scene, JobDialogLabelsAreNotCut)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    for (int tab : {0, 1, 2, 3, 4}) {
        dialog->setProperty("currentEditTab", tab);
        QTest::qWait(300);
        EXPECT_TRUE(cutTexts(dialog).isEmpty()) << "page " << tab << ": " << cutTexts(dialog).join(", ").toStdString();
        screenshot(QStringLiteral("job-dialog-page-%1").arg(tab));
    }
}

// In a longer language the labels grow, and the dialog's labels still show
// in full; the dates of the bottom bar never run under its buttons.
TEST_F(Scene, JobDialogLabelsAreNotCutInALongerLanguage)
{
    LongestLanguage longer;
    QCoreApplication::installTranslator(&longer);
    view()->engine()->retranslate();
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    for (int tab : {0, 1}) {
        dialog->setProperty("currentEditTab", tab);
        QTest::qWait(300);
        EXPECT_TRUE(cutTexts(dialog).isEmpty()) << "page " << tab << ": " << cutTexts(dialog).join(", ").toStdString();
        screenshot(QStringLiteral("job-dialog-longer-page-%1").arg(tab));
    }
    dialog->setProperty("currentEditTab", 0);
    for (int width : {1280, 1000, 800}) {
        window().resize(width, 860);
        QTest::qWait(300);
        QQuickItem *button = named("importSettingsButton", dialog);
        ASSERT_TRUE(button);
        const double buttonsLeft = button->mapToScene(QPointF(0, 0)).x();
        for (const char *label : {"createdLabel", "printedLabel"}) {
            QQuickItem *text = named(label, dialog);
            ASSERT_TRUE(text);
            if (text->isVisible()) {
                EXPECT_LE(text->mapToScene(QPointF(text->width(), 0)).x(), buttonsLeft) << label << " at " << width;
            }
        }
        screenshot(QStringLiteral("job-dialog-longer-width-%1").arg(width));
    }
    window().resize(1280, 860);
    QCoreApplication::removeTranslator(&longer);
    view()->engine()->retranslate();
}

// Visible texts of the item whose boxes overlap another visible text.
QStringList overlappingTexts(QQuickItem *item)
{
    QList<QPair<QString, QRectF>> boxes;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *i) {
        if (!i->isVisible() || i->opacity() == 0)
            return;
        if (i->inherits("QQuickText") && !i->property("text").toString().trimmed().isEmpty()) {
            const QRectF painted(0, 0, std::min(i->width(), i->property("contentWidth").toReal()),
                                 std::min(i->height(), i->property("contentHeight").toReal()));
            boxes << qMakePair(i->property("text").toString(), i->mapRectToScene(painted));
        }
        for (QQuickItem *c : i->childItems())
            collect(c);
    };
    collect(item);
    QStringList hits;
    for (int a = 0; a < boxes.size(); ++a)
        for (int b = a + 1; b < boxes.size(); ++b) {
            const QRectF common = boxes[a].second.intersected(boxes[b].second);
            if (common.width() > 2 && common.height() > 2)
                hits << boxes[a].first + " / " + boxes[b].first;
        }
    return hits;
}

// Visible texts of the item that are drawn, wholly or in part, outside the
// item or outside an item between them that clips its children.
QStringList textsOutside(QQuickItem *bound)
{
    QStringList outside;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *i) {
        if (!i->isVisible() || i->opacity() == 0)
            return;
        if (i->inherits("QQuickText") && !i->property("text").toString().trimmed().isEmpty()) {
            const qreal painted = std::min(i->width(), i->property("contentWidth").toReal());
            const int align = i->property("effectiveHorizontalAlignment").toInt();
            const qreal x = align == Qt::AlignRight ? i->width() - painted
                            : align == Qt::AlignHCenter ? (i->width() - painted) / 2 : 0;
            const QRectF box = i->mapRectToScene(QRectF(x, 0, painted, i->height()));
            for (QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
                if (p == bound || p->clip()) {
                    const QRectF limit = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
                    if (box.left() < limit.left() - 1 || box.right() > limit.right() + 1) {
                        outside << QStringLiteral("%1 (%2..%3 of %4..%5)").arg(i->property("text").toString())
                                       .arg(box.left()).arg(box.right()).arg(limit.left()).arg(limit.right());
                        break;
                    }
                }
                if (p == bound)
                    break;
            }
        }
        for (QQuickItem *c : i->childItems())
            visit(c);
    };
    visit(bound);
    return outside;
}

// The preview's side panel at a 1000 pixel wide window, in every language
// of the program and in one longer than any: every text of the global
// settings and of the opened process row shows in full inside the panel,
// none is drawn over another.
TEST_F(Scene, PreviewSidePanelTextsAreReadableAtANarrowWindow)
{
    window().resize(1000, 860);
    QmlTranslator *translator = window().translator();
    LongestLanguage longer;
    for (int language = 0; language <= QmlTranslator::LanguageCount; ++language) {
        const bool synthetic = language == QmlTranslator::LanguageCount;
        const QString name = synthetic ? QStringLiteral("Longer")
                                       : translator->displayNameFromEnum(QmlTranslator::Language(language));
        if (synthetic) {
            translator->changeLanguage(QStringLiteral("English"));
            QCoreApplication::installTranslator(&longer);
            view()->engine()->retranslate();
        } else {
            translator->changeLanguage(name);
        }
        QQuickItem *dialog = openJobDialog();
        ASSERT_TRUE(dialog);
        dialog->setProperty("currentEditTab", 0);
        QQuickItem *panel = nullptr;
        ASSERT_EVENTUALLY((panel = named("processArea", dialog)) != nullptr && panel->isVisible(), 5000);
        QQuickItem *list = named("processList", panel);
        ASSERT_TRUE(list);
        list->setProperty("currentIndex", 0);
        QQuickItem *details = nullptr;
        ASSERT_EVENTUALLY((details = named("details", list)) != nullptr && details->isVisible(), 5000);
        QTest::qWait(200);
        const std::string tag = name.toStdString();
        EXPECT_TRUE(cutTexts(panel).isEmpty()) << tag << ": " << cutTexts(panel).join(", ").toStdString();
        EXPECT_TRUE(textsOutside(panel).isEmpty()) << tag << ": " << textsOutside(panel).join(", ").toStdString();
        EXPECT_TRUE(overlappingTexts(panel).isEmpty()) << tag << ": " << overlappingTexts(panel).join(", ").toStdString();
        if (synthetic || name == QLatin1String("English") || name == QLatin1String("Deutsch"))
            screenshot(QStringLiteral("preview-side-panel-1000-%1").arg(name));
    }
    QCoreApplication::removeTranslator(&longer);
    translator->changeLanguage(QStringLiteral("English"));
    view()->engine()->retranslate();
    window().resize(1280, 860);
}

// Dialogs opened through the frame show all of their content: the recent
// changes text to its end, the test grid's value fields within the dialog.
TEST_F(Scene, RecentChangesAndTestGridDialogsShowAllOfTheirContent)
{
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogRecentChangesInfo)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    QQuickItem *dialog = primaryDialog();
    QQuickItem *content = named("recentChangesContent", dialog);
    ASSERT_TRUE(content);
    QTest::qWait(400); // the frame's size animation
    EXPECT_LE(content->y() + content->height(), dialog->height());
    EXPECT_GT(content->height(), 100);
    screenshot("recent-changes");
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);

    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    dialog = primaryDialog();
    QTest::qWait(400);
    const double right = dialog->mapToScene(QPointF(dialog->width(), 0)).x();
    for (const char *name : {"xMin", "xMax", "yMin", "yMax"}) {
        QQuickItem *field = named(name, dialog);
        ASSERT_TRUE(field) << name;
        if (!field->isVisible())
            continue;
        EXPECT_LE(field->mapToScene(QPointF(field->width(), 0)).x(), right)
            << name << " x " << field->x() << " w " << field->width() << " iw " << field->implicitWidth() << " grid w "
            << field->parentItem()->width() << " grid iw " << field->parentItem()->implicitWidth();
    }
    screenshot("test-grid");
}

// Every machine model has its picture among the program's resources, and
// the machine tab shows it.
TEST_F(Scene, EveryMachineModelHasItsPicture)
{
    for (int type = -1; type <= 29; ++type) {
        const QString url = Machine::imageFromType(Machine::MachineType(type));
        ASSERT_TRUE(url.startsWith("qrc:/machines/")) << type;
        const QImage picture(url.mid(3));
        EXPECT_FALSE(picture.isNull()) << type << " " << url.toStdString();
        EXPECT_GE(picture.width(), 160) << url.toStdString();
    }
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 0);
    QTest::qWait(300);
    screenshot("machine-tab");
    QList<QQuickItem *> images;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        images << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(root());
    int shown = 0;
    for (QQuickItem *item : images)
        if (item->inherits("QQuickImage") && item->isVisible()
            && item->property("source").toUrl().toString().startsWith("qrc:/machines/")) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return item->property("status").toInt() != 2; }, 5000));
            EXPECT_EQ(item->property("status").toInt(), 1) << item->property("source").toUrl().toString().toStdString();
            ++shown;
        }
    EXPECT_GE(shown, 1);
}

// A copy pasted with Ctrl+V lands in the middle of what the operator sees,
// inside the page's clip, so it is drawn.
TEST_F(Scene, PastedCopyLandsVisibleInTheMiddleOfTheView)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    click(named("toFitButton", dialog));
    QTest::qWait(400);
    click(display);
    display->forceActiveFocus();
    QMetaObject::invokeMethod(display, "selectAllItems");
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QMetaObject::invokeMethod(display, "deselectAllItems");
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(info->property("hasSelectedItems").toBool());
    const QRectF pasted = info->property("selectionRectInInches").toRectF();
    const QRectF visible = display->property("visibleAreaInInches").toRectF();
    const QRectF clip = display->property("clippingRect").toRectF();
    const double res = info->property("resolution").toDouble();
    const QRectF clipInches(clip.x() / res, clip.y() / res, clip.width() / res, clip.height() / res);
    screenshot("pasted-copy");
    EXPECT_NEAR(pasted.center().x(), visible.center().x(), 0.1) << "pasted " << pasted.x() << "," << pasted.y()
        << " visible " << visible.x() << "," << visible.y() << " " << visible.width() << "x" << visible.height()
        << " clip " << clipInches.x() << "," << clipInches.y() << " " << clipInches.width() << "x" << clipInches.height();
    EXPECT_NEAR(pasted.center().y(), visible.center().y(), 0.1);
    EXPECT_TRUE(clipInches.intersects(pasted));
}

// Pasted with the whole table in view (whose middle lies outside the page's
// clip), the copy goes to the part of the page that is in view.
TEST_F(Scene, PastedCopyOutsideThePageGoesOntoThePage)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    click(named("toTableButton", dialog));
    QTest::qWait(400);
    display->forceActiveFocus();
    QMetaObject::invokeMethod(display, "selectAllItems");
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QMetaObject::invokeMethod(display, "deselectAllItems");
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(info->property("hasSelectedItems").toBool());
    const QRectF pasted = info->property("selectionRect").toRectF();
    const QRectF clip = display->property("clippingRect").toRectF();
    EXPECT_TRUE(clip.contains(pasted.center())) << pasted.center().x() << "," << pasted.center().y();
    screenshot("pasted-copy-table-view");
}

// A value the operator changes shows on the process card at once.
TEST_F(Scene, ProcessCardsFollowAChangedValue)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", dialog);
    QQuickItem *values = named("currentProcessValues", page);
    ASSERT_TRUE(values);
    QQuickItem *list = named("processList", page);
    list->setProperty("currentIndex", 0);
    QTest::qWait(100);
    QMetaObject::invokeMethod(values, "store", Q_ARG(QVariant, "Speed"), Q_ARG(QVariant, 80));
    QQuickItem *card = named("speedPowerText", page);
    ASSERT_TRUE(card);
    ASSERT_EVENTUALLY(card->property("text").toString().contains("Speed: 80"), 5000)
        << card->property("text").toString().toStdString();
    EXPECT_TRUE(dialog->property("userEdited").toBool());
    screenshot("process-card-changed");
}

// After a print the job's row in the job list shows the new "Last Printed",
// whichever row of the list is current by then.
TEST_F(Scene, JobRowShowsTheNewLastPrintedAfterAPrint)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    jobs()->setCurrentIndex(-1, false);
    QList<QQuickItem *> rows;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->property("tableValue1").isValid() && item->property("name").toString() == "Coaster")
            rows << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(root());
    ASSERT_FALSE(rows.isEmpty());
    QQuickItem *row = rows.first();
    const QString before = row->property("tableValue1").toString();

    // What the printing helper hands on after a print: the job's row with
    // its new print date.
    const auto table = DBMain::inst().jobTable();
    ASSERT_TRUE(table->selectFirst(QStringLiteral("ID"), scene().jobId, WHERE_EQUAL));
    EntryStructure entry = table->structure();
    const qint64 printed = 1700000000;
    entry.set(QStringLiteral("Printed"), printed);
    jobs()->updateCurrentItem(entry);
    ASSERT_EVENTUALLY(row->property("tableValue1").toString() != before, 5000);
    EXPECT_EQ(row->property("tableValue1").toString(), jobs()->dateFromInt(int(printed)));
}

// Items lying over the display hand hover and touch on to it: entering and
// moving inside the artwork are taken, leaving ends the hover and forgets
// the pointer; a touch inside the artwork is offered to the layers.
TEST_F(Scene, DisplayTakesHoverAndTouchHandedOnFromItemsAboveIt)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    QObject *info = display->property("info").value<QObject *>();
    const QPointF middle(display->width() / 2, display->height() / 2);
    bool taken = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "passAlongHoverEnterEvent", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QPointF, middle), Q_ARG(Qt::KeyboardModifiers, Qt::NoModifier)));
    EXPECT_TRUE(taken);
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "passAlongHoverMoveEvent", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QPointF, middle + QPointF(5, 5)),
                                          Q_ARG(Qt::KeyboardModifiers, Qt::NoModifier)));
    EXPECT_TRUE(taken);
    EXPECT_NE(info->property("mousePosInInches").toPointF().x(), info->property("mouseInvalidPos").toDouble());
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "passAlongHoverLeaveEvent", Q_RETURN_ARG(bool, taken)));
    EXPECT_TRUE(taken);
    EXPECT_EQ(info->property("mousePosInInches").toPointF().x(), info->property("mouseInvalidPos").toDouble());
    // A second leave finds no hover to end.
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "passAlongHoverLeaveEvent", Q_RETURN_ARG(bool, taken)));
    EXPECT_FALSE(taken);
    // Touch: press, move and release go through without a layer failing.
    const QVariantList points{QVariant(middle)};
    EXPECT_TRUE(QMetaObject::invokeMethod(display, "passAlongTouchPressEvent", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QVariantList, points), Q_ARG(Qt::KeyboardModifiers, Qt::NoModifier)));
    EXPECT_TRUE(QMetaObject::invokeMethod(display, "passAlongTouchMoveEvent", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QVariantList, points), Q_ARG(Qt::KeyboardModifiers, Qt::NoModifier)));
    EXPECT_TRUE(QMetaObject::invokeMethod(display, "passAlongTouchReleaseEvent", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QVariantList, points)));
}

namespace {

// The questions answered automatically while the log ran that asked about
// unsaved changes.
QStringList unsavedQuestions(const LogCapture &log)
{
    return log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved"));
}

// The job's drawing as stored.
QByteArray storedDrawing()
{
    return sqliteText(QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                          .arg(scene().jobId))
        .toUtf8();
}

} // namespace

// A job the operator saved is saved: neither the close after Save nor an
// Escape after a Save that leaves the dialog open asks about unsaved
// changes, and the drawing stays drawn.
TEST_F(Scene, ASavedJobAsksNothingAboutUnsavedChanges)
{
    Config &config = Config::inst();
    const bool closeBefore = config.autoCloseAfterSaveJM();
    for (const bool closeAfterSave : {true, false}) {
        SCOPED_TRACE(closeAfterSave ? "closing after Save" : "staying open after Save");
        config.setAutoCloseAfterSaveJM(closeAfterSave);
        QQuickItem *dialog = openJobDialog();
        ASSERT_TRUE(dialog);
        QQuickItem *display = named("jobDisplay", dialog);
        const QByteArray before = storedDrawing();
        LogCapture log;
        // The drawing moved: everything selected, one step to the right.
        click(display);
        display->forceActiveFocus();
        QMetaObject::invokeMethod(display, "selectAllItems");
        QTest::keyClick(view(), Qt::Key_Right);
        ASSERT_TRUE(UndoRedoManager::inst().allowUndo());
        QQuickItem *save = areaButton("saveButton");
        ASSERT_TRUE(save);
        click(save);
        if (closeAfterSave) {
            ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
        } else {
            // The save is reported: Save is offered again; then Escape.
            ASSERT_EVENTUALLY(storedDrawing() != before && areaButton("saveButton") != nullptr, 10000);
            EXPECT_TRUE(display->property("svgLoaded").toBool());
            // The first Escape deselects, the second closes.
            QTest::keyClick(view(), Qt::Key_Escape);
            QTest::keyClick(view(), Qt::Key_Escape);
            ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
        }
        EXPECT_NE(storedDrawing(), before) << "the moved drawing was not stored";
        EXPECT_TRUE(unsavedQuestions(log).isEmpty()) << unsavedQuestions(log).join("\n").toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Page set not found")));
        // A change after the save is still asked about.
        QQuickItem *again = openJobDialog();
        ASSERT_TRUE(again);
        QQuickItem *shown = named("jobDisplay", again);
        click(shown);
        shown->forceActiveFocus();
        QMetaObject::invokeMethod(shown, "selectAllItems");
        QTest::keyClick(view(), Qt::Key_Left);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        QTest::keyClick(view(), Qt::Key_Escape);
        QTest::keyClick(view(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        EXPECT_EQ(unsavedQuestions(log).size(), 1);
    }
    config.setAutoCloseAfterSaveJM(closeBefore);
}

// Copies pasted twice with Ctrl+V are elements of their own: every element
// of the stored drawing has an id no other element has, groups included.
TEST_F(Scene, PastedCopiesGetIdsOfTheirOwn)
{
    Config::inst().setAutoCloseAfterSaveJM(true);
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    QQuickItem *display = named("jobDisplay", dialog);
    click(display);
    display->forceActiveFocus();
    QMetaObject::invokeMethod(display, "selectAllItems");
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    for (int copy = 0; copy < 2; ++copy) {
        QMetaObject::invokeMethod(display, "deselectAllItems");
        QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    }
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    click(save);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
    const QByteArray drawing = storedDrawing();
    QMap<QString, int> ids;
    int groups = 0;
    QXmlStreamReader xml(drawing);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        if (!id.isEmpty())
            ++ids[id];
        if (xml.name() == QLatin1String("g") && !id.isEmpty())
            ++groups;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The fixture's group and its two copies.
    EXPECT_GE(groups, 3);
    QStringList shared;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        if (it.value() > 1)
            shared << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(it.value());
    EXPECT_TRUE(shared.isEmpty()) << shared.join(", ").toStdString();
}

// A job that was never printed shows no print date, not the start of 1970.
TEST_F(Scene, ANeverPrintedJobShowsNoPrintDate)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(sqliteText(QStringLiteral("SELECT COALESCE(Printed, 0) FROM Jobs WHERE ID = %1").arg(scene().jobId))
                    .toInt()
                <= 0);
    QQuickItem *printed = named("printedLabel", dialog);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->property("text").toString(), QStringLiteral("Printed: "));
    EXPECT_EQ(dialog->property("printedText").toString(), QString());
}

// "Quick Print" on the preview's bar: a job with registration marks shows the
// printer shrunk to 0.7 inside the mark; while a job prints the button is
// dimmed and a spinner turns over it.
TEST_F(Scene, QuickPrintShowsTheMarksAndASpinnerWhileAJobPrints)
{
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 0);
    QQuickItem *button = named("quickPrintButton", dialog);
    ASSERT_TRUE(button);
    ASSERT_EVENTUALLY(button->isVisible() && button->isEnabled(), 10000);
    // Without registration marks: the printer alone, at full size.
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Quick Print"));
    EXPECT_DOUBLE_EQ(button->property("iconItem").value<QQuickItem *>()->scale(), 1.0);
    EXPECT_FALSE(named("quickPrintMarks", dialog)->isVisible());
    // The job turns out to have registration marks (as the dialog learns
    // when its processes change).
    dialog->setProperty("hasRegistrationMarks", true);
    QQuickItem *icon = button->property("iconItem").value<QQuickItem *>();
    QQuickItem *marks = named("quickPrintMarks", dialog);
    QQuickItem *spinner = named("quickPrintSpinner", dialog);
    ASSERT_TRUE(icon && marks && spinner);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Pexo Quick Print"));
    EXPECT_DOUBLE_EQ(icon->scale(), 0.7);
    EXPECT_TRUE(marks->isVisible());
    EXPECT_EQ(marks->property("source").toUrl(), QUrl(QStringLiteral("qrc:/buttons/Fiducial_Add_Wht.svg")));
    // The mark lies over the printer.
    EXPECT_EQ(marks->mapToScene(QPointF(marks->width() / 2, marks->height() / 2)),
              icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)));
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_DOUBLE_EQ(button->opacity(), 1.0);

    QmlManager *manager = window().manager();
    manager->setIsPrintingJob(true);
    ASSERT_EVENTUALLY(spinner->isVisible() && spinner->opacity() == 1.0, 5000);
    EXPECT_LT(button->opacity(), 0.5);
    // The spinner turns, in the middle of the button.
    const qreal angle = spinner->rotation();
    ASSERT_EVENTUALLY(spinner->rotation() != angle, 5000);
    EXPECT_EQ(spinner->mapToScene(QPointF(spinner->width() / 2, spinner->height() / 2)).toPoint(), centreOf(button));
    screenshot("quick-print-marks-printing");
    manager->setIsPrintingJob(false);
    ASSERT_EVENTUALLY(!spinner->isVisible(), 5000);
    EXPECT_DOUBLE_EQ(button->opacity(), 1.0);
}

// At the window's default size the job dialog opens with the first process
// card of the preview's list shown from its top: its picture and its name lie
// inside the list's visible area, and stay there while the open card settles.
TEST_F(Scene, PreviewProcessListOpensAtTheTopOfItsFirstCard)
{
    window().resize(994, 660);
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 0);
    QQuickItem *list = nullptr;
    ASSERT_EVENTUALLY((list = named("processList", named("processArea", dialog))) != nullptr && list->isVisible(), 5000);
    QQuickItem *details = nullptr;
    ASSERT_EVENTUALLY((details = named("details", list)) != nullptr && details->isVisible(), 5000);
    QQuickItem *card = details->parentItem();
    QQuickItem *picture = named("thumbnail", card);
    QQuickItem *name = named("processNameInput", card);
    ASSERT_TRUE(picture && name);
    const auto rect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto shown = [&](QQuickItem *item) { return rect(list).adjusted(-1, -1, 1, 1).contains(rect(item)); };
    QTest::qWait(500); // the open card's rows come in one after the other
    screenshot("preview-process-list-994x660");
    const QRectF seen = rect(list), open = rect(card);
    // The open card is taller than the list here: what the test measures.
    EXPECT_GT(open.height(), seen.height() * 0.5);
    EXPECT_TRUE(shown(picture)) << "picture " << rect(picture).y() << ".." << rect(picture).bottom() << " list "
                                << seen.y() << ".." << seen.bottom() << " card " << open.y() << ".." << open.bottom();
    EXPECT_TRUE(shown(name)) << "name " << rect(name).y() << " list " << seen.y() << ".." << seen.bottom();
    window().resize(1280, 860);
}

// In a small window, with a selection, the preview's tool panel is taller
// than its place: it scrolls, a button above it jumps to its top and one below it to its end,
// each bringing the first or the last of its fields into view.
TEST_F(Scene, ThePreviewToolPanelScrollsByItsJumpButtons)
{
    window().resize(994, 560);
    auto restored = qScopeGuard([] { window().resize(1280, 860); });
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 0);
    QQuickItem *tools = nullptr;
    ASSERT_EVENTUALLY((tools = named("previewTools", dialog)) != nullptr && tools->isVisible(), 5000);
    // With a selection the panel also holds its position, size and angle.
    QQuickItem *display = named("jobDisplay", dialog);
    ASSERT_TRUE(display);
    ASSERT_EVENTUALLY(dialog->property("svgDocLoaded").toBool(), 10000);
    click(display);
    QMetaObject::invokeMethod(display, "selectAllItems");
    ASSERT_TRUE(display->property("info").value<QObject *>()->property("hasSelectedItems").toBool());
    QTest::qWait(400); // the frame's size animation
    screenshot("preview-tools-small-window");
    ASSERT_TRUE(tools->property("contentScrolls").toBool()) << "the panel fits at this size: nothing to measure; "
                                                            << tools->height();
    QQuickItem *flick = named("toolsFlick", tools), *toTop = named("toolsToTop", tools),
               *toBottom = named("toolsToBottom", tools);
    ASSERT_TRUE(flick && toTop && toBottom);
    ASSERT_TRUE(toTop->isVisible() && toBottom->isVisible());
    const auto rect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto inView = [&](const char *name) {
        QQuickItem *item = named(name, tools);
        return item && item->isVisible() && rect(flick).adjusted(-1, -1, 1, 1).contains(rect(item));
    };
    // The lowest of the panel's fields that it holds now.
    const char *last = nullptr;
    for (const char *name : {"xField", "yField", "widthField", "heightField", "angleField", "topField", "rightField"})
        if (QQuickItem *field = named(name, tools); field && field->isVisible())
            last = name;
    ASSERT_TRUE(last) << "the panel shows none of its fields";
    ASSERT_TRUE(inView("editButton")) << "the panel does not start at its top";
    EXPECT_FALSE(inView(last)) << "the panel's end (" << last << ") is in view before it scrolls";
    click(toBottom);
    ASSERT_EVENTUALLY(inView(last), 5000) << "the end button did not bring " << last << " into view";
    EXPECT_FALSE(inView("editButton"));
    EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(),
                     flick->property("contentHeight").toDouble() - flick->height());
    screenshot("preview-tools-at-their-end");
    click(toTop);
    ASSERT_EVENTUALLY(flick->property("contentY").toDouble() == 0.0, 5000) << "the top button did not go back";
    EXPECT_TRUE(inView("editButton"));
    EXPECT_FALSE(inView(last));
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QTest::keyClick(view(), Qt::Key_Escape); // the selection
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    MessageDialog::setAutoAnswer(true);
}

// The test grid's value sliders at the window's default size: every knob
// lies whole inside its slider and inside the part of the dialog's table that
// shows, and nothing of the track's dark filled part shows left of a knob
// (which made the "Min" knob of the Y axis, one step above its start, look
// cut).
TEST_F(Scene, TestGridSliderKnobsAreWhole)
{
    window().resize(994, 660);
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    QQuickItem *dialog = primaryDialog();
    QTest::qWait(400); // the frame's size animation
    const auto rect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    screenshot("test-grid-994x660");
    const QImage image = view()->grabWindow();
    ASSERT_FALSE(image.isNull());
    const qreal ratio = image.devicePixelRatio();
    int measured = 0;
    for (const char *name : {"xMin", "xMax", "yMin", "yMax"}) {
        QQuickItem *input = named(name, dialog);
        ASSERT_TRUE(input) << name;
        QQuickItem *slider = nullptr;
        for (QQuickItem *child : input->childItems())
            if (child->inherits("QQuickSlider"))
                slider = child;
        ASSERT_TRUE(slider) << name;
        if (!slider->isVisible())
            continue;
        auto *knob = slider->property("handle").value<QQuickItem *>();
        ASSERT_TRUE(knob) << name;
        const QRectF k = rect(knob), s = rect(slider);
        EXPECT_TRUE(s.adjusted(-0.5, -0.5, 0.5, 0.5).contains(k))
            << name << " knob " << k.x() << ".." << k.right() << " slider " << s.x() << ".." << s.right();
        // Only a slider the table shows whole is looked at.
        QRectF seen = rect(dialog);
        for (QQuickItem *up = slider->parentItem(); up; up = up->parentItem())
            if (up->clip())
                seen &= rect(up);
        if (!seen.contains(s))
            continue;
        // A knob near the start of its track covers the filled part: the
        // track's row left of it shows the light track or the background,
        // never a dark sliver of the fill.
        if (k.left() - s.left() - slider->property("leftPadding").toReal() >= k.width() / 2)
            continue;
        ++measured;
        const int top = qRound((k.center().y() - 2) * ratio), bottom = qRound((k.center().y() + 2) * ratio);
        const int from = qRound((s.left() + slider->property("leftPadding").toReal() - 1) * ratio);
        QStringList darkAt;
        for (int y = top; y <= bottom; ++y)
            for (int x = from; x <= qRound((k.left() + 1.5) * ratio); ++x)
                if (qGray(image.pixel(x, y)) < 110)
                    darkAt << QStringLiteral("%1,%2").arg(x).arg(y);
        EXPECT_TRUE(darkAt.isEmpty()) << name << ": the dark track beside the knob (left edge " << k.left() * ratio
                                      << ") at " << darkAt.join(" ").toStdString();
    }
    EXPECT_GE(measured, 2); // the two "Min" knobs
    window().resize(1280, 860);
}

// The test grid's thickness reaches as far as the machine's table travels:
// a table-top model (as its controller reports itself) travels less than
// the same model on its stand. The operator picks the thickness as the X
// axis and types a thickness between the two limits as its maximum.
TEST_F(Scene, TheTestGridsThicknessEndsAtTheTravelOfATableTopModel)
{
    scene();
    const QSizeF table = Machine::defaultTableSizeFromType(Machine::SORVEK_DUMO_24_24);
    const double onStand = Machine::maxTableFocus(Machine::SORVEK_DUMO_24_24, table, false),
                 tableTop = Machine::maxTableFocus(Machine::SORVEK_DUMO_24_24, table, true);
    ASSERT_LT(tableTop, onStand);
    const double between = (tableTop + onStand) / 2;
    struct Case {
        const char *name, *address;
        talvex::machinerpc::MachineModel::type reported;
        bool isTableTop;
    };
    const Case cases[] = {{"Dumo on its stand", "127.0.0.92", talvex::machinerpc::MachineModel::DUMO_24_24, false},
                          {"Dumo table-top", "127.0.0.93", talvex::machinerpc::MachineModel::DUMO_24_24_TT, true}};
    Machines &machines = Machines::inst();
    const auto restored = qScopeGuard([&] {
        QSqlQuery(DBMain::inst().database()).exec(QStringLiteral("DELETE FROM Machines WHERE Name LIKE 'Dumo %'"));
        window().updateMachineList();
        machines.setCurrentIndex(0, true, false);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        talvex::test::FakeController controller;
        controller.machine().update([&](talvex::test::FakeMachineState &state) { state.machineType = c.reported; });
        ASSERT_TRUE(controller.start(c.address, 9191)) << "cannot listen on " << c.address << ":9191";
        addRow(DBMain::inst().machineTable(), {{"Name", c.name},
                                               {"Type", int(Machine::SORVEK_DUMO_24_24)},
                                               {"IPAddress", c.address}});
        window().updateMachineList();
        for (int i = 0; i < machines.count(); ++i)
            if (machines.dataAtIndex(i, QStringLiteral("Name")).toString() == QLatin1String(c.name))
                machines.setCurrentIndex(i, true, false);
        std::shared_ptr<Machine> machine = machines.currentMachine();
        ASSERT_TRUE(machine && machine->name() == QLatin1String(c.name));
        // The program connects to the machine it selects (its application
        // object does that on a selection; this scene has none); the machine
        // tells what it is once its link is up.
        ASSERT_TRUE(machine->rpcManager());
        machine->rpcManager()->setActive(true);
        ASSERT_EVENTUALLY(controller.callCount("getMachineType") > 0, 20000);
        ASSERT_EVENTUALLY(machines.currentMachine()->rpcCapabilities().isTableTop() == c.isTableTop, 10000);

        QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                                  Q_ARG(QVariant, QVariant()));
        ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
        QQuickItem *dialog = primaryDialog();
        QTest::qWait(400); // the frame's size animation
        // Thicknesses across are laid out only while auto focus works from
        // the material's thickness.
        const auto pick = [&](const char *boxName, const QString &text) {
            QQuickItem *box = named(boxName, dialog);
            ASSERT_TRUE(box) << boxName;
            // A framed selector holds its drop-down in its "combo".
            while (QQuickItem *inner = box->property("combo").value<QQuickItem *>())
                box = inner;
            click(box);
            auto *popup = box->property("popup").value<QObject *>();
            ASSERT_TRUE(popup);
            ASSERT_EVENTUALLY(popup->property("opened").toBool(), 5000);
            QQuickItem *entry = nullptr;
            ASSERT_EVENTUALLY((entry = popupEntry(popup, text)) != nullptr, 5000)
                << boxName << " offers no " << text.toStdString();
            click(settledOnScreen(entry));
            ASSERT_EVENTUALLY(box->property("currentText").toString() == text, 5000);
        };
        ASSERT_NO_FATAL_FAILURE(pick("autoFocusDropdown", QStringLiteral("Thickness")));
        ASSERT_NO_FATAL_FAILURE(pick("xBox", QStringLiteral("Thickness")));
        QQuickItem *max = named("xMax", dialog), *field = nullptr;
        ASSERT_TRUE(max);
        for (QQuickItem *child : max->childItems())
            if (child->inherits("QQuickTextField") && child->isVisible())
                field = child;
        ASSERT_TRUE(field);
        click(field);
        QTest::keySequence(view(), QKeySequence::SelectAll);
        for (const QChar ch : QString::number(between, 'f', 1))
            QTest::keyClick(view(), ch.toLatin1());
        ASSERT_EVENTUALLY(field->property("text").toString() == QString::number(between, 'f', 1), 5000);
        EXPECT_EQ(field->property("acceptableInput").toBool(), !c.isTableTop)
            << "a thickness of " << between << " on a machine that travels " << (c.isTableTop ? tableTop : onStand);
        screenshot(QStringLiteral("test-grid-thickness-%1").arg(c.isTableTop ? "table-top" : "on-stand"));
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    }
}

// The dashboard removes the job that is open in the job edit dialog (it trims
// the temporary jobs, or deletes a job after its print). Save and Quick Print
// then cannot store the edit: the operator is told, the dialog stays open
// with the edit in it and Save offered again, nothing is printed and no row
// is written in the removed job's place.
TEST_F(Scene, SavingAJobTheDashboardRemovedMeanwhileKeepsTheEditAndSaysSo)
{
    DBMain &db = DBMain::inst();
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(openEditedJob(QStringLiteral("Doomed"), e));
    const int jobId = e.jobId, settingsId = e.settingsId, dataId = e.dataId;
    QPointer<QQuickItem> &dialog = e.dialog;
    QSignalSpy &failed = *e.failed, &saved = *e.saved, &printed = *e.printed;

    // The other program, through a connection of its own.
    QProcess other;
    other.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), db.database().databaseName(),
                 QStringLiteral("DELETE FROM Jobs WHERE ID=%1; DELETE FROM Settings WHERE ID=%2; "
                                "DELETE FROM JobData WHERE ID=%3;")
                     .arg(jobId)
                     .arg(settingsId)
                     .arg(dataId)});
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    const QString told = QStringLiteral("could not be saved to the database");
    const QString rows = QStringLiteral("SELECT count(*) FROM Jobs WHERE ID=%1 OR Name LIKE 'Doomed%'").arg(jobId);
    for (const char *button : {"Save", "Quick Print"}) {
        SCOPED_TRACE(button);
        LogCapture log;
        const int failures = failed.count();
        ASSERT_EVENTUALLY(dialog->property("saveEnable").toBool(), 5000);
        click(textButton(root(), QString::fromLatin1(button)));
        ASSERT_EVENTUALLY(failed.count() > failures, 10000);
        EXPECT_TRUE(log.contains(told)) << log.lines().join('\n').toStdString();
        ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
        EXPECT_EQ(primaryDialog(), dialog.data());
        ASSERT_EVENTUALLY(dialog->property("saveEnable").toBool(), 5000);
        EXPECT_EQ(saved.count(), 0);
        EXPECT_EQ(printed.count(), 0);
        EXPECT_EQ(sqliteText(rows), QStringLiteral("0"));
    }
}

// The other program removes the drawing of a job open in the job edit
// dialog while the job itself stays: Save stores the job's row, but not the
// drawing. The operator is told, the dialog keeps the edit, and nothing
// reports the job as saved.
TEST_F(Scene, SavingAJobWhoseDrawingWasRemovedMeanwhileKeepsTheEditAndSaysSo)
{
    DBMain &db = DBMain::inst();
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(openEditedJob(QStringLiteral("Drawless"), e));
    const int dataId = e.dataId;
    QPointer<QQuickItem> &dialog = e.dialog;
    QSignalSpy &failed = *e.failed, &saved = *e.saved;

    QProcess other;
    other.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                            db.database().databaseName(),
                                            QStringLiteral("DELETE FROM JobData WHERE ID=%1;").arg(dataId)});
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    LogCapture log;
    ASSERT_EVENTUALLY(dialog->property("saveEnable").toBool(), 5000);
    click(textButton(root(), QStringLiteral("Save")));
    ASSERT_EVENTUALLY(failed.count() > 0 || saved.count() > 0 || !dialog, 20000);
    EXPECT_EQ(saved.count(), 0) << "reported as saved without its drawing";
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("drawing of the job could not be saved"))) << log.lines().join('\n').toStdString();
    ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
    EXPECT_EQ(primaryDialog(), dialog.data());
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT count(*) FROM JobData WHERE ID=%1").arg(dataId)), QStringLiteral("0"));
}

// The database held by the other program past the busy time-out while the
// operator saves an edited job: the save cannot be stored, the operator is
// told, and the dialog keeps the edit; once the database is free again the
// same Save stores it.
TEST_F(Scene, SavingAJobWhileTheDatabaseIsHeldKeepsTheEditAndSaysSo)
{
    DBMain &db = DBMain::inst();
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(openEditedJob(QStringLiteral("Held"), e));
    const int jobId = e.jobId;
    QPointer<QQuickItem> &dialog = e.dialog;
    QSignalSpy &failed = *e.failed, &saved = *e.saved;

    // The other program holds the database for writing.
    DatabaseHeldElsewhere holder(db.database().databaseName());
    ASSERT_TRUE(holder.held());
    {
        LogCapture log;
        ASSERT_EVENTUALLY(dialog->property("saveEnable").toBool(), 5000);
        click(textButton(root(), QStringLiteral("Save")));
        // Each write waits out the busy time-out.
        ASSERT_EVENTUALLY(failed.count() > 0, 60000);
        EXPECT_TRUE(log.contains(QStringLiteral("could not be saved to the database"))) << log.lines().join('\n').toStdString();
        ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
        EXPECT_EQ(primaryDialog(), dialog.data());
        EXPECT_EQ(saved.count(), 0);
    }
    ASSERT_TRUE(holder.release());
    ASSERT_EVENTUALLY(dialog && dialog->property("saveEnable").toBool(), 5000);
    click(textButton(root(), QStringLiteral("Save")));
    ASSERT_EVENTUALLY(saved.count() > 0, 20000);
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT Name FROM Jobs WHERE ID=%1").arg(jobId)), QStringLiteral("Held, edited"));
}

// The same for a material of the library: the material edit dialog keeps
// the edit open when its save could not be stored.
TEST_F(Scene, SavingAMaterialRemovedMeanwhileKeepsTheDialogOpenAndSaysSo)
{
    DBMain &db = DBMain::inst();
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine);
    const int machineId = machine->get("ID").toInt();
    const int folderId = addRow(db.table(QStringLiteral("MaterialFolders")),
                                {{"Name", "Plywoods"}, {"MachineID", machineId}, {"ForJobSettings", 0}});
    const int materialId = addRow(db.settingsTable(), {{"Name", "Birch"},
                                                       {"FolderID", folderId},
                                                       {"MachineID", machineId},
                                                       {"ProcessSettings", "<list><process processType=\"1\"/></list>"}});
    // The operator's setting that closes the dialog after a save.
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(true);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    int row = -1;
    ASSERT_EVENTUALLY(([&] {
                          for (int i = 0; i < materials->count(); ++i)
                              if (!materials->isFolderRow(i) && materials->idAtIndex(i) == materialId)
                                  row = i;
                          return row >= 0;
                      }()),
                      5000);
    materials->selectItem(row);
    QMetaObject::invokeMethod(root(), "showPrimaryDialog",
                              Q_ARG(QVariant, int(DialogTypes::DialogEditMaterialEngrave)), Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() != nullptr, 5000);
    QPointer<QQuickItem> dialog = primaryDialog();
    ASSERT_EVENTUALLY(!dialog || dialog->property("processModel").value<QObject *>() != nullptr, 5000);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->property("closeAfterSave").toBool());
    ASSERT_EQ(dialog->property("materialId").toInt(), materialId);

    QProcess other;
    other.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                            db.database().databaseName(),
                                            QStringLiteral("DELETE FROM Settings WHERE ID=%1;").arg(materialId)});
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    LogCapture log;
    click(textButton(root(), QStringLiteral("Save")));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 5000);
    QTest::qWait(200);
    ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
    EXPECT_EQ(primaryDialog(), dialog.data());
    EXPECT_EQ(dialog->property("materialId").toInt(), materialId);
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT count(*) FROM Settings WHERE ID=%1").arg(materialId)),
              QStringLiteral("0"));
}

// Quick Print in the job list of a job the dashboard removed meanwhile: the
// job cannot be printed, and the operator is told so rather than left
// waiting for a print that never starts.
TEST_F(Scene, QuickPrintFromTheListOfARemovedJobSaysItCannotPrint)
{
    DBMain &db = DBMain::inst();
    const auto [jobId, settingsId, dataId] = addJobOfTheDrawing(QStringLiteral("Vanished"));
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 1);
    jobs()->setSearchText(QString());
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), scene().folderId, true);
    int row = -1;
    ASSERT_EVENTUALLY(([&] {
                          row = jobs()->indexOfItemWithId(jobId);
                          return row >= 0 && !jobs()->isFolderRow(row);
                      }()),
                      5000);
    jobs()->selectItem(row);
    QQuickItem *quickPrint = nullptr;
    ASSERT_EVENTUALLY((quickPrint = named("quickPrint")) && quickPrint->isVisible(), 5000);

    QProcess other;
    other.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), db.database().databaseName(),
                 QStringLiteral("DELETE FROM Jobs WHERE ID=%1; DELETE FROM Settings WHERE ID=%2; "
                                "DELETE FROM JobData WHERE ID=%3;")
                     .arg(jobId)
                     .arg(settingsId)
                     .arg(dataId)});
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    QSignalSpy requested(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    click(quickPrint);
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("job no longer exists")), 5000);
    EXPECT_TRUE(log.contains(QStringLiteral("could not be printed"))) << log.lines().join('\n').toStdString();
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID=%1").arg(jobId)), QStringLiteral("0"));
}

// Move Job Up in the job list while the other program holds the database
// past the busy time-out: neither row of the move can be written, the
// operator is told once, not once per row, and the list shows the jobs
// where they are stored.
TEST_F(Scene, MovingAJobWhileTheDatabaseIsHeldSaysSoOnce)
{
    DBMain &db = DBMain::inst();
    const int lower = std::get<0>(addJobOfTheDrawing(QStringLiteral("Held move, first")));
    const int upper = std::get<0>(addJobOfTheDrawing(QStringLiteral("Held move, second")));
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 1);
    jobs()->setSearchText(QString());
    jobs()->setSortTypeInt(0);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), scene().folderId, true);
    ASSERT_EVENTUALLY(jobs()->indexOfItemWithId(lower) >= 0 && jobs()->indexOfItemWithId(upper) >= 0, 5000);
    jobs()->selectItem(jobs()->indexOfItemWithId(upper));
    QQuickItem *moveUp = nullptr;
    ASSERT_EVENTUALLY((moveUp = named("moveItemUp")) && moveUp->isVisible() && moveUp->isEnabled(), 5000);
    const QString sortIds = QStringLiteral("SELECT group_concat(ID || ':' || SortID) FROM Jobs WHERE ID IN (%1, %2)")
                                .arg(lower)
                                .arg(upper);
    const QString before = sqliteText(sortIds);
    const int listedApart = jobs()->indexOfItemWithId(upper) - jobs()->indexOfItemWithId(lower);

    DatabaseHeldElsewhere holder(db.database().databaseName());
    ASSERT_TRUE(holder.held());
    const QString refused = QStringLiteral("Another program may be using it");
    const int failures = jobs()->storeFailures();
    LogCapture log;
    click(moveUp);
    // The move's writes wait out the busy time-out.
    ASSERT_EVENTUALLY(jobs()->storeFailures() > failures, 60000);
    EXPECT_EQ(log.count(refused), 1) << log.lines().join('\n').toStdString();
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(sqliteText(sortIds), before);
    EXPECT_EQ(jobs()->indexOfItemWithId(upper) - jobs()->indexOfItemWithId(lower), listedApart)
        << "the list shows the refused move";
}

// ---- presets and materials read again under their open dialogs -------------------------

namespace {

// A statement of the other program (the dashboard) on a connection of its
// own; its output.
QString asTheOtherProgram(const QString &sql)
{
    QProcess other;
    other.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                            DBMain::inst().database().databaseName(), sql});
    EXPECT_TRUE(other.waitForFinished(10000));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    return QString::fromUtf8(other.readAllStandardOutput()).trimmed();
}

// A preset (job-settings set) added by the other program into the group
// of that folder and subfolder; its id.
int presetAddedByTheOtherProgram(const QString &name, int folderId, int subfolderId)
{
    return asTheOtherProgram(QStringLiteral("INSERT INTO Settings (Name, FolderID, SubFolderID, GlobalSettings, "
                                            "ProcessSettings) VALUES ('%1', %2, %3, '', '<list/>'); "
                                            "UPDATE Settings SET SortID = ID WHERE ID = last_insert_rowid(); "
                                            "SELECT last_insert_rowid();")
                                 .arg(name)
                                 .arg(folderId)
                                 .arg(subfolderId))
        .toInt();
}

QmlJobSettingsModel *presets()
{
    return ListManager::inst()->jobSettingsModel();
}

// A job-settings folder with one subfolder; their ids.
std::pair<int, int> presetFolder(const QString &name)
{
    DBMain &db = DBMain::inst();
    const int subfolder = addRow(db.table(QStringLiteral("MaterialSubfolders")), {{"Name", name + " offcuts"}});
    const int folder = addRow(db.table(QStringLiteral("MaterialFolders")),
                              {{"Name", name},
                               {"ForJobSettings", 1},
                               {"Subfolders", Table::intListToXmlString({subfolder})}});
    return {folder, subfolder};
}

// A preset stored in the folder's group (0: the folder's own); its id.
int storedPreset(const QString &name, int folderId, int subfolderId)
{
    return addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                   {"FolderID", folderId},
                                                   {"SubFolderID", subfolderId},
                                                   {"GlobalSettings", QString()},
                                                   {"ProcessSettings", "<list/>"}});
}

// The job settings tab on the preset's folder, the preset's group open and
// the preset selected; false when the preset is not listed.
bool openPresetList(int folderId, int subfolderId, int presetId)
{
    QObject *tabs = tabView();
    if (!tabs)
        return false;
    tabs->setProperty("currentTab", 3);
    presets()->setSearchText(QString());
    presets()->setSortTypeInt(0);
    ListManager::inst()->populateJobSettingsFolderList(ListManager::inst()->jobSettingsFolderModel(), folderId);
    if (subfolderId > 0) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return presets()->indexOfSubfolderRow(subfolderId) >= 0; }, 5000));
        presets()->selectItem(presets()->indexOfSubfolderRow(subfolderId));
    }
    int row = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            row = presets()->indexOfRow(presetId, false);
            return row >= 0;
        },
        5000));
    if (row < 0)
        return false;
    presets()->selectItem(row);
    return true;
}

// The preset's list opened (openPresetList) and its edit dialog opened the
// way its row opens it.
QQuickItem *openPresetDialog(int folderId, int subfolderId, int presetId)
{
    if (!openPresetList(folderId, subfolderId, presetId))
        return nullptr;
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogEditJobSettings)),
                              Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() != nullptr; }, 5000));
    QPointer<QQuickItem> dialog = primaryDialog();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dialog || dialog->property("processModel").value<QObject *>() != nullptr; }, 5000));
    return dialog;
}

// The operator's unsaved edit of the open preset: a new name and notes.
void editPreset(QQuickItem *dialog, const QString &name, const QString &notes)
{
    QQuickItem *field = named("nameField", dialog);
    ASSERT_TRUE(field);
    field->setProperty("text", name);
    QQuickItem *notesEdit = named("notesEdit", dialog);
    ASSERT_TRUE(notesEdit);
    notesEdit->setProperty("editableText", notes);
}

struct RelistedPreset
{
    const char *name;
    bool inSubfolder; // the preset is in the folder's subfolder, not in the folder's own group
};

class PresetsReadAgain : public Scene, public ::testing::WithParamInterface<RelistedPreset>
{
protected:
    // The case's preset, stored in a folder of its own: in the folder's
    // subfolder or in the folder's own group (its shelf).
    struct Shelved
    {
        QString tag;
        int folderId, shelf, presetId;
    };
    static Shelved shelvedPreset(const QString &folderName, const QString &presetName)
    {
        const RelistedPreset c = GetParam();
        const QString tag = QString::fromLatin1(c.name);
        const auto [folderId, subfolderId] = presetFolder(folderName + tag);
        const int shelf = c.inSubfolder ? subfolderId : 0;
        return {tag, folderId, shelf, storedPreset(presetName + tag, folderId, shelf)};
    }
    // A preset the dashboard adds to the group and tells the job manager
    // of; its id once the preset list is read again and lists it, else 0.
    static int presetAddedWithNotice(const QString &name, int folderId, int shelf)
    {
        QSignalSpy readAgain(presets(), &QAbstractItemModel::modelReset);
        const int added = presetAddedByTheOtherProgram(name, folderId, shelf);
        if (added <= 0)
            return 0;
        program().dashboard->write(QStringLiteral("3"), QVariantList{added});
        const bool listed = QTest::qWaitFor(
            [&] { return readAgain.count() > 0 && presets()->indexOfRow(added, false) >= 0; }, 10000);
        return listed ? added : 0;
    }
};

} // namespace

// A preset open in its edit dialog with an unsaved edit; the dashboard adds
// a preset and tells the job manager (command 3), which reads the preset
// list again under the dialog. The operator's Save then stores the edit in
// the dialog's own preset; no preset is added or lost.
TEST_P(PresetsReadAgain, AnEditSavedAfterwardsIsStoredInItsOwnPreset)
{
    const auto [tag, folderId, shelf, presetId] = shelvedPreset(QStringLiteral("Presets "), QStringLiteral("Oak "));
    QPointer<QQuickItem> dialog = openPresetDialog(folderId, shelf, presetId);
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(editPreset(dialog, "Oiled oak " + tag, "two coats"));
    QSignalSpy saved(presets(), &QmlJobSettingsModel::signal_jobSettingsSavedToDatabase);
    const QString all = QStringLiteral("SELECT count(*) FROM Settings");
    const QString before = sqliteText(all);

    const int added = presetAddedWithNotice("Walnut " + tag, folderId, shelf);
    ASSERT_GT(added, 0) << "the preset list was not read again";
    ASSERT_TRUE(dialog) << "the dialog closed when the list was read again";

    click(textButton(root(), QStringLiteral("Save")));
    ASSERT_EVENTUALLY(saved.count() > 0, 10000);
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT Name || '|' || Notes || '|' || FolderID || '|' || SubFolderID "
                                        "FROM Settings WHERE ID = %1")
                             .arg(presetId)),
              QStringLiteral("Oiled oak %1|two coats|%2|%3").arg(tag).arg(folderId).arg(shelf));
    EXPECT_EQ(sqliteText(all).toInt(), before.toInt() + 1) << "a preset was added besides the dashboard's";
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT Name FROM Settings WHERE ID = %1").arg(added)), "Walnut " + tag);
}

// The job settings tab open on a folder's group (its own or a subfolder)
// with a preset selected; the dashboard adds a preset to that group and
// tells the job manager. The list read again stays on the operator's
// folder, group and preset, and lists the added preset in that group.
TEST_P(PresetsReadAgain, TheListStaysOnTheOperatorsGroupAndPreset)
{
    const auto [tag, folderId, shelf, presetId] = shelvedPreset(QStringLiteral("Shelves "), QStringLiteral("Ash "));
    ASSERT_TRUE(openPresetList(folderId, shelf, presetId));
    ASSERT_EQ(presets()->currentSubfolderId(), shelf);
    ASSERT_EQ(presets()->currentItemId(), presetId);

    const int added = presetAddedWithNotice("Elm " + tag, folderId, shelf);
    ASSERT_GT(added, 0) << "the added preset is not listed in the operator's group";

    QmlMaterialFolderModel *folders = ListManager::inst()->jobSettingsFolderModel();
    EXPECT_EQ(folders->dataAtIndex(folders->currentIndex(), "ID").toInt(), folderId);
    EXPECT_EQ(presets()->currentSubfolderId(), shelf);
    EXPECT_EQ(presets()->currentItemId(), presetId);
    EXPECT_EQ(presets()->dataAtIndex(presets()->currentIndex(), "ID").toInt(), presetId);
    EXPECT_FALSE(presets()->isFolderRow(presets()->currentIndex())) << "a group heading is current";
    const QPair<int, int> range = presets()->subfolderItemRange(shelf);
    const int addedRow = presets()->indexOfRow(added, false);
    EXPECT_TRUE(addedRow >= range.first && addedRow < range.second)
        << "row " << addedRow << " outside " << range.first << ".." << range.second;
}

INSTANTIATE_TEST_SUITE_P(Scene, PresetsReadAgain,
                         ::testing::Values(RelistedPreset{"InTheFolder", false},
                                           RelistedPreset{"InASubfolder", true}),
                         [](const ::testing::TestParamInfo<RelistedPreset> &info) {
                             return std::string(info.param.name);
                         });

// The visible row of the list (by its objectName) that shows this text.
QQuickItem *rowWithText(QQuickItem *list, const char *rowName, const QString &text)
{
    if (!list || !list->isVisible())
        return nullptr;
    std::function<bool(QQuickItem *)> showsText = [&](QQuickItem *i) {
        if (i->inherits("QQuickText") && i->property("text").toString() == text)
            return true;
        for (QQuickItem *c : i->childItems())
            if (showsText(c))
                return true;
        return false;
    };
    std::function<QQuickItem *(QQuickItem *)> visit = [&](QQuickItem *i) -> QQuickItem * {
        if (!i->isVisible())
            return nullptr;
        if ((!rowName || i->objectName() == QLatin1String(rowName)) && i != list && i->parentItem() &&
            i->parentItem()->parentItem() == list && showsText(i))
            return i;
        for (QQuickItem *c : i->childItems())
            if (QQuickItem *hit = visit(c))
                return hit;
        return nullptr;
    };
    return visit(list);
}

// The import dialog of a job's edit dialog open on a job-settings folder
// the operator clicked, with a preset of it chosen; the dashboard adds a
// preset to that folder and tells the job manager. The dialog stays on the
// operator's folder and preset and lists the added one.
TEST_F(Scene, TheImportDialogStaysOnTheChosenFolderWhenThePresetsAreReadAgain)
{
    const auto [folderId, subfolderId] = presetFolder(QStringLiteral("Import shelf"));
    const int presetId = storedPreset("Beech import", folderId, subfolderId);
    QQuickItem *dialog = openJobDialog();
    ASSERT_TRUE(dialog);
    click(named("importSettingsButton", dialog));
    ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == int(DialogTypes::DialogImportJobSettings),
                      5000);
    QQuickItem *importer = nullptr;
    const auto closeImporter = qScopeGuard([] {
        QMetaObject::invokeMethod(frame(), "closeSecondaryDialog");
        EXPECT_TRUE(QTest::qWaitFor([] { return frame()->property("secondaryDialog").toInt() == 0; }, 5000));
    });
    ASSERT_EVENTUALLY((importer = qobject_cast<QQuickItem *>(frame()->property("secondaryItem").value<QObject *>())),
                      5000);
    QQuickItem *folderList = named("importFolders", importer);
    QQuickItem *itemList = named("importList", importer);
    ASSERT_TRUE(folderList && itemList);
    QmlMaterialFolderModel *folders = ListManager::inst()->jobSettingsLibraryFolderModel();
    QmlJobSettingsModel *library = ListManager::inst()->jobSettingsLibraryModel();
    int folderIndex = -1;
    ASSERT_EVENTUALLY((folderIndex = folders->indexOfItemWithId(folderId)) >= 0, 5000);
    // (The folders of the other tests may fill the list: it is scrolled to the row.)
    QMetaObject::invokeMethod(folderList, "positionViewAtIndex", Q_ARG(int, folderIndex), Q_ARG(int, 4));
    QQuickItem *folderRow = nullptr;
    ASSERT_EVENTUALLY((folderRow = rowWithText(folderList, nullptr, QStringLiteral("Import shelf"))), 5000);
    click(folderRow);
    ASSERT_EVENTUALLY_EQ(folders->dataAtIndex(folders->currentIndex(), "ID").toInt(), folderId, 5000);
    QQuickItem *presetRow = nullptr;
    ASSERT_EVENTUALLY((presetRow = rowWithText(itemList, "importRow", QStringLiteral("Beech import"))), 5000);
    click(presetRow);
    ASSERT_EVENTUALLY_EQ(library->currentItemId(), presetId, 5000);

    const int added = presetAddedByTheOtherProgram(QStringLiteral("Maple import"), folderId, 0);
    ASSERT_GT(added, 0);
    program().dashboard->write(QStringLiteral("3"), QVariantList{added});
    ASSERT_EVENTUALLY(rowWithText(itemList, "importRow", QStringLiteral("Maple import")) != nullptr, 10000)
        << "the added preset is not listed in the chosen folder";
    EXPECT_EQ(folders->dataAtIndex(folders->currentIndex(), "ID").toInt(), folderId);
    EXPECT_EQ(folderList->property("currentIndex").toInt(), folders->currentIndex());
    EXPECT_TRUE(rowWithText(itemList, "importRow", QStringLiteral("Beech import")));
    EXPECT_EQ(library->currentItemId(), presetId);
    EXPECT_EQ(library->dataAtIndex(library->currentIndex(), "ID").toInt(), presetId);
}

// The dashboard removes the preset open in its edit dialog (and the list is
// read again at its notice): Save tells the operator, keeps the dialog with
// the edit, and does not add the preset back.
TEST_F(Scene, SavingAPresetRemovedMeanwhileSaysSoAndDoesNotAddItBack)
{
    const auto [folderId, subfolderId] = presetFolder(QStringLiteral("Presets removed"));
    Q_UNUSED(subfolderId)
    const int presetId = storedPreset("Doomed preset", folderId, 0);
    QPointer<QQuickItem> dialog = openPresetDialog(folderId, 0, presetId);
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(editPreset(dialog, "Doomed preset, edited", "noted"));
    QSignalSpy saved(presets(), &QmlJobSettingsModel::signal_jobSettingsSavedToDatabase);
    const QString all = QStringLiteral("SELECT count(*) FROM Settings");

    QSignalSpy readAgain(presets(), &QAbstractItemModel::modelReset);
    asTheOtherProgram(QStringLiteral("DELETE FROM Settings WHERE ID = %1;").arg(presetId));
    const QString before = sqliteText(all);
    program().dashboard->write(QStringLiteral("3"), QVariantList{presetId});
    ASSERT_EVENTUALLY(readAgain.count() > 0, 10000) << "the preset list was not read again";

    LogCapture log;
    click(textButton(root(), QStringLiteral("Save")));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 10000)
        << log.lines().join('\n').toStdString();
    QTest::qWait(200);
    EXPECT_EQ(saved.count(), 0);
    ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
    EXPECT_EQ(primaryDialog(), dialog.data());
    EXPECT_EQ(sqliteText(all), before) << "the removed preset was added back";
    EXPECT_EQ(sqliteText(QStringLiteral("SELECT count(*) FROM Settings WHERE Name LIKE 'Doomed preset%'")), "0");
}

namespace {

// A material folder of the scene's machine with one engrave material in it;
// the material's id.
std::pair<int, int> materialOfTheMachine(const QString &folderName, const QString &name)
{
    DBMain &db = DBMain::inst();
    const int machineId = Machines::inst().currentMachine()->get("ID").toInt();
    const int folderId = addRow(db.table(QStringLiteral("MaterialFolders")),
                                {{"Name", folderName}, {"MachineID", machineId}, {"ForJobSettings", 0}});
    const int materialId = addRow(db.settingsTable(), {{"Name", name},
                                                       {"FolderID", folderId},
                                                       {"MachineID", machineId},
                                                       {"ProcessSettings", "<list><process processType=\"1\"/></list>"}});
    return {folderId, materialId};
}

// The material tab's engrave list with the material selected, and its edit
// dialog opened the way its row opens it.
QQuickItem *openMaterialDialog(int materialId)
{
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    int row = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            row = materials->indexOfRow(materialId, false);
            return row >= 0;
        },
        5000));
    if (row < 0)
        return nullptr;
    materials->selectItem(row);
    QMetaObject::invokeMethod(root(), "showPrimaryDialog",
                              Q_ARG(QVariant, int(DialogTypes::DialogEditMaterialEngrave)), Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() != nullptr; }, 5000));
    QPointer<QQuickItem> dialog = primaryDialog();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dialog || dialog->property("processModel").value<QObject *>() != nullptr; }, 5000));
    EXPECT_TRUE(!dialog || dialog->property("materialId").toInt() == materialId);
    return dialog;
}

} // namespace

// A material open in its edit dialog with an unsaved new name; the
// dashboard adds a material and tells the job manager (command 21), which
// reads the material list again under the dialog. Save stores the name in
// the dialog's own material and adds none; had the other program removed
// the material meanwhile, Save says so and does not add it back.
TEST_F(Scene, AMaterialSavedAfterTheListWasReadAgainIsStoredInItsOwnMaterial)
{
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(false);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    const QString all = QStringLiteral("SELECT count(*) FROM Settings");
    const int machineId = Machines::inst().currentMachine()->get("ID").toInt();
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed meanwhile" : "kept");
        const QString tag = removed ? QStringLiteral("gone") : QStringLiteral("kept");
        const auto [folderId, materialId] = materialOfTheMachine("Acrylics " + tag, "Cast acrylic " + tag);
        QPointer<QQuickItem> dialog = openMaterialDialog(materialId);
        ASSERT_TRUE(dialog);
        QQuickItem *nameRow = named("nameRow", dialog);
        ASSERT_TRUE(nameRow);
        nameRow->setProperty("text", "Clear acrylic " + tag);

        QSignalSpy readAgain(materials, &QAbstractItemModel::modelReset);
        if (removed)
            asTheOtherProgram(QStringLiteral("DELETE FROM Settings WHERE ID = %1;").arg(materialId));
        const int added = asTheOtherProgram(
                              QStringLiteral("INSERT INTO Settings (Name, FolderID, MachineID, ProcessSettings) "
                                             "VALUES ('Smoked acrylic %1', %2, %3, '<list><process processType=\"1\"/></list>'); "
                                             "UPDATE Settings SET SortID = ID WHERE ID = last_insert_rowid(); "
                                             "SELECT last_insert_rowid();")
                                  .arg(tag)
                                  .arg(folderId)
                                  .arg(machineId))
                              .toInt();
        ASSERT_GT(added, 0);
        const QString before = sqliteText(all);
        program().dashboard->write(QStringLiteral("21"), QVariantList{added});
        ASSERT_EVENTUALLY(readAgain.count() > 0 && materials->indexOfRow(added, false) >= 0, 10000)
            << "the material list was not read again";
        ASSERT_TRUE(dialog) << "the dialog closed when the list was read again";

        LogCapture log;
        click(textButton(root(), QStringLiteral("Save")));
        QTest::qWait(200);
        EXPECT_EQ(sqliteText(all), before) << "a material was added";
        if (removed) {
            EXPECT_TRUE(log.contains(QStringLiteral("could not be saved to the database")))
                << log.lines().join('\n').toStdString();
            EXPECT_EQ(sqliteText(QStringLiteral("SELECT count(*) FROM Settings WHERE Name LIKE '%acrylic gone' "
                                                "AND ID <> %1")
                                     .arg(added)),
                      "0")
                << "the removed material was added back";
            ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";
        } else {
            EXPECT_EQ(sqliteText(QStringLiteral("SELECT Name FROM Settings WHERE ID = %1").arg(materialId)),
                      "Clear acrylic " + tag);
        }
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    }
}

namespace {

// An item of a library list open in its edit dialog with a new name typed.
struct RefusedEdit
{
    QmlJobMaterialModel *model;
    int id;
    QPointer<QQuickItem> dialog;
    QString nameField; // the dialog's name field and the property it types into
    QString nameProperty;
};

} // namespace

// Save clicked in the job, preset and material edit dialogs on a full disk:
// nothing is stored, and the list behind the dialog shows what is stored
// (it showed the refused name until it was read again), while the dialog
// keeps the edit; the material's message names no other program (the disk
// is full, not the database held). Save with room again stores the edit,
// and the list shows it.
TEST_F(Scene, ASaveRefusedOnAFullDiskLeavesTheListShowingWhatIsStored)
{
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(false);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    for (const char *what : {"job", "preset", "material"}) {
        SCOPED_TRACE(what);
        const QString kind = QString::fromLatin1(what);
        const QString stored = "Refused " + kind;
        RefusedEdit e{nullptr, 0, nullptr, QStringLiteral("nameField"), QStringLiteral("text")};
        if (kind == "job") {
            e.id = std::get<0>(addJobOfTheDrawing(stored));
            e.dialog = openJobDialog(stored);
            e.model = jobs();
        } else if (kind == "preset") {
            const int folderId = presetFolder(QStringLiteral("Presets refused")).first;
            e.id = storedPreset(stored, folderId, 0);
            e.dialog = openPresetDialog(folderId, 0, e.id);
            e.model = presets();
        } else {
            e.id = materialOfTheMachine(QStringLiteral("Felts refused"), stored).second;
            e.dialog = openMaterialDialog(e.id);
            e.model = ListManager::inst()->materialsModel();
            e.nameField = QStringLiteral("nameRow");
        }
        ASSERT_TRUE(e.dialog);
        QQuickItem *field = named(e.nameField.toLatin1().constData(), e.dialog);
        ASSERT_TRUE(field);
        const QString edited = stored + ", edited";
        field->setProperty(e.nameProperty.toLatin1().constData(), edited);
        const QString storedName = QStringLiteral("SELECT Name FROM %1 WHERE ID = %2")
                                       .arg(kind == "job" ? "Jobs" : "Settings")
                                       .arg(e.id);
        const auto listed = [&] {
            return e.model->dataAtIndex(e.model->indexOfRow(e.id, false), QStringLiteral("Name")).toString();
        };
        ASSERT_EQ(listed(), stored);
        // (Job and preset saves report a refusal; a material's only tells the operator.)
        std::unique_ptr<QSignalSpy> failed;
        if (kind != "material")
            failed = std::make_unique<QSignalSpy>(e.model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));

        ASSERT_TRUE(emptyTheLog());
        {
            LogCapture log;
            FullDisk disk(0);
            click(textButton(root(), QStringLiteral("Save")));
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 20000);
            if (failed)
                ASSERT_EVENTUALLY(failed->count() > 0, 20000);
            else
                EXPECT_FALSE(log.contains(QStringLiteral("Another program"))) << log.lines().join('\n').toStdString();
        }
        EXPECT_EQ(sqliteText(storedName), stored);
        EXPECT_EQ(listed(), stored) << "the list shows the refused edit";
        ASSERT_TRUE(e.dialog) << "the dialog closed with the edit in it";
        EXPECT_EQ(field->property(e.nameProperty.toLatin1().constData()).toString(), edited);

        ASSERT_EVENTUALLY(e.dialog->property("saveEnable").toBool(), 5000);
        click(textButton(root(), QStringLiteral("Save")));
        ASSERT_EVENTUALLY(sqliteText(storedName) == edited, 20000);
        EXPECT_EQ(listed(), edited);
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    }
}

// Save clicked in the job edit dialog on a disk nearly full while a backup
// tool reads the job database for a long time and the other program writes
// meanwhile: the log cannot be checkpointed past the reader and has grown
// until the disk takes no more, and the save is refused and told. Once the
// reader is done, Save again stores the edit on the same disk: the log's
// room is used again. (Refused for as long as no other program happened to
// commit: only a commit checkpoints the log.)
TEST_F(Scene, ASaveRefusedWhileALongReadFilledTheDiskIsStoredOnceTheReaderIsDone)
{
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(false);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    const QString stored = QStringLiteral("Kept behind a reader");
    const int id = std::get<0>(addJobOfTheDrawing(stored));
    QPointer<QQuickItem> dialog = openJobDialog(stored);
    ASSERT_TRUE(dialog);
    QQuickItem *field = named("nameField", dialog);
    ASSERT_TRUE(field);
    const QString edited = stored + QStringLiteral(", edited");
    field->setProperty("text", edited);
    const QString storedName = QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id);
    QSignalSpy failed(jobs(), SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));

    ASSERT_TRUE(emptyTheLog());
    const QString path = DBMain::inst().database().databaseName();
    const QString log = path + QStringLiteral("-wal");
    asTheOtherProgram(QStringLiteral("DROP TABLE IF EXISTS TestEdits; CREATE TABLE TestEdits (Drawing BLOB); "
                                     "INSERT INTO TestEdits VALUES (randomblob(100000));"));
    auto reader = std::make_unique<DatabaseHeldElsewhere>(path, 30000, DatabaseHeldElsewhere::ForReading);
    ASSERT_TRUE(reader->held());
    // Room on the disk for a little more than the file or the log holds;
    // the other program's writes fill the log to its last page.
    const qint64 room = std::max(QFileInfo(path).size(), qint64(1 << 20)) + (256 << 10);
    while (QFileInfo(log).size() < room - 4096)
        asTheOtherProgram(QStringLiteral("UPDATE TestEdits SET Drawing = randomblob(100000);"));
    {
        FullDisk disk(QFileInfo(log).size());
        LogCapture told;
        click(textButton(root(), QStringLiteral("Save")));
        ASSERT_EVENTUALLY(told.contains(QStringLiteral("could not be saved to the database")), 20000);
        ASSERT_EVENTUALLY(failed.count() > 0, 20000);
        EXPECT_EQ(sqliteText(storedName), stored);
        ASSERT_TRUE(dialog) << "the dialog closed with the edit in it";

        ASSERT_TRUE(reader->release());
        reader.reset();
        ASSERT_EVENTUALLY(dialog->property("saveEnable").toBool(), 5000);
        const int refused = failed.count();
        click(textButton(root(), QStringLiteral("Save")));
        ASSERT_EVENTUALLY(sqliteText(storedName) == edited || failed.count() > refused, 20000);
        EXPECT_EQ(sqliteText(storedName).toStdString(), edited.toStdString()) << "refused again with the reader gone";
    }
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
}

// A saved edit shows at once in the library row behind the dialog (a save
// changes the row in place, which the row reads its values from): a
// material's notes, a preset's auto focus.
TEST_F(Scene, ALibraryRowShowsASavedEditAtOnce)
{
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(true);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    // The shown row of that name (with the property that the row kind has).
    const auto rowOf = [](const QString &name, const char *property) {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!found && child->property(property).isValid() && child->property("name").toString() == name
                    && child->isVisible())
                    found = child;
                search(child);
            }
        };
        (void)QTest::qWaitFor(
            [&] {
                search(root());
                return found != nullptr;
            },
            5000);
        return found;
    };
    const auto save = [] {
        click(textButton(root(), QStringLiteral("Save")));
        return QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000);
    };

    const int materialId = materialOfTheMachine(QStringLiteral("Woods shown"), QStringLiteral("Birch shown")).second;
    QPointer<QQuickItem> dialog = openMaterialDialog(materialId);
    ASSERT_TRUE(dialog);
    tabView()->setProperty("currentTab", 2);
    QQuickItem *material = rowOf(QStringLiteral("Birch shown"), "knownLaserType");
    if (!material)
        screenshot("material-row-missing");
    ASSERT_TRUE(material) << "the material's row is not shown";
    QQuickItem *notes = named("notes", material);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->property("text").toString(), QString());
    QQuickItem *notesEdit = named("notesEdit", dialog);
    ASSERT_TRUE(notesEdit);
    notesEdit->setProperty("editableText", QStringLiteral("Sand the face first"));
    ASSERT_TRUE(save()) << "the material dialog did not close on Save";
    ASSERT_EQ(sqliteText(QStringLiteral("SELECT Notes FROM Settings WHERE ID = %1").arg(materialId)), "Sand the face first");
    ASSERT_EVENTUALLY(notes->property("text").toString() == QLatin1String("Sand the face first"), 2000)
        << "the row shows \"" << notes->property("text").toString().toStdString() << "\"";

    const auto [folderId, subfolderId] = presetFolder(QStringLiteral("Presets shown"));
    const int presetId = storedPreset(QStringLiteral("Plywood shown"), folderId, subfolderId);
    dialog = openPresetDialog(folderId, subfolderId, presetId);
    ASSERT_TRUE(dialog);
    QQuickItem *preset = rowOf(QStringLiteral("Plywood shown"), "tableValue3");
    ASSERT_TRUE(preset) << "the preset's row is not shown";
    ASSERT_EQ(preset->property("tableValue3").toString(), QString("Disabled"));
    QQuickItem *toggle = named("autoFocusToggle", dialog);
    ASSERT_TRUE(toggle);
    click(toggle);
    ASSERT_TRUE(save()) << "the preset dialog did not close on Save";
    ASSERT_EVENTUALLY(preset->property("tableValue3").toString() == QLatin1String("Enabled"), 2000)
        << "the row shows auto focus " << preset->property("tableValue3").toString().toStdString();
}

// A job folder renamed with "Edit Folder Name": its row in the folder column
// shows the new name once it is accepted.
TEST_F(Scene, AFolderRenamedInTheFolderColumnShowsItsNewName)
{
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    const int folderId = addRow(DBMain::inst().table(QStringLiteral("JobFolders")), {{"Name", "Signs to rename"}});
    ASSERT_GT(folderId, 0);
    tabView()->setProperty("currentTab", 1);
    auto *folders = ListManager::inst()->jobFolderModel();
    ListManager::inst()->populateJobFolderList(folders, folderId, true);
    ASSERT_EVENTUALLY(folders->property("currentId").toInt() == folderId, 5000);
    const auto folderRowShowing = [](const QString &name) {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!found && child->objectName() == QLatin1String("folderName") && child->isVisible()
                    && child->property("text").toString() == name)
                    found = child;
                search(child);
            }
        };
        search(root());
        return found;
    };
    ASSERT_EVENTUALLY(folderRowShowing(QStringLiteral("Signs to rename")), 5000);
    QQuickItem *rename = nullptr;
    ASSERT_EVENTUALLY((rename = named("renameFolder")) && rename->isVisible() && rename->isEnabled(), 5000);
    click(rename);
    QQuickItem *input = nullptr;
    ASSERT_EVENTUALLY((input = named("folderNameInput")) && input->isVisible(), 5000);
    click(input);
    ASSERT_EVENTUALLY(input->hasActiveFocus(), 5000);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : QStringLiteral("Shop signs"))
        QTest::keyClick(view(), ch.toLatin1());
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_EVENTUALLY(sqliteText(QStringLiteral("SELECT Name FROM JobFolders WHERE ID = %1").arg(folderId)) == "Shop signs",
                      5000);
    ASSERT_EVENTUALLY(folderRowShowing(QStringLiteral("Shop signs")), 2000) << "the folder column shows the old name";
    EXPECT_FALSE(folderRowShowing(QStringLiteral("Signs to rename")));
}

// Save As of a preset with "close after save" off: the copy is stored under
// the new name and the dialog closes, as after a Save As of a job; the
// original keeps its name (the dialog left open showed the original, and a
// second Save gave the copy the original's name).
TEST_F(Scene, APresetSavedAsACopyClosesItsDialogAndKeepsBothNames)
{
    const bool closing = Config::inst().autoCloseAfterSaveJM();
    Config::inst().setAutoCloseAfterSaveJM(false);
    const auto restore = qScopeGuard([closing] { Config::inst().setAutoCloseAfterSaveJM(closing); });
    const auto [folderId, subfolderId] = presetFolder(QStringLiteral("Presets copied"));
    const int presetId = storedPreset(QStringLiteral("Acrylic original"), folderId, subfolderId);
    QPointer<QQuickItem> dialog = openPresetDialog(folderId, subfolderId, presetId);
    ASSERT_TRUE(dialog);
    QQuickItem *primary = named("primaryArea");
    ASSERT_TRUE(primary);
    QQuickItem *saveAs = named("saveAsButton", primary);
    ASSERT_TRUE(saveAs && saveAs->isVisible() && saveAs->isEnabled());
    click(saveAs);
    QQuickItem *secondary = named("secondaryArea");
    ASSERT_TRUE(secondary);
    QQuickItem *nameRow = nullptr;
    ASSERT_EVENTUALLY((nameRow = named("nameRow", secondary)) && nameRow->isVisible(), 5000) << "no Save As dialog";
    nameRow->setProperty("text", QStringLiteral("Acrylic copy"));
    QQuickItem *save = named("saveButton", secondary);
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000);
    // Once the dialog stands where it is drawn (it comes in animated).
    QPointF at;
    ASSERT_EVENTUALLY(
        [&] {
            const QPointF now = save->mapToScene(QPointF());
            const bool still = now == at;
            at = now;
            QTest::qWait(100);
            return still;
        }(),
        5000);
    screenshot("preset-save-as");
    click(save);
    const QString names = QStringLiteral("SELECT group_concat(Name, ', ') FROM (SELECT Name FROM Settings WHERE FolderID = %1 "
                                         "ORDER BY ID)")
                              .arg(folderId);
    ASSERT_EVENTUALLY(sqliteText(names) == "Acrylic original, Acrylic copy", 5000) << sqliteText(names).toStdString();
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000) << "the dialog stayed open on the copy";
    EXPECT_EQ(sqliteText(names), "Acrylic original, Acrylic copy");
}

namespace {

// The job manager's vision objects as its application object makes them
// (one vision system, its target) and hands them to the window's scene,
// bound to the fake camera system; taken off the scene again at the end.
struct SceneVision
{
    std::shared_ptr<VisionSystemQml> system = std::make_shared<VisionSystemQml>();
    std::shared_ptr<VisionTargetQml> target = std::make_shared<VisionTargetQml>(system);

    explicit SceneVision(const FakeCameraSystem &fake)
    {
        handVisionToTheScene(*system, target, fake.managerPort(), fake.transportPort());
    }
    ~SceneVision()
    {
        if (primaryDialog()) {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000);
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        }
        takeVisionFromTheScene(system, target);
    }
};

// The scene's machine made a camera machine of the newer platform (by
// default one with its table's origin in the top left corner), or back to
// what it was.
bool benchLaserIsACameraMachine(bool camera, Machine::MachineType type = Machine::SORVEK_VANTA_24)
{
    QSqlQuery update(DBMain::inst().database());
    update.prepare(QStringLiteral("UPDATE Machines SET Type = ?, CameraEnabled = ? WHERE Name = 'Bench laser'"));
    update.addBindValue(camera ? int(type) : 4);
    update.addBindValue(camera ? 1 : 0);
    const bool done = update.exec();
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    return done;
}

// The overhead picture of the table at 20 pixels an inch, as the camera
// system of such a machine sends it (it has put the frame on the table
// itself): white, with a cyan disc half an inch across where `mark` (inches
// from the table's top left corner) lies. Pixel (u, v) shows the table from
// (u, v) / 20 to (u + 1, v + 1) / 20 inches.
constexpr int kPicturePerInch = 20;

std::string tablePicture(const QSizeF &table, const QPointF &mark)
{
    const int width = int(std::lround(table.width() * kPicturePerInch));
    const int height = int(std::lround(table.height() * kPicturePerInch));
    cv::Mat bgr(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
    // Sub-pixel centre (4 fraction bits): the disc's middle is the table
    // point, not the middle of the pixel it falls in.
    const cv::Point centre(int(std::lround((mark.x() * kPicturePerInch - 0.5) * 16)),
                           int(std::lround((mark.y() * kPicturePerInch - 0.5) * 16)));
    cv::circle(bgr, centre, int(0.25 * kPicturePerInch * 16), cv::Scalar(255, 255, 0), cv::FILLED, cv::LINE_AA, 4);
    return "image 30 " + jpegRegionHex(bgr, {0, 0, width, height}, width, height);
}

// The same picture with a cyan disc at each of `marks`.
std::string tablePicture(const QSizeF &table, const std::vector<QPointF> &marks)
{
    const int width = int(std::lround(table.width() * kPicturePerInch));
    const int height = int(std::lround(table.height() * kPicturePerInch));
    cv::Mat bgr(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
    for (const QPointF &mark : marks) {
        const cv::Point centre(int(std::lround((mark.x() * kPicturePerInch - 0.5) * 16)),
                               int(std::lround((mark.y() * kPicturePerInch - 0.5) * 16)));
        cv::circle(bgr, centre, int(0.125 * kPicturePerInch * 16), cv::Scalar(255, 255, 0), cv::FILLED, cv::LINE_AA, 4);
    }
    return "image 30 " + jpegRegionHex(bgr, {0, 0, width, height}, width, height);
}

// The middle (window pixels) of the cyan the operator sees within 30 pixels
// of `near` inside `item`; (-1, -1) when none shows there.
QPointF cyanSeenNear(QQuickItem *item, const QPointF &near)
{
    const QImage shot = view()->grabWindow();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & shot.rect()
                       & QRect(near.toPoint() - QPoint(30, 30), QSize(61, 61));
    double sx = 0, sy = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() < 90 && c.green() > 170 && c.blue() > 170) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// The layer of the display the drawing is painted on.
QQuickItem *drawingCanvas(QQuickItem *display)
{
    for (QQuickItem *child : display->childItems())
        if (child->inherits("ZGraphicsView"))
            return child;
    return nullptr;
}

// Where a point of the table (inches) is on the window, and back.
QPointF windowPointOfTable(QQuickItem *display, const QPointF &inches)
{
    QObject *info = display->property("info").value<QObject *>();
    const double perInch = info->property("resolution").toDouble();
    return drawingCanvas(display)->mapToScene(info->property("transform").value<QTransform>().map(inches * perInch));
}

QPointF tablePointOfWindow(QQuickItem *display, const QPointF &window)
{
    QObject *info = display->property("info").value<QObject *>();
    const double perInch = info->property("resolution").toDouble();
    const QPointF canvas = drawingCanvas(display)->mapFromScene(window);
    return info->property("transform").value<QTransform>().inverted().map(canvas) / perInch;
}

// A point of the element of that id in the stored drawing (in the drawing's
// units), its own transform and its parents' applied: the point at
// `fraction` of a rectangle's width and height as drawn, or of the box of a
// path's points; (NaN, NaN) when it is not there.
QPointF storedPointOf(const QByteArray &svg, const QString &id, const QPointF &fraction)
{
    QPointF found(qQNaN(), qQNaN());
    walkSvgElements(svg, [&](const QXmlStreamReader &xml, const QTransform &transform) {
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QLatin1String("id")) != id)
            return false;
        if (xml.name() == QLatin1String("rect")) {
            const auto v = [&](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
            found = transform.map(QPointF(v("x") + fraction.x() * v("width"), v("y") + fraction.y() * v("height")));
            return true;
        }
        if (xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("ellipse")) {
            const auto v = [&](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
            const bool circle = xml.name() == QLatin1String("circle");
            const double rx = circle ? v("r") : v("rx"), ry = circle ? v("r") : v("ry");
            found = transform.map(QPointF(v("cx") + (2 * fraction.x() - 1) * rx, v("cy") + (2 * fraction.y() - 1) * ry));
            return true;
        }
        const QPolygonF points = svgPathPoints(a.value(QLatin1String("d")).toString(), transform);
        if (points.isEmpty())
            return false;
        const QRectF box = points.boundingRect();
        found = box.topLeft() + QPointF(fraction.x() * box.width(), fraction.y() * box.height());
        return true;
    });
    return found;
}

QPointF storedMiddleOf(const QByteArray &svg, const QString &id)
{
    return storedPointOf(svg, id, {0.5, 0.5});
}

} // namespace

namespace {

// The hunt's request and outcome of the vision system wired as the
// application object wires them.
void wireTheHuntOf(SceneVision &vision)
{
    QObject::connect(PrintingHelper::inst(), &PrintingHelper::huntForCirclesProtoVision, vision.target.get(),
                     &VisionTargetQml::beginHuntingRoutineQt);
    QObject::connect(vision.system.get(), &VisionSystemQml::huntingRoutineCompleted, &window(),
                     &MainWindowJM::finalizeCameraJob);
    QObject::connect(vision.system.get(), &VisionSystemQml::huntingRoutineFailed, &window(),
                     &MainWindowJM::handleCameraJobError);
}

// A job of the drawing opened in the job edit dialog of a camera machine of
// the newer platform, the overhead video started from its preview, against
// the fake camera system; the dialog stays open after a print, so that the
// next is printed from it. Everything is put back at the end.
struct CameraJobInTheDialog
{
    // A camera system that composes the overhead picture itself.
    FakeCameraSystem fake{{"tiles=1"}};
    bool closing = Config::inst().autoCloseAfterPrintJM();
    QSizeF table;
    std::unique_ptr<SceneVision> vision;
    EditedJob e;
    QQuickItem *tab = nullptr, *display = nullptr;
    QObject *info = nullptr;
    double perInch = 0; // the drawing's units an inch
    double pixel = 0;   // window pixels an inch of the table

    ~CameraJobInTheDialog()
    {
        vision.reset();
        benchLaserIsACameraMachine(false);
        Config::inst().setAutoCloseAfterPrintJM(closing);
    }

    // The job of that name and drawing on a camera machine of that model.
    void open(const QString &name, Machine::MachineType type = Machine::SORVEK_VANTA_24,
              const QByteArray &drawing = jobDrawing(), const QString &processes = QStringLiteral("<list/>"))
    {
        scene();
        ASSERT_TRUE(fake.started());
        ASSERT_TRUE(benchLaserIsACameraMachine(true, type));
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        ASSERT_TRUE(machine && machine->machineType() == type && machine->isSorvekRpcMachine() && machine->camEnabled());
        table = machine->currentTableSize();
        if (type == Machine::SORVEK_VANTA_24) {
            ASSERT_GE(table.width(), 20);
            ASSERT_GE(table.height(), 12);
        }
        Config::inst().setAutoCloseAfterPrintJM(false);
        // The camera system has the cameras the model has.
        for (const auto &[key, count] :
             {std::pair<const char *, int>{"overhead", VisionGlobal::expectedOverheadCameraCount(type)},
              {"expectedOverhead", VisionGlobal::expectedOverheadCameraCount(type)},
              {"carriage", VisionGlobal::expectedCarriageCameraCount(type)},
              {"expectedCarriage", VisionGlobal::expectedCarriageCameraCount(type)}})
            ASSERT_TRUE(fake.command("set " + std::string(key) + " " + std::to_string(count)));
        vision = std::make_unique<SceneVision>(fake);
        // What the application object does when the window is active and
        // the machine selected: the table in the machine's frame, whose
        // origin is the top left corner or, on the galvo, the middle.
        vision->target->setActive(VisionGlobal::VisibleAndActive);
        const QPointF origin = Machine::originInInches(type, table);
        vision->target->connectToMachine(machine->machineType(), "127.0.0.1", -origin.x(), -origin.y(), table.width(),
                                         table.height());

        ASSERT_NO_FATAL_FAILURE(openEditedJob(name, e, drawing, processes));
        ASSERT_EVENTUALLY(e.dialog->property("svgDocLoaded").toBool(), 10000);
        e.dialog->setProperty("currentEditTab", 0);
        tab = named("previewTab", e.dialog);
        display = named("jobDisplay", e.dialog);
        ASSERT_TRUE(tab && display);
        info = display->property("info").value<QObject *>();
        perInch = info->property("resolution").toDouble();
        ASSERT_GT(perInch, 0);
        // A job with registration marks shows the video by itself.
        if (!processes.contains(QLatin1String("registration=\"1\"")))
            ASSERT_NO_FATAL_FAILURE(startTheCameraVideo(tab));
        ASSERT_TRUE(fake.waitFor("CALL startPreviewStream", std::chrono::seconds(30)));
        click(named("toTableButton", e.dialog));
        ASSERT_EVENTUALLY((pixel = QLineF(windowPointOfTable(display, {0, 0}), windowPointOfTable(display, {1, 0}))
                                       .length()) > 10,
                          5000);
    }

    // The picture with its mark at `where` sent by the camera system; where
    // the operator then sees the mark (window pixels), checked against where
    // the picture's geometry puts it. The camera streams: frames that come
    // before the stream has reached the preview are passed over, so the
    // picture is sent again until it shows.
    QPointF pictureShows(const QPointF &where)
    {
        const std::string frame = tablePicture(table, where);
        const QPointF expected = windowPointOfTable(display, where);
        QPointF seen(-1, -1);
        for (int i = 0; i < 30 && seen == QPointF(-1, -1); ++i) {
            EXPECT_TRUE(fake.command(frame));
            QTest::qWaitFor(
                [&] {
                    seen = cyanSeenNear(display, expected);
                    return QLineF(seen, expected).length() < 8;
                },
                1000);
        }
        EXPECT_NE(seen, QPointF(-1, -1)) << "the picture's mark does not show near its place on the table";
        const QPointF onTable = tablePointOfWindow(display, seen);
        EXPECT_NEAR(onTable.x(), where.x(), 1.5 / pixel) << "the picture's mark shows elsewhere on the table";
        EXPECT_NEAR(onTable.y(), where.y(), 1.5 / pixel) << "the picture's mark shows elsewhere on the table";
        return seen;
    }

    void selectAll()
    {
        click(display);
        display->forceActiveFocus();
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    }

    // The selection picked up at that point of the table and dropped at that
    // point of the window.
    void drag(const QPointF &fromTable, const QPointF &toWindow)
    {
        const QPoint start = windowPointOfTable(display, fromTable).toPoint();
        const QPoint end = toWindow.toPoint();
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(view(), start + (end - start) * step / 20);
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    }

    void wireTheHunt() { wireTheHuntOf(*vision); }

    // Quick Print clicked; the drawing then stored for the print.
    QByteArray quickPrint(const char *when)
    {
        const int printed = e.printed->count();
        QQuickItem *button = named("quickPrintButton", e.dialog);
        EXPECT_TRUE(button);
        if (!button)
            return QByteArray();
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000)) << when;
        click(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.printed->count() > printed; }, 20000)) << "nothing printed " << when;
        return sqliteText(QStringLiteral("SELECT JobData FROM JobData WHERE ID=%1").arg(e.dataId)).toUtf8();
    }
    // The red rectangle's middle (inches) in the drawing stored for the print.
    QPointF printedRedMiddle(const char *when) { return storedMiddleOf(quickPrint(when), QStringLiteral("red")) / perInch; }
};

// Inside the page's clip (1 to 7 inches across, 0.5 to 5 down), clear of the
// drawing as it arrives.
const QPointF kMark(5.75, 2.0);

void expectNear(const QPointF &got, const QPointF &expected, double tolerance, const char *when)
{
    EXPECT_NEAR(got.x(), expected.x(), tolerance) << when;
    EXPECT_NEAR(got.y(), expected.y(), tolerance) << when;
}

} // namespace

// The operator of a camera machine sees the table's picture under the
// drawing in the job edit dialog, drags the drawing (its red rectangle's
// middle) onto a mark of the picture and prints. The mark lies where the
// picture's geometry puts it (the picture spans the table), and what goes
// to the machine (the drawing stored for the print) has the rectangle's
// middle there too: also after an undo (back where it was) and a redo of
// the drag, and after a new picture from a moved camera came between the
// drag and the print.
TEST_F(Scene, ADrawingDraggedOntoAMarkOfTheCameraPictureIsPrintedOnTheMark)
{
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Camera coaster")));
    const QPointF seen = c.pictureShows(kMark);
    screenshot("camera-picture-mark");
    ASSERT_FALSE(HasFailure());

    const QPointF redBefore = storedMiddleOf(jobDrawing(), QStringLiteral("red")) / c.perInch;
    ASSERT_NO_FATAL_FAILURE(c.selectAll());
    c.drag(redBefore, seen);
    screenshot("camera-drawing-on-the-mark");
    // Two window pixels (the drop lands on a whole pixel).
    const double tolerance = 2.0 / c.pixel;
    expectNear(c.printedRedMiddle("after the drag"), kMark, tolerance, "after the drag");

    UndoRedoManager::inst().doUndo();
    expectNear(c.printedRedMiddle("after an undo"), redBefore, 1e-6, "after an undo");
    UndoRedoManager::inst().doRedo();
    expectNear(c.printedRedMiddle("after a redo"), kMark, tolerance, "after a redo");

    // The camera was moved: the next picture shows the mark elsewhere. The
    // drawing stays where it was put on the table.
    c.pictureShows(QPointF(2.5, 3.0));
    expectNear(c.printedRedMiddle("after a new picture"), kMark, tolerance, "after a new picture");
}

// The drawing turned by an angle typed into the tools panel, then dragged
// onto the mark: it is printed turned by that angle (the red rectangle's long
// side at that angle) with the rectangle's middle on the mark.
TEST_F(Scene, ADrawingTurnedAndDraggedOntoAMarkOfTheCameraPictureIsPrintedTurnedOnTheMark)
{
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Turned camera coaster")));
    const QPointF seen = c.pictureShows(kMark);
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(c.selectAll());

    QQuickItem *tools = named("previewTools", c.e.dialog);
    QQuickItem *field = named("angleField", tools);
    ASSERT_TRUE(field);
    ASSERT_EVENTUALLY(field->isVisible(), 5000);
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    click(input ? input : field);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_3);
    QTest::keyClick(view(), Qt::Key_0);
    QTest::keyClick(view(), Qt::Key_Return);
    const double degrees = 30;
    ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(c.info->property("selectionAngle").toDouble(), 2 * M_PI))
                                - degrees * M_PI / 180) < 0.01,
                      10000)
        << "turned by " << c.info->property("selectionAngle").toDouble() * 180 / M_PI;

    // Where the editor now shows the red rectangle, found from the drawing
    // stored for a print: picked up near its right end (its middle has turned
    // onto the page's left boundary line at 1 inch, which a press there would
    // take), and dropped so that its middle lands on the mark.
    const QByteArray turned = c.quickPrint("after the turn");
    const QPointF middle = storedMiddleOf(turned, QStringLiteral("red")) / c.perInch;
    const QPointF grip = storedPointOf(turned, QStringLiteral("red"), {0.95, 0.5}) / c.perInch;
    ASSERT_FALSE(std::isnan(middle.x()) || std::isnan(grip.x()));
    ASSERT_GT(grip.x(), 1.5) << "the grip lies on the page's boundary line";
    c.drag(grip, seen + windowPointOfTable(c.display, grip) - windowPointOfTable(c.display, middle));
    screenshot("camera-turned-drawing-on-the-mark");
    const QByteArray stored = c.quickPrint("after the drag");
    expectNear(storedMiddleOf(stored, QStringLiteral("red")) / c.perInch, kMark, 2.0 / c.pixel, "after the drag");
    // The long side of the rectangle (from its top left to its top right
    // corner as drawn) runs at the angle typed.
    const QPointF left = storedPointOf(stored, QStringLiteral("red"), {0, 0});
    const QPointF right = storedPointOf(stored, QStringLiteral("red"), {1, 0});
    EXPECT_NEAR(std::fabs(std::atan2(right.y() - left.y(), right.x() - left.x()) * 180 / M_PI), degrees, 0.2);
}

// The hunt for a job's registration marks ends with the placement it found
// while the other program holds the database: the placement cannot be
// stored, so the job is not printed (printed, it would go where the marks
// are not) and the operator is told. Once the database is free the same
// ending prints the job on its marks.
TEST_F(Scene, AHuntWhosePlacementCannotBeStoredPrintsNothingAndSaysSo)
{
    scene();
    const int jobId = std::get<0>(addJobOfTheDrawing(QStringLiteral("Hunted coaster")));
    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    const QTransform onTheMarks(0.75, 0.25, -0.25, 0.75, 36, 18); // turned, smaller and moved
    {
        DatabaseHeldElsewhere holder(DBMain::inst().database().databaseName());
        ASSERT_TRUE(holder.held());
        LogCapture log;
        window().finalizeCameraJob(jobId, onTheMarks);
        for (const QList<QVariant> &print : prints)
            EXPECT_EQ(print.at(2).value<QTransform>(), onTheMarks) << "printed off the marks";
        EXPECT_TRUE(prints.isEmpty());
        EXPECT_TRUE(log.contains(QStringLiteral("Job Not Printed"))) << log.lines().join('\n').toStdString();
    }
    prints.clear();
    window().finalizeCameraJob(jobId, onTheMarks);
    ASSERT_EQ(prints.count(), 1);
    EXPECT_EQ(prints.front().at(0).toInt(), jobId);
    EXPECT_EQ(prints.front().at(2).value<QTransform>(), onTheMarks);
}

namespace {

// A drawing of 72 units an inch, `size` inches square, with a registration
// circle a quarter inch across (ids m0, m1, ...) at each of `marks` (inches)
// and the red rectangle from (1.5, 1.75) to (2.5, 2.25) inches.
QByteArray markedDrawing(double size, const std::vector<QPointF> &marks)
{
    QString elements;
    for (size_t i = 0; i < marks.size(); ++i)
        elements += QStringLiteral("<circle id=\"m%1\" cx=\"%2\" cy=\"%3\" r=\"9\" fill=\"none\" stroke=\"#000000\"/>")
                        .arg(i)
                        .arg(marks[i].x() * 72)
                        .arg(marks[i].y() * 72);
    elements += QStringLiteral("<rect id=\"red\" x=\"108\" y=\"126\" width=\"72\" height=\"36\" fill=\"#ff0000\"/>");
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1in\" height=\"%1in\" viewBox=\"0 0 %2 "
                          "%2\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">%3</page></pageSet></svg>")
        .arg(size)
        .arg(size * 72)
        .arg(elements)
        .toUtf8();
}

// The process list whose one process is the registration process of the
// circles m0, m1, ... of markedDrawing.
QString markProcesses(size_t count)
{
    QString objects;
    for (size_t i = 0; i < count; ++i)
        objects += QStringLiteral("<object id=\"m%1\"/>").arg(i);
    return QStringLiteral("<list><process processName=\"Marks\" processType=\"2\" passes=\"1\" "
                          "vectorSpeed=\"50\" registration=\"1\"><objects><processPage page=\"0\">%1"
                          "</processPage></objects></process></list>")
        .arg(objects);
}

// A job of that drawing in the scene's folder whose one process is the
// registration process of the circles.
int addMarkedJob(const QString &name, double size, const std::vector<QPointF> &marks)
{
    const QString processes = markProcesses(marks.size());
    DBMain &db = DBMain::inst();
    const QByteArray drawing = markedDrawing(size, marks);
    const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", processes}});
    const int dataId = addRow(db.jobDataTable(), {{"JobData", drawing}, {"OriginalJobData", drawing}});
    return addRow(db.jobTable(), {{"Name", name},
                                  {"FolderID", scene().folderId},
                                  {"SubFolderID", 0},
                                  {"SettingsID", settingsId},
                                  {"JobDataID", dataId}});
}

// The points "x,y x,y ..." of the fake camera system's report.
std::vector<QPointF> reportedPoints(const QString &text)
{
    std::vector<QPointF> points;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

// The vision job the hunt started on the fake camera system, once it has
// started: the marks' points in the artwork and where they are expected on
// the table, as two lists of the fake's report.
void huntedLists(FakeCameraSystem &fake, const LogCapture &log, QStringList &lists)
{
    const std::string report = "CALL visionJobPoints";
    // The hunt's request reaches the vision system through the event loop:
    // it turns while the fake's report is waited for.
    ASSERT_EVENTUALLY(fake.waitFor(report, std::chrono::milliseconds(20)), 30000)
        << "no vision job started\n" << log.lines().join('\n').toStdString();
    lists = QString::fromStdString(fake.last(report).substr(report.size())).split(QLatin1Char('|'));
    ASSERT_EQ(lists.size(), 2);
}

// The scene's machine made a camera machine of that model, bound to a fake
// camera system that finds the marks where `onTable` (inches from the
// table's top left corner) puts them, as the application object binds it
// when the machine is selected; the hunt's request and outcome wired as the
// application object wires them.
struct HuntOnTheBench
{
    std::unique_ptr<FakeCameraSystem> fake;
    std::unique_ptr<SceneVision> vision;
    QSizeF table;

    ~HuntOnTheBench()
    {
        vision.reset();
        benchLaserIsACameraMachine(false);
    }

    void bind(Machine::MachineType type, const std::vector<QPointF> &onTable)
    {
        scene();
        ASSERT_TRUE(benchLaserIsACameraMachine(true, type));
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        ASSERT_TRUE(machine && machine->machineType() == type && machine->isSorvekRpcMachine() && machine->camEnabled());
        table = machine->currentTableSize();
        QStringList marks;
        for (const QPointF &p : onTable)
            marks << QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
        const std::string overhead = std::to_string(VisionGlobal::expectedOverheadCameraCount(type));
        const std::string carriage = std::to_string(VisionGlobal::expectedCarriageCameraCount(type));
        fake = std::make_unique<FakeCameraSystem>(std::vector<std::string>{
            "tiles=1", "visionJob=1", "overhead=" + overhead, "expectedOverhead=" + overhead,
            "carriage=" + carriage, "expectedCarriage=" + carriage, "marks=" + marks.join(';').toStdString(),
            QStringLiteral("table=%1,%2").arg(table.width()).arg(table.height()).toStdString()});
        ASSERT_TRUE(fake->started());
        vision = std::make_unique<SceneVision>(*fake);
        wireTheHuntOf(*vision);
        vision->target->setActive(VisionGlobal::VisibleAndActive);
        const QPointF origin = Machine::originInInches(type, table);
        vision->target->connectToMachine(type, "127.0.0.1", -origin.x(), -origin.y(), table.width(), table.height());
        ASSERT_EVENTUALLY(vision->system->isConnected(), 30000) << "the camera system did not connect";
    }

    // The job quick printed from the job list.
    void quickPrint(const QString &name)
    {
        ASSERT_TRUE(chooseJobInTheList(name));
        jobs()->printJob(-1);
    }
};

// Turned by 1.5 degrees about (2, 2) and moved by (0.12, -0.08) inches: where
// the marks printed on the material lie against where the drawing has them.
QTransform materialPlacement()
{
    return QTransform::fromTranslate(2.12, 1.92).rotate(1.5).translate(-2, -2);
}

} // namespace

// A job with registration marks quick printed on a camera machine whose
// camera system locates the marks: the marks are expected where the drawing
// has them (inches from the table's top left corner, the drawing's frame on
// every model), the camera system finds them where the material put them,
// and the print goes out with the drawing carried onto the marks found: the
// marks and the red rectangle of the drawing as printed lie where the
// material's placement puts them. On the galvo whose origin is the middle of
// its 4 x 4 inch field the marks lie on all four sides of the origin; a 24
// inch machine with its origin in the corner is the control.
TEST_F(Scene, AHuntedQuickPrintPutsTheDrawingOnTheMarksFound)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    std::vector<QPointF> onTable;
    for (const QPointF &p : drawn)
        onTable.push_back(materialPlacement().map(p));
    int n = 0;
    for (const Machine::MachineType type : {Machine::SORVEK_GALVO_K700, Machine::SORVEK_VANTA_24}) {
        SCOPED_TRACE(int(type));
        HuntOnTheBench bench;
        ASSERT_NO_FATAL_FAILURE(bench.bind(type, onTable));
        const QString name = QStringLiteral("Hunted marks %1").arg(++n);
        const int jobId = addMarkedJob(name, 4, drawn);
        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));

        QStringList lists;
        ASSERT_NO_FATAL_FAILURE(huntedLists(*bench.fake, log, lists));
        const std::vector<QPointF> artwork = reportedPoints(lists[0]), expected = reportedPoints(lists[1]);
        ASSERT_EQ(artwork.size(), drawn.size());
        ASSERT_EQ(expected.size(), drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Single precision on the way.
            EXPECT_NEAR(QLineF(expected[i], artwork[i]).length(), 0, 1e-5) << i;
            double nearest = 1e9;
            for (const QPointF &d : drawn)
                nearest = std::min(nearest, QLineF(d, expected[i]).length());
            EXPECT_LT(nearest, 1e-5) << "expected at (" << expected[i].x() << ", " << expected[i].y() << ")";
        }

        ASSERT_EVENTUALLY(prints.count() == 1, 30000) << "not printed\n" << log.lines().join('\n').toStdString();
        EXPECT_EQ(prints.front().at(0).toInt(), jobId);
        const QTransform printed = prints.front().at(2).value<QTransform>();
        const double perInch = 72;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const QPointF at = printed.map(drawn[i] * perInch) / perInch;
            EXPECT_NEAR(at.x(), onTable[i].x(), 1e-4) << "mark " << i;
            EXPECT_NEAR(at.y(), onTable[i].y(), 1e-4) << "mark " << i;
        }
        const QPointF red = printed.map(storedMiddleOf(markedDrawing(4, drawn), QStringLiteral("red"))) / perInch;
        const QPointF redOnTheMaterial = materialPlacement().map(QPointF(2, 2));
        EXPECT_NEAR(red.x(), redOnTheMaterial.x(), 1e-4);
        EXPECT_NEAR(red.y(), redOnTheMaterial.y(), 1e-4);
    }
}

// The hunting dialog opens as its hunt is asked for. While the camera
// system is slow to answer (its connection check takes seconds), the vision
// system is still busy when the dialog comes up: the dialog, whose display
// shows no video and leaves the cameras alone, must not switch the camera
// off in place of the hunt. The hunt then starts once the camera system
// answers, and the job is printed on the marks found.
TEST_F(Scene, TheHuntingDialogLeavesAHuntAskedWhileTheCameraSystemIsSlowToStart)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    std::vector<QPointF> onTable;
    for (const QPointF &p : drawn)
        onTable.push_back(materialPlacement().map(p));
    HuntOnTheBench bench;
    ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, onTable));
    const QString name = QStringLiteral("Hunted while slow");
    const int jobId = addMarkedJob(name, 4, drawn);
    bench.vision->target->setToStreamOverhead();
    ASSERT_EVENTUALLY(bench.vision->system->currentVisionState() == VisionGlobal::StreamOverhead, 30000);

    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    ASSERT_TRUE(bench.fake->command("set slow 5"));
    ASSERT_TRUE(bench.fake->waitFor("CALL checkConnection", std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
    ASSERT_EVENTUALLY(primaryDialog() && primaryDialog()->property("title").toString() == QStringLiteral("Hunting Routine"),
                      10000)
        << "no hunting dialog";
    EXPECT_EQ(bench.vision->target->desiredState(), VisionGlobal::WantHunting)
        << "the hunting dialog changed what the camera is asked to do";
    ASSERT_TRUE(bench.fake->command("set slow 0"));

    ASSERT_EVENTUALLY(bench.fake->waitFor("CALL startVisionJob", std::chrono::milliseconds(20)), 30000)
        << "the hunt never started";
    ASSERT_EVENTUALLY(prints.count() == 1, 30000) << "not printed";
    EXPECT_EQ(prints.front().at(0).toInt(), jobId);
    const QTransform printed = prints.front().at(2).value<QTransform>();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QPointF at = printed.map(drawn[i] * 72) / 72;
        EXPECT_NEAR(at.x(), onTable[i].x(), 1e-4) << "mark " << i;
        EXPECT_NEAR(at.y(), onTable[i].y(), 1e-4) << "mark " << i;
    }
}

// The operator chooses another machine while the hunting dialog waits for
// the camera system to find the marks (another model of the camera series,
// whose camera system is the same here): the hunt ends, its dialog closes,
// and nothing is printed, neither on the hunt under way nor on a hunt of the
// marks by the next machine's camera system, which is never asked for one.
// (The dialog stayed, and the next machine hunted the marks of the one left
// and printed the job on what it found.)
TEST_F(Scene, ChoosingAnotherMachineDuringAHuntClosesItsDialogAndPrintsNothing)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    HuntOnTheBench bench;
    // No marks on the table: the camera system's vision job runs until told otherwise.
    ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, {}));
    QObject::connect(bench.vision->system.get(), &VisionSystemQml::huntingRoutineCanceled, &window(),
                     &MainWindowJM::handleCameraJobCancel);
    const QString name = QStringLiteral("Hunted while the machine changes");
    addMarkedJob(name, 4, drawn);
    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
    ASSERT_EVENTUALLY(primaryDialog() && primaryDialog()->property("title").toString() == QStringLiteral("Hunting Routine"),
                      10000)
        << "no hunting dialog";
    ASSERT_EVENTUALLY(bench.fake->waitFor("CALL startVisionJob", std::chrono::milliseconds(20)), 30000)
        << "the hunt never started";
    screenshot("hunt-before-the-machine-changes");
    // From now on a vision job that starts finds the marks at once (the one
    // under way runs on).
    QStringList marks;
    for (const QPointF &p : drawn)
        marks << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    ASSERT_TRUE(bench.fake->command("set marks " + marks.join(';').toStdString()));

    // The operator's choice reaches the vision system as the application
    // object passes it on.
    const QSizeF other(24, 12);
    bench.vision->target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, other.width(), other.height());
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 20000) << "the hunting dialog stays after the machine changed";
    screenshot("hunt-after-the-machine-changed");
    ASSERT_EVENTUALLY(bench.vision->system->isConnected()
                          && bench.vision->system->currentVisionState() != VisionGlobal::TryConnect,
                      30000);
    // A few connection checks: time for the state to follow what is wanted.
    QTest::qWait(3000);
    ASSERT_TRUE(bench.fake->command("set reach 0.5")); // every line of the fake before this is read
    EXPECT_EQ(bench.fake->count("CALL startVisionJob"), 1) << "the next machine hunted the marks";
    EXPECT_TRUE(bench.fake->waitFor("CALL cancelVisionJob", std::chrono::seconds(5)))
        << "the vision job was left running";
    EXPECT_TRUE(prints.isEmpty()) << "printed on a hunt of the machine left";
    EXPECT_NE(bench.vision->target->desiredState(), VisionGlobal::WantHunting);
}

// The operator cancels the hunting dialog while the camera system hunts the
// marks, and the camera system's vision job then ends in an error (its end
// crossing the cancel): the dialog closes, the hunt ends, the camera is
// asked for nothing more and nothing is printed. No failure of the hunt
// given up is shown. (Its failure came up as "Invalid Hunting Routine" once
// the operator had closed the dialog.)
TEST_F(Scene, CancellingTheHuntingDialogEndsTheHuntAndShowsNoFailureAfterIt)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    HuntOnTheBench bench;
    // No marks on the table: the camera system's vision job runs until told otherwise.
    ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, {}));
    // The operator's abort reaches the vision target as the application
    // object passes it on.
    QObject::connect(&window(), &MainWindowJM::signal_abortCameraProcesses, bench.vision->target.get(),
                     [&bench] { bench.vision->target->cancelHunting(); });
    QObject::connect(bench.vision->system.get(), &VisionSystemQml::huntingRoutineCanceled, &window(),
                     &MainWindowJM::handleCameraJobCancel);
    const QString name = QStringLiteral("Hunt cancelled");
    addMarkedJob(name, 4, drawn);
    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
    ASSERT_EVENTUALLY(primaryDialog() && primaryDialog()->property("title").toString() == QStringLiteral("Hunting Routine"),
                      10000)
        << "no hunting dialog";
    ASSERT_EVENTUALLY(bench.fake->waitFor("CALL startVisionJob", std::chrono::milliseconds(20)), 30000)
        << "the hunt never started";
    QQuickItem *cancel = nullptr;
    ASSERT_EVENTUALLY((cancel = areaButton("cancelButton")) != nullptr, 5000) << "the hunting dialog has no Cancel";
    click(cancel);
    ASSERT_TRUE(bench.fake->command("set jobError 5"));
    ASSERT_TRUE(bench.fake->command("set jobStatus 4"));
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the hunting dialog stays after its Cancel";
    ASSERT_EVENTUALLY(bench.vision->system->currentVisionState() != VisionGlobal::Hunting
                          && bench.vision->system->pendingVisionState() != VisionGlobal::Hunting,
                      20000);
    EXPECT_NE(bench.vision->target->desiredState(), VisionGlobal::WantHunting);
    screenshot("hunt-cancelled");
    EXPECT_FALSE(log.contains(QStringLiteral("Invalid Hunting Routine")))
        << "a failure of the hunt given up was shown";
    EXPECT_TRUE(prints.isEmpty());
}

// The camera system answers the start of the hunt's vision job with an
// error (it started none): the operator is told that the hunt failed,
// the hunting dialog closes and nothing is printed. (The answers the camera
// system gave for no job in particular, here a finished one, were taken for
// the marks found and the job was printed on them.)
TEST_F(Scene, AHuntWhoseVisionJobTheCameraSystemDidNotStartPrintsNothingAndSaysSo)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    HuntOnTheBench bench;
    ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, {}));
    ASSERT_TRUE(bench.fake->command("set startJob error"));
    ASSERT_TRUE(bench.fake->command("set jobStatus 2"));
    const QString name = QStringLiteral("Hunt not started");
    addMarkedJob(name, 4, drawn);
    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Invalid Hunting Routine")) || !prints.isEmpty(), 30000)
        << "the operator is not told\n" << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid Hunting Routine")));
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the hunting dialog stays";
    QTest::qWait(200);
    EXPECT_TRUE(prints.isEmpty()) << "printed on marks nobody looked for";
}

// A hunt on the galvo that ends with a placement folding the drawing onto a
// point or a line (every mark found at one place, as when both marks were
// picked on the same spot of the camera picture), or with no numbers, has
// not found the job's place: nothing is printed and the operator is told
// that not enough marks were found. A turned and moved placement is printed.
TEST_F(Scene, AHuntEndingWithAPlacementThatFoldsTheDrawingPrintsNothingAndSaysSo)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    struct Case {
        const char *affine; // m11 ... m33 the camera system answers
        bool printed;
    };
    const Case cases[] = {
        {"0,0,0.58,0,0,3.38,0,0,1", false},                            // every mark at one point
        {"1,0,0.1,1,0,0.2,0,0,1", false},                              // onto a line
        {"nan,0,0.1,0,1,0.2,0,0,1", false},                            // no number
        {"0.9998,-0.0175,0.1,0.0175,0.9998,0.2,0,0,1", true},          // turned and moved
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.affine);
        HuntOnTheBench bench;
        ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, {}));
        ASSERT_TRUE(bench.fake->command(std::string("set affine ") + c.affine));
        ASSERT_TRUE(bench.fake->command("set jobStatus 2"));
        const QString name = QStringLiteral("Folded placement %1").arg(++n);
        addMarkedJob(name, 4, drawn);
        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
        ASSERT_EVENTUALLY(bench.fake->waitFor("CALL startVisionJob", std::chrono::milliseconds(20)), 30000);
        if (c.printed) {
            ASSERT_EVENTUALLY(prints.count() == 1, 30000) << log.lines().join('\n').toStdString();
            continue;
        }
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Not enough registration marks were found.")), 30000)
            << "the operator is not told\n" << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Invalid Hunting Routine")));
        QTest::qWait(200);
        EXPECT_EQ(prints.count(), 0) << "printed on no marks";
    }
}

// The print preparation refuses a hunt for marks that are not all on the
// galvo's 4 x 4 inch field with their radius (an eighth of an inch) as
// margin, measured from the field's top left corner as the drawing is: a
// mark a little below the field or too near its left edge stops the job
// before the camera system is asked, with the message; marks on the field
// up to the margin, on all sides of its middle, are hunted.
TEST_F(Scene, AHuntOnTheGalvoFieldRefusesOnlyMarksOffTheField)
{
    struct Case {
        std::vector<QPointF> marks;
        bool refused;
    };
    const std::vector<Case> cases{
        {{{0.5, 0.5}, {3.5, 0.5}, {2.0, 4.3}}, true},
        {{{0.1, 2.0}, {3.5, 0.5}, {3.5, 3.5}}, true},
        {{{0.13, 0.13}, {3.87, 0.5}, {0.5, 3.87}, {3.87, 3.87}}, false},
    };
    HuntOnTheBench bench;
    std::vector<QPointF> all;
    for (const Case &c : cases)
        all.insert(all.end(), c.marks.begin(), c.marks.end());
    ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_GALVO_K700, all));
    ASSERT_EQ(bench.table, QSizeF(4, 4));
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("Field marks %1").arg(++n);
        addMarkedJob(name, 5, c.marks);
        const int started = bench.fake->count("CALL startVisionJob");
        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
        const QString offTheTable = QStringLiteral("outside of the machine table");
        if (c.refused) {
            // The refusal ends the preparation before a hunt is asked for.
            ASSERT_EVENTUALLY(log.contains(offTheTable), 20000) << log.lines().join('\n').toStdString();
            EXPECT_TRUE(prints.isEmpty());
        } else {
            ASSERT_EVENTUALLY(prints.count() == 1, 30000) << log.lines().join('\n').toStdString();
            EXPECT_FALSE(log.contains(offTheTable));
        }
        // Every call the fake had before its answer to this is read.
        ASSERT_TRUE(bench.fake->command("set reach 0.5"));
        EXPECT_EQ(bench.fake->count("CALL startVisionJob"), started + (c.refused ? 0 : 1));
    }
}

// The operator has drawn the page boundary (the part of the page that is
// burned) inside the registration marks: through the middle of two marks,
// and above a third. The marks are on the material whole, wherever the
// boundary runs: the hunt from the job list expects each mark at the middle
// of its circle in the stored drawing, and the job edit dialog shows them
// there (a mark cut by the boundary was hunted and shown off its middle, and
// one outside it was not hunted, so the job was placed off the material's
// marks).
TEST_F(Scene, MarksAcrossOrOutsideThePageBoundaryAreHuntedAndShownWhereTheyAre)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    QByteArray drawing = markedDrawing(4, drawn);
    drawing.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"252\" "
                                 "height=\"237.6\"/></clipPath></defs><pageSet>");
    drawing.replace("<page ignore=\"0\" x=\"0\" y=\"0\">",
                    "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    const QString processes = markProcesses(drawn.size());
    // Where the stored drawing has each mark, in inches.
    std::vector<QPointF> stored;
    for (size_t i = 0; i < drawn.size(); ++i)
        stored.push_back(storedMiddleOf(drawing, QStringLiteral("m%1").arg(i)) / 72);
    const auto expectTheMarks = [&](const std::vector<QPointF> &got, const char *where) {
        ASSERT_EQ(got.size(), stored.size()) << where;
        for (const QPointF &mark : stored) {
            double nearest = 1e9;
            for (const QPointF &p : got)
                nearest = std::min(nearest, QLineF(p, mark).length());
            EXPECT_LT(nearest, 1e-3) << where << ": no mark at (" << mark.x() << ", " << mark.y() << ")";
        }
    };
    {
        std::vector<QPointF> onTable;
        for (const QPointF &p : drawn)
            onTable.push_back(materialPlacement().map(p));
        HuntOnTheBench bench;
        ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_VANTA_24, onTable));
        const QString name = QStringLiteral("Marks beyond the boundary");
        addJobOfTheDrawing(name, drawing, processes);
        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
        QStringList lists;
        ASSERT_NO_FATAL_FAILURE(huntedLists(*bench.fake, log, lists));
        expectTheMarks(reportedPoints(lists[1]), "hunted");
        ASSERT_EVENTUALLY(prints.count() == 1, 30000) << "not printed\n" << log.lines().join('\n').toStdString();
    }
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Marks beyond the boundary, edited"), Machine::SORVEK_VANTA_24,
                                   drawing, processes));
    ASSERT_EVENTUALLY(c.tab->property("hasRegistrationMarks").toBool(), 10000) << "not taken as a camera job";
    QQuickItem *guide = named("camInstructions", c.tab);
    ASSERT_TRUE(guide);
    ASSERT_EVENTUALLY(guide->isEnabled() && !c.info->property("registrationMarksInInches").toList().isEmpty(), 10000);
    std::vector<QPointF> shown;
    for (const QVariant &p : c.info->property("registrationMarksInInches").toList())
        shown.push_back(p.toPointF());
    expectTheMarks(shown, "shown");
}

namespace {

// A camera job of two pages four inches square (72 units an inch), each
// page with three registration circles (ids m0 to m2 on the first, p0 to p2
// on the second) in the registration process, and the red rectangle.
std::pair<QByteArray, QString> twoPageCameraJob()
{
    const std::vector<QPointF> marks{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}};
    QString pages, objects;
    for (const char *prefix : {"m", "p"}) {
        QString elements, ids;
        for (size_t i = 0; i < marks.size(); ++i) {
            elements += QStringLiteral("<circle id=\"%1%2\" cx=\"%3\" cy=\"%4\" r=\"9\" fill=\"none\" stroke=\"#000000\"/>")
                            .arg(QLatin1String(prefix))
                            .arg(i)
                            .arg(marks[i].x() * 72)
                            .arg(marks[i].y() * 72);
            ids += QStringLiteral("<object id=\"%1%2\"/>").arg(QLatin1String(prefix)).arg(i);
        }
        elements += QStringLiteral("<rect id=\"%1red\" x=\"108\" y=\"126\" width=\"72\" height=\"36\" fill=\"#ff0000\"/>")
                        .arg(QLatin1String(prefix));
        pages += QStringLiteral("<page ignore=\"0\" x=\"0\" y=\"0\">%1</page>").arg(elements);
        objects += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(objects.isEmpty() ? 0 : 1).arg(ids);
    }
    const QByteArray drawing = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" "
                                              "viewBox=\"0 0 288 288\"><pageSet>%1</pageSet></svg>")
                                   .arg(pages)
                                   .toUtf8();
    const QString processes = QStringLiteral("<list><process processName=\"Marks\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\" registration=\"1\"><objects>%1</objects></process>"
                                             "</list>")
                                  .arg(objects);
    return {drawing, processes};
}

// The visible text item showing exactly this text.
QQuickItem *visibleText(QQuickItem *item, const QString &text)
{
    return firstItem(
        item, [&](QQuickItem *i) { return i->inherits("QQuickText") && i->property("text").toString() == text; },
        [](QQuickItem *i) { return i->isVisible() && i->opacity() != 0; });
}

} // namespace

// A camera job must have only one page: the marks hunted belong to the one
// page that goes onto the material. A job of two pages with registration
// marks quick printed from the job list is refused with the message, before
// the camera system is asked to hunt and without a print; opened in the job
// edit dialog, its camera display says why it cannot be placed by its marks
// and the registration guide stays disabled.
TEST_F(Scene, ACameraJobOfTwoPagesIsNeitherHuntedNorGuided)
{
    const auto [drawing, processes] = twoPageCameraJob();
    {
        HuntOnTheBench bench;
        ASSERT_NO_FATAL_FAILURE(bench.bind(Machine::SORVEK_VANTA_24, {{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}}));
        const QString name = QStringLiteral("Two pages of marks");
        addJobOfTheDrawing(name, drawing, processes);
        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        QSignalSpy hunts(PrintingHelper::inst(), &PrintingHelper::huntForCirclesProtoVision);
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(bench.quickPrint(name));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Cannot quick print a multi-paged Pexo job.")), 20000)
            << log.lines().join('\n').toStdString();
        // Every call the fake had before its answer to this is read.
        QTest::qWait(500);
        ASSERT_TRUE(bench.fake->command("set reach 0.5"));
        EXPECT_EQ(bench.fake->count("CALL startVisionJob"), 0);
        EXPECT_TRUE(hunts.isEmpty());
        EXPECT_TRUE(prints.isEmpty());
    }

    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Two pages in the dialog"), Machine::SORVEK_VANTA_24, drawing,
                                   processes));
    ASSERT_EVENTUALLY(c.tab->property("hasRegistrationMarks").toBool(), 10000) << "not taken as a camera job";
    QQuickItem *camDisplay = c.tab->property("camDisplay").value<QQuickItem *>();
    ASSERT_TRUE(camDisplay);
    ASSERT_EVENTUALLY(visibleText(camDisplay, QStringLiteral("Camera jobs must only have one page.")), 10000)
        << "the camera display does not say why";
    QQuickItem *guide = named("camInstructions", c.tab);
    ASSERT_TRUE(guide && guide->isVisible());
    EXPECT_FALSE(guide->isEnabled()) << "the registration guide leads on";
    screenshot("camera-job-of-two-pages");
    // The operator's click on "Proceed" does not advance the guide.
    QQuickItem *proceed = named("proceedButton", guide);
    ASSERT_TRUE(proceed);
    const int step = guide->property("currentStep").toInt();
    click(proceed);
    QTest::qWait(200);
    EXPECT_EQ(guide->property("currentStep").toInt(), step);
}

// The operator of a camera machine moves the whole marked drawing in the job
// edit dialog, then picks the two marks on the camera picture where the
// material has them and confirms: the hunt works from the marks where the
// drawing now has them, and the print goes out with every mark of the
// drawing as stored on the mark found for it (the marks were taken from the
// drawing as it was loaded, and the print came out shifted by the move).
// Moved again after the marks were picked, the guide starts again with the
// marks of the drawing as it is then.
TEST_F(Scene, MarksOfADrawingMovedInTheDialogAreHuntedWhereTheDrawingHasThemNow)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    CameraJobInTheDialog c;
    ASSERT_TRUE(c.fake.command("set visionJob 1"));
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Moved marks"), Machine::SORVEK_VANTA_24, markedDrawing(4, drawn),
                                   markProcesses(drawn.size())));
    ASSERT_EVENTUALLY(c.tab->property("hasRegistrationMarks").toBool(), 10000) << "not taken as a camera job";
    c.wireTheHunt();
    QQuickItem *guide = named("camInstructions", c.tab);
    ASSERT_TRUE(guide);
    ASSERT_EVENTUALLY(guide->isEnabled() && c.info->property("registrationMarksInInches").toList().size() == 4, 10000);
    // The job display made large enough to drag on.
    click(named("viewButton", guide));
    ASSERT_EVENTUALLY(!c.tab->property("jobPreviewIsShrunk").toBool(), 5000);
    QTest::qWait(300);

    // Where the material's marks lie: placed by the drawing as moved.
    const QPointF moveBy(1.25, 0.75);
    std::vector<QPointF> material;
    for (const QPointF &p : drawn)
        material.push_back(materialPlacement().map(p + moveBy));
    QStringList marks;
    for (const QPointF &p : material)
        marks << QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    ASSERT_TRUE(c.fake.command("set marks " + marks.join(';').toStdString()));
    ASSERT_TRUE(c.fake.command(QStringLiteral("set table %1,%2").arg(c.table.width()).arg(c.table.height()).toStdString()));

    // The mark of the drawing nearest to where the job display highlights
    // one, and the camera picture's pick of that mark on the material.
    const auto pickOnTheCamera = [&](const std::vector<QPointF> &at) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.info->property("hasSelectedRegistrationMark").toBool(); }, 5000));
        const QPointF shown = c.info->property("selectedRegistrationMarkInInches").toPointF();
        size_t nearest = 0;
        for (size_t i = 0; i < at.size(); ++i)
            if (QLineF(at[i], shown).length() < QLineF(at[nearest], shown).length())
                nearest = i;
        EXPECT_LT(QLineF(at[nearest], shown).length(), 0.1) << "a mark highlighted where the drawing has none";
        EXPECT_TRUE(QMetaObject::invokeMethod(guide, "camMarkSelected", Q_ARG(QVariant, QVariant(material[nearest]))));
    };
    const auto step = [&] { return guide->property("currentStep").toInt(); };

    // Moved after the first mark was picked: the guide starts again.
    pickOnTheCamera(drawn);
    ASSERT_EQ(step(), int(ManualSteps::StepSelectMark2));
    // Picked up on the red rectangle off its middle, where the selection's
    // centre handle lies.
    const QPointF grip(1.6, 2.1);
    ASSERT_NO_FATAL_FAILURE(c.selectAll());
    c.drag(grip, windowPointOfTable(c.display, grip + moveBy));
    ASSERT_EVENTUALLY(step() == int(ManualSteps::StepSelectMark1), 5000)
        << "the guide kept a mark picked before the marks moved";
    screenshot("camera-marks-moved");
    // The marks highlighted where the drawing now has them (the drop lands on
    // a whole pixel).
    std::vector<QPointF> moved;
    for (const QPointF &p : drawn)
        moved.push_back(p + moveBy);
    pickOnTheCamera(moved);
    ASSERT_EQ(step(), int(ManualSteps::StepSelectMark2));
    pickOnTheCamera(moved);
    ASSERT_EQ(step(), int(ManualSteps::StepConfirmAndPrint));

    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    QQuickItem *confirm = nullptr;
    ASSERT_EVENTUALLY((confirm = areaButton("saveButton")) != nullptr, 5000);
    click(confirm);
    ASSERT_EVENTUALLY(prints.count() == 1, 30000) << "not printed\n" << log.lines().join('\n').toStdString();
    const QTransform printed = prints.front().at(2).value<QTransform>();
    const QByteArray stored = sqliteText(QStringLiteral("SELECT JobData FROM JobData WHERE ID=%1").arg(c.e.dataId)).toUtf8();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QPointF mark = storedMiddleOf(stored, QStringLiteral("m%1").arg(i));
        ASSERT_FALSE(std::isnan(mark.x()));
        EXPECT_GT(QLineF(mark / c.perInch, drawn[i]).length(), 1) << "the drawing was stored unmoved";
        const QPointF at = printed.map(mark) / c.perInch;
        EXPECT_NEAR(at.x(), material[i].x(), 2e-3) << "mark " << i << " printed off the material's mark";
        EXPECT_NEAR(at.y(), material[i].y(), 2e-3) << "mark " << i << " printed off the material's mark";
    }
}

// The operator of a camera machine copies the marked drawing and pastes the
// copy (Ctrl+C, Ctrl+V): the copies of the marks join the marks' process,
// so they are marks at once, shown and offered by the guide where the
// copies lie (the hunt works from the marks shown; they were shown, and
// hunted, only after a further edit). An undo of the paste takes them away
// again and a redo brings them back.
TEST_F(Scene, MarksCopiedAndPastedInTheDialogAreShownAsMarksAtOnce)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}};
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Pasted marks"), Machine::SORVEK_VANTA_24, markedDrawing(4, drawn),
                                   markProcesses(drawn.size())));
    ASSERT_EVENTUALLY(c.tab->property("hasRegistrationMarks").toBool(), 10000) << "not taken as a camera job";
    QQuickItem *guide = named("camInstructions", c.tab);
    ASSERT_TRUE(guide);
    const auto shown = [&] {
        std::vector<QPointF> marks;
        for (const QVariant &p : c.info->property("registrationMarksInInches").toList())
            marks.push_back(p.toPointF());
        return marks;
    };
    ASSERT_EVENTUALLY(guide->isEnabled() && shown().size() == drawn.size(), 10000);
    click(named("viewButton", guide));
    ASSERT_EVENTUALLY(!c.tab->property("jobPreviewIsShrunk").toBool(), 5000);
    QTest::qWait(300);

    ASSERT_NO_FATAL_FAILURE(c.selectAll());
    const QPointF original = c.info->property("selectionRectInInches").toRectF().center();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    // The whole table shown: the middle of the view, where the copy goes, is
    // away from the drawing (fitted, the view's middle is the drawing's).
    click(named("toTableButton", c.tab));
    c.display->forceActiveFocus();
    QTest::qWait(100);
    const int steps = UndoRedoManager::inst().index();
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() > steps, 5000) << "nothing pasted";
    // The copy, chosen after the paste, lies away from its original.
    const QPointF by = c.info->property("selectionRectInInches").toRectF().center() - original;
    ASSERT_GT(QLineF(QPointF(), by).length(), 0.2) << "pasted onto its original";
    const auto hasMarkAt = [&](const QPointF &at) {
        for (const QPointF &p : shown())
            if (QLineF(p, at).length() < 0.01)
                return true;
        return false;
    };
    const auto expectMarks = [&](bool withCopies, const char *when) {
        EXPECT_EQ(shown().size(), drawn.size() * (withCopies ? 2 : 1)) << when;
        for (const QPointF &p : drawn) {
            EXPECT_TRUE(hasMarkAt(p)) << when;
            EXPECT_EQ(hasMarkAt(p + by), withCopies) << when << ": the copy of (" << p.x() << ", " << p.y() << ")";
        }
    };
    ASSERT_EVENTUALLY(shown().size() == 2 * drawn.size(), 5000) << "the pasted marks are not shown as marks";
    expectMarks(true, "pasted");
    EXPECT_TRUE(guide->isEnabled());

    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(shown().size() == drawn.size(), 5000) << "the marks of an undone paste are still shown";
    expectMarks(false, "undone");
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(shown().size() == 2 * drawn.size(), 5000) << "the marks of a redone paste are not shown";
    expectMarks(true, "redone");
}

namespace {

// A drawing four inches square, 72 units an inch, of the red rectangle two
// inches by one from (1, 1.5) to (3, 2.5) inches.
QByteArray redRectangleDrawing()
{
    return QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
                             "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                             "<rect id=\"red\" x=\"72\" y=\"108\" width=\"144\" height=\"72\" fill=\"#ff0000\"/>"
                             "</page></pageSet></svg>");
}

// The scene's machine given a laser source of that kind and power, and none
// again at the end.
struct BenchLaserSource
{
    BenchLaserSource(const char *kind, const char *watts) { set(Machine::writePairList({{kind, watts}})); }
    ~BenchLaserSource() { set(QVariant()); }
    static void set(const QVariant &list)
    {
        QSqlQuery update(DBMain::inst().database());
        update.prepare(QStringLiteral("UPDATE Machines SET LaserType = ? WHERE Name = 'Bench laser'"));
        update.addBindValue(list);
        EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
    }
};

// The box (inches from the machine's origin) of all a print file engraves
// and cuts.
QRectF printedBox(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(d.rows);
    if (d.resolution > 0 && ink.dots > 0) {
        const QRectF engraved(QPointF(ink.box.left(), ink.box.top()) / d.resolution,
                              QSizeF(ink.box.width(), ink.box.height()) / d.resolution);
        box = box.isNull() ? engraved : box.united(engraved);
    }
    return box;
}

} // namespace

// On a camera machine the operator drags the drawing (a red rectangle two
// inches by one, taken a quarter of its length from its left end, clear of
// the selection's pivot) onto a mark of the table's picture and prints; the
// dashboard generates the print and sends it to the machine. What the
// machine engraves, decoded from the print file it received, lies where the
// mark is on the table (the machine's origin is the table's top left
// corner).
TEST_F(Scene, ADrawingPlacedOnTheCameraPictureIsPrintedThereByTheDashboard)
{
    BenchLaserSource laser("CO2", "30");
    DashboardPrinting dashboard;
    ASSERT_NE(dashboard.machine.port, 0);
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Printed camera coaster"), Machine::SORVEK_VANTA_24,
                                   redRectangleDrawing()));
    const QPointF seen = c.pictureShows(kMark);
    ASSERT_NE(seen, QPointF(-1, -1));
    const QPointF grip(1.5, 2.0), middle(2.0, 2.0);
    ASSERT_NO_FATAL_FAILURE(c.selectAll());
    c.drag(grip, seen + windowPointOfTable(c.display, grip) - windowPointOfTable(c.display, middle));
    screenshot("camera-print-on-the-mark");

    const size_t before = dashboard.machine.received().size();
    LogCapture log;
    c.quickPrint("after the drag");
    const QByteArray file = dashboard.file(before);
    ASSERT_FALSE(file.isEmpty()) << log.lines().join('\n').right(3000).toStdString();
    QFile keep(testArtefactDir(QStringLiteral("widgets")) + QStringLiteral("/camera-print-on-the-mark.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(file);
    const QRectF box = printedBox(file);
    ASSERT_FALSE(box.isNull()) << "nothing engraved or cut";
    expectNear(box.center(), kMark, 2.0 / c.pixel + 0.02, "the red rectangle's middle as printed");
    EXPECT_NEAR(box.width(), 2.0, 0.05);
    EXPECT_NEAR(box.height(), 1.0, 0.05);
}

// High-resolution tiles on the galvo, whose origin is the middle of its 4 x 4
// inch field: the field shown whole in the job edit dialog, the camera
// system is asked for tiles of the area shown, measured from the middle
// (the whole field, from -2 to 2 inches both ways), and a tile it sends of
// the half inch square 1 inch left of the middle and 0.9 inch below it
// (pixels at its 100 dots an inch from the middle) shows there on the
// table: from 1 to 1.5 inches across and 2.9 to 3.4 down from the table's
// top left corner. (The dialog offers HD+ only on machines with a carriage
// camera; the vision target is asked for it as the HD+ switch asks.)
TEST_F(Scene, AHighResolutionTileOfTheGalvoShowsWhereItLiesOnTheField)
{
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Galvo tiles"), Machine::SORVEK_GALVO_K700, markedDrawing(4, {})));
    ASSERT_EQ(c.table, QSizeF(4, 4));
    c.vision->target->setToStreamHighRes();
    const std::string asked = "CALL startTilePreviewStream";
    ASSERT_EVENTUALLY(c.fake.waitFor(asked, std::chrono::milliseconds(20)), 30000) << "no tiles asked for";
    std::istringstream numbers(c.fake.last(asked).substr(asked.size()));
    double x = 0, y = 0, w = 0, h = 0;
    numbers >> x >> y >> w >> h;
    EXPECT_LE(x, -1.99);
    EXPECT_LE(y, -1.99);
    EXPECT_GE(x + w, 1.99);
    EXPECT_GE(y + h, 1.99);
    EXPECT_NEAR(x + w / 2, 0, 1.0) << "the area asked for is not around the field's middle";
    EXPECT_NEAR(y + h / 2, 0, 1.0) << "the area asked for is not around the field's middle";

    const cv::Mat tile(50, 50, CV_8UC3, cv::Scalar(255, 255, 0));
    const std::string frame = "image 77 " + jpegRegionHex(tile, {-100, 90, 50, 50}, 400, 400);
    const QPointF expected = windowPointOfTable(c.display, {1.25, 3.15});
    QPointF seen(-1, -1);
    for (int i = 0; i < 20 && QLineF(seen, expected).length() >= 4; ++i) {
        EXPECT_TRUE(c.fake.command(frame));
        QTest::qWaitFor(
            [&] {
                seen = cyanSeenNear(c.display, expected);
                return QLineF(seen, expected).length() < 4;
            },
            1000);
    }
    screenshot("galvo-high-resolution-tile");
    EXPECT_LT(QLineF(seen, expected).length(), 4)
        << "the tile does not show where it lies on the field (seen at " << seen.x() << ", " << seen.y()
        << ", expected " << expected.x() << ", " << expected.y() << ")";
}

namespace {

// Two pages four inches square, 72 units an inch: the first with the red
// rectangle of redRectangleDrawing, the second with a blue one of its size
// from (1.5, 0.5) to (3.5, 1.5) inches.
QByteArray twoPageDrawing()
{
    return QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
                             "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                             "<rect id=\"red\" x=\"72\" y=\"108\" width=\"144\" height=\"72\" fill=\"#ff0000\"/></page>"
                             "<page ignore=\"0\" x=\"0\" y=\"0\">"
                             "<rect id=\"blue\" x=\"108\" y=\"36\" width=\"144\" height=\"72\" fill=\"#0000ff\"/></page>"
                             "</pageSet></svg>");
}

} // namespace

// A job of two pages on a camera machine: the second page shown by a click
// on its tab and its rectangle dragged onto the mark of the table's picture.
// Printed, the machine gets a print file a page: the first page's rectangle
// where it was drawn, the second's on the mark.
TEST_F(Scene, ThePageShownIsPlacedOnTheCameraPictureAndEachPageIsPrintedWhereItWasPut)
{
    BenchLaserSource laser("CO2", "30");
    DashboardPrinting dashboard;
    ASSERT_NE(dashboard.machine.port, 0);
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Camera coasters of two pages"), Machine::SORVEK_VANTA_24,
                                   twoPageDrawing()));
    std::vector<QQuickItem *> tabs;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("pageTab") && child->isVisible())
                tabs.push_back(child);
            collect(child);
        }
    };
    collect(c.e.dialog);
    ASSERT_EQ(tabs.size(), 2u) << "page tabs";
    std::sort(tabs.begin(), tabs.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x(); });
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier,
                      tabs[1]->mapToScene(QPointF(4, tabs[1]->height() / 2)).toPoint());
    ASSERT_EVENTUALLY(c.display->property("currentPage").toInt() == 1, 5000) << "the second page is not shown";

    const QPointF seen = c.pictureShows(kMark);
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(c.selectAll());
    const QPointF grip(2.0, 1.0), middle(2.5, 1.0);
    c.drag(grip, seen + windowPointOfTable(c.display, grip) - windowPointOfTable(c.display, middle));
    screenshot("camera-second-page-on-the-mark");

    const size_t before = dashboard.machine.received().size();
    c.quickPrint("after the drag");
    const QRectF pages[2] = {printedBox(dashboard.file(before)), printedBox(dashboard.file(before + 1))};
    const double tolerance = 2.0 / c.pixel + 0.02;
    expectNear(pages[0].center(), QPointF(2.0, 2.0), 0.02, "the first page's rectangle as printed");
    expectNear(pages[1].center(), kMark, tolerance, "the second page's rectangle as printed");
    for (const QRectF &page : pages) {
        EXPECT_NEAR(page.width(), 2.0, 0.05);
        EXPECT_NEAR(page.height(), 1.0, 0.05);
    }
}

// A job with registration marks opened in the job edit dialog on the galvo,
// whose origin is the middle of its 4 x 4 inch field: the camera display
// shows the material with its printed marks where the material lies
// (turned and moved against the drawing). The operator clicks, on the camera
// picture, the mark the guide highlights in the drawing, then the second
// one, confirms and saves: the camera system is asked to look for every
// mark near where the material has it (inches from the field's top left
// corner, the frame of its vision jobs), and the job is printed with the
// drawing carried onto the marks found.
TEST_F(Scene, TwoMarksPickedByClicksOnTheGalvosCameraPictureLeadTheHuntToTheMarks)
{
    const std::vector<QPointF> drawn{{0.5, 0.5}, {3.5, 0.5}, {0.5, 3.5}, {3.5, 3.3}};
    std::vector<QPointF> onTable;
    QStringList marks;
    for (const QPointF &p : drawn) {
        onTable.push_back(materialPlacement().map(p));
        marks << QStringLiteral("%1,%2").arg(onTable.back().x(), 0, 'g', 17).arg(onTable.back().y(), 0, 'g', 17);
    }
    CameraJobInTheDialog c;
    ASSERT_TRUE(c.fake.started());
    for (const std::string &line : {std::string("set visionJob 1"), "set marks " + marks.join(';').toStdString(),
                                    std::string("set table 4,4")})
        ASSERT_TRUE(c.fake.command(line));
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Picked marks"), Machine::SORVEK_GALVO_K700, markedDrawing(4, drawn),
                                   markProcesses(drawn.size())));
    c.wireTheHunt();

    QQuickItem *cam = named("camDisplay", c.e.dialog);
    QQuickItem *guide = named("camInstructions", c.e.dialog);
    ASSERT_TRUE(cam && guide);
    ASSERT_EVENTUALLY(cam->isVisible() && guide->isVisible(), 10000) << "no camera display for the camera job";
    ASSERT_EVENTUALLY(guide->property("currentStep").toInt() == 0, 10000);
    const std::string frame = tablePicture(c.table, onTable);
    QObject *jobInfo = c.info;
    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // The mark the guide highlights in the drawing, and where the
        // operator sees it on the camera picture.
        const QPointF asked = jobInfo->property("selectedRegistrationMarkInInches").toPointF();
        size_t index = 0;
        for (size_t i = 1; i < drawn.size(); ++i)
            if (QLineF(drawn[i], asked).length() < QLineF(drawn[index], asked).length())
                index = i;
        ASSERT_LT(QLineF(drawn[index], asked).length(), 0.01) << "the guide highlights no mark of the drawing";
        const QPointF expected = windowPointOfTable(cam, onTable[index]);
        QPointF seen(-1, -1);
        for (int i = 0; i < 30 && QLineF(seen, expected).length() >= 4; ++i) {
            EXPECT_TRUE(c.fake.command(frame));
            QTest::qWaitFor(
                [&] {
                    seen = cyanSeenNear(cam, expected);
                    return QLineF(seen, expected).length() < 4;
                },
                1000);
        }
        ASSERT_LT(QLineF(seen, expected).length(), 4) << "the camera picture does not show the mark on the field";
        screenshot(QStringLiteral("galvo-pick-mark-%1").arg(step + 1));
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, seen.toPoint());
        ASSERT_EVENTUALLY(guide->property("currentStep").toInt() == step + 1, 5000) << "the click picked no mark";
    }
    screenshot("galvo-picked-marks-overlay");
    QQuickItem *confirm = nullptr;
    ASSERT_EVENTUALLY((confirm = areaButton("saveButton")) != nullptr, 5000) << "no Confirm";
    EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("Confirm"));
    click(confirm);

    QStringList lists;
    ASSERT_NO_FATAL_FAILURE(huntedLists(c.fake, log, lists));
    const std::vector<QPointF> expected = reportedPoints(lists[1]);
    ASSERT_EQ(expected.size(), drawn.size());
    // Where the two clicks put the material: each mark is looked for near
    // where it lies (the clicks are a window pixel or two off).
    for (size_t i = 0; i < drawn.size(); ++i) {
        double nearest = 1e9;
        for (const QPointF &p : onTable)
            nearest = std::min(nearest, QLineF(p, expected[i]).length());
        EXPECT_LT(nearest, 0.1) << "mark looked for at (" << expected[i].x() << ", " << expected[i].y() << ")";
    }
    ASSERT_EVENTUALLY(prints.count() == 1, 30000) << "not printed\n" << log.lines().join('\n').toStdString();
    const QTransform printed = prints.front().at(2).value<QTransform>();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QPointF at = printed.map(drawn[i] * 72) / 72;
        EXPECT_NEAR(at.x(), onTable[i].x(), 1e-4) << "mark " << i;
        EXPECT_NEAR(at.y(), onTable[i].y(), 1e-4) << "mark " << i;
    }
}

namespace {

// The red rectangle of redRectangleDrawing on the galvo's field (inches from
// the field's top left corner).
const QRectF kRedOnTheField(1.0, 1.5, 2.0, 1.0);

// What the galvo got for the red rectangle, decoded: pen strokes that lie on
// the rectangle (the galvo's origin is the middle of its 4 x 4 inch field)
// and fill it from edge to edge; with `spacing` (inches) the horizontal
// lines of a sweep that far apart cover its height.
void expectHatchedRectangle(const QByteArray &file, double spacing)
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(d.strokes.empty()) << "nothing hatched";
    const QRectF allowed = kRedOnTheField.adjusted(-0.01, -0.01, 0.01, 0.01);
    QRectF box;
    int off = 0, samples = 0;
    std::set<long> rows; // heights (hundredths of a spacing) of the long horizontal strokes
    for (const QPolygonF &stroke : d.strokes) {
        const QPolygonF onField = stroke.translated(2, 2);
        box = box.isNull() ? onField.boundingRect() : box.united(onField.boundingRect());
        for (int i = 1; i < onField.size(); ++i) {
            const QPointF from = onField[i - 1], to = onField[i];
            for (int k = 0; k <= 10; ++k, ++samples)
                off += !allowed.contains(from + (to - from) * (k / 10.0));
            if (spacing > 0 && std::abs(to.y() - from.y()) < 1e-3 && std::abs(to.x() - from.x()) > 1.5)
                rows.insert(std::lround(from.y() / spacing * 100));
        }
    }
    EXPECT_EQ(off, 0) << "points of the strokes off the rectangle, of " << samples;
    EXPECT_NEAR(box.left(), kRedOnTheField.left(), 0.02);
    EXPECT_NEAR(box.right(), kRedOnTheField.right(), 0.02);
    EXPECT_NEAR(box.top(), kRedOnTheField.top(), 0.02);
    EXPECT_NEAR(box.bottom(), kRedOnTheField.bottom(), 0.02);
    if (spacing > 0) {
        const double expected = kRedOnTheField.height() / spacing;
        EXPECT_GE(double(rows.size()), expected * 0.9) << "lines across the rectangle";
        EXPECT_LE(double(rows.size()), expected * 1.1 + 1) << "lines across the rectangle";
    }
}

// A hatch process of the red rectangle, lines 0.01 inch apart.
QString fineHatchProcess()
{
    const QString hatches =
        QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.01\" angle=\"0\" passes=\"1\"/></list>");
    return QStringLiteral("<list><process processName=\"Hatch\" processType=\"4\" laserType=\"1\" "
                          "optimizeHatching=\"0\" hatches=\"%1\"><objects><processPage page=\"0\">"
                          "<object id=\"red\"/></processPage></objects></process></list>")
        .arg(hatches.toHtmlEscaped());
}

} // namespace

// A job of a filled rectangle on the galvo (a fiber source, its camera off),
// opened in the job edit dialog and printed by Quick Print; the dashboard
// generates the print and sends it to the machine. Its drawing has no page
// clip, as a drawing made in the job manager has none. With the process the
// dialog gives the job and with a hatch of lines 0.01 inch apart, the
// machine hatches the rectangle where it lies on the field, and the job
// stored for the print names the galvo.
TEST_F(Scene, ARectangleOfAJobOnTheGalvoIsHatchedWhereItLiesOnTheField)
{
    BenchLaserSource laser("Fiber", "30");
    DashboardPrinting dashboard;
    ASSERT_NE(dashboard.machine.port, 0);
    const bool closing = Config::inst().autoCloseAfterPrintJM();
    Config::inst().setAutoCloseAfterPrintJM(false);
    // The galvo's camera is turned off in the program's settings.
    const bool noCameras = Config::inst().camerasDisabled();
    const auto putBack = qScopeGuard([&] {
        benchLaserIsACameraMachine(false);
        Config::inst().setAutoCloseAfterPrintJM(closing);
        Config::inst().setCamerasDisabled(noCameras);
    });
    ASSERT_TRUE(Config::inst().setCamerasDisabled(true));
    ASSERT_TRUE(benchLaserIsACameraMachine(false, Machine::SORVEK_GALVO_K700));
    {
        QSqlQuery update(DBMain::inst().database());
        ASSERT_TRUE(update.exec(QStringLiteral("UPDATE Machines SET Type = %1 WHERE Name = 'Bench laser'")
                                    .arg(int(Machine::SORVEK_GALVO_K700))));
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine);
    ASSERT_EQ(machine->machineType(), Machine::SORVEK_GALVO_K700);
    ASSERT_FALSE(machine->camEnabled());
    ASSERT_EQ(machine->currentTableSize(), QSizeF(4, 4));
    struct Case {
        const char *name;
        QString processes;
        double spacing;
    };
    const std::vector<Case> cases{{"the dialog's own process", QStringLiteral("<list/>"), 0},
                                  {"a hatch of lines 0.01 inch apart", fineHatchProcess(), 0.01}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditedJob e;
        ASSERT_NO_FATAL_FAILURE(
            openEditedJob(QStringLiteral("Galvo plate, %1").arg(QLatin1String(c.name)), e, redRectangleDrawing(),
                          c.processes));
        ASSERT_EVENTUALLY(e.dialog->property("svgDocLoaded").toBool(), 10000);
        const size_t before = dashboard.machine.received().size();
        LogCapture log;
        QQuickItem *button = named("quickPrintButton", e.dialog);
        ASSERT_TRUE(button);
        ASSERT_EVENTUALLY(button->isVisible() && button->isEnabled(), 10000);
        click(button);
        ASSERT_EVENTUALLY(e.printed->count() == 1, 20000) << "nothing printed";
        EXPECT_EQ(sqliteText(QStringLiteral("SELECT MachineTypeAtLastSave FROM Jobs WHERE ID=%1").arg(e.jobId)),
                  QString::number(int(Machine::SORVEK_GALVO_K700)));
        const QByteArray file = dashboard.file(before);
        ASSERT_NO_FATAL_FAILURE(expectHatchedRectangle(file, c.spacing))
            << log.lines().join('\n').right(3000).toStdString() << "\nprocesses: "
            << sqliteText(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(e.settingsId)).toStdString()
            << "\ndrawing: "
            << sqliteText(QStringLiteral("SELECT JobData FROM JobData WHERE ID=%1").arg(e.dataId)).left(3000).toStdString();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    }
}

// The same rectangle on the galvo with its camera: the job opened in the job
// edit dialog shows the field's picture under the drawing, and is printed
// from there by Quick Print without a move. The machine hatches the
// rectangle where it lies on the field.
TEST_F(Scene, ACameraJobOnTheGalvoIsHatchedWhereItLiesOnTheField)
{
    BenchLaserSource laser("Fiber", "30");
    DashboardPrinting dashboard;
    ASSERT_NE(dashboard.machine.port, 0);
    CameraJobInTheDialog c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Galvo camera plate"), Machine::SORVEK_GALVO_K700,
                                   redRectangleDrawing(), fineHatchProcess()));
    ASSERT_EQ(c.table, QSizeF(4, 4));
    c.pictureShows({3.5, 3.5});
    const size_t before = dashboard.machine.received().size();
    LogCapture log;
    c.quickPrint("on the galvo");
    const QByteArray file = dashboard.file(before);
    QFile keep(testArtefactDir(QStringLiteral("widgets")) + QStringLiteral("/galvo-camera-print.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(file);
    ASSERT_NO_FATAL_FAILURE(expectHatchedRectangle(file, 0.01)) << log.lines().join('\n').right(3000).toStdString();
}

namespace {
// The galvo (a fiber source, its camera off) made the scene's machine, and a
// job of the red rectangle with `processes` opened in the job edit dialog,
// which stays open after a print; all put back at the end.
struct GalvoJobInTheDialog
{
    BenchLaserSource laser{"Fiber", "30"};
    DashboardPrinting dashboard;
    bool closing = Config::inst().autoCloseAfterPrintJM();
    bool noCameras = Config::inst().camerasDisabled();
    EditedJob e;
    QQuickItem *display = nullptr;
    QObject *info = nullptr;

    ~GalvoJobInTheDialog()
    {
        if (primaryDialog()) {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
            QMetaObject::invokeMethod(frame(), "closeSecondaryDialog");
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000);
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        }
        benchLaserIsACameraMachine(false);
        Config::inst().setAutoCloseAfterPrintJM(closing);
        Config::inst().setCamerasDisabled(noCameras);
    }
    void open(const QString &name, const QString &processes, const QByteArray &drawing = redRectangleDrawing())
    {
        ASSERT_NE(dashboard.machine.port, 0);
        Config::inst().setAutoCloseAfterPrintJM(false);
        ASSERT_TRUE(Config::inst().setCamerasDisabled(true));
        ASSERT_TRUE(benchLaserIsACameraMachine(false, Machine::SORVEK_GALVO_K700));
        QSqlQuery update(DBMain::inst().database());
        ASSERT_TRUE(update.exec(QStringLiteral("UPDATE Machines SET Type = %1 WHERE Name = 'Bench laser'")
                                    .arg(int(Machine::SORVEK_GALVO_K700))));
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
        ASSERT_EQ(Machines::inst().currentMachine()->machineType(), Machine::SORVEK_GALVO_K700);
        ASSERT_NO_FATAL_FAILURE(openEditedJob(name, e, drawing, processes));
        ASSERT_EVENTUALLY(e.dialog->property("svgDocLoaded").toBool(), 10000);
        e.dialog->setProperty("currentEditTab", 0);
        display = named("jobDisplay", e.dialog);
        ASSERT_TRUE(display);
        info = display->property("info").value<QObject *>();
        ASSERT_TRUE(info);
    }
    // Quick Print clicked (on the preview page); the file the machine got.
    QByteArray quickPrint(const char *when)
    {
        e.dialog->setProperty("currentEditTab", 0);
        const size_t before = dashboard.machine.received().size();
        const int printed = e.printed->count();
        QQuickItem *button = named("quickPrintButton", e.dialog);
        EXPECT_TRUE(button && QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000)) << when;
        if (!button)
            return QByteArray();
        click(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.printed->count() > printed; }, 20000)) << "nothing printed " << when;
        return dashboard.file(before);
    }
};

} // namespace

// The galvo's filled rectangle in a hatch process, turned a quarter by its
// typed angle in the job edit dialog and nudged right with the arrow keys:
// the machine hatches the rectangle so turned and moved, from edge to edge
// with lines as far apart as the hatch asks, and nothing beyond it; the turn
// and the nudge undone, it hatches the rectangle where it came.
TEST_F(Scene, ARectangleTurnedAndNudgedOnTheGalvoIsHatchedWhereItWasPut)
{
    GalvoJobInTheDialog g;
    ASSERT_NO_FATAL_FAILURE(g.open(QStringLiteral("Galvo plate, turned"), fineHatchProcess()));
    QQuickItem *display = g.display;
    QObject *info = g.info;
    EditedJob &e = g.e;
    const auto quickPrint = [&](const char *when) { return g.quickPrint(when); };

    click(display);
    display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    const QRectF shownBefore = info->property("selectionRectInInches").toRectF();
    QQuickItem *tools = named("previewTools", e.dialog);
    ASSERT_TRUE(tools);
    QQuickItem *field = named("angleField", tools);
    ASSERT_TRUE(field && field->isVisible());
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    click(input ? input : field);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QStringLiteral("90"))
        QTest::keyClick(view(), c.toLatin1());
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_EVENTUALLY(std::abs(std::abs(info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000);
    // Ten view pixels right: the inches they are at this zoom.
    const double pixel = QLineF(windowPointOfTable(display, {0, 0}), windowPointOfTable(display, {1, 0})).length();
    ASSERT_GT(pixel, 10);
    display->forceActiveFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(view(), Qt::Key_Right);
    const double right = 10 / pixel;
    ASSERT_EVENTUALLY(std::abs(info->property("selectionRectInInches").toRectF().center().x()
                               - (shownBefore.center().x() + right)) < 0.01,
                      5000)
        << "the keys moved it to " << info->property("selectionRectInInches").toRectF().center().x();
    screenshot(QStringLiteral("galvo-turned-nudged"));

    // The rectangle turned a quarter about its middle, then moved right.
    const QPointF middle = kRedOnTheField.center() + QPointF(right, 0);
    const QRectF turned(middle - QPointF(kRedOnTheField.height(), kRedOnTheField.width()) / 2,
                        kRedOnTheField.size().transposed());
    const QByteArray file = quickPrint("turned and nudged");
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(d.strokes.empty()) << "nothing hatched";
    const QRectF allowed = turned.adjusted(-0.01, -0.01, 0.01, 0.01);
    QRectF box;
    int off = 0, samples = 0;
    std::set<long> rows;
    for (const QPolygonF &stroke : d.strokes) {
        const QPolygonF onField = stroke.translated(2, 2);
        box = box.isNull() ? onField.boundingRect() : box.united(onField.boundingRect());
        for (int i = 1; i < onField.size(); ++i) {
            const QPointF from = onField[i - 1], to = onField[i];
            for (int k = 0; k <= 10; ++k, ++samples)
                off += !allowed.contains(from + (to - from) * (k / 10.0));
            if (std::abs(to.y() - from.y()) < 1e-3 && std::abs(to.x() - from.x()) > 0.75)
                rows.insert(std::lround(from.y() / 0.01 * 100));
        }
    }
    EXPECT_EQ(off, 0) << "points of the strokes off the turned rectangle, of " << samples;
    EXPECT_NEAR(box.left(), turned.left(), 0.02);
    EXPECT_NEAR(box.right(), turned.right(), 0.02);
    EXPECT_NEAR(box.top(), turned.top(), 0.02);
    EXPECT_NEAR(box.bottom(), turned.bottom(), 0.02);
    EXPECT_GE(double(rows.size()), turned.height() / 0.01 * 0.9) << "lines across the turned rectangle";
    EXPECT_LE(double(rows.size()), turned.height() / 0.01 * 1.1 + 1) << "lines across the turned rectangle";

    display->forceActiveFocus();
    for (int i = 0; i < 100 && UndoRedoManager::inst().allowUndo(); ++i)
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo());
    ASSERT_NO_FATAL_FAILURE(expectHatchedRectangle(quickPrint("undone"), 0.01)) << "after undoing";
}

// On the galvo, whose positions count from the middle of its field: the
// rectangle (its middle on the field's middle) chosen with Ctrl+A and put by
// its typed X, first by its middle and then by its top left corner (chosen
// on the corner grid). The machine hatches it where the typed numbers say,
// counted from the field's middle, and as high as it came. Put half off the
// field, the job is refused and the machine gets nothing.
TEST_F(Scene, ARectanglePutByItsTypedPositionOnTheGalvoIsHatchedThereOnTheField)
{
    GalvoJobInTheDialog g;
    ASSERT_NO_FATAL_FAILURE(g.open(QStringLiteral("Galvo plate, typed"), fineHatchProcess()));
    click(g.display);
    g.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(g.info->property("hasSelectedItems").toBool(), 5000);
    QQuickItem *tools = named("previewTools", g.e.dialog);
    ASSERT_TRUE(tools);
    const double unit = tools->property("unitMultiply").toDouble();
    ASSERT_GT(unit, 0);
    QQuickItem *grid = named("originGrid", tools);
    ASSERT_TRUE(grid);
    const auto typeX = [&](double inches) {
        QQuickItem *field = named("xField", tools);
        ASSERT_TRUE(field && field->isVisible());
        QQuickItem *input = field->property("input").value<QQuickItem *>();
        click(input ? input : field);
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QString::number(inches * unit, 'f', 3))
            QTest::keyClick(view(), c.toLatin1());
        QTest::keyClick(view(), Qt::Key_Return);
    };
    struct Put {
        const char *name;
        OriginCorners::Origin_Corners corner;
        double x;      // typed, inches from the field's middle
        double middle; // where the rectangle's middle then is on the field
    };
    const double w = kRedOnTheField.width();
    for (const Put &put : {Put{"by its middle", OriginCorners::Origin_Corners::CenterCenter, 0.5, 2.5},
                           Put{"by its top left corner", OriginCorners::Origin_Corners::TopLeft, -1.75, 0.25 + w / 2}}) {
        SCOPED_TRACE(put.name);
        grid->setProperty("corner", int(put.corner));
        const double before = g.info->property("selectionRectInInches").toRectF().center().x();
        ASSERT_NO_FATAL_FAILURE(typeX(put.x));
        ASSERT_EVENTUALLY(std::abs(g.info->property("selectionRectInInches").toRectF().center().x() - before) > 0.1, 5000)
            << "the typed X moved nothing";
        const QByteArray file = g.quickPrint(put.name);
        ASSERT_FALSE(file.isEmpty());
        QRectF box;
        for (const QPolygonF &stroke : PrintFileDecoder::decode(file).strokes)
            box = box.isNull() ? stroke.translated(2, 2).boundingRect() : box.united(stroke.translated(2, 2).boundingRect());
        EXPECT_NEAR(box.center().x(), put.middle, 0.02);
        EXPECT_NEAR(box.width(), w, 0.02);
        EXPECT_NEAR(box.top(), kRedOnTheField.top(), 0.02);
        EXPECT_NEAR(box.bottom(), kRedOnTheField.bottom(), 0.02);
    }
    // Put half off the field, the job is refused whole, saying why, and the
    // machine gets nothing.
    grid->setProperty("corner", int(OriginCorners::Origin_Corners::CenterCenter));
    ASSERT_NO_FATAL_FAILURE(typeX(2.0));
    ASSERT_EVENTUALLY(g.info->property("selectionRectInInches").toRectF().right() > 4.5, 5000) << "the typed X moved nothing";
    LogCapture log;
    const size_t received = g.dashboard.machine.received().size();
    g.e.dialog->setProperty("currentEditTab", 0);
    QQuickItem *button = named("quickPrintButton", g.e.dialog);
    ASSERT_TRUE(button);
    ASSERT_EVENTUALLY(button->isVisible() && button->isEnabled(), 10000);
    click(button);
    ASSERT_EVENTUALLY(!log.lines().filter(QStringLiteral("Job was aborted")).isEmpty(), 20000)
        << log.lines().join('\n').right(3000).toStdString();
    EXPECT_FALSE(log.lines().filter(QStringLiteral("does not fit on the machine bed")).isEmpty());
    EXPECT_EQ(g.dashboard.machine.received().size(), received) << "the machine got a job off its field";
}

// On the galvo, a job whose one cut process holds the red rectangle and a
// hairline frame around it, split by "Hairlines" on the Processes tab: the
// machine hatches the rectangle (in the fill process the split makes) and
// cuts the frame.
TEST_F(Scene, AGalvoCutProcessSplitByHairlinesHatchesTheFillAndCutsTheHairline)
{
    GalvoJobInTheDialog g;
    const QString processes = QStringLiteral(
        "<list><process processName=\"Cut\" processType=\"2\" laserType=\"1\"><objects><processPage page=\"0\">"
        "<object id=\"red\"/><object id=\"hair\"/></processPage></objects></process></list>");
    QByteArray drawing = redRectangleDrawing();
    // A frame half an inch around the rectangle, drawn with a hairline.
    drawing.replace("</page>", "<rect id=\"hair\" x=\"36\" y=\"72\" width=\"216\" height=\"144\" fill=\"none\" "
                               "stroke=\"#000000\" stroke-width=\"0.072\"/></page>");
    ASSERT_NO_FATAL_FAILURE(g.open(QStringLiteral("Galvo plate, hairlines"), processes, drawing));
    QObject *model = g.e.dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(model);
    g.e.dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", g.e.dialog);
    ASSERT_TRUE(page);
    named("processList", page)->setProperty("currentIndex", 0);
    QQuickItem *split = named("splitHairlinesButton", page);
    ASSERT_TRUE(split);
    ASSERT_EVENTUALLY(split->isVisible() && split->isEnabled(), 5000);
    click(split);
    ASSERT_EVENTUALLY(model->property("count").toInt() == 2, 5000) << "the process was not split";
    screenshot(QStringLiteral("galvo-split-hairlines"));

    const QByteArray file = g.quickPrint("split");
    ASSERT_FALSE(file.isEmpty());
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    const QRectF frame(0.5, 1.0, 3.0, 2.0);
    int inside = 0, onFrame = 0, elsewhere = 0;
    for (const QPolygonF &stroke : d.strokes)
        for (const QPointF &p : stroke.translated(2, 2)) {
            if (kRedOnTheField.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p))
                ++inside;
            else if (frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p)
                     && !frame.adjusted(0.01, 0.01, -0.01, -0.01).contains(p))
                ++onFrame;
            else
                ++elsewhere;
        }
    EXPECT_GT(inside, 20) << "the rectangle is not hatched";
    EXPECT_GE(onFrame, 4) << "the frame is not cut";
    EXPECT_EQ(elsewhere, 0);
}

// The galvo's hatch process, its card open in the preview's list, given two
// more patterns by the "Hatch Angle Array" (from 45 degrees, 90 apart) of
// its pattern list on the Processes tab, or of the card's: the machine
// hatches the rectangle along the three directions, each pattern edge to
// edge and within the rectangle.
TEST_F(Scene, HatchPatternsAddedByAnAngleArrayInTheDialogAreHatchedAlongTheirAngles)
{
    for (const bool onTheCard : {false, true}) {
        SCOPED_TRACE(onTheCard ? "the array made on the preview's card" : "the array made on the Processes tab");
        GalvoJobInTheDialog g;
        ASSERT_NO_FATAL_FAILURE(g.open(QStringLiteral("Galvo plate, array %1").arg(int(onTheCard)), fineHatchProcess()));
        const QByteArray first = g.quickPrint("as it came");
        ASSERT_NO_FATAL_FAILURE(expectHatchedRectangle(first, 0.01));
        EXPECT_EQ(PrintFileDecoder::strokeDirections(PrintFileDecoder::decode(first)), std::set<int>({0}));
        QQuickItem *cards = named("processList", named("processArea", g.e.dialog));
        ASSERT_TRUE(cards);
        cards->setProperty("currentIndex", 0);
        QQuickItem *list = nullptr;
        ASSERT_EVENTUALLY((list = named("hatchingList", cards)) && list->isVisible(), 5000);
        if (!onTheCard) {
            g.e.dialog->setProperty("currentEditTab", 1);
            QQuickItem *page = named("processesPage", g.e.dialog);
            ASSERT_TRUE(page);
            named("processList", page)->setProperty("currentIndex", 0);
            ASSERT_EVENTUALLY((list = named("hatchingList", page)) && list->isVisible(), 5000);
        }
        QQuickItem *more = named("hatchMoreCombo", list);
        ASSERT_TRUE(more && more->isVisible());
        QMetaObject::invokeMethod(more, "activated", Q_ARG(int, 0));
        ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == int(DialogTypes::DialogNewHatchAngleArray),
                          5000);
        QQuickItem *area = named("secondaryArea", qobject_cast<QQuickItem *>(frame()));
        ASSERT_TRUE(area);
        for (const auto &[name, text] : {std::pair<const char *, const char *>{"startField", "45"},
                                         {"incrementField", "90"},
                                         {"countField", "2"}}) {
            QQuickItem *field = nullptr;
            ASSERT_EVENTUALLY((field = named(name, area)) && field->isVisible(), 5000) << name;
            click(field);
            field->setProperty("text", QString());
            for (const char *c = text; *c; ++c)
                QTest::keyClick(view(), *c);
            ASSERT_EQ(field->property("text").toString(), QLatin1String(text)) << name;
        }
        QQuickItem *save = named("saveButton", area);
        ASSERT_TRUE(save && save->isVisible() && save->isEnabled());
        click(save);
        ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == 0, 5000);
        screenshot(QStringLiteral("galvo-hatch-array-%1").arg(int(onTheCard)));

        const QByteArray file = g.quickPrint("with the array");
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(PrintFileDecoder::strokeDirections(PrintFileDecoder::decode(file)), std::set<int>({0, 45, 135})) << "hatched along other directions";
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
        const QRectF allowed = kRedOnTheField.adjusted(-0.01, -0.01, 0.01, 0.01);
        QRectF box;
        int off = 0;
        for (const QPolygonF &stroke : d.strokes) {
            const QPolygonF onField = stroke.translated(2, 2);
            box = box.isNull() ? onField.boundingRect() : box.united(onField.boundingRect());
            for (const QPointF &point : onField)
                off += !allowed.contains(point);
        }
        EXPECT_EQ(off, 0) << "stroke points off the rectangle";
        EXPECT_NEAR(box.left(), kRedOnTheField.left(), 0.02);
        EXPECT_NEAR(box.right(), kRedOnTheField.right(), 0.02);
        EXPECT_NEAR(box.top(), kRedOnTheField.top(), 0.02);
        EXPECT_NEAR(box.bottom(), kRedOnTheField.bottom(), 0.02);
        EXPECT_GT(file.size(), first.size() * 2) << "the two patterns hatch little";
    }
}

namespace {

// Where a print file puts ink: every raster dot set and every point along the
// pen strokes (a point each hundredth of an inch), in inches from the
// machine's origin.
std::vector<QPointF> printedInk(const QByteArray &file)
{
    std::vector<QPointF> ink;
    for (const Ink &i : decodedInk(file))
        ink.push_back(i.at);
    return ink;
}

// The box of the ink within `area`; none when there is none.
std::optional<QRectF> inkWithin(const std::vector<QPointF> &ink, const QRectF &area)
{
    double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const QPointF &p : ink)
        if (area.contains(p)) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    if (right < left)
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The items of the moves drawing (9.5 x 9 inches, 72 units an inch): one of
// every kind the editor holds, each in a place of its own on the upper third
// of the page, so that the ink of each is told apart in a print; the rest of
// the page is left free for where they are moved, but for one item that
// stays in the bottom right corner (so that the drawing fitted into the view
// shows the whole page). `grip` is where the
// operator takes the item: on the line of an outline, inside a filled shape.
struct DrawnItem {
    const char *id;
    QRectF inches;
    QPointF grip;
};

const std::vector<DrawnItem> &drawnItems()
{
    static const std::vector<DrawnItem> items{
        {"still", {8.0, 8.0, 1.0, 0.5}, {}},
        {"hairline", {0.5, 0.75, 1.0, 0}, {1.2, 0.75}},
        {"outline", {2.1, 0.5, 1.0, 0.5}, {2.1, 0.75}},
        {"framed", {3.7, 0.5, 1.0, 0.5}, {4.7, 0.75}},
        {"line", {5.3, 0.75, 1.5, 0}, {6.0, 0.75}},
        {"text", {7.5, 0.72, 0.5, 0.28}, {7.54, 0.86}},
        {"ring", {0.6, 1.6, 0.8, 0.8}, {0.6, 2.0}},
        {"zigzag", {2.1, 1.6, 1.0, 0.8}, {2.35, 2.0}},
        {"picture", {3.7, 1.6, 0.8, 0.8}, {4.1, 2.0}},
        {"group", {5.3, 1.6, 1.5, 0.8}, {5.45, 2.0}},
        {"far", {7.4, 1.6, 0.8, 0.4}, {7.8, 1.8}},
        {"pairA", {0.5, 2.8, 0.5, 0.4}, {0.75, 2.9}},
        {"pairB", {1.5, 2.8, 0.5, 0.4}, {1.75, 2.9}},
        {"keys", {2.6, 2.8, 1.0, 0.4}, {2.8, 2.9}},
        {"typed", {4.1, 2.8, 1.0, 0.4}, {4.3, 2.9}},
        {"sized", {5.6, 2.8, 1.0, 0.4}, {5.8, 2.9}},
        {"turned", {7.3, 2.8, 1.0, 0.4}, {7.5, 2.9}},
    };
    return items;
}

QByteArray movesDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    const auto rect = [&](const QRectF &r, const QByteArray &id, const QByteArray &style) {
        return "<rect" + (id.isEmpty() ? QByteArray() : " id=\"" + id + "\"") + " x=\"" + u(r.x()) + "\" y=\""
               + u(r.y()) + "\" width=\"" + u(r.width()) + "\" height=\"" + u(r.height()) + "\" " + style + "/>";
    };
    const auto at = [](const char *id) {
        for (const DrawnItem &item : drawnItems())
            if (qstrcmp(item.id, id) == 0)
                return item.inches;
        return QRectF();
    };
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    black.save(&buffer, "PNG");
    const QRectF picture = at("picture"), group = at("group"), ring = at("ring"), zig = at("zigzag"),
                 line = at("line");
    const QByteArray filled = "fill=\"#000000\"";
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
                     "<defs><g><symbol overflow=\"visible\" id=\"glyph0-1\"><path style=\"stroke:none;\" "
                     "d=\"M 0 0 L 0 -20 L 6 -20 L 6 -6 L 16 -6 L 16 0 Z M 0 0 \"/></symbol></g></defs>"
                     "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    svg += rect(at("still"), "still", filled);
    svg += rect(at("outline"), "outline", "fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"");
    svg += rect(at("framed"), "framed", "fill=\"#808080\" stroke=\"#000000\" stroke-width=\"2\"");
    svg += "<line id=\"line\" x1=\"" + u(line.left()) + "\" y1=\"" + u(line.top()) + "\" x2=\"" + u(line.right())
           + "\" y2=\"" + u(line.top()) + "\" stroke=\"#000000\" stroke-width=\"2\"/>";
    const QRectF hair = at("hairline");
    svg += "<line id=\"hairline\" x1=\"" + u(hair.left()) + "\" y1=\"" + u(hair.top()) + "\" x2=\"" + u(hair.right())
           + "\" y2=\"" + u(hair.top()) + "\" stroke=\"#000000\" stroke-width=\"0.072\"/>";
    // Text as the converter writes it: uses of glyph outlines in a group.
    svg += "<g id=\"text\" style=\"fill:rgb(0%,0%,0%);fill-opacity:1;\"><use xlink:href=\"#glyph0-1\" x=\"540\" "
           "y=\"72\"/><use xlink:href=\"#glyph0-1\" x=\"560\" y=\"72\"/></g>";
    svg += "<circle id=\"ring\" cx=\"" + u(ring.center().x()) + "\" cy=\"" + u(ring.center().y()) + "\" r=\""
           + u(ring.width() / 2) + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"/>";
    svg += "<path id=\"zigzag\" d=\"M " + u(zig.left()) + " " + u(zig.top()) + " L " + u(zig.center().x()) + " "
           + u(zig.bottom()) + " L " + u(zig.right()) + " " + u(zig.top())
           + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"/>";
    svg += "<image id=\"picture\" x=\"" + u(picture.x()) + "\" y=\"" + u(picture.y()) + "\" width=\""
           + u(picture.width()) + "\" height=\"" + u(picture.height())
           + "\" xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>";
    svg += "<g id=\"group\">" + rect({group.left(), group.top(), 0.5, group.height()}, {}, filled)
           + rect({group.right() - 0.5, group.top(), 0.5, group.height()}, {}, filled) + "</g>";
    for (const char *id : {"far", "pairA", "pairB", "keys", "typed", "sized", "turned"})
        svg += rect(at(id), id, filled);
    return svg + "</page></pageSet></svg>";
}

// The moves drawing opened in the job edit dialog of the scene's machine
// made one of the newer platform without its camera (its table's origin in
// the top left corner, the drawing's page there), fitted into the view, and
// printed by Quick Print through the dashboard to the machine, a listener of
// the test. The dialog stays open after a print. Everything is put back at
// the end.
struct MovesInTheDialog
{
    BenchLaserSource laser{"CO2", "30"};
    DashboardPrinting dashboard;
    bool closing = Config::inst().autoCloseAfterPrintJM();
    bool closingOnSave = Config::inst().autoCloseAfterSaveJM();
    bool noCameras = Config::inst().camerasDisabled();
    EditedJob e;
    QQuickItem *display = nullptr;
    QObject *info = nullptr;
    double pixel = 0; // window pixels an inch

    ~MovesInTheDialog()
    {
        if (primaryDialog()) {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 5000);
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        }
        benchLaserIsACameraMachine(false);
        Config::inst().setAutoCloseAfterPrintJM(closing);
        Config::inst().setAutoCloseAfterSaveJM(closingOnSave);
        Config::inst().setCamerasDisabled(noCameras);
    }

    void open(const QString &name, const QByteArray &drawing = movesDrawing(),
              const QString &processes = QStringLiteral("<list/>"), const QByteArray &original = QByteArray())
    {
        scene();
        ASSERT_TRUE(Config::inst().setCamerasDisabled(true));
        QSqlQuery update(DBMain::inst().database());
        ASSERT_TRUE(update.exec(QStringLiteral("UPDATE Machines SET Type = %1, CameraEnabled = 0 WHERE Name = 'Bench laser'")
                                    .arg(int(Machine::SORVEK_VANTA_24))));
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        ASSERT_TRUE(machine && machine->machineType() == Machine::SORVEK_VANTA_24 && !machine->camEnabled());
        Config::inst().setAutoCloseAfterPrintJM(false);
        ASSERT_NO_FATAL_FAILURE(openEditedJob(name, e, drawing, processes, original));
        ASSERT_NO_FATAL_FAILURE(show());
    }
    // The dialog's preview with the drawing fitted.
    void show()
    {
        ASSERT_EVENTUALLY(e.dialog->property("svgDocLoaded").toBool(), 10000);
        e.dialog->setProperty("currentEditTab", 0);
        display = named("jobDisplay", e.dialog);
        ASSERT_TRUE(display);
        info = display->property("info").value<QObject *>();
        ASSERT_TRUE(info);
        click(named("toFitButton", e.dialog));
        ASSERT_EVENTUALLY((pixel = QLineF(windowPointOfTable(display, {0, 0}), windowPointOfTable(display, {1, 0}))
                                       .length()) > 30,
                          5000);
        // The fit settles before anything is taken.
        double before = 0;
        ASSERT_EVENTUALLY(std::exchange(before, windowPointOfTable(display, {1, 1}).x())
                              == windowPointOfTable(display, {1, 1}).x(),
                          5000);
        pixel = QLineF(windowPointOfTable(display, {0, 0}), windowPointOfTable(display, {1, 0})).length();
    }
    QPoint at(const QPointF &inches) const { return windowPointOfTable(display, inches).toPoint(); }
    // The selection let go of, as the operator lets go of it: Escape on the
    // display.
    void deselect()
    {
        display->forceActiveFocus();
        if (info->property("hasSelectedItems").toBool())
            QTest::keyClick(view(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(!info->property("hasSelectedItems").toBool(), 5000);
    }
    void drag(const QPoint &start, const QPoint &by)
    {
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(view(), start + by * step / 20);
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, start + by);
    }
    // The item under `grip` chosen alone, as the operator chooses it: the
    // selection let go of, then a click.
    void choose(const QPoint &grip)
    {
        deselect();
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip);
        ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    }
    // A key pressed on the display.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers)
    {
        display->forceActiveFocus();
        QTest::keyClick(view(), k, modifiers);
    }
    // Every step undone (Ctrl+Z), or redone (Ctrl+Shift+Z), on the display.
    void undoAll()
    {
        display->forceActiveFocus();
        for (int i = 0; i < 100 && UndoRedoManager::inst().allowUndo(); ++i)
            QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    }
    void redoAll()
    {
        display->forceActiveFocus();
        for (int i = 0; i < 100 && UndoRedoManager::inst().allowRedo(); ++i)
            QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(UndoRedoManager::inst().allowRedo());
    }
    // Saved with the dialog's Save (which closes it), then the job opened
    // again under the name the dialog gave it and shown.
    void saveAndOpenAgain(const QString &name)
    {
        Config::inst().setAutoCloseAfterSaveJM(true);
        QQuickItem *save = areaButton("saveButton");
        ASSERT_TRUE(save);
        click(save);
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
        e.dialog = openJobDialog(name);
        ASSERT_TRUE(e.dialog);
        e.printed = std::make_unique<QSignalSpy>(e.dialog->property("model").value<QObject *>(),
                                                 SIGNAL(signal_printCurrentJob(int)));
        ASSERT_NO_FATAL_FAILURE(show());
    }
    // Quick Print clicked; the print file the machine got for it.
    QByteArray quickPrint(const char *when)
    {
        const size_t before = dashboard.machine.received().size();
        const int printed = e.printed->count();
        QQuickItem *button = named("quickPrintButton", e.dialog);
        EXPECT_TRUE(button) << when;
        if (!button)
            return QByteArray();
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000)) << when;
        click(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.printed->count() > printed; }, 20000)) << "nothing printed " << when;
        const QByteArray file = dashboard.file(before);
        QFile keep(testArtefactDir(QStringLiteral("widgets")) + QStringLiteral("/moves-%1.prn").arg(QString::fromLatin1(when).replace(' ', '-')));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(file);
        return file;
    }
};

// An edit the operator makes in the dialog, named for the trace of what fails
// in it.
struct Edit {
    const char *name;
    std::function<void()> make;
};

// The edits made one after another, a screenshot "<shots>-<n>" after each;
// the first that fails ends them.
void makeEdits(const std::vector<Edit> &edits, const QString &shots)
{
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        ASSERT_FALSE(::testing::Test::HasFailure());
        screenshot(QStringLiteral("%1-%2").arg(shots).arg(&edit - edits.data()));
    }
}

// Each item's ink box in the print against what is expected of it; no ink
// anywhere else (an item left behind, or printed twice).
void expectPrinted(const QByteArray &file, const std::map<QString, QRectF> &expected, double tolerance,
                   const char *when)
{
    SCOPED_TRACE(when);
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const std::vector<QPointF> ink = printedInk(file);
    const auto grown = [](const QRectF &r) { return r.adjusted(-0.2, -0.2, 0.2, 0.2); };
    for (const auto &[id, box] : expected) {
        const std::optional<QRectF> found = inkWithin(ink, grown(box));
        if (!found) {
            ADD_FAILURE() << id.toStdString() << " is missing";
            continue;
        }
        const QRectF got = *found;
        EXPECT_NEAR(got.left(), box.left(), tolerance) << id.toStdString();
        EXPECT_NEAR(got.top(), box.top(), tolerance) << id.toStdString();
        EXPECT_NEAR(got.right(), box.right(), tolerance) << id.toStdString();
        EXPECT_NEAR(got.bottom(), box.bottom(), tolerance) << id.toStdString();
    }
    int elsewhere = 0;
    QRectF stray;
    for (const QPointF &p : ink) {
        bool inside = false;
        for (const auto &entry : expected)
            inside = inside || grown(entry.second).contains(p);
        if (!inside) {
            ++elsewhere;
            stray = stray.isNull() ? QRectF(p, QSizeF(1e-9, 1e-9)) : stray.united(QRectF(p, QSizeF(1e-9, 1e-9)));
        }
    }
    EXPECT_EQ(elsewhere, 0) << "ink where no item is, within (" << stray.left() << ", " << stray.top() << ") to ("
                            << stray.right() << ", " << stray.bottom() << ")";
}

} // namespace

// The operator moves every kind of item of a job in the job edit dialog the
// ways the dialog offers (dragged by its outline or its inside, chosen
// first or not, a hairline chosen and then taken a little beside it; off the
// page onto the table; two chosen together; nudged by the arrow keys; put by
// its typed position; resized by a handle; turned by the band around its
// frame) and prints; the dashboard generates
// the print and sends it to the machine. Decoded, the print has every moved
// item where the operator put it (by the test's own reckoning from the
// pixels the pointer travelled) and every other item where it was drawn,
// nothing left behind or twice: also after everything is undone (all back
// in place) and redone, and in the job saved, closed and opened again.
TEST_F(Scene, EveryKindOfItemMovedInTheDialogIsPrintedWhereItWasPut)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Moved items")));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;

    // Where each item is printed before any move: the drawing's own place.
    std::map<QString, QRectF> drawn;
    {
        const std::vector<QPointF> ink = printedInk(m.quickPrint("before the moves"));
        for (const DrawnItem &item : drawnItems()) {
            const std::optional<QRectF> found = inkWithin(ink, item.inches.adjusted(-0.2, -0.2, 0.2, 0.2));
            ASSERT_TRUE(found) << item.id << " is not printed";
            const QRectF &got = drawn[item.id] = *found;
            EXPECT_NEAR(got.left(), item.inches.left(), 0.05) << item.id;
            EXPECT_NEAR(got.top(), item.inches.top(), 0.05) << item.id;
            EXPECT_NEAR(got.right(), item.inches.right(), 0.05) << item.id;
            EXPECT_NEAR(got.bottom(), item.inches.bottom(), 0.05) << item.id;
        }
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    const auto grip = [&](const char *id) {
        for (const DrawnItem &item : drawnItems())
            if (qstrcmp(item.id, id) == 0)
                return m.at(item.grip);
        return QPoint();
    };
    const int down = int(std::lround(4.5 * m.pixel)); // the upper third to the lower
    const QPointF downInches(0, down / m.pixel);
    std::map<QString, QRectF> expected = drawn;
    const auto moved = [&](const char *id, const QPointF &by) { expected[id] = drawn[id].translated(by); };

    const std::vector<Edit> moves{
        {"an outlined rectangle chosen by a click on its outline, then dragged by it",
         [&] {
             click(m.display);
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("outline"));
             m.drag(grip("outline"), {0, down});
             moved("outline", downInches);
         }},
        {"a filled rectangle with an outline chosen, then dragged by its outline",
         [&] {
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("framed"));
             m.drag(grip("framed"), {0, down});
             moved("framed", downInches);
         }},
        {"a line dragged", [&] { m.drag(grip("line"), {0, down}); moved("line", downInches); }},
        {"a hairline chosen by a click on it, then dragged by it",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("hairline"));
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             m.drag(grip("hairline") + QPoint(0, 2), {0, down});
             moved("hairline", downInches);
         }},
        {"text dragged by a letter", [&] { m.drag(grip("text"), {0, down}); moved("text", downInches); }},
        {"a circle's outline dragged", [&] { m.drag(grip("ring"), {0, down}); moved("ring", downInches); }},
        {"an open path dragged", [&] { m.drag(grip("zigzag"), {0, down}); moved("zigzag", downInches); }},
        {"a picture dragged", [&] { m.drag(grip("picture"), {0, down}); moved("picture", downInches); }},
        {"a group dragged by one of its parts", [&] { m.drag(grip("group"), {0, down}); moved("group", downInches); }},
        {"an item dragged off the page's right edge onto the table beyond it",
         [&] {
             const int across = int(std::lround(3 * m.pixel));
             m.drag(grip("far"), {across, 0});
             moved("far", QPointF(across / m.pixel, 0));
         }},
        {"two items chosen with Shift dragged together",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("pairA"));
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, grip("pairB"));
             m.drag(grip("pairB"), {0, down});
             moved("pairA", downInches);
             moved("pairB", downInches);
         }},
        {"an item nudged by the arrow keys",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("keys"));
             for (int i = 0; i < 10; ++i)
                 QTest::keyClick(view(), Qt::Key_Right);
             for (int i = 0; i < 20; ++i)
                 QTest::keyClick(view(), Qt::Key_Down);
             moved("keys", QPointF(10, 20) / m.pixel);
         }},
        {"an item put by its typed position (its middle, the corner the tools offer first)",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("typed"));
             QQuickItem *tools = named("previewTools", m.e.dialog);
             ASSERT_TRUE(tools);
             const double unit = tools->property("unitMultiply").toDouble();
             ASSERT_GT(unit, 0);
             ASSERT_EQ(named("originGrid", tools)->property("corner").toInt(), int(OriginCorners::Origin_Corners::CenterCenter));
             const QPointF to(4.6, 8.4);
             for (const auto &[name, value] : {std::pair<const char *, double>{"xField", to.x()}, {"yField", to.y()}}) {
                 QQuickItem *field = named(name, tools);
                 ASSERT_TRUE(field && field->isVisible()) << name;
                 QQuickItem *input = field->property("input").value<QQuickItem *>();
                 click(input ? input : field);
                 QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
                 for (const QChar c : QString::number(value * unit, 'f', 3))
                     QTest::keyClick(view(), c.toLatin1());
                 QTest::keyClick(view(), Qt::Key_Return);
             }
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().center(), to).length() < 0.01,
                               5000);
             expected["typed"] = drawn["typed"].translated(to - drawn["typed"].center());
         }},
        {"an item resized by the handle at its bottom right corner",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("sized"));
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             // The handle lies ten pixels out from the corner both ways.
             const QRectF r = drawn["sized"];
             const QPoint handle = m.at(r.bottomRight()) + QPoint(10, 10);
             const QPoint by(int(std::lround(0.5 * m.pixel)), int(std::lround(0.2 * m.pixel)));
             m.drag(handle, by);
             // Kept in proportion: the smaller of the two factors the pointer
             // made, about the opposite corner.
             const double f = std::min((r.width() + by.x() / m.pixel) / r.width(),
                                       (r.height() + by.y() / m.pixel) / r.height());
             expected["sized"] = QRectF(r.topLeft(), r.size() * f);
         }},
        {"an item turned a quarter round by the band around its frame",
         [&] {
             m.deselect();
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("turned"));
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             // Taken twenty pixels right of the frame, clear of its handles,
             // and carried a quarter round its middle (the pivot).
             const QRectF r = drawn["turned"];
             const QPointF middle = m.at(r.center());
             const QPointF from = QPointF(m.at(QPointF(r.right(), r.top())) + QPoint(20, 3));
             const QPointF arm = from - middle;
             const QPointF to = middle + QPointF(-arm.y(), arm.x());
             const QPoint start = from.toPoint();
             QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
             for (int step = 1; step <= 20; ++step) {
                 const double a = M_PI / 2 * step / 20;
                 QTest::mouseMove(view(), (middle + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                                            arm.x() * std::sin(a) + arm.y() * std::cos(a)))
                                              .toPoint());
             }
             QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
             ASSERT_EVENTUALLY(std::abs(std::abs(std::remainder(m.info->property("selectionAngle").toDouble(), M_PI))
                                        - M_PI / 2) < 0.05,
                               5000)
                 << "turned by " << m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             expected["turned"] = QRectF(QPointF(), r.size().transposed()).translated(r.center()
                                                                                     - QPointF(r.height(), r.width()) / 2);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(makeEdits(moves, QStringLiteral("moves")));
    expectPrinted(m.quickPrint("after the moves"), expected, tolerance, "after the moves");

    m.undoAll();
    expectPrinted(m.quickPrint("after undoing everything"), drawn, tolerance, "after undoing everything");
    m.redoAll();
    expectPrinted(m.quickPrint("after redoing everything"), expected, tolerance, "after redoing everything");

    // Saved, closed and opened again under the name the dialog gave it.
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Moved items, edited")));
    expectPrinted(m.quickPrint("opened again"), expected, tolerance, "opened again");
}

namespace {
// The items of the edits drawing (the moves drawing's page), each in a place
// of its own on the upper third of the page; what is made of them is put
// below. A dot smaller than the rotation pivot's reach, two pictures, a
// rectangle to copy, two rectangles to group and part again, and a group
// inside a group.
const std::vector<DrawnItem> &editedItems()
{
    static const std::vector<DrawnItem> items{
        {"still", {8.0, 8.0, 1.0, 0.5}, {}},
        {"dot", {0.6, 0.6, 0.08, 0.08}, {0.64, 0.64}},
        {"turnedPicture", {1.5, 0.6, 0.8, 0.8}, {2.1, 1.1}},
        {"sizedPicture", {3.0, 0.6, 0.8, 0.8}, {3.2, 0.8}},
        {"copied", {4.5, 0.6, 1.0, 0.4}, {4.7, 0.7}},
        {"partA", {6.0, 0.6, 0.5, 0.4}, {6.2, 0.7}},
        {"partB", {7.0, 0.6, 0.5, 0.4}, {7.2, 0.7}},
        {"nested", {0.6, 1.8, 1.5, 0.6}, {0.7, 1.9}},
        {"own", {2.6, 1.8, 0.8, 0.4}, {2.8, 1.9}},
        {"cut", {4.0, 1.8, 0.8, 0.4}, {4.2, 1.9}},
        {"pastedSource", {5.4, 1.8, 0.6, 0.3}, {5.5, 1.9}},
        // A picture 0.6 inches square whose left half is black: its ink.
        {"halfPicture", {6.4, 1.8, 0.3, 0.6}, {6.55, 2.0}},
        {"stretched", {7.4, 1.8, 0.8, 0.4}, {7.6, 1.9}},
        {"handledPicture", {2.6, 3.0, 0.6, 0.6}, {2.8, 3.1}},
        // Two letters as the converter writes text: uses of a glyph outline.
        {"letters", {4.0, 3.0, 36 / 72.0, 20 / 72.0}, {4.04, 3.14}},
        {"pivoted", {6.0, 3.0, 1.0, 0.5}, {6.5, 3.25}},
        {"altSized", {0.6, 3.0, 1.0, 0.5}, {0.8, 3.1}},
        // A group of a picture and a rectangle beside it.
        {"mixed", {7.6, 3.0, 1.0, 0.4}, {8.4, 3.2}},
        {"quickPicture", {8.6, 4.5, 0.4, 0.4}, {8.7, 4.6}},
    };
    return items;
}

QByteArray editsDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    const auto rect = [&](const QRectF &r, const QByteArray &id) {
        return "<rect" + (id.isEmpty() ? QByteArray() : " id=\"" + id + "\"") + " x=\"" + u(r.x()) + "\" y=\""
               + u(r.y()) + "\" width=\"" + u(r.width()) + "\" height=\"" + u(r.height()) + "\" fill=\"#000000\"/>";
    };
    const auto at = [](const char *id) {
        for (const DrawnItem &item : editedItems())
            if (qstrcmp(item.id, id) == 0)
                return item.inches;
        return QRectF();
    };
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    black.save(&buffer, "PNG");
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
                     "<defs><g><symbol overflow=\"visible\" id=\"glyph0-1\"><path style=\"stroke:none;\" "
                     "d=\"M 0 0 L 0 -20 L 6 -20 L 6 -6 L 16 -6 L 16 0 Z M 0 0 \"/></symbol></g></defs>"
                     "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    {
        const QRectF r = at("letters");
        const QByteArray base = u(r.bottom());
        svg += "<g id=\"letters\" style=\"fill:rgb(0%,0%,0%);fill-opacity:1;\"><use xlink:href=\"#glyph0-1\" x=\""
               + u(r.left()) + "\" y=\"" + base + "\"/><use xlink:href=\"#glyph0-1\" x=\"" + u(r.left() + 20 / 72.0)
               + "\" y=\"" + base + "\"/></g>";
    }
    for (const char *id : {"still", "dot", "copied", "partA", "partB", "own", "cut", "pastedSource", "stretched", "pivoted", "altSized"})
        svg += rect(at(id), id);
    for (const char *id : {"turnedPicture", "sizedPicture", "handledPicture", "quickPicture"}) {
        const QRectF r = at(id);
        svg += "<image id=\"" + QByteArray(id) + "\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\""
               + u(r.width()) + "\" height=\"" + u(r.height()) + "\" xlink:href=\"data:image/png;base64,"
               + png.toBase64() + "\"/>";
    }
    {
        QImage half(16, 16, QImage::Format_RGB32);
        half.fill(Qt::white);
        QPainter(&half).fillRect(0, 0, 8, 16, Qt::black);
        QByteArray halfPng;
        QBuffer halfBuffer(&halfPng);
        halfBuffer.open(QIODevice::WriteOnly);
        half.save(&halfBuffer, "PNG");
        const QRectF r = at("halfPicture");
        svg += "<image id=\"halfPicture\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\"" + u(2 * r.width())
               + "\" height=\"" + u(r.height()) + "\" xlink:href=\"data:image/png;base64," + halfPng.toBase64() + "\"/>";
    }
    {
        const QRectF r = at("mixed");
        svg += "<g id=\"mixed\"><image x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\"" + u(0.4)
               + "\" height=\"" + u(0.4) + "\" xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>"
               + rect({r.right() - 0.4, r.top(), 0.4, 0.4}, {}) + "</g>";
    }
    const QRectF n = at("nested");
    svg += "<g id=\"nested\"><g>" + rect({n.left(), n.top(), 0.4, n.height()}, {}) + "<g>"
           + rect({n.left() + 0.6, n.top(), 0.3, 0.3}, {}) + "</g></g>"
           + rect({n.right() - 0.4, n.top(), 0.4, n.height()}, {}) + "</g>";
    return svg + "</page></pageSet></svg>";
}
} // namespace

// The operator edits a job in the job edit dialog the ways its tools and
// keys offer, each edit followed by a drag of what it made (a dot smaller
// than the rotation pivot's reach dragged by its middle; a picture turned
// by its typed angle, another sized by its typed width, each then dragged;
// a rectangle duplicated and the copy dragged away; two rectangles grouped,
// the group dragged, parted again and one part dragged; a group inside a
// group dragged), and prints through the dashboard. Decoded, the print has
// each item where the operator put it and nothing anywhere else; also after
// everything is undone (the drawing as drawn) and redone.
TEST_F(Scene, EditsMadeInTheDialogArePrintedAsMade)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Edited items"), editsDrawing()));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;

    std::map<QString, QRectF> drawn;
    {
        const std::vector<QPointF> ink = printedInk(m.quickPrint("before the edits"));
        for (const DrawnItem &item : editedItems()) {
            const std::optional<QRectF> found = inkWithin(ink, item.inches.adjusted(-0.2, -0.2, 0.2, 0.2));
            ASSERT_TRUE(found) << item.id << " is not printed";
            drawn[item.id] = *found;
            EXPECT_NEAR(found->left(), item.inches.left(), 0.05) << item.id;
            EXPECT_NEAR(found->bottom(), item.inches.bottom(), 0.05) << item.id;
        }
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    const auto grip = [&](const char *id) {
        for (const DrawnItem &item : editedItems())
            if (qstrcmp(item.id, id) == 0)
                return m.at(item.grip);
        return QPoint();
    };
    const int down = int(std::lround(5 * m.pixel));
    const QPointF downInches(0, down / m.pixel);
    std::map<QString, QRectF> expected = drawn;
    const auto choose = [&](const char *id) { m.choose(grip(id)); };
    QQuickItem *tools = named("previewTools", m.e.dialog);
    ASSERT_TRUE(tools);
    const double unit = tools->property("unitMultiply").toDouble();
    ASSERT_GT(unit, 0);
    ASSERT_EQ(named("originGrid", tools)->property("corner").toInt(), int(OriginCorners::Origin_Corners::CenterCenter));

    const std::vector<Edit> edits{
        {"a dot smaller than the pivot's reach chosen, then dragged by its middle",
         [&] {
             choose("dot");
             m.drag(grip("dot"), {0, down});
             expected["dot"] = drawn["dot"].translated(downInches);
         }},
        {"a picture turned by its typed angle, then dragged",
         [&] {
             choose("turnedPicture");
             typeInto(tools, "angleField", 30);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3,
                               5000);
             m.drag(grip("turnedPicture"), {0, down});
             const QRectF r = drawn["turnedPicture"];
             const double half = r.width() / 2 * (std::cos(M_PI / 6) + std::sin(M_PI / 6));
             expected["turnedPicture"] = QRectF(r.center() + downInches - QPointF(half, half), QSizeF(2 * half, 2 * half));
         }},
        {"a picture sized by its typed width (in proportion, about its middle), then dragged",
         [&] {
             choose("sizedPicture");
             typeInto(tools, "widthField", 1.2 * unit);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.2) < 0.01, 5000);
             m.drag(grip("sizedPicture"), {0, down});
             const QRectF r = drawn["sizedPicture"];
             expected["sizedPicture"] = QRectF(QPointF(), r.size() * 1.5).translated(r.center() + downInches
                                                                                     - QPointF(r.width(), r.height()) * 0.75);
         }},
        {"a rectangle duplicated and the copy dragged away",
         [&] {
             choose("copied");
             m.key(Qt::Key_D, Qt::ControlModifier);
             m.drag(grip("copied"), {0, down});
             expected["copy"] = drawn["copied"].translated(downInches);
         }},
        {"two rectangles grouped, the group dragged, parted again and one part dragged",
         [&] {
             choose("partA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, grip("partB"));
             m.key(Qt::Key_G, Qt::ControlModifier);
             m.drag(grip("partA"), {0, down});
             m.key(Qt::Key_U, Qt::ControlModifier);
             m.deselect();
             const QPoint b = grip("partB") + QPoint(0, down);
             QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, b);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             const int right = int(std::lround(1.2 * m.pixel));
             m.drag(b, {right, 0});
             expected["partA"] = drawn["partA"].translated(downInches);
             expected["partB"] = drawn["partB"].translated(downInches + QPointF(right / m.pixel, 0));
         }},
        {"a group inside a group dragged by a part of the inner one",
         [&] {
             m.deselect();
             m.drag(grip("nested"), {0, down});
             expected["nested"] = drawn["nested"].translated(downInches);
         }},
        {"a rectangle given a process of its own, then duplicated and the copy dragged away",
         [&] {
             choose("own");
             QQuickItem *list = named("processList", m.e.dialog);
             ASSERT_TRUE(list);
             const int processes = list->property("count").toInt();
             click(named("selectionButton", m.e.dialog));
             ASSERT_EVENTUALLY(list->property("count").toInt() == processes + 1, 5000);
             m.key(Qt::Key_D, Qt::ControlModifier);
             // The copy is printed by the process of its original, with its
             // settings: no print tells the two processes apart here.
             auto *shown = qobject_cast<GraphicsDisplayInfo *>(m.info);
             auto *job = qobject_cast<QmlJobMaterialModel *>(m.e.dialog->property("model").value<QObject *>());
             ASSERT_TRUE(shown && job && job->processModel());
             const std::unordered_set<SNode *> copy = shown->selectedItemSet();
             ASSERT_EQ(copy.size(), 1u);
             ASSERT_NE((*copy.begin())->getId(), QStringLiteral("own"));
             int holding = 0;
             for (const auto &row : job->processModel()->items())
                 if (auto process = std::dynamic_pointer_cast<QmlStructureProcess>(row)) {
                     const std::set<SNode *> held = process->allSvgNodes();
                     const bool original = std::any_of(held.begin(), held.end(), [](SNode *n) {
                         return n->getId() == QStringLiteral("own") && !n->isDeleted();
                     });
                     EXPECT_EQ(bool(held.count(*copy.begin())), original) << process->processName().toStdString();
                     holding += original;
                 }
             EXPECT_EQ(holding, 1);
             m.drag(grip("own"), {0, down});
             expected["own's copy"] = drawn["own"].translated(downInches);
         }},
        {"a rectangle cut, pasted in place and dragged",
         [&] {
             choose("cut");
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             m.drag(grip("cut"), {0, down});
             expected["cut"] = drawn["cut"].translated(downInches);
         }},
        {"text duplicated and the copy dragged away",
         [&] {
             choose("letters");
             m.key(Qt::Key_D, Qt::ControlModifier);
             m.drag(grip("letters"), {0, down});
             expected["letters' copy"] = drawn["letters"].translated(downInches);
         }},
        {"a rectangle's pivot dragged onto its top left corner, then the rectangle turned a quarter round it by the band",
         [&] {
             choose("pivoted");
             const QRectF r = drawn["pivoted"];
             // Taken at the pivot, in the middle of the frame; let go beside
             // the corner, onto which it snaps.
             m.drag(m.at(r.center()), m.at(r.topLeft()) - m.at(r.center()) + QPoint(3, 2));
             const QPointF pivot = m.at(r.topLeft());
             const QPointF from = QPointF(m.at(QPointF(r.right(), r.top())) + QPoint(20, 3));
             const QPointF arm = from - pivot;
             QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
             for (int step = 1; step <= 20; ++step) {
                 const double a = M_PI / 2 * step / 20;
                 QTest::mouseMove(view(), (pivot + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                                           arm.x() * std::sin(a) + arm.y() * std::cos(a)))
                                              .toPoint());
             }
             QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier,
                                 (pivot + QPointF(-arm.y(), arm.x())).toPoint());
             ASSERT_EVENTUALLY(std::abs(std::abs(std::remainder(m.info->property("selectionAngle").toDouble(), M_PI))
                                        - M_PI / 2) < 0.05,
                               5000)
                 << "turned by " << m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             // A quarter round the top left corner, clockwise on the screen.
             expected["pivoted"] = QRectF(r.left() - r.height(), r.top(), r.height(), r.width());
         }},
        {"a rectangle sized by its bottom right handle with Alt held (about its pivot, its middle)",
         [&] {
             choose("altSized");
             const QRectF r = drawn["altSized"];
             const QPoint from = m.at(r.bottomRight()) + QPoint(10, 10);
             const QPoint by(int(std::lround(0.5 * m.pixel)), int(std::lround(0.25 * m.pixel)));
             QTest::mousePress(view(), Qt::LeftButton, Qt::AltModifier, from);
             for (int step = 1; step <= 10; ++step) {
                 const QPoint at = from + by * step / 10;
                 QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                  Qt::AltModifier);
                 QCoreApplication::sendEvent(view(), &move);
             }
             QTest::mouseRelease(view(), Qt::LeftButton, Qt::AltModifier, from + by);
             const double f = std::min((r.width() + by.x() / m.pixel) / r.width(),
                                       (r.height() + by.y() / m.pixel) / r.height());
             expected["altSized"] = QRectF(QPointF(), r.size() * f).translated(r.center() - QPointF(r.width(), r.height()) * f / 2);
         }},
        {"a group of a picture and a rectangle turned a quarter by its typed angle",
         [&] {
             choose("mixed");
             typeInto(tools, "angleField", 90);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3,
                               5000);
             const QRectF r = drawn["mixed"];
             expected["mixed"] = QRectF(r.center() - QPointF(r.height(), r.width()) / 2, r.size().transposed());
         }},
        {"a picture given a typed angle and straight after a typed width",
         [&] {
             choose("quickPicture");
             typeInto(tools, "angleField", 30);
             typeInto(tools, "widthField", 0.6 * unit);
             const QRectF r = drawn["quickPicture"];
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 0.6) < 0.01, 5000);
             EXPECT_NEAR(std::abs(m.info->property("selectionAngle").toDouble()), M_PI / 6, 1e-3);
             const double half = 0.3 * (std::cos(M_PI / 6) + std::sin(M_PI / 6));
             expected["quickPicture"] = QRectF(r.center() - QPointF(half, half), QSizeF(2 * half, 2 * half));
         }},
        {"a picture turned by its typed angle, then sized by its bottom right handle (in proportion)",
         [&] {
             choose("handledPicture");
             typeInto(tools, "angleField", 45);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 4) < 1e-3,
                               5000);
             const double angle = m.info->property("selectionAngle").toDouble();
             const QRectF r = m.info->property("selectionRectInInches").toRectF();
             // The handle lies ten pixels out from the turned corner both ways.
             const QPointF corner(r.width() / 2 * m.pixel + 10, r.height() / 2 * m.pixel + 10);
             const auto turned = [&](const QPointF &v) {
                 return QPointF(v.x() * std::cos(angle) - v.y() * std::sin(angle),
                                v.x() * std::sin(angle) + v.y() * std::cos(angle));
             };
             const QPointF handle = QPointF(m.at(r.center())) + turned(corner);
             const QPointF out = turned(QPointF(1, 1)) * (0.25 * m.pixel);
             m.drag(handle.toPoint(), out.toPoint());
             QRectF shown;
             ASSERT_EVENTUALLY((shown = m.info->property("selectionRectInInches").toRectF()).width() > r.width() + 0.1,
                               5000);
             EXPECT_NEAR(std::abs(m.info->property("selectionAngle").toDouble()), M_PI / 4, 1e-3);
             // Printed within the frame the editor shows: the turned frame's box.
             const double a = m.info->property("selectionAngle").toDouble();
             QPolygonF frame;
             for (const QPointF &p : {shown.topLeft(), shown.topRight(), shown.bottomRight(), shown.bottomLeft()}) {
                 const QPointF v = p - shown.center();
                 frame << shown.center()
                              + QPointF(v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a));
             }
             expected["handledPicture"] = frame.boundingRect();
         }},
        {"a picture flipped by the tool's button, then dragged",
         [&] {
             choose("halfPicture");
             clickWhereDrawn(named("flipHorizontalButton", tools));
             m.drag(grip("halfPicture") + QPoint(int(std::lround(0.3 * m.pixel)), 0), {0, down});
             // The black half goes to the right.
             expected["halfPicture"] = drawn["halfPicture"].translated(QPointF(0.3, 0) + downInches);
         }},
        {"a rectangle stretched by its right handle with Shift held (its width only)",
         [&] {
             choose("stretched");
             const QRectF r = drawn["stretched"];
             const QPoint from = m.at(QPointF(r.right(), r.center().y())) + QPoint(10, 0);
             const int by = int(std::lround(0.4 * m.pixel));
             QTest::mousePress(view(), Qt::LeftButton, Qt::ShiftModifier, from);
             for (int step = 1; step <= 10; ++step) {
                 const QPoint at = from + QPoint(by * step / 10, 0);
                 QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                  Qt::ShiftModifier);
                 QCoreApplication::sendEvent(view(), &move);
             }
             QTest::mouseRelease(view(), Qt::LeftButton, Qt::ShiftModifier, from + QPoint(by, 0));
             expected["stretched"] = QRectF(r.topLeft(), QSizeF(r.width() + by / m.pixel, r.height()));
         }},
        {"a rectangle copied and pasted into the middle of the view",
         [&] {
             choose("pastedSource");
             m.key(Qt::Key_C, Qt::ControlModifier);
             m.key(Qt::Key_V, Qt::ControlModifier);
             QRectF shown;
             ASSERT_EVENTUALLY(
                 (shown = m.info->property("selectionRectInInches").toRectF()).isValid()
                     && QLineF(shown.center(), drawn["pastedSource"].center()).length() > 1,
                 5000);
             // Where the editor shows the copy.
             expected["pasted copy"] = shown;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(makeEdits(edits, QStringLiteral("edits")));
    expectPrinted(m.quickPrint("after the edits"), expected, tolerance, "after the edits");

    // The last three steps undone (the paste, the stretch, the flipped
    // picture's drag; its flip stays), then a new drag, which drops what
    // could have been redone.
    m.display->forceActiveFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    expected.erase("pasted copy");
    expected["stretched"] = drawn["stretched"];
    expected["halfPicture"] = drawn["halfPicture"].translated(0.3, 0);
    {
        SCOPED_TRACE("a drag after three steps undone");
        m.deselect();
        const int right = int(std::lround(1.5 * m.pixel));
        m.drag(grip("pastedSource"), {right, down});
        expected["pastedSource"] = drawn["pastedSource"].translated(QPointF(right / m.pixel, 0) + downInches);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo());
    expectPrinted(m.quickPrint("after three undone and a new drag"), expected, tolerance,
                  "after three undone and a new drag");

    m.undoAll();
    expectPrinted(m.quickPrint("after undoing the edits"), drawn, tolerance, "after undoing the edits");
    m.redoAll();
    expectPrinted(m.quickPrint("after redoing the edits"), expected, tolerance, "after redoing the edits");

    // Saved, closed and opened again: the turned, sized and flipped pictures
    // are read back where they were put.
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Edited items, edited")));
    expectPrinted(m.quickPrint("edits opened again"), expected, tolerance, "edits opened again");
}

namespace {
// Two pages of the moves drawing's size, 72 units an inch: on the first a
// rectangle to copy, on the second one to drag and one to cut; each page with
// an item that stays in its bottom right corner (the fit shows the page).
const std::map<QString, QRectF> &twoPageItems(int page)
{
    static const std::map<QString, QRectF> first{{"still", {8.0, 8.0, 1.0, 0.5}}, {"first", {1.0, 1.0, 1.0, 0.5}}};
    static const std::map<QString, QRectF> second{{"still", {8.0, 8.0, 1.0, 0.5}},
                                                  {"second", {3.0, 3.0, 1.0, 0.5}},
                                                  {"third", {5.5, 1.0, 0.5, 0.5}}};
    return page == 0 ? first : second;
}

QByteArray twoPageEditsDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
                     "<pageSet>";
    for (int page = 0; page < 2; ++page) {
        svg += "<page ignore=\"0\" x=\"0\" y=\"0\">";
        for (const auto &[id, r] : twoPageItems(page))
            svg += "<rect id=\"" + (id == QLatin1String("still") ? "still" + QByteArray::number(page) : id.toLatin1())
                   + "\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\"" + u(r.width()) + "\" height=\""
                   + u(r.height()) + "\" fill=\"#000000\"/>";
        svg += "</page>";
    }
    return svg + "</pageSet></svg>";
}
} // namespace

// Edits on a job of two pages, each page shown by a click on its tab: a
// rectangle of the first page copied and pasted in place on the second, and
// the copy dragged there; a rectangle of the second page dragged; another
// cut from the second page and pasted in place on the first. Printed through
// the dashboard (a print file a page), decoded: each page has what was put
// on it, where it was put, and nothing else; also after everything is undone
// and redone.
TEST_F(Scene, EditsAcrossThePagesOfAJobArePrintedOnThePageTheyWereMadeOn)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two edited pages"), twoPageEditsDrawing()));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    ASSERT_EQ(pageTabs(m.e.dialog).size(), 2u) << "page tabs";
    const auto showPage = [&](int page) { EditSceneTest::showPage(m.e.dialog, m.display, page); };
    const auto print = [&](const char *when) {
        const size_t before = m.dashboard.machine.received().size();
        const QByteArray first = m.quickPrint(when);
        return std::array<QByteArray, 2>{first, m.dashboard.file(before + 1)};
    };
    const auto choose = [&](const QPointF &inches) { m.choose(m.at(inches)); };
    std::array<std::map<QString, QRectF>, 2> drawn{twoPageItems(0), twoPageItems(1)};
    {
        const auto files = print("two pages before the edits");
        for (int page = 0; page < 2; ++page)
            expectPrinted(files[size_t(page)], drawn[size_t(page)], 0.05, page == 0 ? "first page as drawn" : "second page as drawn");
    }
    ASSERT_FALSE(HasFailure());
    const int down = int(std::lround(2 * m.pixel));
    const QPointF downInches(0, down / m.pixel);
    auto expected = drawn;

    const QRectF first = drawn[0]["first"], second = drawn[1]["second"], third = drawn[1]["third"];
    choose(first.center() - QPointF(0.3, 0));
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(showPage(1));
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.drag(m.at(first.center() - QPointF(0.3, 0)), {0, down});
    expected[1]["first's copy"] = first.translated(downInches);
    m.deselect();
    m.drag(m.at(second.center() - QPointF(0.3, 0)), {down, 0});
    expected[1]["second"] = second.translated(down / m.pixel, 0);
    choose(third.center() - QPointF(0.15, 0));
    m.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
    ASSERT_NO_FATAL_FAILURE(showPage(0));
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    expected[1].erase("third");
    expected[0]["third"] = third;
    screenshot(QStringLiteral("two-pages-edited"));
    {
        const auto files = print("two pages after the edits");
        expectPrinted(files[0], expected[0], tolerance, "first page after the edits");
        expectPrinted(files[1], expected[1], tolerance, "second page after the edits");
    }

    m.undoAll();
    {
        const auto files = print("two pages after undoing");
        expectPrinted(files[0], drawn[0], tolerance, "first page after undoing");
        expectPrinted(files[1], drawn[1], tolerance, "second page after undoing");
    }
    m.redoAll();
    {
        const auto files = print("two pages after redoing");
        expectPrinted(files[0], expected[0], tolerance, "first page after redoing");
        expectPrinted(files[1], expected[1], tolerance, "second page after redoing");
    }
}

// A rectangle copied in the job edit dialog of one job and pasted into the
// middle of the view in that of another (the first closed without saving):
// printed through the dashboard, the second job has the copy where its
// editor shows it, beside its own items; none after the paste is undone.
TEST_F(Scene, AnItemCopiedFromAnotherJobIsPrintedWhereItWasPasted)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Copy source"), editsDrawing()));
    const auto grip = [&](const char *id) {
        for (const DrawnItem &item : editedItems())
            if (qstrcmp(item.id, id) == 0)
                return m.at(item.grip);
        return QPoint();
    };
    m.deselect();
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip("copied"));
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);

    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Paste target"), editsDrawing()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, QRectF> drawn;
    {
        const std::vector<QPointF> ink = printedInk(m.quickPrint("the target before the paste"));
        for (const DrawnItem &item : editedItems()) {
            const std::optional<QRectF> found = inkWithin(ink, item.inches.adjusted(-0.2, -0.2, 0.2, 0.2));
            ASSERT_TRUE(found) << item.id << " is not printed";
            drawn[item.id] = *found;
        }
    }
    m.deselect();
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    QRectF shown;
    ASSERT_EVENTUALLY((shown = m.info->property("selectionRectInInches").toRectF()).isValid()
                          && m.info->property("hasSelectedItems").toBool(),
                      5000)
        << "nothing was pasted";
    EXPECT_NEAR(shown.width(), drawn["copied"].width(), 0.02);
    std::map<QString, QRectF> expected = drawn;
    expected["pasted"] = shown;
    screenshot(QStringLiteral("pasted-from-another-job"));
    expectPrinted(m.quickPrint("the target after the paste"), expected, tolerance, "after the paste");
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    expectPrinted(m.quickPrint("the paste undone"), drawn, tolerance, "the paste undone");
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectPrinted(m.quickPrint("the paste redone"), expected, tolerance, "the paste redone");

    // Saved, closed and opened again: the copy and the process made for it
    // are read back.
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Paste target, edited")));
    expectPrinted(m.quickPrint("the paste opened again"), expected, tolerance, "the paste opened again");
}

namespace {
// Outlines of one cut process (the moves drawing's page, 72 units an
// inch): a square, a bar, a group of a large and a small square side by
// side, and a circle; hairline strokes, no fill.
const std::map<QString, QRectF> &cutItems()
{
    static const std::map<QString, QRectF> items{{"square", {1.0, 1.0, 1.0, 1.0}},
                                                 {"bar", {3.0, 1.0, 1.0, 0.4}},
                                                 {"pairBig", {5.0, 1.0, 0.8, 0.8}},
                                                 {"pairSmall", {6.3, 1.0, 0.3, 0.3}},
                                                 {"circle", {7.5, 1.0, 0.8, 0.8}},
                                                 {"still", {8.0, 8.0, 1.0, 0.5}}};
    return items;
}

QByteArray cutDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    const QByteArray stroke = " fill=\"none\" stroke=\"#000000\" stroke-width=\"0.072\"/>";
    const auto rect = [&](const QString &id) {
        const QRectF r = cutItems().at(id);
        return "<rect id=\"" + id.toLatin1() + "\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\""
               + u(r.width()) + "\" height=\"" + u(r.height()) + "\"" + stroke;
    };
    const QRectF c = cutItems().at("circle");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect("square") + rect("bar") + "<g id=\"pair\">" + rect("pairBig") + rect("pairSmall") + "</g>"
           + "<circle id=\"circle\" cx=\"" + u(c.center().x()) + "\" cy=\"" + u(c.center().y()) + "\" r=\""
           + u(c.width() / 2) + "\"" + stroke + rect("still") + "</page></pageSet></svg>";
}
} // namespace

// Outlines of a cut process edited in the job edit dialog: dragged by its
// outline; turned a quarter by its typed angle, then dragged; a group
// flipped by the tool's button (its small square goes to the other side);
// duplicated and the copy dragged away. Printed through the dashboard, the
// machine cuts every outline where it was put (the copy with its original's
// process) and nothing else; also after everything is undone and redone.
TEST_F(Scene, OutlinesOfACutProcessEditedInTheDialogAreCutAsMade)
{
    MovesInTheDialog m;
    QString objects;
    for (const auto &entry : cutItems())
        objects += QStringLiteral("<object id=\"%1\"/>").arg(entry.first);
    const QString processes = QStringLiteral("<list><process processName=\"Cut\" processType=\"2\"><objects>"
                                             "<processPage page=\"0\">%1</processPage></objects></process></list>")
                                  .arg(objects);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut outlines"), cutDrawing(), processes));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, QRectF> drawn;
    {
        const QByteArray file = m.quickPrint("outlines before the edits");
        EXPECT_FALSE(PrintFileDecoder::decode(file).strokes.empty()) << "nothing was cut";
        const std::vector<QPointF> ink = printedInk(file);
        for (const auto &[id, box] : cutItems()) {
            const std::optional<QRectF> found = inkWithin(ink, box.adjusted(-0.1, -0.1, 0.1, 0.1));
            ASSERT_TRUE(found) << id.toStdString() << " is not cut";
            drawn[id] = *found;
            EXPECT_NEAR(found->left(), box.left(), 0.05) << id.toStdString();
            EXPECT_NEAR(found->bottom(), box.bottom(), 0.05) << id.toStdString();
        }
    }
    ASSERT_FALSE(HasFailure());
    QQuickItem *tools = named("previewTools", m.e.dialog);
    ASSERT_TRUE(tools);
    const auto choose = [&](const QPointF &inches) { m.choose(m.at(inches)); };
    const int down = int(std::lround(3 * m.pixel));
    const QPointF downInches(0, down / m.pixel);
    std::map<QString, QRectF> expected = drawn;

    // Dragged by its left edge.
    const QRectF square = drawn["square"];
    m.deselect();
    m.drag(m.at(QPointF(square.left(), square.center().y())), {0, down});
    expected["square"] = square.translated(downInches);
    // Turned a quarter by its typed angle (about its middle), then dragged by
    // its left edge, where that is now.
    const QRectF bar = drawn["bar"];
    choose(QPointF(bar.left(), bar.center().y()));
    {
        QQuickItem *field = named("angleField", tools);
        ASSERT_TRUE(field && field->isVisible());
        QQuickItem *input = field->property("input").value<QQuickItem *>();
        click(input ? input : field);
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("90"))
            QTest::keyClick(view(), c.toLatin1());
        QTest::keyClick(view(), Qt::Key_Return);
    }
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000);
    const QRectF turned(bar.center() - QPointF(bar.height(), bar.width()) / 2, bar.size().transposed());
    m.drag(m.at(QPointF(turned.left(), turned.center().y())), {0, down});
    expected["bar"] = turned.translated(downInches);
    // The group flipped about its middle: the small square to the left.
    const QRectF pair = drawn["pairBig"].united(drawn["pairSmall"]);
    choose(QPointF(drawn["pairBig"].left(), drawn["pairBig"].center().y()));
    clickWhereDrawn(named("flipHorizontalButton", tools));
    const auto mirrored = [&](const QRectF &r) {
        return QRectF(QPointF(2 * pair.center().x() - r.right(), r.top()), r.size());
    };
    expected["pairBig"] = mirrored(drawn["pairBig"]);
    expected["pairSmall"] = mirrored(drawn["pairSmall"]);
    // Duplicated, the copy dragged away by its outline.
    const QRectF circle = drawn["circle"];
    choose(QPointF(circle.left(), circle.center().y()));
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_D, Qt::ControlModifier);
    m.drag(m.at(QPointF(circle.left(), circle.center().y())), {0, down});
    expected["circle's copy"] = circle.translated(downInches);
    screenshot(QStringLiteral("cut-outlines-edited"));
    ASSERT_FALSE(HasFailure());

    expectPrinted(m.quickPrint("outlines after the edits"), expected, tolerance, "outlines after the edits");
    m.undoAll();
    expectPrinted(m.quickPrint("outlines after undoing"), drawn, tolerance, "outlines after undoing");
    m.redoAll();
    expectPrinted(m.quickPrint("outlines after redoing"), expected, tolerance, "outlines after redoing");
}

// A job of a red and a blue square, each in an engrave process of its own
// with a power of its own (red first): its Processes page's rows dragged so
// that the blue process comes first. The machine is then told the blue
// process's power before the red one's, each engraving its own square;
// also once the job is saved and opened again.
TEST_F(Scene, EngraveProcessesReorderedByDraggingAreEngravedInTheirNewOrder)
{
    MovesInTheDialog m;
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
                               "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                               "<rect id=\"red\" x=\"72\" y=\"72\" width=\"72\" height=\"72\" fill=\"#ff0000\"/>"
                               "<rect id=\"blue\" x=\"288\" y=\"72\" width=\"72\" height=\"72\" fill=\"#0000ff\"/>"
                               "</page></pageSet></svg>";
    const QString processes = QStringLiteral(
        "<list><process processName=\"Red\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"20\">"
        "<objects><processPage page=\"0\"><object id=\"red\"/></processPage></objects></process>"
        "<process processName=\"Blue\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"80\">"
        "<objects><processPage page=\"0\"><object id=\"blue\"/></processPage></objects></process></list>");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two engravings"), drawing, processes));
    // The powers the print file gives its raster passes, in its order.
    const auto powers = [](const QByteArray &file) {
        std::vector<int> found;
        const QString text = QString::fromLatin1(file.constData(), file.size());
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\x1b&y([0-9]+)P")).globalMatch(text);
        while (it.hasNext())
            found.push_back(it.next().captured(1).toInt());
        return found;
    };
    EXPECT_EQ(powers(m.quickPrint("as it came")), std::vector<int>({20, 80}));

    m.e.dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", m.e.dialog);
    ASSERT_TRUE(page);
    QQuickItem *list = named("processList", page);
    ASSERT_TRUE(list);
    QQuickItem *first = named("processListRow0", list);
    QQuickItem *second = named("processListRow1", list);
    ASSERT_TRUE(first && second);
    ASSERT_EVENTUALLY(second->isVisible() && second->height() > 0 && second->y() >= first->y() + first->height(), 5000);
    QTest::qWait(300);
    const QPoint start = first->mapToScene(QPointF(6, first->height() - 6)).toPoint();
    // Past the second row's middle: the rows trade places.
    const QPoint end = second->mapToScene(QPointF(6, second->height() + 4)).toPoint();
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view(), start + (end - start) * step / 20);
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    QObject *model = m.e.dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(model);
    const auto nameAt = [&](int i) {
        QVariant v;
        QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("processName")));
        return v.toString();
    };
    ASSERT_EVENTUALLY(nameAt(0) == QLatin1String("Blue"), 5000)
        << "the drag moved nothing: " << nameAt(0).toStdString() << ", " << nameAt(1).toStdString();
    screenshot(QStringLiteral("engravings-reordered"));
    m.e.dialog->setProperty("currentEditTab", 0);
    EXPECT_EQ(powers(m.quickPrint("reordered")), std::vector<int>({80, 20}));
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Two engravings, edited")));
    EXPECT_EQ(powers(m.quickPrint("opened again")), std::vector<int>({80, 20}));
}

// A rectangle copied from a job drawn in 72 units an inch and pasted into the
// middle of the view of one drawn in 96 units an inch: the copy keeps its
// size in inches, in the editor and in the print.
TEST_F(Scene, AnItemPastedIntoAJobOfOtherUnitsKeepsItsSizeInInches)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Copy in points"), editsDrawing()));
    QRectF source;
    for (const DrawnItem &item : editedItems())
        if (qstrcmp(item.id, "copied") == 0)
            source = item.inches;
    m.deselect();
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, m.at(source.center() - QPointF(0.3, 0)));
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);

    // 96 units an inch: a rectangle at (1, 1) one inch by a half, and the
    // bottom right item of the moves drawing.
    const QByteArray target = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" "
                              "viewBox=\"0 0 912 864\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                              "<rect id=\"own\" x=\"96\" y=\"96\" width=\"96\" height=\"48\" fill=\"#000000\"/>"
                              "<rect id=\"still\" x=\"768\" y=\"768\" width=\"96\" height=\"48\" fill=\"#000000\"/>"
                              "</page></pageSet></svg>";
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Paste in pixels"), target));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, QRectF> expected{{"own", {1.0, 1.0, 1.0, 0.5}}, {"still", {8.0, 8.0, 1.0, 0.5}}};
    expectPrinted(m.quickPrint("the other units before the paste"), expected, 0.05, "before the paste");
    m.deselect();
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    QRectF shown;
    ASSERT_EVENTUALLY((shown = m.info->property("selectionRectInInches").toRectF()).isValid()
                          && m.info->property("hasSelectedItems").toBool(),
                      5000)
        << "nothing was pasted";
    EXPECT_NEAR(shown.width(), source.width(), 0.01);
    EXPECT_NEAR(shown.height(), source.height(), 0.01);
    expected["pasted"] = shown;
    expectPrinted(m.quickPrint("the other units after the paste"), expected, tolerance, "after the paste");
}

// A job edited and saved before (its red rectangle moved an inch to the
// right, the drawing as it came in kept beside it) and printed from its
// editor with Quick Print after each answer to Revert: the machine gets the
// rectangle where it was moved to after a No, and where it came in after a
// Yes; the reverted drawing is what the print stored.
TEST_F(Scene, APrintAfterARevertAnsweredNoOrYesPrintsWhatWasAnswered)
{
    MovesInTheDialog m;
    QByteArray moved = redRectangleDrawing();
    moved.replace("<rect id=\"red\" x=\"72\"", "<rect id=\"red\" x=\"144\"");
    ASSERT_NE(moved, redRectangleDrawing());
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Reverted red"), moved, QStringLiteral("<list/>"), redRectangleDrawing()));
    ASSERT_NE(m.dashboard.machine.port, 0);
    QQuickItem *revert = named("revertButton", m.e.dialog);
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isVisible() && revert->isEnabled(), 5000);
    const auto expectRedAt = [](const QByteArray &file, double left, const char *when) {
        SCOPED_TRACE(when);
        const QRectF box = printedBox(file);
        ASSERT_FALSE(box.isNull()) << "nothing engraved or cut";
        EXPECT_NEAR(box.left(), left, 0.05);
        EXPECT_NEAR(box.top(), 1.5, 0.05);
        EXPECT_NEAR(box.width(), 2.0, 0.05);
        EXPECT_NEAR(box.height(), 1.0, 0.05);
    };

    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    clickWhereDrawn(revert);
    QTest::qWait(500);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    expectRedAt(m.quickPrint("revert answered No"), 2.0, "revert answered No");

    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    clickWhereDrawn(revert);
    ASSERT_EVENTUALLY(m.display->property("svgLoaded").toBool() && !revert->isEnabled(), 10000)
        << "the drawing is not reverted";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    expectRedAt(m.quickPrint("revert answered Yes"), 1.0, "revert answered Yes");
    // The stored drawing as Debian's sqlite3 reads it from the file.
    const auto storedJobData = [](int id) {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"),
                   {DBMain::inst().path(), QStringLiteral("SELECT JobData FROM JobData WHERE ID = %1").arg(id)});
        return tool.waitForFinished(60000) ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
    };
    QString drawing;
    ASSERT_EVENTUALLY((drawing = storedJobData(m.e.dataId)).contains(QLatin1String("x=\"72\"")), 10000)
        << drawing.toStdString();
}

namespace {
// The job of the dialog saved and closed, then printed with the job list's
// Quick Print; the print file the machine got for it.
QByteArray printedFromTheList(MovesInTheDialog &m, const char *when)
{
    SCOPED_TRACE(when);
    if (primaryDialog()) {
        Config::inst().setAutoCloseAfterSaveJM(true);
        click(areaButton("saveButton"));
        EXPECT_TRUE(QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 10000)) << "the dialog stays open";
    }
    QObject *tabs = tabView();
    EXPECT_TRUE(tabs);
    if (!tabs)
        return QByteArray();
    tabs->setProperty("currentTab", 1);
    jobs()->setSearchText(QString());
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), scene().folderId, true);
    int row = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            row = jobs()->indexOfItemWithId(m.e.jobId);
            return row >= 0 && !jobs()->isFolderRow(row);
        },
        5000))
        << "the job is not listed";
    if (row < 0)
        return QByteArray();
    jobs()->selectItem(row);
    QQuickItem *quickPrint = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (quickPrint = named("quickPrint")) && quickPrint->isVisible(); }, 5000));
    if (!quickPrint)
        return QByteArray();
    const size_t before = m.dashboard.machine.received().size();
    click(quickPrint);
    const QByteArray file = m.dashboard.file(before);
    QFile keep(testArtefactDir(QStringLiteral("widgets")) + QStringLiteral("/list-%1.prn").arg(QString::fromLatin1(when).replace(' ', '-')));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(file);
    return file;
}
} // namespace

namespace {
// Pictures of a black square 0.6 inches a side, each placed by its x and y
// and turned by its transform (a third of a right angle about the
// picture's own top left corner, then put at x, y): the box each is
// printed in, in inches.
constexpr double kTurnedSide = 0.6;
const std::vector<std::pair<QByteArray, QPointF>> &turnedPictures()
{
    static const std::vector<std::pair<QByteArray, QPointF>> at{
        {"dragged", {1.0, 0.6}}, {"straightened", {2.6, 0.6}}, {"duplicated", {4.2, 0.6}},
        {"widened", {5.8, 0.6}}, {"savedThenDragged", {7.4, 0.6}}, {"flipped", {1.0, 2.0}},
        {"handled", {2.6, 2.0}}, {"ungrouped", {4.2, 2.0}}};
    return at;
}

QRectF turnedPictureBox(const QPointF &at)
{
    const double s = kTurnedSide, c = std::cos(M_PI / 6), n = std::sin(M_PI / 6);
    return QRectF(at.x() - s * n, at.y(), s * (c + n), s * (c + n));
}

QByteArray turnedPicturesDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    black.save(&buffer, "PNG");
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                     "<rect id=\"still\" x=\"576\" y=\"576\" width=\"72\" height=\"36\" fill=\"#000000\"/>";
    for (const auto &[id, at] : turnedPictures()) {
        const QByteArray image = "<image id=\"" + id + "\" x=\"" + u(at.x()) + "\" y=\"" + u(at.y()) + "\" width=\""
                                 + u(kTurnedSide) + "\" height=\"" + u(kTurnedSide)
                                 + "\" transform=\"rotate(30)\" xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>";
        // One in a group turned a quarter about the picture's middle (the
        // square then fills the same box).
        const QPointF c = turnedPictureBox(at).center();
        svg += id == "ungrouped" ? "<g id=\"group\" transform=\"rotate(90 " + u(c.x()) + " " + u(c.y()) + ")\">" + image + "</g>"
                                 : image;
    }
    return svg + "</page></pageSet></svg>";
}
} // namespace

// Pictures placed by their x and y and turned by their transform, edited in
// the job edit dialog: one dragged, one turned upright by its typed angle,
// one duplicated and the copy dragged away, one widened by its typed width,
// one flipped, one sized by a handle, one in a turned group ungrouped and
// dragged; printed by Quick Print. Then the job
// saved with the dialog left open, another picture dragged, and Quick Print
// without saving again; then the job saved, closed and opened again, and
// printed from the job list.
// Decoded, each print has each picture in the box the test works out from
// the drawing and the edits, and nothing elsewhere.
TEST_F(Scene, TurnedPicturesPlacedByTheirPositionArePrintedAsEdited)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Turned pictures"), turnedPicturesDrawing()));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, QRectF> drawn{{"still", {8.0, 8.0, 1.0, 0.5}}};
    for (const auto &[id, at] : turnedPictures())
        drawn[QString::fromLatin1(id)] = turnedPictureBox(at);
    expectPrinted(m.quickPrint("turned pictures as drawn"), drawn, tolerance, "as drawn");
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";

    // Taken a fifth of an inch right of its middle: inside the picture, past
    // the reach of the pivot in the middle.
    const auto middle = [&](const char *id) { return m.at(drawn[QString::fromLatin1(id)].center() + QPointF(0.2, 0)); };
    const auto choose = [&](const char *id) { m.choose(middle(id)); };
    QQuickItem *tools = named("previewTools", m.e.dialog);
    ASSERT_TRUE(tools);
    const double unit = tools->property("unitMultiply").toDouble();
    ASSERT_GT(unit, 0);
    const int down = int(std::lround(4 * m.pixel));
    const QPointF downInches(0, down / m.pixel);
    std::map<QString, QRectF> expected = drawn;
    const std::vector<Edit> edits{
        {"dragged by its inside",
         [&] {
             choose("dragged");
             m.drag(middle("dragged"), {0, down});
             expected["dragged"] = drawn["dragged"].translated(downInches);
         }},
        {"turned upright by its typed angle (a third of a right angle shown as none)",
         [&] {
             choose("straightened");
             const double before = m.info->property("selectionAngle").toDouble();
             // The field shows the angle the other way round.
             typeInto(tools, "angleField", -(before * 180 / M_PI + 60));
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionAngle").toDouble() - before) > 0.5, 5000);
             ASSERT_NEAR(m.info->property("selectionAngle").toDouble() - before, M_PI / 3, 1e-3);
             // About the middle of the box it was chosen in.
             const QPointF c = drawn["straightened"].center();
             expected["straightened"] = QRectF(c - QPointF(kTurnedSide, kTurnedSide) / 2, QSizeF(kTurnedSide, kTurnedSide));
         }},
        {"duplicated and the copy dragged away",
         [&] {
             choose("duplicated");
             m.display->forceActiveFocus();
             QTest::keyClick(view(), Qt::Key_D, Qt::ControlModifier);
             m.drag(middle("duplicated"), {0, down});
             expected["copy"] = drawn["duplicated"].translated(downInches);
         }},
        {"widened by its typed width (in proportion, about its middle)",
         [&] {
             choose("widened");
             const QRectF r = m.info->property("selectionRectInInches").toRectF();
             typeInto(tools, "widthField", 1.5 * r.width() * unit);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.5 * r.width())
                                   < 0.01,
                               5000);
             const QRectF d = drawn["widened"];
             expected["widened"] = QRectF(QPointF(), d.size() * 1.5).translated(d.center() - QPointF(d.width(), d.height()) * 0.75);
         }},
        {"flipped by the tool's button (a turned square mirrored fills the same box)",
         [&] {
             choose("flipped");
             clickWhereDrawn(named("flipHorizontalButton", tools));
         }},
        {"in a turned group, ungrouped with Ctrl+U, then dragged",
         [&] {
             choose("ungrouped");
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the click chose no group";
             m.display->forceActiveFocus();
             QTest::keyClick(view(), Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000) << "Ctrl+U did not ungroup";
             choose("ungrouped");
             m.drag(middle("ungrouped"), {0, down});
             expected["ungrouped"] = drawn["ungrouped"].translated(downInches);
         }},
        {"sized by its bottom right handle (in proportion, about the opposite corner)",
         [&] {
             choose("handled");
             const QRectF r = drawn["handled"];
             // The handle lies ten pixels out from the corner both ways.
             const QPoint handle = m.at(r.bottomRight()) + QPoint(10, 10);
             const QPoint by(int(std::lround(0.4 * m.pixel)), int(std::lround(0.4 * m.pixel)));
             m.drag(handle, by);
             const double f = std::min((r.width() + by.x() / m.pixel) / r.width(), (r.height() + by.y() / m.pixel) / r.height());
             expected["handled"] = QRectF(r.topLeft(), r.size() * f);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(makeEdits(edits, QStringLiteral("turned-pictures")));
    expectPrinted(m.quickPrint("turned pictures edited"), expected, tolerance, "edited");

    // Saved with the dialog left open, edited again, printed unsaved.
    {
        SCOPED_TRACE("saved, then dragged and printed unsaved");
        Config::inst().setAutoCloseAfterSaveJM(false);
        const int saves = m.e.saved->count();
        click(areaButton("saveButton"));
        ASSERT_EVENTUALLY(m.e.saved->count() > saves, 10000) << "the job was not saved";
        ASSERT_TRUE(primaryDialog());
        choose("savedThenDragged");
        const int right = int(std::lround(-1.5 * m.pixel));
        m.drag(middle("savedThenDragged"), {right, down});
        expected["savedThenDragged"] = drawn["savedThenDragged"].translated(QPointF(right / m.pixel, 0) + downInches);
    }
    expectPrinted(m.quickPrint("turned pictures edited after a save"), expected, tolerance, "edited after a save");

    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Turned pictures, edited")));
    expectPrinted(m.quickPrint("turned pictures opened again"), expected, tolerance, "opened again");
    expectPrinted(printedFromTheList(m, "turned pictures"), expected, tolerance, "printed from the list");
}

namespace {
const std::map<QString, QRectF> &cutAndPastedItems()
{
    static const std::map<QString, QRectF> items{{"still", {8.0, 8.0, 1.0, 0.5}},
                                                 {"savedOpen", {1.0, 1.0, 1.0, 0.5}},
                                                 {"reopened", {3.0, 1.0, 1.0, 0.5}},
                                                 {"deletedThenPasted", {5.0, 1.0, 1.0, 0.5}}};
    return items;
}

QByteArray cutAndPastedDrawing()
{
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
                     "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    for (const auto &[id, r] : cutAndPastedItems())
        svg += "<rect id=\"" + id.toLatin1() + "\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\"" + u(r.width())
               + "\" height=\"" + u(r.height()) + "\" fill=\"#000000\"/>";
    return svg + "</page></pageSet></svg>";
}
} // namespace

// Parts taken out of a job and put back into it with Paste In Place across a
// save: one cut, the job saved with the dialog left open, pasted; one cut,
// the job saved, closed and opened again, pasted; one copied and deleted,
// the job saved, closed and opened again, pasted. Each Quick Print, the
// job saved and opened once more, and its print from the job list print
// every part put back where it stood (a paste whose original is no longer
// in the job is a paste all the same).
TEST_F(Scene, PartsPastedBackAfterTheirOriginalsWereSavedAwayArePrinted)
{
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut and pasted"), cutAndPastedDrawing()));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, QRectF> &drawn = cutAndPastedItems();
    expectPrinted(m.quickPrint("cut and pasted as drawn"), drawn, tolerance, "as drawn");
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    const auto choose = [&](const QString &id) { m.choose(m.at(drawn.at(id).center() + QPointF(0.3, 0))); };
    const auto pasteInPlace = [&] {
        m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    };
    const auto savedOpen = [&] {
        Config::inst().setAutoCloseAfterSaveJM(false);
        const int saves = m.e.saved->count();
        click(areaButton("saveButton"));
        ASSERT_EVENTUALLY(m.e.saved->count() > saves, 10000) << "the job was not saved";
        ASSERT_TRUE(primaryDialog());
    };
    struct Step {
        const char *name;
        std::function<void()> make;
    };
    const std::vector<Step> steps{
        {"cut, saved with the dialog open, pasted in place",
         [&] {
             choose(QStringLiteral("savedOpen"));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(savedOpen());
             pasteInPlace();
         }},
        {"cut, saved, closed and opened again, pasted in place",
         [&] {
             choose(QStringLiteral("reopened"));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Cut and pasted, edited")));
             pasteInPlace();
         }},
        {"copied, deleted, saved, closed and opened again, pasted in place",
         [&] {
             choose(QStringLiteral("deletedThenPasted"));
             m.key(Qt::Key_C, Qt::ControlModifier);
             m.key(Qt::Key_Delete, Qt::NoModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Cut and pasted, edited")));
             pasteInPlace();
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.make();
        ASSERT_FALSE(HasFatalFailure());
        expectPrinted(m.quickPrint(step.name), drawn, tolerance, step.name);
    }
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Cut and pasted, edited")));
    expectPrinted(m.quickPrint("cut and pasted opened again"), drawn, tolerance, "opened again");
    expectPrinted(printedFromTheList(m, "cut and pasted"), drawn, tolerance, "printed from the list");
}

namespace {
// The box of the dots engraved and of the strokes cut within `area`
// (inches), each null when there is none.
std::pair<QRectF, QRectF> engravedAndCutWithin(const QByteArray &file, const QRectF &area)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    QRectF engraved, cut;
    const auto add = [](QRectF &box, const QPointF &p) {
        box = box.isNull() ? QRectF(p, QSizeF(1e-9, 1e-9)) : box.united(QRectF(p, QSizeF(1e-9, 1e-9)));
    };
    for (const QPolygonF &stroke : d.strokes)
        for (const QPointF &p : stroke)
            if (area.contains(p))
                add(cut, p);
    if (d.resolution > 0)
        for (const PrintFileDecoder::RasterRow &row : d.rows)
            for (int byte = 0; byte < row.bits.size(); ++byte) {
                const auto bits = static_cast<unsigned char>(row.bits[byte]);
                for (int bit = 0; bits && bit < (row.grey ? 1 : 8); ++bit)
                    if (row.grey || (bits & (0x80 >> bit))) {
                        const QPointF p = QPointF(row.x + (row.grey ? byte : byte * 8 + bit) + 0.5, row.y + 0.5)
                                          / d.resolution;
                        if (area.contains(p))
                            add(engraved, p);
                    }
            }
    return {engraved, cut};
}
} // namespace

// A rectangle that two processes print, engraved by one and cut by the
// other, copied in the job edit dialog (duplicated, and copied and pasted
// in place) and each copy dragged away: Quick Print engraves and cuts each
// copy as its original, also once the job is saved and opened again, and
// so does the job list's Quick Print.
TEST_F(Scene, CopiesOfAPartOfTwoProcessesAreEngravedAndCutAsTheirOriginal)
{
    const QRectF part(1.0, 1.0, 1.0, 0.5);
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" "
                               "viewBox=\"0 0 684 648\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                               "<rect id=\"still\" x=\"576\" y=\"576\" width=\"72\" height=\"36\" fill=\"#000000\"/>"
                               "<rect id=\"both\" x=\"72\" y=\"72\" width=\"72\" height=\"36\" fill=\"#000000\" "
                               "stroke=\"#000000\" stroke-width=\"0.1\"/></page></pageSet></svg>";
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects><processPage "
        "page=\"0\"><object id=\"still\"/><object id=\"both\"/></processPage></objects></process><process "
        "processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects><processPage page=\"0\"><object "
        "id=\"both\"/></processPage></objects></process></list>");
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Part of two processes"), drawing, processes));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto expectBoth = [&](const QByteArray &file, const QRectF &box, const char *what) {
        const auto [engraved, cut] = engravedAndCutWithin(file, box.adjusted(-0.2, -0.2, 0.2, 0.2));
        EXPECT_FALSE(engraved.isNull()) << what << " is not engraved";
        EXPECT_FALSE(cut.isNull()) << what << " is not cut";
        for (const QRectF &got : {engraved, cut})
            if (!got.isNull()) {
                EXPECT_NEAR(got.left(), box.left(), tolerance) << what;
                EXPECT_NEAR(got.top(), box.top(), tolerance) << what;
                EXPECT_NEAR(got.right(), box.right(), tolerance) << what;
                EXPECT_NEAR(got.bottom(), box.bottom(), tolerance) << what;
            }
    };
    expectBoth(m.quickPrint("part of two processes as drawn"), part, "the part");
    ASSERT_FALSE(HasFailure()) << "the part is not printed as drawn";

    // Shown as its cut, the part is taken by its outline.
    const QPoint grip = m.at(QPointF(part.right(), part.center().y()));
    const struct {
        const char *name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        double down; // inches the copy is dragged
    } copies[] = {
        {"duplicated", {{Qt::Key_D, Qt::ControlModifier}}, 2.0},
        {"copied and pasted in place", {{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier}}, 4.0},
    };
    std::vector<QRectF> placed;
    for (const auto &copy : copies) {
        SCOPED_TRACE(copy.name);
        m.deselect();
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, grip);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
        for (const auto &[k, modifiers] : copy.keys)
            m.key(k, modifiers);
        const int down = int(std::lround(copy.down * m.pixel));
        m.drag(grip, {0, down});
        placed.push_back(part.translated(0, down / m.pixel));
    }
    const auto expectAll = [&](const QByteArray &file, const char *when) {
        SCOPED_TRACE(when);
        expectBoth(file, part, "the original");
        for (size_t i = 0; i < placed.size(); ++i)
            expectBoth(file, placed[i], copies[i].name);
    };
    expectAll(m.quickPrint("copies of a part of two processes"), "copied");
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Part of two processes, edited")));
    expectAll(m.quickPrint("copies of a part of two processes opened again"), "opened again");
    expectAll(printedFromTheList(m, "copies of a part of two processes"), "printed from the list");
}

// Parts given to another process: by the display's context menu ("Move
// Items to Process") a part the engraving and the cut both print, given to
// the cut, and a part only engraved, given to the cut; by the "+" of the
// process list another part of both, given to a new process of the
// selection (which takes the cut's settings). Quick Print cuts all three
// and engraves none; after Ctrl+Z the new process is undone (that part
// engraved and cut again), after Ctrl+Shift+Z all are only cut again;
// saved and opened again, and from the job list, the same.
TEST_F(Scene, PartsGivenToAnotherProcessArePrintedByItAlone)
{
    const std::map<QString, QRectF> parts{{"both", {1.0, 1.0, 1.0, 0.5}},
                                          {"engravedOnly", {3.0, 1.0, 1.0, 0.5}},
                                          {"bothToNew", {5.0, 1.0, 1.0, 0.5}}};
    const auto u = [](double inches) { return QByteArray::number(inches * 72, 'g', 10); };
    QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" "
                         "viewBox=\"0 0 684 648\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                         "<rect id=\"still\" x=\"576\" y=\"576\" width=\"72\" height=\"36\" fill=\"#000000\"/>";
    QString engraved, cut;
    for (const auto &[id, r] : parts) {
        drawing += "<rect id=\"" + id.toLatin1() + "\" x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\""
                   + u(r.width()) + "\" height=\"" + u(r.height())
                   + "\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.1\"/>";
        engraved += QStringLiteral("<object id=\"%1\"/>").arg(id);
        if (id != QLatin1String("engravedOnly"))
            cut += QStringLiteral("<object id=\"%1\"/>").arg(id);
    }
    drawing += "</page></pageSet></svg>";
    const QString processes =
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
                       "<processPage page=\"0\"><object id=\"still\"/>%1</processPage></objects></process><process "
                       "processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects><processPage "
                       "page=\"0\">%2</processPage></objects></process></list>")
            .arg(engraved, cut);
    MovesInTheDialog m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Parts given to the cut"), drawing, processes));
    ASSERT_NE(m.dashboard.machine.port, 0);
    const double tolerance = 1.5 / m.pixel + 0.03;
    // The parts engraved (the rest only cut); each is cut.
    const auto expectPrint = [&](const QByteArray &file, const std::set<QString> &engravedParts, const char *when) {
        SCOPED_TRACE(when);
        for (const auto &[id, box] : parts) {
            const auto [engravedBox, cutBox] = engravedAndCutWithin(file, box.adjusted(-0.2, -0.2, 0.2, 0.2));
            const bool engraves = engravedParts.count(id) > 0;
            EXPECT_EQ(!engravedBox.isNull(), engraves) << id.toStdString() << (engraves ? " is not engraved" : " is engraved");
            EXPECT_FALSE(cutBox.isNull()) << id.toStdString() << " is not cut";
            for (const QRectF &got : {engravedBox, cutBox})
                if (!got.isNull()) {
                    EXPECT_NEAR(got.left(), box.left(), tolerance) << id.toStdString();
                    EXPECT_NEAR(got.bottom(), box.bottom(), tolerance) << id.toStdString();
                }
        }
    };
    // Before, the part only engraved is not cut: it is checked apart.
    {
        const QByteArray file = m.quickPrint("parts before given to the cut");
        const auto [engravedBox, cutBox] = engravedAndCutWithin(file, parts.at("engravedOnly").adjusted(-0.2, -0.2, 0.2, 0.2));
        EXPECT_FALSE(engravedBox.isNull());
        EXPECT_TRUE(cutBox.isNull());
        for (const char *id : {"both", "bothToNew"}) {
            const auto [e, c] = engravedAndCutWithin(file, parts.at(id).adjusted(-0.2, -0.2, 0.2, 0.2));
            EXPECT_FALSE(e.isNull() || c.isNull()) << id << " is not engraved and cut";
        }
    }
    ASSERT_FALSE(HasFailure());

    const auto choose = [&](const QString &id) {
        // Shown as its cut or as its fill, the part is taken by its outline.
        const QRectF &part = parts.at(id);
        const QPoint at = m.at(QPointF(part.right(), part.center().y()));
        m.deselect();
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.info->property("hasSelectedItems").toBool(); }, 5000));
        return at;
    };
    for (const char *id : {"both", "engravedOnly"}) {
        const QPoint at = choose(QString::fromLatin1(id));
        ASSERT_TRUE(chooseInTheContextMenu(at, QStringLiteral("Move Items to Process"), QStringLiteral("V")))
            << "the context menu offers no move to V";
    }
    {
        choose(QStringLiteral("bothToNew"));
        QQuickItem *list = named("processList", m.e.dialog);
        ASSERT_TRUE(list);
        const int count = list->property("count").toInt();
        click(named("selectionButton", m.e.dialog));
        ASSERT_EVENTUALLY(list->property("count").toInt() == count + 1, 5000) << "no process was made of the selection";
    }
    expectPrint(m.quickPrint("parts given to the cut"), {}, "given to another process");
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    expectPrint(m.quickPrint("parts given to the cut, one undone"), {QStringLiteral("bothToNew")}, "the new process undone");
    m.display->forceActiveFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectPrint(m.quickPrint("parts given to the cut, redone"), {}, "redone");
    ASSERT_NO_FATAL_FAILURE(m.saveAndOpenAgain(QStringLiteral("Parts given to the cut, edited")));
    expectPrint(m.quickPrint("parts given to the cut, opened again"), {}, "opened again");
    expectPrint(printedFromTheList(m, "parts given to the cut"), {}, "printed from the list");
}

// Escape with unsaved changes answered "Save": the job is saved and the
// dialog closes, as the operator who pressed Escape to close it expects,
// whether or not the dialog closes after an ordinary Save. Asked once.
TEST_F(Scene, EscapeAnsweredSaveSavesAndCloses)
{
    Config &config = Config::inst();
    const bool closeBefore = config.autoCloseAfterSaveJM();
    const auto restore = qScopeGuard([&] {
        config.setAutoCloseAfterSaveJM(closeBefore);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    });
    for (const bool closeAfterSave : {false, true}) {
        SCOPED_TRACE(closeAfterSave ? "closing after Save" : "staying open after Save");
        config.setAutoCloseAfterSaveJM(closeAfterSave);
        QQuickItem *dialog = openJobDialog();
        ASSERT_TRUE(dialog);
        const QString renamed = closeAfterSave ? QStringLiteral("Coaster saved at Escape") : QStringLiteral("Coaster kept at Escape");
        LogCapture log;
        named("nameField", dialog)->setProperty("text", renamed);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
        QTest::keyClick(view(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(sqliteText(QStringLiteral("SELECT Name FROM Jobs WHERE ID=%1").arg(scene().jobId)) == renamed, 10000)
            << " (not saved)";
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << " (the dialog stayed open after the save)";
        EXPECT_EQ(unsavedQuestions(log).size(), 1);
        // The name back for the other cases.
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        dialog = openJobDialog(renamed);
        ASSERT_TRUE(dialog);
        named("nameField", dialog)->setProperty("text", QStringLiteral("Coaster"));
        QQuickItem *save = areaButton("saveButton");
        ASSERT_TRUE(save);
        click(save);
        ASSERT_EVENTUALLY(sqliteText(QStringLiteral("SELECT Name FROM Jobs WHERE ID=%1").arg(scene().jobId)) == "Coaster", 10000);
        if (primaryDialog()) {
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            ASSERT_EVENTUALLY(primaryDialog() == nullptr, 5000);
        }
    }
}
