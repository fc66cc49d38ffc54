import QtQuick 2.15

// A row that is reordered by dragging it within its own list: the dragged
// row trades places with each neighbour on the way (moveSimple) and the
// selection follows it.
Item {
    id: simple
    property var model: null
    property var view: null
    property int listIndex: -1
    property bool enableDragging: model !== null && view !== null
    property bool enableDropping: true
    property Item mouseAreaRegion: simple
    readonly property bool containsMouse: mouse.containsMouse
    readonly property bool containsPress: mouse.pressed
    readonly property bool containsDrag: drop.containsDrag
    property var tokenKeys: ["process"]
    property alias contents: holder.data

    signal clicked()
    signal doubleClicked()
    signal pressAndHold()
    signal released()

    // Moves the row at from toward to one step at a time; the final index.
    function reorder(from, to) {
        if (!model || from === to)
            return from
        var wasCurrent = model.currentIndex
        var at = from
        var step = to > from ? 1 : -1
        while (at !== to) {
            if (!model.moveSimple(at, at + step))
                break
            at += step
        }
        if (wasCurrent === from)
            model.currentIndex = at
        else if (wasCurrent === at)
            model.currentIndex = from
        return at
    }

    Item { id: holder; width: simple.width; height: simple.height }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        drag.axis: Drag.YAxis
        property real pressY: 0
        property bool moving: false
        onPressed: pressY = mouse.y
        onPositionChanged: {
            if (pressed && !moving && simple.enableDragging && Math.abs(mouse.y - pressY) > 5) {
                moving = true
                if (simple.view) simple.view.highlightMoveDuration = 0
                simple.pressAndHold()
            }
        }
        onReleased: {
            if (moving && simple.view) simple.view.highlightMoveDuration = 250
            moving = false
            simple.released()
        }
        onClicked: simple.clicked()
        onDoubleClicked: simple.doubleClicked()
    }

    DropArea {
        id: drop
        anchors.fill: parent
        enabled: simple.enableDropping
        keys: simple.tokenKeys
        onEntered: {
            if (drag.source && drag.source.model === simple.model && drag.source !== simple)
                simple.reorder(drag.source.listIndex, simple.listIndex)
        }
    }
}
