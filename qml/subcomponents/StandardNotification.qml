import QtQuick 2.15
import NotificationBox 1.0
import "qrc:/main/_globals.js" as Global

// A notification bubble with a title, a message and optional extra content.
NotificationBox {
    id: root
    property string title: ""
    property string message: ""
    property color titleColor: colors.talvexBlue
    property color messageColor: colors.gray
    property real contentSpacing: 10
    property real maxWidth: 270
    property real leftPadding: 30
    property real rightPadding: 30
    property real topPadding: 15
    property real bottomPadding: 15
    readonly property real maxTextWidth: maxWidth - leftPadding - rightPadding - leftAdjust - rightAdjust
    property Item extraContent: null
    property bool extraContentAlignRight: false

    implicitWidth: Math.max(1, column.x + column.width + rightPadding + rightAdjust)
    implicitHeight: Math.max(1, column.y + column.height + bottomPadding + bottomAdjust)
    onTopAdjustChanged: update()
    onBottomAdjustChanged: update()
    onExtraContentChanged: if (extraContent) extraContent.parent = column

    Column {
        id: column
        x: root.leftPadding + root.leftAdjust
        y: root.topPadding + root.topAdjust
        width: Math.min(root.maxTextWidth, Math.max(titleText.implicitWidth, messageText.implicitWidth,
                                                    root.extraContent ? root.extraContent.width : 0))
        spacing: root.contentSpacing
        TalvexText {
            id: titleText
            width: parent.width
            text: root.title
            visible: text !== ""
            font.bold: true
            wrapMode: Text.WordWrap
            color: root.titleColor
            pointSize: Global.fontSizeHeader
        }
        TalvexText {
            id: messageText
            width: parent.width
            text: root.message
            visible: text !== ""
            wrapMode: Text.WordWrap
            color: root.messageColor
            pointSize: Global.fontSizeField
        }
    }
}
