import QtQuick 2.15
import "qrc:/main/_globals.js" as Global
import "qrc:/subcomponents"

// A drop-down cell.
ElementTemplate {
    id: root
    property alias value: combo.currentIndex
    readonly property string currentComboText: combo.entryText(combo.currentIndex)
    property alias currentComboIndex: combo.currentIndex
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias color: combo.color
    property real adjustInterval: 1
    readonly property bool hasFocus: combo.activeFocus

    connectSignals: false

    ComboSelect {
        id: combo
        anchors.fill: parent
        anchors.rightMargin: 5
        pointSize: Global.fontSizeSmall
        color: colors.talvexBlue
    }
}
