// The job-settings and material tabs of the job manager's real main window,
// and its job list's deletes and Organize Jobs while the dashboard's link
// tells of jobs arriving, as the operator uses them: rows and headings
// clicked in the lists, the header buttons, the edit and export dialogs
// through the scene's dialog frame. What is stored is read from the job database file with Debian's
// sqlite3, not from the program's own lists.
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/messages/messagedialogprivate.h"
#include "common/processtypes.h"
#include "common/sorttypes.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryunion.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QJSValue>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

int g_machineId = -1;

// The window shown with a machine of its own chosen, the start-up notice
// closed; the frame's driver.
DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    program();
    emit window().signal_cancelCurrentDialog();
    g_machineId = addRow(DBMain::inst().machineTable(),
                         {{"Name", "Tab laser"}, {"Type", int(Machine::SORVEK_32)}, {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    Machines &machines = Machines::inst();
    for (int i = 0; i < machines.count(); ++i)
        if (machines.idAtIndex(i) == g_machineId)
            machines.setCurrentIndex(i, true, false);
    QObject *tabView = root()->property("tabView").value<QObject *>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabView->property("tabCount").toInt() == 4; }, 10000));
    window().showNormal();
    window().resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    const auto frameIdle = [&] {
        const QVariant queue = frame()->property("primaryQueue");
        const int queued = queue.canConvert<QJSValue>() ? queue.value<QJSValue>().property(QStringLiteral("length")).toInt()
                                                        : queue.toList().size();
        return queued == 0 && instance->shownType(false) == DialogTypes::DialogNone;
    };
    EXPECT_TRUE(QTest::qWaitFor(frameIdle, 30000));
    return *instance;
}

void visibleMatching(QQuickItem *from, const std::function<bool(QQuickItem *)> &matches, QList<QQuickItem *> &out);

// The list view that an item is drawn in, if any.
QQuickItem *listViewOf(QQuickItem *item)
{
    QQuickItem *view = item ? item->parentItem() : nullptr;
    while (view && !view->inherits("QQuickListView"))
        view = view->parentItem();
    return view;
}

bool wholeInView(QQuickItem *view, QQuickItem *item)
{
    return view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).adjusted(-0.5, -0.5, 0.5, 0.5)
        .contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

enum { ListViewContain = 4 };

// The lists on show scrolled, as the operator scrolls them, to a row that
// their model names `name` (the `turn`th of them where several are): a
// list draws only the rows near the part on show.
void scrollToRowsNamed(const QString &name, int turn)
{
    QList<QQuickItem *> views;
    visibleMatching(root(), [](QQuickItem *i) { return i->inherits("QQuickListView"); }, views);
    for (QQuickItem *view : views) {
        QObject *model = view->property("model").value<QObject *>();
        if (!model || model->metaObject()->indexOfMethod("dataAtIndex(int,QString)") < 0)
            continue;
        QList<int> rows;
        for (int i = 0, n = model->property("count").toInt(); i < n; ++i) {
            QVariant rowName;
            QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, rowName), Q_ARG(int, i),
                                      Q_ARG(QString, QStringLiteral("Name")));
            if (rowName.toString() == name)
                rows << i;
        }
        if (!rows.isEmpty())
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, rows.at(turn % rows.size())),
                                      Q_ARG(int, ListViewContain));
    }
}

// The item of that name below `from` whose property `property` reads
// `value` (the last in tree order), visible; none when there is none.
QQuickItem *visibleWith(const QString &name, const char *property, const QVariant &value)
{
    QList<QQuickItem *> all;
    visibleNamed(root(), name, all);
    QQuickItem *found = nullptr;
    for (QQuickItem *item : all)
        if (!property || item->property(property) == value)
            found = item;
    return found;
}

// The visible item of that name whose property `property` reads `value`;
// where none is drawn, the lists on show are scrolled to a row of that name
// (not while the pointer holds a button: a row is being carried).
QQuickItem *shown(const QString &name, const char *property, const QVariant &value, int timeoutMs = 10000)
{
    const bool scroll = QGuiApplication::mouseButtons() == Qt::NoButton && property && value.type() == QVariant::String;
    QQuickItem *found = nullptr;
    int turn = 0;
    (void)QTest::qWaitFor(
        [&] {
            found = visibleWith(name, property, value);
            if (!found && scroll)
                scrollToRowsNamed(value.toString(), turn++);
            return found != nullptr;
        },
        timeoutMs);
    return found ? settledOnScreen(found) : nullptr;
}

// The same, brought wholly into the part of its list on show, as the
// operator scrolls before a click: a row beyond the list's edge (the rows
// that other cases stored may fill more than the list shows) is not where
// the click lands.
QQuickItem *shownToClick(const QString &name, const char *property, const QVariant &value, int timeoutMs = 10000)
{
    QQuickItem *found = shown(name, property, value, timeoutMs);
    QQuickItem *view = listViewOf(found);
    if (!view || wholeInView(view, found))
        return found;
    const QPointF centre = found->mapToItem(view->property("contentItem").value<QQuickItem *>(),
                                            QPointF(found->width() / 2, found->height() / 2));
    int row = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, centre.x()), Q_ARG(qreal, centre.y()));
    if (row >= 0)
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, ListViewContain));
    (void)QTest::qWaitFor([&] { return (found = visibleWith(name, property, value)) && wholeInView(view, found); }, 5000);
    return found ? settledOnScreen(found) : nullptr;
}

bool clickTab(int index)
{
    QQuickItem *tab = shown(QStringLiteral("tabArea_%1").arg(index), nullptr, {});
    if (!tab)
        return false;
    driver().click(tab);
    return true;
}



// The list's header button of that name (Edit, Delete, Set as Default).
QQuickItem *headerButton(const char *name)
{
    QList<QQuickItem *> all;
    visibleNamed(root(), QLatin1String(name), all);
    return all.isEmpty() ? nullptr : settledOnScreen(all.last());
}

// A group of the list opened by a click on its bar, shown open: its
// buttons, faded in as it opens, take clicks.
::testing::AssertionResult openGroup(const QString &name)
{
    QQuickItem *group = shownToClick(QStringLiteral("groupRow"), "name", name);
    if (!group)
        return ::testing::AssertionFailure() << "the list shows no group " << name.toStdString();
    if (!group->property("isSelected").toBool())
        driver().clickAt(group, QPointF(60, 30));
    if (!QTest::qWaitFor([&] { return (group = shown(QStringLiteral("groupRow"), "name", name, 1000))
                                      && group->property("isSelected").toBool()
                                      && !group->property("faded").toBool(); },
                         5000))
        return ::testing::AssertionFailure() << "the group " << name.toStdString() << " does not open";
    return ::testing::AssertionSuccess();
}

// An item row of the list clicked on its name; true once the list has it
// chosen. A row the list draws chosen already (the list read again keeps
// the choice) is not clicked: a second click lets go of it.
::testing::AssertionResult chooseRow(QmlJobMaterialModel *list, const QString &name)
{
    QQuickItem *row = shownToClick(QStringLiteral("itemRow"), "name", name);
    if (!row)
        return ::testing::AssertionFailure() << "the list shows no row " << name.toStdString();
    if (!row->property("isSelected").toBool() || list->currentItemName() != name)
        driver().clickAt(row, QPointF(std::min(180.0, row->width() / 3), 16));
    if (!QTest::qWaitFor([&] { return list->currentItemName() == name; }, 5000))
        return ::testing::AssertionFailure() << "a click on " << name.toStdString() << " chooses \""
                                             << list->currentItemName().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// A row pressed over its name, carried by the pointer in small steps to the
// upper quarter of the target (over its upper half: dropped before it) and
// let go there; true once the carried token is gone. The target is looked
// for again at each step (the list may scroll, or be read again, as the row
// is carried); `meanwhile` runs half way, the row held, or at once after
// the press (`meanwhileAtPress`: the row pressed and not moved yet).
::testing::AssertionResult dragRowAbove(QQuickItem *row, const std::function<QQuickItem *()> &target,
                                        const std::function<void()> &meanwhile = {}, bool meanwhileAtPress = false)
{
    QWindow *view = window().view();
    const QPoint from = row->mapToScene(QPointF(std::min(180.0, row->width() / 3), 16)).toPoint();
    const auto aim = [](QQuickItem *aimed) {
        return aimed->mapToScene(QPointF(aimed->width() / 2, aimed->height() / 4)).toPoint();
    };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    if (meanwhileAtPress && meanwhile)
        meanwhile();
    QPoint at = from;
    QQuickItem *aimed = target();
    for (int step = 1; step <= 15 && aimed; ++step) {
        at += (aim(aimed) - at) / (16 - step);
        QTest::mouseMove(view, at, 20);
        if (step == 8 && meanwhile && !meanwhileAtPress)
            meanwhile();
        aimed = target();
    }
    if (!aimed) {
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        return ::testing::AssertionFailure() << "the target went away during the drag";
    }
    const QPoint to = aim(aimed);
    QTest::mouseMove(view, to, 100);
    // The token of the tab on show (each tab has its own).
    QList<QQuickItem *> tokens;
    visibleNamed(root(), QStringLiteral("dragToken"), tokens);
    QQuickItem *token = tokens.isEmpty() ? nullptr : tokens.first();
    const bool carried = token != nullptr;
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    if (!carried)
        return ::testing::AssertionFailure() << "no token shows while the row is dragged";
    if (!QTest::qWaitFor([&] { return !token->isVisible(); }, 5000))
        return ::testing::AssertionFailure() << "the token stays after the drop";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult dragRowAbove(QQuickItem *row, QQuickItem *target)
{
    const QPointer<QQuickItem> aimed(target);
    return dragRowAbove(row, [aimed] { return aimed.data(); });
}

// A button of the primary or secondary area clicked once it can be.
::testing::AssertionResult clickAreaButton(bool secondary, const QString &name)
{
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor([&] { return (button = driver().areaButton(secondary, name)) != nullptr; }, 10000))
        return ::testing::AssertionFailure() << "the dialog's " << name.toStdString() << " cannot be clicked";
    driver().click(button);
    return ::testing::AssertionSuccess();
}

bool dialogShown(bool secondary, int type)
{
    return QTest::qWaitFor(
        [&] { return driver().shownType(secondary) == type && driver().area(secondary)->isVisible(); }, 10000);
}

// The first visible text field below an item.
QQuickItem *textInputIn(QQuickItem *from)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickTextInput"))
            return child;
        if (QQuickItem *found = textInputIn(child))
            return found;
    }
    return nullptr;
}

// The name typed into the secondary dialog's name row as the operator types it.
::testing::AssertionResult typeName(const QString &name)
{
    QQuickItem *nameRow = findItem(driver().area(true), QStringLiteral("nameRow"));
    QQuickItem *input = nameRow ? textInputIn(nameRow) : nullptr;
    if (!input)
        return ::testing::AssertionFailure() << "the dialog has no name field";
    driver().click(input);
    if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "the name takes no focus";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : name)
        QTest::keyClick(window().view(), c.toLatin1());
    if (!QTest::qWaitFor([&] { return input->property("text").toString() == name; }, 5000))
        return ::testing::AssertionFailure() << "the name shows \"" << input->property("text").toString().toStdString()
                                             << "\"";
    return ::testing::AssertionSuccess();
}

// The library the tests work in: a job-settings folder "Presets" with the
// groups "Wood" and "Acrylic", and a material folder "Boards" of the
// test's machine.
struct Library
{
    int presets = 0, wood = 0, acrylic = 0, boards = 0;
};

const Library &library()
{
    static Library l;
    if (l.presets)
        return l;
    driver();
    DBMain &db = DBMain::inst();
    const auto folders = db.table(QStringLiteral("MaterialFolders"));
    const auto subfolders = db.table(QStringLiteral("MaterialSubfolders"));
    l.presets = addRow(folders, {{"Name", "Presets"}, {"ForJobSettings", 1}, {"MachineID", ""}});
    l.wood = addRow(subfolders, {{"Name", "Wood"}});
    l.acrylic = addRow(subfolders, {{"Name", "Acrylic"}});
    QSqlQuery query(db.database());
    EXPECT_TRUE(query.exec(QStringLiteral("UPDATE MaterialFolders SET Subfolders='%1' WHERE ID=%2")
                               .arg(Table::intListToXmlString({l.wood, l.acrylic}))
                               .arg(l.presets)));
    l.boards = addRow(folders, {{"Name", "Boards"}, {"ForJobSettings", 0}, {"MachineID", g_machineId}});
    return l;
}

const QString kEngrave = QStringLiteral("<list><process processType=\"1\" rasterPower=\"37\" rasterSpeed=\"55\"/></list>");

int addJobSettings(const QString &name, int subfolder)
{
    return addRow(DBMain::inst().settingsTable(),
                  {{"Name", name}, {"FolderID", library().presets}, {"SubFolderID", subfolder},
                   {"GlobalSettings", Table::stringMapToXmlString({{"autoFocus", "1"}})}, {"ProcessSettings", kEngrave}});
}

int addMaterial(const QString &name)
{
    return addRow(DBMain::inst().settingsTable(), {{"Name", name}, {"FolderID", library().boards},
                                                   {"MachineID", g_machineId}, {"ProcessSettings", kEngrave}});
}

// The Job Settings tab shown with the presets folder chosen.
::testing::AssertionResult showJobSettings()
{
    driver().closeAll();
    if (!clickTab(3))
        return ::testing::AssertionFailure() << "no Job Settings tab";
    ListManager *lists = ListManager::inst();
    lists->jobSettingsModel()->setSearchText(QString());
    lists->jobSettingsModel()->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    // Rows the test wrote are read as the program reads them again.
    lists->populateJobSettingsFolderList(lists->jobSettingsFolderModel(), 0);
    QQuickItem *presets = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Presets"));
    if (!presets)
        return ::testing::AssertionFailure() << "the folder column shows no Presets";
    driver().click(presets);
    if (!QTest::qWaitFor([&] { return lists->jobSettingsFolderModel()->currentId() == library().presets; }, 5000))
        return ::testing::AssertionFailure() << "a click on Presets does not choose it";
    return ::testing::AssertionSuccess();
}

// The Material Settings tab shown with its engrave materials.
::testing::AssertionResult showMaterials()
{
    driver().closeAll();
    if (!clickTab(2))
        return ::testing::AssertionFailure() << "no Material Settings tab";
    QQuickItem *engrave = shown(QStringLiteral("materialTypeTab0"), nullptr, {});
    if (!engrave)
        return ::testing::AssertionFailure() << "no Engrave tab";
    driver().click(engrave);
    ListManager *lists = ListManager::inst();
    QmlMaterialModel *materials = lists->materialsModel();
    if (!QTest::qWaitFor([&] { return materials->materialListType() == ProcessTypes::Type::ProcessEngrave; }, 5000))
        return ::testing::AssertionFailure() << "the Engrave tab does not show the engrave materials";
    materials->setSearchText(QString());
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->refreshMaterials();
    return ::testing::AssertionSuccess();
}

#define EXPECT_EVENTUALLY_SHOWN(condition, what)                                                                 \
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << what

// Text typed into a field as the operator types it: a click in it,
// everything there replaced, character by character (any script).
::testing::AssertionResult typeText(QQuickItem *input, const QString &text)
{
    driver().click(input);
    if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "the field takes no focus";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window().view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    if (!QTest::qWaitFor([&] { return input->property("text").toString() == text; }, 5000))
        return ::testing::AssertionFailure() << "the field shows \"" << input->property("text").toString().toStdString()
                                             << "\"";
    return ::testing::AssertionSuccess();
}

// Answers the next question of the program with its Yes (or the button
// given), once what is to happen while it is open has happened.
class YesOnceMeanwhile
{
public:
    explicit YesOnceMeanwhile(std::function<void()> meanwhile,
                              QDialogButtonBox::StandardButton answer = QDialogButtonBox::Yes)
        : m_meanwhile(std::move(meanwhile)), m_answer(answer)
    {
        MessageDialog::setAutoAnswer(false);
        m_look.setInterval(20);
        QObject::connect(&m_look, &QTimer::timeout, [this] { answerIfAsked(); });
        m_look.start();
    }
    ~YesOnceMeanwhile() { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); }
    bool asked() const { return m_asked; }
    bool answered() const { return m_answered; }

private:
    void answerIfAsked()
    {
        MessageDialogPrivate *question = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
                question = d;
        auto *box = question ? question->findChild<QDialogButtonBox *>() : nullptr;
        if (!box || !box->isEnabled() || !box->button(m_answer))
            return;
        m_look.stop();
        m_asked = true;
        m_meanwhile();
        box->button(m_answer)->click();
        m_answered = true;
    }

    std::function<void()> m_meanwhile;
    QDialogButtonBox::StandardButton m_answer;
    QTimer m_look;
    bool m_asked = false;
    bool m_answered = false;
};

} // namespace

// A copy made with Save As in the edit dialog of a job-settings set or a
// material while another program holds the job database past the busy
// time-out: the operator is told, nothing is stored, and the edit dialog
// stays open with its Save and Save As offered again; once the database is
// free, Save As stores the copy.
TEST(LibraryTabs, ACopyTheDatabaseRefusesIsToldAndCanBeMadeAgain)
{
    struct Case
    {
        const char *name;
        int editDialog, saveAsDialog;
    };
    for (const Case &c : {Case{"job settings", DialogTypes::DialogEditJobSettings, DialogTypes::DialogJobSettingsSaveAs},
                          Case{"material", DialogTypes::DialogEditMaterialEngrave, DialogTypes::DialogMaterialSaveAs}}) {
        SCOPED_TRACE(c.name);
        const bool jobSettings = c.editDialog == DialogTypes::DialogEditJobSettings;
        const QString original = jobSettings ? QStringLiteral("Birch") : QStringLiteral("Walnut");
        const QString copy = original + QStringLiteral(" copy");
        const int id = jobSettings ? addJobSettings(original, library().wood) : addMaterial(original);
        ListManager *lists = ListManager::inst();
        QmlJobMaterialModel *list = jobSettings ? static_cast<QmlJobMaterialModel *>(lists->jobSettingsModel())
                                                : lists->materialsModel();
        if (jobSettings) {
            ASSERT_TRUE(showJobSettings());
            ASSERT_TRUE(openGroup(QStringLiteral("Wood")));
        } else {
            ASSERT_TRUE(showMaterials());
        }
        ASSERT_TRUE(chooseRow(list, original));
        QQuickItem *edit = headerButton("editItem");
        ASSERT_TRUE(edit);
        driver().click(edit);
        ASSERT_TRUE(dialogShown(false, c.editDialog));
        const QString before = stored(QStringLiteral("SELECT Name || '|' || ProcessSettings FROM Settings WHERE ID=%1").arg(id));

        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveAsButton")));
        ASSERT_TRUE(dialogShown(true, c.saveAsDialog));
        ASSERT_TRUE(typeName(copy));
        {
            DatabaseHeldElsewhere held(DBMain::inst().path());
            ASSERT_TRUE(held.held());
            LogCapture log;
            ASSERT_TRUE(clickAreaButton(true, QStringLiteral("saveButton")));
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 60000)
                << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
            ASSERT_TRUE(held.release());
        }
        EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(copy)), "0");
        EXPECT_EQ(stored(QStringLiteral("SELECT Name || '|' || ProcessSettings FROM Settings WHERE ID=%1").arg(id)).toStdString(),
                  before.toStdString());
        // The edit dialog is still open, and offers the copy again.
        ASSERT_TRUE(dialogShown(false, c.editDialog)) << "the edit dialog closed as if the copy had been made";
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveAsButton"))) << "Save As is not offered again";
        ASSERT_TRUE(dialogShown(true, c.saveAsDialog));
        ASSERT_TRUE(typeName(copy));
        ASSERT_TRUE(clickAreaButton(true, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(copy)) == "1", 10000);
        // With the original's values (the editor writes out every value).
        const QString copied = stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name='%1'").arg(copy));
        EXPECT_TRUE(copied.contains(QLatin1String("rasterPower=\"37\"")) && copied.contains(QLatin1String("rasterSpeed=\"55\"")))
            << copied.toStdString();
        driver().closeAll();
    }
}

// "Set as Default" in the Job Settings tab makes the chosen set the current
// machine's default job settings, and a second click takes that back: the
// button shows which, and so does the set's row (the button and the row
// went on showing the state before the click, so a second click set the
// default again instead of taking it back).
TEST(LibraryTabs, SetAsDefaultShowsTheStoredDefaultAndASecondClickTakesItBack)
{
    const int id = addJobSettings(QStringLiteral("Oak"), library().wood);
    QmlJobSettingsModel *list = ListManager::inst()->jobSettingsModel();
    ASSERT_TRUE(showJobSettings());
    ASSERT_TRUE(openGroup(QStringLiteral("Wood")));
    ASSERT_TRUE(chooseRow(list, QStringLiteral("Oak")));
    const auto storedDefault = [] {
        return stored(QStringLiteral("SELECT ifnull(DefaultPrintSettings_JobSettingsId, -1) FROM Machines WHERE ID=%1")
                          .arg(g_machineId))
            .toInt();
    };
    const auto shownChecked = [](QQuickItem *button) {
        return button->property("text").toString().startsWith(QChar(0x2611));
    };
    const auto rowIconShown = [] {
        QList<QQuickItem *> icons;
        visibleNamed(root(), QStringLiteral("defaultSettingsIcon"), icons);
        return !icons.isEmpty();
    };
    ASSERT_NE(storedDefault(), id);
    QQuickItem *setDefault = headerButton("setAsDefault");
    ASSERT_TRUE(setDefault);
    EXPECT_FALSE(shownChecked(setDefault));
    EXPECT_FALSE(rowIconShown());

    driver().click(setDefault);
    ASSERT_EVENTUALLY(storedDefault() == id, 10000);
    EXPECT_EVENTUALLY_SHOWN(shownChecked(setDefault), "the button does not show the set as the default");
    EXPECT_EVENTUALLY_SHOWN(rowIconShown(), "the set's row does not show it is the default");

    driver().click(setDefault);
    ASSERT_EVENTUALLY(storedDefault() == -1, 10000) << "a second click left default " << storedDefault();
    EXPECT_EVENTUALLY_SHOWN(!shownChecked(setDefault), "the button still shows the set as the default");
    EXPECT_EVENTUALLY_SHOWN(!rowIconShown(), "the set's row still shows it as the default");
}

// The job's processes exported with "Export Job Settings" from its edit
// dialog while another program holds the job database past the busy
// time-out: the operator is told and nothing is stored; once the database
// is free the same export stores the set under its name.
TEST(LibraryTabs, AnExportTheDatabaseRefusesIsTold)
{
    driver().closeAll();
    ASSERT_TRUE(giveTheJobItsDrawing());
    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(openGroup(QStringLiteral("Uncategorized Jobs")));
    ASSERT_TRUE(chooseRow(jobs, QStringLiteral("Coaster")));
    QQuickItem *edit = headerButton("editItem");
    ASSERT_TRUE(edit);
    driver().click(edit);
    ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJob));
    QQuickItem *dialog = nullptr;
    ASSERT_EVENTUALLY((dialog = qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>()))
                          && dialog->property("svgLoaded").toBool(),
                      30000);
    const QString name = QStringLiteral("Coaster set");
    const auto exportOnce = [&] {
        QQuickItem *exportIt = shown(QStringLiteral("exportSettingsButton"), nullptr, {});
        ASSERT_TRUE(exportIt) << "the editor offers no Export Job Settings";
        driver().click(exportIt);
        ASSERT_TRUE(dialogShown(true, DialogTypes::DialogExportJobSettings));
        ASSERT_TRUE(typeName(name));
        ASSERT_TRUE(clickAreaButton(true, QStringLiteral("saveButton")));
    };
    {
        DatabaseHeldElsewhere held(DBMain::inst().path());
        ASSERT_TRUE(held.held());
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(exportOnce());
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 60000)
            << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(held.release());
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(name)), "0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(true) == DialogTypes::DialogNone; }, 10000));
    ASSERT_NO_FATAL_FAILURE(exportOnce());
    ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(name)) == "1", 10000);
    EXPECT_TRUE(stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name='%1'").arg(name))
                    .contains(QLatin1String("<process ")));
    driver().closeAll();
}

// The list sorted by name: a set renamed in its edit dialog to a name whose
// first letter is a lower-case accented one or one of another script is
// shown after the save in that letter's group, chosen (the list opened a
// group of the upper-cased or Latin-1 letter, which there is none of, and
// the saved set was not to be seen).
TEST(LibraryTabs, ASetRenamedWhileSortedByNameIsShownInItsNewLettersGroup)
{
    for (const QString &renamed : {QString::fromUtf8("\xc3\xa9rable"), QString::fromUtf8("\xd0\x9a\xd0\xbb\xd1\x91\xd0\xbd")}) {
        SCOPED_TRACE(renamed.toStdString());
        const int id = addJobSettings(QStringLiteral("Maple"), library().acrylic);
        QmlJobSettingsModel *list = ListManager::inst()->jobSettingsModel();
        ASSERT_TRUE(showJobSettings());
        list->setSortTypeInt(int(SortTypes::Sort_Types::SortAlphabetical));
        ASSERT_TRUE(openGroup(QStringLiteral("Letter: 'M'")));
        ASSERT_TRUE(chooseRow(list, QStringLiteral("Maple")));
        driver().click(headerButton("editItem"));
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJobSettings));
        QQuickItem *nameField = findItem(driver().area(false), QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        ASSERT_TRUE(typeText(input, renamed));
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT Name FROM Settings WHERE ID=%1").arg(id)) == renamed, 10000);
        const int group = ListManager::letterGroupOfName(renamed);
        EXPECT_EVENTUALLY_SHOWN(list->currentSubfolderId() == group, "the open group is " << list->currentSubfolderId()
                                                                                          << ", not " << group);
        EXPECT_EVENTUALLY_SHOWN(list->isValidIndex(list->currentItemIndex()) && list->idAtIndex(list->currentItemIndex()) == id,
                                "the renamed set is not listed chosen");
        driver().closeAll();
        ASSERT_TRUE(shown(QStringLiteral("itemRow"), "name", renamed)) << "the list does not show the renamed set";
        list->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    }
}

// A folder and a subfolder added in the Jobs and Job Settings tabs (the
// name typed, Enter) while another program holds the job database past the
// busy time-out: the operator is told, neither is stored nor listed, the
// folder's list of subfolders stays as it was, and a refused folder's name
// (and a refused rename) stays typed in its open box. Once the database is
// free, the same typing adds each: the folder is stored and shown, the
// subfolder stored, in its folder's list and shown as a group. (A refused
// subfolder was dropped without a word.)
TEST(LibraryTabs, AFolderOrSubfolderTheDatabaseRefusesIsToldAndCanBeAddedAgain)
{
    struct Case
    {
        const char *name;
        int tab;
        const char *folders, *subfolders;
    };
    for (const Case &c : {Case{"jobs", 1, "JobFolders", "JobSubfolders"},
                          Case{"job settings", 3, "MaterialFolders", "MaterialSubfolders"}}) {
        SCOPED_TRACE(c.name);
        const bool jobs = c.tab == 1;
        driver().closeAll();
        ListManager *lists = ListManager::inst();
        QmlJobMaterialFolderModel *folderList = jobs ? static_cast<QmlJobMaterialFolderModel *>(lists->jobFolderModel())
                                                     : lists->jobSettingsFolderModel();
        QmlJobMaterialModel *list = jobs ? static_cast<QmlJobMaterialModel *>(lists->jobsModel())
                                         : lists->jobSettingsModel();
        int host = 0;
        if (jobs) {
            const int bin = addRow(DBMain::inst().table(QStringLiteral("JobSubfolders")), {{"Name", "Bin"}});
            host = addRow(DBMain::inst().table(QStringLiteral("JobFolders")),
                          {{"Name", "Shelf"}, {"Subfolders", Table::intListToXmlString({bin})}});
            ASSERT_TRUE(clickTab(1));
            lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
            QQuickItem *shelf = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Shelf"));
            ASSERT_TRUE(shelf);
            driver().click(shelf);
            ASSERT_TRUE(QTest::qWaitFor([&] { return folderList->currentId() == host; }, 5000));
        } else {
            host = library().presets;
            ASSERT_TRUE(showJobSettings());
        }
        const QString hostName = jobs ? QStringLiteral("Shelf") : QStringLiteral("Presets");
        const QString folder = QStringLiteral("Added %1 folder").arg(c.name);
        const QString subfolder = QStringLiteral("Added %1 group").arg(c.name);
        const auto listOfHost = [&] {
            return stored(QStringLiteral("SELECT quote(Subfolders) FROM %1 WHERE ID=%2").arg(c.folders).arg(host));
        };
        const auto count = [](const char *table, const QString &name) {
            return stored(QStringLiteral("SELECT count(*) FROM %1 WHERE Name='%2'").arg(table, name));
        };
        // A name typed into the field a button opens, and Enter.
        const auto enterName = [&](QQuickItem *button, const char *field, const QString &name) {
            ASSERT_TRUE(button);
            driver().click(button);
            QQuickItem *input = shown(QLatin1String(field), nullptr, {});
            ASSERT_TRUE(input);
            ASSERT_TRUE(typeText(input, name));
            QTest::keyClick(window().view(), Qt::Key_Return);
        };
        const auto addFolder = [&] { enterName(headerButton("addFolder"), "folderNameInput", folder); };
        const auto addSubfolder = [&] { enterName(headerButton("addSubfolder"), "subfolderInput", subfolder); };
        // A step the held database refuses, told to the operator.
        const auto told = [&](const std::function<void()> &step, const char *what) {
            LogCapture log;
            ASSERT_NO_FATAL_FAILURE(step());
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved to the database")), 60000)
                << "the refused " << what << " is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        };
        // The folder's name box still open with the name typed into it
        // (the refusal closed it and the name was lost), closed with its
        // Cancel for the next step.
        const auto nameKept = [&](const QString &typed) {
            QQuickItem *input = shown(QStringLiteral("folderNameInput"), nullptr, {}, 2000);
            ASSERT_TRUE(input) << "the name box closed";
            EXPECT_EQ(input->property("text").toString().toStdString(), typed.toStdString());
            QQuickItem *cancel = headerButton("cancelFolderName");
            ASSERT_TRUE(cancel);
            driver().click(cancel);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !input->isVisible(); }, 5000));
        };
        const QString hostList = listOfHost();
        {
            DatabaseHeldElsewhere held(DBMain::inst().path());
            ASSERT_TRUE(held.held());
            ASSERT_NO_FATAL_FAILURE(told(addSubfolder, "subfolder"));
            ASSERT_NO_FATAL_FAILURE(told(addFolder, "folder"));
            ASSERT_NO_FATAL_FAILURE(nameKept(folder));
            ASSERT_TRUE(held.release());
        }
        EXPECT_EQ(count(c.subfolders, subfolder), "0");
        EXPECT_EQ(count(c.folders, folder), "0");
        EXPECT_EQ(listOfHost().toStdString(), hostList.toStdString()) << "the folder's list of subfolders changed";
        EXPECT_FALSE(shown(QStringLiteral("groupRow"), "name", subfolder, 1000)) << "a refused subfolder is listed";
        EXPECT_FALSE(shown(QStringLiteral("folderName"), "text", folder, 1000)) << "a refused folder is listed";
        EXPECT_EQ(folderList->currentId(), host);

        ASSERT_NO_FATAL_FAILURE(addSubfolder());
        ASSERT_EVENTUALLY(count(c.subfolders, subfolder) == "1", 10000);
        const int added = stored(QStringLiteral("SELECT ID FROM %1 WHERE Name='%2'").arg(c.subfolders, subfolder)).toInt();
        EXPECT_TRUE(Table::xmlStringToIntList(
                        stored(QStringLiteral("SELECT Subfolders FROM %1 WHERE ID=%2").arg(c.folders).arg(host)))
                        .contains(added))
            << "the folder does not list its new subfolder: " << listOfHost().toStdString();
        EXPECT_TRUE(shown(QStringLiteral("groupRow"), "name", subfolder)) << "the added subfolder is not shown";

        // Moved up and renamed with its group's buttons while the database
        // is held: told each time, and the list shows the groups in their
        // stored order under their stored names.
        const auto listedGroups = [&] {
            QStringList names;
            for (int i = 0; i < list->count(); ++i)
                if (list->isFolderRow(i) && list->dataAtIndex(i, "ID").toInt() > 0)
                    names << list->dataAtIndex(i, "Name").toString();
            return names.join(QLatin1Char(','));
        };
        const auto storedGroups = [&] {
            QStringList ids;
            for (int id : Table::xmlStringToIntList(
                     stored(QStringLiteral("SELECT Subfolders FROM %1 WHERE ID=%2").arg(c.folders).arg(host))))
                ids << QString::number(id);
            return stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM %1 WHERE ID IN (%2) ORDER BY "
                                         "CAST(SortID AS INTEGER))")
                              .arg(c.subfolders, ids.join(QLatin1Char(','))));
        };
        ASSERT_TRUE(openGroup(subfolder));
        const QString groupsBefore = storedGroups();
        ASSERT_EQ(listedGroups().toStdString(), groupsBefore.toStdString());
        const auto groupButton = [&](const char *name) {
            QQuickItem *group = shown(QStringLiteral("groupRow"), "name", subfolder);
            QQuickItem *button = group ? findItem(group, QLatin1String(name)) : nullptr;
            return button && button->isVisible() && button->isEnabled() ? settledOnScreen(button) : nullptr;
        };
        {
            DatabaseHeldElsewhere held(DBMain::inst().path());
            ASSERT_TRUE(held.held());
            QQuickItem *button = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (button = groupButton("moveSubfolderUp")) != nullptr; }, 10000));
            ASSERT_NO_FATAL_FAILURE(told([&] { driver().click(button); }, "subfolder move"));
            ASSERT_TRUE(openGroup(subfolder));
            ASSERT_TRUE(QTest::qWaitFor([&] { return (button = groupButton("renameSubfolder")) != nullptr; }, 10000));
            ASSERT_NO_FATAL_FAILURE(
                told([&] { enterName(button, "renameInput", QStringLiteral("Renamed group")); }, "subfolder name"));
            ASSERT_NO_FATAL_FAILURE(told(
                [&] { enterName(headerButton("renameFolder"), "folderNameInput", QStringLiteral("Renamed folder")); },
                "folder name"));
            ASSERT_NO_FATAL_FAILURE(nameKept(QStringLiteral("Renamed folder")));
            ASSERT_TRUE(held.release());
        }
        EXPECT_EQ(stored(QStringLiteral("SELECT Name FROM %1 WHERE ID=%2").arg(c.folders).arg(host)).toStdString(),
                  hostName.toStdString());
        EXPECT_EQ(folderList->name().toStdString(), hostName.toStdString())
            << "the folder column shows a name that is not stored";
        EXPECT_TRUE(shown(QStringLiteral("folderName"), "text", hostName)) << "the folder column lost the stored name";
        EXPECT_EQ(storedGroups().toStdString(), groupsBefore.toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedGroups() == groupsBefore; }, 10000))
            << "the list shows " << listedGroups().toStdString() << "; stored are " << groupsBefore.toStdString();

        ASSERT_NO_FATAL_FAILURE(addFolder());
        ASSERT_EVENTUALLY(count(c.folders, folder) == "1", 10000);
        EXPECT_TRUE(shown(QStringLiteral("folderName"), "text", folder)) << "the added folder is not shown";
        driver().closeAll();
    }
}

// Move Up clicked on a set in the Job Settings tab while another program
// holds the job database past the busy time-out: told once, the list shows
// the sets where they are stored (it showed them exchanged), and the file
// keeps their places. Once the database is free the same click moves the
// set, shown and stored.
TEST(LibraryTabs, AMoveUpTheDatabaseRefusesIsToldOnceAndShownAsStored)
{
    const QString upper = QStringLiteral("Larch"), lower = QStringLiteral("Yew");
    const int upperId = addJobSettings(upper, library().wood);
    const int lowerId = addJobSettings(lower, library().wood);
    QmlJobSettingsModel *list = ListManager::inst()->jobSettingsModel();
    ASSERT_TRUE(showJobSettings());
    ASSERT_TRUE(openGroup(QStringLiteral("Wood")));
    ASSERT_TRUE(chooseRow(list, lower));
    const auto listedFirst = [&] {
        return list->indexOfRow(upperId, false) < list->indexOfRow(lowerId, false) ? upper : lower;
    };
    const auto storedOrder = [&] {
        return stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE ID IN (%1,%2) "
                                     "ORDER BY CAST(SortID AS INTEGER))")
                          .arg(upperId)
                          .arg(lowerId));
    };
    ASSERT_EQ(storedOrder(), upper + ',' + lower);
    ASSERT_EQ(list->indexOfRow(upperId, false) + 1, list->indexOfRow(lowerId, false));
    const QString told = QStringLiteral("could not be saved to the database");
    {
        DatabaseHeldElsewhere held(DBMain::inst().path());
        ASSERT_TRUE(held.held());
        LogCapture log;
        QQuickItem *up = headerButton("moveItemUp");
        ASSERT_TRUE(up && up->isEnabled());
        driver().click(up);
        ASSERT_EVENTUALLY(log.contains(told), 60000) << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(log.lines().filter(told).size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(listedFirst(), upper) << "the list shows a move the file does not have";
        ASSERT_TRUE(held.release());
    }
    EXPECT_EQ(storedOrder(), upper + ',' + lower);
    QQuickItem *up = headerButton("moveItemUp");
    ASSERT_TRUE(up && up->isEnabled());
    driver().click(up);
    ASSERT_EVENTUALLY(storedOrder() == lower + ',' + upper, 10000);
    EXPECT_EQ(listedFirst(), lower);
}

namespace {

// The job's editor opened from the Jobs tab, its drawing loaded.
QQuickItem *openTheJobsEditor(bool withTheFixturesDrawing = true)
{
    driver().closeAll();
    if (withTheFixturesDrawing)
        EXPECT_TRUE(giveTheJobItsDrawing());
    if (!clickTab(1))
        return nullptr;
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    if (!openGroup(QStringLiteral("Uncategorized Jobs")) || !chooseRow(jobs, QStringLiteral("Coaster")))
        return nullptr;
    QQuickItem *edit = headerButton("editItem");
    if (!edit)
        return nullptr;
    driver().click(edit);
    if (!dialogShown(false, DialogTypes::DialogEditJob))
        return nullptr;
    QQuickItem *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>()))
                                      && dialog->property("svgLoaded").toBool(); },
                         30000))
        return nullptr;
    return dialog;
}

// Every process of the editor's list as its settings (the estimates and
// pictures, which are made again, left out).
QList<QMap<QString, QString>> processesOf(QQuickItem *dialog)
{
    QList<QMap<QString, QString>> out;
    auto *model = qobject_cast<QmlJobMaterialModel *>(dialog->property("model").value<QObject *>());
    if (!model || !model->processModel())
        return out;
    for (int i = 0; i < model->processModel()->count(); ++i) {
        auto process = std::dynamic_pointer_cast<QmlStructureProcess>(model->processModel()->at(i));
        QMap<QString, QString> m = process ? process->settingsMap() : QMap<QString, QString>();
        m.remove(QStringLiteral("timeEstimation"));
        m.remove(QStringLiteral("thumbnails"));
        out << m;
    }
    return out;
}

// What differs between two process lists, field by field; empty when none.
std::string differences(const QList<QMap<QString, QString>> &got, const QList<QMap<QString, QString>> &wanted)
{
    std::string out;
    if (got.size() != wanted.size())
        out += std::to_string(got.size()) + " processes, not " + std::to_string(wanted.size()) + "; ";
    for (int i = 0; i < std::min(got.size(), wanted.size()); ++i)
        for (auto it = wanted[i].begin(); it != wanted[i].end(); ++it)
            if (got[i].value(it.key()) != it.value())
                out += "process " + std::to_string(i) + " " + it.key().toStdString() + ": \"" +
                       got[i].value(it.key()).toStdString() + "\", not \"" + it.value().toStdString() + "\"; ";
    return out;
}

// The set of that name imported into the open editor as the operator does:
// "Import Job Settings", the set's folder and the set clicked, "Import".
::testing::AssertionResult importTheSet(const QString &name)
{
    QQuickItem *importIt = shown(QStringLiteral("importSettingsButton"), nullptr, {});
    if (!importIt)
        return ::testing::AssertionFailure() << "the editor offers no Import Job Settings";
    driver().click(importIt);
    if (!dialogShown(true, DialogTypes::DialogImportJobSettings))
        return ::testing::AssertionFailure() << "no Load Job Settings Item dialog";
    // Other tests store rows of the same name (materials, sets of their
    // own): the set is the one of that name the test stored last.
    const int folderId = stored(QStringLiteral("SELECT FolderID FROM Settings WHERE Name='%1' ORDER BY ID DESC LIMIT 1")
                                    .arg(QString(name).replace("'", "''")))
                             .toInt();
    QmlMaterialFolderModel *folders = ListManager::inst()->jobSettingsLibraryFolderModel();
    QQuickItem *folderList = findItem(driver().area(true), QStringLiteral("importFolders"));
    int folderRow = -1;
    if (!folderList || !QTest::qWaitFor([&] {
            for (int i = 0; i < folders->count(); ++i)
                if (folders->idAtIndex(i) == folderId)
                    folderRow = i;
            return folderRow >= 0;
        }, 5000))
        return ::testing::AssertionFailure() << "the dialog lists no folder " << folderId;
    QQuickItem *folderItem = nullptr;
    QMetaObject::invokeMethod(folderList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, folderItem), Q_ARG(int, folderRow));
    if (!folderItem)
        return ::testing::AssertionFailure() << "the folder's row is not shown";
    driver().click(settledOnScreen(folderItem));
    QQuickItem *row = shown(QStringLiteral("importRow"), "name", name);
    if (!row)
        return ::testing::AssertionFailure() << "the dialog lists no set " << name.toStdString();
    driver().click(row);
    if (!QTest::qWaitFor([&] { return ListManager::inst()->jobSettingsLibraryModel()->currentItemName() == name; }, 5000))
        return ::testing::AssertionFailure() << "a click does not choose the set";
    return clickAreaButton(true, QStringLiteral("saveButton"));
}

int addJobSettingsRaw(const QString &name, const QString &processes)
{
    return addRow(DBMain::inst().settingsTable(),
                  {{"Name", name}, {"FolderID", library().presets}, {"SubFolderID", library().wood},
                   {"GlobalSettings", Table::stringMapToXmlString({{"autoFocus", "1"}})}, {"ProcessSettings", processes}});
}

} // namespace

// The job's processes, named with quotes, markup characters, accents and
// another script, exported with "Export Job Settings" and read back by
// "Import Job Settings" into the job after its processes were changed: the
// stored set and the processes the import gives back are the exported ones,
// field by field; the same import a second time gives the same processes,
// none doubled; an import while another program holds the job database
// for writing imports all the same (it reads the list already shown) and
// stores nothing.
TEST(LibraryTabs, AnExportedSetImportedBackIsTheJobsProcessesFieldByField)
{
    QQuickItem *dialog = openTheJobsEditor();
    ASSERT_TRUE(dialog);
    auto *model = qobject_cast<QmlJobMaterialModel *>(dialog->property("model").value<QObject *>());
    ASSERT_TRUE(model && model->processModel());
    const auto processes = model->processModel();
    ASSERT_GE(processes->count(), 1);
    const QStringList odd = {QStringLiteral("Cut \"A\" & <b>"), QString::fromUtf8("Gravure \xc3\xa9t\xc3\xa9 'x'"),
                             QString::fromUtf8("\xd0\xa0\xd0\xb5\xd0\xb7 ]]> &amp;")};
    for (int i = 0; i < processes->count(); ++i) {
        auto process = std::dynamic_pointer_cast<QmlStructureProcess>(processes->at(i));
        ASSERT_TRUE(process);
        process->setProcessName(odd[i % odd.size()]);
        process->set(QStringLiteral("passes"), QString::number(3 + i));
        process->set(QStringLiteral("rasterSpeed"), QStringLiteral("12.5"));
    }
    const QList<QMap<QString, QString>> exported = processesOf(dialog);

    const QString name = QString::fromUtf8("Odd \"set\" <1> & \xe2\x98\x83");
    QQuickItem *exportIt = shown(QStringLiteral("exportSettingsButton"), nullptr, {});
    ASSERT_TRUE(exportIt);
    driver().click(exportIt);
    ASSERT_TRUE(dialogShown(true, DialogTypes::DialogExportJobSettings));
    QQuickItem *nameRow = findItem(driver().area(true), QStringLiteral("nameRow"));
    QQuickItem *input = nameRow ? textInputIn(nameRow) : nullptr;
    ASSERT_TRUE(input);
    ASSERT_TRUE(typeText(input, name));
    ASSERT_TRUE(clickAreaButton(true, QStringLiteral("saveButton")));
    const QString quoted = QString(name).replace(QLatin1String("'"), QLatin1String("''"));
    ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(quoted)) == "1", 10000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(true) == DialogTypes::DialogNone; }, 10000));

    // The stored set, read from the file.
    QList<QMap<QString, QString>> storedSet;
    for (const auto &p : QmlStructureProcess::parseProcessXmlDataSharedPtrs(
             stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name='%1'").arg(quoted)), nullptr, nullptr,
             false)) {
        QMap<QString, QString> m = p->settingsMap();
        m.remove(QStringLiteral("timeEstimation"));
        m.remove(QStringLiteral("thumbnails"));
        storedSet << m;
    }
    QList<QMap<QString, QString>> exportedStored = exported;
    for (auto &m : exportedStored)
        for (auto it = m.begin(); it != m.end();)
            it = storedSet.isEmpty() || storedSet[0].contains(it.key()) || it.value().isEmpty() ? std::next(it) : m.erase(it);
    EXPECT_EQ(differences(storedSet, exportedStored), "") << "the stored set";

    for (int i = 0; i < processes->count(); ++i) {
        auto process = std::dynamic_pointer_cast<QmlStructureProcess>(processes->at(i));
        process->setProcessName(QStringLiteral("changed"));
        process->set(QStringLiteral("passes"), QStringLiteral("1"));
    }
    ASSERT_NE(differences(processesOf(dialog), exported), "");
    ListManager::inst()->refreshJobSettingsLibrary();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round == 0 ? "first import" : round == 1 ? "the same import again" : "while the database is held");
        std::unique_ptr<DatabaseHeldElsewhere> held;
        if (round == 2) {
            held = std::make_unique<DatabaseHeldElsewhere>(DBMain::inst().path());
            ASSERT_TRUE(held->held());
        }
        ASSERT_TRUE(importTheSet(name));
        ASSERT_EVENTUALLY(differences(processesOf(dialog), exported) == "", 10000)
            << differences(processesOf(dialog), exported);
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJob));
        if (held)
            ASSERT_TRUE(held->release());
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(quoted)), "1");
    dialog->setProperty("closingDecided", true);
    driver().closeAll();
}

// Sets stored damaged (a process list cut short, one that is no XML, one
// with values of the wrong kind or out of any range) imported into the job:
// none imports anything: the job's processes stay as they were, and the
// editor does not take the job for changed.
TEST(LibraryTabs, ADamagedSetImportsNothingOrWhatItHolds)
{
    struct Case
    {
        const char *name, *processes;
        bool imports;
    };
    const Case cases[] = {
        {"Cut short", "<list><process processType=\"1\" processName=\"Short\" rasterSpeed=\"37\"", false},
        {"No XML", "\x01garbage<<", false},
        {"Empty list", "<list/>", false},
        // Values no dialog can set (the print would run others than shown).
        {"Wrong kinds", "<list><process processType=\"1\" processName=\"Kinds\" passes=\"-7\" rasterSpeed=\"fast\" "
                        "rasterPower=\"1e308\"/></list>", false},
    };
    for (const Case &c : cases)
        addJobSettingsRaw(QString::fromLatin1(c.name), QString::fromLatin1(c.processes));
    QQuickItem *dialog = openTheJobsEditor();
    ASSERT_TRUE(dialog);
    ListManager::inst()->refreshJobSettingsLibrary();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QMap<QString, QString>> before = processesOf(dialog);
        QVariant unsaved;
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)));
        const bool unsavedBefore = unsaved.toBool();
        LogCapture log;
        ASSERT_TRUE(importTheSet(QString::fromLatin1(c.name)));
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJob));
        if (!c.imports) {
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("Cannot import job settings")), 5000)
                << log.lines().join('\n').toStdString();
            EXPECT_EQ(differences(processesOf(dialog), before), "");
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)));
            EXPECT_EQ(unsaved.toBool(), unsavedBefore) << "a refused import counts as a change";
        }
    }
    dialog->setProperty("closingDecided", true);
    driver().closeAll();
}

// A set whose stored process list holds more processes than any job has
// (a damaged row, or one another program wrote), shown in the Job Settings
// tab and opened in its edit dialog: the program reads a bounded number of
// them and says so, and the dialog opens with them (the whole list was read
// each time the row was shown, a million processes taking gigabytes).
TEST(LibraryTabs, AHugeStoredProcessListIsReadBounded)
{
    const int bound = QmlStructureProcess::kMaxProcessesRead;
    QString processes = QStringLiteral("<list>");
    for (int i = 0; i < bound + 2000; ++i)
        processes += QStringLiteral("<process processType=\"2\" processName=\"p%1\"/>").arg(i);
    processes += QStringLiteral("</list>");
    // In a group of its own, shown whole.
    DBMain &db = DBMain::inst();
    const int bulk = addRow(db.table(QStringLiteral("MaterialSubfolders")), {{"Name", "Bulk"}});
    QSqlQuery query(db.database());
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE MaterialFolders SET Subfolders='%1' WHERE ID=%2")
                               .arg(Table::intListToXmlString({library().wood, library().acrylic, bulk}))
                               .arg(library().presets)));
    addRow(db.settingsTable(), {{"Name", "Huge"}, {"FolderID", library().presets}, {"SubFolderID", bulk},
                                {"ProcessSettings", processes}});
    QmlJobSettingsModel *list = ListManager::inst()->jobSettingsModel();
    LogCapture log;
    ASSERT_TRUE(showJobSettings());
    ASSERT_TRUE(openGroup(QStringLiteral("Bulk")));
    ASSERT_TRUE(chooseRow(list, QStringLiteral("Huge")));
    driver().click(headerButton("editItem"));
    ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJobSettings));
    QQuickItem *dialog = qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>());
    ASSERT_TRUE(dialog);
    auto *model = qobject_cast<QmlJobMaterialModel *>(dialog->property("model").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_EVENTUALLY(model->processModel() && model->processModel()->count() > 0, 30000);
    EXPECT_EQ(model->processModel()->count(), bound);
    EXPECT_TRUE(log.contains(QStringLiteral("the rest of it is not read")));
    dialog->setProperty("closingDecided", true);
    driver().closeAll();
}

// Materials stored damaged (a process list cut short, values of the wrong
// kind or beyond any range) or named with quotes, markup and accents,
// imported into the job's first process as the operator does ("Import
// Material Settings" on the process, the material, "Import"): a material
// without a process imports nothing and the process stays as it was; the
// others give the process their values as stored and their name, which the
// job's Save stores as it reads.
TEST(LibraryTabs, ADamagedOrOddlyNamedMaterialImportsNothingOrWhatItHolds)
{
    QQuickItem *dialog = openTheJobsEditor();
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(processesOf(dialog).isEmpty());
    const QString type = processesOf(dialog)[0].value(QStringLiteral("processType"));
    struct Case
    {
        QString name, processes;
        bool imports;
    };
    const QString odd = QString::fromUtf8("Oak <\"6\" mm> & \xc3\xbc 'x'");
    const QList<Case> cases = {
        {QStringLiteral("Cut short"), QStringLiteral("<list><process processType=\"%1\" rasterPower=\"37\"").arg(type), false},
        // Values no dialog can set (the print would run others than shown).
        {QStringLiteral("Out of kind"),
         QStringLiteral("<list><process processType=\"%1\" rasterPower=\"fast\" passes=\"99999999999999999999\"/></list>").arg(type),
         false},
        {odd, QStringLiteral("<list><process processType=\"%1\" rasterPower=\"41\" passes=\"2\"/></list>").arg(type), true},
    };
    for (const Case &c : cases)
        addRow(DBMain::inst().settingsTable(), {{"Name", c.name}, {"FolderID", library().boards},
                                                {"MachineID", g_machineId}, {"ProcessSettings", c.processes}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QQuickItem *tab = findItem(dialog, QStringLiteral("editTab1"));
        ASSERT_TRUE(tab);
        driver().click(tab);
        ASSERT_EVENTUALLY(dialog->property("currentEditTab").toInt() == 1, 5000);
        QQuickItem *list = shown(QStringLiteral("processList"), nullptr, {});
        QQuickItem *row = nullptr;
        ASSERT_TRUE(list);
        ASSERT_EVENTUALLY((row = findItem(list, QStringLiteral("processListRow0"))) && row->isVisible(), 5000);
        driver().click(settledOnScreen(row));
        ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == 0, 5000);
        QQuickItem *importIt = shown(QStringLiteral("importButton"), nullptr, {});
        ASSERT_TRUE(importIt) << "no material import on the process";
        const QList<QMap<QString, QString>> before = processesOf(dialog);
        driver().click(importIt);
        ASSERT_EVENTUALLY(driver().shownType(true) >= DialogTypes::DialogImportMaterialEngrave
                              && driver().shownType(true) <= DialogTypes::DialogImportMaterialVector, 10000);
        ListManager::inst()->refreshLibrary();
        QQuickItem *material = shown(QStringLiteral("importRow"), "name", c.name);
        ASSERT_TRUE(material) << "the library does not offer the material";
        driver().click(material);
        ASSERT_EVENTUALLY(ListManager::inst()->libraryModel()->currentItemName() == c.name, 5000);
        LogCapture log;
        ASSERT_TRUE(clickAreaButton(true, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(driver().shownType(true) == DialogTypes::DialogNone, 10000);
        if (!c.imports) {
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("Cannot import material")), 5000)
                << log.lines().join('\n').toStdString();
            EXPECT_EQ(differences(processesOf(dialog), before), "");
            continue;
        }
        ASSERT_EVENTUALLY(processesOf(dialog)[0].value(QStringLiteral("processName")) == c.name, 5000)
            << processesOf(dialog)[0].value(QStringLiteral("processName")).toStdString();
        const QList<QMap<QString, QString>> after = processesOf(dialog);
        EXPECT_EQ(after[0].value(QStringLiteral("rasterPower")).toDouble(), 41.0);
        EXPECT_EQ(after[0].value(QStringLiteral("passes")), QStringLiteral("2"));
        for (int i = 1; i < after.size(); ++i)
            EXPECT_EQ(differences({after[i]}, {before[i]}), "") << "process " << i << " changed";
    }
    // Saved, the odd name reads back as it was typed.
    ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
    QString storedList;
    ASSERT_EVENTUALLY((storedList = stored(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON "
                                                          "s.ID = j.SettingsID WHERE j.ID=%1").arg(program().jobId)))
                          .contains(QLatin1String("41")),
                      20000);
    const auto read = QmlStructureProcess::parseProcessXmlDataSharedPtrs(storedList, nullptr, nullptr, false);
    ASSERT_FALSE(read.empty()) << storedList.toStdString();
    EXPECT_EQ(read.front()->settingsMap().value(QStringLiteral("processName")).toStdString(), odd.toStdString());
    driver().closeAll();
}

// "From Uncategorized" clicked on an open group of a job folder: in the
// Organize Jobs dialog the operator picks two loose jobs by clicks and takes
// one back by a second click on it. Meanwhile the dashboard tells of a job
// it filed into the folder's other group (the link's command 2), and the
// job list turns to that group to show it. Ok files only the job left
// picked, into the group the dialog was opened from; the others stay
// uncategorized, the arrived job where it was filed.
TEST(LibraryTabs, OrganizeJobsFilesThePickedJobsIntoTheGroupItWasOpenedFrom)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int box = addRow(db.table("JobSubfolders"), {{"Name", "Box"}});
    const int inbox = addRow(db.table("JobSubfolders"), {{"Name", "Inbox"}});
    const int folder = addRow(db.table("JobFolders"),
                              {{"Name", "Orders"}, {"Subfolders", Table::intListToXmlString({box, inbox})}});
    const auto addJob = [&](const QString &name, int folderId, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    const int boxed = addJob("Boxed order", folder, box);
    std::map<QString, int> loose;
    for (const char *name : {"Loose north", "Loose middle", "Loose south"})
        loose[QLatin1String(name)] = addJob(QLatin1String(name), 0, 0);
    const auto filedAt = [](int id) {
        return stored(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE ID = %1").arg(id));
    };

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    QmlJobModel *uncat = lists->uncatModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *orders = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Orders"));
    ASSERT_TRUE(orders) << "the folder column shows no Orders";
    driver().click(orders);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
    ASSERT_TRUE(openGroup(QStringLiteral("Box")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs->indexOfRow(boxed, false) >= 0; }, 5000));

    QQuickItem *fromUncategorized = shown(QStringLiteral("addFromUncategorized"), nullptr, {});
    ASSERT_TRUE(fromUncategorized);
    driver().click(fromUncategorized);
    ASSERT_TRUE(dialogShown(false, DialogTypes::DialogAddFromUncat));

    // A row of the dialog, shown picked or not.
    const auto picked = [&](const QString &name) {
        QQuickItem *row = shown(QStringLiteral("itemRow"), "name", name, 5000);
        return row && row->property("isSelected").toBool();
    };
    const auto clickRow = [&](const QString &name, bool pickedAfter) {
        QQuickItem *row = shown(QStringLiteral("itemRow"), "name", name);
        if (!row)
            return ::testing::AssertionFailure() << "the dialog shows no row " << name.toStdString();
        driver().clickAt(row, QPointF(std::min(180.0, row->width() / 3), 16));
        const int at = uncat->indexOfRow(loose.at(name), false);
        if (!QTest::qWaitFor([&] { return picked(name) == pickedAfter; }, 5000)
            || uncat->dataAtIndex(at, "Selected").toBool() != pickedAfter)
            return ::testing::AssertionFailure() << "a click on " << name.toStdString() << " leaves it "
                                                 << (pickedAfter ? "not picked" : "picked");
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(clickRow(QStringLiteral("Loose north"), true));
    ASSERT_TRUE(clickRow(QStringLiteral("Loose middle"), true));
    EXPECT_TRUE(clickRow(QStringLiteral("Loose middle"), false));
    EXPECT_TRUE(picked(QStringLiteral("Loose north")));
    EXPECT_FALSE(picked(QStringLiteral("Loose south")));

    // The dashboard files a job into the folder's other group and says so.
    const int arrived = addJob("Arrived order", folder, inbox);
    program().dashboard->write(QStringLiteral("2"), QVariantList{arrived});
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0; }, 10000))
        << "the job list does not show the job that arrived";
    ASSERT_EQ(driver().shownType(false), int(DialogTypes::DialogAddFromUncat)) << "the dialog closed meanwhile";

    ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 10000));
    EXPECT_EQ(filedAt(loose.at(QStringLiteral("Loose north"))), QStringLiteral("%1/%2").arg(folder).arg(box));
    EXPECT_EQ(filedAt(loose.at(QStringLiteral("Loose middle"))), QStringLiteral("0/0")) << "taken back, yet filed";
    EXPECT_EQ(filedAt(loose.at(QStringLiteral("Loose south"))), QStringLiteral("0/0"));
    EXPECT_EQ(filedAt(arrived), QStringLiteral("%1/%2").arg(folder).arg(inbox));
    EXPECT_EQ(filedAt(boxed), QStringLiteral("%1/%2").arg(folder).arg(box));
}

// In Organize Jobs the list of loose jobs is scrolled the way a list is
// scrolled by the pointer: a job row pressed and carried up, then let go. A
// pick is made by a click only: the job carried is not picked by it, and Ok
// files the job clicked and nothing else. (Carrying a row picked it, or
// took its pick back, unseen once the list had scrolled; Ok then filed a
// job the operator never clicked.)
TEST(LibraryTabs, OrganizeJobsScrolledByThePointerPicksOnlyTheJobsClicked)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int rack = addRow(db.table("JobSubfolders"), {{"Name", "Rack"}});
    const int folder =
        addRow(db.table("JobFolders"), {{"Name", QStringLiteral("Racks %1").arg(rack)},
                                        {"Subfolders", Table::intListToXmlString({rack})}});
    const auto addJob = [&](const QString &name, int folderId, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    addJob("Racked order", folder, rack);
    const int clicked = addJob("Loose clicked", 0, 0);
    const int carried = addJob("Loose carried", 0, 0);
    // The loose job left is taken away again: the uncategorized jobs the
    // later tests open are listed as they were.
    auto removed = qScopeGuard([&] {
        QSqlQuery query(db.database());
        query.exec(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(carried));
    });
    const auto filedAt = [](int id) {
        return stored(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE ID = %1").arg(id));
    };

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    QmlJobModel *uncat = lists->uncatModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *racks = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Racks %1").arg(rack));
    ASSERT_TRUE(racks);
    driver().click(racks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
    ASSERT_TRUE(openGroup(QStringLiteral("Rack")));
    QQuickItem *fromUncategorized = shown(QStringLiteral("addFromUncategorized"), nullptr, {});
    ASSERT_TRUE(fromUncategorized);
    driver().click(fromUncategorized);
    ASSERT_TRUE(dialogShown(false, DialogTypes::DialogAddFromUncat));

    const auto picked = [&](int id) { return uncat->dataAtIndex(uncat->indexOfRow(id, false), "Selected").toBool(); };
    QQuickItem *row = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Loose clicked"));
    ASSERT_TRUE(row);
    driver().clickAt(row, QPointF(std::min(180.0, row->width() / 3), 16));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked(clicked); }, 5000)) << "a click does not pick the job";

    // Pressed on its name and carried up past its top, let go there.
    row = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Loose carried"));
    ASSERT_TRUE(row);
    QWindow *view = window().view();
    QPoint at = row->mapToScene(QPointF(std::min(180.0, row->width() / 3), row->height() / 2)).toPoint();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 12; ++step) {
        at.ry() -= 10;
        QTest::mouseMove(view, at, 20);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(picked(carried)) << "carrying the row picked its job";
    EXPECT_TRUE(picked(clicked)) << "carrying another row took the clicked job's pick back";
    QQuickItem *carriedRow = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Loose carried"), 2000);
    EXPECT_TRUE(carriedRow && !carriedRow->property("isSelected").toBool()) << "the carried job is shown picked";

    ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 10000));
    EXPECT_EQ(filedAt(clicked), QStringLiteral("%1/%2").arg(folder).arg(rack));
    EXPECT_EQ(filedAt(carried), QStringLiteral("0/0")) << "a job the operator never clicked was filed";
}

// A job chosen by a click and deleted with the list's Delete: while the
// question is open the dashboard tells of a job it filed into the folder's
// other group (the link's command 2), and the list turns to that group to
// show it. Yes deletes the job the question was asked about, stored and
// listed, and nothing else; the operator's answer is not lost on a list
// read again.
TEST(LibraryTabs, ADeleteAnsweredWhileAJobArrivesDeletesTheJobAskedAbout)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int shelf = addRow(db.table("JobSubfolders"), {{"Name", "Shelf"}});
    const int arrivals = addRow(db.table("JobSubfolders"), {{"Name", "Arrivals"}});
    const int folder = addRow(db.table("JobFolders"),
                              {{"Name", "Deliveries"}, {"Subfolders", Table::intListToXmlString({shelf, arrivals})}});
    const auto addJob = [&](const QString &name, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        const int dataId = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg/>")}, {"OriginalJobData", QByteArray()}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folder}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", dataId}, {"Printed", "0"}});
    };
    const int doomed = addJob("Doomed order", shelf);
    const int kept = addJob("Kept order", shelf);
    const auto count = [](const char *table, const QString &where) {
        return stored(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(QLatin1String(table), where));
    };
    const QString doomedSettings = stored(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(doomed));
    const QString doomedData = stored(QStringLiteral("SELECT JobDataID FROM Jobs WHERE ID = %1").arg(doomed));

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *deliveries = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Deliveries"));
    ASSERT_TRUE(deliveries);
    driver().click(deliveries);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
    ASSERT_TRUE(openGroup(QStringLiteral("Shelf")));
    ASSERT_TRUE(chooseRow(jobs, QStringLiteral("Doomed order")));
    ASSERT_EQ(jobs->currentItemId(), doomed);

    // The question answered by a click on its Yes once the job that arrived
    // meanwhile is listed.
    Config::inst().setNoDelConfirmItems(false);
    int arrived = -1;
    YesOnceMeanwhile question([&] {
        arrived = addJob("Arrived order", arrivals);
        program().dashboard->write(QStringLiteral("2"), QVariantList{arrived});
        if (!QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0; }, 10000))
            ADD_FAILURE() << "the job list does not show the job that arrived";
    });
    QQuickItem *del = headerButton("deleteItem");
    ASSERT_TRUE(del && del->isEnabled());
    driver().click(del);
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered(); }, 15000))
        << (question.asked() ? "not answered" : "no question asked");

    EXPECT_EQ(count("Jobs", QStringLiteral("ID = %1").arg(doomed)), "0") << "the job asked about is still stored";
    EXPECT_EQ(count("Settings", QStringLiteral("ID = %1").arg(doomedSettings)), "0");
    EXPECT_EQ(count("JobData", QStringLiteral("ID = %1").arg(doomedData)), "0");
    EXPECT_EQ(count("Jobs", QStringLiteral("ID IN (%1, %2)").arg(kept).arg(arrived)), "2");
    EXPECT_LT(jobs->indexOfRow(doomed, false), 0) << "the deleted job is still listed";
    EXPECT_GE(jobs->indexOfRow(arrived, false), 0);
}

// A job chosen and deleted with the list's Delete: while the question is
// open the dashboard records a print of it (SQL statements as its
// stand-in: the job's settings row becomes the print's record, named in its
// history, and the job goes on with a copy) and tells so. Yes deletes the
// job with its drawing and the settings it went on with; the print's record
// that the machine's history names stays, and no settings row is left that
// nothing names.
TEST(LibraryTabs, ADeleteAnsweredWhileItsPrintIsRecordedTakesTheSettingsItWentOnWith)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int shelf = addRow(db.table("JobSubfolders"), {{"Name", "Bench"}});
    const int folder =
        addRow(db.table("JobFolders"), {{"Name", "Printed meanwhile"}, {"Subfolders", Table::intListToXmlString({shelf})}});
    const int settingsId = addRow(db.settingsTable(), {{"Name", "Plaque"}, {"ProcessSettings", kEngrave},
                                                       {"GlobalSettings", Table::stringMapToXmlString({})}});
    const int dataId = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg/>")}, {"OriginalJobData", QByteArray()}});
    const int doomed = addRow(db.jobTable(), {{"Name", "Plaque"}, {"FolderID", folder}, {"SubFolderID", shelf},
                                              {"SettingsID", settingsId}, {"JobDataID", dataId}, {"Printed", "0"}});
    const auto count = [](const char *table, const QString &where) {
        return stored(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(QLatin1String(table), where)).toInt();
    };

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *place = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Printed meanwhile"));
    ASSERT_TRUE(place);
    driver().click(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
    ASSERT_TRUE(openGroup(QStringLiteral("Bench")));
    ASSERT_TRUE(chooseRow(jobs, QStringLiteral("Plaque")));
    ASSERT_EQ(jobs->currentItemId(), doomed);

    Config::inst().setNoDelConfirmItems(false);
    QString wentOnWith;
    YesOnceMeanwhile question([&] {
        QSqlQuery sql(db.database());
        const QString history =
            Table::stringPairListToXmlString({qMakePair(QStringLiteral("1"), QString::number(settingsId))});
        const bool written =
            sql.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && sql.exec(QStringLiteral("INSERT INTO Settings (Name, ProcessSettings, GlobalSettings, PrintDate) "
                                       "SELECT Name, ProcessSettings, GlobalSettings, strftime('%s', 'now') "
                                       "FROM Settings WHERE ID = %1").arg(settingsId))
            && sql.exec(QStringLiteral("UPDATE Settings SET SortID = ID WHERE ID = last_insert_rowid()"))
            && sql.exec(QStringLiteral("UPDATE Jobs SET Printed = strftime('%s', 'now'), SettingsHistory = '%1', "
                                       "SettingsID = (SELECT max(ID) FROM Settings) WHERE ID = %2")
                            .arg(history)
                            .arg(doomed))
            && sql.exec(QStringLiteral("COMMIT"));
        if (!written)
            ADD_FAILURE() << "the print was not recorded: " << sql.lastError().text().toStdString();
        wentOnWith = stored(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(doomed));
        program().dashboard->write(QStringLiteral("20"), QVariantList{});
        if (!QTest::qWaitFor([&] { return jobs->dataAtIndex(jobs->indexOfRow(doomed, false), "SettingsID").toString()
                                          == wentOnWith; },
                             10000))
            ADD_FAILURE() << "the job list does not show the print";
    });
    QQuickItem *del = headerButton("deleteItem");
    ASSERT_TRUE(del && del->isEnabled());
    driver().click(del);
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered(); }, 15000))
        << (question.asked() ? "not answered" : "no question asked");

    EXPECT_EQ(count("Jobs", QStringLiteral("ID = %1").arg(doomed)), 0) << "the job asked about is still stored";
    EXPECT_EQ(count("JobData", QStringLiteral("ID = %1").arg(dataId)), 0);
    EXPECT_EQ(count("Settings", QStringLiteral("ID = %1").arg(wentOnWith)), 0)
        << "the settings the job went on with are left, named by nothing";
    EXPECT_EQ(count("Settings", QStringLiteral("ID = %1").arg(settingsId)), 1) << "the print's record was deleted";
    EXPECT_LT(jobs->indexOfRow(doomed, false), 0) << "the deleted job is still listed";
}

// A group deleted with its own Delete button: while the question is open
// the dashboard tells of a job it filed into the group above it, and the
// list turns to that group, so the rows under the deleted one's place move
// down. Yes deletes the group asked about and its jobs (the program goes
// on), and the list shows what is stored: the deleted group gone, the group
// above it with its jobs.
TEST(LibraryTabs, AGroupDeletedWhileAJobArrivesAboveItIsTheOneGoneFromTheList)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int above = addRow(db.table("JobSubfolders"), {{"Name", "Incoming"}});
    const int doomed = addRow(db.table("JobSubfolders"), {{"Name", "Old stock"}});
    const int folder = addRow(db.table("JobFolders"),
                              {{"Name", "Warehouse"}, {"Subfolders", Table::intListToXmlString({above, doomed})}});
    const auto addJob = [&](const QString &name, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folder}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    const int waiting = addJob("Waiting order", above);
    const int old = addJob("Old order", doomed);

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *warehouse = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Warehouse"));
    ASSERT_TRUE(warehouse);
    driver().click(warehouse);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
    ASSERT_TRUE(openGroup(QStringLiteral("Old stock")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs->indexOfRow(old, false) >= 0; }, 5000));
    QQuickItem *group = shown(QStringLiteral("groupRow"), "name", QStringLiteral("Old stock"));
    ASSERT_TRUE(group);
    QList<QQuickItem *> buttons;
    visibleNamed(group, QStringLiteral("deleteSubfolder"), buttons);
    ASSERT_EQ(buttons.size(), 1) << "the open group shows no Delete";
    QQuickItem *del = buttons.first();
    ASSERT_TRUE(QTest::qWaitFor([&] { return del->isEnabled() && del->opacity() >= 1; }, 5000));

    Config::inst().setNoDelConfirmSubfolders(false);
    int arrived = -1;
    YesOnceMeanwhile question([&] {
        arrived = addJob("Arrived order", above);
        program().dashboard->write(QStringLiteral("2"), QVariantList{arrived});
        if (!QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0; }, 10000))
            ADD_FAILURE() << "the job list does not show the job that arrived";
    });
    driver().click(del);
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered(); }, 15000)) << "no question answered";

    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM JobSubfolders WHERE ID = %1").arg(doomed)), "0");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(old)), "0");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID IN (%1, %2)").arg(waiting).arg(arrived)), "2");
    // The list as shown: headings and the jobs under the open one.
    QStringList shownRows;
    for (int i = 0; i < jobs->count(); ++i)
        shownRows << (jobs->isFolderRow(i) ? QStringLiteral("[%1]") : QStringLiteral("%1"))
                         .arg(jobs->dataAtIndex(i, "Name").toString());
    EXPECT_FALSE(shownRows.contains(QStringLiteral("[Old stock]"))) << shownRows.join(", ").toStdString();
    EXPECT_TRUE(shownRows.contains(QStringLiteral("[Incoming]"))) << shownRows.join(", ").toStdString();
    EXPECT_LT(jobs->indexOfRow(old, false), 0) << shownRows.join(", ").toStdString();
    for (int i = 0; i < jobs->count(); ++i)
        if (!jobs->isFolderRow(i))
            EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1")
                                 .arg(jobs->dataAtIndex(i, "ID").toInt())),
                      "1")
                << "listed, not stored: " << shownRows.at(i).toStdString();
    // The group above is opened again by a click, with its jobs.
    ASSERT_TRUE(openGroup(QStringLiteral("Incoming")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0 && jobs->indexOfRow(waiting, false) >= 0; },
                                5000));
}

// A folder deleted with the folder column's Delete: while the question is
// open a save of a job of another folder finishes (as a save writing a big
// drawing in the background does) and the column turns to that folder to
// show it. Yes deletes the folder the question was asked about, not the one
// chosen by then; the other folder and its job are kept.
TEST(LibraryTabs, AFolderDeletedWhileASaveEndsElsewhereIsTheOneAskedAbout)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const auto addFolder = [&](const QString &name, int *subfolder) {
        *subfolder = addRow(db.table("JobSubfolders"), {{"Name", name + " box"}});
        return addRow(db.table("JobFolders"), {{"Name", name}, {"Subfolders", Table::intListToXmlString({*subfolder})}});
    };
    const auto addJob = [&](const QString &name, int folderId, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    int keptBox = 0, emptiedBox = 0;
    const int keptFolder = addFolder(QStringLiteral("Regulars"), &keptBox);
    const int emptiedFolder = addFolder(QStringLiteral("Leftovers"), &emptiedBox);
    const int regular = addJob("Regular order", keptFolder, keptBox);
    const int leftover = addJob("Leftover order", emptiedFolder, emptiedBox);

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    lists->jobsModel()->setSearchText(QString());
    lists->jobsModel()->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    lists->populateJobFolderList(folders, 0, true);
    QQuickItem *leftovers = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("Leftovers"));
    ASSERT_TRUE(leftovers);
    driver().click(leftovers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return folders->currentId() == emptiedFolder; }, 5000));

    Config::inst().setNoDelConfirmItems(false);
    Config::inst().setNoDelConfirmSubfolders(false);
    YesOnceMeanwhile question([&] {
        // The save of the other folder's job tells the list it is done.
        const auto jobs = db.jobTable();
        if (jobs->selectFirst(QStringLiteral("ID"), regular, WHERE_EQUAL))
            emit lists->jobsModel()->signal_databaseSave(jobs->structure());
        if (!QTest::qWaitFor([&] { return folders->currentId() == keptFolder; }, 5000))
            ADD_FAILURE() << "the folder column stays on the folder asked about";
    });
    QQuickItem *del = headerButton("deleteFolder");
    ASSERT_TRUE(del && del->isEnabled());
    driver().click(del);
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered(); }, 15000)) << "no question answered";

    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM JobFolders WHERE ID = %1").arg(emptiedFolder)), "0");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(leftover)), "0");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM JobFolders WHERE ID = %1").arg(keptFolder)), "1")
        << "the folder chosen meanwhile was deleted";
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(regular)), "1")
        << "the job of the folder chosen meanwhile was deleted";
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM JobSubfolders WHERE ID = %1").arg(keptBox)), "1");
    EXPECT_LT(folders->indexOfItemWithId(emptiedFolder), 0) << "the deleted folder is still listed";
    EXPECT_GE(folders->indexOfItemWithId(keptFolder), 0) << "the kept folder is not listed";
    EXPECT_EQ(folders->currentId(), keptFolder) << "the folder chosen meanwhile is no longer chosen";
}

// "All Job Folders" lists a folder's jobs under the folder's heading,
// whatever their subfolders. A job of a subfolder dragged by the pointer
// onto the upper half of a job of the folder's own group goes before it,
// and stays in its subfolder: as stored, as listed, and as listed again.
// (It was filed by the subfolder of the job it was dropped on, left its
// own, and went after that job.)
TEST(LibraryTabs, AJobReorderedAmongAllFoldersStaysInItsSubfolder)
{
    driver().closeAll();
    DBMain &db = DBMain::inst();
    const int offcuts = addRow(db.table("JobSubfolders"), {{"Name", "Offcuts"}});
    const int folder =
        addRow(db.table("JobFolders"), {{"Name", "Workshop"}, {"Subfolders", Table::intListToXmlString({offcuts})}});
    const auto addJob = [&](const QString &name, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folder}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    addJob("Plate one", 0);
    addJob("Plate two", 0);
    const int tag = addJob("Offcut tag", offcuts);
    const QStringList reordered{"Plate one", "Offcut tag", "Plate two"};

    ASSERT_TRUE(clickTab(1));
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const auto listed = [&] {
        QStringList names;
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i))
                names << jobs->dataAtIndex(i, "Name").toString();
        return names;
    };
    const auto showAllFolders = [&]() -> ::testing::AssertionResult {
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
        QQuickItem *all = shownToClick(QStringLiteral("folderName"), "text", QStringLiteral("All Job Folders"));
        if (!all)
            return ::testing::AssertionFailure() << "no All Job Folders";
        driver().click(all);
        if (!QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == -1; }, 5000))
            return ::testing::AssertionFailure() << "All Job Folders is not chosen";
        return openGroup(QStringLiteral("Workshop"));
    };
    ASSERT_TRUE(showAllFolders());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().size() == 3; }, 5000)) << listed().join(", ").toStdString();
    // The group in the middle of the list, away from the margins where a
    // carried row scrolls the list (the folders of the other tests are
    // listed above it).
    emit jobs->setViewToIndex(jobs->indexOfRow(tag, false));
    QTest::qWait(200);
    QQuickItem *row = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Offcut tag"));
    QQuickItem *target = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Plate two"));
    ASSERT_TRUE(row && target);
    ASSERT_TRUE(dragRowAbove(row, target));

    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == reordered; }, 5000)) << listed().join(", ").toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT SubFolderID FROM Jobs WHERE ID = %1").arg(tag)).toInt(), offcuts)
        << "the job left its subfolder";
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(Name, ', ') FROM (SELECT Name FROM Jobs WHERE FolderID = %1 "
                                    "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(folder))
                  .toStdString(),
              reordered.join(", ").toStdString());
    ASSERT_TRUE(showAllFolders());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == reordered; }, 5000))
        << "read again: " << listed().join(", ").toStdString();
}

// Organize Jobs open with loose jobs picked by clicks; before Ok another
// program (the dashboard clearing its uncategorized jobs, or its job list
// removing a group or folder) removes a picked job, or the group or folder
// the dialog was opened from. Ok files the picked jobs that are still
// stored into a group that is still there and nothing else: a removed job
// is not written again, no job is filed into a group no list shows (it
// would be lost from sight), and the operator is told what was not filed.
TEST(LibraryTabs, OrganizeJobsAfterAPickedJobOrItsGroupWasRemovedFilesNothingWrongly)
{
    struct Case
    {
        const char *name;
        bool removeJob, removeGroup, removeFolder;
        const char *told;
    };
    const Case cases[] = {
        {"a picked job removed", true, false, false, "A picked job was removed meanwhile"},
        {"the group removed", false, true, false, "The group the jobs were to go to was removed meanwhile"},
        {"the folder removed", false, false, true, "The group the jobs were to go to was removed meanwhile"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        driver().closeAll();
        DBMain &db = DBMain::inst();
        const QString tag = QString::fromLatin1(c.name).split(' ').last();
        const int lid = addRow(db.table("JobSubfolders"), {{"Name", "Lid"}});
        const int base = addRow(db.table("JobSubfolders"), {{"Name", "Base"}});
        const QString folderName = QStringLiteral("Crates ") + tag;
        const int folder = addRow(db.table("JobFolders"),
                                  {{"Name", folderName}, {"Subfolders", Table::intListToXmlString({lid, base})}});
        const auto addJob = [&](const QString &name, int folderId, int subfolderId) {
            const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                               {"GlobalSettings", Table::stringMapToXmlString({})}});
            return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", subfolderId},
                                          {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
        };
        const int lidJob = addJob(QStringLiteral("Lid order ") + tag, folder, lid);
        const QString keptName = QStringLiteral("Loose kept ") + tag, goneName = QStringLiteral("Loose gone ") + tag;
        const int kept = addJob(keptName, 0, 0);
        const int gone = addJob(goneName, 0, 0);
        const auto filedAt = [](int id) {
            return stored(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE ID = %1").arg(id));
        };

        ASSERT_TRUE(clickTab(1));
        ListManager *lists = ListManager::inst();
        QmlJobModel *jobs = lists->jobsModel();
        jobs->setSearchText(QString());
        jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
        QQuickItem *crates = shownToClick(QStringLiteral("folderName"), "text", folderName);
        ASSERT_TRUE(crates);
        driver().click(crates);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == folder; }, 5000));
        ASSERT_TRUE(openGroup(QStringLiteral("Lid")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return jobs->indexOfRow(lidJob, false) >= 0; }, 5000));
        QQuickItem *fromUncategorized = shown(QStringLiteral("addFromUncategorized"), nullptr, {});
        ASSERT_TRUE(fromUncategorized);
        driver().click(fromUncategorized);
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogAddFromUncat));
        for (const QString &name : {keptName, goneName}) {
            QQuickItem *row = shown(QStringLiteral("itemRow"), "name", name);
            ASSERT_TRUE(row) << "the dialog shows no row " << name.toStdString();
            driver().clickAt(row, QPointF(std::min(180.0, row->width() / 3), 16));
            ASSERT_TRUE(QTest::qWaitFor([&] { QQuickItem *r = shown(QStringLiteral("itemRow"), "name", name, 1000);
                                              return r && r->property("isSelected").toBool(); }, 5000));
        }

        // Another program removes what the case names.
        if (c.removeJob)
            stored(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(gone));
        if (c.removeGroup) {
            stored(QStringLiteral("DELETE FROM Jobs WHERE SubFolderID = %1").arg(lid));
            stored(QStringLiteral("DELETE FROM JobSubfolders WHERE ID = %1").arg(lid));
            stored(QStringLiteral("UPDATE JobFolders SET Subfolders = '%1' WHERE ID = %2")
                       .arg(Table::intListToXmlString({base}))
                       .arg(folder));
        }
        if (c.removeFolder) {
            stored(QStringLiteral("DELETE FROM Jobs WHERE FolderID = %1").arg(folder));
            stored(QStringLiteral("DELETE FROM JobSubfolders WHERE ID IN (%1, %2)").arg(lid).arg(base));
            stored(QStringLiteral("DELETE FROM JobFolders WHERE ID = %1").arg(folder));
        }

        LogCapture log;
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 10000));
        EXPECT_EVENTUALLY_SHOWN(log.contains(QLatin1String(c.told)),
                                "not told: " << log.lines().join(QLatin1Char('\n')).toStdString());
        if (c.removeJob) {
            EXPECT_EQ(filedAt(kept), QStringLiteral("%1/%2").arg(folder).arg(lid));
            EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(gone)), "0")
                << "the removed job was written again";
            EXPECT_LT(jobs->indexOfRow(gone, false), 0) << "the removed job is listed";
        } else {
            // Nothing filed into a group that is gone: both stay loose.
            EXPECT_EQ(filedAt(kept), QStringLiteral("0/0")) << "filed into a removed group";
            EXPECT_EQ(filedAt(gone), QStringLiteral("0/0")) << "filed into a removed group";
        }
    }
}

// The job's editor with its name changed, left by Cancel: the question about
// the unsaved change answered Save stores the change on the job, Discard
// stores nothing. (Answered Save, the dialog read the job's row back from
// the list as it closed, before the save running in the background was
// applied, and the save stored the row without the change.)
TEST(LibraryTabs, AnUnsavedChangeAnsweredAtCancelIsStoredOrDropped)
{
    struct Case
    {
        const char *name;
        QDialogButtonBox::StandardButton answer;
        bool stored;
    };
    const Case cases[] = {{"Save", QDialogButtonBox::Save, true}, {"Discard", QDialogButtonBox::Discard, false}};
    const int coaster = program().jobId;
    const auto storedName = [&] { return stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(coaster)); };
    const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem *dialog = openTheJobsEditor();
        ASSERT_TRUE(dialog);
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        const QString renamed = QStringLiteral("Coaster answered ") + QLatin1String(c.name);
        ASSERT_TRUE(typeText(input, renamed));
        const QString storedBefore =
            stored(QStringLiteral("SELECT SettingsID || '|' || JobDataID FROM Jobs WHERE ID = %1").arg(coaster));
        LogCapture log;
        MessageDialog::setAutoAnswer(true, c.answer);
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("cancelButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        if (c.stored) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedName() == renamed; }, 10000))
                << "answered Save, the job is stored as \"" << storedName().toStdString() << "\"";
        } else {
            QTest::qWait(1000);
            EXPECT_EQ(storedName(), QStringLiteral("Coaster"));
        }
        EXPECT_EQ(stored(QStringLiteral("SELECT SettingsID || '|' || JobDataID FROM Jobs WHERE ID = %1").arg(coaster)),
                  storedBefore);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        // The job's name as the other tests know it.
        stored(QStringLiteral("UPDATE Jobs SET Name = 'Coaster' WHERE ID = %1").arg(coaster));
        ListManager::inst()->populateJobList();
    }
}

// The job's editor with its name changed, left by Cancel or by Escape: while
// the question about the unsaved change is open the dashboard tells of a job
// it filed into the same group (the link's command 2), and the list shows
// it. Save stores the change on the edited job, Discard stores nothing, and
// keep editing (Escape's question only) leaves the dialog open with the
// change; the job that arrived is stored as it came, whatever the answer.
// (Discard clicked closed no question: the message's buttons of neither the
// accepting nor the rejecting kind did nothing.)
TEST(LibraryTabs, AnUnsavedChangeAnsweredWhileAJobArrivesIsTheEditedJobs)
{
    struct Case
    {
        const char *name;
        bool byEscape;
        QDialogButtonBox::StandardButton answer;
    };
    const Case cases[] = {{"Cancel, Save", false, QDialogButtonBox::Save},
                          {"Cancel, Discard", false, QDialogButtonBox::Discard},
                          {"Escape, Save", true, QDialogButtonBox::Save},
                          {"Escape, Discard", true, QDialogButtonBox::Discard},
                          {"Escape, keep editing", true, QDialogButtonBox::Cancel}};
    DBMain &db = DBMain::inst();
    const int coaster = program().jobId;
    const auto rowOf = [](int id) {
        return stored(QStringLiteral("SELECT j.Name || '|' || j.FolderID || '|' || j.SubFolderID || '|' || s.Name || '|' "
                                     "|| s.ProcessSettings || '|' || d.JobData FROM Jobs j JOIN Settings s ON "
                                     "s.ID = j.SettingsID JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                          .arg(id));
    };
    const auto storedName = [&] { return stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(coaster)); };
    const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem *dialog = openTheJobsEditor();
        ASSERT_TRUE(dialog);
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        const QString renamed = QStringLiteral("Coaster renamed %1").arg(++n);
        ASSERT_TRUE(typeText(input, renamed));
        const QString coasterRefs =
            stored(QStringLiteral("SELECT SettingsID || '|' || JobDataID FROM Jobs WHERE ID = %1").arg(coaster));

        QmlJobModel *jobs = ListManager::inst()->jobsModel();
        int arrived = -1;
        QString arrivedRow;
        YesOnceMeanwhile question(
            [&] {
                const QString name = QStringLiteral("Arrived order %1").arg(n);
                const int settingsId =
                    addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                {"GlobalSettings", Table::stringMapToXmlString({})}});
                const int dataId = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg><g id=\"arrived\"/></svg>")},
                                                              {"OriginalJobData", QByteArray()}});
                arrived = addRow(db.jobTable(), {{"Name", name}, {"FolderID", 0}, {"SubFolderID", 0},
                                                 {"SettingsID", settingsId}, {"JobDataID", dataId}, {"Printed", "0"}});
                arrivedRow = rowOf(arrived);
                program().dashboard->write(QStringLiteral("2"), QVariantList{arrived});
                if (!QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0; }, 10000))
                    ADD_FAILURE() << "the job list does not show the job that arrived";
            },
            c.answer);
        if (c.byEscape) {
            input->setFocus(false);
            QTest::keyClick(window().view(), Qt::Key_Escape);
        } else {
            ASSERT_TRUE(clickAreaButton(false, QStringLiteral("cancelButton")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered(); }, 15000))
            << (question.asked() ? "not answered" : "no question asked");

        // Only keep editing leaves the dialog open: Save at Escape's question
        // saves and closes it, as Escape meant.
        const bool stays = c.answer == QDialogButtonBox::Cancel;
        if (stays) {
            QTest::qWait(500);
            ASSERT_EQ(frame()->property("primaryItem").value<QObject *>(), dialog) << "the dialog went away";
            EXPECT_EQ(nameField->property("text").toString(), renamed) << "the change is gone from the dialog";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        }
        if (c.answer == QDialogButtonBox::Save) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedName() == renamed; }, 10000))
                << "answered Save, the job is stored as \"" << storedName().toStdString() << "\"";
        } else {
            QTest::qWait(1000);
            EXPECT_EQ(storedName(), QStringLiteral("Coaster"));
        }
        EXPECT_EQ(stored(QStringLiteral("SELECT SettingsID || '|' || JobDataID FROM Jobs WHERE ID = %1").arg(coaster)),
                  coasterRefs);
        ASSERT_GT(arrived, 0);
        EXPECT_EQ(rowOf(arrived), arrivedRow) << "the job that arrived was changed";
        EXPECT_GE(jobs->indexOfRow(arrived, false), 0) << "the job that arrived is not listed";

        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        driver().closeAll();
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        // The fixture as the other tests know it.
        stored(QStringLiteral("UPDATE Jobs SET Name = 'Coaster' WHERE ID = %1").arg(coaster));
        stored(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(arrived));
        ListManager::inst()->populateJobList();
    }
}

namespace {

// The x of the drawing's element of that id as stored in the drawing text,
// with the transforms of it and of its ancestors ("" where it has none).
QString placeOf(const QString &drawing, const QString &id)
{
    QXmlStreamReader xml(drawing);
    QStringList transforms;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && !transforms.isEmpty())
            transforms.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        transforms << attributes.value(QStringLiteral("transform")).toString();
        if (attributes.value(QStringLiteral("id")) == id)
            return attributes.value(QStringLiteral("x")).toString() + QLatin1Char('|')
                   + transforms.filter(QRegularExpression(QStringLiteral("."))).join(QLatin1Char(' '));
    }
    return QString();
}

// The editor's processes as they would be stored.
QString docProcesses(QQuickItem *dialog)
{
    auto *model = qobject_cast<QmlJobMaterialModel *>(dialog->property("model").value<QObject *>());
    return model && model->processModel() ? QmlJobMaterialModel::serializeProcesses(model->processModel().get())
                                          : QString();
}

} // namespace

// A job edited and saved in an earlier session (its drawing moved, the
// drawing as it came in kept beside it), opened in the job's editor and
// renamed. Revert answered No changes nothing: the rename and the moved
// drawing stay in the editor, and a Discard at Cancel stores nothing.
// Answered Yes, the editor shows the drawing as it came in; that is a change
// of the job, asked about at Cancel: Save stores the reverted drawing,
// Discard stores nothing. So too while the dashboard files a job into the
// same group as Revert asks: the answer is for the job in the editor, and the
// job that arrived is stored as it came. (After a revert the editor took
// itself for unchanged, and Cancel dropped the revert without a word.)
TEST(LibraryTabs, ARevertAnsweredNoOrYesIsKeptUntilTheOperatorSaysOtherwise)
{
    struct Case
    {
        const char *name;
        bool rename;
        QDialogButtonBox::StandardButton revertAnswer;
        QDialogButtonBox::StandardButton cancelAnswer;
        bool jobArrives; // the dashboard files a job into the group while Revert asks
    };
    const Case cases[] = {{"No, then Discard", true, QDialogButtonBox::No, QDialogButtonBox::Discard, false},
                          {"Yes, then Save", false, QDialogButtonBox::Yes, QDialogButtonBox::Save, false},
                          {"Yes, then Discard", false, QDialogButtonBox::Yes, QDialogButtonBox::Discard, false},
                          {"No as a job arrives, then Discard", true, QDialogButtonBox::No, QDialogButtonBox::Discard, true},
                          {"Yes as a job arrives, then Save", true, QDialogButtonBox::Yes, QDialogButtonBox::Save, true}};
    DBMain &db = DBMain::inst();
    QList<int> arrivedJobs;
    const int coaster = program().jobId;
    const int dataId = program().jobDataId;
    const auto restore = qScopeGuard([&] {
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        stored(QStringLiteral("UPDATE JobData SET OriginalJobData = NULL WHERE ID = %1").arg(dataId));
        stored(QStringLiteral("UPDATE Jobs SET Name = 'Coaster' WHERE ID = %1").arg(coaster));
        for (int id : arrivedJobs)
            stored(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(id));
        giveTheJobItsDrawing();
        ListManager::inst()->populateJobList();
    });
    QFile file(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/tests/common/gui/fixtures/drawing.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray asItCame = file.readAll();
    QByteArray moved = asItCame;
    moved.replace("<rect id=\"red\" x=\"36\"", "<rect id=\"red\" x=\"300\"");
    ASSERT_NE(moved, asItCame);
    const auto storedDrawing = [&] {
        return stored(QStringLiteral("SELECT JobData FROM JobData WHERE ID = %1").arg(dataId));
    };
    const auto storedOriginal = [&] {
        return stored(QStringLiteral("SELECT coalesce(length(OriginalJobData), 0) FROM JobData WHERE ID = %1").arg(dataId));
    };
    const auto storedName = [&] { return stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(coaster)); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The job as an earlier session left it.
        ASSERT_TRUE(giveTheJobItsDrawing());
        {
            const auto data = DBMain::inst().jobDataTable();
            ASSERT_TRUE(data->selectFirst(QStringLiteral("ID"), dataId, WHERE_EQUAL));
            data->set(QStringLiteral("JobData"), moved);
            data->set(QStringLiteral("OriginalJobData"), asItCame);
            ASSERT_TRUE(data->saveEntry());
        }
        ASSERT_EQ(placeOf(storedDrawing(), QStringLiteral("red")), QStringLiteral("300|"));
        const QString originalLength = storedOriginal();
        ASSERT_EQ(originalLength, QString::number(asItCame.size()));

        QQuickItem *dialog = openTheJobsEditor(false);
        ASSERT_TRUE(dialog);
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        const QString renamed = QStringLiteral("Coaster kept");
        if (c.rename)
            ASSERT_TRUE(typeText(input, renamed));
        const QString shownName = c.rename ? renamed : QStringLiteral("Coaster");
        QQuickItem *revert = shown(QStringLiteral("revertButton"), "enabled", true);
        ASSERT_TRUE(revert) << "the editor offers no Revert";
        QObject *display = dialog->property("previewDisplay").value<QObject *>();
        ASSERT_TRUE(display);

        LogCapture log;
        int arrived = -1;
        QString arrivedRow;
        const auto rowOf = [](int id) {
            return stored(QStringLiteral("SELECT j.Name || '|' || s.ProcessSettings || '|' || d.JobData FROM Jobs j "
                                         "JOIN Settings s ON s.ID = j.SettingsID JOIN JobData d ON d.ID = j.JobDataID "
                                         "WHERE j.ID = %1")
                              .arg(id));
        };
        std::unique_ptr<YesOnceMeanwhile> question;
        if (c.jobArrives) {
            // By value: the question is answered after this block has ended.
            QmlJobModel *jobs = ListManager::inst()->jobsModel();
            question = std::make_unique<YesOnceMeanwhile>(
                [&, jobs] {
                    const QString name = QStringLiteral("Arrived during revert %1").arg(arrivedJobs.size());
                    const int settings = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                                     {"GlobalSettings", Table::stringMapToXmlString({})}});
                    const int data = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg><g id=\"arrived\"/></svg>")},
                                                                {"OriginalJobData", QByteArray()}});
                    arrived = addRow(db.jobTable(), {{"Name", name}, {"FolderID", 0}, {"SubFolderID", 0},
                                                     {"SettingsID", settings}, {"JobDataID", data}, {"Printed", "0"}});
                    arrivedJobs << arrived;
                    arrivedRow = rowOf(arrived);
                    program().dashboard->write(QStringLiteral("2"), QVariantList{arrived});
                    if (!QTest::qWaitFor([&] { return jobs->indexOfRow(arrived, false) >= 0; }, 10000))
                        ADD_FAILURE() << "the job list does not show the job that arrived";
                },
                c.revertAnswer);
        } else {
            MessageDialog::setAutoAnswer(true, c.revertAnswer);
        }
        driver().click(revert);
        if (question)
            ASSERT_TRUE(QTest::qWaitFor([&] { return question->answered(); }, 15000))
                << (question->asked() ? "not answered" : "no question asked");
        else
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("Revert Confirmation")), 10000);
        question.reset();
        if (c.revertAnswer == QDialogButtonBox::Yes)
            ASSERT_EVENTUALLY(display->property("svgLoaded").toBool() && !revert->isEnabled(), 15000)
                << "the drawing is not reverted";
        else
            QTest::qWait(1000);
        EXPECT_EQ(frame()->property("primaryItem").value<QObject *>(), dialog) << "the editor went away";
        EXPECT_EQ(nameField->property("text").toString(), shownName) << "the rename is gone from the editor";
        EXPECT_EQ(revert->isEnabled(), c.revertAnswer != QDialogButtonBox::Yes);

        MessageDialog::setAutoAnswer(true, c.cancelAnswer);
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("cancelButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        if (c.cancelAnswer == QDialogButtonBox::Save) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return placeOf(storedDrawing(), QStringLiteral("red")) == "36|"; }, 10000))
                << "answered Save, the red rectangle is stored at " << placeOf(storedDrawing(), "red").toStdString();
            EXPECT_EQ(storedOriginal(), QStringLiteral("0")) << "the reverted job still keeps a first form beside it";
        } else {
            QTest::qWait(1000);
            EXPECT_EQ(placeOf(storedDrawing(), QStringLiteral("red")), QStringLiteral("300|"));
            EXPECT_EQ(storedOriginal(), originalLength);
        }
        EXPECT_EQ(storedName(), c.rename && c.cancelAnswer == QDialogButtonBox::Save ? renamed : QStringLiteral("Coaster"));
        if (c.jobArrives) {
            ASSERT_GT(arrived, 0);
            EXPECT_EQ(rowOf(arrived), arrivedRow) << "the job that arrived was changed";
            stored(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(arrived));
        }
        // The fixture as the other cases know it.
        stored(QStringLiteral("UPDATE Jobs SET Name = 'Coaster' WHERE ID = %1").arg(coaster));
        ListManager::inst()->populateJobList();
    }
}

// A job of seventeen colours renamed in its editor, its process split by
// colour: the question whether to go on past sixteen colours answered No
// leaves the processes as they were and the rename in the editor, and a
// Discard at Cancel stores nothing; answered Yes, the process is split into
// one process a colour, and Save at Cancel stores them with the rename.
TEST(LibraryTabs, ASplitOfManyColoursAnsweredNoOrYesDoesWhatWasAnswered)
{
    struct Case
    {
        const char *name;
        QDialogButtonBox::StandardButton splitAnswer;
        QDialogButtonBox::StandardButton cancelAnswer;
    };
    const Case cases[] = {{"No, then Discard", QDialogButtonBox::No, QDialogButtonBox::Discard},
                          {"Yes, then Save", QDialogButtonBox::Yes, QDialogButtonBox::Save}};
    const int coaster = program().jobId;
    const int dataId = program().jobDataId;
    const int settingsId = program().settingsId;
    const QString processesBefore =
        stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settingsId));
    const auto restore = qScopeGuard([&] {
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        QSqlQuery query(DBMain::inst().database());
        query.prepare(QStringLiteral("UPDATE Settings SET ProcessSettings = ? WHERE ID = ?"));
        query.addBindValue(processesBefore);
        query.addBindValue(settingsId);
        query.exec();
        stored(QStringLiteral("UPDATE Jobs SET Name = 'Coaster' WHERE ID = %1").arg(coaster));
        giveTheJobItsDrawing();
        ListManager::inst()->populateJobList();
    });
    QByteArray drawing = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "width=\"8in\" height=\"6in\" viewBox=\"0 0 576 432\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    for (int i = 0; i < 17; ++i)
        drawing += QStringLiteral("<rect id=\"c%1\" x=\"%2\" y=\"36\" width=\"24\" height=\"24\" fill=\"#%3\"/>")
                       .arg(i)
                       .arg(20 + 30 * i)
                       .arg(QString::number(0x101010 * (i % 8) + 0x40 * (i / 8) + 0x200000, 16).rightJustified(6, '0'))
                       .toUtf8();
    drawing += "</page></pageSet></svg>";
    const auto processCount = [&](QQuickItem *dialog) {
        QObject *processes = dialog->property("processModel").value<QObject *>();
        return processes ? processes->property("count").toInt() : -1;
    };
    const auto storedName = [&] { return stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(coaster)); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The machine's default processes, made for the drawing as it opens.
        stored(QStringLiteral("UPDATE Settings SET ProcessSettings = '<list/>' WHERE ID = %1").arg(settingsId));
        ListManager::inst()->populateJobList();
        {
            const auto data = DBMain::inst().jobDataTable();
            ASSERT_TRUE(data->selectFirst(QStringLiteral("ID"), dataId, WHERE_EQUAL));
            data->set(QStringLiteral("JobData"), drawing);
            ASSERT_TRUE(data->saveEntry());
        }
        QQuickItem *dialog = openTheJobsEditor(false);
        ASSERT_TRUE(dialog);
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        const QString renamed = QStringLiteral("Coaster of many colours");
        ASSERT_TRUE(typeText(input, renamed));
        QQuickItem *processesTab = shown(QStringLiteral("editTab1"), nullptr, {});
        ASSERT_TRUE(processesTab);
        driver().click(processesTab);
        ASSERT_EVENTUALLY(dialog->property("currentEditTab").toInt() == 1, 5000);
        const int before = processCount(dialog);
        ASSERT_GT(before, 0);
        QQuickItem *split = nullptr;
        QObject *processes = dialog->property("processModel").value<QObject *>();
        for (int i = 0; i < before && !split; ++i) {
            processes->setProperty("currentIndex", i);
            QTest::qWait(200);
            split = shown(QStringLiteral("splitColorButton"), "enabled", true, 1000);
        }
        ASSERT_TRUE(split) << "no process of the job can be split";
        const QString processesShown = docProcesses(dialog);

        LogCapture log;
        MessageDialog::setAutoAnswer(true, c.splitAnswer);
        driver().click(split);
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Continue?")), 10000);
        if (c.splitAnswer == QDialogButtonBox::Yes) {
            ASSERT_EVENTUALLY(processCount(dialog) == before - 1 + 17, 10000)
                << processCount(dialog) << " processes, " << before << " before";
        } else {
            QTest::qWait(1000);
            EXPECT_EQ(processCount(dialog), before);
            EXPECT_EQ(docProcesses(dialog), processesShown) << "the processes changed";
        }
        EXPECT_EQ(frame()->property("primaryItem").value<QObject *>(), dialog) << "the editor went away";
        EXPECT_EQ(nameField->property("text").toString(), renamed) << "the rename is gone from the editor";
        const QString splitProcesses = docProcesses(dialog);

        MessageDialog::setAutoAnswer(true, c.cancelAnswer);
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("cancelButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        const auto storedProcesses = [&] {
            return stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settingsId));
        };
        if (c.cancelAnswer == QDialogButtonBox::Save) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedName() == renamed; }, 10000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedProcesses().count(QStringLiteral("<process ")) == before - 1 + 17; }, 10000))
                << storedProcesses().toStdString();
        } else {
            QTest::qWait(1000);
            EXPECT_EQ(storedName(), QStringLiteral("Coaster"));
            EXPECT_EQ(storedProcesses(), QStringLiteral("<list/>"));
        }
    }
}

// A job-settings set renamed in its editor, one of its processes with a
// query the query dialog cannot show (made of several): a click on the
// query asks whether to go on. Answered No, no query dialog opens; answered
// Yes, it opens and its Cancel leaves the query as it was. Either way the
// set's editor stays with the rename, and a Discard at its Cancel stores
// nothing.
TEST(LibraryTabs, AComplexQueryEditAnsweredNoOrYesLeavesTheSetsEditorAsItWas)
{
    const auto restore = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    for (const auto answer : {QDialogButtonBox::No, QDialogButtonBox::Yes}) {
        const bool yes = answer == QDialogButtonBox::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        const QString name = yes ? QStringLiteral("Poplar yes") : QStringLiteral("Poplar no");
        const int id = addJobSettings(name, library().acrylic);
        ASSERT_TRUE(showJobSettings());
        ASSERT_TRUE(openGroup(QStringLiteral("Acrylic")));
        QmlJobSettingsModel *list = ListManager::inst()->jobSettingsModel();
        ASSERT_TRUE(chooseRow(list, name));
        QQuickItem *edit = headerButton("editItem");
        ASSERT_TRUE(edit);
        driver().click(edit);
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJobSettings));
        auto *dialog = qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>());
        ASSERT_TRUE(dialog);
        const auto row = [&] {
            return stored(QStringLiteral("SELECT Name || '|' || ProcessSettings || '|' || GlobalSettings FROM Settings "
                                         "WHERE ID = %1")
                              .arg(id));
        };
        const QString storedBefore = row();
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        const QString renamed = name + QStringLiteral(" renamed");
        ASSERT_TRUE(typeText(input, renamed));

        // The query of two colours, as a set of an earlier version may hold.
        auto *model = qobject_cast<QmlJobMaterialModel *>(dialog->property("model").value<QObject *>());
        ASSERT_TRUE(model && model->processModel() && model->processModel()->count() >= 1);
        auto process = std::dynamic_pointer_cast<QmlStructureProcess>(model->processModel()->at(0));
        ASSERT_TRUE(process);
        process->setQuery(std::make_shared<NodeQueryUnion>(
            std::vector<std::shared_ptr<INodeQuery>>{
                std::make_shared<NodeQueryAttributeColor>(QColor(Qt::red), NodeQueryBase::Equal),
                std::make_shared<NodeQueryAttributeColor>(QColor(Qt::blue), NodeQueryBase::Equal)},
            NodeQueryBase::Equal));
        ASSERT_TRUE(process->queryIsComplex());
        const QString processesShown = docProcesses(dialog);
        QQuickItem *query = nullptr;
        ASSERT_EVENTUALLY((query = findItem(dialog, QStringLiteral("queryEditArea"))) && query->isVisible()
                              && query->isEnabled(),
                          5000);

        LogCapture log;
        MessageDialog::setAutoAnswer(true, answer);
        driver().click(settledOnScreen(query));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("complex process query")), 10000);
        if (yes) {
            ASSERT_TRUE(dialogShown(true, DialogTypes::DialogEditProcessQuery));
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
            ASSERT_TRUE(clickAreaButton(true, QStringLiteral("cancelButton")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(true) == DialogTypes::DialogNone; }, 10000))
            << "the query dialog stays";
        QTest::qWait(500);
        EXPECT_EQ(frame()->property("primaryItem").value<QObject *>(), dialog) << "the set's editor went away";
        EXPECT_EQ(nameField->property("text").toString(), renamed) << "the rename is gone from the editor";
        EXPECT_EQ(docProcesses(dialog), processesShown) << "the processes changed";

        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("cancelButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == DialogTypes::DialogNone; }, 15000));
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        QTest::qWait(500);
        EXPECT_EQ(row(), storedBefore);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    }
}

namespace {

// Every visible item below `from` that `matches`, in tree order.
void visibleMatching(QQuickItem *from, const std::function<bool(QQuickItem *)> &matches, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (matches(child))
            out << child;
        visibleMatching(child, matches, out);
    }
}

// The entry of that text chosen in a drop-down of the dialog: the drop-down
// clicked open, the entry clicked in its list.
::testing::AssertionResult chooseInDropDown(QQuickItem *dialog, const QString &comboName, const QString &entry)
{
    QQuickItem *combo = findItem(dialog, comboName);
    if (!combo || !settledOnScreen(combo))
        return ::testing::AssertionFailure() << "the dialog shows no " << comboName.toStdString();
    driver().click(combo);
    if (!QTest::qWaitFor([&] { return combo->property("popupVisible").toBool(); }, 5000))
        return ::testing::AssertionFailure() << comboName.toStdString() << " does not open";
    QList<QQuickItem *> choices;
    if (!QTest::qWaitFor(
            [&] {
                choices.clear();
                visibleMatching(window().view()->contentItem(),
                                [&](QQuickItem *i) {
                                    if (!i->inherits("QQuickItemDelegate"))
                                        return false;
                                    QList<QQuickItem *> texts;
                                    visibleMatching(i, [&](QQuickItem *t) {
                                        return t->inherits("QQuickText") && t->property("text").toString() == entry;
                                    }, texts);
                                    return !texts.isEmpty();
                                },
                                choices);
                return !choices.isEmpty() && settledOnScreen(choices.first(), 1000);
            },
            5000))
        return ::testing::AssertionFailure() << comboName.toStdString() << " offers no " << entry.toStdString();
    driver().click(choices.first());
    if (!QTest::qWaitFor([&] { return !combo->property("popupVisible").toBool(); }, 5000))
        return ::testing::AssertionFailure() << comboName.toStdString() << " stays open";
    return ::testing::AssertionSuccess();
}

// The names of the item rows the list draws chosen.
QStringList highlightedRows()
{
    QList<QQuickItem *> rows;
    visibleNamed(root(), QStringLiteral("itemRow"), rows);
    QStringList names;
    for (QQuickItem *row : rows)
        if (row->property("isSelected").toBool())
            names << row->property("name").toString();
    return names;
}

} // namespace

// The list sorted by creation date, by print date or by name, a job moved to
// another folder in its edit dialog (the folder chosen in its drop-down,
// Save): the list turns to that folder and opens the group the job is
// listed under there (its date's span, its first letter), the job shown
// and chosen. Saved again from the dialog, still open, the job is stored on
// its own row: the list shows each job of the group once. (The list opened
// the group that had the place of the job's subfolder number: "Today" for a
// folder's own group sorted by a date, none sorted by name, and the job was
// not to be seen. Empty date groups above the job's then went from the list
// after its row was chosen: the chosen row stayed on the place of another
// job, which the next save overwrote.)
TEST(LibraryTabs, AJobMovedToAnotherFolderWhileSortedIsShownInItsGroupThere)
{
    struct Case
    {
        const char *name;
        SortTypes::Sort_Types sort;
    };
    const Case cases[] = {{"Created", SortTypes::Sort_Types::SortCreation},
                          {"Printed", SortTypes::Sort_Types::SortPrint},
                          {"Name", SortTypes::Sort_Types::SortAlphabetical}};
    driver().closeAll();
    QFile fixture(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/tests/common/gui/fixtures/drawing.svg");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray drawing = fixture.readAll();
    DBMain &db = DBMain::inst();
    const qint64 day = 86400, now = QDateTime::currentSecsSinceEpoch();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    const auto restore = qScopeGuard([&] {
        driver().closeAll();
        jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
        Config::inst().setAutoCloseAfterSaveJM(true);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        driver().closeAll();
        const QString from = QStringLiteral("Shelf %1").arg(QLatin1String(c.name));
        const QString to = QStringLiteral("Cabinet %1").arg(QLatin1String(c.name));
        const int fromId = addRow(db.table("JobFolders"), {{"Name", from}, {"Subfolders", "<list/>"}});
        const int toId = addRow(db.table("JobFolders"), {{"Name", to}, {"Subfolders", "<list/>"}});
        const auto addJob = [&](const QString &name, int folderId, qint64 when) {
            const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                               {"GlobalSettings", Table::stringMapToXmlString({})}});
            const int dataId = addRow(db.jobDataTable(), {{"JobData", drawing}, {"OriginalJobData", QByteArray()}});
            return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", 0},
                                          {"SettingsID", settingsId}, {"JobDataID", dataId},
                                          {"CreationDate", QString::number(when)}, {"Printed", QString::number(when)}});
        };
        // Five days back: in the past week, after two empty groups.
        const int moved = addJob(QStringLiteral("Ledger"), fromId, now - 5 * day);
        for (const char *name : {"Keel 1", "Keel 2", "Keel 3"})
            addJob(QLatin1String(name), toId, now - 3 * day);
        const QString groupName = c.sort == SortTypes::Sort_Types::SortAlphabetical ? QStringLiteral("Letter: 'L'")
                                                                                    : QStringLiteral("Past Week");
        int group = ListManager::letterGroupOfName(QStringLiteral("Ledger"));
        for (const DateGroup &span : lists->dateGroups())
            if (c.sort != SortTypes::Sort_Types::SortAlphabetical && span.name == groupName)
                group = span.index;

        ASSERT_TRUE(clickTab(1));
        jobs->setSearchText(QString());
        jobs->setSortTypeInt(int(c.sort));
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
        QQuickItem *shelf = shownToClick(QStringLiteral("folderName"), "text", from);
        ASSERT_TRUE(shelf);
        driver().click(shelf);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == fromId; }, 5000));
        ASSERT_TRUE(openGroup(groupName));
        ASSERT_TRUE(chooseRow(jobs, QStringLiteral("Ledger")));
        driver().click(headerButton("editItem"));
        ASSERT_TRUE(dialogShown(false, DialogTypes::DialogEditJob));
        QQuickItem *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = qobject_cast<QQuickItem *>(frame()->property("primaryItem").value<QObject *>()))
                                                 && dialog->property("svgLoaded").toBool(); },
                                    30000));
        Config::inst().setAutoCloseAfterSaveJM(false);
        ASSERT_TRUE(chooseInDropDown(dialog, QStringLiteral("folderCombo"), to));
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT FolderID FROM Jobs WHERE ID = %1").arg(moved)) == QString::number(toId), 10000);
        EXPECT_EVENTUALLY_SHOWN(lists->jobFolderModel()->currentId() == toId, "the folder column shows folder "
                                                                                  << lists->jobFolderModel()->currentId());
        EXPECT_EVENTUALLY_SHOWN(jobs->currentSubfolderId() == group, "the open group is " << jobs->currentSubfolderId()
                                                                                         << ", not " << group);
        EXPECT_EVENTUALLY_SHOWN(jobs->isValidIndex(jobs->currentItemIndex()) && jobs->idAtIndex(jobs->currentItemIndex()) == moved,
                                "the moved job is not listed chosen");
        EXPECT_EVENTUALLY_SHOWN(highlightedRows() == QStringList{"Ledger"},
                                "the list draws chosen: " << highlightedRows().join(", ").toStdString());

        // Saved again, renamed, from the dialog still open.
        ASSERT_EQ(driver().shownType(false), DialogTypes::DialogEditJob) << "the dialog closed";
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *input = nameField ? textInputIn(nameField) : nullptr;
        ASSERT_TRUE(input);
        ASSERT_TRUE(typeText(input, QStringLiteral("Ledger B")));
        ASSERT_TRUE(clickAreaButton(false, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(moved)) == "Ledger B", 10000);
        QStringList listed;
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i))
                listed << jobs->dataAtIndex(i, QStringLiteral("Name")).toString();
        const QStringList expected = c.sort == SortTypes::Sort_Types::SortAlphabetical
                                         ? QStringList{"Ledger B"}
                                         : QStringList{"Ledger B", "Keel 1", "Keel 2", "Keel 3"};
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM Jobs WHERE FolderID = %1 "
                                        "ORDER BY Name)").arg(toId)),
                  "Keel 1,Keel 2,Keel 3,Ledger B");
        driver().closeAll();
    }
}

// The Material Settings tab, its groups always open: a material chosen by a
// click, and a group moved with its Move Up or Move Down past the chosen
// material's rows, or the chosen material's own group moved. The list draws
// the chosen material chosen, and the header's Move Up or Move Down moves
// that material within its group, as stored. (The list drew chosen the row
// that moved into the chosen one's place, and the header's move moved that
// row, a material of another group.)
TEST(LibraryTabs, AMaterialChosenWhileItsGroupsMoveStaysTheOneDrawnAndMoved)
{
    DBMain &db = DBMain::inst();
    library();
    const auto folders = db.table(QStringLiteral("MaterialFolders"));
    const int upper = addRow(folders, {{"Name", "Upper shelf"}, {"ForJobSettings", 0}, {"MachineID", g_machineId}});
    const int lower = addRow(folders, {{"Name", "Lower shelf"}, {"ForJobSettings", 0}, {"MachineID", g_machineId}});
    const auto add = [&](const char *name, int folder) {
        addRow(db.settingsTable(), {{"Name", name}, {"FolderID", folder}, {"MachineID", g_machineId},
                                    {"ProcessSettings", kEngrave}});
    };
    for (const char *name : {"Upper one", "Upper two"})
        add(name, upper);
    for (const char *name : {"Lower one", "Lower two", "Lower three"})
        add(name, lower);
    const auto storedOrder = [](int folder) {
        return stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE FolderID = %1 "
                                     "ORDER BY CAST(SortID AS INTEGER))").arg(folder));
    };
    const auto storedGroups = [&] {
        return stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM MaterialFolders WHERE ID IN (%1, %2) "
                                     "ORDER BY CAST(SortID AS INTEGER))").arg(upper).arg(lower));
    };
    ASSERT_TRUE(showMaterials());
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    struct Case
    {
        const char *chosen;
        const char *group;  // the group whose button is clicked
        const char *groupButton;
        const char *groups; // as stored after the group's move
        const char *itemButton;
        int folder;
        const char *order; // the chosen material's group as stored after its move
    };
    const Case cases[] = {
        {"Upper two", "Lower shelf", "moveSubfolderUp", "Lower shelf,Upper shelf", "moveItemUp", upper,
         "Upper two,Upper one"},
        {"Lower one", "Lower shelf", "moveSubfolderDown", "Upper shelf,Lower shelf", "moveItemDown", lower,
         "Lower two,Lower one,Lower three"},
    };
    // The row of that name brought to the middle of the list, as the
    // operator scrolls to it (the list holds the other tests' materials too).
    const auto centre = [&](const char *name, bool heading) {
        QList<QQuickItem *> lists;
        visibleNamed(root(), QStringLiteral("itemList"), lists);
        for (int i = 0; i < materials->count(); ++i)
            if (materials->isFolderRow(i) == heading && materials->dataAtIndex(i, "Name").toString() == QLatin1String(name))
                for (QQuickItem *list : lists)
                    if (list->property("model").value<QObject *>() == materials)
                        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        centre(c.chosen, false);
        ASSERT_TRUE(chooseRow(materials, QLatin1String(c.chosen)));
        centre(c.group, true);
        QQuickItem *group = shown(QStringLiteral("groupRow"), "name", QLatin1String(c.group));
        ASSERT_TRUE(group);
        QQuickItem *move = findItem(group, QLatin1String(c.groupButton));
        ASSERT_TRUE(move && move->isVisible() && move->isEnabled()) << "the group offers no " << c.groupButton;
        driver().click(settledOnScreen(move));
        ASSERT_EVENTUALLY(storedGroups() == QLatin1String(c.groups), 10000) << storedGroups().toStdString();
        EXPECT_EQ(materials->currentItemName(), QLatin1String(c.chosen));
        EXPECT_TRUE(QTest::qWaitFor([&] { return highlightedRows() == QStringList{QLatin1String(c.chosen)}; }, 5000))
            << "the list draws chosen: " << highlightedRows().join(", ").toStdString();

        QQuickItem *itemMove = headerButton(c.itemButton);
        ASSERT_TRUE(itemMove && itemMove->isEnabled()) << "no " << c.itemButton << " for the chosen material";
        driver().click(itemMove);
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedOrder(c.folder) == QLatin1String(c.order); }, 10000))
            << "stored: " << storedOrder(c.folder).toStdString();
        EXPECT_EQ(storedOrder(c.folder == upper ? lower : upper),
                  c.folder == upper ? QStringLiteral("Lower one,Lower two,Lower three") : QStringLiteral("Upper two,Upper one"))
            << "a material of the other group was moved";
        EXPECT_EQ(materials->currentItemName(), QLatin1String(c.chosen));
    }
}

// A material dragged by the pointer onto a material of another group that
// the dashboard's connection removed after the list was read: the drop is
// refused with a word to the operator, nothing stored changes, and the list
// read again no longer shows the removed one. (The drop did nothing, told
// nothing, and the removed material stayed listed to be dropped on again.)
TEST(LibraryTabs, ADropOnAMaterialAnotherProgramRemovedIsRefusedAndTold)
{
    DBMain &db = DBMain::inst();
    library();
    const auto folders = db.table(QStringLiteral("MaterialFolders"));
    const int left = addRow(folders, {{"Name", "Left bin"}, {"ForJobSettings", 0}, {"MachineID", g_machineId}});
    const int right = addRow(folders, {{"Name", "Right bin"}, {"ForJobSettings", 0}, {"MachineID", g_machineId}});
    const auto add = [&](const char *name, int folder) {
        return addRow(db.settingsTable(), {{"Name", name}, {"FolderID", folder}, {"MachineID", g_machineId},
                                           {"ProcessSettings", kEngrave}});
    };
    add("Left one", left);
    const int gone = add("Right one", right);
    add("Right two", right);
    const QString everyMaterial = QStringLiteral(
        "SELECT group_concat(ID || ':' || SortID || ':' || FolderID || ':' || Name, ',') FROM "
        "(SELECT * FROM Settings WHERE FolderID IN (%1, %2) ORDER BY ID)").arg(left).arg(right);
    ASSERT_TRUE(showMaterials());
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    materials->requestRefresh();
    const auto centre = [&](const char *name) {
        QList<QQuickItem *> lists;
        visibleNamed(root(), QStringLiteral("itemList"), lists);
        for (int i = 0; i < materials->count(); ++i)
            if (!materials->isFolderRow(i) && materials->dataAtIndex(i, "Name").toString() == QLatin1String(name))
                for (QQuickItem *list : lists)
                    if (list->property("model").value<QObject *>() == materials)
                        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
    };
    centre("Right one");
    QQuickItem *target = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Right one"));
    QQuickItem *dragged = shown(QStringLiteral("itemRow"), "name", QStringLiteral("Left one"));
    ASSERT_TRUE(target && dragged) << "the two materials are not on show together";

    // Removed by the other program's own connection, as the dashboard does.
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {db.path(), QStringLiteral("DELETE FROM Settings WHERE ID = %1;").arg(gone)});
    ASSERT_TRUE(tool.waitForFinished(30000) && tool.exitCode() == 0);
    const QString before = stored(everyMaterial);

    LogCapture log;
    const QString told = QStringLiteral("Another program may have removed the item");
    ASSERT_TRUE(dragRowAbove(settledOnScreen(dragged), settledOnScreen(target)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(told); }, 10000))
        << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(everyMaterial), before) << "the materials stored changed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return materials->indexOfRow(gone, false) < 0; }, 10000))
        << "the removed material is still listed";
    EXPECT_GE(materials->indexOfRow(materials->currentItemId(), false), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT FolderID FROM Settings WHERE Name = 'Left one'")), QString::number(left));
}

// The row of that name brought to the middle of its list, as the operator
// scrolls to it.
void centreRow(QmlJobMaterialModel *list, const QString &name)
{
    QList<QQuickItem *> lists;
    visibleNamed(root(), QStringLiteral("itemList"), lists);
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i) && list->dataAtIndex(i, "Name").toString() == name)
            for (QQuickItem *view : lists)
                if (view->property("model").value<QObject *>() == list)
                    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
}

// A job, a material or a set of job settings carried by the pointer above
// the first of its group while the dashboard tells of a change that has the
// list read again (a print taken into the group, a material changed there, a
// set added there, each written by the dashboard's own connection): the row
// goes where it was let go, as stored and as listed, and the list then shows
// the dashboard's row too, also when the change came as the row was pressed,
// before it moved. (The carried row was built anew under the pointer: the
// drop did nothing, told nothing, and the token stayed; a row pressed as
// the list was read again took no drag at all.)
TEST(LibraryTabs, ARowDroppedWhileTheListIsReadAgainGoesWhereItWasDropped)
{
    struct Case
    {
        const char *name;
        const char *command; // what the dashboard tells
        bool jobSettings;
        bool jobs = false;
        bool ontoFolder = false; // the job dropped on another folder of the folder column
        bool atPress = false; // the change told as the row is pressed, before it moves
    };
    const Case cases[] = {{"Preset", "3", true},
                          {"Sheet", "21", false},
                          {"Plaque", "2", false, true},
                          {"Tile", "2", false, true, true},
                          {"Badge", "2", false, true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QLatin1String(c.name);
        const QString one = prefix + " one", two = prefix + " two", three = prefix + " three";
        const QString arrived = prefix + " from the dashboard";
        const Library &l = library();
        QString where;
        DBMain &db = DBMain::inst();
        int jobFolder = -1, jobBox = -1, shelf = -1;
        if (c.jobs) {
            jobBox = addRow(db.table("JobSubfolders"), {{"Name", prefix + " box"}});
            jobFolder = addRow(db.table("JobFolders"),
                               {{"Name", prefix + " bench"}, {"Subfolders", Table::intListToXmlString({jobBox})}});
            shelf = addRow(db.table("JobFolders"), {{"Name", prefix + " shelf"}, {"Subfolders", Table::intListToXmlString({})}});
            for (const QString &name : {one, two, three}) {
                const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", kEngrave},
                                                                   {"GlobalSettings", Table::stringMapToXmlString({})}});
                addRow(db.jobTable(), {{"Name", name}, {"FolderID", jobFolder}, {"SubFolderID", jobBox},
                                       {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
            }
            where = QStringLiteral("FolderID = %1 AND SubFolderID = %2").arg(jobFolder).arg(jobBox);
        } else if (c.jobSettings) {
            for (const QString &name : {one, two, three})
                addJobSettings(name, l.wood);
            where = QStringLiteral("FolderID = %1 AND SubFolderID = %2").arg(l.presets).arg(l.wood);
        } else {
            for (const QString &name : {one, two, three})
                addMaterial(name);
            where = QStringLiteral("FolderID = %1").arg(l.boards);
        }
        const auto storedOrder = [&] {
            return stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM %1 WHERE %2 "
                                         "AND Name LIKE '%3 %' ORDER BY CAST(SortID AS INTEGER))")
                              .arg(c.jobs ? "Jobs" : "Settings", where, prefix));
        };
        ListManager *lists = ListManager::inst();
        QmlJobMaterialModel *list = nullptr;
        const auto listedAt = [&](const QString &name) {
            for (int i = 0; i < list->count(); ++i)
                if (!list->isFolderRow(i) && list->dataAtIndex(i, "Name").toString() == name)
                    return i;
            return -1;
        };
        if (c.jobs) {
            driver().closeAll();
            ASSERT_TRUE(clickTab(1));
            list = lists->jobsModel();
            list->setSearchText(QString());
            list->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
            lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
            // The folder column scrolled to the test's folders (the other
            // tests' folders are listed above them).
            QList<QQuickItem *> columns;
            visibleNamed(root(), QStringLiteral("folderList"), columns);
            for (QQuickItem *column : columns)
                if (column->property("model").value<QObject *>() == lists->jobFolderModel())
                    QMetaObject::invokeMethod(column, "positionViewAtIndex",
                                              Q_ARG(int, lists->jobFolderModel()->indexOfItemWithId(jobFolder)),
                                              Q_ARG(int, 1));
            QQuickItem *bench = shownToClick(QStringLiteral("folderName"), "text", prefix + " bench");
            ASSERT_TRUE(bench);
            driver().click(bench);
            ASSERT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == jobFolder; }, 5000));
            ASSERT_TRUE(openGroup(prefix + " box"));
        } else if (c.jobSettings) {
            ASSERT_TRUE(showJobSettings());
            ASSERT_TRUE(openGroup(QStringLiteral("Wood")));
            list = lists->jobSettingsModel();
        } else {
            ASSERT_TRUE(showMaterials());
            list = lists->materialsModel();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return listedAt(three) >= 0; }, 5000));
        // Scrolled to again until both show (the list may still settle on
        // the row it was told to show).
        QQuickItem *dragged = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            centreRow(list, two);
            dragged = shown(QStringLiteral("itemRow"), "name", three, 200);
            return dragged && shown(QStringLiteral("itemRow"), "name", one, 200);
        }, 10000)) << "the rows are not on show together";

        QObject *manager = contextObject("manager");
        ASSERT_TRUE(manager);
        const int queued = manager->property("printQueueCount").toInt() + 1;
        const auto tellAChange = [&] {
            if (c.jobs) {
                // A print the dashboard took in, filed into the same group.
                QProcess tool;
                tool.start(QStringLiteral("sqlite3"),
                           {db.path(), QStringLiteral("INSERT INTO Settings (Name, ProcessSettings, GlobalSettings) "
                                                      "VALUES ('', '<list/>', ''); INSERT INTO Jobs (Name, Notes, "
                                                      "CreationDate, FolderID, SubFolderID, SettingsID, JobDataID) "
                                                      "VALUES ('%1', '', strftime('%s', 'now'), %2, %3, (SELECT "
                                                      "max(ID) FROM Settings), -1); UPDATE Jobs SET SortID = ID "
                                                      "WHERE SortID IS NULL;")
                                           .arg(arrived).arg(jobFolder).arg(jobBox)});
                ASSERT_TRUE(tool.waitForFinished(30000) && tool.exitCode() == 0);
                const int id = stored(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(arrived)).toInt();
                program().dashboard->write(QLatin1String(c.command), QVariantList{id});
                program().dashboard->write(QStringLiteral("15"), QVariant(queued));
                ASSERT_TRUE(QTest::qWaitFor([&] { return manager->property("printQueueCount").toInt() == queued; }, 10000));
                return;
            }
            // The dashboard's row, in the same group.
            const QString columns = c.jobSettings ? QStringLiteral("SubFolderID, ") : QStringLiteral("MachineID, ");
            const QString values = c.jobSettings ? QString::number(l.wood) : QString::number(g_machineId);
            const QString folder = QString::number(c.jobSettings ? l.presets : l.boards);
            QProcess tool;
            tool.start(QStringLiteral("sqlite3"),
                       {DBMain::inst().path(),
                        QStringLiteral("INSERT INTO Settings (Name, FolderID, %1ProcessSettings, GlobalSettings) "
                                       "VALUES ('%2', %3, %4, '%5', ''); UPDATE Settings SET SortID = ID WHERE SortID "
                                       "IS NULL;")
                            .arg(columns, arrived, folder, values, kEngrave)});
            ASSERT_TRUE(tool.waitForFinished(30000) && tool.exitCode() == 0);
            const int id = stored(QStringLiteral("SELECT ID FROM Settings WHERE Name = '%1'").arg(arrived)).toInt();
            program().dashboard->write(QLatin1String(c.command), QVariantList{id});
            // Told after it, over the same link: once shown, the change was told.
            program().dashboard->write(QStringLiteral("15"), QVariant(queued));
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->property("printQueueCount").toInt() == queued; }, 10000));
        };
        if (c.ontoFolder) {
            const QString name = prefix + " shelf";
            EXPECT_TRUE(dragRowAbove(dragged, [&] { return shown(QStringLiteral("folderName"), "text", name, 1000); },
                                     tellAChange));
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return stored(QStringLiteral("SELECT FolderID FROM Jobs WHERE Name = '%1'").arg(three)).toInt() == shelf;
            }, 10000)) << "the job is stored in folder "
                       << stored(QStringLiteral("SELECT FolderID FROM Jobs WHERE Name = '%1'").arg(three)).toStdString();
            EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE FolderID = %1 AND Name IN ('%2', '%3')")
                                 .arg(jobFolder).arg(one, two)),
                      "2")
                << "another job left the folder";
            continue;
        }
        EXPECT_TRUE(dragRowAbove(dragged, [&] { return shown(QStringLiteral("itemRow"), "name", one, 1000); }, tellAChange,
                                 c.atPress));

        EXPECT_TRUE(QTest::qWaitFor([&] { return storedOrder().startsWith(QStringList{three, one, two}.join(',')); }, 10000))
            << "stored: " << storedOrder().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedAt(arrived) >= 0; }, 10000))
            << "the dashboard's row is not listed";
        EXPECT_TRUE(listedAt(three) >= 0 && listedAt(three) < listedAt(one) && listedAt(one) < listedAt(two))
            << "listed at " << listedAt(three) << ", " << listedAt(one) << ", " << listedAt(two);
    }
}
