// Loads every QML file of the editor's library with the scene's context
// objects and fails on any ReferenceError or TypeError; checks the shared
// script module's helpers.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/svg/colorutil.h"
#include "common/zglobal.h"
#include "tests/support/eventually.h"
#include "tests/support/qmlprogramcontext.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {


// Gives each test a fresh engine with the program's context objects and gathers the warnings QML
// reports. Script errors in bindings do not make object creation fail, so nearly all tests end by
// checking scriptErrors() as well.
class QmlLibrary : public ::testing::Test
{
protected:
    // The suites derived from this fixture inherit this method, and it runs once for each of them.
    // The static flag keeps the types from being registered again in the same process.
    static void SetUpTestSuite()
    {
        static bool registered = false;
        if (!registered) {
            ZGlobal::registerQmlTypes();
            ZGlobal::registerQmlVisualTypes();
            registered = true;
        }
    }
    void SetUp() override
    {
        engine = std::make_unique<QQmlEngine>();
        // Warnings then reach only the handler below, and the test output stays readable.
        engine->setOutputWarningsToStandardError(false);
        QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const auto &e : list)
                warnings << e.toString();
        });
        // The context objects are set before a test compiles anything, so the bindings find them
        // on their first evaluation.
        auto *context = engine->rootContext();
        manager = registerProgramContext(context);
    }

    // Picks out the warnings that point to broken script, by the error names in their text. A
    // message such as "TypeError: Cannot read property" is kept, while a note about a binding loop
    // is passed over and does not fail a test.
    QStringList scriptErrors() const
    {
        QStringList found;
        for (const QString &w : warnings)
            if (w.contains("ReferenceError") || w.contains("TypeError"))
                found << w;
        return found;
    }

    std::unique_ptr<QQmlEngine> engine;
    // Declared after the engine, so it is released before it.
    std::unique_ptr<QmlManager> manager;
    QStringList warnings;
};

// One QML file to load. The name becomes the end of the test's name, so it has to be unique in the
// list and made of letters, digits and underscores only.
struct QmlFile {
    const char *name;
    const char *url;
};

class QmlLibraryFiles : public QmlLibrary, public ::testing::WithParamInterface<QmlFile>
{
};

} // namespace

// Creation alone evaluates the first state of the bindings. Resizing, disabling and enabling the
// item then makes those that depend on size or state run again, so errors outside the initial
// state can surface too.
TEST_P(QmlLibraryFiles, LoadsWithoutScriptErrors)
{
    QQmlComponent component(engine.get(), QUrl(GetParam().url));
    // A component may still be loading after construction, for example while it waits for a type
    // it uses, and create() needs it to be ready.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !component.isLoading(); }, 5000));
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Some files have no visual root; for these it is enough that they are created without errors.
    if (auto *item = qobject_cast<QQuickItem *>(object.get())) {
        item->setSize(QSizeF(600, 400));
        item->setEnabled(false);
        item->setEnabled(true);
    }
    QTest::qWait(150); // let timers and deferred bindings run
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A new library file is covered by adding a line here. Files with the same name in two folders
// need different test names, hence the prefix "Element": TableElement exists in both subcomponents
// and elementcomponents.
INSTANTIATE_TEST_SUITE_P(
    Editor, QmlLibraryFiles,
    ::testing::Values(QmlFile{"DialogBorder", "qrc:/dialogcomponents/DialogBorder.qml"},
                      QmlFile{"DialogFrame", "qrc:/dialogcomponents/DialogFrame.qml"},
                      QmlFile{"DialogTemplate", "qrc:/dialogcomponents/DialogTemplate.qml"},
                      QmlFile{"CItem", "qrc:/subcomponents/CItem.qml"},
                      QmlFile{"CRadioButton", "qrc:/subcomponents/CRadioButton.qml"},
                      QmlFile{"CheckBox", "qrc:/subcomponents/CheckBox.qml"},
                      QmlFile{"FlowLayout", "qrc:/subcomponents/FlowLayout.qml"},
                      QmlFile{"Header", "qrc:/subcomponents/Header.qml"},
                      QmlFile{"LoadIcon", "qrc:/subcomponents/LoadIcon.qml"},
                      QmlFile{"MouseAreaFocus", "qrc:/subcomponents/MouseAreaFocus.qml"},
                      QmlFile{"ProgressBar", "qrc:/subcomponents/ProgressBar.qml"},
                      QmlFile{"GraphicsDisplayJob", "qrc:/subcomponents/GraphicsDisplayJob.qml"},
                      QmlFile{"GraphicsDisplaySub", "qrc:/subcomponents/GraphicsDisplaySub.qml"},
                      QmlFile{"HighlightFrame", "qrc:/subcomponents/HighlightFrame.qml"},
                      QmlFile{"ImageButton", "qrc:/subcomponents/ImageButton.qml"},
                      QmlFile{"ProxyTab", "qrc:/subcomponents/ProxyTab.qml"},
                      QmlFile{"StandardNotification", "qrc:/subcomponents/StandardNotification.qml"},
                      QmlFile{"TalvexFramedTextInput", "qrc:/subcomponents/TalvexFramedTextInput.qml"},
                      QmlFile{"TalvexText", "qrc:/subcomponents/TalvexText.qml"},
                      QmlFile{"TalvexTextFrame", "qrc:/subcomponents/TalvexTextFrame.qml"},
                      QmlFile{"TalvexTextInput", "qrc:/subcomponents/TalvexTextInput.qml"},
                      QmlFile{"TextButton", "qrc:/subcomponents/TextButton.qml"},
                      QmlFile{"TextTag", "qrc:/subcomponents/TextTag.qml"},
                      QmlFile{"TextValidation", "qrc:/subcomponents/TextValidation.qml"},
                      QmlFile{"ToggleSwitch", "qrc:/subcomponents/ToggleSwitch.qml"},
                      QmlFile{"MessageSummoner", "qrc:/subcomponents/MessageSummoner.qml"},
                      QmlFile{"ToolTipBasicText", "qrc:/subcomponents/ToolTipBasicText.qml"},
                      QmlFile{"ToolTipBasicTextSummoner", "qrc:/subcomponents/ToolTipBasicTextSummoner.qml"},
                      QmlFile{"ToolTipNotification", "qrc:/subcomponents/ToolTipNotification.qml"},
                      QmlFile{"ToolTipNotificationSummoner", "qrc:/subcomponents/ToolTipNotificationSummoner.qml"},
                      QmlFile{"ToolTipObject", "qrc:/subcomponents/ToolTipObject.qml"},
                      QmlFile{"ComboSelect", "qrc:/subcomponents/ComboSelect.qml"},
                      QmlFile{"ComboSelectFramed", "qrc:/subcomponents/ComboSelectFramed.qml"},
                      QmlFile{"SnapSlider", "qrc:/subcomponents/SnapSlider.qml"},
                      QmlFile{"ValueSlider", "qrc:/subcomponents/ValueSlider.qml"},
                      QmlFile{"TwoWayBinding", "qrc:/subcomponents/TwoWayBinding.qml"},
                      QmlFile{"HelpIndicator", "qrc:/subcomponents/HelpIndicator.qml"},
                      QmlFile{"ErrorIndicator", "qrc:/subcomponents/ErrorIndicator.qml"},
                      QmlFile{"LaserTypeLabel", "qrc:/subcomponents/LaserTypeLabel.qml"},
                      QmlFile{"OriginGrid", "qrc:/subcomponents/OriginGrid.qml"},
                      QmlFile{"OriginMark", "qrc:/subcomponents/OriginMark.qml"},
                      QmlFile{"ElementComboBox", "qrc:/elementcomponents/ComboBox.qml"},
                      QmlFile{"ElementEditText", "qrc:/elementcomponents/EditText.qml"},
                      QmlFile{"ElementTemplate", "qrc:/elementcomponents/ElementTemplate.qml"},
                      QmlFile{"ElementTableElement", "qrc:/elementcomponents/TableElement.qml"},
                      QmlFile{"ElementToggle", "qrc:/elementcomponents/Toggle.qml"},
                      QmlFile{"TalvexTextEdit", "qrc:/subcomponents/TalvexTextEdit.qml"},
                      QmlFile{"IpAddressValidation", "qrc:/subcomponents/IpAddressValidation.qml"},
                      QmlFile{"ErrorIndicatorTextValidation", "qrc:/subcomponents/ErrorIndicatorTextValidation.qml"},
                      QmlFile{"SearchBarSimple", "qrc:/subcomponents/SearchBarSimple.qml"},
                      QmlFile{"PreviewIndicator", "qrc:/subcomponents/PreviewIndicator.qml"},
                      QmlFile{"InterlockIndicator", "qrc:/subcomponents/InterlockIndicator.qml"},
                      QmlFile{"HdPlusIndicator", "qrc:/subcomponents/HdPlusIndicator.qml"},
                      QmlFile{"ScrollBarBase", "qrc:/subcomponents/ScrollBarBase.qml"},
                      QmlFile{"ScrollBar", "qrc:/subcomponents/ScrollBar.qml"},
                      QmlFile{"ScrollBarHorizontal", "qrc:/subcomponents/ScrollBarHorizontal.qml"},
                      QmlFile{"HeaderSimple", "qrc:/subcomponents/HeaderSimple.qml"},
                      QmlFile{"ImageItem", "qrc:/subcomponents/ImageItem.qml"},
                      QmlFile{"TableElement", "qrc:/subcomponents/TableElement.qml"},
                      QmlFile{"PropertyRow_Template", "qrc:/subcomponents/PropertyRow_Template.qml"},
                      QmlFile{"PropertyRow_TextInput", "qrc:/subcomponents/PropertyRow_TextInput.qml"},
                      QmlFile{"PropertyRow_Combo", "qrc:/subcomponents/PropertyRow_Combo.qml"},
                      QmlFile{"PropertyRow_OnOff", "qrc:/subcomponents/PropertyRow_OnOff.qml"},
                      QmlFile{"PropertyRow_Color", "qrc:/subcomponents/PropertyRow_Color.qml"},
                      QmlFile{"PropertyRow_ProcessType", "qrc:/subcomponents/PropertyRow_ProcessType.qml"},
                      QmlFile{"ProcessQuerySummary", "qrc:/subcomponents/ProcessQuerySummary.qml"},
                      QmlFile{"ListItemLinkBase", "qrc:/subcomponents/ListItemLinkBase.qml"},
                      QmlFile{"ListItemLinkString", "qrc:/subcomponents/ListItemLinkString.qml"},
                      QmlFile{"ListItemLinkOnOff", "qrc:/subcomponents/ListItemLinkOnOff.qml"},
                      QmlFile{"ListItemLinkSpeedPowerFrequency", "qrc:/subcomponents/ListItemLinkSpeedPowerFrequency.qml"},
                      QmlFile{"ListItemLinkDropDown", "qrc:/subcomponents/ListItemLinkDropDown.qml"},
                      QmlFile{"ListItemLinkNumber", "qrc:/subcomponents/ListItemLinkNumber.qml"},
                      QmlFile{"SliderInputControl", "qrc:/subcomponents/SliderInputControl.qml"},
                      QmlFile{"PropertyRow_SliderInput", "qrc:/subcomponents/PropertyRow_SliderInput.qml"},
                      QmlFile{"ListItemLinkSliderInput", "qrc:/subcomponents/ListItemLinkSliderInput.qml"},
                      QmlFile{"TwoWayBindingSliderInput", "qrc:/subcomponents/TwoWayBindingSliderInput.qml"},
                      QmlFile{"SettingsViewBasicEditable", "qrc:/subcomponents/SettingsViewBasicEditable.qml"},
                      QmlFile{"SettingsViewEditable", "qrc:/subcomponents/SettingsViewEditable.qml"},
                      QmlFile{"ComboSelectButton", "qrc:/subcomponents/ComboSelectButton.qml"},
                      QmlFile{"ComboSelectButtonMergeProcess", "qrc:/subcomponents/ComboSelectButtonMergeProcess.qml"},
                      QmlFile{"AutoFocusSelect", "qrc:/subcomponents/AutoFocusSelect.qml"},
                      QmlFile{"PropertyRow_AutoFocusSelect", "qrc:/subcomponents/PropertyRow_AutoFocusSelect.qml"},
                      QmlFile{"PropertyRow_TextInput_3", "qrc:/subcomponents/PropertyRow_TextInput_3.qml"},
                      QmlFile{"PropertyRow_PowerSelect", "qrc:/subcomponents/PropertyRow_PowerSelect.qml"},
                      QmlFile{"ListItemLinkHatchingList", "qrc:/subcomponents/ListItemLinkHatchingList.qml"},
                      QmlFile{"DitheringModel", "qrc:/subcomponents/DitheringModel.qml"},
                      QmlFile{"ExclusiveButtonGroup", "qrc:/subcomponents/ExclusiveButtonGroup.qml"},
                      QmlFile{"ImageCheckBox", "qrc:/subcomponents/ImageCheckBox.qml"},
                      QmlFile{"TextRadioButton", "qrc:/subcomponents/TextRadioButton.qml"},
                      QmlFile{"TalvexBrowseLocation", "qrc:/subcomponents/TalvexBrowseLocation.qml"},
                      QmlFile{"MouseArea", "qrc:/subcomponents/MouseArea.qml"},
                      QmlFile{"SearchSortBar", "qrc:/subcomponents/SearchSortBar.qml"},
                      QmlFile{"HistoryHeader", "qrc:/subcomponents/HistoryHeader.qml"},
                      QmlFile{"HistoryRow", "qrc:/subcomponents/HistoryRow.qml"}),
    [](const ::testing::TestParamInfo<QmlFile> &info) { return std::string(info.param.name); });

// Each helper's result is bound to a property of a plain object, so creating the object runs them
// all and the values can be read from C++.
TEST_F(QmlLibrary, GlobalHelpers)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/main/_globals.js" as Global
QtObject {
    property string time: Global.readableTime(3725)
    property string padded: Global.pad2(7)
    property real clean: Global.cleanFloat(0.1 + 0.2, 10)
    property real clamped: Global.clamp(12, 0, 10)
    property var values: Global.valueArray(0, 1, 0.25)
    property var divisible: Global.valueDivisbleArray(0.3, 1.1, 0.5)
    property string freqFrom: Global.convertFrequencyFrom1To100(100, 2, false)
    property real freqTo: Global.convertFrequencyTo1To100(5000, 2)
    property real freqSame: Global.convertFrequencyTo1To100(42, 0)
    property int bigArray: Global.valueArray(0, 1, 0.00001).length
    property string hatch: Global.hatchingStyleText(7)
    property bool dual: Global.machineIsDualSource("CO2 60", "Fiber 30", true, true, false)
    property string label: Global.laserLabelText("CO2", "", true, false, false, 0, 0, "CO2", 1, "Fiber", 2, "Blue", "None")
}
)",
                      QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Minutes and seconds are padded to two
    // digits, the hour is not.
    EXPECT_EQ(o->property("time").toString(), "1:02:05");
    EXPECT_EQ(o->property("padded").toString(), "07");
    // In floating point 0.1 + 0.2 gives 0.30000000000000004; cleanFloat with 10 takes the error
    // away.
    EXPECT_DOUBLE_EQ(o->property("clean").toDouble(), 0.3);
    EXPECT_EQ(o->property("clamped").toDouble(), 10.0);
    // Both ends belong to the array: 0, 0.25, 0.5, 0.75 and 1.
    EXPECT_EQ(o->property("values").toList().size(), 5);
    const auto divisible = o->property("divisible").toList();
    // The bounds 0.3 and 1.1 are kept although neither is a multiple of 0.5. Together with the
    // multiples 0.5 and 1.0 between them that makes four values.
    ASSERT_EQ(divisible.size(), 4);
    EXPECT_DOUBLE_EQ(divisible.first().toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(divisible.last().toDouble(), 1.1);
    // Series 2 runs its frequency in hertz, and 100 on the common scale stands for 5000. The way
    // back is checked next, and series 0 passes 42 through unchanged.
    EXPECT_EQ(o->property("freqFrom").toString(), "5000");
    EXPECT_DOUBLE_EQ(o->property("freqTo").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(o->property("freqSame").toDouble(), 42.0);
    // A step of 0.00001 from 0 to 1 would give about 100000 values. The array is capped at 5000,
    // which keeps a tiny step from flooding a control.
    EXPECT_EQ(o->property("bigArray").toInt(), 5000);
    EXPECT_EQ(o->property("hatch").toString(), "Sweep");
    EXPECT_TRUE(o->property("dual").toBool());
    EXPECT_EQ(o->property("label").toString(), "CO2");
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The switch keeps what is stored apart from what it draws: checked stays true all the time, and
// only shownChecked turns off while the control is disabled. That is why the on state returns
// without being set again.
TEST_F(QmlLibrary, ToggleSwitchShowsOffWhileDisabledOnlyWhenAsked)
{
    QQmlComponent component(engine.get(), QUrl("qrc:/subcomponents/ToggleSwitch.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o);
    o->setProperty("checked", true);
    o->setProperty("showAsOffWhenDisabled", true);
    o->setProperty("enabled", false);
    EXPECT_FALSE(o->property("shownChecked").toBool());
    o->setProperty("enabled", true);
    EXPECT_TRUE(o->property("shownChecked").toBool());
}

// Follows the layout's arithmetic with fixed sizes, once with a hidden child and once after it is
// shown.
TEST_F(QmlLibrary, FlowLayoutBreaksRowsAndSkipsHiddenChildren)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
FlowLayout {
    width: 100
    horizontalSpacing: 0
    verticalSpacing: 10
    property alias a: a
    property alias b: b
    property alias c: c
    Rectangle { id: a; width: 60; height: 20 }
    Rectangle { id: b; width: 50; height: 20 }
    Rectangle { id: c; width: 150; height: 30; visible: false }
}
)",
                      QUrl("qrc:/flowtest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *a = o->property("a").value<QQuickItem *>();
    auto *b = o->property("b").value<QQuickItem *>();
    auto *c = o->property("c").value<QQuickItem *>();
    // Widths 60 and 50 add up to 110 and do not fit in 100, so b starts a second row at 20 + 10 =
    // 30. The height is then 30 + 20 = 50, and the hidden c adds neither height nor spacing.
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 30);
    EXPECT_EQ(o->property("implicitHeight").toDouble(), 50);
    // The item of width 150 is wider than the layout itself and still gets a row of its own, at 50
    // + 10 = 60, making the height 60 + 30 = 90. The checks follow at once, so the layout has to
    // react without waiting for an event.
    c->setVisible(true);
    EXPECT_EQ(c->y(), 60);
    EXPECT_EQ(o->property("implicitHeight").toDouble(), 90);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A tip is shown by a single host object in the window, which summoners ask to display their text.
// The scene has one summoner with text close to the right edge and one without text.
TEST_F(QmlLibrary, SummonedTipIsPlacedBesideItsControlInsideTheWindow)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/subcomponents"
Window {
    width: 400
    height: 300
    visible: true
    property alias host: tips
    property alias tip: summoner
    property alias emptyTip: emptySummoner
    Item {
        id: rootItem
        objectName: "testWindowObject"
        width: 400
        height: 300
        property var toolTipObj: tips
        property var backgroundItem: rootItem
        Rectangle {
            x: 350; y: 100; width: 40; height: 20
            MouseArea { id: area; anchors.fill: parent }
            ToolTipBasicTextSummoner { id: summoner; mouseArea: area; text: "Group Items"; onLeft: false }
        }
        Rectangle {
            x: 10; y: 10; width: 40; height: 20
            MouseArea { id: area2; anchors.fill: parent }
            ToolTipBasicTextSummoner { id: emptySummoner; mouseArea: area2 }
        }
        ToolTipObject { id: tips }
    }
}
)",
                      QUrl("qrc:/tiptest.qml"));
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    auto *host = window->property("host").value<QObject *>();
    auto *tip = window->property("tip").value<QObject *>();
    auto *empty = window->property("emptyTip").value<QObject *>();
    // A summoner without text must not occupy the host even when it is told to show. This runs
    // before the other tip is summoned, while the host is still empty.
    empty->setProperty("forceShow", true);
    EXPECT_FALSE(host->property("item").value<QObject *>());
    tip->setProperty("forceShow", true);
    // The host creates its item some time after the request, so its arrival is polled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->property("item").value<QObject *>() != nullptr; }, 5000));
    EXPECT_TRUE(tip->property("hasSummonedItem").toBool());
    // It would open right of x 390 and reach past the window: moved to end at the edge.
    const double width = host->property("width").toDouble();
    // The control reaches from 350 to 390 in a window 400 wide. The tip's width depends on the
    // font, so the expected position is worked out from the width it really has.
    EXPECT_NEAR(host->property("x").toDouble(), 400 - width, 1e-9);
    EXPECT_TRUE(tip->property("hasCorrectedSummonBounds").toBool());
    // The tip is withdrawn by taking back the forced display and hiding the summoner; the host
    // then lets go of its item, again with a delay.
    tip->setProperty("forceShow", false);
    tip->setProperty("visible", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->property("item").value<QObject *>() == nullptr; }, 5000));
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Covers what the two controls do with values outside their lists: the combo reports an invalid
// index, the slider moves to a value it accepts.
TEST_F(QmlLibrary, ComboAndSliderValues)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    property alias framed: framed
    property alias slider: slider
    ComboSelectFramed { id: framed; model: ["a", "b", "c"] }
    SnapSlider { id: slider; acceptableValueArray: [0, 10, 20] }
}
)",
                      QUrl("qrc:/combotest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *framed = o->property("framed").value<QObject *>();
    auto *slider = o->property("slider").value<QObject *>();
    EXPECT_EQ(framed->property("modelCount").toInt(), 3);
    // Three entries have the indices 0 to 2, so 3 is the first one past the end. It is kept and
    // shown as "Invalid" instead of being changed to a valid entry.
    framed->setProperty("currentIndex", 3);
    EXPECT_FALSE(framed->property("isValid").toBool());
    EXPECT_EQ(framed->property("currentText").toString(), "Invalid");
    // 14 lies 4 away from 10 and 6 away from 20, so 10 is taken.
    QMetaObject::invokeMethod(slider, "setValue", Q_ARG(QVariant, 14));
    EXPECT_EQ(slider->property("value").toDouble(), 10.0);
    // The 14 was remembered behind the snapped value, so switching snapping off brings it back
    // without a new setValue.
    slider->setProperty("snapToValues", false);
    EXPECT_EQ(slider->property("value").toDouble(), 14.0);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Small checks on a table cell, an empty cell, the origin grid and the laser label, sharing one
// scene to spare the setup.
TEST_F(QmlLibrary, TableCellsAndOriginSelector)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
import "qrc:/elementcomponents" as E
Item {
    property alias cell: cell
    property alias grid: grid
    property alias zeroCell: zero
    property alias label: label
    E.TableElement { id: cell; width: 100; height: 20; childItem: Component { E.Toggle {} } }
    E.TableElement { id: zero; width: 0; height: 20 }
    OriginGrid { id: grid; width: 40 }
    LaserTypeLabel { id: label; laserType: "Unknown" }
}
)",
                      QUrl("qrc:/celltest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *cell = o->property("cell").value<QObject *>();
    // The cell creates its content from the childItem component and exposes the created object as
    // element.
    auto *toggle = cell->property("element").value<QObject *>();
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->property("value").toBool());
    // The click is signalled on the cell, not on the toggle inside it, so this also shows that the
    // cell passes it on.
    QMetaObject::invokeMethod(cell, "elementClicked");
    EXPECT_TRUE(toggle->property("value").toBool());
    // A column of width 0 counts as hidden, and its cell is disabled so that it takes no input.
    EXPECT_FALSE(o->property("zeroCell").value<QObject *>()->property("enabled").toBool());
    // The corner is never set in the scene, so this is the grid's starting value.
    EXPECT_EQ(o->property("grid").value<QObject *>()->property("corner").toInt(), 4);
    // An unknown source is drawn in the CO2 colours.
    EXPECT_EQ(o->property("label").value<QObject *>()->property("color").value<QColor>(),
              ColorUtil::inst().property("talvexBlue").value<QColor>());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Checks which texts count as valid while they are being typed, and which tip is shown for a
// number field.
TEST_F(QmlLibrary, AddressShapesAndFieldLimits)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    property alias address: address
    property alias field: field
    property alias indicator: indicator
    IpAddressValidation { id: address }
    TalvexFramedTextInput { id: field; validator: DoubleValidator { bottom: 0; top: 10; decimals: 1 } }
    ErrorIndicatorTextValidation { id: indicator; input: field }
}
)",
                      QUrl("qrc:/validationtest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *address = o->property("address").value<QObject *>();
    struct Row { const char *text; bool ok; };
    // Only the shape is judged: four dotted groups of digits pass even at 999, three groups do
    // not, and an IPv6 address is refused.
    for (const Row &r : {Row{"999.999.999.999", true}, Row{"10.0.0", false}, Row{"fe80::1%eth0", false}}) {
        address->setProperty("text", r.text);
        EXPECT_EQ(address->property("isValidText").toBool(), r.ok) << r.text;
    }
    auto *field = o->property("field").value<QObject *>();
    // A lone minus sign is an entry still under way. It counts as acceptable, so the field shows
    // no error before a digit follows, although the lower limit is 0.
    field->setProperty("editableText", "-");
    EXPECT_TRUE(field->property("acceptableInput").toBool());
    // A complete number above the upper limit of 10 is an error, unlike the unfinished entry
    // above.
    field->setProperty("editableText", "11");
    EXPECT_FALSE(field->property("acceptableInput").toBool());
    // The indicator takes the two limits from the validator of the field it watches, so the texts
    // follow that validator.
    const QString tip = o->property("indicator").value<QObject *>()->property("toolTipText").toString();
    EXPECT_TRUE(tip.contains("Minimum Value: 0")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Maximum Value: 10")) << tip.toStdString();
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// sizeRatio is the part of the content that is in view; at 1 everything fits and the bar shrinks
// to nothing. The size animation is off in the scene, so each change can be read straight away.
TEST_F(QmlLibrary, ScrollBarHidesWhenTheContentFits)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 100; height: 200
    property alias bar: bar
    ScrollBarBase { id: bar; sizeRatio: 1; allowSizeAnimation: false }
}
)",
                      QUrl("qrc:/scrolltest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *bar = o->property("bar").value<QObject *>();
    EXPECT_EQ(bar->property("thickness").toDouble(), 0.0);
    // alwaysShow overrides the fit, and with it off again a ratio of 0.4 alone is enough to bring
    // back the full thickness of 17.
    bar->setProperty("alwaysShow", true);
    EXPECT_EQ(bar->property("thickness").toDouble(), 17.0);
    bar->setProperty("alwaysShow", false);
    bar->setProperty("sizeRatio", 0.4);
    EXPECT_EQ(bar->property("thickness").toDouble(), 17.0);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A press held below the handle nudges at once, then again and again until
// the handle lies under the pointer.
TEST_F(QmlLibrary, ScrollBarHeldBelowTheHandleNudgesUntilTheHandleReachesThePointer)
{
    QQmlComponent component(engine.get());
    // The bar only asks to be moved. The handler in the scene plays the part of the scrolled view
    // and raises posRatio by 0.1 for each request, never past 1. Without nudge buttons the track
    // takes up the whole 400.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 17; height: 400
    property alias bar: bar
    ScrollBarBase {
        id: bar
        property int more: 0
        property int less: 0
        sizeRatio: 0.2
        allowSizeAnimation: false
        showNudgeButtons: false
        onNudgeMore: { more++; posRatio = Math.min(1, posRatio + 0.1) }
        onNudgeLess: less++
    }
}
)",
                      QUrl("qrc:/scrolltest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(17, 400);
    // The item needs a window to receive mouse events. The bar is 17 wide, so the press at x = 8
    // lies on it.
    qobject_cast<QQuickItem *>(o.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *bar = o->property("bar").value<QObject *>();

    // Handle 80 long on a travel of 320: it covers y = 350 from the ninth step.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(8, 350));
    // The first request comes with the press itself, before any repeat timer has run.
    EXPECT_EQ(bar->property("more").toInt(), 1);
    // The button is still held here: repeating has to end because the handle arrived, not because
    // of a release.
    ASSERT_EVENTUALLY(!bar->property("repeating").toBool(), 5000);
    // With a handle of 0.2 x 400 = 80, its top is at 320 times posRatio. After eight steps it ends
    // at 256 + 80 = 336, short of 350; after nine it covers 288 to 368. A tenth request would mean
    // that it ran past the pointer.
    EXPECT_EQ(bar->property("more").toInt(), 9);
    EXPECT_EQ(bar->property("less").toInt(), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(8, 350));
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A number link ties a text field to one value of a model row. The first field checks that text
// below the minimum is held back, the second that lengths are converted on the way in and on the
// way out.
TEST_F(QmlLibrary, NumberLinkConvertsUnitsAndWaitsForTheMinimum)
{
    // The unit is held by a singleton and stays set for later tests, so it is put back to 0 at the
    // end. It has to be chosen before the scene is created for the first texts to be converted.
    UnitHandler::inst().setUnit(2);
    QQmlComponent component(engine.get());
    // The model is a plain object that records each write as "name=value", so the order and number
    // of writes can be compared as well as the values.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    property var written: []
    property alias bounded: bounded
    property alias converted: converted
    property var stored: 1
    QtObject {
        id: fakeModel
        function setDataAtIndex(row, name, value) { written.push(name + "=" + value) }
        function update(row) {}
    }
    PropertyRow_TextInput {
        id: bounded
        validator: IntValidator { bottom: 5; top: 100 }
        ListItemLinkNumber { model: fakeModel; listItemIndex: 0; trackedValueName: "speed"; trackedValue: 20 }
    }
    PropertyRow_TextInput {
        id: converted
        validator: DoubleValidator { bottom: 0; top: 1000; decimals: 2 }
        ListItemLinkNumber { model: fakeModel; listItemIndex: 0; trackedValueName: "width"; trackedValue: stored
                             convertBetweenUnits: true }
    }
}
)",
                      QUrl("qrc:/linktest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *bounded = o->property("bounded").value<QObject *>();
    auto *converted = o->property("converted").value<QObject *>();
    // The speed is shown as it is stored, while the stored width of 1 appears as 25.4 in the
    // chosen unit.
    EXPECT_EQ(bounded->property("text").toString(), "20");
    EXPECT_EQ(converted->property("text").toString(), "25.4");
    // 3 is below the minimum of 5 and may be the start of a longer number, so nothing is written
    // until 50 arrives.
    bounded->setProperty("text", "3");
    bounded->setProperty("text", "50");
    converted->setProperty("text", "50.8");
    const QStringList written = o->property("written").toStringList();
    // 50.8 / 25.4 = 2, so the stored unit is what reaches the model. The rejected 3 has left no
    // entry.
    EXPECT_EQ(written, (QStringList{"speed=50", "width=2"}));
    UnitHandler::inst().setUnit(0);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The settings link: tracked values reach the view through its setters (the
// frequencies with the machine's series), view changes are written only once
// the view has loaded and never while it converts frequencies, and values the
// view took before the link existed are stored when the link completes.
TEST_F(QmlLibrary, SpeedPowerFrequencyLinkMovesTheEightFieldsBothWays)
{
    QQmlComponent component(engine.get());
    // The inner item imitates a settings view with its fields, its two state flags and its setter
    // signals, but it does not store what the setters bring; it only notes two of them in calls.
    // The link is placed inside it with row index 2, which is the "2:" in front of each write.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    property var written: []
    property var calls: []
    property alias view: view
    property alias link: link
    property real storedEngraveSpeed: 40
    QtObject {
        id: fakeModel
        function setDataAtIndex(row, name, value) { written.push(row + ":" + name + "=" + value) }
        function update(row) {}
    }
    Item {
        id: view
        property bool allLoaded: true
        property bool convertFrequencyValuesChanging: false
        property real engraveSpeed_: 55
        property real engravePower_: 0
        property real engraveFrequency_: 0
        property int engraveWaveform_: 0
        property real vectorSpeed_: 0
        property real vectorPower_: 0
        property real vectorFrequency_: 0
        property int vectorWaveform_: 0
        signal setEngraveSpeed(real v)
        signal setEngravePower(real v)
        signal setEngraveFrequency(real v, int driver)
        signal setEngravePulse(int v)
        signal setVectorSpeed(real v)
        signal setVectorPower(real v)
        signal setVectorFrequency(real v, int driver)
        signal setVectorPulse(int v)
        onSetEngraveSpeed: calls.push("engraveSpeed " + v)
        onSetVectorFrequency: calls.push("vectorFrequency " + v + " " + driver)
        ListItemLinkSpeedPowerFrequency {
            id: link
            model: fakeModel
            listItemIndex: 2
            trackedValueEngraveSpeed: storedEngraveSpeed
            trackedValueNameEngraveSpeed: "engraveSpeed"
            trackedValueEngravePower: 0
            trackedValueNameEngravePower: "engravePower"
            trackedValueVectorFrequency: 0
            trackedValueNameVectorFrequency: "vectorFrequency"
        }
    }
}
)",
                      QUrl("qrc:/speedpowerlink.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *view = o->property("view").value<QObject *>();
    // The view held 55 before the link existed: stored at completion; the
    // tracked 40 differed from the view, so the setter was asked too.
    EXPECT_TRUE(o->property("written").toStringList().contains("2:engraveSpeed=55"));
    EXPECT_TRUE(o->property("calls").toStringList().contains("engraveSpeed 40"));
    // Clears what was written at completion, so that the exact comparison below sees only the
    // changes made from here on.
    o->setProperty("written", QVariantList());

    // Only this change and the 6000 further down may be written. The 5000 falls into a conversion
    // and the 35 into a time when the view is not loaded, and neither is made up for when the flag
    // changes back.
    view->setProperty("engravePower_", 30);
    view->setProperty("convertFrequencyValuesChanging", true);
    view->setProperty("vectorFrequency_", 5000);
    view->setProperty("convertFrequencyValuesChanging", false);
    view->setProperty("allLoaded", false);
    view->setProperty("engravePower_", 35);
    view->setProperty("allLoaded", true);
    view->setProperty("vectorFrequency_", 6000);
    view->setProperty("vectorWaveform_", 3); // no field name: nothing to write
    EXPECT_EQ(o->property("written").toStringList(), (QStringList{"2:engravePower=30", "2:vectorFrequency=6000"}));

    // A change from the model's side goes the other way: the link calls the view's setter with the
    // value and the series, which is -1 here.
    o->property("link").value<QObject *>()->setProperty("trackedValueVectorFrequency", 7000);
    EXPECT_TRUE(o->property("calls").toStringList().contains("vectorFrequency 7000 -1"));
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Typing and taking over a value are judged by two different functions, so that a text can be
// allowed in the field while it is not yet a value.
TEST_F(QmlLibrary, SliderInputRejectsValuesOutsideItsRange)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
SliderInputControl {
    minimumValue: 1
    maximumValue: 100
    Component.onCompleted: setValue(40)
}
)",
                      QUrl("qrc:/slidertest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    // The scene sets 40 when it is completed. hasSetValue tells such a value apart from a control
    // that still has its default.
    EXPECT_TRUE(o->property("hasSetValue").toBool());
    EXPECT_EQ(o->property("value").toDouble(), 40.0);
    QVariant result;
    // 0 is below the minimum of 1 and is refused as a value.
    QMetaObject::invokeMethod(o.get(), "acceptsInputStringAsValue", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, "0"));
    EXPECT_FALSE(result.toBool());
    // The minus sign may be typed although the range has no negative numbers, because this check
    // concerns unfinished text only.
    QMetaObject::invokeMethod(o.get(), "acceptsInputString", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, "-"));
    EXPECT_TRUE(result.toBool());
    // A whole number is shown without decimals.
    QMetaObject::invokeMethod(o.get(), "formattedText", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 5));
    EXPECT_EQ(result.toString(), "5");
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The view stores frequency on the common scale and converts for display only, so what it shows
// and what it keeps have to be checked apart.
TEST_F(QmlLibrary, HertzSeriesShowFrequencyConverted)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
SettingsViewBasicEditable {
    width: 300
}
)",
                      QUrl("qrc:/settingsviewtest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    // Series 2 gives frequency in hertz: the stored 100 is shown as 5000 and
    // stays stored as 100.
    QMetaObject::invokeMethod(o.get(), "setFrequency", Q_ARG(double, 100), Q_ARG(int, 2));
    EXPECT_EQ(o->property("frequency_").toDouble(), 100.0);
    bool shownInHertz = false;
    // The control is recognised by its values, since it has no name to look for: it has a unit
    // property, its upper limit is 5000 and it stands at 5000.
    for (QObject *child : o->findChildren<QObject *>())
        if (child->property("unit").isValid() && child->property("maximumValue").toDouble() == 5000.0
            && child->property("value").toDouble() == 5000.0)
            shownInHertz = true;
    EXPECT_TRUE(shownInHertz);
    QMetaObject::invokeMethod(o.get(), "setSpeed", Q_ARG(double, 50));
    EXPECT_EQ(o->property("speed_").toDouble(), 50.0);
    // Series 0 uses the scale up to 100 directly, so 7000 is far beyond it and the stored value
    // ends at 100.
    QMetaObject::invokeMethod(o.get(), "setFrequency", Q_ARG(double, 7000), Q_ARG(int, 0));
    EXPECT_EQ(o->property("frequency_").toDouble(), 100.0);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

namespace {

// Searches the visual tree depth first, starting with the item itself, because delegates are not
// always in the object tree that findChild follows. Hidden items are found too, so callers check
// isVisible() separately. Null when there is no match or no item.
QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *hit = findNamed(child, name))
            return hit;
    return nullptr;
}

// One kind of query entry together with what the summary should show for it. The entry's type, and
// for attributes also the attribute's name, make up the name of the delegate to look for.
struct QuerySign {
    const char *name;
    const char *entries;        // the entries inside <query>
    // Passed to the summary as allowEverythingElse; it turns the label of an "all" entry from
    // "All" into "Everything Else".
    bool everythingElse;
    const char *entryName;      // the delegate that shows the entry
    const char *toolTip;
    const char *text;           // the label of a text entry ("" for none)
    const char *icon;           // the icon's file ("" for none)
    // False for an entry kind the summary does not know: its delegate exists, but is invisible and
    // has no width.
    bool takesSpace;
};

// Builds on the common fixture, so each case has an engine and a list of warnings of its own.
class QuerySummarySigns : public QmlLibrary, public ::testing::WithParamInterface<QuerySign>
{
};

} // namespace

// Each kind of query entry is shown by its own sign with its own tool tip.
TEST_P(QuerySummarySigns, ShowsTheEntry)
{
    const QuerySign &sign = GetParam();
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
ProcessQuerySummary {}
)",
                      QUrl("qrc:/querysummarytest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *summary = qobject_cast<QQuickItem *>(o.get());
    // Set before the query, so that the label is right from the moment the entry is created.
    summary->setProperty("allowEverythingElse", sign.everythingElse);
    // The cases hold only the inner entries, and the root element is added here.
    summary->setProperty("queryXml", QString("<query>%1</query>").arg(sign.entries));
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->height(), 19.0);
    // Delegates can appear after the text is set, so the wait is for the delegate itself rather
    // than for a property of the summary.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findNamed(summary, sign.entryName) != nullptr; }, 5000));
    QQuickItem *entry = findNamed(summary, sign.entryName);
    EXPECT_EQ(entry->property("toolTipText").toString(), sign.toolTip);
    EXPECT_EQ(entry->isVisible(), sign.takesSpace);
    // Hiding alone is not enough: an unknown entry has to give up its width too, or it would leave
    // a gap between the signs.
    EXPECT_EQ(entry->width() > 0, sign.takesSpace);
    if (QString(sign.text) != "") {
        bool found = false;
        // The label is somewhere below the delegate, so any visible child with the expected text
        // will do.
        for (QObject *child : entry->findChildren<QObject *>())
            if (child->property("text").toString() == sign.text && child->property("visible").toBool())
                found = true;
        EXPECT_TRUE(found) << sign.text;
    }
    if (QString(sign.icon) != "") {
        QQuickItem *icon = findNamed(entry, "queryIcon");
        // The null check stops the test here, as the next lines read from the icon.
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->property("source").toUrl().toString(), QString("qrc:/buttons/") + sign.icon);
        EXPECT_EQ(icon->width(), 11.0);
    }
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Below and below-or-equal 0.003 share one sign, while above it the entry counts as a fill. A
// pasted entry reads "Selection" like a selected one. The colour is written with alpha first, so
// ff0000ff is opaque blue. Name and expected texts stand in the order of the QuerySign fields.
INSTANTIATE_TEST_SUITE_P(
    Entries, QuerySummarySigns,
    ::testing::Values(
        QuerySign{"Colour", R"(<entry type="attribute" name="color" operator="eq" value="#ff0000ff"/>)", false,
                  "queryEntry_attribute_color", "Color: Blue", "", "", true},
        QuerySign{"HairlinesBelowOrEqual", R"(<entry type="attribute" name="strokeWidth" operator="lte" value="0.003"/>)",
                  false, "queryEntry_attribute_strokeWidth", "Hairlines", "", "cut_icon_blue_full.svg", true},
        QuerySign{"HairlinesBelow", R"(<entry type="attribute" name="strokeWidth" operator="lt" value="0.003"/>)", false,
                  "queryEntry_attribute_strokeWidth", "Hairlines", "", "cut_icon_blue_full.svg", true},
        QuerySign{"Fills", R"(<entry type="attribute" name="strokeWidth" operator="gt" value="0.003"/>)", false,
                  "queryEntry_attribute_strokeWidth", "Fills", "", "fill_icon_blue_full.svg", true},
        QuerySign{"Images", R"(<entry type="images" operator="eq"/>)", false, "queryEntry_images", "Images", "",
                  "image_icon_blue_full.svg", true},
        QuerySign{"Selection", R"(<entry type="selection"/>)", false, "queryEntry_selection", "Selection", "", "", true},
        QuerySign{"Pasted", R"(<entry type="pasted"/>)", false, "queryEntry_pasted", "Selection", "", "", true},
        QuerySign{"All", R"(<entry type="all"/>)", false, "queryEntry_all", "", "All", "", true},
        QuerySign{"EverythingElse", R"(<entry type="all"/>)", true, "queryEntry_all", "", "Everything Else", "", true},
        QuerySign{"Join", R"(<entry type="string" value="+"/>)", false, "queryEntry_string", "", "+", "", true},
        QuerySign{"Unknown", R"(<entry type="container"/>)", false, "queryEntry_container", "", "", "", false}),
    [](const ::testing::TestParamInfo<QuerySign> &info) { return std::string(info.param.name); });

// An empty query shows nothing; a complex one shows "Complex" until asked.
TEST_F(QmlLibrary, QuerySummaryHidesEmptyAndFoldsComplexQueries)
{
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
ProcessQuerySummary {}
)",
                      QUrl("qrc:/querysummarytest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *summary = qobject_cast<QQuickItem *>(o.get());
    // Without a query the summary is hidden from the start, before anything was set.
    EXPECT_FALSE(summary->isVisible());
    // Brackets and the comma are entries of their own kind, so this query has five: bracket,
    // images, comma, selection, bracket.
    summary->setProperty("queryXml", R"(<query><entry type="string" value="❨"/><entry type="images" operator="eq"/>)"
                                     R"(<entry type="string" value=","/><entry type="selection"/>)"
                                     R"(<entry type="string" value="❩"/></query>)");
    // The scene's owner decides what is complex; the summary does not work it out from the XML, so
    // the flag is set by hand.
    summary->setProperty("queryIsComplex", true);
    EXPECT_TRUE(summary->isVisible());
    QQuickItem *notice = findNamed(summary, "complexNotice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    // The entries are built but hidden, and the summary takes the width of the notice alone, so a
    // long query does not widen the row while it is folded.
    EXPECT_FALSE(findNamed(summary, "queryEntries")->isVisible());
    EXPECT_EQ(summary->width(), notice->width());
    // The button stays effective through showComplexQueries: the notice goes, the entries come,
    // and the flag remains set afterwards.
    QMetaObject::invokeMethod(findNamed(summary, "showComplexButton"), "clicked");
    EXPECT_TRUE(summary->property("showComplexQueries").toBool());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(findNamed(summary, "queryEntries")->isVisible());
    EXPECT_EQ(summary->property("entryCount").toInt(), 5);
    // Emptying the query hides the summary again even though the entries were unfolded.
    summary->setProperty("queryXml", "");
    EXPECT_FALSE(summary->isVisible());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The two-set view shows the sets of the process's kind, steps small
// frequency scales by 1, shows hertz on a converting series without
// writing the transient values when the machine changes series, and shows a
// stored frequency past a lowered limit at the limit without writing it.
TEST_F(QmlLibrary, TwoSetSettingsViewFollowsTheProcessKindAndTheMachineSeries)
{
    QQmlComponent machine(engine.get());
    machine.setData(R"(
import QtQuick 2.15
QtObject {
    property QtObject activeMachine: QtObject {
        property int type: 0
        property int driver: 2
        function typeAcceptsDecimalSpeed(t) { return false }
        function typeAcceptsDecimalPower(t) { return false }
        function typeAcceptsDecimalFrequency(t) { return false }
    }
}
)",
                    QUrl("qrc:/machstest.qml"));
    std::unique_ptr<QObject> machs(machine.create());
    ASSERT_TRUE(machs) << machine.errorString().toStdString();
    // Replaces the property before the view is compiled, so that its bindings read this machine.
    // The object is declared ahead of the view and therefore outlives it.
    engine->rootContext()->setContextProperty("machs", machs.get());
    QObject *active = machs->property("activeMachine").value<QObject *>();

    QQmlComponent component(engine.get());
    // The scene notes frequency changes only when the view is not converting, the same rule that
    // the settings link follows before it writes to a model. An entry in writes thus means that a
    // change would have been stored.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
SettingsViewEditable {
    width: 300
    property var writes: []
    onVectorFrequency_Changed: if (!convertFrequencyValuesChanging) writes.push(vectorFrequency_)
}
)",
                      QUrl("qrc:/settingsviewtest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *view = qobject_cast<QQuickItem *>(o.get());
    EXPECT_TRUE(view->property("allLoaded").toBool());
    // Both sets exist at all times and only their visibility changes, so they can be looked up
    // before the kind is chosen.
    QQuickItem *engrave = findNamed(view, "engraveValues");
    QQuickItem *vector = findNamed(view, "vectorValues");
    view->setProperty("isSetToVector", true);
    EXPECT_FALSE(engrave->isVisible());
    EXPECT_TRUE(vector->isVisible());

    // Both sets have a row titled "Frequency", so the search is limited to the one passed in. It
    // returns null when the set has none.
    auto frequencyRow = [](QQuickItem *set) -> QObject * {
        for (QObject *child : set->findChildren<QObject *>())
            if (child->property("title").toString() == "Frequency")
                return child;
        return nullptr;
    };
    // Series 2 shows hertz: stored 100 is 5000 without "%", stored 1 is 10.
    QMetaObject::invokeMethod(view, "setVectorFrequency", Q_ARG(double, 100), Q_ARG(int, 2));
    QObject *row = frequencyRow(vector);
    ASSERT_TRUE(row);
    // The scale is not a plain factor: 100 corresponds to 5000 hertz and 1 to 10, while a factor
    // of 50 would make it 50. The second point is checked below.
    EXPECT_EQ(row->property("value").toDouble(), 5000.0);
    EXPECT_EQ(row->property("unit").toString(), "");
    QMetaObject::invokeMethod(view, "setVectorFrequency", Q_ARG(double, 1), Q_ARG(int, 2));
    EXPECT_EQ(row->property("value").toDouble(), 10.0);
    EXPECT_EQ(view->property("vectorFrequency_").toDouble(), 1.0);
    // 40 is set first and the record emptied after it, so that the change of series is the only
    // thing that could still add a write.
    QMetaObject::invokeMethod(view, "setVectorFrequency", Q_ARG(double, 40), Q_ARG(int, 2));
    o->setProperty("writes", QVariantList());
    // Another series: the stored 40 is shown on the 1 to 100 scale, nothing written.
    active->setProperty("driver", 0);
    EXPECT_EQ(row->property("value").toDouble(), 40.0);
    EXPECT_EQ(row->property("unit").toString(), "%");
    EXPECT_EQ(view->property("vectorFrequency_").toDouble(), 40.0);
    EXPECT_TRUE(o->property("writes").toList().isEmpty());

    // A small scale steps by 1; a lowered limit shows the value at the
    // limit, as the machine runs it, and keeps the stored value (nothing
    // written: the limit coming back shows it again); the engrave frequency
    // row can be left out.
    view->setProperty("maxVectorFrequency", 10);
    EXPECT_EQ(row->property("step").toDouble(), 1.0);
    EXPECT_EQ(row->property("value").toDouble(), 10.0);
    EXPECT_EQ(view->property("vectorFrequency_").toDouble(), 40.0);
    EXPECT_TRUE(o->property("writes").toList().isEmpty());
    // Raising the limit again shows 40, which proves that the value was kept and not merely absent
    // from the writes.
    view->setProperty("maxVectorFrequency", 100);
    EXPECT_EQ(row->property("value").toDouble(), 40.0);
    view->setProperty("isSetToEngrave", true);
    // Concerns the row of the engrave set only; the set itself stays visible.
    view->setProperty("allowEngraveFrequency", false);
    EXPECT_TRUE(engrave->isVisible());
    EXPECT_FALSE(qobject_cast<QQuickItem *>(frequencyRow(engrave))->isVisible());
    // The setters also work for a set whose rows are partly left out.
    QMetaObject::invokeMethod(view, "setEngraveSpeed", Q_ARG(double, 35));
    EXPECT_EQ(view->property("engraveSpeed_").toDouble(), 35.0);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Every picture a QML file of the scene names by its resource path is in the
// resources: a missing one shows as an empty control, not as an error.
TEST(QmlResources, EveryPictureTheSceneNamesIsThere)
{
    // Matches only complete paths written out in the text, with the part after "qrc:/" captured.
    // "qrc:/buttons/Fwd_Blue.svg" gives ":/buttons/Fwd_Blue.svg", while a path put together from
    // pieces in script does not match and is not checked.
    const QRegularExpression picture(QStringLiteral(R"(qrc:/([A-Za-z0-9_./-]+\.(?:svg|png|jpg|gif)))"));
    QStringList missing;
    int files = 0;
    // Walks the resources compiled into this program, scripts included, since a picture can be
    // named in either.
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = picture.globalMatch(text); m.hasNext();) {
            const QString path = QStringLiteral(":/") + m.next().captured(1);
            // Each missing path is listed once, with the first file found to name it, so one lost
            // picture does not fill the report.
            if (!QFile::exists(path) && !missing.contains(path))
                missing << path + QStringLiteral(" (") + file.fileName() + QStringLiteral(")");
        }
    }
    // Without files there would be no missing pictures either, so this guards against passing when
    // the resources are not linked in.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(missing.isEmpty()) << missing.join("\n").toStdString();
}

// The auto focus choice follows the machine: a drop-down where the plunger
// is accepted (its entries set on and the type), an on/off switch that sets
// the manual type elsewhere; both take later changes of the two values.
TEST_F(QmlLibrary, AutoFocusChoiceFollowsTheMachine)
{
    QQmlComponent machine(engine.get());
    // Only machine type 13 accepts the plunger here, so changing the type is enough to switch
    // between the two controls.
    machine.setData(R"(
import QtQuick 2.15
QtObject {
    property QtObject activeMachine: QtObject {
        property int type: 13
        function typeAcceptsAutoFocusPlunger(t) { return t === 13 }
    }
}
)",
                    QUrl("qrc:/machsfocus.qml"));
    std::unique_ptr<QObject> machs(machine.create());
    ASSERT_TRUE(machs) << machine.errorString().toStdString();
    engine->rootContext()->setContextProperty("machs", machs.get());
    QObject *active = machs->property("activeMachine").value<QObject *>();
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
PropertyRow_AutoFocusSelect { width: 300; height: 22; title: "Auto Focus" }
)",
                      QUrl("qrc:/focustest.qml"));
    std::unique_ptr<QObject> row(component.create());
    ASSERT_TRUE(row) << component.errorString().toStdString();
    auto *select = row->property("select").value<QObject *>();
    ASSERT_TRUE(select);
    EXPECT_TRUE(row->property("showDropdown").toBool());
    // The row loads one of two controls and exposes the loaded one as item, so the object name
    // tells which it is.
    auto *dropdown = select->property("item").value<QObject *>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->objectName(), "autoFocusDropdown");
    EXPECT_EQ(dropdown->property("currentIndex").toInt(), 0);
    QObject *combo = dropdown->property("combo").value<QObject *>();
    // Entry 0 means off, so the types start after it: entry 2 switches focus on with type 1. One
    // click sets both values.
    QMetaObject::invokeMethod(combo, "clickEntry", Q_ARG(QVariant, 2));
    EXPECT_TRUE(row->property("autoFocusOn").toBool());
    EXPECT_EQ(row->property("autoFocusType").toInt(), 1);
    // A change from outside has to reach the drop-down as well, and off is entry 0 whatever the
    // type is.
    row->setProperty("autoFocusOn", false);
    EXPECT_EQ(dropdown->property("currentIndex").toInt(), 0);

    // Another machine without the plunger: a switch that writes manual focus.
    row->setProperty("autoFocusType", 1);
    // The loaded control is replaced along with the type, so the earlier dropdown pointer is not
    // used after this and item is read again.
    active->setProperty("type", 4);
    EXPECT_FALSE(row->property("showDropdown").toBool());
    auto *toggle = select->property("item").value<QObject *>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->objectName(), "autoFocusToggle");
    EXPECT_FALSE(toggle->property("checked").toBool());
    // A click would change the state and then announce it. Setting the property alone would not
    // write anything to the row, so the signal is emitted as well.
    toggle->setProperty("checked", true);
    QMetaObject::invokeMethod(toggle, "toggled");
    EXPECT_TRUE(row->property("autoFocusOn").toBool());
    EXPECT_EQ(row->property("autoFocusType").toInt(), 0);
    // The switch follows the row even after its checked property was written directly.
    row->setProperty("autoFocusOn", false);
    EXPECT_FALSE(toggle->property("checked").toBool());
    // Takes the machine away while the row is still alive. The check that follows therefore also
    // covers its bindings: reading from a missing machine would be reported as a TypeError.
    engine->rootContext()->setContextProperty("machs", nullptr);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Merging from the drop-down: the list leaves the current process out, and
// without resetting the current index moves up past the merged processes
// that lay above it.
TEST_F(QmlLibrary, MergeDropDownMapsPositionsAndKeepsTheCurrentProcess)
{
    QQmlComponent component(engine.get());
    // Six processes with the one at index 3 as the current, which the drop-down leaves out since a
    // process cannot be merged with itself.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    property alias merge: merge
    property alias view: view
    ListView { id: view; model: 6; currentIndex: 3; delegate: Item {} }
    ComboSelectButtonMergeProcess { id: merge; processModelIndex: 3; processView: view; resetIndexAfterMerge: false }
}
)",
                      QUrl("qrc:/mergetest.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    auto *merge = o->property("merge").value<QObject *>();
    // Positions before the current process equal its index, and from there on they are one behind:
    // position 2 is process 2, but 3 is process 4 and 4 is process 5.
    for (const auto &[position, process] : {std::pair{0, 0}, {2, 2}, {3, 4}, {4, 5}}) {
        QVariant mapped;
        QMetaObject::invokeMethod(merge, "processIndexOf", Q_RETURN_ARG(QVariant, mapped), Q_ARG(QVariant, position));
        EXPECT_EQ(mapped.toInt(), process) << position;
    }
    // Processes 0 and 5 merged into 3: the current one is at 2 afterwards.
    QVariant index;
    // Given out of order on purpose of the check: the result depends only on how many merged
    // indices lie above the current one. Here 0 does and 5 does not, so 3 becomes 2.
    const QVariant merged = QVariantList{5, 0};
    QMetaObject::invokeMethod(merge, "indexAfterMerge", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, merged));
    EXPECT_EQ(index.toInt(), 2);
    // With resetting on the selection is dropped, whatever was merged, and -1 stands for none.
    merge->setProperty("resetIndexAfterMerge", true);
    QMetaObject::invokeMethod(merge, "indexAfterMerge", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, merged));
    EXPECT_EQ(index.toInt(), -1);
    // Without a process model there is nothing to merge, and it is hidden.
    EXPECT_FALSE(merge->property("implicitVisible").toBool());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The smaller pieces of the library: the dithering names, the power row with
// one source, the three-field row's Tab order, the image button's label and
// tip, the text button's highlight opacities and second line.
TEST_F(QmlLibrary, DitheringPowerThreeFieldsAndButtons)
{
    QQmlComponent component(engine.get());
    // The pieces share one scene. The text input named after stands behind the three-field row and
    // is given to it as the next stop for the Tab key.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 600; height: 400
    property alias dithering: dithering
    property alias power: power
    property alias three: three
    property alias image: image
    property alias text: text
    property alias after: after
    DitheringModel { id: dithering }
    PropertyRow_PowerSelect {
        id: power; width: 300; height: 22; title: "Power"; allowCO2: true
        co2Model: ListModel { ListElement { text: "30 W"; value: "a" } ListElement { text: "40 W"; value: "b" } }
    }
    PropertyRow_TextInput_3 { id: three; y: 30; width: 300; height: 28; title: "Size"; nextTabComponent: after }
    TextInput { id: after; y: 60; width: 50; height: 20 }
    ImageButton { id: image; y: 90; text: "Open"; source: "qrc:/buttons/Fwd_Blue.svg"; toolTip.text: "Open it" }
    TextButton { id: text; y: 130; text: "Save"; extraText: "to the library"; extraTextOpacity: 0.5 }
}
)",
                      QUrl("qrc:/smallpieces.qml"));
    std::unique_ptr<QObject> o(component.create());
    ASSERT_TRUE(o) << component.errorString().toStdString();
    QVariant names;
    // The names come in the order of the model, so this also fixes which index belongs to which
    // method.
    QMetaObject::invokeMethod(o->property("dithering").value<QObject *>(), "getTextArray", Q_RETURN_ARG(QVariant, names));
    EXPECT_EQ(names.toStringList(), (QStringList{"None", "Standard", "Floyd Steinberg", "Jarvis", "Stucki", "Bayer", "Brighten"}));

    auto *power = o->property("power").value<QQuickItem *>();
    auto *source = power->findChild<QQuickItem *>("laserSourceCombo");
    ASSERT_TRUE(source);
    // With CO2 as the only source allowed there is nothing to choose, so the source combo is
    // disabled, yet CO2 is already in use and its first power is selected.
    EXPECT_FALSE(source->isEnabled());
    EXPECT_TRUE(power->property("usingCO2").toBool());
    EXPECT_EQ(power->property("currentPowerText").toString(), "30 W");
    EXPECT_EQ(power->property("currentPowerSymbol").toString(), "a");
    // The row reports two things for an entry: the text shown and the value behind it as the
    // symbol, so index 1 gives "b".
    QMetaObject::invokeMethod(power, "setPowerIndex", Q_ARG(QVariant, 1));
    EXPECT_EQ(power->property("currentPowerSymbol").toString(), "b");
    // A second source makes the choice real and enables the combo without rebuilding the row.
    power->setProperty("allowFiber", true);
    EXPECT_TRUE(source->isEnabled());

    auto *three = o->property("three").value<QQuickItem *>();
    auto *first = three->property("firstComponent").value<QQuickItem *>();
    ASSERT_TRUE(first);
    // Key events and focus need a shown window. It is deleted by hand at the end, after the scene
    // has been taken out of it, so the scene stays with its unique_ptr.
    auto *window = new QQuickWindow;
    o->setParent(nullptr);
    qobject_cast<QQuickItem *>(o.get())->setParentItem(window->contentItem());
    window->resize(600, 400);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    first->forceActiveFocus();
    QStringList order;
    // From the first field, three presses go to the second, to the third and out to the given next
    // component. Only the last stop is compared; the whole path is printed if it fails.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focus = window->activeFocusItem();
        order << (focus == o->property("after").value<QQuickItem *>() ? "after" : focus ? focus->objectName() : "none");
    }
    EXPECT_EQ(order.last(), "after") << order.join(",").toStdString();
    // The text keeps its inner margins inside each frame: 8 at the sides
    // (also when it is longer than the field), 3 above and below.
    three->setProperty("text1", QStringLiteral("1234567890123456789012345678901234567890"));
    auto *inner = first->property("input").value<QQuickItem *>();
    ASSERT_TRUE(inner);
    QQuickItem *field = first->parentItem();
    // Moves the cursor to a position, which scrolls the text there, and gives the cursor's
    // rectangle in the coordinates of the surrounding frame. Positions count gaps between
    // characters, so 0 is the start and 40 the end.
    auto charBox = [&](int position) {
        inner->setProperty("cursorPosition", position);
        return inner->mapRectToItem(field, inner->property("cursorRectangle").toRectF());
    };
    const QRectF firstChar = charBox(0);
    EXPECT_GE(firstChar.left(), 8.0);
    EXPECT_GE(firstChar.top(), 3.0);
    EXPECT_LE(firstChar.bottom(), field->height() - 3.0);
    // At the end of the text the right margin has to hold as well; half a pixel is allowed for
    // rounding.
    EXPECT_LE(charBox(40).right(), field->width() - 8.0 + 0.5);
    auto *image = o->property("image").value<QQuickItem *>();
    auto *label = image->findChild<QQuickItem *>("imageButtonLabel");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisible());
    // The button's own width has to leave room for its label in addition to the picture and the
    // margins.
    EXPECT_GT(image->implicitWidth(), label->width());
    EXPECT_EQ(image->property("sideMargins").toDouble(), 5.0);
    auto *tip = image->property("toolTip").value<QObject *>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property("text").toString(), "Open it");
    // The tip listens to the button's own mouse area, so hovering the button is what shows it.
    EXPECT_EQ(tip->property("mouseArea").value<QObject *>(), image->property("mouseArea").value<QObject *>());

    auto *text = o->property("text").value<QQuickItem *>();
    // These are the button's defaults, as the scene sets neither: pressing highlights more
    // strongly than hovering.
    EXPECT_DOUBLE_EQ(text->property("highlightPressOpacity").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(text->property("highlightHoverOpacity").toDouble(), 0.15);
    auto *extra = text->findChild<QQuickItem *>("textButtonExtraText");
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->isVisible());
    // The opacity set on the button reaches only its second line, which is found by name inside
    // it.
    EXPECT_DOUBLE_EQ(extra->opacity(), 0.5);
    text->setProperty("isAccentedColors", true);
    // The colours come from the program's context objects, so the comparison follows the theme
    // instead of repeating a colour value.
    QObject *colors = engine->rootContext()->contextProperty("colors").value<QObject *>();
    ASSERT_TRUE(colors);
    EXPECT_EQ(text->property("foregroundColor").value<QColor>(), colors->property("offWhite").value<QColor>());
    // The scene leaves the window before the window is deleted, because the text and image buttons
    // inside it still belong to the object held above.
    qobject_cast<QQuickItem *>(o.get())->setParentItem(nullptr);
    delete window;
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}
