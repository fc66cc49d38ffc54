import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A pill naming a laser source, coloured by the source.
Rectangle {
    id: root
    property string laserType: ""
    property real pointSize: Global.fontSizeSmall
    property real horizontalMargins: 10
    property real verticalMargins: 2
    readonly property bool isFiber: laserType === manager.fiberString()
    readonly property bool isBlue: laserType === manager.blueString()

    color: isFiber ? colors.yellow : (isBlue ? colors.talvexLightLightBlue : colors.talvexBlue)
    radius: height / 2
    implicitWidth: font_metrics.paintedWidth(label.font, manager.fiberString()) + 2 * horizontalMargins
    implicitHeight: label.implicitHeight + 2 * verticalMargins

    TalvexText {
        id: label
        anchors.centerIn: parent
        text: root.laserType
        pointSize: root.pointSize
        color: root.isFiber || root.isBlue ? "black" : "white"
    }
}
