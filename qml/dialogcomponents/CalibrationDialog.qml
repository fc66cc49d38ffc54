import QtQuick 2.15
import QmlDialogTypes 1.0
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// The camera system of the active machine: starts the overhead and the lens
// camera calibration (each continues in the camera calibration dialog on
// top of this one) and shows the live views of both cameras.
DialogTemplate {
    id: root
    objectName: "calibrationDialog"
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property string machineName: machine && machine.name !== undefined ? String(machine.name) : ""

    signal doorCamCalib()
    signal lensCamCalib()

    title: qsTr("Camera System")
    description: machineName
    saveText: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    cancelText: qsTr("Close")
    dialogWidth: 460
    dialogHeight: 130 + content.implicitHeight

    function cancel() {}
    function save() { return true }

    function calibrateOverhead() {
        manager.startOverheadCameraCalibration()
        doorCamCalib()
    }
    function calibrateLens() {
        manager.startLensCameraCalibration()
        lensCamCalib()
    }
    function showVideo(type) {
        if (typeof mainView !== "undefined" && mainView && mainView.showSecondaryDialog)
            mainView.showSecondaryDialog(type, undefined)
    }

    Column {
        id: content
        x: 15
        y: 15
        width: parent.width - 30
        spacing: 10

        TalvexText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
            text: qsTr("Calibration")
        }
        // The buttons stand one under the other where the texts are too long
        // for one line (decided on the dialog's width, so that its height is
        // known at once).
        Grid {
            columns: calibrateOverhead.implicitWidth + spacing + calibrateLens.implicitWidth <= root.dialogWidth - 30 ? 2 : 1
            spacing: 10
            TextButton {
                id: calibrateOverhead
                objectName: "calibrateOverheadButton"
                text: qsTr("Calibrate Overhead Cameras")
                onClicked: root.calibrateOverhead()
            }
            TextButton {
                id: calibrateLens
                objectName: "calibrateLensButton"
                text: qsTr("Calibrate Lens Camera")
                onClicked: root.calibrateLens()
            }
        }
        TalvexText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
            text: qsTr("Live Video Feed")
        }
        Grid {
            columns: overheadVideo.implicitWidth + spacing + lensVideo.implicitWidth <= root.dialogWidth - 30 ? 2 : 1
            spacing: 10
            TextButton {
                id: overheadVideo
                objectName: "overheadVideoButton"
                text: qsTr("Overhead Camera")
                onClicked: root.showVideo(QmlDialogTypes.DialogOverheadVideo)
            }
            TextButton {
                id: lensVideo
                objectName: "lensVideoButton"
                text: qsTr("Lens Carriage Camera")
                onClicked: root.showVideo(QmlDialogTypes.DialogLensVideo)
            }
        }
    }
}
