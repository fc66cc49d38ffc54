import QtQuick 2.15
import QmlModelTypes 1.0

// The dialog of a job that has just come in from the printer driver.
GeneralJobEditDialog {
    allowThumbnail: true
    allowPreview: true
    allowHistory: false
    allowMachineSelect: true
    allowDates: true
    allowImport: true
    allowExport: true
    allowPrint: true
    allowDirectPrint: true
    allowRequest: true
    allowEmptyProcesses: false
    allowPreprintedJobs: false
    allowSvgCorrection: true
    allowResetProcessValues: true
    closeAfterSave: false
    closeAfterPrint: typeof config !== "undefined" && config ? config.autoDiscardAfterPrint : true
    model: jobs
    purpose: QmlModelTypes.ForJobs
    title: ""
    saveText: qsTr("Send to JM")
    // The frame has no save-as dialog for a new job.
    saveAsText: ""
    cancelText: ""
    removeText: qsTr("Discard")
    fillParent: true
    extraHeaderHeight: 8
}
