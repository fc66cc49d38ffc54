import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// The troubleshooting page: the operator builds a help file (a
// troubleshooting package), uploads it or hands it over by hand; a detected
// crash opens it in crash-report mode. Talks only to "troubleshooter".
Window {
    id: root
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: border.title
    visible: false
    color: "transparent"
    width: border.implicitWidth
    height: border.implicitHeight

    property alias backgroundItem: backgroundItem
    property alias toolTipObj: toolTipObj
    property string crashReportSource: ""
    readonly property bool isCrashReport: crashReportSource !== ""
    readonly property bool includesDatabase: databaseBox.checked
    readonly property bool includesMachineLogs: machineLogsBox.checked
    readonly property bool includesAdvancedLogs: advancedLogsBox.checked
    readonly property alias formVisible: formView.visible
    readonly property string currentView: manualView.visible ? "manual" : successView.visible ? "success"
                                          : progressView.visible ? "progress" : readyView.visible ? "ready" : "form"
    readonly property var activeMachine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property string machineNameText: "\"" + (activeMachine ? activeMachine.name : "") + "\""
    readonly property bool machineCanGetLogs: activeMachine ? activeMachine.typeCanGetLogs(activeMachine.type) : false
    // A local part, "@" and a domain: runs of ordinary characters joined by
    // single full stops or any quoted text; an address in square brackets or
    // labels followed by at least two letters.
    readonly property var emailPattern: /^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$/
    readonly property bool emailWarningShown: emailRow.text !== "" && !emailPattern.test(emailRow.text)

    signal includeDatabase(bool includeDB)
    signal includeMachineLogs(bool includeLogs)
    signal includeAdvancedLogs(bool includeAdvanced)

    onIncludeMachineLogs: troubleshooter.setGatherMachineLogs(includeLogs)
    onIncludeAdvancedLogs: troubleshooter.setGatherAdvancedLogs(includeAdvanced)

    function open(source) {
        var text = (source === undefined || source === null) ? "" : String(source)
        var forced = text !== "" && !isCrashReport
        if (visible && !forced)
            return
        resetAndHideWindow()
        crashReportSource = text
        show()
        raise()
        requestActivate()
        emailRow.activateFocus()
        troubleshooter.confirmAllDumpFiles()
    }
    function close() {
        resetAndHideWindow()
    }
    function resetPackageGeneration() {
        crashReportSource = ""
        formView.creatingNewPackage = false
        troubleshooter.cancelPackageCreation()
    }
    function resetUpload() {
        formView.uploadPending = false
        formView.uploadComplete = false
        formView.uploadFailed = false
        formView.uploadingPackage = false
        progressView.uploadProgress = 0.0
        troubleshooter.cancelPackageUpload()
    }
    function resetUI() {
        notesEdit.editableText = ""
        notesEdit.text = ""
        emailRow.text = ""
        codeField.editableText = "XXXXXXXX"
        sizeField.editableText = "XXX MB"
        databaseBox.checked = true
        machineLogsBox.checked = true
        advancedLogsBox.checked = false
        includeDatabase(databaseBox.checked)
        includeMachineLogs(machineLogsBox.checked)
        includeAdvancedLogs(advancedLogsBox.checked)
        uploadButton.enabled = false
    }
    function resetAndHideWindow() {
        resetPackageGeneration()
        resetUpload()
        resetUI()
        hide()
    }
    function tryPackgeCreation() {
        if (!border.saveButtonEnabled || border.saveText === "")
            return
        troubleshooter.createPackage(emailRow.text, !emailWarningShown, manager.buildDateTime,
                                     manager.fullVersionDashboard, manager.fullVersionJobManager,
                                     manager.fullVersionGhostscript, notesEdit.text, isCrashReport)
    }
    function showManualHandOver() {
        formView.uploadPending = false
        formView.uploadingPackage = false
        formView.uploadComplete = true
        formView.uploadFailed = true
    }

    Component.onCompleted: troubleshooter.checkForUnconfirmedDumpFiles()

    Connections {
        target: troubleshooter
        function onCreatingPackage() { formView.creatingNewPackage = true }
        function onPackageCreated(size) {
            sizeField.editableText = size
            root.resetPackageGeneration()
            formView.uploadPending = true
        }
        function onPackageFailed() {
            root.resetPackageGeneration()
            root.close()
        }
        function onUploadConnectionSucceeded() {
            uploadButton.enabled = true
            progressView.uploadProgress = 0.0
        }
        function onUploadStarted(uploadCode) {
            codeField.editableText = uploadCode
            formView.uploadPending = false
            formView.uploadingPackage = true
            formView.uploadComplete = false
            formView.uploadFailed = false
            progressView.uploadProgress = 0.0
        }
        function onUploadProgressUpdated(bytesSent, bytesTotal) {
            progressView.uploadProgress = bytesTotal > 0 ? Number(bytesSent) / Number(bytesTotal) : 0.0
        }
        function onUploadSucceeded() {
            formView.uploadPending = false
            formView.uploadingPackage = false
            formView.uploadComplete = true
            formView.uploadFailed = false
        }
        function onUploadFailed() { root.showManualHandOver() }
        function onRequestShowTroubleshootingCrashDialog(dashboardCrashed) {
            root.open(dashboardCrashed ? qsTr("Talvex Dashboard") : qsTr("Talvex Job Manager"))
        }
    }

    MouseAreaFocus {
        id: backgroundItem
        anchors.fill: parent
    }

    DialogBorder {
        id: border
        objectName: "troubleshootingBorder"
        anchors.fill: parent
        window: root
        showBackground: true
        title: root.isCrashReport ? qsTr("Crash Detected") : qsTr("Troubleshooting")
        subtitle: formView.visible ? qsTr("Create a Help File") : ""
        saveText: formView.visible ? qsTr("Generate Report") : ""
        cancelText: qsTr("Close")
        contentWidth: 500
        contentHeight: (formView.visible ? formView.height
                                         : Math.max(readyView.height, progressView.height, successView.height,
                                                    manualView.height)) + 20
        onSaveButtonClicked: root.tryPackgeCreation()
        onCancelButtonClicked: root.resetAndHideWindow()

        // The form.
        Column {
            id: formView
            objectName: "formView"
            property bool creatingNewPackage: false
            property bool uploadPending: false
            property bool uploadComplete: false
            property bool uploadFailed: false
            property bool uploadingPackage: false
            x: 15
            y: 10
            width: parent.width - 30
            spacing: 6
            enabled: !creatingNewPackage
            visible: !manualView.visible && !successView.visible && !progressView.visible && !readyView.visible

            TalvexText {
                width: parent.width
                visible: root.isCrashReport
                text: qsTr("We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.").arg(root.crashReportSource)
                color: colors.talvexRed
                wrapMode: Text.WordWrap
            }
            Item { width: 10; height: 10; visible: root.isCrashReport }
            Row {
                spacing: 0
                CheckBox {
                    id: databaseBox
                    objectName: "databaseBox"
                    text: qsTr("Include database (recommended)")
                    checked: true
                    onCheckedChanged: root.includeDatabase(checked)
                    Component.onCompleted: root.includeDatabase(checked)
                }
                TalvexText {
                    visible: databaseBox.checked
                    anchors.verticalCenter: parent.verticalCenter
                    text: " *" + qsTr("All job data will be collected")
                    color: colors.darkRed
                    pointSize: Global.fontSizeSmall
                }
            }
            CheckBox {
                id: machineLogsBox
                objectName: "machineLogsBox"
                width: parent.width
                visible: root.machineCanGetLogs
                text: qsTr("Include machine logs from %1 (recommended)").arg(root.machineNameText)
                textElide: Text.ElideRight
                checked: true
                onCheckedChanged: root.includeMachineLogs(checked)
            }
            CheckBox {
                id: advancedLogsBox
                objectName: "advancedLogsBox"
                width: parent.width
                visible: root.machineCanGetLogs
                text: qsTr("Collect advanced logs from %1").arg(root.machineNameText)
                textElide: Text.ElideRight
                checked: false
                onCheckedChanged: root.includeAdvancedLogs(checked)
            }
            Item { width: 10; height: 10 }
            Row {
                id: notesRow
                spacing: 0
                width: parent.width
                TalvexText {
                    id: notesLabel
                    width: root.titleWidth + 10
                    text: qsTr("Notes")
                    pointSize: Global.fontSizeHeader
                    color: enabled ? colors.talvexBlue : colors.gray
                }
                Rectangle {
                    width: parent.width - notesLabel.width - parent.spacing
                    height: 60
                    radius: 5
                    border.width: 1
                    border.color: enabled ? colors.talvexBlue : colors.gray
                    color: "white"
                    Flickable {
                        id: notesFlick
                        anchors.fill: parent
                        anchors.margins: 4
                        anchors.rightMargin: 14
                        clip: true
                        contentWidth: width
                        contentHeight: notesEdit.paintedHeight
                        function ensureVisible(r) {
                            if (contentY >= r.y)
                                contentY = r.y
                            else if (contentY + height <= r.y + r.height)
                                contentY = r.y + r.height - height
                        }
                        TalvexTextEdit {
                            id: notesEdit
                            objectName: "notesEdit"
                            width: notesFlick.width
                            height: Math.max(notesFlick.height, paintedHeight)
                            wrapMode: TextEdit.Wrap
                            pointSize: Global.fontSizeField
                            onCursorRectangleChanged: notesFlick.ensureVisible(cursorRectangle)
                        }
                    }
                    ScrollBar {
                        flickable: notesFlick
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        width: 8
                    }
                }
            }
            PropertyRow_TextInput {
                id: emailRow
                objectName: "emailRow"
                width: parent.width
                height: 24
                title: qsTr("Customer Email")
                titleRectWidth: root.titleWidth
                ErrorIndicator {
                    objectName: "emailWarning"
                    visible: root.emailWarningShown
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    ToolTipBasicTextSummoner {
                        forceShow: parent.visible && emailArea.containsMouse
                        text: qsTr("Email address is invalid")
                        onLeft: true
                    }
                    MouseArea { id: emailArea; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                }
            }
        }

        // Report ready.
        Column {
            id: readyView
            objectName: "readyView"
            x: 15
            y: 10
            width: parent.width - 30
            spacing: 6
            visible: formView.uploadPending && !formView.uploadComplete && !formView.creatingNewPackage
                     && !formView.uploadingPackage
            TalvexText { text: qsTr("Report Size"); color: colors.talvexBlue; pointSize: Global.fontSizeHeader }
            TalvexFramedTextInput {
                id: sizeField
                objectName: "sizeField"
                width: parent.width
                isEditable: false
                pointSize: Global.fontSizeLarge
                editableText: "XXX MB"
                Component.onCompleted: input.input.color = Qt.binding(function() { return colors.talvexBlue })
            }
            Item { width: 10; height: 10 }
            TalvexText {
                width: parent.width
                text: qsTr("What do you want to do with the generated report?")
                opacity: Global.mediumOpacity
                wrapMode: Text.WordWrap
            }
            Row {
                id: readyButtons
                readonly property real buttonWidth: Math.min(readyView.width / 2 - spacing,
                                                             Math.max(uploadButton.implicitWidth, manualButton.implicitWidth))
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                TextButton {
                    id: uploadButton
                    objectName: "uploadButton"
                    width: readyButtons.buttonWidth
                    verticalMargins: 10
                    enabled: false
                    isAccentedColors: true
                    text: qsTr("Upload Directly to Talvex")
                    extraText: "(" + qsTr("recommended") + ")"
                    onClicked: troubleshooter.proceedWithUpload()
                }
                TextButton {
                    id: manualButton
                    objectName: "manualButton"
                    width: readyButtons.buttonWidth
                    height: uploadButton.height
                    verticalMargins: 10
                    text: qsTr("Send Manually to Talvex")
                    onClicked: root.showManualHandOver()
                }
            }
        }

        // Creating or uploading.
        Column {
            id: progressView
            objectName: "progressView"
            property real uploadProgress: 0.0
            x: 15
            y: 10
            width: parent.width - 30
            spacing: 10
            visible: !formView.uploadComplete && (formView.creatingNewPackage || formView.uploadingPackage)
            LoadIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/images/Loading_Blue.svg"
                iconSize: Global.buttonSizeLarge
                show: progressView.visible
            }
            Rectangle {
                width: parent.width
                height: 8
                color: colors.white
                visible: formView.uploadingPackage
                ProgressBar {
                    objectName: "uploadProgressBar"
                    anchors.fill: parent
                    showText: false
                    color: colors.talvexBlue
                    sweepColor: colors.white
                    value: progressView.uploadProgress
                }
            }
            TalvexText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: formView.creatingNewPackage ? qsTr("Creating report...") : qsTr("Uploading report...")
                opacity: Global.mediumOpacity
                pointSize: Global.fontSizeSmall
            }
        }

        // Uploaded.
        Column {
            id: successView
            objectName: "successView"
            x: 15
            y: 10
            width: parent.width - 30
            spacing: 6
            visible: formView.uploadComplete && !formView.uploadFailed
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/buttons/Ok_Green_Full.svg"
                sourceSize: Qt.size(Global.buttonSizeLarge, Global.buttonSizeLarge)
            }
            TalvexText {
                width: parent.width
                text: qsTr("The help file has successfully been uploaded. Provide the code below to Talvex Support.")
                opacity: Global.mediumOpacity
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Item { width: 10; height: 10 }
            TalvexText { text: qsTr("Help File Code"); color: colors.talvexBlue; pointSize: Global.fontSizeHeader }
            TalvexFramedTextInput {
                id: codeField
                objectName: "codeField"
                width: parent.width
                isEditable: false
                pointSize: Global.fontSizeLarge
                editableText: "XXXXXXXX"
                Component.onCompleted: input.input.color = Qt.binding(function() { return colors.talvexBlue })
            }
        }

        // Manual hand-over.
        Column {
            id: manualView
            objectName: "manualView"
            x: 15
            y: 10
            width: parent.width - 30
            spacing: 6
            visible: formView.uploadComplete && formView.uploadFailed
            TalvexText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("An Talvex Help Report has been generated but was not uploaded to Talvex Support.")
            }
            TalvexText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.")
            }
            Item { width: 10; height: 10 }
            TalvexText {
                width: parent.width
                wrapMode: Text.WordWrap
                opacity: Global.mediumOpacity
                text: qsTr("Click the button below to view the generated Talvex Help file.")
            }
            TextButton {
                objectName: "viewReportButton"
                width: parent.width
                text: qsTr("View %1").arg(qsTr("Talvex Help Report"))
                onClicked: troubleshooter.showManualUploadDialog()
            }
        }
    }

    // Both labels share one title width: the wider of the two texts.
    readonly property real titleWidth: Math.max(notesLabel.implicitWidth, emailTitleMeasure.implicitWidth)
    TalvexText {
        id: emailTitleMeasure
        visible: false
        text: emailRow.title
        pointSize: Global.fontSizeHeader
    }

    ToolTipObject {
        id: toolTipObj
    }
}
