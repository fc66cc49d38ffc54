import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A slider whose handle snaps to the entries of an ordered value array,
// evenly spaced by index.
CItem {
    id: root
    property color controlColor: colors.talvexBlue
    property color handleColor: colors.lightGray
    property int decimalPlaces: 10
    property real rawValue: acceptableValueArray.length > 0 ? acceptableValueArray[0] : 0
    readonly property real value: correctedValue(rawValue)
    readonly property real implicitMinimumValue: acceptableValueArray.length > 0 ? acceptableValueArray[0] : 0
    readonly property real implicitMaximumValue: acceptableValueArray.length > 0
                                                 ? acceptableValueArray[acceptableValueArray.length - 1] : 0
    property real minimumValue: implicitMinimumValue
    property real maximumValue: implicitMaximumValue
    property var acceptableValueArray: [0, 1]
    property bool snapToValues: true
    property real stepSize: 1.0
    readonly property real handleSize: 17
    readonly property real usableWidth: Math.max(0, width - handleSize)

    function closestIndex(v) {
        if (acceptableValueArray.length === 0)
            return -1
        var ints = []
        for (var i = 0; i < acceptableValueArray.length; ++i)
            ints.push(Math.trunc(acceptableValueArray[i]))
        return (typeof manager !== "undefined" && manager) ? manager.indexOfClosestInt(ints, Math.trunc(v)) : 0
    }
    function correctedValue(v) {
        if (acceptableValueArray.length === 0) {
            console.error("Slider has no value array")
            return 0
        }
        var result = v
        if (v <= minimumValue)
            result = minimumValue
        else if (v >= maximumValue)
            result = maximumValue
        else if (snapToValues)
            result = acceptableValueArray[closestIndex(v)]
        return Global.cleanFloat(result, decimalPlaces)
    }
    function setValue(v) { rawValue = v }
    function indexAt(x) {
        var n = acceptableValueArray.length
        if (n < 2 || usableWidth <= 0)
            return 0
        return Math.round(Global.clamp((x - handleSize / 2) / usableWidth, 0, 1) * (n - 1))
    }
    function positionOf(v) {
        var a = acceptableValueArray
        var n = a.length
        if (n < 2)
            return 0
        for (var i = 0; i < n - 1; ++i) {
            if (v <= a[i + 1]) {
                var span = a[i + 1] - a[i]
                var t = span > 0 ? Global.clamp((v - a[i]) / span, 0, 1) : 0
                return (i + t) / (n - 1) * usableWidth
            }
        }
        return usableWidth
    }
    // The operator put the slider at an entry (a press, a drag or a key):
    // announced even when the snapped value stays, as it does when a value
    // set between two entries is moved to the one it was shown at.
    signal moved()
    function moveTo(v) {
        rawValue = v
        moved()
    }
    function step(direction) {
        var a = acceptableValueArray
        // A value set between two entries steps to the neighbour on that
        // side, not from the entry it snaps to.
        var current = snapToValues ? Global.clamp(rawValue, minimumValue, maximumValue) : value
        var index = closestIndex(current)
        if (index < 0)
            return
        if (a[index] === current || !snapToValues)
            index += direction
        else if ((direction > 0) !== (a[index] > current))
            index += direction
        if (index >= 0 && index < a.length)
            moveTo(a[index])
    }

    activeFocusOnTab: true
    implicitWidth: 100
    implicitHeight: 20
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)

    Rectangle {
        id: groove
        anchors.verticalCenter: parent.verticalCenter
        x: root.handleSize / 2
        width: root.usableWidth
        height: 5
        radius: 2
        color: colors.lightGray
        border.color: colors.gray
        Rectangle {
            height: parent.height
            radius: 2
            width: handle.x
            color: root.enabled ? root.controlColor : colors.halfGray
        }
    }
    Rectangle {
        id: handle
        width: root.handleSize
        height: root.handleSize
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        x: dragArea.drag.active ? x : root.positionOf(root.value)
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? colors.orange : colors.gray
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: root.handleColor }
        }
    }
    MouseArea {
        id: trackArea
        anchors.fill: parent
        onPressed: { root.forceActiveFocus(); root.moveTo(root.acceptableValueArray[root.indexAt(mouse.x)]) }
        onPositionChanged: if (pressed) root.moveTo(root.acceptableValueArray[root.indexAt(mouse.x)])
    }
    MouseArea {
        id: dragArea
        anchors.fill: handle
        cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        drag.target: handle
        drag.axis: Drag.XAxis
        drag.minimumX: 0
        drag.maximumX: root.usableWidth
        onPressed: root.forceActiveFocus()
        onPositionChanged: if (drag.active) root.moveTo(root.acceptableValueArray[root.indexAt(handle.x + root.handleSize / 2)])
    }
}
