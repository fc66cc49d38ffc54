import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import QmlManualSteps 1.0
import QmlPreviewTypes 1.0
import QmlRotaryTypes 1.0
import JobEdit 1.0
import "qrc:/subcomponents"
import "qrc:/jobMaterialEditDialog"
import "qrc:/main/_globals.js" as Global

// The preview tab of the job edit dialog: the job's artwork with zoom,
// cursor position and pages; for a camera job also the camera picture and
// the registration guide.
Item {
    id: root

    property real yOffset: 0
    property bool previewShown: true
    property bool preventPreviewFromShowing: false
    property bool hidePreviewWindow: false
    property bool allowPreprintedJobs: true
    property int copies: 1
    property bool isBasicEngraveType: false
    property bool hasLoadedGlobalValues: false
    property int rotaryType: QmlRotaryTypes.RotaryDisabled
    property real rotaryDiameter: 0
    property int jobId: -1
    property int jobDataId: -1
    property bool isInDashboard: false
    property var itemModel: null
    property var trueProcessModel: null
    property int purpose: 0
    property bool allowSvgCorrection: false
    property bool allowSnapping: true
    property var advancedOptions: null
    property bool shrinkPreview: true
    property bool hasRegistrationMarks: false
    property alias allowShowVideoCheckBox: tools.allowShowVideoCheckBox
    property alias showVideo: tools.showVideoChecked
    property alias allowHighContrast: tools.allowHighContrastCheckBox
    property alias highContrastChecked: tools.highContrastChecked
    property alias allowEnableHdPlusCheckBox: tools.allowHdPlusCheckBox
    property alias enableHdPlus: tools.hdPlusChecked
    property alias autoFocusControl: globalSettings
    property alias engraveDpiControl: globalSettings
    property alias engraveDirectionControl: globalSettings
    property var processModel: trueProcessModel
    property alias processIndex: processList.currentIndex
    property alias pageNumber: pageTabs.currentIndex
    // The artwork as QML hands it on: the display that holds the loaded
    // document (null before it has loaded).
    readonly property var svgDoc: jobDisplay.svgLoaded ? jobDisplay : null
    property bool svgDocLoaded: jobDisplay.svgLoaded
    property bool svgLoaded: false
    property size pageSize: Qt.size(0, 0)
    readonly property bool currentPageIsIgnored: jobDisplay.currentPageIgnored
    readonly property bool camdisplayVisible: hasRegistrationMarks
    readonly property bool camdisplayIsMainFocus: camdisplayVisible && jobPreviewIsShrunk
    readonly property bool jobPreviewIsShrunk: shrinkPreview && camdisplayVisible
    readonly property int instructionType: getInstructionType()
    property bool zoomPreventEscape: false
    property alias jobDisplay: jobDisplay
    property alias camDisplay: camDisplay
    property alias instructions: instructions

    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property int _machineIndex: (typeof machs !== "undefined" && machs) ? machs.currentIndex : -1
    readonly property bool _multiPage: jobDisplay.pageCount > 1
    readonly property bool _preprintedError: camdisplayVisible && (!allowPreprintedJobs || _multiPage)
    readonly property string _preprintedErrorText: _multiPage
        ? qsTr("Camera jobs must only have one page.")
        : qsTr("Camera jobs for the Sorvek are only supported through the %1.").arg(qsTr("Talvex Job Manager")) + "\n\n"
          + qsTr("Click on the %1 button to save the job to the %2 where the job can then be printed.")
            .arg("\"" + qsTr("Send to JM") + "\"").arg(qsTr("Talvex Job Manager"))
    readonly property bool _noMachine: _machineIndex < 0
    readonly property bool _showError: _noMachine
    readonly property bool _showWarning: !_noMachine && currentPageIsIgnored
    readonly property var _focusDisplay: camdisplayIsMainFocus ? camDisplay : jobDisplay
    readonly property bool _config: typeof config !== "undefined" && config
    property bool _finalised: false
    property bool _visionUpdatesEnabled: true
    property real processAreaWidth: 300

    signal requestJobSave()
    signal requestMaterialImport(int index, int materialListType)
    signal requestMaterialExport(int index, int materialListType)
    signal processValueUpdated()
    signal jobHasBeenReverted()
    signal requestViewBottomOfItem(int index)
    signal refreshAllTimeEstimations()
    signal requestUpdateHasRegistrationMarks()
    signal requestClearHasRegistrationMarks()
    signal requestSetHasRegistrationMarks(bool value)
    signal finalizeSvgLoading()
    signal svgFinalized(bool newModelCreated)

    function huntForTransformedRegistrationMarks(jobId) { instructions.huntForTransformedRegistrationMarks(jobId) }
    function loadJobPreview() {
        if (jobDataId >= 0)
            jobDisplay.loadSvgFromDatabase(jobDataId)
        else if (jobDisplay.svgLoaded)
            jobDisplay.clear()
    }
    function cancelPreview() { jobDisplay.clear(); camDisplay.clear() }
    function getInstructionType() { return hasRegistrationMarks ? instructions.currentStep : QmlManualSteps.StepNone }
    function delayNextInstruction() { nextInstructionTimer.restart() }
    function svgData() { return jobDisplay.svgData() }
    // The job's and the processes' pictures drawn now from the drawing shown
    // (an edit has them drawn only a moment later); false without a drawing.
    function updateThumbnails() { return tabActions.updateThumbnails() }
    function originalSvgData() { return jobDisplay.originalSvgData() }
    function svgDocIsDirtyFromOriginal() { return jobDisplay.svgDocIsDirtyFromOriginal() }
    function loadDisplayMachineInfo(previousMachineType, previousTableSize) {
        jobDisplay.loadDisplayMachineInfo(previousMachineType, previousTableSize)
    }

    function _zoomBy(factor) {
        var d = _focusDisplay
        d.animateToZoom(d.info.sceneScale * factor, undefined, 100)
    }
    function _zoomPercent() {
        var d = _focusDisplay
        var dpi = (typeof manager !== "undefined" && manager && manager.screenDPI > 0) ? manager.screenDPI : 96
        var res = d.svgResolution && d.svgResolution.x > 0 ? d.svgResolution.x : 72
        return d.info.sceneScale * res / dpi * 100
    }
    function _applyZoomText(text) {
        var v = Global.localeToNumber ? Global.localeToNumber(text) : Number(text)
        if (isNaN(v))
            return
        v = Math.max(0.0, Math.min(1000.0, v))
        var d = _focusDisplay
        d.animateToZoom(d.zoomPercentToScale(v, d.svgResolution), undefined, 100)
    }
    // Scrolls the process list so that the row at index shows whole; a row
    // taller than the list shows its top (its picture and name) when it has
    // just become current, its bottom when something was added at its end.
    // The row opens as it becomes current, so it is followed while its size
    // or place settles, until the operator scrolls or picks another row.
    property var _followedRow: null
    property int _followedIndex: -1
    property bool _followedTop: false
    function _viewItem(index, top) {
        if (index < 0 || index >= processList.count) {
            _followedRow = null
            return
        }
        // Brings the row into being; the list's own extent is only an
        // estimate with rows of different heights, so the last step is ours.
        processList.positionViewAtIndex(index, ListView.Contain)
        var item = processList.itemAtIndex(index)
        if (item) {
            var bottom = item.y + item.height
            if (item.height > processList.height)
                processList.contentY = top ? item.y : bottom - processList.height
            else if (bottom > processList.contentY + processList.height)
                processList.contentY = bottom - processList.height
            else if (item.y < processList.contentY)
                processList.contentY = item.y
        }
        _followedIndex = index
        _followedTop = top
        _followedRow = item
    }
    function _viewBottomOfItem(index) { _viewItem(index, false) }
    function _viewTopOfItem(index) { _viewItem(index, true) }
    function _followRow() {
        if (_followedRow)
            Qt.callLater(root._viewItem, _followedIndex, _followedTop)
    }
    onRequestViewBottomOfItem: Qt.callLater(root._viewBottomOfItem, index)
    Connections {
        target: root._followedRow
        function onHeightChanged() { root._followRow() }
        function onYChanged() { root._followRow() }
    }

    // "To Fit": the job's artwork fills the job display; a shown camera view
    // fits its own content too.
    function _fitToContent() {
        jobDisplay.zoomToFit()
        if (root.camdisplayVisible) {
            if (camDisplay.svgLoaded) camDisplay.zoomToFit(); else camDisplay.zoomToNominal()
        }
    }
    function _fitDisplays() {
        fitTimer.restart()
    }
    // The display has loaded a changed artwork: the first time the loading
    // is finalised, later it was reverted.
    function _artworkLoaded() {
        if (_finalised) {
            if (_config && config.autoExtendMarginsForNewJobs)
                jobDisplay.info.adjustMarginsToExtents()
            jobHasBeenReverted()
            return
        }
        _finalised = true
        if (allowSvgCorrection)
            pageSize = Qt.size(jobDisplay.maxSvgWidthInInches(), jobDisplay.maxSvgHeightInInches())
        var created = false
        if (itemModel && _machine)
            created = docActions.createProcessModel(itemModel, jobDisplay, true, _machine.type, purpose)
        if (_config && config.autoExtendMarginsForNewJobs && allowSvgCorrection)
            jobDisplay.info.adjustMarginsToExtents()
        if (typeof undo_redo !== "undefined" && undo_redo)
            undo_redo.clearUndoStack()
        if (trueProcessModel)
            jobDisplay.registerProcessModel(trueProcessModel)
        svgFinalized(created)
        finalizeSvgLoading()
        svgLoaded = true
        instructions.updateRegistrationMarks()
    }

    onJobDataIdChanged: loadJobPreview()
    onHasRegistrationMarksChanged: if (hasRegistrationMarks && typeof preview !== "undefined") preview.startOverheadPreview()
    function _applyHighContrast() {
        jobDisplay.info.allowHighContrast = allowHighContrast && highContrastChecked
        camDisplay.info.allowHighContrast = allowHighContrast && highContrastChecked
    }
    onAllowHighContrastChanged: _applyHighContrast()
    onHighContrastCheckedChanged: _applyHighContrast()
    onJobPreviewIsShrunkChanged: _fitDisplays()
    Component.onCompleted: loadJobPreview()
    Component.onDestruction: jobDisplay.clearProcessModel ? jobDisplay.clearProcessModel() : undefined

    opacity: previewShown && !hidePreviewWindow ? 1 : 0
    enabled: opacity === 1
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Timer { id: nextInstructionTimer; interval: 1; onTriggered: instructions.nextStep() }
    Timer { id: loadedTimer; interval: 1; onTriggered: root._artworkLoaded() }
    Connections {
        target: jobDisplay
        function onSvgChanged() { if (jobDisplay.svgLoaded) loadedTimer.restart() }
    }
    // The process list asks for its pictures (after a change, or at once):
    // this view has the document they are rendered from.
    Connections {
        target: root.processModel
        ignoreUnknownSignals: true
        function onThumbnailTimerTriggered() { tabActions.updateThumbnails() }
    }
    JobEditActions { id: docActions }
    // Pasted items join the processes, items moved onto a process move in
    // the item model.
    PreviewTabActions {
        id: tabActions
        display: jobDisplay
        itemModel: root.itemModel
        jobDataId: root.jobDataId
        separateWhitespace: root._config ? config.separateWhitespaceFromNewJobs : true
        // Copies of registration marks are marks: shown and hunted at once.
        onItemsAssigned: {
            root.refreshAllTimeEstimations()
            instructions.refreshMarksAfterEdit()
        }
    }
    Timer {
        id: fitTimer
        interval: 1
        onTriggered: {
            if (root.camdisplayVisible) {
                jobDisplay.zoomToFit()
                if (camDisplay.svgLoaded) camDisplay.zoomToFit(); else camDisplay.zoomToNominal()
            } else {
                jobDisplay.zoomToNominal()
                camDisplay.zoomToNominal()
            }
        }
    }

    // Zoom row and cursor position.
    Row {
        id: zoomRow
        x: 10
        y: root.yOffset + 5
        height: 30
        spacing: 8
        ImageButton {
            width: 25; height: 25
            toolTip.text: qsTr("Zoom Out")
            toggleCheckedOnClick: false
            Text { anchors.centerIn: parent; text: "\u2212"; color: colors.talvexBlue; font.pixelSize: 18 }
            onClicked: root._zoomBy(1 / 1.5)
        }
        ImageButton {
            width: 25; height: 25
            toolTip.text: qsTr("Zoom In")
            toggleCheckedOnClick: false
            Text { anchors.centerIn: parent; text: "+"; color: colors.talvexBlue; font.pixelSize: 18 }
            onClicked: root._zoomBy(1.5)
        }
        QQC.TextField {
            id: zoomField
            width: 50
            height: 25
            selectByMouse: true
            text: Number(root._zoomPercent()).toLocaleString(Qt.locale(), "f", 1)
            validator: DoubleValidator { bottom: 0.0; top: 1000.0; decimals: 1 }
            onAccepted: root._applyZoomText(text)
            onEditingFinished: root._applyZoomText(text)
            Keys.onEscapePressed: {
                text = Number(root._zoomPercent()).toLocaleString(Qt.locale(), "f", 1)
                selectAll()
            }
        }
        TalvexText { anchors.verticalCenter: parent.verticalCenter; text: "%" }
        TextButton { objectName: "toFitButton"; text: qsTr("To Fit"); isAccentedColors: true; height: 25; onClicked: root._fitToContent() }
        TextButton {
            objectName: "toTableButton"
            text: qsTr("To Table"); isAccentedColors: true; height: 25
            onClicked: { jobDisplay.zoomToNominal(); camDisplay.zoomToNominal() }
        }
        TalvexText {
            anchors.verticalCenter: parent.verticalCenter
            readonly property point pos: root._focusDisplay.info.mousePosInInches
            readonly property bool valid: pos.x !== root._focusDisplay.info.mouseInvalidPos
            readonly property real mult: (typeof unitHandler !== "undefined" && unitHandler) ? unitHandler.unitMultiply : 1
            readonly property int decimals: (typeof unitHandler !== "undefined" && unitHandler && unitHandler.unitDecimals !== undefined) ? unitHandler.unitDecimals : 2
            text: valid ? "X: " + (pos.x * mult).toFixed(decimals) + "  Y: " + (pos.y * mult).toFixed(decimals)
                          + " [" + ((typeof unitHandler !== "undefined" && unitHandler) ? unitHandler.unitShortText : "") + "]"
                        : ""
        }
    }

    // The tool panel on the left of the preview.
    PreviewToolItem {
        id: tools
        objectName: "previewTools"
        anchors.left: parent.left
        anchors.top: zoomRow.bottom
        anchors.bottom: pagesRow.visible ? pagesRow.top : parent.bottom
        anchors.margins: 10
        jobDisplayPointer: jobDisplay
        isInCameraJob: root.hasRegistrationMarks
        showCamControls: implicitShowCamControls || root.hasRegistrationMarks
        jobPreviewIsShrunk: root.jobPreviewIsShrunk
        isInDashboard: root.isInDashboard
        itemModel: root.itemModel
        processModel: root.processModel
        allowHighContrastCheckBox: false
        allowHdPlusCheckBox: false
    }

    // The preview area.
    Item {
        id: area
        anchors.left: tools.right
        anchors.right: processArea.left
        anchors.top: zoomRow.bottom
        anchors.bottom: pagesRow.visible ? pagesRow.top : parent.bottom
        anchors.margins: 10

        readonly property real smallWidth: Math.max(200, width / 4)
        readonly property real smallHeight: Math.min(smallWidth, height - 200)

        GraphicsDisplayConnections {
            id: connections
            objectName: "displayConnections"
            displays: [jobDisplay, camDisplay]
            // Off once the guide has confirmed the marks: the feed stays as it
            // is while the carriage camera hunts.
            enableVisionUpdates: root._visionUpdatesEnabled
            enableVisionFeed: (!root.hasRegistrationMarks && root.allowShowVideoCheckBox && root.showVideo)
                              || root.hasRegistrationMarks
            enableHdPlusFeed: enableVisionFeed && !root.hasRegistrationMarks && root.enableHdPlus
            showVisionFeed: root.visible
            videoFeedType: !root.camdisplayVisible && enableHdPlusFeed
                           && (typeof vision_refactor !== "undefined" && vision_refactor && vision_refactor.canStreamHighRes)
                           ? QmlPreviewTypes.VideoHighRes : QmlPreviewTypes.VideoOverhead
            onReceivedHdPlusCancellationReason: tools.receivedHdPlusCancellationReason(reasonString)
        }

        GraphicsDisplayJob {
            id: jobDisplay
            objectName: "jobDisplay"
            visible: !root._showError
            state: !root.camdisplayVisible ? "display_normal" : (root.jobPreviewIsShrunk ? "display_camnormal" : "display_camshrink")
            states: [
                State { name: "display_normal"
                    PropertyChanges { target: jobDisplay; x: 0; y: 0; width: area.width; height: area.height } },
                State { name: "display_camnormal"
                    PropertyChanges { target: jobDisplay; x: area.width - area.smallWidth; y: 0
                                      width: area.smallWidth; height: area.smallHeight } },
                State { name: "display_camshrink"
                    PropertyChanges { target: jobDisplay; x: area.smallWidth + 10; y: 0
                                      width: area.width - area.smallWidth - 10
                                      height: area.height - instructions.height - 10 } }
            ]
            onStateChanged: root._fitDisplays()
            isInDashboard: root.isInDashboard
            // The dialog's "Snapping" box: drags snap onto construction
            // lines only while it is checked.
            info.snappingEnabled: root.allowSnapping
        }

        GraphicsDisplayVision {
            id: camDisplay
            objectName: "camDisplay"
            visible: root.camdisplayVisible
            canStream: true
            viewRulers: root.camdisplayIsMainFocus
            allowVisionSystemAreaUpdates: root.camdisplayIsMainFocus
            isInDashboard: root.isInDashboard
            info.canSelectRegistrationMarks: root.camdisplayIsMainFocus
                                             && (instructions.currentStep === QmlManualSteps.StepSelectMark1
                                                 || instructions.currentStep === QmlManualSteps.StepSelectMark2)
            info.showBackgroundImage: root.camdisplayIsMainFocus
            states: [
                State { name: "display_camnormal"; when: root.jobPreviewIsShrunk
                    PropertyChanges { target: camDisplay; x: 0; y: 0
                                      width: area.width - area.smallWidth - 10
                                      height: area.height - instructions.height - 10 } },
                State { name: "display_camshrink"; when: !root.jobPreviewIsShrunk
                    PropertyChanges { target: camDisplay; x: 0; y: 0; width: area.smallWidth; height: area.smallHeight } }
            ]

            TalvexText {
                anchors.centerIn: parent
                width: parent.width - 20
                visible: root._preprintedError && parent.width >= 250
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: colors.talvexRed
                text: root._preprintedErrorText
            }
            ErrorIndicator {
                anchors.centerIn: parent
                visible: root._preprintedError && parent.width < 250
                toolTipText: root._preprintedErrorText
            }
        }

        CamInstructions {
            id: instructions
            objectName: "camInstructions"
            visible: root.camdisplayVisible
            x: root._focusDisplay.x
            y: root._focusDisplay.y + root._focusDisplay.height + 10
            width: root._focusDisplay.width
            height: 160
            jobDisplayPointer: jobDisplay
            camDisplayPointer: camDisplay
            processModel: root.processModel
            svgDoc: root.svgDoc
            hasPreprintedError: root._preprintedError
            hasVisionError: camDisplay.canStream === false
            previewIsShrunk: root.jobPreviewIsShrunk
            onRequestJobSave: root.requestJobSave()
            onRequestToggleShrinkPreview: root.shrinkPreview = !root.shrinkPreview
            onRequestClearHasRegistrationMarks: root.requestClearHasRegistrationMarks()
            onRequestDisableVisionUpdates: root._visionUpdatesEnabled = false
            onRequestSetHasRegistrationMarks: function(value) { root.requestSetHasRegistrationMarks(value) }
        }

        // Errors and warnings in front of the displays.
        Column {
            anchors.centerIn: parent
            width: parent.width * 3 / 4
            spacing: 10
            visible: root._showError || root._showWarning
            TalvexText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.bold: true
                color: colors.talvexRed
                text: root._noMachine ? qsTr("No Laser System is Selected.") : qsTr("This Page is Ignored and Will Not Print")
            }
            TalvexText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: colors.gray
                text: root._noMachine
                      ? qsTr("Open the %1 and make sure there is at least one engraver in the %2 tab.")
                        .arg(qsTr("Talvex Job Manager")).arg(qsTr("LASER SYSTEM")) + "\n\n"
                        + qsTr("If there is already one or more existing engravers, make sure that one of them is selected.")
                      : qsTr("Select the checkbox next to the page number to re-enable this page")
            }
            TextButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root._noMachine
                text: qsTr("Open %1").arg(qsTr("Job Manager"))
                isAccentedColors: true
                onClicked: mainView.showJobManager()
            }
        }

        Column {
            anchors.centerIn: jobDisplay
            visible: !jobDisplay.svgLoaded && root.jobDataId >= 0
            spacing: 6
            LoadIcon { anchors.horizontalCenter: parent.horizontalCenter; iconSize: 30; show: parent.visible }
            ProgressBar { width: 150; value: jobDisplay.svgProgress }
        }
    }

    // The process settings on the right, resizable by the splitter on its
    // left edge between 280 and the larger of 300 and half the width right
    // of the preview area.
    Item {
        id: processArea
        objectName: "processArea"
        anchors.right: parent.right
        anchors.top: zoomRow.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: root.processAreaWidth
        readonly property real maximumWidth: Math.max(300, (root.width - 300) / 2)

        Rectangle {
            id: splitter
            width: 6
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            color: colors.lightLightGray
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.SplitHCursor
                property real pressX: 0
                onPressed: pressX = mouse.x
                onPositionChanged: root.processAreaWidth = Math.max(280, Math.min(processArea.maximumWidth,
                                                                       root.processAreaWidth - (mouse.x - pressX)))
            }
        }
        Column {
            id: processColumn
            anchors.left: splitter.right
            anchors.right: parent.right
            anchors.leftMargin: 8
            spacing: 8
            JobGlobalSettings {
                id: globalSettings
                objectName: "globalSettings"
                width: parent.width
            }
            Rectangle { width: parent.width; height: 1; color: colors.lightLightGray }
            Row {
                spacing: 8
                TalvexText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Processes")
                    color: colors.talvexBlue
                    font.bold: true
                }
                ImageButton {
                    objectName: "selectionButton"
                    width: Global.buttonSizeTiny
                    height: Global.buttonSizeTiny
                    toolTip.text: qsTr("Selection")
                    toggleCheckedOnClick: false
                    enabled: jobDisplay.info.hasSelectedItems
                    opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                    Rectangle { anchors.fill: parent; radius: 4; color: "transparent"; border.color: colors.talvexBlue }
                    TalvexText { anchors.centerIn: parent; text: "+"; color: colors.talvexBlue }
                    onClicked: {
                        if (!root.itemModel)
                            return
                        var before = processList.count
                        if (!tabActions.createProcessBySelection())
                            return
                        // The new process is the last; select it once it is listed.
                        if (processList.count > before)
                            processList.currentIndex = processList.count - 1
                        else
                            processList.selectNewProcess = true
                    }
                }
            }
        }
        ListView {
            id: processList
            objectName: "processList"
            anchors.left: splitter.right
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.top: processColumn.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom
            clip: true
            spacing: 2
            model: root.processModel
            property bool selectNewProcess: false
            // The only process is shown open. Not a binding: the list's count
            // is announced again when the model re-sorts, and the open row
            // must stay open then.
            currentIndex: -1
            // The row that becomes current is brought into view by the tab
            // (from its top), not by the list, which would show the bottom of
            // a row that grows taller than the list as it opens.
            highlightFollowsCurrentItem: false
            onMovementStarted: root._followedRow = null
                        onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    Qt.callLater(root._viewTopOfItem, currentIndex)
                else
                    root._followedRow = null
            }
            onCountChanged: {
                if (selectNewProcess) {
                    selectNewProcess = false
                    currentIndex = count - 1
                } else if (count === 1) {
                    currentIndex = 0
                }
            }
            delegate: ProcessItemPreview {
                objectName: "processItem"
                itemModel: root.itemModel
                processModel: root.processModel
                svgDoc: root.svgDoc
                copies: root.copies
                isBasicEngraveType: root.isBasicEngraveType
                hasLoadedGlobalValues: root.hasLoadedGlobalValues
                rotaryType: root.rotaryType
                rotaryDiameter: root.rotaryDiameter
                allowTimeEstimation: root._machine !== null && root._machine.allowsTimeEstimation === true
                pageNumber: root.pageNumber
                onUserChangedValue: root.processValueUpdated()
                onRequestMaterialImport: root.requestMaterialImport(index, materialListType)
                onRequestMaterialExport: root.requestMaterialExport(index, materialListType)
                onRequestViewBottomOfItem: root.requestViewBottomOfItem(index)
            }
        }
    }

    // Page tabs.
    Row {
        id: pagesRow
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        height: 30
        spacing: 6
        visible: root._multiPage
        readonly property bool tabsFit: pageTabs.contentWidth <= root.width - 160
        TalvexText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Pages:") }
        TextButton {
            visible: !pagesRow.tabsFit
            width: 25; height: 25; horizontalMargins: 0
            text: "\u25C0"
            onPressed: { scroll.direction = -1; scroll.start() }
            onReleased: scroll.stop()
        }
        ListView {
            id: pageTabs
            width: Math.min(contentWidth, root.width - 160)
            height: parent.height
            orientation: ListView.Horizontal
            clip: true
            spacing: 4
            model: jobDisplay.pageCount
            currentIndex: jobDisplay.currentPage
            delegate: Rectangle {
                objectName: "pageTab"
                // Wide enough for the page number and the check box's text.
                width: Math.max(110, pageTabRow.width + 12); height: 28; radius: 4
                color: index === jobDisplay.currentPage ? colors.talvexBlue : colors.lightLightGray
                Row {
                    id: pageTabRow
                    objectName: "pageTabRow"
                    anchors.centerIn: parent
                    spacing: 4
                    TalvexText { anchors.verticalCenter: parent.verticalCenter; text: String(index + 1)
                                 color: index === jobDisplay.currentPage ? "white" : "black" }
                    CheckBox {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Print Page")
                        checked: !jobDisplay.ignorePage(index)
                        onCheckClicked: jobDisplay.setIgnorePage(index, !checked)
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: {
                        jobDisplay.info.clearSelectedItems()
                        jobDisplay.showPage(index)
                        tabActions.updateThumbnails()
                        root.refreshAllTimeEstimations()
                        instructions.updateRegistrationMarks()
                    }
                }
            }
            Component.onCompleted: startTimer.start()
            Timer { id: startTimer; interval: 10; onTriggered: pageTabs.positionViewAtBeginning() }
        }
        TextButton {
            visible: !pagesRow.tabsFit
            width: 25; height: 25; horizontalMargins: 0
            text: "\u25BA"
            onPressed: { scroll.direction = 1; scroll.start() }
            onReleased: scroll.stop()
        }
        Timer {
            id: scroll
            property int direction: 1
            interval: 50
            repeat: true
            triggeredOnStart: true
            onTriggered: pageTabs.contentX = Math.max(0, Math.min(pageTabs.contentWidth - pageTabs.width,
                                                                  pageTabs.contentX + 500 * direction))
        }
    }
}
