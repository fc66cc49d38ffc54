import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A check box with a label.
Item {
    id: root
    property alias mouseArea: area
    property real spacing: 3
    property string text: ""
    property color textColor: enabled ? colors.talvexBlue : colors.gray
    property int textElide: Text.ElideNone
    property bool checked: false
    property bool allowChecked: true
    property real pointSize: Global.fontSizeField
    signal checkClicked()

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Math.max(box.height, label.implicitHeight)

    Rectangle {
        id: box
        visible: root.allowChecked
        width: 14
        height: 14
        radius: 3
        anchors.verticalCenter: parent.verticalCenter
        border.width: 1
        border.color: root.enabled ? colors.talvexBlue : colors.gray
        color: root.enabled ? "white" : colors.lightLightGray
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3.5
            radius: 2
            visible: root.checked
            color: parent.border.color
        }
    }
    TalvexText {
        id: label
        x: root.allowChecked ? box.width + 5 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: root.textColor
        elide: root.textElide
        pointSize: root.pointSize
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        enabled: root.enabled && root.allowChecked
        onClicked: {
            root.forceActiveFocus()
            root.checked = !root.checked
            root.checkClicked()
        }
    }
}
