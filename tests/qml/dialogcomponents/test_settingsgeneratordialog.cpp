#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "common/database/dbmain.h"
#include "common/gui/ui_overrides/camgraphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/hatchingtypes.h"
#include "common/origincorners.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/print-generation/settingsgeneratorworker.h"
#include "common/processtypes.h"
#include "common/uiexpansiontypes.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/common/machine-control/machinetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "common/messages/messagedialog.h"
#include "tests/support/defaultlocale.h"

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {


// The program's machine list as the dialog sees it: the active machine and
// the table sizes of a machine type.
class MachineList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *activeMachine READ activeMachine CONSTANT)
public:
    explicit MachineList(Machine *machine) : m_machine(machine) {}
    QObject *activeMachine() const { return m_machine; }
    Q_INVOKABLE QVariantList tableSizeOptionsFromType(int) const { return {QSizeF(24, 12), QSizeF(24, 24)}; }

private:
    Machine *m_machine;
};

class SettingsGeneratorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool registered = [] {
            // The program registers these at start-up.
            qmlRegisterUncreatableType<Machine>("QmlMachTypes", 1, 0, "QmlMachTypes", QString());
            qmlRegisterType<ProcessTypes>("QmlProcessTypes", 1, 0, "QmlProcessTypes");
            qmlRegisterType<HatchingTypes>("QmlHatchTypes", 1, 0, "QmlHatchTypes");
            qmlRegisterType<OriginCorners>("QmlOriginCorners", 1, 0, "QmlOriginCorners");
            qmlRegisterType<UiExpansionTypes>("TrExpand", 1, 0, "TrExpand");
            qmlRegisterType<GraphicsDisplayInfo>("GraphicsDisplay", 1, 0, "GraphicsDisplayInfo");
            qmlRegisterType<CamGraphicsDisplay>("GraphicsDisplay", 1, 0, "CamGraphicsDisplayBase");
            qmlRegisterUncreatableType<SettingsGenerator>("QmlSettingsGen", 1, 0, "QmlSettingsGen",
                                                          QStringLiteral("This class is uncreatable"));
            qRegisterMetaType<Machine::MachineType>("Machine::MachineType");
            qRegisterMetaType<ProcessTypes::Type>("ProcessTypes::Type");
            qRegisterMetaType<HatchingTypes::Hatch_Types>("HatchingTypes::Hatch_Types");
            qRegisterMetaType<SettingsGenerator::VaryType>("SettingsGenerator::VaryType");
            SettingsGeneratorWorker::installAsStarter();
            return true;
        }();
        (void)registered;
        engine = std::make_unique<QQmlEngine>();
        SettingsGenerator::registerToQml(&generator, engine->rootContext());
    }

    // The dialog on its own, or with the program's machine list.
    void open(MachineList *machines = nullptr)
    {
        if (machines)
            engine->rootContext()->setContextProperty("machs", machines);
        QQmlComponent component(engine.get(), QUrl("qrc:/dialogcomponents/SettingsGeneratorDialog.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        QVariantMap initial{{"folderId", 5}, {"subfolderId", 6}};
        // On its own it is told the machine's type and what that type is:
        // the Vanta 24 is an RPC machine, whose engravings carry their
        // resolution in each cell (without it the engine refuses them).
        if (!machines) {
            initial.insert("machineType", static_cast<int>(Machine::SORVEK_VANTA_24));
            initial.insert("isRpc", true);
        }
        dialog.reset(component.createWithInitialProperties(initial));
        ASSERT_TRUE(dialog) << component.errorString().toStdString();
    }

    QStringList entryTexts(const char *property)
    {
        QStringList texts;
        for (const QVariant &e : dialog->property(property).toList())
            texts << e.toMap().value("text").toString();
        return texts;
    }

    QObject *control(const char *name) { return dialog->findChild<QObject *>(name); }
    void setText(const char *name, const QString &text) { ASSERT_TRUE(control(name)->setProperty("text", text)); }
    void setIndex(const char *name, int index) { ASSERT_TRUE(control(name)->setProperty("currentIndex", index)); }
    // A vector grid of speeds 10 to 90 across three columns and powers 20 to
    // 60 down two rows, of that name, chosen through the dialog's controls.
    void chooseVectorGrid(const QString &name)
    {
        setIndex("processBox", 2); // Vector
        setIndex("xBox", 0);       // Speed
        setIndex("yBox", 0);       // Power
        setText("columnsField", "3");
        setText("rowsField", "2");
        setText("xMin", "10");
        setText("xMax", "90");
        setText("yMin", "20");
        setText("yMax", "60");
        setText("nameField", name);
    }
    QString preview()
    {
        QMetaObject::invokeMethod(dialog.get(), "refreshPreview");
        return dialog->property("previewSvg").toString();
    }

    SettingsGenerator generator;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> dialog;
};

} // namespace

// A vector grid chosen through the dialog's controls is previewed and then
// stored as a job by the real worker and engine.
TEST_F(SettingsGeneratorDialog, VectorGridThroughTheControls)
{
    open();
    chooseVectorGrid("Maple grid");

    const QString svg = preview();
    EXPECT_EQ(svg.count("<path "), 6) << svg.left(300).toStdString();
    EXPECT_TRUE(svg.contains(R"(id="2-1" fill="none")"));
    EXPECT_TRUE(dialog->property("saveEnabled").toBool());

    QSignalSpy succeeded(&generator, &SettingsGenerator::settingsGenerationSucceeded);
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_TRUE(succeeded.wait(30000));
    const int jobId = succeeded.at(0).at(0).toInt();
    const QString path = DBMain::inst().path();
    const QString job = " FROM Jobs WHERE ID=" + QString::number(jobId);
    EXPECT_EQ(DbTest::sqlite(path, "SELECT Name || ',' || FolderID || ',' || SubFolderID" + job), "Maple grid,5,6");
    const QString settingsId = DbTest::sqlite(path, "SELECT SettingsID" + job);
    const QString processes = DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=" + settingsId);
    for (const char *name : {"A1", "B1", "C1", "A2", "B2", "C2"})
        EXPECT_TRUE(processes.contains(name)) << name;
}

// The same grid chosen by an operator whose locale writes a decimal sign of
// its own (Persian): the fields show the element size and spacing in that
// form, and the grid previewed and saved is the one of LANG=C (the two
// lengths were read as no number, and the grid could not be saved).
TEST_F(SettingsGeneratorDialog, AGridUnderAPersianLocaleIsTheGridOfTheCLocale)
{
    const auto choose = [this] { chooseVectorGrid("Locale grid"); };
    open();
    choose();
    const QString underC = preview();
    ASSERT_TRUE(dialog->property("saveEnabled").toBool());
    ASSERT_EQ(underC.count("<path "), 6);
    // The rows each saving stores.
    const auto saved = [this] {
        QSignalSpy succeeded(&generator, &SettingsGenerator::settingsGenerationSucceeded);
        QMetaObject::invokeMethod(dialog.get(), "save");
        EXPECT_TRUE(succeeded.wait(30000));
        const QString path = DBMain::inst().path();
        const QString job = " FROM Jobs WHERE ID=" + QString::number(succeeded.value(0).value(0).toInt());
        return DbTest::sqlite(path, "SELECT Name" + job) + "|"
               + DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=(SELECT SettingsID" + job + ")");
    };
    const QString rowsUnderC = saved();
    ASSERT_TRUE(rowsUnderC.startsWith("Locale grid|")) << rowsUnderC.toStdString();
    dialog.reset();

    const DefaultLocale persian(DefaultLocale::persian());
    open();
    EXPECT_EQ(control("sizeField")->property("text").toString(), QString::fromUtf8("0\u066b25"));
    choose();
    EXPECT_EQ(preview(), underC);
    EXPECT_TRUE(dialog->property("saveEnabled").toBool());
    // Typed in the locale's own digits too.
    setText("sizeField", QString::fromUtf8("\u06f0\u066b\u06f2\u06f5"));
    setText("xMin", QString::fromUtf8("\u06f1\u06f0"));
    setText("yMax", QString::fromUtf8("\u06f6\u06f0"));
    EXPECT_EQ(preview(), underC);
    EXPECT_EQ(saved(), rowsUnderC);
}

// A grid saved while the program has no file descriptor left: the worker's
// thread, whose start takes one for its event loop's wakeup (and ended the
// program without it), waits, and the settings engine, which could not be
// opened then, is opened at its next use (a failed open was kept, and no
// grid could be made until the program ended). Held short past the wait's
// bound, the operator is told why the grid does not come; once there are
// descriptors again the grid is stored, once.
TEST_F(SettingsGeneratorDialog, AGridSavedWithNoDescriptorLeftIsStoredOnceThereAreSome)
{
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    LogCapture log;
    open();
    setIndex("processBox", 2); // Vector
    setIndex("xBox", 0);       // Speed
    setIndex("yBox", 0);       // Power
    setText("columnsField", "2");
    setText("rowsField", "2");
    setText("nameField", "Short grid");
    ASSERT_TRUE(dialog->property("saveEnabled").toBool());
    QSignalSpy succeeded(&generator, &SettingsGenerator::settingsGenerationSucceeded);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    lowered.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    QMetaObject::invokeMethod(dialog.get(), "save");
    // Whatever the program gives back meanwhile is not left to it: none is
    // left all along.
    const auto noneLeft = [&] {
        const int free = ::dup(0);
        if (free < 0)
            return;
        ::close(free);
        lowered.rlim_cur = rlim_t(free);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    };
    const bool told = QTest::qWaitFor(
        [&] {
            noneLeft();
            return !succeeded.isEmpty() || log.contains("cannot be made yet");
        },
        20000);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_TRUE(told);
    EXPECT_TRUE(succeeded.isEmpty());
    EXPECT_TRUE(log.contains("The test grid cannot be made yet: the system is short of resources."))
        << log.lines().join('\n').toStdString();
    ASSERT_TRUE(succeeded.wait(30000)) << log.lines().join('\n').toStdString();
    QTest::qWait(500);
    EXPECT_EQ(succeeded.count(), 1);
    const QString path = DBMain::inst().path();
    EXPECT_EQ(DbTest::sqlite(path, "SELECT COUNT(*) FROM Jobs WHERE Name = 'Short grid'"), "1");
    const QString settingsId = DbTest::sqlite(
        path, "SELECT SettingsID FROM Jobs WHERE ID=" + QString::number(succeeded.at(0).at(0).toInt()));
    const QString processes = DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=" + settingsId);
    for (const char *name : {"A1", "B1", "A2", "B2"})
        EXPECT_TRUE(processes.contains(name)) << name;
    MessageDialog::setAutoAnswer(false);
}

// Dithering on X turns Y into a gray ramp; the generated name says so.
TEST_F(SettingsGeneratorDialog, DitheringMakesTheSecondAxisGray)
{
    open();
    setIndex("processBox", 0); // Engrave
    QVariantList entries = dialog->property("xEntries").toList();
    int dithering = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].toMap().value("text").toString() == "Dithering")
            dithering = i;
    ASSERT_GE(dithering, 0);
    setIndex("xBox", dithering);
    EXPECT_TRUE(dialog->property("yGray").toBool());
    EXPECT_FALSE(control("columnsField")->property("enabled").toBool());
    EXPECT_EQ(QVariant(dialog->property("saveEnabled")).toBool(), true);
    QVariant name;
    QMetaObject::invokeMethod(dialog.get(), "effectiveName", Q_RETURN_ARG(QVariant, name));
    EXPECT_EQ(name.toString(), "Generated X: Dithering");
    const QString svg = preview();
    // Six dithering columns (the engine's list), ten gray rows.
    EXPECT_EQ(svg.count("<path "), 60) << svg.left(300).toStdString();
    EXPECT_TRUE(svg.contains("#171717")); // 1/11 gray
}

// A dual-source machine: the laser row appears; engraving with CO2 has no
// frequency, with fiber it has one.
TEST_F(SettingsGeneratorDialog, LaserChoiceOfADualSourceMachine)
{
    Machine machine(MachineTestSupport::machineRow({{"Type", Machine::SORVEK_KELTO_24_24}, {"LaserType_1", "CO2"}, {"LaserPower_1", "40"},
                                {"LaserType_2", "Fiber"}, {"LaserPower_2", "30*JPT"}}));
    MachineList machines(&machine);
    open(&machines);
    EXPECT_EQ(dialog->property("machineType").toInt(), static_cast<int>(Machine::SORVEK_KELTO_24_24));
    ASSERT_TRUE(dialog->property("dualSource").toBool());
    EXPECT_EQ(entryTexts("processOptions").first(), "Engrave");
    setIndex("processBox", 0);
    EXPECT_TRUE(dialog->property("laserRowShown").toBool());
    EXPECT_FALSE(entryTexts("xEntries").contains("Frequency"));
    setIndex("laserBox", 1); // Fiber
    EXPECT_TRUE(entryTexts("xEntries").contains("Frequency"));
    // The global resolution row belongs to the other machines.
    EXPECT_EQ(dialog->property("resolutionRowShown").toBool(), !machine.isSorvekRpcMachine() && !machine.isK5());
}

// A K5: three field sizes, Medium first chosen, hidden for Top-Left output;
// the autofocus selector gives the on flag and the kind.
TEST_F(SettingsGeneratorDialog, FieldSizeAndAutofocusOfAK5)
{
    Machine machine(MachineTestSupport::machineRow({{"Type", Machine::GALVO_24}, {"LaserType_1", "Fiber"}, {"LaserPower_1", "30*JPT"}}));
    MachineList machines(&machine);
    open(&machines);
    ASSERT_TRUE(dialog->property("isK5").toBool());
    EXPECT_TRUE(dialog->property("fieldRowShown").toBool());
    EXPECT_EQ(dialog->property("chosenFieldSize").toSizeF(), QSizeF(16, 16));
    setIndex("positionBox", 1);
    EXPECT_FALSE(dialog->property("fieldRowShown").toBool());
    EXPECT_EQ(dialog->property("chosenFieldSize").toSizeF(), QSizeF(16, 16));
    EXPECT_FALSE(dialog->property("autoFocusOn").toBool());
    // A K5 takes no plunger: the selector is an on/off switch for thickness
    // autofocus.
    QObject *select = dialog->findChild<QObject *>("autofocusSelect");
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->property("showDropdown").toBool());
    QObject *toggle = select->property("item").value<QObject *>();
    ASSERT_TRUE(toggle);
    toggle->setProperty("checked", true);
    QMetaObject::invokeMethod(toggle, "toggled");
    EXPECT_TRUE(dialog->property("autoFocusOn").toBool());
    EXPECT_EQ(dialog->property("autoFocusType").toInt(), 0);
    EXPECT_TRUE(dialog->property("thicknessAutofocus").toBool());
}

// A machine that takes the plunger: the selector is the drop-down "Off",
// "Thickness", "Plunger".
TEST_F(SettingsGeneratorDialog, PlungerMachineOffersThePlungerInTheAutofocusDropDown)
{
    Machine machine(MachineTestSupport::machineRow({{"Type", Machine::SORVEK_VANTA_48}, {"LaserType_1", "CO2"},
                                                    {"LaserPower_1", "60"}}));
    MachineList machines(&machine);
    open(&machines);
    QObject *select = dialog->findChild<QObject *>("autofocusSelect");
    ASSERT_TRUE(select);
    EXPECT_TRUE(select->property("showDropdown").toBool());
    QObject *dropdown = select->property("item").value<QObject *>();
    ASSERT_TRUE(dropdown);
    QObject *combo = dropdown->property("combo").value<QObject *>();
    ASSERT_TRUE(combo);
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 2));
    EXPECT_TRUE(dialog->property("autoFocusOn").toBool());
    EXPECT_EQ(dialog->property("autoFocusType").toInt(), 1);
    EXPECT_FALSE(dialog->property("thicknessAutofocus").toBool());
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 1));
    EXPECT_TRUE(dialog->property("thicknessAutofocus").toBool());
}

// The generated name from the axes and their ranges as shown; the outline
// hatch has no spacing and angle to vary.
TEST_F(SettingsGeneratorDialog, GeneratedNameAndOutlineHatch)
{
    open();
    setIndex("processBox", 2); // Vector
    setIndex("xBox", 0);       // Speed
    setIndex("yBox", 0);       // Power
    QVariant name;
    QMetaObject::invokeMethod(dialog.get(), "effectiveName", Q_RETURN_ARG(QVariant, name));
    EXPECT_EQ(name.toString(), "Generated X: Speed (1-100) / Y: Power (1-100)");
    setIndex("processBox", 1); // Hatch
    EXPECT_TRUE(entryTexts("xEntries").contains("Spacing"));
    setIndex("hatchBox", 3); // Outline
    const QStringList outline = entryTexts("xEntries");
    EXPECT_FALSE(outline.contains("Spacing"));
    EXPECT_FALSE(outline.contains("Angle"));
    EXPECT_TRUE(outline.contains("Passes"));
    setText("columnsField", "");
    EXPECT_FALSE(dialog->property("saveEnabled").toBool());
}

#include "test_settingsgeneratordialog.moc"

// The axes keep what the operator chose when their lists are rebuilt: the
// Y axis when another X is chosen, and the X axis when the process type
// changes (while the entry is still offered).
TEST_F(SettingsGeneratorDialog, TheAxesKeepTheOperatorsChoiceWhenTheirListsChange)
{
    open();
    setIndex("processBox", 1); // Vector
    const auto choose = [&](const char *box, const QString &text) {
        QObject *combo = control(box);
        const QStringList texts = entryTexts(box == QLatin1String("xBox") ? "xEntries" : "yEntries");
        const int index = texts.indexOf(text);
        ASSERT_GE(index, 0) << box << " offers no " << text.toStdString() << ": " << texts.join(", ").toStdString();
        ASSERT_TRUE(combo->setProperty("currentIndex", index));
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
    };
    const auto shown = [&](const char *box) { return control(box)->property("currentText").toString(); };
    ASSERT_NO_FATAL_FAILURE(choose("xBox", "Speed"));
    const QStringList yTexts = entryTexts("yEntries");
    ASSERT_GE(yTexts.size(), 3) << yTexts.join(", ").toStdString();
    const QString y = yTexts.back();
    ASSERT_NO_FATAL_FAILURE(choose("yBox", y));
    ASSERT_NO_FATAL_FAILURE(choose("xBox", "Power"));
    ASSERT_EVENTUALLY(shown("yBox") == y, 2000) << "the Y axis became " << shown("yBox").toStdString();
    EXPECT_EQ(shown("xBox"), QString("Power"));
    setIndex("processBox", 0); // Engrave
    ASSERT_EVENTUALLY(shown("xBox") == QString("Power"), 2000) << "the X axis became " << shown("xBox").toStdString();
}
