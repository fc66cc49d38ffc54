import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// An image tile with a header title and texts below the picture.
Item {
    id: root
    property string title: ""
    property string bottomText: ""
    property string bottomExtraInfo: ""
    property bool currentItem: false
    property alias source: picture.source
    readonly property real titleHeight: header.height
    signal clicked()

    implicitWidth: 200
    implicitHeight: 200

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.currentItem ? colors.mediumBlue : "white"
        border.width: root.currentItem ? 0 : 2
        border.color: colors.talvexBlue
    }
    Header {
        id: header
        width: parent.width
        height: textHeight * 1.4
        title: root.title
        isSelected: root.currentItem
        textAlign: Text.AlignLeft
        textSize: Global.fontSizeHeader
    }
    Image {
        id: picture
        anchors.top: header.bottom
        anchors.bottom: extra.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
    TalvexText {
        id: extra
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: bottom.top
        width: parent.width - 16
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        text: root.bottomExtraInfo
        color: colors.halfGray
        pointSize: Global.fontSizeSmall
    }
    TalvexText {
        id: bottom
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        width: parent.width - 16
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        text: root.bottomText
        font.bold: true
        color: root.currentItem ? "white" : colors.talvexBlue
        pointSize: Global.fontSizeField
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
