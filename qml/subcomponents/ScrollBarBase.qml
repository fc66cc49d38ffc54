import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The scroll bar: a groove with a handle and two nudge buttons; the owner
// decides what a move or a nudge does.
Item {
    id: root
    property bool isVertical: true
    property real handleSize: 17
    property bool alwaysShow: false
    property bool allowSizeAnimation: true
    property bool showNudgeButtons: true
    property real backgroundOpacity: Global.lowOpacity
    property color backgroundColor: colors.lightLightGray
    property real sizeRatio: 0.5
    property real posRatio: 0.0
    readonly property bool implicitVisible: sizeRatio < 1 || alwaysShow
    readonly property real thickness: implicitVisible ? handleSize : 0
    readonly property real buttonLength: showNudgeButtons ? thickness * 1.5 : 0
    readonly property real grooveLength: (isVertical ? height : width) - 2 * buttonLength
    readonly property real handleLength: Math.max(20, grooveLength * Math.min(1, sizeRatio))
    signal scrollbarMoved(real newRatio)
    signal nudgeLess()
    signal nudgeMore()

    width: isVertical ? animatedThickness : (parent ? parent.width : 0)
    height: isVertical ? (parent ? parent.height : 0) : animatedThickness
    property real animatedThickness: thickness
    Behavior on animatedThickness { enabled: root.allowSizeAnimation; NumberAnimation { duration: 200 } }
    visible: animatedThickness > 0

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
        opacity: root.backgroundOpacity
    }
    TextButton {
        id: lessButton
        visible: root.showNudgeButtons && root.implicitVisible
        circular: true
        width: root.isVertical ? root.thickness : root.buttonLength
        height: root.isVertical ? root.buttonLength : root.thickness
        horizontalMargins: 0
        verticalMargins: 0
        text: root.isVertical ? "\u25B2" : "\u25C0"
        pointSize: root.isVertical ? Global.fontSizeTiny - 2 : Global.fontSizeSmall
        onPressed: { root.nudgeLess(); lessRepeat.begin() }
        onReleased: lessRepeat.stop()
        NudgeRepeat { id: lessRepeat; onNudge: root.nudgeLess() }
    }
    Item {
        id: groove
        x: root.isVertical ? 0 : root.buttonLength
        y: root.isVertical ? root.buttonLength : 0
        width: root.isVertical ? root.thickness : root.grooveLength
        height: root.isVertical ? root.grooveLength : root.thickness
        Rectangle {
            id: handle
            readonly property real travel: root.grooveLength - root.handleLength
            x: root.isVertical ? 0 : root.posRatio * travel
            y: root.isVertical ? root.posRatio * travel : 0
            width: root.isVertical ? root.thickness : root.handleLength
            height: root.isVertical ? root.handleLength : root.thickness
            radius: Math.min(width, height) / 2
            color: colors.talvexBlue
            opacity: Global.mediumOpacity
        }
        MouseArea {
            id: grooveArea
            property real grabOffset: -1
            property real pointer: 0
            anchors.fill: parent
            // Which way a held press outside the handle nudges: towards the
            // pointer (1 after the handle, -1 before it, 0 once under it).
            function nudgeDirection() {
                var start = root.isVertical ? handle.y : handle.x
                if (pointer > start + root.handleLength)
                    return root.posRatio >= 1 ? 0 : 1
                if (pointer < start)
                    return root.posRatio <= 0 ? 0 : -1
                return 0
            }
            function nudgeTowardsPointer() {
                var direction = nudgeDirection()
                if (direction > 0)
                    root.nudgeMore()
                else if (direction < 0)
                    root.nudgeLess()
                else
                    grooveRepeat.stop()
            }
            onPressed: {
                var p = root.isVertical ? mouse.y : mouse.x
                var start = root.isVertical ? handle.y : handle.x
                pointer = p
                if (p >= start && p <= start + root.handleLength) {
                    grabOffset = p - start
                } else {
                    grabOffset = -1
                    p > start ? root.nudgeMore() : root.nudgeLess()
                    grooveRepeat.begin()
                }
            }
            onReleased: { grabOffset = -1; grooveRepeat.stop() }
            onCanceled: { grabOffset = -1; grooveRepeat.stop() }
            onPositionChanged: {
                var p = root.isVertical ? mouse.y : mouse.x
                pointer = p
                if (grabOffset < 0 || handle.travel <= 0)
                    return
                root.scrollbarMoved(Global.clamp((p - grabOffset) / handle.travel, 0, 1))
            }
            NudgeRepeat { id: grooveRepeat; objectName: "grooveRepeat"; onNudge: grooveArea.nudgeTowardsPointer() }
        }
    }
    TextButton {
        visible: root.showNudgeButtons && root.implicitVisible
        circular: true
        x: root.isVertical ? 0 : root.width - width
        y: root.isVertical ? root.height - height : 0
        width: lessButton.width
        height: lessButton.height
        horizontalMargins: 0
        verticalMargins: 0
        text: root.isVertical ? "\u25BC" : "\u25B6"
        pointSize: lessButton.pointSize
        onPressed: { root.nudgeMore(); moreRepeat.begin() }
        onReleased: moreRepeat.stop()
        NudgeRepeat { id: moreRepeat; onNudge: root.nudgeMore() }
    }

    // A held press nudges again after 300 ms, then every 50 ms.
    component NudgeRepeat: Timer {
        signal nudge()
        property bool held: false
        interval: held ? 50 : 300
        repeat: true
        function begin() { held = false; restart() }
        onTriggered: { held = true; nudge() }
        onRunningChanged: if (!running) held = false
    }
}
