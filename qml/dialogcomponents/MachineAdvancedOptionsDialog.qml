import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3

// Backup and restore of a networked machine's configuration and saved jobs,
// and its screen capture.
Item {
    id: dialog
    property string title: qsTr("Advanced Options")
    width: 500
    implicitHeight: column.implicitHeight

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
        spacing: 6
        enabled: !manager.advancedActionRunning
        Label { text: qsTr("Backup and Restore"); font.bold: true }
        Button { objectName: "backupConfigButton"; text: qsTr("Backup Configuration"); onClicked: dialog.choose(dialog.backupConfig, false, "*.zip") }
        Button { text: qsTr("Restore Configuration"); onClicked: dialog.choose(dialog.restoreConfig, true, "*.zip") }
        Button { text: qsTr("Backup Saved Jobs"); onClicked: dialog.choose(dialog.backupJobs, false, "*.zip") }
        Button { text: qsTr("Restore Saved Jobs"); onClicked: dialog.choose(dialog.restoreJobs, true, "*.zip") }
        Label { text: qsTr("Utilities"); font.bold: true }
        Button { text: qsTr("Save Machine UI Screenshot"); onClicked: dialog.choose(dialog.saveMachineUIScreenshot, false, "*.png") }
    }
    BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        running: manager.advancedActionRunning
        visible: running
    }
}
