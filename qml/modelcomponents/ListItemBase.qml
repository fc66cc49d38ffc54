import QtQuick 2.15

// Press, drag and drop of one row of a library list. A row drags a token
// (the tab's dragToken) once the pointer moved more than 5 pixels while
// pressed; a drop goes to the item model by the keys of target and token.
Item {
    id: base
    property var model: null
    property var itemFolderModel: null
    property var view: null
    property var tabView: null
    property int listIndex: -1
    property bool enableDragging: model !== null && view !== null && tabView !== null
                                  && (tabView.enableDragging === undefined || tabView.enableDragging)
                                  && tokenString !== ""
    property bool enableDropping: true
    property Item mouseAreaRegion: base
    readonly property bool containsMouse: mouse.containsMouse
    readonly property bool containsPress: mouse.pressed
    readonly property bool containsDrag: drop.containsDrag
    property bool containDragAtTop: false
    property bool bringToFront: false
    property string tokenString: ""
    property var tokenKeys: ["item"]
    property alias dropIndicator: indicatorHolder.data
    property bool dragging: false
    // The item model that takes drops when the row has no tab (folder rows).
    property var targetItemModel: null
    // Counts the model's changes of this row: values read through the
    // model's functions are read again when it moves on.
    property int revision: 0
    Connections {
        target: base.model && base.model.dataChanged !== undefined ? base.model : null
        ignoreUnknownSignals: true
        function onDataChanged(topLeft, bottomRight) {
            if (base.listIndex >= topLeft.row && base.listIndex <= bottomRight.row)
                ++base.revision
        }
    }

    signal clicked()
    signal doubleClicked()
    signal pressAndHold()
    signal released()

    z: (tabView && tabView.dragToken && tabView.dragToken.active && tabView.enableDragging) ? 1000
                                                                                         : (bringToFront ? 500 : 0)

    function token() { return tabView ? tabView.dragToken : null }

    // From the press on, a row that may be dragged holds the tab's lists as
    // the token does: a list read again between the press and the first
    // move would build the pressed row anew and the drag would be lost.
    property bool holdsLists: false
    function holdLists(on) {
        if (holdsLists === on)
            return
        holdsLists = on
        var t = token()
        // Once the token is carried, it holds the lists until the drop.
        if (t && t.holdLists !== undefined && (on || !t.active))
            t.holdLists(on)
    }

    function endDrag() {
        var t = token()
        if (dragging && enableDragging && t && t.active)
            t.drop()
        if (mouse.pressed || dragging)
            base.released()
        dragging = false
        holdLists(false)
    }

    // What a drop of the token on this row does (also called by tests).
    function acceptDrop(source, atTop) {
        if (!source || !base.model)
            return false
        var targetKey = base.tokenKeys.length > 0 ? base.tokenKeys[0] : ""
        var tokenKey = source.tokenKeys && source.tokenKeys.length > 0 ? source.tokenKeys[0] : ""
        if (tokenKey !== "item")
            return false
        var items = tabView ? tabView.itemModel : (base.targetItemModel ? base.targetItemModel : base.model)
        if (targetKey === "item") {
            items.moveItemToItemAtIndex(source.listIndex, base.listIndex, atTop,
                                        tabView ? tabView.purpose : 0)
            return true
        }
        if (targetKey === "subfolder") {
            if (base.itemFolderModel)
                items.moveItemToSubfolderAtIndex(source.listIndex, base.listIndex, base.itemFolderModel.currentId)
            else
                items.moveItemToFolderAtIndex(source.listIndex, base.listIndex)
            return true
        }
        if (targetKey === "folder") {
            var id = base.model.dataAtIndex(base.listIndex, "ID")
            if (id === -1 || id === -2)
                return false
            items.moveItemAtIndexToFolderAtId(source.listIndex, id)
            return true
        }
        return false
    }

    // A row built anew while carried lets go of the token (nothing is
    // dropped), so that the lists it held are read again.
    Component.onDestruction: {
        var t = token()
        if (t && t.source === base) {
            t.active = false
            t.source = null
        }
        holdLists(false)
    }
    onVisibleChanged: if (!visible) endDrag()
    onEnabledChanged: if (!enabled) endDrag()

    Item { id: indicatorHolder; anchors.fill: parent; visible: drop.containsDrag; z: 10 }

    MouseArea {
        id: mouse
        x: base.mouseAreaRegion === base ? 0 : base.mouseAreaRegion.x
        y: base.mouseAreaRegion === base ? 0 : base.mouseAreaRegion.y
        width: base.mouseAreaRegion.width
        height: base.mouseAreaRegion.height
        hoverEnabled: true
        // A list under the row does not take the pointer over for a flick
        // while the row is dragged.
        preventStealing: base.dragging
        property point pressPoint
        // The token centred under the pointer, where it is dropped.
        function carryToken(x, y) {
            var t = base.token()
            if (!t || !t.active || t.source !== base || !t.parent)
                return
            var p = mapToItem(t.parent, x, y)
            t.x = p.x - t.width / 2
            t.y = p.y - t.height / 2
        }
        onPressed: {
            pressPoint = Qt.point(mouse.x, mouse.y)
            if (base.enableDragging)
                base.holdLists(true)
        }
        onPositionChanged: {
            if (!pressed)
                return
            if (base.dragging) {
                carryToken(mouse.x, mouse.y)
                return
            }
            if (Math.abs(mouse.x - pressPoint.x) > 5 || Math.abs(mouse.y - pressPoint.y) > 5) {
                base.dragging = true
                var t = base.token()
                if (base.enableDragging && base.tokenString !== "" && t) {
                    t.text = base.tokenString
                    t.source = base
                    t.keys = base.tokenKeys
                    t.active = true
                    carryToken(mouse.x, mouse.y)
                }
                base.pressAndHold()
            }
        }
        // The pointer taken away (the window lost it): nothing is dropped.
        onCanceled: {
            var t = base.token()
            if (base.dragging && t && t.source === base) {
                t.active = false
                t.source = null
            }
            base.dragging = false
            base.holdLists(false)
        }
        onReleased: base.endDrag()
        onClicked: { base.endDrag(); base.clicked() }
        onDoubleClicked: { base.endDrag(); base.doubleClicked() }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        enabled: base.enableDropping && !base.dragging
        // Only a dragged item row is dropped anywhere; the row's own key
        // (item, group or folder) chooses what the drop does.
        keys: ["item"]
        onPositionChanged: base.containDragAtTop = drag.y < height / 2
        onDropped: base.acceptDrop(drop.source, base.containDragAtTop)
    }
}
