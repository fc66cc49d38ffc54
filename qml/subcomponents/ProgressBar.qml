import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A thin progress bar with a sweeping highlight and a percentage label.
Item {
    id: root
    property color color: "white"
    property color sweepColor: colors.talvexBlue
    property real minimumValue: 0
    property real maximumValue: 1
    property real value: 0.3
    property bool showText: true
    readonly property real fraction: maximumValue > minimumValue
                                     ? Math.max(0, Math.min(1, value / (maximumValue - minimumValue))) : 0

    implicitWidth: 50
    implicitHeight: 6

    TalvexText {
        visible: root.showText
        anchors.right: parent.left
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(root.fraction * 100) + "%"
        color: root.color
        pointSize: Global.fontSizeSmall
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: root.color
        border.width: 1
        clip: true
        Rectangle {
            x: 1
            y: 1
            height: parent.height - 2
            width: (parent.width - 2) * root.fraction
            color: root.color
        }
        Rectangle {
            id: sweep
            property real step: 0
            y: -parent.height
            width: parent.height * 2
            height: parent.height * 3
            rotation: 45
            opacity: 0.4
            color: root.sweepColor
            x: step * parent.width - width
            Timer {
                interval: 15
                repeat: true
                running: root.visible
                onTriggered: sweep.step = sweep.step > 1.1 ? 0 : sweep.step + 0.02
            }
        }
    }
}
