import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The "Print Queue" window: one row per print request with its machine, its
// job, a progress bar, the latest message (opened by a click on the row) and
// a cancel button while the request can still be cancelled. Finished rows
// are dimmed until the printing manager removes them. Closing the window
// only hides it.
ApplicationWindow {
    id: root
    objectName: "printQueueWindow"
    title: qsTr("Print Queue")
    visible: false
    width: 400
    minimumWidth: 400
    // The empty text keeps its margin below as well as above.
    minimumHeight: emptyText.height + 2 * emptyText.anchors.topMargin
    height: Math.max(minimumHeight, content.height)
    // Opened in the middle of its screen, not at the screen's corner.
    Component.onCompleted: {
        x = screen.virtualX + (screen.width - width) / 2
        y = screen.virtualY + (screen.height - Math.max(height, 200)) / 2
    }

    property alias toolTipObj: toolTipObj
    property alias backgroundItem: backgroundItem
    readonly property var queue: (typeof printqueue !== "undefined" && printqueue) ? printqueue : null
    readonly property int rowCount: queue ? queue.count : 0

    signal hideWindow()

    onClosing: {
        close.accepted = false
        root.hideWindow()
    }

    Item {
        id: backgroundItem
        anchors.fill: parent
    }

    TalvexText {
        id: emptyText
        objectName: "printQueueEmptyText"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 10
        anchors.topMargin: 10
        text: qsTr("No jobs are queued up to print...")
        color: colors.talvexBlue
        pointSize: Global.fontSizeField
        opacity: root.rowCount === 0 ? 1 : 0
    }

    Item {
        id: content
        width: parent.width
        height: Math.min(list.contentHeight, 500)

        ListView {
            id: list
            objectName: "printQueueList"
            width: parent.width
            // Longer lists than the window scroll inside it.
            height: parent.height
            clip: true
            spacing: -1
            boundsBehavior: Flickable.StopAtBounds
            // The list keeps no current row of its own (the open message is
            // the queue's). With the first row as its current one, a print
            // listed just as the finished rows above it went was shown as one
            // of those rows, blank and without its cancel button.
            currentIndex: -1
            model: root.queue

            delegate: Rectangle {
                id: row
                objectName: "printQueueRow_" + model.ID
                readonly property bool messageOpen: root.queue !== null && root.queue.currentIndex === index
                readonly property bool finished: Boolean(model.Finished)
                // The row has just moved on the screen (a row above it went,
                // grew or shrank, or the list scrolled): what the pointer is
                // on now is not what the operator saw there, and a click on
                // its cancel button is not taken until the row has stood
                // still for a moment.
                property bool settling: false
                property real placedY: NaN
                function moved() {
                    settling = true
                    settleTimer.restart()
                }
                onYChanged: {
                    if (!isNaN(placedY) && y !== placedY)
                        moved()
                    placedY = y
                }
                Component.onCompleted: placedY = y
                Connections {
                    target: list
                    function onContentYChanged() { row.moved() }
                }
                Timer {
                    id: settleTimer
                    interval: 800
                    onTriggered: row.settling = false
                }

                width: list.width
                height: contentArea.height + 20
                color: rowMouse.containsMouse ? colors.lightLightGray : colors.white
                border.width: 1
                border.color: colors.talvexBlue
                opacity: finished ? Global.veryLowOpacity : 1.0
                Behavior on opacity { NumberAnimation { duration: 200 } }

                MouseArea {
                    id: rowMouse
                    objectName: "printQueueRowMouse"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.queue.toggleItem(index)
                }

                Item {
                    id: contentArea
                    width: row.width - cancelButton.width - 2 * cancelButton.anchors.rightMargin
                    height: childrenRect.height

                    Image {
                        id: icon
                        x: 10
                        y: 10
                        width: Global.buttonSizeSmall
                        height: Global.buttonSizeSmall
                        source: "qrc:/buttons/Print_Blue.svg"
                        sourceSize: Qt.size(width, height)
                        fillMode: Image.PreserveAspectFit
                    }
                    TalvexText {
                        id: machineText
                        objectName: "printQueueMachineName"
                        anchors.left: icon.right
                        anchors.leftMargin: 10
                        anchors.right: progressBar.left
                        anchors.rightMargin: 50
                        anchors.top: icon.top
                        text: model.MachineName
                        color: colors.gray
                        pointSize: Global.fontSizeTiny
                        elide: Text.ElideRight
                    }
                    TalvexText {
                        id: nameText
                        objectName: "printQueueJobName"
                        anchors.left: machineText.left
                        anchors.right: machineText.right
                        anchors.bottom: icon.bottom
                        text: model.Name
                        color: colors.talvexBlue
                        elide: Text.ElideRight
                    }
                    ProgressBar {
                        id: progressBar
                        objectName: "printQueueProgress"
                        width: 100
                        height: 15
                        anchors.right: parent.right
                        anchors.verticalCenter: icon.verticalCenter
                        minimumValue: 0
                        maximumValue: 1
                        value: Number(model.Progress) || 0
                        color: colors.talvexBlue
                        sweepColor: colors.white
                    }
                    TalvexText {
                        id: messageText
                        objectName: "printQueueMessage"
                        anchors.left: nameText.left
                        anchors.right: parent.right
                        anchors.top: nameText.bottom
                        anchors.topMargin: row.messageOpen ? 10 : 0
                        text: model.Message
                        color: "black"
                        pointSize: Global.fontSizeField
                        wrapMode: Text.Wrap
                        visible: row.messageOpen
                        height: row.messageOpen ? implicitHeight : 0
                    }
                }

                ImageButton {
                    id: cancelButton
                    objectName: "printQueueCancelButton"
                    width: Global.buttonSizeTiny
                    height: Global.buttonSizeTiny
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: contentArea.top
                    anchors.verticalCenterOffset: icon.y + icon.height / 2
                    source: "qrc:/buttons/Cancel_Blue.svg"
                    sourceSize: Qt.size(width, height)
                    visible: Boolean(model.ShowCancelButton)
                    onClicked: {
                        if (row.settling) {
                            console.log("Cancel not taken, its row has just moved:", model.ID)
                            return
                        }
                        console.log("Cancel job:", model.ID)
                        printmanager.cancelPrintJob(model.ID)
                    }
                    ToolTipBasicTextSummoner {
                        mouseArea: cancelButton.mouseArea
                        text: qsTr("Cancel")
                        onLeft: true
                    }
                }
            }
        }
    }

    ToolTipObject {
        id: toolTipObj
    }
}
