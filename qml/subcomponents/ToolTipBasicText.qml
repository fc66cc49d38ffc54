import QtQuick 2.15
import QtGraphicalEffects 1.15
import "qrc:/main/_globals.js" as Global

// The plain tool tip: text above an optional picture.
Item {
    id: root
    property string text: ""
    property int textAlignment: Text.AlignHCenter
    property string image: ""
    property bool useCustomImageSize: false
    property size imageSize: Qt.size(0, 0)
    property bool forceWidth: false
    property real forcedWidthValue: 0
    readonly property real nominalTextWidth: text === "" ? 0 : font_metrics.paintedWidth(label.font, text)
    readonly property real nominalImageWidth: image === "" ? 0 : (useCustomImageSize ? imageSize.width : picture.implicitWidth)
    readonly property real nominalWidth: Math.max(nominalTextWidth + 20, nominalImageWidth + 10)

    function getHeight() {
        var h = 0
        if (text !== "")
            h += (forceWidth ? font_metrics.paintedHeightWrapped(label.font, text, implicitWidth - 14)
                             : font_metrics.paintedHeightMultiline(label.font, text)) + 10
        if (image !== "")
            h += (useCustomImageSize ? imageSize.height : picture.implicitHeight) + 10
        if (text !== "" && image !== "")
            h += 10
        return h
    }

    implicitWidth: forceWidth ? Math.min(nominalWidth, forcedWidthValue) : nominalWidth
    implicitHeight: getHeight()

    // The software renderer draws no shader effects: there the shadow is a
    // plain offset shape, so the bubble never disappears with its effect.
    readonly property bool shaderEffects: GraphicsInfo.api !== GraphicsInfo.Software
                                          && GraphicsInfo.api !== GraphicsInfo.Unknown
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.topMargin: 1
        anchors.rightMargin: -2
        anchors.bottomMargin: -2
        visible: !root.shaderEffects
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    Rectangle {
        id: background
        objectName: "toolTipBubble"
        anchors.fill: parent
        color: colors.lightLightBlue
        border.color: colors.talvexLightBlue
        border.width: 2
        radius: 4
        layer.enabled: root.shaderEffects
        layer.effect: DropShadow {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 8
            samples: 17
            color: Qt.rgba(0, 0, 0, 0.5)
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 10
        TalvexText {
            id: label
            width: root.width - 14
            visible: root.text !== ""
            text: root.text
            color: colors.talvexBlue
            pointSize: Global.fontSizeField
            wrapMode: Text.WordWrap
            horizontalAlignment: root.forceWidth ? Text.AlignLeft : root.textAlignment
        }
        Image {
            id: picture
            visible: root.image !== ""
            source: root.image
            width: root.useCustomImageSize ? root.imageSize.width : implicitWidth
            height: root.useCustomImageSize ? root.imageSize.height : implicitHeight
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
