import QtQuick 2.15

// A row with a framed drop-down.
PropertyRow_Template {
    id: root
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias shownText: combo.shownText
    property alias readOnly: combo.readOnly
    readonly property bool popupVisible: combo.popupVisible
    property alias rightJustifyPopup: combo.rightJustifyPopup
    property alias invalidText: combo.invalidText
    property alias redTextWhenInvalid: combo.redTextWhenInvalid
    property alias valueTextSize: combo.pointSize
    property alias radius: combo.radius
    readonly property int modelCount: combo.modelCount
    readonly property bool isValid: combo.isValid
    property alias currentIndex: combo.currentIndex
    readonly property string currentText: combo.currentText
    property alias combo: combo
    signal itemSelected(int index)

    function setIndex(index) { combo.setIndex(index) }
    function getModelCount(m) { return combo.getModelCount(m) }
    function indexIsValid(index, count) { return combo.indexIsValid(index, count) }

    ComboSelectFramed {
        id: combo
        anchors.fill: parent
        showBorder: root.showBorder
        onItemSelected: root.itemSelected(index)
    }
}
