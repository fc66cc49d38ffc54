import QtQuick 2.12
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.12
import QmlNewJobStates 1.0
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// Shown while a print job is on its way from the printer driver: what the
// intake is doing, a busy indicator and, while the conversion may still be
// stopped, a Cancel button. Asks to be replaced as soon as nothing is
// incoming any more or the job has arrived in the list of new jobs.
DialogTemplate {
    id: root
    // The dashboard's intake; the job manager has none.
    readonly property var handler: typeof new_job_handler !== "undefined" ? new_job_handler : null
    readonly property bool hasIncomingJob: !!handler && handler.hasIncomingJob && jobs.count < 1
    readonly property string stateText: {
        switch (handler ? handler.state : -1) {
        case QmlNewJobStates.StateGhostscript: return qsTr("Processing job...")
        case QmlNewJobStates.StateSaving: return qsTr("Saving job...")
        default: return qsTr("Incoming data...")
        }
    }

    function checkJobQueue() {
        if (hasIncomingJob || !handler)
            return
        updateTimer.start()
    }
    function loaded(data) {}
    function save() {}
    function saveAs() {}
    function importMaterial() {}
    function cancel() {}

    title: ""
    description: qsTr("Machine")
    saveText: ""
    printText: ""
    saveAsText: ""
    // Without an intake nothing can arrive: the dialog can only be closed.
    cancelText: handler ? "" : qsTr("Close")
    removeText: ""
    previousText: ""
    nextText: ""
    showBackground: true
    fillParent: true
    clip: false

    onHasIncomingJobChanged: checkJobQueue()
    Component.onCompleted: {
        machineBox.currentIndex = machs.currentIndex
        checkJobQueue()
    }

    Timer {
        id: updateTimer
        interval: 1
        repeat: false
        onTriggered: root.requestUpdate()
    }

    Connections {
        target: machs
        function onCurrentIndexChanged() { machineBox.currentIndex = machs.currentIndex }
    }

    // The description's right edge in the header (the frame may not tell).
    readonly property real descriptionEdge: descriptionWidth > 0 ? descriptionWidth
                                                                 : 15 + descriptionMeasure.implicitWidth
    TalvexText {
        id: descriptionMeasure
        visible: false
        text: root.description
        pointSize: Global.fontSizeField
    }

    ComboSelectFramed {
        id: machineBox
        objectName: "machineBox"
        x: root.descriptionEdge + 10
        width: Math.max(0, parent.width - x)
        y: -6 - height
        height: 20
        border.color: colors.transparent
        model: machs
        textRole: "Name"
        onItemSelected: {
            machs.currentIndex = index
            if (typeof mainView !== "undefined" && mainView)
                mainView.updateMachineIndex()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 10
        TalvexText {
            objectName: "incomingStateText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.stateText
            pointSize: Global.fontSizeLarge
            color: colors.talvexBlue
        }
        LoadIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconSize: Global.buttonSizeLarge
            source: "qrc:/images/Loading_Blue.svg"
            show: true
        }
        TextButton {
            objectName: "cancelIncomingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            visible: !!root.handler && root.handler.allowGSCancel
            onClicked: if (root.handler) root.handler.cancelGS()
        }
    }
}
