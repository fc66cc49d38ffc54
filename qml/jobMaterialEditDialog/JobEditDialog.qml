import QtQuick 2.15
import QmlModelTypes 1.0

// The edit dialog of a stored job.
GeneralJobEditDialog {
    allowThumbnail: true
    allowPreview: true
    allowHistory: true
    allowMachineSelect: true
    allowDates: true
    allowImport: true
    allowExport: true
    allowPrint: true
    allowDirectPrint: false
    allowRequest: false
    allowEmptyProcesses: false
    allowResetProcessValues: false
    closeAfterSave: typeof config !== "undefined" && config ? config.autoCloseAfterSaveJM : true
    closeAfterPrint: typeof config !== "undefined" && config ? config.autoCloseAfterPrintJM : true
    model: jobs
    purpose: QmlModelTypes.ForJobs
    title: ""
    removeText: ""
    printText: ""
}
