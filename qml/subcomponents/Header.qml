import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A title bar: blue gradient with a white title when selected, white with a
// blue title otherwise, and a blue line along the bottom.
Item {
    id: root
    property string title: ""
    property int textAlign: Text.AlignLeft
    property int textVAlign: Text.AlignVCenter
    property real textSize: Global.fontSizeHeader
    readonly property real textHeight: label.paintedHeight
    property bool isSelected: true
    property bool isRounded: false
    property alias border: line
    property int textFormat: Text.PlainText
    property int textElide: Text.ElideMiddle
    property real radius: 10

    function getProportion() {
        return height > 0 ? Math.min(1, radius / height) : 1
    }

    height: 20

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.isSelected ? colors.mediumBlue : "white" }
            GradientStop { position: 1 - root.getProportion(); color: root.isSelected ? colors.talvexBlue : "white" }
        }
    }
    Rectangle {
        visible: !root.isRounded
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * root.getProportion()
        color: root.isSelected ? colors.talvexBlue : "white"
    }
    Rectangle {
        id: line
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: colors.talvexBlue
    }
    TalvexText {
        id: label
        anchors.fill: parent
        anchors.leftMargin: Math.max(root.radius, 15)
        anchors.rightMargin: Math.max(root.radius, 15)
        text: root.title
        horizontalAlignment: root.textAlign
        verticalAlignment: root.textVAlign
        textFormat: root.textFormat
        elide: root.textElide
        font.bold: root.isSelected
        color: root.isSelected ? "white" : colors.talvexBlue
        pointSize: root.textSize
        rotation: -root.rotation
    }
}
