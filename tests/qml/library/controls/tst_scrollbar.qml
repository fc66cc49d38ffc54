import QtQuick 2.15
import QtTest 1.2
import "qrc:/subcomponents"

Item {
    id: scene
    width: 300
    height: 240

    // A bar 200 long without nudge buttons: the groove is the whole bar.
    Item {
        id: host
        width: 17
        height: 200
        ScrollBarBase {
            id: bar
            allowSizeAnimation: false
            showNudgeButtons: false
            sizeRatio: 0.5
            posRatio: 0
            // An owner that moves a tenth per nudge, within 0 to 1.
            property real step: 0.1
            onNudgeMore: posRatio = Math.min(1, Math.round((posRatio + step) * 100) / 100)
            onNudgeLess: posRatio = Math.max(0, Math.round((posRatio - step) * 100) / 100)
        }
    }

    Item {
        id: buttonHost
        x: 40
        width: 17
        height: 200
        ScrollBarBase {
            id: buttonBar
            allowSizeAnimation: false
            sizeRatio: 0.5
        }
    }

    Item {
        x: 80
        width: 100
        height: 200
        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: 400
            contentHeight: 1000
            clip: true
        }
        ScrollBar { id: vertical; flickable: flick; allowSizeAnimation: false; anchors.right: parent.right }
        ScrollBarHorizontal { id: horizontal; flickable: flick; allowSizeAnimation: false; anchors.bottom: parent.bottom }
    }

    SignalSpy { id: movedSpy; target: bar; signalName: "scrollbarMoved" }
    SignalSpy { id: moreSpy; target: bar; signalName: "nudgeMore" }
    SignalSpy { id: lessSpy; target: bar; signalName: "nudgeLess" }
    SignalSpy { id: buttonLessSpy; target: buttonBar; signalName: "nudgeLess" }
    SignalSpy { id: buttonMoreSpy; target: buttonBar; signalName: "nudgeMore" }

    TestCase {
        name: "ScrollBar"
        when: windowShown

        function init() {
            bar.sizeRatio = 0.5
            bar.posRatio = 0
            bar.alwaysShow = false
            bar.step = 0.1
            movedSpy.clear()
            moreSpy.clear()
            lessSpy.clear()
        }

        function test_shownOnlyWhenTheContentDoesNotFit() {
            bar.sizeRatio = 1
            compare(bar.implicitVisible, false)
            compare(bar.thickness, 0)
            compare(bar.width, 0)
            compare(bar.visible, false)
            bar.alwaysShow = true
            compare(bar.thickness, 17)
            compare(bar.visible, true)
            compare(bar.handleShown, false)
            bar.alwaysShow = false
            bar.sizeRatio = 0.4
            compare(bar.thickness, 17)
            compare(bar.height, 200)
        }

        function test_handleGeometry_data() {
            return [
                { tag: "half", size: 0.5, pos: 0.5, length: 100, position: 50 },
                { tag: "tiny content ratio keeps 20", size: 0.01, pos: 1, length: 20, position: 180 },
                { tag: "zero ratio keeps 20", size: 0, pos: 0, length: 20, position: 0 },
                { tag: "overshoot past the end", size: 0.5, pos: 1.4, length: 100, position: 100 },
                { tag: "overshoot before the start", size: 0.5, pos: -0.3, length: 100, position: 0 },
            ]
        }
        function test_handleGeometry(data) {
            bar.sizeRatio = data.size
            bar.posRatio = data.pos
            compare(bar.grooveLength, 200)
            compare(bar.handleLength, data.length)
            compare(bar.handlePosition, data.position)
            var handle = findChild(bar, "handle")
            compare(handle.y, data.position)
            compare(handle.height, data.length)
            compare(handle.visible, true)
        }

        function test_handleHiddenForRatiosThatAreNotFinite() {
            bar.posRatio = NaN
            compare(bar.handleShown, false)
            compare(findChild(bar, "handle").visible, false)
            bar.posRatio = 0
            bar.sizeRatio = Infinity
            compare(bar.handleShown, false)
        }

        function test_dragReportsTheClampedRatio() {
            // Handle 0..100, grabbed 30 below its top.
            var groove = findChild(bar, "groove")
            mousePress(groove, 8, 30)
            compare(bar.dragging, true)
            compare(moreSpy.count + lessSpy.count, 0)
            mouseMove(groove, 8, 80)
            compare(movedSpy.count, 1)
            fuzzyCompare(movedSpy.signalArguments[0][0], 0.5, 1e-9)   // (80 - 30) / (200 - 100)
            mouseMove(groove, 8, 190)
            compare(movedSpy.signalArguments[1][0], 1)
            mouseMove(groove, 8, -50)
            compare(movedSpy.signalArguments[2][0], 0)
            mouseRelease(groove, 8, -50)
            compare(bar.dragging, false)
            mouseMove(groove, 8, 60)
            compare(movedSpy.count, 3)
        }

        function test_pressAfterTheHandleNudgesUntilTheHandleIsUnderThePointer() {
            var groove = findChild(bar, "groove")
            mousePress(groove, 8, 180)
            compare(moreSpy.count, 1)          // at once
            compare(bar.repeating, true)
            // 0.1 per step: the handle (100 long) covers 180 at 0.8.
            tryCompare(bar, "repeating", false, 5000)
            compare(bar.posRatio, 0.8)
            compare(moreSpy.count, 8)
            compare(lessSpy.count, 0)
            mouseRelease(groove, 8, 180)
            compare(moreSpy.count, 8)
        }

        function test_holdStopsAtTheEnd() {
            bar.posRatio = 1
            bar.step = 0.25
            var groove = findChild(bar, "groove")
            mousePress(groove, 8, 20)
            compare(lessSpy.count, 1)
            // The pointer leaves the groove: only the end stops the repeat.
            mouseMove(groove, 8, -40)
            tryCompare(bar, "repeating", false, 5000)
            compare(bar.posRatio, 0)
            compare(lessSpy.count, 4)
            mouseRelease(groove, 8, -40)
        }

        function test_releaseStopsTheRepeat() {
            var groove = findChild(bar, "groove")
            mousePress(groove, 8, 190)
            mouseRelease(groove, 8, 190)
            compare(bar.repeating, false)
            compare(moreSpy.count, 1)
        }

        function test_nudgeButtons() {
            buttonLessSpy.clear()
            buttonMoreSpy.clear()
            compare(buttonBar.buttonLength, 17 * 1.5)
            compare(buttonBar.grooveLength, 200 - 2 * 17 * 1.5)
            var less = findChild(buttonBar, "nudgeLessButton")
            var more = findChild(buttonBar, "nudgeMoreButton")
            compare(less.visible, true)
            compare(less.text, "\u25B2")
            compare(more.y, 200 - 17 * 1.5)
            mousePress(more, 8, 8)
            compare(buttonMoreSpy.count, 1)
            tryVerify(function() { return buttonMoreSpy.count >= 3 }, 5000)   // repeats after 300 ms
            mouseRelease(more, 8, 8)
            compare(buttonBar.repeating, false)
            mouseClick(less, 8, 8)
            compare(buttonLessSpy.count, 1)
            buttonBar.showNudgeButtons = false
            compare(less.visible, false)
            compare(buttonBar.grooveLength, 200)
            buttonBar.showNudgeButtons = true
        }

        function test_flickableBarsFollowAndMoveTheContent() {
            flick.contentY = 0
            flick.contentX = 0
            fuzzyCompare(vertical.sizeRatio, 0.2, 1e-9)
            fuzzyCompare(horizontal.sizeRatio, 0.25, 1e-9)
            compare(vertical.posRatio, 0)
            vertical.scrollbarMoved(0.5)
            compare(flick.contentY, 400)           // 0.5 * (1000 - 200)
            fuzzyCompare(vertical.posRatio, 0.5, 1e-9)
            horizontal.scrollbarMoved(1)
            compare(flick.contentX, 300)
            fuzzyCompare(horizontal.posRatio, 1, 1e-9)
            flick.topMargin = 10
            flick.bottomMargin = 10
            vertical.scrollbarMoved(0)
            compare(flick.contentY, -10)
            vertical.scrollbarMoved(1)
            compare(flick.contentY, 810)           // 1020 - 200 - 10
            flick.topMargin = 0
            flick.bottomMargin = 0
            flick.contentY = 0
            vertical.nudgeMore()
            tryVerify(function() { return flick.contentY > 0 }, 5000)
            flick.cancelFlick()
            flick.contentY = 400
            vertical.nudgeLess()
            tryVerify(function() { return flick.contentY < 400 }, 5000)
            flick.cancelFlick()
            flick.visible = false
            compare(vertical.visible, false)
            flick.visible = true
            compare(vertical.visible, true)
        }
    }
}
