import QtQuick 2.15

// A row that is reordered by dragging it within its own list: the dragged
// row trades places with each neighbour on the way (moveSimple) and the
// selection follows it. The row's own press area lies under its contents, so
// buttons and inputs in the contents keep their clicks; the row is picked up
// from anywhere else on it.
Item {
    id: simple
    property var model: null
    property var view: null
    property int listIndex: -1
    property bool enableDragging: model !== null && model !== undefined && view !== null && view !== undefined
    property bool enableDropping: true
    property Item mouseAreaRegion: simple
    readonly property bool containsMouse: mouse.containsMouse
    readonly property bool containsPress: mouse.pressed
    readonly property bool containsDrag: drop.containsDrag
    readonly property bool dragging: mouse.drag.active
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

    // The dragged row is drawn above its neighbours.
    z: dragging ? 100 : 0

    MouseArea {
        id: mouse
        objectName: "rowPressArea"
        x: simple.mouseAreaRegion === simple ? 0 : simple.mouseAreaRegion.mapToItem(simple, 0, 0).x
        y: simple.mouseAreaRegion === simple ? 0 : simple.mouseAreaRegion.mapToItem(simple, 0, 0).y
        width: simple.mouseAreaRegion.width
        height: simple.mouseAreaRegion.height
        hoverEnabled: true
        // The list is not flicked by a row being dragged.
        preventStealing: simple.enableDragging
        drag.target: simple.enableDragging ? holder : null
        drag.axis: Drag.YAxis
        drag.threshold: 5
        drag.onActiveChanged: {
            if (simple.view)
                simple.view.highlightMoveDuration = drag.active ? 0 : 250
            if (drag.active) {
                simple.pressAndHold()
            } else {
                holder.Drag.drop()
                holder.x = 0
                holder.y = 0
            }
        }
        onReleased: simple.released()
        onClicked: simple.clicked()
        onDoubleClicked: simple.doubleClicked()
    }

    // The contents, which follow the pointer while the row is dragged.
    Item {
        id: holder
        objectName: "rowContents"
        width: simple.width
        height: simple.height
        Drag.active: mouse.drag.active
        Drag.source: simple
        Drag.keys: simple.tokenKeys
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
    }

    DropArea {
        id: drop
        anchors.fill: parent
        enabled: simple.enableDropping && !simple.dragging
        keys: simple.tokenKeys
        onEntered: {
            if (drag.source && drag.source !== simple && drag.source.model === simple.model
                    && drag.source.listIndex !== undefined)
                simple.reorder(drag.source.listIndex, simple.listIndex)
        }
    }
}
