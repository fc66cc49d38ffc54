import QtQuick 2.15
import QtQuick.Controls 2.15

// Uploads a firmware file to the current machine after checking that the
// file belongs to it.
Item {
    id: dialog
    property string title: qsTr("Upload Firmware")
    property string uploadFileLabel: qsTr("Firmware File") + ":"
    property var nameFilters: [qsTr("Hex files (*.hex)")]
    property string saveText: qsTr("Upload")
    property string fileLocation: ""
    readonly property bool hasValidFileLocation: fileLocation !== ""

    readonly property var machine: machs.activeMachine
    readonly property int driver: machine ? machine.driver : -1
    readonly property int type: machine ? machine.type : -1
    readonly property string connectionText: machine ? (machine.printingType === 0 ? machine.ipAddress : machine.printerName) : ""
    readonly property bool machineHasValidDriver: connectionText !== ""

    // Results of the file check.
    property bool fileValid: true
    property bool fileUsable: true
    property bool checksumError: false
    property bool machineMatch: true
    property string detectedVersion: "0.0.0.0"
    readonly property bool unchecked: driver === 1 || driver === 2 || driver === 3
    readonly property bool saveEnable: machineHasValidDriver && hasValidFileLocation && fileValid && fileUsable

    function checkFile() {
        fileValid = true; fileUsable = true; checksumError = false; machineMatch = true
        detectedVersion = "0.0.0.0"
        if (fileLocation === "" || unchecked)
            return
        if (!manager.hexLoad(fileLocation, driver, type)) {
            fileValid = false; fileUsable = false
            return
        }
        machineMatch = manager.hexutilMatch(driver, type)
        if (machineMatch) {
            detectedVersion = manager.hexutilVersion()
            checksumError = !manager.hexutilValid()
        }
        fileValid = machineMatch && manager.hexutilValid()
    }
    function save() {
        if (saveEnable)
            manager.printFirmwareFile(fileLocation)
    }
    onFileLocationChanged: checkFile()

    Column {
        spacing: 6
        Label { text: machine ? machine.name + "  " + (dialog.connectionText !== "" ? dialog.connectionText : qsTr("No driver selected")) : "" }
        Label { text: dialog.uploadFileLabel }
        TextField { objectName: "fileField"; text: dialog.fileLocation; onEditingFinished: dialog.fileLocation = text }
        Label { objectName: "uncheckedNote"; visible: dialog.unchecked; text: qsTr("Be sure that the hex file is intended for the selected machine seen above") }
        Label { objectName: "versionLabel"; visible: dialog.detectedVersion !== "0.0.0.0"; text: qsTr("Detected Version:") + " " + dialog.detectedVersion }
        Label { visible: dialog.checksumError; text: qsTr("The checksum does not match! The file is corrupt."); color: "red" }
        Label { objectName: "mismatchLabel"; visible: !dialog.machineMatch; text: qsTr("This hex file does not match the selected machine."); color: "red" }
        Button { objectName: "uploadButton"; text: dialog.saveText; enabled: dialog.saveEnable; onClicked: dialog.save() }
    }
}
