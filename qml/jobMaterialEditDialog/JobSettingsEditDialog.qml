import QtQuick 2.15
import QmlModelTypes 1.0

// The edit dialog of a stored job-settings set.
GeneralJobEditDialog {
    allowThumbnail: false
    allowPreview: false
    allowHistory: false
    allowMachineSelect: false
    allowDates: false
    allowImport: false
    allowPrint: false
    allowDirectPrint: false
    allowRequest: false
    allowEmptyProcesses: true
    allowResetProcessValues: false
    closeAfterSave: typeof config !== "undefined" && config ? config.autoCloseAfterSaveJM : true
    model: jobSettings
    purpose: QmlModelTypes.ForJobSettings
    title: qsTr("Job Settings Information")
    removeText: ""
    printText: ""
}
