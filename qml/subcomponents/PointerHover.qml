import QtQuick 2.15

// Whether the pointer was moved onto its item. An item that comes to lie
// under a resting pointer (a tab or dialog changed around it) is hovered but
// not pointed at: its tool tip waits until the pointer moves, and closes when
// the pointer leaves or the item is hidden.
HoverHandler {
    id: handler
    property bool pointedAt: false
    property real enteredX: 0
    property real enteredY: 0
    onHoveredChanged: {
        pointedAt = false
        enteredX = point.scenePosition.x
        enteredY = point.scenePosition.y
    }
    onPointChanged: {
        if (hovered && !pointedAt
                && (point.scenePosition.x !== enteredX || point.scenePosition.y !== enteredY))
            pointedAt = true
    }
}
