import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A round "?" mark with a tool tip.
Rectangle {
    id: root
    property string toolTipText: ""
    property string toolTipImage: ""
    property real toolTipImageWidth: 0
    property real toolTipImageHeight: 0
    property bool toolTipOnLeft: false
    property bool tooTipForceWidth: false
    property real tooTipForcedWidthValue: 0
    property real outsideMargins: -1
    readonly property real diameter: Math.max(symbolText.paintedWidth, symbolText.paintedHeight) + outsideMargins
    property string symbol: "?"
    property color symbolColor: colors.talvexBlue
    property real symbolPointSize: Global.fontSizeSmall
    signal clicked()

    width: diameter
    height: diameter
    radius: diameter / 2
    border.color: colors.talvexBlue
    color: "white"
    z: 200

    TalvexText {
        id: symbolText
        anchors.centerIn: parent
        text: root.symbol
        color: root.symbolColor
        pointSize: root.symbolPointSize
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.WhatsThisCursor
        onClicked: root.clicked()
    }
    ToolTipBasicTextSummoner {
        mouseArea: area
        text: root.toolTipText
        image: root.toolTipImage
        useCustomImageSize: root.toolTipImageWidth > 0
        imageWidth: root.toolTipImageWidth
        imageHeight: root.toolTipImageHeight
        onLeft: root.toolTipOnLeft
        forceWidth: root.tooTipForceWidth
        forcedWidthValue: root.tooTipForcedWidthValue
    }
}
