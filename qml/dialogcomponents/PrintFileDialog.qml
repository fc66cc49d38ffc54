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
    saveEnable: machineHasValidDriver && hasValidFileLocation && hasValidPrnFile

    // Set false by a check that finds the chosen file unfit to send.
    property bool hasValidPrnFile: true

    function checkFile(path) {}
    function loaded(data) {}
    function saveAs() {}
    function importMaterial() {}
    function cancel() {}
    function save() {
        manager.printPrnFile(dialog.fileLocation)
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
