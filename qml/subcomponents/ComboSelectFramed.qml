import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A combo selector in a value-field frame; shows "Invalid" for an index the
// model does not hold.
TalvexTextFrame {
    id: root
    property real frameMargins: 3
    property alias combo: combo
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias currentIndex: combo.currentIndex
    property alias hPadding: combo.hPadding
    property alias readOnly: combo.readOnly
    property alias allowDropdownHighlight: combo.allowDropdownHighlight
    property alias rightJustifyPopup: combo.rightJustifyPopup
    property alias showIndicator: combo.showIndicator
    property alias textColor: combo.color
    property alias pointSize: combo.pointSize
    property alias popupVisible: combo.popupVisible
    property alias allowMultiSelect: combo.allowMultiSelect
    property alias multiSelectIndices: combo.multiSelectIndices
    property alias modelCount: combo.modelCount
    property alias isValid: combo.isValid
    property alias shownText: combo.shownText
    property string invalidText: qsTr("Invalid")
    property bool redTextWhenInvalid: false
    readonly property string currentText: combo.isValid ? combo.entryText(combo.currentIndex) : invalidText
    signal itemSelected(int index)
    signal itemsSelected(var indices)

    function setIndex(index) { combo.setIndex(index) }
    function getModelCount(m) { return combo.getModelCount(m) }
    function indexIsValid(index, count) { return combo.indexIsValid(index, count) }

    // The width that shows the widest entry whole beside the indicator.
    readonly property real fitWidth: (combo.modelCount > 0 && typeof font_metrics !== "undefined"
                                      ? Math.ceil(combo.getMaxWidth(combo.model, combo.font, true, true)) : 0)
                                     + 2 * (combo.hPadding + frameMargins) + (combo.showIndicator ? combo.indicator.width + 4 : 0)
    implicitWidth: 100
    implicitHeight: 20
    activeFocusOnTab: true
    childFocus: combo.activeFocus
    onActiveFocusChanged: if (activeFocus) combo.forceActiveFocus()

    ComboSelect {
        id: combo
        anchors.fill: parent
        anchors.margins: root.frameMargins
        visible: isValid
        onItemSelected: root.itemSelected(index)
        onItemsSelected: root.itemsSelected(indices)
    }
    TalvexText {
        anchors.centerIn: parent
        visible: !combo.isValid
        text: root.invalidText
        color: root.redTextWhenInvalid ? colors.talvexRed : "black"
        pointSize: root.pointSize
    }
}
