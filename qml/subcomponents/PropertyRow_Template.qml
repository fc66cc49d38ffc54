import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A form row: a title (optionally with an icon) on the left and one editing
// control in the area on the right.
CItem {
    id: root
    property string title: ""
    property int titleHorizontalAlignment: Text.AlignLeft
    property int textAlign: titleHorizontalAlignment
    property string titleIcon: ""
    property real titleIconSize: height * 0.8
    property color titleColor: enabled ? colors.talvexBlue : colors.gray
    property real titleTextSize: Global.fontSizeHeader
    property alias titleFont: titleText.font
    property real titleRectWidth: titleRectWidth_Natural
    // Measured apart from the title item: a text whose width follows its
    // own natural width keeps an elided layout from an earlier width.
    readonly property real titleRectWidth_Natural: Math.ceil(titleMetrics.advanceWidth) + 1
                                                   + (titleIcon !== "" ? titleIconSize + 5 : 0)
    property bool showBorder: true
    default property alias childArea: area.data
    property alias childAreaItem: area
    property real childX: area.x
    property real childY: area.y
    property real childWidth: area.width
    property real childHeight: area.height

    function activateFocus() {
        if (area.children.length > 0)
            area.children[0].forceActiveFocus()
    }

    implicitHeight: titleIcon !== "" ? 22 : titleText.paintedHeight + 5
    implicitWidth: titleRectWidth + 160

    Image {
        id: icon
        visible: root.titleIcon !== ""
        source: root.titleIcon
        width: root.titleIconSize
        height: root.titleIconSize
        sourceSize: Qt.size(width, height)
        anchors.verticalCenter: parent.verticalCenter
    }
    TextMetrics {
        id: titleMetrics
        font: titleText.font
        text: root.title
    }
    TalvexText {
        id: titleText
        x: icon.visible ? icon.width + 5 : 0
        width: root.titleRectWidth - x
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: root.titleColor
        pointSize: root.titleTextSize
        horizontalAlignment: root.textAlign
        elide: Text.ElideRight
    }
    Item {
        id: area
        objectName: "childArea"
        x: root.titleRectWidth + 10
        width: Math.max(0, root.width - x)
        height: root.height
    }
}
