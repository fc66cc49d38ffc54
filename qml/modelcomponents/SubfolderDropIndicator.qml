import QtQuick 2.15

// The drop marker of a group header (pointing right) or of a folder row
// (flip: pointing left, at the row's left).
Image {
    property bool flip: false
    source: "qrc:/images/Insert_Position_Down_Arrow.svg"
    width: 24; height: 24
    rotation: flip ? 90 : -90
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    x: flip ? 0 : (parent ? (parent.width - width) / 2 : 0)
}
