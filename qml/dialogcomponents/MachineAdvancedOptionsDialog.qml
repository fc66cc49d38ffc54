import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import "qrc:/dialogcomponents"

// Backup and restore of a networked machine's configuration and saved jobs,
// and its screen capture.
DialogTemplate {
    id: dialog
    objectName: "machineAdvancedOptionsDialog"
    title: qsTr("Advanced Options")
    description: machine && machine.name !== undefined ? String(machine.name) : ""
    saveText: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    cancelText: qsTr("Close")
    dialogWidth: 420
    dialogHeight: 120 + column.implicitHeight
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null

    function loaded(data) {}
    function cancel() {}
    function save() { return true }

    // File-dialog modes of the advanced actions.
    readonly property int backupConfig: 0
    readonly property int restoreConfig: 1
    readonly property int backupJobs: 2
    readonly property int restoreJobs: 3
    readonly property int saveMachineUIScreenshot: 4
    property int mode: backupConfig

    function choose(newMode, existing, filter) {
        mode = newMode
        fileDialog.selectExisting = existing
        fileDialog.nameFilters = [filter]
        fileDialog.open()
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Choose a file")
        modality: Qt.WindowModal
        selectMultiple: false
        selectFolder: false
        nameFilters: ["*.zip"]
        onAccepted: {
            manager.performAdvancedAction(dialog.mode, fileUrl)
            nameFilters = ["*.zip"]
        }
        onRejected: nameFilters = ["*.zip"]
    }

    Column {
        id: column
        x: 15
        y: 10
        spacing: 6
        // Only a networked machine takes these actions: one chosen while
        // another machine became current (the dashboard chose it) would do
        // nothing at all.
        enabled: !manager.advancedActionRunning && dialog.machine !== null && dialog.machine.isSorvekRpcMachine === 1
        Label { text: qsTr("Backup and Restore"); font.bold: true }
        Button { objectName: "backupConfigButton"; text: qsTr("Backup Configuration"); onClicked: dialog.choose(dialog.backupConfig, false, "*.zip") }
        Button { objectName: "restoreConfigButton"; text: qsTr("Restore Configuration"); onClicked: dialog.choose(dialog.restoreConfig, true, "*.zip") }
        Button { objectName: "backupJobsButton"; text: qsTr("Backup Saved Jobs"); onClicked: dialog.choose(dialog.backupJobs, false, "*.zip") }
        Button { objectName: "restoreJobsButton"; text: qsTr("Restore Saved Jobs"); onClicked: dialog.choose(dialog.restoreJobs, true, "*.zip") }
        Label { text: qsTr("Utilities"); font.bold: true }
        Button { objectName: "screenshotButton"; text: qsTr("Save Machine UI Screenshot"); onClicked: dialog.choose(dialog.saveMachineUIScreenshot, false, "*.png") }
    }
    BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        running: manager.advancedActionRunning
        visible: running
    }
}
