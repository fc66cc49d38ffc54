import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlCalibrationSteps 1.0
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// Leads the operator through the overhead or the lens camera calibration:
// each step says what to do, "Proceed" moves the manager's calibration step
// on where the step waits for the operator (the machine's own state moves
// it on while the pattern is engraved), and cancelling aborts the camera
// process.
DialogTemplate {
    id: root
    objectName: "camCalibrationDialog"
    // Which calibration, as requested when the dialog was made (it keeps its
    // title while the frame closes it).
    property bool lensCalibration: false
    Component.onCompleted: lensCalibration = typeof mainView !== "undefined" && !!mainView
                                             && mainView.secondaryDialog === QmlDialogTypes.DialogLensCamCalib
    readonly property int step: manager.calibrationStep
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property string machineName: machine && machine.name !== undefined ? String(machine.name) : ""
    // The steps on which the calibration waits for the operator.
    readonly property bool waitsForOperator: step === QmlCalibrationSteps.CalibOverheadChooseMachine
                                             || step === QmlCalibrationSteps.CalibLensPrepare
                                             || step === QmlCalibrationSteps.CalibLensChooseMachine
                                             || step === QmlCalibrationSteps.CalibOffsetInstructions
    readonly property bool running: step === QmlCalibrationSteps.CalibOverheadCam
                                    || step === QmlCalibrationSteps.CalibLensCam

    title: lensCalibration ? qsTr("Lens Camera Calibration") : qsTr("Overhead Camera Calibration")
    description: machineName
    saveText: qsTr("Proceed")
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    saveEnable: waitsForOperator
    closeAfterSave: false
    preventEscape: running
    dialogWidth: 480
    dialogHeight: 150 + instructions.implicitHeight

    function stepText(s) {
        switch (s) {
        case QmlCalibrationSteps.CalibOverheadChooseMachine:
            return qsTr("Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.")
                   + "\n\n" + qsTr("The overhead cameras of %1 will be calibrated.").arg(machineName)
                   + "\n\n" + qsTr("Press Proceed when you are ready.")
        case QmlCalibrationSteps.CalibOverheadCam:
            return qsTr("Calibrating the overhead cameras...") + "\n\n" + qsTr("This may take a few minutes.")
        case QmlCalibrationSteps.CalibLensPrepare:
            return qsTr("Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.")
                   + "\n\n" + qsTr("Press Proceed when you are ready.")
        case QmlCalibrationSteps.CalibLensChooseMachine:
            return qsTr("The calibration pattern will be sent to %1.").arg(machineName)
                   + "\n\n" + qsTr("Press Proceed to send it.")
        case QmlCalibrationSteps.CalibLensPrintFile:
            return qsTr("The calibration pattern was sent to the machine. Start the job on the machine.")
        case QmlCalibrationSteps.CalibLensJobRunning:
            return qsTr("Wait until the pattern has been engraved and leave the material in place.")
        case QmlCalibrationSteps.CalibLensCam:
            return qsTr("The carriage moves to the calibration marks and looks for the engraved pattern...")
                   + "\n\n" + qsTr("This may take a few minutes.")
        case QmlCalibrationSteps.CalibOffsetInstructions:
        case QmlCalibrationSteps.CalibOffsetChooseMachine:
            return qsTr("Press Proceed when you are ready.")
        default:
            return qsTr("Starting the calibration...")
        }
    }

    function loaded(data) {}
    function save() {
        if (!waitsForOperator)
            return false
        manager.calibrationStep = step + 1
        return true
    }
    function cancel() {
        manager.abortCurrentCameraProcess()
        manager.calibrationStep = -1
    }

    Column {
        x: 15
        y: 15
        width: parent.width - 30
        spacing: 10
        TalvexText {
            id: instructions
            objectName: "calibrationInstructions"
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
            text: root.stepText(root.step)
        }
        LoadIcon {
            objectName: "calibrationBusy"
            source: "qrc:/images/Loading_Large.svg"
            show: root.running
            iconSize: 40
            angleIncrement: 60
            timerInterval: 150
        }
    }
}
