import QtQuick 2.15
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// Uploads a ready print file (*.prn) to the active machine.
DirectPrintDialog {
    id: dialog
    title: qsTr("Upload Print File")
    saveText: qsTr("Upload")
    cancelText: qsTr("Cancel")
    nameFilters: ["Print files (*.prn)"]
    saveEnable: !uploadAsked && machineHasValidDriver && hasValidFileLocation && hasValidPrnFile

    // Set false by a check that finds the chosen file unfit to send.
    property bool hasValidPrnFile: true
    // Set once Upload has handed the file on: the dialog stays up until the
    // frame takes it away, and a second click meanwhile would send the file
    // to the machine a second time.
    property bool uploadAsked: false

    function checkFile(path) {}
    function loaded(data) {}
    function saveAs() {}
    function importMaterial() {}
    function cancel() {}
    function save() {
        if (uploadAsked)
            return false
        uploadAsked = true
        manager.printPrnFile(dialog.fileLocation)
        return true
    }

    TalvexText {
        objectName: "improperPrintFileWarning"
        width: parent ? parent.width : 0
        text: qsTr("Improper print file detected")
        color: colors.darkRed
        pointSize: Global.fontSizeSmall
        wrapMode: Text.Wrap
        visible: !dialog.hasValidPrnFile
    }
}
