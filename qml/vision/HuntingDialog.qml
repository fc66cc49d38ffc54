import QtQuick 2.15
import QmlPreviewTypes 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// Shown while the exact positions of a camera job's registration marks are
// searched; cancelling aborts the search.
DialogTemplate {
    id: root
    title: qsTr("Hunting Routine")
    description: ""
    saveText: ""
    printText: ""
    saveAsText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    dialogWidth: 550
    dialogHeight: 550
    fillParent: false

    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property bool _isSorvekDriver: !!_machine && _machine.driver === 0

    function cancel() {
        manager.abortCurrentCameraProcess()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        TalvexText {
            id: message
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
            text: qsTr("Please wait while the exact location of the registration marks are being found...")
                  + (root._isSorvekDriver
                     ? "\n\n" + qsTr("Note: The machine must be plugged in via USB and the serial number must be properly set.")
                     : "")
        }
        GraphicsDisplayVision {
            id: display
            width: parent.width
            height: parent.height - message.height - parent.spacing
            enabled: false
            viewRulers: false
            showScrollBars: false
            autoAdjustTableSizeToMachine: false
            isInDashboard: false
        }
    }

    GraphicsDisplayConnections {
        displays: [display]
        enableVisionUpdates: false
        videoFeedType: QmlPreviewTypes.VideoNone
    }
}
