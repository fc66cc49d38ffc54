import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A rounded label.
Rectangle {
    id: root
    property alias text: label.text
    property color textColor: border.color
    property real pointSize: Global.fontSizeMedium

    color: "white"
    border.color: colors.talvexBlue
    border.width: 1
    radius: 10
    implicitWidth: label.paintedWidth + 20
    implicitHeight: label.paintedHeight + 6

    TalvexText {
        id: label
        anchors.centerIn: parent
        color: root.textColor
        pointSize: root.pointSize
    }
}
