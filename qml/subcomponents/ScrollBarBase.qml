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
        onPressed: { root.nudgeLess(); lessRepeat.start() }
        onReleased: lessRepeat.stop()
        Timer { id: lessRepeat; interval: 50; repeat: true; triggeredOnStart: false; onTriggered: root.nudgeLess() }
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
            property real grabOffset: -1
            anchors.fill: parent
            onPressed: {
                var p = root.isVertical ? mouse.y : mouse.x
                var start = root.isVertical ? handle.y : handle.x
                if (p >= start && p <= start + root.handleLength) {
                    grabOffset = p - start
                } else {
                    grabOffset = -1
                    p > start ? root.nudgeMore() : root.nudgeLess()
                }
            }
            onReleased: grabOffset = -1
            onPositionChanged: {
                if (grabOffset < 0 || handle.travel <= 0)
                    return
                var p = root.isVertical ? mouse.y : mouse.x
                root.scrollbarMoved(Global.clamp((p - grabOffset) / handle.travel, 0, 1))
            }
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
        onPressed: { root.nudgeMore(); moreRepeat.start() }
        onReleased: moreRepeat.stop()
        Timer { id: moreRepeat; interval: 50; repeat: true; onTriggered: root.nudgeMore() }
    }
}
