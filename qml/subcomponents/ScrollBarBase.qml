import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The scroll bar: a groove with a handle and two nudge buttons. It only
// reports: a handle drag as scrollbarMoved(ratio), a nudge as nudgeLess or
// nudgeMore; the owner decides what they do.
Item {
    id: root
    property bool isVertical: true
    property real handleSize: 17
    property bool alwaysShow: false
    property bool allowSizeAnimation: true
    property bool showNudgeButtons: true
    property real backgroundOpacity: dragging || alwaysShow ? 0.3 : 0.1
    property color backgroundColor: colors.lightGray
    property real sizeRatio: 0.5
    property real posRatio: 0.0
    readonly property bool implicitVisible: sizeRatio < 1 || alwaysShow
    signal scrollbarMoved(real newRatio)
    signal nudgeLess()
    signal nudgeMore()

    // The geometry, all along the bar's length.
    readonly property real thickness: implicitVisible ? handleSize : 0
    readonly property bool handleShown: isFinite(sizeRatio) && isFinite(posRatio) && sizeRatio < 1
    readonly property bool nudgeButtonsShown: showNudgeButtons && handleShown
    readonly property real buttonLength: nudgeButtonsShown ? thickness * 1.5 : 0
    readonly property real grooveLength: Math.max(0, (isVertical ? height : width) - 2 * buttonLength)
    readonly property real handleLength: Math.max(20, Math.max(0, sizeRatio) * grooveLength)
    readonly property real handleTravel: Math.max(0, grooveLength - handleLength)
    readonly property real handlePosition: (isFinite(posRatio) ? Global.clamp(posRatio, 0, 1) : 0) * handleTravel
    readonly property bool dragging: grooveArea.grabOffset >= 0
    readonly property bool hovered: grooveArea.containsMouse
    readonly property bool repeating: holdTimer.running || repeatTimer.running

    // The ratio a drag reports for a pointer at the given groove position.
    function ratioForDrag(pointer, grabOffset) {
        return handleTravel > 0 ? Global.clamp((pointer - grabOffset) / handleTravel, 0, 1) : 0
    }
    // Which way a press at the given groove position nudges: -1 towards the
    // start, 1 towards the end, 0 when it lies on the handle.
    function nudgeDirectionAt(pointer) {
        if (pointer < handlePosition)
            return -1
        if (pointer > handlePosition + handleLength)
            return 1
        return 0
    }
    function nudge(direction) {
        if (direction < 0)
            nudgeLess()
        else if (direction > 0)
            nudgeMore()
    }

    width: isVertical ? animatedThickness : (parent ? parent.width : 0)
    height: isVertical ? (parent ? parent.height : 0) : animatedThickness
    property real animatedThickness: thickness
    Behavior on animatedThickness {
        enabled: root.allowSizeAnimation
        NumberAnimation { duration: 200 }
    }
    visible: animatedThickness > 0

    // Holding a press repeats its nudge: first after 300 ms, then every 50 ms,
    // while repeatStep() says to go on.
    QtObject {
        id: repeat
        property var step: null
        function start(stepFunction) {
            step = stepFunction
            holdTimer.restart()
        }
        function stop() {
            holdTimer.stop()
            repeatTimer.stop()
            step = null
        }
        function tick() {
            if (!step || !step())
                stop()
        }
    }
    Timer {
        id: holdTimer
        interval: 300
        onTriggered: {
            repeat.tick()
            if (repeat.step)
                repeatTimer.start()
        }
    }
    Timer {
        id: repeatTimer
        interval: 50
        repeat: true
        onTriggered: repeat.tick()
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: root.backgroundColor
        opacity: root.backgroundOpacity
        MouseArea {
            // Clicks on the bar never reach what lies below it.
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    TextButton {
        id: lessButton
        objectName: "nudgeLessButton"
        visible: root.nudgeButtonsShown
        width: root.isVertical ? root.thickness : root.buttonLength
        height: root.isVertical ? root.buttonLength : root.thickness
        circular: true
        showBorder: false
        activeFocusOnTab: false
        focusOnPress: false
        horizontalMargins: 0
        verticalMargins: 0
        text: root.isVertical ? "\u25B2" : "\u25C0"
        pointSize: root.isVertical ? Global.fontSizeTiny - 2 : Global.fontSizeSmall
        backgroundColor: Qt.rgba(colors.talvexBlue.r, colors.talvexBlue.g, colors.talvexBlue.b, Global.veryLowOpacity)
        foregroundColor: "white"
        highlightColor: colors.talvexBlue
        highlightHoverOpacity: 0.5
        highlightPressOpacity: 1.0
        onPressed: {
            root.nudgeLess()
            repeat.start(function() { root.nudgeLess(); return true })
        }
        onReleased: repeat.stop()
    }

    Item {
        id: groove
        objectName: "groove"
        x: root.isVertical ? 0 : root.buttonLength
        y: root.isVertical ? root.buttonLength : 0
        width: root.isVertical ? root.thickness : root.grooveLength
        height: root.isVertical ? root.grooveLength : root.thickness

        Rectangle {
            id: handle
            objectName: "handle"
            readonly property real highlight: root.dragging ? 1.0 : (root.hovered ? 0.5 : 0)
            visible: root.handleShown
            x: root.isVertical ? 0 : root.handlePosition
            y: root.isVertical ? root.handlePosition : 0
            width: root.isVertical ? root.thickness : root.handleLength
            height: root.isVertical ? root.handleLength : root.thickness
            radius: Math.min(width, height) / 2
            color: colors.talvexBlue
            opacity: Global.veryLowOpacity + (1 - Global.veryLowOpacity) * highlight
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }

        MouseArea {
            id: grooveArea
            property real grabOffset: -1
            property real pressPoint: 0
            anchors.fill: parent
            hoverEnabled: true
            enabled: root.handleShown

            function along(mouse) { return root.isVertical ? mouse.y : mouse.x }

            onPressed: {
                var p = along(mouse)
                var direction = root.nudgeDirectionAt(p)
                if (direction === 0) {
                    grabOffset = p - root.handlePosition
                    return
                }
                pressPoint = p
                root.nudge(direction)
                repeat.start(function() {
                    var next = root.nudgeDirectionAt(pressPoint)
                    if (next === 0 || (next < 0 && root.posRatio <= 0) || (next > 0 && root.posRatio >= 1))
                        return false
                    root.nudge(next)
                    return true
                })
            }
            onPositionChanged: {
                if (grabOffset >= 0) {
                    if (root.handleTravel > 0)
                        root.scrollbarMoved(root.ratioForDrag(along(mouse), grabOffset))
                } else if (pressed) {
                    pressPoint = along(mouse)
                }
            }
            onReleased: {
                grabOffset = -1
                repeat.stop()
            }
            onCanceled: {
                grabOffset = -1
                repeat.stop()
            }
        }
    }

    TextButton {
        id: moreButton
        objectName: "nudgeMoreButton"
        visible: root.nudgeButtonsShown
        x: root.isVertical ? 0 : root.width - width
        y: root.isVertical ? root.height - height : 0
        width: lessButton.width
        height: lessButton.height
        circular: true
        showBorder: false
        activeFocusOnTab: false
        focusOnPress: false
        horizontalMargins: 0
        verticalMargins: 0
        text: root.isVertical ? "\u25BC" : "\u25B6"
        pointSize: lessButton.pointSize
        backgroundColor: lessButton.backgroundColor
        foregroundColor: "white"
        highlightColor: colors.talvexBlue
        highlightHoverOpacity: 0.5
        highlightPressOpacity: 1.0
        onPressed: {
            root.nudgeMore()
            repeat.start(function() { root.nudgeMore(); return true })
        }
        onReleased: repeat.stop()
    }
}
