import QtQuick 2.15

// The busy spinner.
Image {
    id: root
    property real iconSize: 10
    property real iconWidth: iconSize
    property real iconHeight: iconSize
    property bool show: false
    property real angleIncrement: 30
    property int timerInterval: 100

    source: "qrc:/images/Loading.svg"
    width: iconWidth
    height: iconHeight
    sourceSize: Qt.size(iconWidth, iconHeight)
    opacity: show ? 1 : 0
    visible: opacity !== 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Timer {
        interval: root.timerInterval
        repeat: true
        running: root.show
        onTriggered: root.rotation = (root.rotation + root.angleIncrement) % 360
    }
}
