import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A row choosing a laser source and a power of that source: a power list
// per source (rows with a display text and a `value`), and at the right a
// source selector whose face is the source's label. Only the power list of
// the chosen source is shown.
PropertyRow_Template {
    id: root
    property ListModel co2Model: ListModel {}
    property ListModel fiberModel: ListModel {}
    property ListModel blueModel: ListModel {}
    property bool allowCO2: false
    property bool allowFiber: false
    property bool allowBlue: false
    property alias currentCo2Index: co2Combo.currentIndex
    property alias currentFiberIndex: fiberCombo.currentIndex
    property alias currentBlueIndex: blueCombo.currentIndex
    property alias currentLaserIndex: laserCombo.currentIndex
    property string co2TextRole: "text"
    property string fiberTextRole: "text"
    property string blueTextRole: "text"
    property bool rightJustifyPopup: false
    property real valueTextSize: Global.fontSizeField
    property real radius: 5
    readonly property var laserModel: laserList

    function entryOf(model, index) { return index >= 0 && index < model.count ? model.get(index) : null }
    readonly property string currentCo2Text: co2Combo.combo.entryText(co2Combo.currentIndex)
    readonly property string currentCo2Symbol: { var e = entryOf(co2Model, currentCo2Index); return e && e.value !== undefined ? String(e.value) : "" }
    readonly property string currentFiberText: fiberCombo.combo.entryText(fiberCombo.currentIndex)
    readonly property string currentFiberSymbol: { var e = entryOf(fiberModel, currentFiberIndex); return e && e.value !== undefined ? String(e.value) : "" }
    readonly property string currentBlueText: blueCombo.combo.entryText(blueCombo.currentIndex)
    readonly property string currentBlueSymbol: { var e = entryOf(blueModel, currentBlueIndex); return e && e.value !== undefined ? String(e.value) : "" }
    readonly property string currentLaserText: laserCombo.entryText(laserCombo.currentIndex)
    readonly property bool usingCO2: currentLaserText === manager.co2String()
    readonly property bool usingFiber: currentLaserText === manager.fiberString()
    readonly property bool usingBlue: currentLaserText === manager.blueString()
    readonly property string currentPowerText: usingCO2 ? currentCo2Text : (usingFiber ? currentFiberText : (usingBlue ? currentBlueText : ""))
    readonly property string currentPowerSymbol: usingCO2 ? currentCo2Symbol : (usingFiber ? currentFiberSymbol : (usingBlue ? currentBlueSymbol : ""))

    function setPowerIndex(index) { co2Combo.setIndex(index) }
    function setLaserIndex(index) { laserCombo.setIndex(index) }
    function buildLaserModel() {
        laserList.clear()
        if (allowCO2) laserList.append({ "text": manager.co2String() })
        if (allowFiber) laserList.append({ "text": manager.fiberString() })
        if (allowBlue) laserList.append({ "text": manager.blueString() })
        laserCombo.setIndex(0)
    }
    onAllowCO2Changed: buildLaserModel()
    onAllowFiberChanged: buildLaserModel()
    onAllowBlueChanged: buildLaserModel()
    Component.onCompleted: buildLaserModel()

    ListModel { id: laserList }

    ComboSelectFramed {
        id: co2Combo
        objectName: "co2PowerCombo"
        model: root.co2Model
        textRole: root.co2TextRole
        visible: root.usingCO2
        anchors.right: laserCombo.left
        anchors.rightMargin: 20
        anchors.left: parent.left
        height: parent.height
        pointSize: root.valueTextSize
        radius: root.radius
        rightJustifyPopup: root.rightJustifyPopup
    }
    ComboSelectFramed {
        id: fiberCombo
        objectName: "fiberPowerCombo"
        model: root.fiberModel
        textRole: root.fiberTextRole
        visible: root.usingFiber
        anchors.right: laserCombo.left
        anchors.rightMargin: 20
        anchors.left: parent.left
        height: parent.height
        pointSize: root.valueTextSize
        radius: root.radius
        rightJustifyPopup: root.rightJustifyPopup
    }
    ComboSelectFramed {
        id: blueCombo
        objectName: "bluePowerCombo"
        model: root.blueModel
        textRole: root.blueTextRole
        visible: root.usingBlue
        anchors.right: laserCombo.left
        anchors.rightMargin: 20
        anchors.left: parent.left
        height: parent.height
        pointSize: root.valueTextSize
        radius: root.radius
        rightJustifyPopup: root.rightJustifyPopup
    }
    ComboSelect {
        id: laserCombo
        objectName: "laserSourceCombo"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 75
        height: parent.height
        model: laserList
        textRole: "text"
        enabled: laserList.count > 1
        showIndicator: false
        contentItem: Item {
            LaserTypeLabel {
                anchors.centerIn: parent
                laserType: laserCombo.entryText(laserCombo.currentIndex)
            }
        }
    }
}
