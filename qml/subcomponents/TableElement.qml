import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A text cell of the list tables.
Rectangle {
    id: root
    property real elementWidth: 100
    property real elementHeight: 10
    property string elementText: "Text"
    property color textColor: colors.talvexBlue
    property color borderColor: colors.talvexBlue
    property bool bold: false
    property color backColor: "white"
    property int alignment: Text.AlignHCenter
    property int valignment: Text.AlignVCenter
    readonly property real paintedWidth: label.paintedWidth
    property bool hightlightContainsMouse: false
    property bool hightlightContainsPress: false

    width: visible ? elementWidth : 1
    height: elementHeight
    color: backColor
    border.color: borderColor
    clip: true

    TalvexText {
        id: label
        anchors.fill: parent
        anchors.margins: 5
        text: root.elementText
        color: root.textColor
        font.bold: root.bold
        pointSize: Global.fontSizeSmall
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        horizontalAlignment: root.alignment
        verticalAlignment: root.valignment
    }
    Rectangle {
        anchors.fill: parent
        color: colors.lightGrayBlue
        opacity: root.hightlightContainsPress ? 0.2 : (root.hightlightContainsMouse ? 0.1 : 0)
    }
}
