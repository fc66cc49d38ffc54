import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// A radio button drawn as a text chip.
RadioButton {
    id: root
    property color color: colors.white
    readonly property real textWidth: label.paintedWidth
    readonly property real textHeight: label.paintedHeight

    implicitWidth: textWidth + 20
    implicitHeight: textHeight + 10
    padding: 0
    indicator: Item {}
    contentItem: TalvexText {
        id: label
        text: root.text
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 5
        color: "transparent"
        border.width: root.checked ? 1 : 0
        border.color: root.color
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: root.color
            opacity: root.checked || root.pressed ? Global.lowOpacity : (root.hovered ? Global.veryLowOpacity : 0)
        }
    }
    onClicked: checked = true
}
