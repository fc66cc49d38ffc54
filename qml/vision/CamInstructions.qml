import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import QmlManualSteps 1.0
import JobEdit 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The registration guide of a camera job: the operator picks two
// registration marks on the camera picture, confirms the overlay and starts
// the search for the exact mark positions.
Rectangle {
    id: root

    property var jobDisplayPointer: null
    property var camDisplayPointer: null
    property bool hasPreprintedError: false
    property bool hasVisionError: false
    property bool previewIsShrunk: false
    // The job's process model and artwork document, set by the tab.
    property var processModel: null
    property var svgDoc: null

    readonly property point invalidMark: Qt.point(-1, -1)
    readonly property var instructions: [
        { step: QmlManualSteps.StepSelectMark1, title: qsTr("Registration Mark %1").arg(1),
          text: qsTr("Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.") },
        { step: QmlManualSteps.StepSelectMark2, title: qsTr("Registration Mark %1").arg(2),
          text: qsTr("Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.") },
        { step: QmlManualSteps.StepConfirmAndPrint, title: qsTr("Confirm & Print"),
          text: qsTr("Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.") },
        { step: QmlManualSteps.StepHunting, title: qsTr("Please Wait..."),
          text: qsTr("Please wait while the exact location of the registration marks are being found...") },
        { step: QmlManualSteps.StepFinished, title: "", text: "" }
    ]

    readonly property int currentIndex: _index
    readonly property var currentInstruction: _index >= 0 && _index < instructions.length
                                              ? instructions[_index] : { step: QmlManualSteps.StepNone, title: "", text: "" }
    readonly property int currentStep: currentInstruction.step
    readonly property string currentTitle: currentInstruction.title
    readonly property string currentText: currentInstruction.text
    readonly property bool allowNext: ((currentStep === QmlManualSteps.StepSelectMark1
                                        || currentStep === QmlManualSteps.StepSelectMark2) && isValidMark(_currentCamMark))
                                      || currentStep === QmlManualSteps.StepConfirmAndPrint
    readonly property bool allowBack: currentStep === QmlManualSteps.StepSelectMark2
                                      || currentStep === QmlManualSteps.StepConfirmAndPrint
    readonly property bool allowSkip: currentStep === QmlManualSteps.StepSelectMark1
                                      || currentStep === QmlManualSteps.StepSelectMark2

    // The marks in inches: the current ones and those chosen in the two
    // selection steps.
    property int _index: 0
    property point _currentJobMark: invalidMark
    property point _currentCamMark: invalidMark
    property point _jobMark1: invalidMark
    property point _camMark1: invalidMark
    property point _jobMark2: invalidMark
    property point _camMark2: invalidMark
    // The artwork's units an inch when the marks were confirmed: the dialog
    // lets go of the artwork before the hunt starts.
    property point _artworkResolution: Qt.point(0, 0)
    property bool _artworkSeen: false

    signal requestJobSave()
    signal requestToggleShrinkPreview()
    signal requestClearHasRegistrationMarks()
    signal requestSetHasRegistrationMarks(bool value)
    signal requestDisableVisionUpdates()

    function isValidMark(p) { return !(p.x === -1 && p.y === -1) }
    function _displaysSet() { return jobDisplayPointer !== null && camDisplayPointer !== null }
    function _cameraEnabled() {
        var m = (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
        return !!m && !!m.camEnabled
    }
    function _pointText(p) { return "(" + p.x + ", " + p.y + ")" }

    function clearCurrentMark(clearDisplaySelection) {
        _currentCamMark = invalidMark
        if (clearDisplaySelection && _displaysSet()) {
            jobDisplayPointer.info.clearSelectedRegistrationMark()
            camDisplayPointer.info.clearSelectedRegistrationMark()
        }
    }

    function reset() {
        _currentJobMark = invalidMark
        _currentCamMark = invalidMark
        _jobMark1 = invalidMark
        _camMark1 = invalidMark
        _jobMark2 = invalidMark
        _camMark2 = invalidMark
        _artworkResolution = Qt.point(0, 0)
        if (_displaysSet()) {
            jobDisplayPointer.info.clearPreviousRegistrationMarks()
            camDisplayPointer.info.clearPreviousRegistrationMarks()
        }
        beginStep(QmlManualSteps.StepSelectMark1)
    }

    function beginStep(index) {
        clearCurrentMark(true)
        _index = index
        if (!_displaysSet())
            return
        switch (currentStep) {
        case QmlManualSteps.StepSelectMark1:
            jobDisplayPointer.info.selectFirstRegistrationMark()
            break
        case QmlManualSteps.StepSelectMark2:
            jobDisplayPointer.info.selectLastRegistrationMark()
            break
        case QmlManualSteps.StepConfirmAndPrint:
            _artworkResolution = jobDisplayPointer.svgResolution
            if (svgDoc)
                camDisplayPointer.showSvgOverlay(svgDoc, jobDisplayPointer.svgResolution,
                                                 _camMark1, _camMark2, _jobMark1, _jobMark2)
            else
                console.warn("No artwork document to lay over the camera picture.")
            break
        case QmlManualSteps.StepHunting:
            requestJobSave()
            break
        }
    }

    function _pushPrevious(camMark, jobMark) {
        if (!_displaysSet())
            return
        camDisplayPointer.info.pushPreviousRegistrationMarkInInches(camMark)
        jobDisplayPointer.info.pushPreviousRegistrationMarkInInches(jobMark)
    }
    function _popPrevious() {
        if (!_displaysSet())
            return
        camDisplayPointer.info.popPreviousRegistrationMark()
        jobDisplayPointer.info.popPreviousRegistrationMark()
    }

    function nextStep() {
        var step = currentStep
        if (step === QmlManualSteps.StepSelectMark1 || step === QmlManualSteps.StepSelectMark2) {
            if (!isValidMark(_currentCamMark)) {
                console.log("Valid registration mark not selected. Cannot proceed.")
                return
            }
            if (step === QmlManualSteps.StepSelectMark1) {
                _camMark1 = _currentCamMark
                _jobMark1 = _currentJobMark
                console.log("Registration mark 1 selected. Camera mark: " + _pointText(_camMark1)
                            + " job mark: " + _pointText(_jobMark1))
            } else {
                _camMark2 = _currentCamMark
                _jobMark2 = _currentJobMark
                console.log("Registration mark 2 selected. Camera mark: " + _pointText(_camMark2)
                            + " job mark: " + _pointText(_jobMark2))
            }
            _pushPrevious(_currentCamMark, _currentJobMark)
        } else if (step === QmlManualSteps.StepConfirmAndPrint) {
            if (camDisplayPointer)
                camDisplayPointer.clear()
            requestDisableVisionUpdates()
        }
        beginStep(_index + 1)
    }

    function previousStep() {
        var step = currentStep
        if (step === QmlManualSteps.StepSelectMark1 || step === QmlManualSteps.StepSelectMark2) {
            _currentCamMark = invalidMark
            _currentJobMark = invalidMark
            if (step === QmlManualSteps.StepSelectMark1) {
                _camMark1 = invalidMark
                _jobMark1 = invalidMark
            } else {
                _camMark2 = invalidMark
                _jobMark2 = invalidMark
            }
            _popPrevious()
        } else if (step === QmlManualSteps.StepConfirmAndPrint) {
            _currentCamMark = _camMark2
            _currentJobMark = _jobMark2
            _popPrevious()
            if (camDisplayPointer)
                camDisplayPointer.clear()
        }
        beginStep(Math.max(0, _index - 1))
    }

    function skipFiducial() {
        if (jobDisplayPointer)
            jobDisplayPointer.info.selectNextRegistrationMark()
    }

    // A mark chosen on the job display.
    function jobMarkSelected(mark) {
        var step = currentStep
        if (step !== QmlManualSteps.StepSelectMark1 && step !== QmlManualSteps.StepSelectMark2)
            return
        if (step === QmlManualSteps.StepSelectMark2 && Math.abs(mark.x - _jobMark1.x) < 0.005
                && Math.abs(mark.y - _jobMark1.y) < 0.005) {
            console.error("The job display asked for the same registration mark twice in a row: "
                          + _pointText(mark) + " and " + _pointText(_jobMark1))
            return
        }
        _currentJobMark = mark
    }

    // A mark chosen on the camera display: taken at once.
    function camMarkSelected(mark) {
        var step = currentStep
        if (step !== QmlManualSteps.StepSelectMark1 && step !== QmlManualSteps.StepSelectMark2)
            return
        _currentCamMark = mark
        nextStep()
    }

    function updateRegistrationMarks() {
        reset()
        if (!_cameraEnabled() || !processModel || !jobDisplayPointer || !jobDisplayPointer.info.svgDocIsLoaded) {
            if (jobDisplayPointer)
                jobDisplayPointer.info.clearRegistrationMarkInfo()
            requestClearHasRegistrationMarks()
            return
        }
        var hasMarks = markActions.hasRegistrationMarkProcess()
        jobDisplayPointer.info.setRegistrationMarks(markActions.registrationCentersForCurrentPage())
        jobDisplayPointer.info.selectFirstRegistrationMark()
        requestSetHasRegistrationMarks(hasMarks)
        if (hasMarks) {
            jobDisplayPointer.info.clearBackgroundImage()
        } else {
            jobDisplayPointer.info.clearRegistrationMarkInfo()
            if (camDisplayPointer)
                camDisplayPointer.info.clearRegistrationMarkInfo()
        }
    }

    // After an edit (a move, a delete, an undo) the marks shown are those of
    // the drawing as it is now: the hunt and the placement it finds work
    // from them. Marks that moved make the marks picked so far void, so the
    // guide starts again; an edit that left the marks where they were keeps
    // its step. Once the hunt is under way the marks confirmed stand. Also
    // called when pasted items have joined the processes: a paste is made
    // before its items are given to their processes.
    function refreshMarksAfterEdit() {
        if (!_artworkSeen || !_cameraEnabled() || !processModel || !jobDisplayPointer
                || !jobDisplayPointer.info.svgDocIsLoaded)
            return
        if (currentStep === QmlManualSteps.StepHunting || currentStep === QmlManualSteps.StepFinished)
            return
        if (markActions.registrationMarksShown())
            return
        var overlaid = currentStep === QmlManualSteps.StepConfirmAndPrint
        updateRegistrationMarks()
        if (overlaid && camDisplayPointer)
            camDisplayPointer.clear()
    }

    function huntForTransformedRegistrationMarks(jobId) {
        var resolution = jobDisplayPointer.svgResolution
        if (!(resolution.x > 0 && resolution.y > 0))
            resolution = _artworkResolution
        printing.huntForTransformedRegistrationMarks(jobId, 0.0, resolution,
                                                     _camMark1, _camMark2, _jobMark1, _jobMark2,
                                                     jobDisplayPointer.info.registrationMarksInInches)
    }

    // The job's registration marks, read from its processes over the drawing.
    PreviewTabActions {
        id: markActions
        display: root.jobDisplayPointer
        processModel: root.processModel
    }

    Connections {
        target: root.jobDisplayPointer ? root.jobDisplayPointer.info : null
        ignoreUnknownSignals: true
        function onSelectedRegistrationMarkChanged() {
            if (root.jobDisplayPointer.info.hasSelectedRegistrationMark)
                root.jobMarkSelected(root.jobDisplayPointer.info.selectedRegistrationMarkInInches)
        }
        function onSvgDocChanged() {
            if (root._artworkSeen || !root.jobDisplayPointer.info.svgDocIsLoaded)
                return
            root._artworkSeen = true
            root.reset()
            if (root._cameraEnabled())
                root.updateRegistrationMarks()
        }
    }
    Connections {
        target: typeof undo_redo !== "undefined" ? undo_redo : null
        ignoreUnknownSignals: true
        function onUndoStackChanged() { root.refreshMarksAfterEdit() }
    }
    Connections {
        target: root.camDisplayPointer ? root.camDisplayPointer.info : null
        ignoreUnknownSignals: true
        function onSelectedRegistrationMarkChanged() {
            if (root.camDisplayPointer.info.hasSelectedRegistrationMark)
                root.camMarkSelected(root.camDisplayPointer.info.selectedRegistrationMarkInInches)
        }
    }

    color: "white"
    radius: 10
    border.width: 2
    border.color: hasPreprintedError ? colors.talvexRed : colors.talvexBlue
    enabled: !hasPreprintedError
    opacity: hasPreprintedError ? Global.veryLowOpacity : Global.fullOpacity
    implicitHeight: 200

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8
        TalvexText {
            id: titleText
            objectName: "instructionTitle"
            width: parent.width
            text: root.currentTitle
            color: colors.talvexBlue
            font.bold: true
            pointSize: Global.fontSizeHeader
            wrapMode: Text.WordWrap
        }
        Flickable {
            id: textArea
            width: parent.width
            height: Math.max(0, parent.height - titleText.height - buttons.height - 2 * parent.spacing)
            visible: !root.hasVisionError
            contentHeight: bodyText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            QQC.ScrollBar.vertical: QQC.ScrollBar {}
            TalvexText {
                id: bodyText
                objectName: "instructionText"
                width: textArea.width
                text: root.currentText
                color: colors.gray
                pointSize: Global.fontSizeField
                wrapMode: Text.WordWrap
            }
        }
        Row {
            id: buttons
            spacing: 8
            visible: !root.hasVisionError
            ImageButton {
                objectName: "proceedButton"
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                source: "qrc:/buttons/Fwd_Blue.svg"
                toolTip.text: qsTr("Proceed")
                toggleCheckedOnClick: false
                enabled: root.allowNext
                opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                onClicked: root.nextStep()
            }
            ImageButton {
                objectName: "previousButton"
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                source: "qrc:/buttons/Back_Blue.svg"
                toolTip.text: qsTr("Previous Step")
                toggleCheckedOnClick: false
                enabled: root.allowBack
                opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                onClicked: root.previousStep()
            }
            ImageButton {
                objectName: "skipButton"
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                source: "qrc:/buttons/Skip_Fwd_Blue.svg"
                toolTip.text: qsTr("Choose Another Mark")
                toggleCheckedOnClick: false
                enabled: root.allowSkip
                opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                onClicked: root.skipFiducial()
            }
            ImageButton {
                objectName: "viewButton"
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                source: root.previewIsShrunk ? "qrc:/buttons/Restore_View_Blue.svg" : "qrc:/buttons/Swap_View_Blue.svg"
                toolTip.text: root.previewIsShrunk ? qsTr("Restore Preview Size") : qsTr("Shrink Preview Size")
                toggleCheckedOnClick: false
                onClicked: root.requestToggleShrinkPreview()
            }
        }
    }
}
