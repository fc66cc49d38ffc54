import QtQuick 2.0
import QtQuick.Window 2.2
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.0
import QmlDialogTypes 1.0
import "qrc:/subcomponents" as SubComponents
import "qrc:/dialogcomponents" as DialogComponents
import "qrc:/main/_globals.js" as Global

// The dashboard's main view: the dialog frame that shows the incoming jobs,
// the window buttons at the top right and the troubleshooting page.
Rectangle {
    id: mainView
    objectName: "mainWindowObject"
    anchors.fill: parent
    color: colors.white

    readonly property string releaseTypeFlag: manager.hasBetaFlag ? manager.releaseType + " " + manager.releaseTypeNumber
                                                                  : " "
    property alias backgroundItem: backgroundItem
    property bool allowHideOnEmptyQueue: false
    readonly property alias primaryDialog: dialog.primaryDialog
    readonly property alias secondaryDialog: dialog.secondaryDialog
    property alias toolTipObj: toolTipObj
    readonly property int printQueueCount: (typeof printqueue !== "undefined" && printqueue) ? printqueue.count : 0

    signal qmlFrameRendered()
    signal svgCleared(int jobId)
    signal refreshJob()
    signal newJobsListEmpty()
    signal qmlOpenJobInfoDialog()
    signal qmlCancelCurrentDialog()
    signal requestUpdateJob()
    signal processEvents()
    signal qmlEscapePressed()
    signal qmlEscapePressed_Dialog()
    signal qmlSavePressed()
    signal qmlSavePressed_Dialog()
    signal qmlSaveAsPressed()
    signal qmlPrintPressed()
    signal removePressed()
    signal hideWindow()
    signal showWindow()
    signal showPrintQueue()
    signal showProgramSettings()
    signal showJobManager()
    signal updateMachineIndex()
    signal connect()
    signal disconnect()
    signal noAverage()
    signal batchAverage()
    signal runningAverage()
    signal enableAdaptiveAutoExposure()
    signal disableAdaptiveAutoExposure()

    function showPrimaryDialog(dialogEnum, data) { dialog.showPrimaryDialog(dialogEnum, data) }
    function showSecondaryDialog(dialogEnum, data) { dialog.showSecondaryDialog(dialogEnum, data) }

    onQmlSavePressed: qmlSavePressed_Dialog()
    onQmlEscapePressed: qmlEscapePressed_Dialog()
    onSvgCleared: dialog.clearSvg(jobId)
    onQmlOpenJobInfoDialog: {
        showPrimaryDialog(QmlDialogTypes.DialogEditNewJob, undefined)
        showSecondaryDialog(QmlDialogTypes.DialogNone, undefined)
        allowHideOnEmptyQueue = true
    }
    onNewJobsListEmpty: {
        var next = QmlDialogTypes.DialogEmptyJobList
        if (jobs.count >= 1)
            next = QmlDialogTypes.DialogEditNewJob
        else if (new_job_handler && new_job_handler.hasIncomingJob)
            next = QmlDialogTypes.DialogIncomingJob
        showPrimaryDialog(next, undefined)
        showSecondaryDialog(QmlDialogTypes.DialogNone, undefined)
        if (allowHideOnEmptyQueue) {
            if (next === QmlDialogTypes.DialogEmptyJobList)
                hideWindow()
            else
                showWindow()
        }
        allowHideOnEmptyQueue = true
    }
    Component.onCompleted: {
        console.log("QML Window Completed")
        requestUpdateJob()
    }

    SubComponents.MouseAreaFocus {
        id: backgroundItem
        anchors.fill: parent
    }

    // The header strip behind the window buttons, so that the white icons
    // show while no dialog is open.
    Rectangle {
        width: parent.width
        height: 54
        color: colors.talvexBlue
    }

    Item {
        id: windowItem
        anchors.fill: parent

        signal qmlEscapePressed()
        signal qmlEscapePressed_Dialog()
        signal qmlSavePressed()
        signal qmlSavePressed_Dialog()
        signal qmlSaveAsPressed()
        signal qmlPrintPressed()
        signal qmlCancelCurrentDialog()
        onQmlSavePressed: qmlSavePressed_Dialog()
        onQmlEscapePressed: qmlEscapePressed_Dialog()

        DialogComponents.DialogFrame {
            id: dialog
            objectName: "dialogFrame"
            anchors.fill: parent
            property bool primaryFillParent: true
            property bool secondaryFillParent: true
            onPrimaryDialogChanged: console.log("Primary Dialog:", primaryDialog)
            onSecondaryDialogChanged: console.log("Secondary Dialog:", secondaryDialog)
            onRequestUpdate: mainView.requestUpdateJob()
            onCancelCurrentProcess: mainView.qmlCancelCurrentDialog()

            // Above the primary dialog, whose header they sit in, and below
            // the dimming and the dialog on top of it.
            Row {
                id: windowControls
                objectName: "windowControls"
                z: 1.5
                anchors.top: parent.top
                anchors.topMargin: 3
                anchors.right: parent.right
                anchors.rightMargin: 5
                spacing: 5
                height: Global.buttonSizeTiny + 4

                SubComponents.TalvexText {
                    text: mainView.releaseTypeFlag
                    visible: manager.hasBetaFlag
                    color: "LightCoral"
                    pointSize: Global.fontSizeMedium
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item { width: 5; height: 5; visible: manager.hasBetaFlag }

                SubComponents.ImageButton {
                    id: settingsButton
                    objectName: "settingsButton"
                    width: Global.buttonSizeTiny; height: Global.buttonSizeTiny
                    source: "qrc:/buttons/Settings_Gear1_Wht.svg"
                    sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
                    background: Rectangle { radius: width / 2; color: colors.lightGrayBlue; opacity: settingsButton.containsMouse ? 0.5 : 0 }
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: mainView.showProgramSettings()
                    SubComponents.ToolTipBasicTextSummoner { mouseArea: settingsButton.mouseArea; text: qsTr("Talvex Settings"); onLeft: true }
                }
                SubComponents.ImageButton {
                    id: troubleshootingButton
                    objectName: "troubleshootingButton"
                    width: Global.buttonSizeTiny; height: Global.buttonSizeTiny
                    source: "qrc:/buttons/Diagnostics_Wht.svg"
                    sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
                    background: Rectangle { radius: width / 2; color: colors.lightGrayBlue; opacity: troubleshootingButton.containsMouse ? 0.5 : 0 }
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: troubleshootingDialog.open(undefined)
                    SubComponents.ToolTipBasicTextSummoner { mouseArea: troubleshootingButton.mouseArea; text: qsTr("Troubleshooting") }
                }
                SubComponents.ImageButton {
                    id: jobManagerButton
                    objectName: "jobManagerButton"
                    width: Global.buttonSizeTiny; height: Global.buttonSizeTiny
                    source: "qrc:/buttons/Open_Job_Manager_Wht.svg"
                    sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: mainView.showJobManager()
                    SubComponents.ToolTipBasicTextSummoner { mouseArea: jobManagerButton.mouseArea; text: qsTr("Open %1").arg(qsTr("Job Manager")) }
                }
                SubComponents.ImageButton {
                    id: printQueueButton
                    objectName: "printQueueButton"
                    width: Global.buttonSizeTiny + printQueueCountText.width + 4; height: Global.buttonSizeTiny
                    source: "qrc:/buttons/Print_Wht.svg"
                    sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
                    fillMode: Image.Pad
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: mainView.showPrintQueue()
                    SubComponents.TalvexText {
                        id: printQueueCountText
                        objectName: "printQueueCount"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: mainView.printQueueCount
                        color: colors.white
                        pointSize: Global.fontSizeField
                    }
                    SubComponents.ToolTipBasicTextSummoner { mouseArea: printQueueButton.mouseArea; text: qsTr("Print Queue") }
                }
            }
        }
    }

    SubComponents.ToolTipObject {
        id: toolTipObj
    }

    // Held by a property rather than among the items: a window declared
    // there is made transient for the view, which lies inside the main
    // window and cannot be a transient parent.
    property Window troubleshootingWindow: Troubleshooting {
        id: troubleshootingDialog
        objectName: "troubleshootingDialog"
    }
}
