import QtQuick 2.15
import "machinecamera.js" as MachineCamera

// The list of configured machines; its current row follows the list's.
ListView {
    id: selector
    signal machineSelected(int index)
    signal machineChanged(int index)

    model: machs
    clip: true
    currentIndex: machs.currentIndex
    // The list's choice, not the view's: the view makes the first row of an
    // empty list current as soon as it shows it, before the list has chosen
    // the machine (the first machine added), and stays on that row when the
    // list then chooses it.
    Connections {
        target: machs
        function onCurrentIndexChanged() { selector.machineChanged(machs.currentIndex) }
    }

    function cameraConnected() { return MachineCamera.cameraConnected(machs.activeMachine) }

    delegate: MachineItem {
        // The machine objects' list may lag behind the model by a row.
        readonly property var row: (typeof machs_data !== "undefined" && machs_data && machs_data[index]) ? machs_data[index] : null
        // Counts the list's changes of this row (a saved edit changes it in
        // place): the name and address are read again when it moves on.
        property int revision: 0
        Connections {
            target: machs
            ignoreUnknownSignals: true
            function onDataChanged(topLeft, bottomRight) {
                if (index >= topLeft.row && index <= bottomRight.row)
                    ++revision
            }
        }
        width: selector.width
        selected: index === machs.currentIndex
        title: (revision, machs.dataAtIndex(index, "Name") || "")
        bottomText: (revision, Number(machs.dataAtIndex(index, "PrintingType")) === 0
                    ? (machs.dataAtIndex(index, "IPAddress") || "")
                    : (machs.dataAtIndex(index, "PrinterName") ? machs.dataAtIndex(index, "PrinterName")
                                                               : "[" + qsTr("Select a Printer") + "]"))
        image: row ? row.image : ""
        laserType1: row ? row.laserType1 : ""
        laserPower1: row ? row.laserPower1 : ""
        laserType2: row ? row.laserType2 : ""
        laserPower2: row ? row.laserPower2 : ""
        showUsb: row !== null && row.usbConnected !== undefined && row.usbConnected
        usbConnected: showUsb
        usbBusy: row !== null && row.usbBusy !== undefined && row.usbBusy
        isHidFamily: row !== null && row.isSorvek === 1
        showCamera: selected && row !== null && row.camEnabled
        cameraConnected: selector.cameraConnected()
        onClicked: {
            machs.currentIndex = index
            selector.machineSelected(index)
        }
    }
}
