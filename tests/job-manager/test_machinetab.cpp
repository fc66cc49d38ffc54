// The machine tab of the real main window as the operator keeps machines
// there: a machine chosen in the selector by a click, its name, address,
// field size and source typed and chosen in the editor and saved with its
// Save button; what the job database file then holds (read by the sqlite3
// tool), what the list shows when it is read again as at the next start, and
// what the dashboard's print queue then sends to a listener of the test.
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/logcapture.h"
#include "tests/support/rawlistener.h"
#include "tests/common/machine-control/mdns/mdnsfeed.h"

#include <QQmlProperty>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace EditSceneTest;

namespace {

// A machine row as another program (or the machine's own field-size report)
// leaves it: a fiber source of 30 W, the field given or none; its id.
int storeMachine(const QString &name, Machine::MachineType type, const QString &address,
                 const QString &tableSize = QString())
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, LaserType, TableSize) "
                                 "VALUES (?, ?, ?, 0, ?, ?)"));
    query.addBindValue(name);
    query.addBindValue(int(type));
    query.addBindValue(address);
    query.addBindValue(Machine::writePairList({{"Fiber", "30"}}));
    query.addBindValue(tableSize.isNull() ? QVariant(QString()) : QVariant(tableSize));
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    const int id = query.lastInsertId().toInt();
    // Listed after the machines stored before it, as an added machine is.
    EXPECT_TRUE(query.exec(QStringLiteral("UPDATE Machines SET SortID = ID WHERE ID = %1").arg(id)));
    return id;
}

QQuickItem *editor()
{
    return named("machineEditor");
}

// The machine tab shown and the machine of that id chosen by a click on its
// row in the selector, scrolled to it first as the operator scrolls (the
// machines that other cases stored may fill more than the selector shows);
// the editor shows it.
void chooseInTheSelector(int machineId)
{
    QObject *tabs = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 0);
    Machines &list = Machines::inst();
    const int row = list.indexOfItemWithId(machineId);
    ASSERT_GE(row, 0) << "machine " << machineId << " is not listed";
    const QString name = list.dataAtIndex(row, QStringLiteral("Name")).toString();
    QQuickItem *selector = nullptr;
    ASSERT_EVENTUALLY((selector = firstItem(root(), [&](QQuickItem *i) {
                           return i->isVisible() && i->inherits("QQuickListView")
                                  && i->property("model").value<QObject *>() == &list;
                       })) != nullptr,
                      10000)
        << "the machine tab shows no selector";
    enum { ListViewContain = 4 };
    QMetaObject::invokeMethod(selector, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, ListViewContain));
    const QRectF shownPart = selector->mapRectToScene(QRectF(0, 0, selector->width(), selector->height()));
    QQuickItem *item = nullptr;
    ASSERT_EVENTUALLY((item = firstItem(selector, [&](QQuickItem *i) {
                           return i->isVisible() && i->property("title").toString() == name
                                  && i->property("bottomText").isValid()
                                  && shownPart.adjusted(-0.5, -0.5, 0.5, 0.5)
                                         .contains(i->mapRectToScene(QRectF(0, 0, i->width(), i->height())));
                       })) != nullptr,
                      10000)
        << "the selector does not show " << name.toStdString();
    click(settledOnScreen(item));
    ASSERT_EVENTUALLY(list.currentMachine() && list.currentMachine()->databaseId() == machineId, 5000);
    ASSERT_EVENTUALLY(editor()->property("machineId").toInt() == machineId, 5000);
    // Its rows laid out for it (another model has other rows): a click
    // meant for one of them meets that row, not one of the machine before.
    settledOnScreen(editor());
}

void clickSave()
{
    QQuickItem *save = named("saveButton", editor());
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isVisible() && save->isEnabled(), 5000) << "Save is not offered";
    click(settledOnScreen(save));
    ASSERT_EVENTUALLY(!save->isVisible(), 5000) << "the editor still has changes after Save";
}

QString storedColumn(int machineId, const char *column)
{
    return stored(QStringLiteral("SELECT %1 FROM Machines WHERE ID = %2").arg(QLatin1String(column)).arg(machineId));
}

class MachineTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        showTheBareWindow();
        ASSERT_EVENTUALLY(primaryQueueEmpty(), 5000);
        if (primaryDialog()) {
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 5000);
        }
    }
};

QByteArray squareDrawing()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\"><rect id=\"square\" x=\"72\" y=\"72\" width=\"72\" height=\"36\" "
           "fill=\"#000000\"/></page></pageSet></svg>";
}

QString squareProcess()
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"square\"/>"
                          "</processPage></objects></process></list>");
}

// Quick Print of the job chosen in the job list, clicked.
void quickPrint(const QString &job, int folder)
{
    ASSERT_TRUE(chooseJobInTheList(job, folder));
    QQuickItem *button = nullptr;
    ASSERT_EVENTUALLY((button = named("quickPrint")) && button->isVisible(), 5000);
    click(settledOnScreen(button));
}

// A networked machine of the 24 inch model added as the add dialog adds one
// it found on the network (the machine's values in the list's default item,
// then the add asked of the list), its CO2 source of that power, no second
// source; its id.
int addAsTheAddDialogDoes(const QString &name, const QString &co2Power)
{
    Machines &list = Machines::inst();
    list.resetDefaultItem();
    const std::shared_ptr<QmlStructure> asked = list.defaultItem();
    for (const auto &[key, value] : std::vector<std::pair<QString, QVariant>>{
             {"Name", name}, {"Type", int(Machine::SORVEK_VANTA_24)}, {"IPAddress", "127.0.0.1"},
             {"PrintingType", 0}, {"LaserType_1", "CO2"}, {"LaserPower_1", co2Power}, {"LaserType_2", "Fiber"},
             {"LaserPower_2", "0"}})
        asked->set(key, value);
    EXPECT_TRUE(list.requestDatabaseAddFromQml());
    return list.currentMachine()->databaseId();
}

// The raster area a print file gives the machine: its width and height
// ("*rS", "*rT"), in dots.
std::pair<double, double> rasterArea(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    const std::vector<double> width = PrintFileDecoder::valuesOf(d, "*rS");
    const std::vector<double> height = PrintFileDecoder::valuesOf(d, "*rT");
    EXPECT_FALSE(width.empty() || height.empty()) << "the file gives no raster area";
    return {width.empty() ? -1 : width.front(), height.empty() ? -1 : height.front()};
}

// The entry of that text chosen in the editor's drop-down of that name, by a
// click on the drop-down and one on the entry.
void chooseInTheDropDown(const char *name, const QString &text)
{
    QQuickItem *box = named(name, editor());
    ASSERT_TRUE(box && box->isVisible()) << name;
    click(settledOnScreen(box));
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY((entry = firstItem(box->window()->contentItem(), [&](QQuickItem *i) {
                           return i->isVisible() && i->property("text").toString() == text
                                  && i->property("highlighted").isValid();
                       })) != nullptr,
                      5000)
        << "no entry " << text.toStdString() << " among " << box->property("model").toStringList().join("|").toStdString();
    click(settledOnScreen(entry));
    ASSERT_EVENTUALLY(box->property("currentText").toString() == text, 5000);
}

} // namespace

// A galvo whose lens reported a field of 110 mm, which is none of its model's
// two fields: renamed in the editor, it keeps that field in the database and
// in what it is sent; a field chosen in the editor is taken all the same.
// (The rename stored the model's first field, 4 inches, in its place: the
// prints were made for a smaller field than the machine has.)
TEST_F(MachineTab, ARenameKeepsTheFieldTheMachineReported)
{
    DashboardPrinting dashboard;
    const QString reported = Machine::getTableSizeStringForDatabase(QSizeF(4.33, 4.33));
    const int galvo = storeMachine(QStringLiteral("Lens galvo"), Machine::SORVEK_GALVO_K700,
                                   QStringLiteral("127.0.0.1"), reported);
    const int folder =
        addRow(DBMain::inst().table(QStringLiteral("JobFolders")), {{"Name", "Galvo jobs"}, {"Subfolders", "<list/>"}});
    addJobRows(QStringLiteral("Square"), folder, squareDrawing(), squareProcess());
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(galvo));
    ASSERT_NO_FATAL_FAILURE(quickPrint(QStringLiteral("Square"), folder));
    const std::pair<double, double> asReported = rasterArea(dashboard.file(0));

    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(galvo));
    typeInto(editor(), "nameField", QStringLiteral("Lens galvo 2"));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(galvo, "Name").toStdString(), "Lens galvo 2");
    EXPECT_EQ(storedColumn(galvo, "TableSize").toStdString(), reported.toStdString());
    // Read again as at the next start, the editor shows that field.
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(galvo));
    EXPECT_TRUE(named("machinePictureItem", editor())->property("extraTag").toString().startsWith(QLatin1String("4.33 x 4.33")))
        << named("machinePictureItem", editor())->property("extraTag").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(quickPrint(QStringLiteral("Square"), folder));
    EXPECT_EQ(rasterArea(dashboard.file(1)), asReported) << "the print after the rename is made for another field";

    // The 6 inch field chosen and saved.
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(galvo));
    ASSERT_NO_FATAL_FAILURE(chooseInTheDropDown("fieldSizeBox", QStringLiteral("6.00 x 6.00 in.")));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(galvo, "TableSize").toStdString(),
              Machine::getTableSizeStringForDatabase(QSizeF(6, 6)).toStdString());
    ASSERT_NO_FATAL_FAILURE(quickPrint(QStringLiteral("Square"), folder));
    const std::pair<double, double> chosen = rasterArea(dashboard.file(2));
    EXPECT_GT(chosen.first, asReported.first);
    EXPECT_GT(chosen.second, asReported.second);
}

// The advanced options of a networked machine, opened from the editor, while
// the dashboard chooses a machine on USB: the dialog names that machine and
// offers none of its actions (each of them did nothing at all, untold, for a
// machine off the network); the networked machine chosen again, they are
// offered again.
TEST_F(MachineTab, AdvancedOptionsAreOfferedOnlyWhileANetworkedMachineIsCurrent)
{
    const int networked = storeMachine(QStringLiteral("Network galvo"), Machine::SORVEK_GALVO_K700,
                                       QStringLiteral("127.0.0.1"));
    const int usb = storeMachine(QStringLiteral("USB galvo"), Machine::GALVO_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(networked));
    QQuickItem *open = named("advancedButton", editor());
    ASSERT_TRUE(open && open->isVisible());
    click(settledOnScreen(open));
    ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() != nullptr, 5000);
    QPointer<QQuickItem> dialog = primaryDialog();
    ASSERT_EQ(dialog->objectName(), "machineAdvancedOptionsDialog");
    const char *actions[] = {"backupConfigButton", "restoreConfigButton", "backupJobsButton", "restoreJobsButton",
                             "screenshotButton"};
    const auto offered = [&] {
        int n = 0;
        for (const char *action : actions) {
            QQuickItem *button = named(action, dialog);
            n += button && button->isVisible() && button->isEnabled() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(offered(), 5);

    for (const int chosen : {usb, networked}) {
        const QString name = chosen == usb ? QStringLiteral("USB galvo") : QStringLiteral("Network galvo");
        SCOPED_TRACE(name.toStdString());
        program().dashboard->write(QStringLiteral("7"), QVariantList{Machines::inst().indexOfItemWithId(chosen)});
        ASSERT_EVENTUALLY(Machines::inst().currentMachine()->databaseId() == chosen, 5000);
        ASSERT_TRUE(dialog);
        ASSERT_EVENTUALLY(dialog->property("description").toString() == name, 5000);
        EXPECT_EQ(offered(), chosen == usb ? 0 : 5);
    }
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 5000);
}

// Saves the database does not take, as the operator meets them in the
// editor: a name that another machine has but for letter case (refused, as
// adding a machine of that name is), and any save of a machine that the
// other program removed meanwhile. Each is told, stores nothing, and leaves
// the edit pending, with Save and Cancel; Cancel shows the machine as it is
// stored. (The editor showed the edit as if stored, Save and Cancel gone;
// the case variant was stored.) A machine given its own name in other
// letter case is stored.
TEST_F(MachineTab, ASaveThatIsRefusedLeavesTheEditPending)
{
    const int shop = storeMachine(QStringLiteral("Shop laser A"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    const int other = storeMachine(QStringLiteral("Other laser"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    const int gone = storeMachine(QStringLiteral("Gone laser"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    QSqlQuery removal(DBMain::inst().database());
    ASSERT_TRUE(removal.exec(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(gone)));
    struct Case {
        int machine;
        QString name;
        const char *told;
    };
    const Case cases[] = {{other, QStringLiteral("shop LASER a"), "A machine called 'shop LASER a' already exists!"},
                          {gone, QStringLiteral("Gone laser 2"), "could not be saved"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(c.machine));
        const QString before = editor()->property("machineName").toString();
        typeInto(editor(), "nameField", c.name);
        LogCapture log;
        const auto told = [&] { return log.lines().filter(QStringLiteral("Message answered automatically:")); };
        QQuickItem *save = named("saveButton", editor());
        ASSERT_EVENTUALLY(save->isVisible() && save->isEnabled(), 5000);
        click(settledOnScreen(save));
        ASSERT_EVENTUALLY(!told().isEmpty(), 5000) << "the operator was not told";
        EXPECT_TRUE(told().join('\n').contains(QLatin1String(c.told))) << told().join('\n').toStdString();
        EXPECT_EQ(storedColumn(c.machine, "Name").toStdString(), c.machine == gone ? "" : before.toStdString());
        EXPECT_EQ(Machines::inst().dataAtIndex(Machines::inst().currentIndex(), "Name").toString().toStdString(),
                  before.toStdString());
        EXPECT_EQ(editor()->property("machineName").toString().toStdString(), c.name.toStdString());
        QQuickItem *cancel = named("cancelButton", editor());
        EXPECT_TRUE(save->isVisible() && cancel->isVisible()) << "the refused edit is shown as stored";
        click(settledOnScreen(cancel));
        ASSERT_EVENTUALLY(!cancel->isVisible(), 5000);
        EXPECT_EQ(editor()->property("machineName").toString().toStdString(), before.toStdString());
        EXPECT_FALSE(editor()->property("hasUpdates").toBool());
    }

    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(shop));
    typeInto(editor(), "nameField", QStringLiteral("SHOP LASER A"));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(shop, "Name").toStdString(), "SHOP LASER A");
}

// A networked machine added as the add dialog adds one found on the network,
// its CO2 source as the machine names it (75 W, which the editor's list of
// the model does not offer): renamed in the editor, it keeps that source and
// the maker's materials made for it. (The rename stored the list's first
// entry, "Not Installed", in its place: the machine was left without its
// CO2 source and its maker-provided materials were deleted.)
TEST_F(MachineTab, ARenameKeepsASourceTheListsDoNotOffer)
{
    // The maker's presets for a CO2 source of 75 W on this family.
    QSqlQuery library(DBLibrary::inst().database());
    ASSERT_TRUE(library.exec(QStringLiteral("INSERT INTO Folders (ID, SortID, Name) VALUES (901, 901, 'Acrylic')")))
        << library.lastError().text().toStdString();
    ASSERT_TRUE(library.exec(QStringLiteral("INSERT INTO SorvekVanta80W (_01_Name, _04_ProcessType, _05_Speed, "
                                            "_06_Power, _12_FolderID) VALUES ('Cast', 1, 55, 40, 901), "
                                            "('Cut', 2, 1.5, 100, 901)")))
        << library.lastError().text().toStdString();
    storeMachine(QStringLiteral("Listed laser"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    Machines &list = Machines::inst();
    const int found = addAsTheAddDialogDoes(QStringLiteral("Found laser"), QStringLiteral("75"));
    const QString lasers = storedColumn(found, "LaserType");
    const auto provided = [&] {
        return stored(QStringLiteral("SELECT count(*) FROM Settings WHERE MachineID = %1 AND TalvexProvided = 1").arg(found));
    };
    const QString materials = provided();
    ASSERT_EQ(materials.toStdString(), "2");

    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(found));
    typeInto(editor(), "nameField", QStringLiteral("Found laser 2"));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(found, "Name").toStdString(), "Found laser 2");
    EXPECT_EQ(storedColumn(found, "LaserType").toStdString(), lasers.toStdString());
    EXPECT_EQ(provided().toStdString(), materials.toStdString());
    EXPECT_EQ(list.currentMachine()->laserPower1().toStdString(), "75");

    // Another source chosen is taken.
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(found));
    ASSERT_NO_FATAL_FAILURE(chooseInTheDropDown("laserPower1Box", QStringLiteral("60 Watts")));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(list.currentMachine()->laserPower1().toStdString(), "60");
}

// The first machine added to an empty list, as the operator adds it from the
// tab's prompt: the editor shows it, and an address typed and saved there
// changes nothing else of it. (The editor went on showing the template of a
// new machine, "New Machine" of another model; saving the address stored
// that name, model and source in the added machine.)
TEST_F(MachineTab, TheFirstMachineAddedIsTheOneTheEditorShowsAndSaves)
{
    QSqlQuery clear(DBMain::inst().database());
    ASSERT_TRUE(clear.exec(QStringLiteral("DELETE FROM Machines")));
    window().updateMachineList();
    ASSERT_EVENTUALLY(named("emptyPrompt") && named("emptyPrompt")->isVisible(), 5000);
    const int first = addAsTheAddDialogDoes(QStringLiteral("First laser"), QStringLiteral("60"));
    ASSERT_GT(first, 0);
    ASSERT_EVENTUALLY(editor()->isVisible(), 5000);
    EXPECT_EQ(editor()->property("machineId").toInt(), first);
    EXPECT_EQ(editor()->property("machineName").toString().toStdString(), "First laser");
    EXPECT_EQ(editor()->property("machineType").toInt(), int(Machine::SORVEK_VANTA_24));
    const QString before = stored(QStringLiteral("SELECT Name, Type, LaserType FROM Machines WHERE ID = %1").arg(first));

    typeInto(editor(), "ipField", QStringLiteral("127.0.0.5"));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(stored(QStringLiteral("SELECT Name, Type, LaserType FROM Machines WHERE ID = %1").arg(first)).toStdString(),
              before.toStdString());
    EXPECT_EQ(storedColumn(first, "IPAddress").toStdString(), "127.0.0.5");
}

// The machine list read again (as at a notice of the dashboard) while the
// database refuses the read: the machines stay listed and the one chosen
// stays chosen, with the job tabs, and no prompt to add a first machine.
// (The list was emptied: the job tabs went and the operator was asked to add
// the machines again.) Once the database answers, the list is read again.
TEST_F(MachineTab, AMachineListTheDatabaseRefusesToReadStaysListed)
{
    const int kept = storeMachine(QStringLiteral("Kept galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(kept));
    Machines &list = Machines::inst();
    const int listed = list.count();
    QObject *tabs = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabs);
    ASSERT_EVENTUALLY(tabs->property("tabCount").toInt() == 4, 5000);

    // The table out of the read's reach for a while.
    QSqlQuery sql(DBMain::inst().database());
    ASSERT_TRUE(sql.exec(QStringLiteral("ALTER TABLE Machines RENAME TO MachinesElsewhere")))
        << sql.lastError().text().toStdString();
    auto restore = qScopeGuard([] {
        QSqlQuery(DBMain::inst().database()).exec(QStringLiteral("ALTER TABLE MachinesElsewhere RENAME TO Machines"));
    });
    LogCapture log;
    window().updateMachineList();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.count(), listed);
    EXPECT_EQ(list.currentMachine()->databaseId(), kept);
    EXPECT_EQ(tabs->property("tabCount").toInt(), 4);
    EXPECT_FALSE(named("emptyPrompt")->isVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("The machine list could not be read")));

    restore.dismiss();
    ASSERT_TRUE(sql.exec(QStringLiteral("ALTER TABLE MachinesElsewhere RENAME TO Machines")))
        << sql.lastError().text().toStdString();
    const int added = storeMachine(QStringLiteral("Added meanwhile"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    EXPECT_EQ(list.count(), listed + 1);
    EXPECT_GE(list.indexOfItemWithId(added), 0);
    EXPECT_EQ(list.currentMachine()->databaseId(), kept);
}

// What the scene put off to the end of the event's handling done.
void settleDeferredCalls()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The machine list read again under the operator (as at each notice of the
// dashboard): in the machine tab an edit not yet saved stays in the editor
// and is what Save stores; in the job tab they stay there, its page as it
// was. (The list, empty for a moment, made the editor show the stored
// machine again, the edit gone, and took the job tabs away, leaving the
// operator on the machine tab.)
TEST_F(MachineTab, AMachineListReadAgainLeavesTheOperatorsEditAndPlace)
{
    const int id = storeMachine(QStringLiteral("Edited vanta"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(id));
    settledOnScreen(named("nameField", editor()));
    typeInto(editor(), "nameField", QStringLiteral("Edited vanta 2"));
    ASSERT_EQ(editor()->property("machineName").toString().toStdString(), "Edited vanta 2");
    ASSERT_EVENTUALLY(named("saveButton", editor())->isVisible(), 5000);
    window().updateMachineList();
    settleDeferredCalls();
    EXPECT_EQ(named("nameField", editor())->property("text").toString().toStdString(), "Edited vanta 2");
    EXPECT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(id, "Name").toStdString(), "Edited vanta 2");

    QObject *tabs = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabs);
    ASSERT_EVENTUALLY(tabs->property("tabCount").toInt() == 4, 5000);
    tabs->setProperty("currentTab", 1);
    QPointer<QQuickItem> jobTab = named("tab_1");
    ASSERT_TRUE(jobTab);
    window().updateMachineList();
    settleDeferredCalls();
    EXPECT_EQ(tabs->property("currentTab").toInt(), 1);
    EXPECT_EQ(tabs->property("tabCount").toInt(), 4);
    EXPECT_EQ(named("tab_1"), jobTab.data()) << "the job tabs were made anew";
}

// Addresses that the editor's field shows in red, typed into it: Save stays
// offered but cannot be clicked, Return does not save either, and the error
// mark says that the address is the reason; the stored address stays. (Such
// an address was saved without a word, and the machine's prints went
// nowhere.) An address of the right shape is saved.
TEST_F(MachineTab, AnAddressShownInRedIsNotSaved)
{
    const int id = storeMachine(QStringLiteral("Addressed vanta"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    window().updateMachineList();
    for (const char *typed : {"10.1.5", "192.168.1.", "192.168.1"}) {
        SCOPED_TRACE(typed);
        ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(id));
        typeInto(editor(), "ipField", QString::fromLatin1(typed));
        QQuickItem *field = named("ipField", editor());
        EXPECT_FALSE(field->property("addressValid").toBool()) << "not shown in red";
        QQuickItem *save = named("saveButton", editor());
        ASSERT_EVENTUALLY(save->isVisible(), 5000);
        EXPECT_FALSE(save->isEnabled());
        click(settledOnScreen(save));
        QCoreApplication::processEvents();
        EXPECT_EQ(storedColumn(id, "IPAddress").toStdString(), "127.0.0.1");
        QQuickItem *mark = named("saveError", editor());
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->isVisible());
        const QString told = QQmlProperty::read(mark, QStringLiteral("ToolTip.text"), qmlContext(mark)).toString();
        EXPECT_TRUE(told.contains(QLatin1String("The IP address is not valid"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("unique name"))) << told.toStdString();
        // What the operator sees: the address in red, Save greyed, and the
        // mark's reason where the pointer rests on it.
        const QPointF markCentre = settledOnScreen(mark)->mapToScene(QPointF(mark->width() / 2, mark->height() / 2));
        QTest::mouseMove(view(), markCentre.toPoint());
        ASSERT_EVENTUALLY(QQmlProperty::read(mark, QStringLiteral("ToolTip.visible"), qmlContext(mark)).toBool(), 5000)
            << "the reason is not shown on the mark";
        const QImage shot = view()->grabWindow();
        ASSERT_FALSE(shot.isNull()) << "no picture of the window";
        EXPECT_TRUE(shot.save(testArtefactDir(QStringLiteral("machinetab")) + QStringLiteral("/address-in-red-")
                              + QString::fromLatin1(typed) + QStringLiteral(".png"), "PNG"));
        QQuickItem *cancel = named("cancelButton", editor());
        click(settledOnScreen(cancel));
        ASSERT_EVENTUALLY(!cancel->isVisible(), 5000);
    }
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(id));
    typeInto(editor(), "ipField", QStringLiteral("127.000.0.9"));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(id, "IPAddress").toStdString(), "127.000.0.9");
}

namespace {

// The discovered-machine list of the program, its client fed with what a
// discovery heard: the list made from it.
void discovered(const std::vector<std::pair<const char *, std::vector<uint8_t>>> &answers)
{
    auto client = std::make_unique<MdnsClient>();
    MdnsInfoModel model(std::move(client), false);
    for (const auto &[host, packet] : answers)
        MdnsTestPackets::feed(model.client(), host, packet);
    model.updateModel();
}

} // namespace

// A networked machine given another address by DHCP, announcing itself there
// by mDNS: once the discovery hears it, its row holds the new address, the
// tab shows it, the dashboard is told to read its machines again, and a print
// reaches the machine at its new place. Announcements that do not show the
// same machine (another model with its serial number, its serial number from
// two places, or at the address of another machine that stays) leave the
// address as it is. (The machine was not followed: its prints went on to the
// old address, lost or taken by whatever answered there.)
TEST_F(MachineTab, AMachineThatMovedIsFollowedToItsNewAddress)
{
    DashboardPrinting dashboard;
    RawListener movedTo("127.0.0.8", dashboard.machine.port);
    ASSERT_NE(movedTo.port, 0) << "no listener at 127.0.0.8";
    const int moving = storeMachine(QStringLiteral("Moving vanta"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.1"));
    const int staying = storeMachine(QStringLiteral("Staying vanta"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.9"));
    QSqlQuery sql(DBMain::inst().database());
    ASSERT_TRUE(sql.exec(QStringLiteral("UPDATE Machines SET SerialNumber = 'VT-77' WHERE ID = %1").arg(moving)));
    ASSERT_TRUE(sql.exec(QStringLiteral("UPDATE Machines SET SerialNumber = 'VT-99' WHERE ID = %1").arg(staying)));
    const int folder =
        addRow(DBMain::inst().table(QStringLiteral("JobFolders")), {{"Name", "Moving jobs"}, {"Subfolders", "<list/>"}});
    addJobRows(QStringLiteral("Square"), folder, squareDrawing(), squareProcess());
    window().updateMachineList();
    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(moving));

    using MdnsTestPackets::engraver;
    const struct {
        const char *what;
        std::vector<std::pair<const char *, std::vector<uint8_t>>> answers;
    } unsound[] = {
        {"another model", {{"127.0.0.8", engraver("Moving vanta", "VT-77", "TARVO_24")}}},
        {"two places", {{"127.0.0.8", engraver("Moving vanta", "VT-77", "VANTA_24_24")},
                        {"127.0.0.10", engraver("Moving vanta", "VT-77", "VANTA_24_24")}}},
        {"a machine that stays", {{"127.0.0.9", engraver("Moving vanta", "VT-77", "VANTA_24_24")}}}};
    for (const auto &c : unsound) {
        SCOPED_TRACE(c.what);
        discovered(c.answers);
        EXPECT_EQ(storedColumn(moving, "IPAddress").toStdString(), "127.0.0.1");
        EXPECT_EQ(storedColumn(staying, "IPAddress").toStdString(), "127.0.0.9");
    }

    QSignalSpy told(program().dashboard.get(), &LocalServer::signal_commandReady);
    discovered({{"127.0.0.11", engraver("Moving vanta", "vt-77", "VANTA_24_24")}});
    EXPECT_EQ(storedColumn(moving, "IPAddress").toStdString(), "127.0.0.11");
    EXPECT_EQ(storedColumn(staying, "IPAddress").toStdString(), "127.0.0.9");
    EXPECT_EQ(Machines::inst().machineFromId(moving)->ipAddress().toStdString(), "127.0.0.11");
    ASSERT_EVENTUALLY(named("ipField", editor())->property("text").toString() == QLatin1String("127.0.0.11"), 5000);
    ASSERT_EVENTUALLY(std::any_of(told.cbegin(), told.cend(),
                                  [](const QList<QVariant> &command) { return command.value(1).toString() == "19"; }),
                      5000)
        << "the dashboard was not told of the machine's new address";

    // Moved again while the operator renames it: the rename saved afterwards
    // keeps the address the machine was followed to.
    typeInto(editor(), "nameField", QStringLiteral("Moved vanta"));
    discovered({{"127.0.0.8", engraver("Moving vanta", "VT-77", "VANTA_24_24")}});
    EXPECT_EQ(storedColumn(moving, "IPAddress").toStdString(), "127.0.0.8");
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(moving, "Name").toStdString(), "Moved vanta");
    EXPECT_EQ(storedColumn(moving, "IPAddress").toStdString(), "127.0.0.8");
    EXPECT_EQ(named("ipField", editor())->property("text").toString().toStdString(), "127.0.0.8");

    ASSERT_NO_FATAL_FAILURE(quickPrint(QStringLiteral("Square"), folder));
    std::vector<std::string> got;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(got = movedTo.received()).empty(); }, 60000))
        << "the print did not reach the machine at its new address";
    EXPECT_TRUE(PrintFileDecoder::valuesOf(PrintFileDecoder::decode(QByteArray::fromStdString(got.front())), "*rS").size() > 0);
    EXPECT_TRUE(dashboard.machine.received().empty()) << "a print went to the old address";
}

// A galvo machine's editor with the operator's rename pending while the
// dashboard learns the field of the machine's lens, stores it and tells the
// job manager to read its machines again: Save stores the rename and keeps
// the field the dashboard stored, and the editor then shows that field.
// Read again with nothing edited, the editor shows the stored machine and
// offers no Save. (Save wrote the field the editor had shown before, the
// one the machine no longer has, over the dashboard's.)
TEST_F(MachineTab, AFieldTheDashboardStoredUnderAPendingRenameIsKept)
{
    const QString smaller = Machine::getTableSizeStringForDatabase(QSizeF(4, 4));
    const QString larger = Machine::getTableSizeStringForDatabase(QSizeF(6, 6));
    const int galvo = storeMachine(QStringLiteral("Field galvo"), Machine::SORVEK_GALVO_K700,
                                   QStringLiteral("127.0.0.1"), smaller);
    window().updateMachineList();
    Machines &list = Machines::inst();
    // The dashboard's side: the lens's field stored on its own connection,
    // then its notice that the machines changed.
    const auto dashboardStores = [&](const QString &field) {
        QSqlQuery query(DBMain::inst().database());
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE Machines SET TableSize = '%1' WHERE ID = %2").arg(field).arg(galvo)));
        program().dashboard->write(QStringLiteral("19"), QVariantList{});
        ASSERT_EVENTUALLY(list.machineFromId(galvo) && list.machineFromId(galvo)->currentTableSize()
                                                           == Machine::getTableSizeFromString(field),
                          10000)
            << "the machines were not read again";
        settleDeferredCalls();
    };
    const auto fieldShown = [] {
        return named("machinePictureItem", editor())->property("extraTag").toString().toStdString();
    };

    ASSERT_NO_FATAL_FAILURE(chooseInTheSelector(galvo));
    EXPECT_EQ(fieldShown().substr(0, 11), "4.00 x 4.00");
    ASSERT_NO_FATAL_FAILURE(dashboardStores(larger));
    EXPECT_EQ(fieldShown().substr(0, 11), "6.00 x 6.00");
    EXPECT_FALSE(named("saveButton", editor())->isVisible()) << "Save offered for what the operator never touched";

    typeInto(editor(), "nameField", QStringLiteral("Field galvo 2"));
    ASSERT_NO_FATAL_FAILURE(dashboardStores(smaller));
    ASSERT_NO_FATAL_FAILURE(clickSave());
    EXPECT_EQ(storedColumn(galvo, "Name").toStdString(), "Field galvo 2");
    EXPECT_EQ(storedColumn(galvo, "TableSize").toStdString(), smaller.toStdString())
        << "the field the editor showed before was saved over the dashboard's";
    EXPECT_EQ(fieldShown().substr(0, 11), "4.00 x 4.00");
}
