#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUuid>

#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/printdevicemanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/zglobal.h"
#include "tests/common/machine-control/machinetestsupport.h"
#include "tests/support/qmlprogramcontext.h"

namespace {

// The discovered-machines model as the add-machine dialog sees it.
class FakeMdnsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // With no rows a view on this model creates no delegates; tests hand a discovered machine
    // straight to the dialog's applyDiscovered instead.
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole + 1, "_name_"}, {Qt::UserRole + 2, "_ipAddress_"}, {Qt::UserRole + 3, "_ipAddressAlternative_"},
                {Qt::UserRole + 4, "_machineType_"}, {Qt::UserRole + 5, "_laserType1_"}, {Qt::UserRole + 6, "_laserType2_"},
                {Qt::UserRole + 7, "_serialNumber_"}, {Qt::UserRole + 8, "_fieldSize_"}};
    }
    // Only "Vanta24" is known here and gives 18, which the add dialog test expects in the item's
    // Type; other text gives -1.
    Q_INVOKABLE int mdnsStringToMachineType(const QString &text) const { return text == "Vanta24" ? 18 : -1; }
    Q_INVOKABLE QString mdnsStringToLaserType(const QString &text) const
    {
        // Goes by the prefix alone: "Fiber 30*JPT_" gives "Fiber", while "Mystery" gives an empty
        // string, the case where the dialog has to fall back to CO2.
        return text.startsWith("CO2") ? "CO2" : text.startsWith("Fiber") ? "Fiber" : QString();
    }
    // Everything after the first space: "Fiber 30*JPT_" gives "30*JPT_", and text without a space
    // gives an empty string.
    Q_INVOKABLE QString mdnsStringToLaserWattage(const QString &text) const { return text.section(' ', 1); }
    // Only records the delay asked for, so a test can check that a refresh was requested without
    // waiting for one.
    Q_INVOKABLE void updateModelDelayed(int ms) { delayedUpdates << ms; }
    QList<int> delayedUpdates;
};

// Answers with fixed values. The symbols "*" and "_" are what the power tag tests rely on. hexLoad
// notes the file in hexLoads and succeeds without opening it, and hexutilMatch returns false, so a
// firmware file that does get checked counts as a mismatch.
const char *fakeManager = R"(
import QtQuick 2.15
QtObject {
    property bool advancedMode: false
    property bool advancedActionRunning: false
    property bool ipv6Enabled: false
    property bool lirraEnabled: false
    property bool blueLasersEnabled: false
    property var hexLoads: []
    function co2String() { return "CO2" }
    function fiberString() { return "Fiber" }
    function blueString() { return "Blue" }
    function waveformSymbol() { return "*" }
    function waveformString() { return "Waveform" }
    function extendedFrequencySymbol() { return "_" }
    function extendedFrequencyString() { return "Extended" }
    function hexLoad(file, series, type) { hexLoads.push(file); return true }
    function hexutilMatch(series, type) { return false }
    function hexutilVersion() { return "1.2.3.4" }
    function hexutilValid() { return true }
    function performAdvancedAction(mode, url) {}
    function printFirmwareFile(path) {}
}
)";

// A factor of 1.0 leaves lengths unconverted.
const char *fakeUnits = R"(
import QtQuick 2.15
QtObject { property real unitMultiply: 1.0; property string unitShortText: "in" }
)";

// The list lives as long as the suite, the engine and the loaded objects as long as one test.
// Context properties hold plain pointers and own nothing, so whatever they point to must outlive
// the QML that uses it; TearDown's order sees to that.
class QmlMachineTab : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        list = new Machines();
        list->setTable("Machines", "Name");
    }
    static void TearDownTestSuite()
    {
        delete list;
        list = nullptr;
    }

    void SetUp() override
    {
        // SetUp runs before each test but the QML types need registering only once per process,
        // hence the static flag.
        static bool registered = false;
        if (!registered) {
            ZGlobal::registerQmlTypes();
            ZGlobal::registerQmlVisualTypes();
            registered = true;
        }
        engine = std::make_unique<QQmlEngine>();
        QQmlContext *root = engine->rootContext();
        // The program's colours, fonts and units; the tab's own objects below.
        programManager = registerProgramContext(root);
        // These come after registerProgramContext, so where a name is already set in the root
        // context, the value given here is the one QML sees.
        list->publishTo(root, "machs");
        root->setContextProperty("mdnsModel", &mdns);
        // make() needs the engine, so it must exist by now. The two objects made here are the
        // first in the objects vector, which TearDown relies on.
        root->setContextProperty("manager", make(fakeManager));
        root->setContextProperty("unitHandler", make(fakeUnits));
        // An invalid QVariant reads as undefined in QML: no printer list. The test of the spooled
        // machine puts a model here.
        root->setContextProperty("printerModel", QVariant());
    }
    void TearDown() override
    {
        // Popped one at a time because the vector's own clearing promises no order; the bindings
        // of a loaded page may still read the manager and units while it is being destroyed.
        while (!objects.empty())
            objects.pop_back(); // newest first: the context objects go last
        // The engine goes after the objects it created and before the program manager that was
        // obtained for its root context.
        engine.reset();
        programManager.reset();
    }

    // Creates an object from QML text. The component is local and ends with the call; the object
    // lives on, owned by the objects vector. Bad text fails the test and gives null.
    QObject *make(const char *qml)
    {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl());
        QObject *object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString();
        objects.emplace_back(object);
        return object;
    }

    // Creates an object from a resource file, with the properties set before the component
    // completes, so that its first bindings already see them. An error is a non-fatal failure and
    // returns null, so a loop over several files goes on and reports each broken one.
    QObject *load(const QString &file, const QVariantMap &properties = {})
    {
        QQmlComponent component(engine.get(), QUrl("qrc:/" + file));
        // A component with errors is reported, never created.
        if (!component.isReady()) {
            ADD_FAILURE() << file.toStdString() << ": " << component.errorString().toStdString();
            return nullptr;
        }
        QObject *object = component.createWithInitialProperties(properties);
        EXPECT_TRUE(object) << file.toStdString() << ": " << component.errorString().toStdString();
        if (object)
            objects.emplace_back(object);
        return object;
    }

    // Searches the whole object tree below the parent by objectName; null when the parent is null
    // or nothing has that name.
    QObject *child(QObject *parent, const char *name) { return parent ? parent->findChild<QObject *>(name) : nullptr; }

    // Fills the shared default item and has the list store it; false when the list does not. Each
    // laser field is set so that nothing left in the item matters. The powers stay empty, which
    // makes the editor choose a value itself.
    bool addMachine(int type)
    {
        auto item = list->defaultItem();
        // Id128 gives 32 hex digits without braces or dashes; eight of them keep names apart in
        // the shared list.
        item->set("Name", "QML " + QUuid::createUuid().toString(QUuid::Id128).left(8));
        item->set("Type", type);
        item->set("LaserType_1", "CO2");
        item->set("LaserPower_1", "");
        item->set("LaserType_2", "");
        item->set("LaserPower_2", "");
        return list->requestDatabaseAddFromQml();
    }

    static Machines *list;
    // Held by value: each test has a fixture of its own, so delayedUpdates starts empty, and the
    // model is still there when TearDown destroys the engine.
    FakeMdnsModel mdns;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QmlManager> programManager;
    std::vector<std::unique_ptr<QObject>> objects;
};

Machines *QmlMachineTab::list = nullptr;

} // namespace

TEST_F(QmlMachineTab, EveryFileLoads)
{
    // The list holds plain string literals; each becomes a temporary QString that the reference
    // keeps alive for its round.
    for (const QString &file : {"machinetab/PowerTag.qml", "machinetab/PowerTagList.qml", "machinetab/MachineItem.qml",
                                "machinetab/MachineItemSimple.qml", "machinetab/MachineItemSmall.qml",
                                "machinetab/MachineSelector.qml", "machinetab/MachineEditor.qml",
                                "machinetab/MachineTab.qml", "dialogcomponents/AddNewLaserSystemPage.qml",
                                "dialogcomponents/AddNewLaserSystemSelection.qml",
                                "dialogcomponents/AddNewLaserSystemDialog.qml",
                                "dialogcomponents/MachineAdvancedOptionsDialog.qml",
                                "dialogcomponents/FirmwareDialog.qml"})
        load(file);
}

TEST_F(QmlMachineTab, PowerTags)
{
    struct Case { const char *type; const char *power; bool visible; const char *text; };
    // The number before the "*" is the wattage, and a trailing "_" underlines the symbol:
    // "60*JPT_" shows as 60 Watt with an underlined star. An empty type, an empty power or "0"
    // hides the tag, and its text is then not compared.
    const Case cases[] = {
        {"CO2", "40", true, "40 Watt"},
        {"Fiber", "30*JPT", true, "30 Watt *"},
        {"Fiber", "60*JPT_", true, "60 Watt <u>*</u>"},
        {"Fiber", "30 Waveform", true, "30 Watt *"},
        {"", "40", false, nullptr},
        {"CO2", "0", false, nullptr},
        {"CO2", "", false, nullptr},
    };
    for (const Case &c : cases) {
        QObject *tag = load("machinetab/PowerTag.qml", {{"type_", c.type}, {"power_", c.power}});
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->property("visible").toBool(), c.visible) << c.power;
        if (c.text)
            EXPECT_EQ(tag->property("tagText").toString(), c.text) << c.power;
    }
    QObject *tags = load("machinetab/PowerTagList.qml");
    tags->setProperty("types", QStringList{"CO2", "Fiber"});
    tags->setProperty("powers", QStringList{"40"});
    EXPECT_EQ(tags->findChildren<QQuickItem *>().size(), 1); // the repeater only: lengths differ
}

TEST_F(QmlMachineTab, EmptyListShowsOnlyThePrompt)
{
    Machines empty;
    // Replaces the shared list, which may already hold machines from other tests.
    engine->rootContext()->setContextProperty("machs", &empty);
    QObject *tab = load("machinetab/MachineTab.qml");
    EXPECT_FALSE(child(tab, "emptyPrompt")->property("visible").toBool()); // not loaded yet
    EXPECT_FALSE(child(tab, "leftArea")->property("visible").toBool());
    // An empty list counts as having no machines only once it is loaded; until then the prompt
    // stays hidden.
    empty.setLoaded(true);
    EXPECT_TRUE(child(tab, "emptyPrompt")->property("visible").toBool());
    EXPECT_FALSE(child(tab, "machineEditor")->property("visible").toBool());
    // The tab lives until TearDown, but the local list ends with this body, so the bindings are
    // moved back to the shared list first.
    engine->rootContext()->setContextProperty("machs", list);
}

TEST_F(QmlMachineTab, EditorOfANetworkMachine)
{
    ASSERT_TRUE(addMachine(Machine::SORVEK_VANTA_24));
    QObject *editor = load("machinetab/MachineEditor.qml");
    // The editor is loaded without the tab around it, so the test itself tells it to read the
    // active machine, the one just added.
    QMetaObject::invokeMethod(editor, "updateMachineInfo");
    EXPECT_FALSE(child(editor, "printingTypeBox")->property("visible").toBool());
    EXPECT_TRUE(child(editor, "advancedButton")->property("visible").toBool());
    EXPECT_FALSE(child(editor, "firmwareButton")->property("visible").toBool());
    EXPECT_FALSE(child(editor, "fieldSizeBox")->property("visible").toBool());
    EXPECT_TRUE(child(editor, "laserPower2Box")->property("visible").toBool());
    EXPECT_EQ(child(editor, "typeLabel")->property("text").toString(), "Sorvek Vanta 24");
    EXPECT_EQ(child(editor, "seriesLabel")->property("text").toString(), "Sorvek Vanta");
    // Filling the fields from the machine must not count as an edit.
    EXPECT_FALSE(editor->property("hasUpdates").toBool());
    // Dual-source lists start with "Not Installed": the first CO2 entry is power 0.
    EXPECT_EQ(editor->property("laserPower1").toString(), "0");
    // Functions written in QML without types take and return QVariant, so invokeMethod finds them
    // only when the arguments and the result are declared as QVariant.
    QVariant valid;
    QMetaObject::invokeMethod(editor, "symbolValid", Q_RETURN_ARG(QVariant, valid), Q_ARG(QVariant, "30*JPT_"));
    EXPECT_TRUE(valid.toBool());
    QMetaObject::invokeMethod(editor, "symbolValid", Q_RETURN_ARG(QVariant, valid), Q_ARG(QVariant, ""));
    EXPECT_FALSE(valid.toBool());

    // Saving stores the editor's choices through the list.
    editor->setProperty("machineName", "Renamed " + QUuid::createUuid().toString(QUuid::Id128).left(6));
    QMetaObject::invokeMethod(editor, "save");
    // The machine was added with empty powers and no second laser; what is stored now are the
    // editor's own selections, "0" for both powers and Fiber as the second type.
    EXPECT_EQ(list->activeMachine()->laserPower1(), "0");
    EXPECT_EQ(list->activeMachine()->laserType2(), "Fiber");
    EXPECT_EQ(list->activeMachine()->laserPower2(), "0");
    EXPECT_TRUE(list->activeMachine()->name().startsWith("Renamed"));
}

TEST_F(QmlMachineTab, SavingAMachineWhosePrinterIsNotOfferedKeepsItsPrinter)
{
    // A spooler machine whose queue the printer list does not offer.
    QmlModel printers;
    // Offers one printer, "Shop", so the machine's queue "TalQueue" has no entry to be selected.
    PrintDeviceManager::populateModelWithPrinters(&printers, {{"Shop", "10.0.0.5", "Talvex Laser Driver", 0}});
    engine->rootContext()->setContextProperty("printerModel", &printers);
    auto item = list->defaultItem();
    item->set("Name", "Spooled " + QUuid::createUuid().toString(QUuid::Id128).left(8));
    item->set("Type", int(Machine::SORVEK_32));
    item->set("PrintingType", 1);
    item->set("PrinterName", "TalQueue");
    item->set("LaserType_1", "CO2");
    item->set("LaserPower_1", "");
    item->set("LaserType_2", "");
    item->set("LaserPower_2", "");
    ASSERT_TRUE(list->requestDatabaseAddFromQml());
    QObject *editor = load("machinetab/MachineEditor.qml");
    QMetaObject::invokeMethod(editor, "updateMachineInfo");
    // A precondition: unless the editor is in printer mode, the check of the printer name after
    // saving would prove nothing.
    ASSERT_EQ(editor->property("printerType").toInt(), 1);

    // Renamed and saved: the queue's name stays, the placeholder is no name.
    editor->setProperty("machineName", "Renamed spooled");
    QMetaObject::invokeMethod(editor, "save");
    EXPECT_EQ(list->activeMachine()->printerName(), "TalQueue");
    EXPECT_EQ(list->activeMachine()->name(), "Renamed spooled");
}

TEST_F(QmlMachineTab, EditorOfAFieldSizeMachineWithoutLasers)
{
    ASSERT_TRUE(addMachine(Machine::SORVEK_GALVO_K700));
    QObject *editor = load("machinetab/MachineEditor.qml");
    QMetaObject::invokeMethod(editor, "updateMachineInfo");
    EXPECT_TRUE(child(editor, "fieldSizeBox")->property("visible").toBool());
    EXPECT_FALSE(child(editor, "laserPower2Box")->property("visible").toBool());
    editor->setProperty("laserPower1", "");
    // Marked as changed, so that the refusal to save cannot come from there being nothing to save.
    editor->setProperty("hasUpdates", true);
    EXPECT_FALSE(editor->property("canSave").toBool());
    EXPECT_TRUE(child(editor, "saveError")->property("visible").toBool());
}

TEST_F(QmlMachineTab, AddDialogFillsTheDefaultItem)
{
    QObject *dialog = load("dialogcomponents/AddNewLaserSystemDialog.qml");
    auto item = list->defaultItem();
    auto discovered = [&](const QString &l1, const QString &l2) {
        QVariantMap found{{"name", "Found"}, {"ipAddress", "10.1.1.1"}, {"ipAddressAlternative", "fe80::1"},
                          {"machineType", "Vanta24"}, {"laserType1", l1}, {"laserType2", l2},
                          {"serialNumber", "S1"}, {"fieldSize", QSizeF(24, 24)}};
        QMetaObject::invokeMethod(dialog, "applyDiscovered", Q_ARG(QVariant, found));
    };
    // One fiber laser on a dual-source machine: it goes first, and the second source is stored as
    // Fiber with power "0".
    discovered("Fiber 30*JPT_", "");
    EXPECT_EQ(item->get("Type").toInt(), 18);
    EXPECT_EQ(item->get("LaserType_1").toString(), "Fiber");
    EXPECT_EQ(item->get("LaserPower_1").toString(), "30*JPT_");
    EXPECT_EQ(item->get("LaserType_2").toString(), "Fiber");
    EXPECT_EQ(item->get("LaserPower_2").toString(), "0");
    EXPECT_EQ(item->get("IPAddressAlternative").toString(), "");
    EXPECT_EQ(item->get("CameraEnabled").toInt(), 1);
    // With both kinds present CO2 takes the first place, though the machine named its fiber laser
    // first.
    discovered("Fiber 60*JPT_", "CO2 80");
    EXPECT_EQ(item->get("LaserType_1").toString(), "CO2");
    EXPECT_EQ(item->get("LaserPower_1").toString(), "80");
    EXPECT_EQ(item->get("LaserType_2").toString(), "Fiber");
    // An unknown laser text falls back to CO2 with power "0", and replaces what the previous call
    // left in the item.
    discovered("Mystery", "");
    EXPECT_EQ(item->get("LaserType_1").toString(), "CO2");
    EXPECT_EQ(item->get("LaserPower_1").toString(), "0");

    // Laser page rules.
    auto canProceed = [&](int type, const QVariantMap &choices, const QVariantMap &shown) {
        // The choices map a laser to the power picked, and shown tells which lasers the page
        // offers. Each laser shown needs a choice, where "0" counts as one, but at least one power
        // must be other than "0": fiber alone fails on a dual page, CO2 "0" with fiber "30*JPT_"
        // passes, and "0" for both fails.
        QVariant result;
        QMetaObject::invokeMethod(dialog, "lasersCanProceed", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, type),
                                  Q_ARG(QVariant, choices), Q_ARG(QVariant, shown));
        return result.toBool();
    };
    const QVariantMap co2Only{{"co2", true}, {"fiber", false}, {"blue", false}};
    EXPECT_FALSE(canProceed(Machine::SORVEK_DUMO_24_12, QVariantMap{}, co2Only));
    EXPECT_TRUE(canProceed(Machine::SORVEK_DUMO_24_12, QVariantMap{{"co2", "40"}}, co2Only));
    const QVariantMap both{{"co2", true}, {"fiber", true}, {"blue", false}};
    EXPECT_FALSE(canProceed(Machine::SORVEK_VANTA_24, QVariantMap{{"fiber", "30*JPT_"}}, both));
    EXPECT_TRUE(canProceed(Machine::SORVEK_VANTA_24, QVariantMap{{"co2", "0"}, {"fiber", "30*JPT_"}}, both));
    EXPECT_FALSE(canProceed(Machine::SORVEK_VANTA_24, QVariantMap{{"co2", "0"}, {"fiber", "0"}}, both));

    QVariant applied;
    // A CO2 choice of "0" still takes the first place in the item, so the fiber laser stays
    // second.
    const QVariantMap dualChoice{{"co2", "0"}, {"fiber", "30*JPT_"}};
    QMetaObject::invokeMethod(dialog, "applyLasers", Q_RETURN_ARG(QVariant, applied), Q_ARG(QVariant, 18),
                              Q_ARG(QVariant, dualChoice));
    EXPECT_TRUE(applied.toBool());
    EXPECT_EQ(item->get("LaserType_1").toString(), "CO2");
    EXPECT_EQ(item->get("LaserPower_1").toString(), "0");
    EXPECT_EQ(item->get("LaserType_2").toString(), "Fiber");
    EXPECT_EQ(item->get("LaserPower_2").toString(), "30*JPT_");

    // Model choices per series.
    QVariant models;
    QMetaObject::invokeMethod(dialog, "modelChoices", Q_RETURN_ARG(QVariant, models), Q_ARG(QVariant, 0));
    const QVariantList sorvek = models.toList();
    // Stops here on another size, since the entries at 0 and 3 are read next.
    ASSERT_EQ(sorvek.size(), 4);
    EXPECT_EQ(sorvek[0].toMap()["value"].toInt(), 10);
    EXPECT_TRUE(sorvek[3].toMap()["isOther"].toBool());
    QMetaObject::invokeMethod(dialog, "cancel");
}

TEST_F(QmlMachineTab, FinishingStoresTheMachineAndRefreshesTheDiscoveredList)
{
    QObject *dialog = load("dialogcomponents/AddNewLaserSystemDialog.qml");
    QMetaObject::invokeMethod(dialog, "loaded", Q_ARG(QVariant, QVariant()));
    // Finishing asks the dialog frame to save, which calls the dialog's save.
    QObject::connect(dialog, SIGNAL(requestSave()), dialog, SLOT(save()));
    auto item = list->defaultItem();
    item->set("Type", static_cast<int>(Machine::SORVEK_TARVO_24));
    item->set("LaserType_1", "CO2");
    item->set("LaserPower_1", "60");
    const QString name = "Wizard " + QUuid::createUuid().toString(QUuid::Id128).left(6);
    // Compared with the count before, because machines of earlier tests are still in the list.
    const int before = list->count();
    QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, name));
    EXPECT_EQ(list->count(), before + 1);
    EXPECT_EQ(list->activeMachine()->name(), name);
    EXPECT_EQ(list->activeMachine()->laserPower1(), "60");
    // Exactly one refresh of the discovered machines, asked for with a delay of 100 ms.
    EXPECT_EQ(mdns.delayedUpdates, QList<int>({100}));
    // The name page now refuses the same name.
    EXPECT_TRUE(list->machineHasName(name));
}

TEST_F(QmlMachineTab, FirmwareFilesOfUncheckedFamiliesAreNotTested)
{
    ASSERT_TRUE(addMachine(Machine::TIKO_24));
    QObject *dialog = load("dialogcomponents/FirmwareDialog.qml");
    dialog->setProperty("fileLocation", "/tmp/some.hex");
    EXPECT_TRUE(child(dialog, "uncheckedNote")->property("visible").toBool());
    EXPECT_TRUE(dialog->property("saveEnable").toBool());
    // The manager is a QML object without a C++ class of its own, so its record of loaded files is
    // read as a property.
    QObject *manager = engine->rootContext()->contextProperty("manager").value<QObject *>();
    EXPECT_TRUE(manager->property("hexLoads").toList().isEmpty());

    // The new machine becomes the active one, so the second dialog works on a family whose files
    // are checked.
    ASSERT_TRUE(addMachine(Machine::SORVEK_32));
    QObject *checked = load("dialogcomponents/FirmwareDialog.qml");
    checked->setProperty("fileLocation", "/tmp/other.hex");
    EXPECT_EQ(manager->property("hexLoads").toList().size(), 1);
    EXPECT_TRUE(child(checked, "mismatchLabel")->property("visible").toBool());
    EXPECT_FALSE(checked->property("saveEnable").toBool());
}

#include "test_machinetabqml.moc"
