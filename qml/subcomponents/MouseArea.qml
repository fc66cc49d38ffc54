import QtQuick 2.15 as QQ

// The library's mouse area: hover on, a pointing hand, enabled with its
// parent, and whether the cursor is inside while it can be used.
QQ.MouseArea {
    id: root
    property bool hasCursor: false
    property bool cursorIsIn: false

    function refreshCursor() {
        hasCursor = cursorIsIn && visible && enabled
    }
    function recomputeCursor() {
        cursorIsIn = containsMouse
        refreshCursor()
    }
    function clearCursor() {
        cursorIsIn = false
        hasCursor = false
    }

    width: 100
    height: 62
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    enabled: parent ? parent.enabled : true

    onEntered: {
        cursorIsIn = true
        refreshCursor()
    }
    onPositionChanged: refreshCursor()
    onExited: clearCursor()
    onCanceled: clearCursor()
    onEnabledChanged: enabled ? recomputeCursor() : clearCursor()
    onVisibleChanged: visible ? recomputeCursor() : clearCursor()
}
