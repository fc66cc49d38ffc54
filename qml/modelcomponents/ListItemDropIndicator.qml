import QtQuick 2.15

// Where a dragged item goes: above the row (insertBefore) or below it.
Item {
    id: indicator
    property bool insertBefore: false
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    y: insertBefore ? 0 : (parent ? parent.height + 4 : 0)
    Rectangle { width: parent.width; height: 2; color: "#2a7ab0" }
    Image {
        source: "qrc:/images/Insert_Position_Down_Arrow.svg"
        width: 24; height: 24
        y: -height
    }
}
