import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/subcomponents"
import "qrc:/machinetab"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// Uploads a firmware file to the current machine after checking that the
// file belongs to it.
DialogTemplate {
    id: dialog
    objectName: "firmwareDialog"
    title: qsTr("Upload Firmware")
    description: ""
    saveText: qsTr("Upload")
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    dialogWidth: 440
    dialogHeight: 150 + column.implicitHeight
    property string uploadFileLabel: qsTr("Firmware File") + ":"
    property var nameFilters: [qsTr("Hex files (*.hex)")]
    property string fileLocation: ""
    readonly property bool hasValidFileLocation: fileLocation !== ""

    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property int driver: machine && machine.driver !== undefined ? machine.driver : -1
    readonly property int type: machine && machine.type !== undefined ? machine.type : -1
    readonly property string connectionText: machine ? ((machine.printingType === 0 ? machine.ipAddress : machine.printerName) || "") : ""
    readonly property bool machineHasValidDriver: connectionText !== ""

    // Results of the file check.
    property bool fileValid: true
    property bool fileUsable: true
    property bool checksumError: false
    property bool machineMatch: true
    property string detectedVersion: "0.0.0.0"
    readonly property bool unchecked: driver === 1 || driver === 2 || driver === 3
    // Set once Upload has handed the file on: the dialog stays up until the
    // frame takes it away, and a second click meanwhile would send the
    // firmware to the machine a second time.
    property bool uploadAsked: false
    saveEnable: !uploadAsked && machineHasValidDriver && hasValidFileLocation && fileValid && fileUsable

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
    function loaded(data) {}
    function cancel() {}
    function save() {
        if (!saveEnable)
            return false
        // The file as it is now, not as it was when it was chosen.
        checkFile()
        if (!saveEnable)
            return false
        uploadAsked = true
        manager.printFirmwareFile(fileLocation)
        return true
    }
    onFileLocationChanged: checkFile()

    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8
        TalvexText { text: qsTr("Current Machine") + ":"; color: colors.talvexBlue; pointSize: Global.fontSizeHeader }
        MachineItemSmall {
            objectName: "firmwareMachine"
            name: dialog.machine ? dialog.machine.name : ""
            type: dialog.machine ? dialog.machine.type : -1
            driver: dialog.connectionText !== "" ? dialog.connectionText : qsTr("No driver selected")
        }
        TalvexText { text: dialog.uploadFileLabel; color: colors.talvexBlue; pointSize: Global.fontSizeHeader }
        TalvexBrowseLocation {
            objectName: "fileField"
            width: parent.width
            text: dialog.fileLocation
            nameFilters: dialog.nameFilters
            onFileSelected: dialog.fileLocation = text
        }
        Label { objectName: "uncheckedNote"; width: parent.width; wrapMode: Text.WordWrap; visible: dialog.unchecked; text: qsTr("Be sure that the hex file is intended for the selected machine seen above") }
        Label { objectName: "versionLabel"; visible: dialog.detectedVersion !== "0.0.0.0"; text: qsTr("Detected Version:") + " " + dialog.detectedVersion }
        Label { visible: dialog.checksumError; text: qsTr("The checksum does not match! The file is corrupt."); color: "red" }
        Label { objectName: "mismatchLabel"; visible: !dialog.machineMatch; text: qsTr("This hex file does not match the selected machine."); color: "red" }
        // A file that is gone or cannot be read: Upload stays disabled, and this says why.
        Label { objectName: "unreadableLabel"; visible: !dialog.fileUsable; text: qsTr("The file you selected cannot be opened."); color: "red" }
    }
}
