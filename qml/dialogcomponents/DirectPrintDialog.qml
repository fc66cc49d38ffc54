import QtQuick 2.15
import TrExpand 1.0
import "qrc:/subcomponents"
import "qrc:/machinetab"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// Sends a file straight to the active machine: the machine with its
// connection, a file chooser and room for the extra items of a derived
// dialog. Only the upload button is used.
DialogTemplate {
    id: root
    title: qsTr("Direct Print")
    description: ""
    saveText: qsTr("Upload")
    saveAsText: ""
    printText: ""
    cancelText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    fillParent: false
    dialogWidth: 400 + hExpansion
    dialogHeight: 280 + vExpansion
    saveEnable: machineHasValidDriver && hasValidFileLocation

    default property alias extras: extrasColumn.data
    property alias uploadFileLabel: uploadLabel.text
    property alias nameFilters: browse.nameFilters
    readonly property alias fileLocation: browse.text
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property string driverText: machine ? (machine.printingType === 0 ? machine.ipAddress : machine.printerName) || "" : ""
    readonly property bool machineHasValidDriver: driverText !== ""
    readonly property bool hasValidFileLocation: fileLocation !== ""
    readonly property real vExpansion: extrasColumn.height
    readonly property int hExpansion: {
        var e = (typeof translator !== "undefined" && translator) ? translator.expandUI : 0
        return e === TrExpand.EXPAND_MAX || e === TrExpand.EXPAND_FULL ? 40 : 0
    }

    // Called with the chosen path; a derived dialog checks the file here.
    function checkFile(path) {}

    Column {
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        TalvexText {
            objectName: "currentMachineHeader"
            text: qsTr("Current Machine") + ":"
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
        }
        MachineItemSmall {
            objectName: "directPrintMachine"
            name: root.machine ? root.machine.name : ""
            type: root.machine ? root.machine.type : -1
            driver: root.driverText !== "" ? root.driverText : qsTr("No driver selected")
        }
        TalvexText {
            id: uploadLabel
            objectName: "uploadFileLabel"
            text: qsTr("Print File") + ":"
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
        }
        TalvexBrowseLocation {
            id: browse
            objectName: "printFileLocation"
            width: parent.width
            onFileSelected: root.checkFile(text)
        }
        Column {
            id: extrasColumn
            objectName: "directPrintExtras"
            width: parent.width
            spacing: 5
        }
    }
}
