import QtQuick 2.15
import QtTest 1.2
import "qrc:/subcomponents" as Lib

Item {
    id: scene
    width: 600
    height: 500

    Lib.FlowLayout {
        id: flow
        width: 100
        horizontalSpacing: 10
        verticalSpacing: 5
        Rectangle { id: a; width: 40; height: 20 }
        Rectangle { id: b; width: 30; height: 10 }
        Rectangle { id: wide; width: 150; height: 30 }
        Rectangle { id: hidden; width: 20; height: 20; visible: false }
        Rectangle { id: flat; width: 20; height: 0 }
        Repeater {
            id: late
            model: 0
            Rectangle { width: 90; height: 12 }
        }
    }

    Item {
        id: hoverHost
        x: 200
        width: 100
        height: 100
        Lib.MouseArea {
            id: libArea
            anchors.fill: parent
        }
    }

    Rectangle {
        id: focusTarget
        x: 320
        width: 100
        height: 40
        activeFocusOnTab: true
        Lib.HighlightFrame { id: frame }
    }
    Lib.MouseAreaFocus {
        id: focusArea
        x: 320
        y: 60
        width: 100
        height: 40
        focusObject: focusTarget
    }

    Lib.LoadIcon { id: spinner; x: 450; angleIncrement: 150; timerInterval: 10 }
    Lib.ProgressBar { id: progress; x: 450; y: 40; width: 100; minimumValue: 0; maximumValue: 4; value: 1 }
    Lib.Header { id: header; x: 200; y: 120; width: 200; height: 20; radius: 10; title: "Title" }
    Lib.TableElement { id: cell; x: 200; y: 160; elementWidth: 80; elementHeight: 20 }
    Lib.HistoryRow { id: historyRow; x: 200; y: 200; width: 300; pName: ""; pLastPrint: "2026-12-01" }
    Lib.CItem { id: citem }

    TestCase {
        name: "LayoutBlocks"
        when: windowShown

        function init() {
            flow.width = 100
            flow.verticalSpacing = 5
            hidden.visible = false
            b.width = 30
            late.model = 0
        }

        function test_flowLayoutRows() {
            // 40 + 10 + 30 = 80 fits 100; the wide child gets a row of its own.
            compare(a.y, 0)
            compare(b.y, 5)                 // centred in the 20 high row
            compare(a.x, (100 - 80) / 2)
            compare(b.x, a.x + 40 + 10)
            compare(wide.x, (100 - 150) / 2)
            compare(wide.y, 20 + 5)
            compare(flow.implicitHeight, 20 + 5 + 30)
        }

        function test_flowLayoutFollowsItsChildren() {
            hidden.visible = true
            // 20 joins no row: after the wide child, a new row.
            compare(hidden.y, 20 + 5 + 30 + 5)
            compare(flow.implicitHeight, 20 + 5 + 30 + 5 + 20)
            hidden.visible = false
            compare(flow.implicitHeight, 55)
            flow.verticalSpacing = 15
            compare(wide.y, 35)
            flow.verticalSpacing = 5
            flow.width = 300
            compare(b.y, 10)                // all on one row, centred in its 30
            compare(wide.y, 0)
            compare(a.y, 5)
            compare(a.x, (300 - 240) / 2)
            compare(flow.implicitHeight, 30)
            flow.width = 100
            b.width = 70                    // 40 + 10 + 70 > 100
            compare(b.y, 25)
            b.width = 30
            compare(flow.implicitHeight, 55)
        }

        function test_flowLayoutWatchesChildrenAddedLater() {
            late.model = 2
            var first = late.itemAt(0)
            var second = late.itemAt(1)
            compare(first.y, 55 + 5)
            compare(second.y, 55 + 5 + 12 + 5)
            first.visible = false
            compare(second.y, 55 + 5)
            compare(flow.implicitHeight, 55 + 5 + 12)
            first.visible = true
            compare(flow.implicitHeight, 55 + 2 * (5 + 12))
            late.model = 0
            tryCompare(flow, "implicitHeight", 55)
        }

        function test_libraryMouseAreaTracksTheCursor() {
            compare(libArea.hoverEnabled, true)
            compare(libArea.cursorShape, Qt.PointingHandCursor)
            mouseMove(hoverHost, 50, 50)
            tryCompare(libArea, "hasCursor", true)
            compare(libArea.cursorIsIn, true)
            hoverHost.enabled = false
            compare(libArea.enabled, false)
            compare(libArea.hasCursor, false)
            compare(libArea.cursorIsIn, false)
            hoverHost.enabled = true
            mouseMove(hoverHost, 55, 55)
            tryCompare(libArea, "hasCursor", true)
            libArea.visible = false
            compare(libArea.hasCursor, false)
            libArea.visible = true
            mouseMove(scene, 590, 490)
            tryCompare(libArea, "hasCursor", false)
            compare(libArea.cursorIsIn, false)
        }

        function test_focusAreaAndHighlightFrame() {
            compare(frame.visible, false)
            compare(frame.x, 2)
            compare(frame.width, 100 - 4)
            compare(frame.height, 40 - 4)
            mouseClick(focusArea, 10, 10)
            compare(focusTarget.activeFocus, true)
            compare(frame.visible, true)
            focusArea.focusObject = focusArea
            mouseClick(focusArea, 10, 10)
            compare(focusTarget.activeFocus, false)
            compare(frame.visible, false)
            frame.show = true
            compare(frame.visible, true)
            frame.show = false
        }

        function test_spinnerTurnsAndFades() {
            compare(spinner.visible, false)
            compare(spinner.source, "qrc:/images/Loading.svg")
            compare(spinner.status, Image.Ready)
            spinner.show = true
            tryVerify(function() { return spinner.rotation === 150 })
            tryVerify(function() { return spinner.rotation === 300 })
            tryVerify(function() { return spinner.rotation === 90 })   // 450 wraps below 360
            spinner.show = false
            tryCompare(spinner, "visible", false, 2000)
            var angle = spinner.rotation
            tryCompare(spinner, "opacity", 0)
            compare(spinner.rotation, angle)
        }

        function test_progressAndHeader() {
            compare(progress.fraction, 0.25)
            progress.value = 9
            compare(progress.fraction, 1)
            progress.value = 1
            compare(header.getProportion(), 0.5)
            header.height = 5
            compare(header.getProportion(), 1)
            header.height = 20
            compare(header.textHeight > 0, true)
        }

        function test_tableCellAndHistoryRow() {
            compare(cell.width, 80)
            cell.visible = false
            compare(cell.width, 1)
            cell.visible = true
            compare(citem.loaded, true)
            var name = findChild(historyRow, "pName")
            compare(name.elementText, qsTr("Removed"))
            compare(historyRow.expanded, false)
            var details = findChild(historyRow, "historyDetails")
            compare(details.visible, false)
            mouseClick(findChild(historyRow, "historyRowArea"), 10, 10)
            compare(historyRow.expanded, true)
            compare(details.visible, true)
            verify(details.height >= 55)
            historyRow.expanded = false
            compare(details.visible, false)
        }
    }
}
