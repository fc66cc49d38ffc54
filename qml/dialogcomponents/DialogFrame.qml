import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlProcessTypes 1.0
import "qrc:/main/_globals.js" as Global

// Hosts at most one primary and one secondary dialog: requests are queued
// and loaded one after another, each dialog is framed by a DialogBorder and
// its buttons and shortcuts call the dialog's functions.
Item {
    id: root
    property int primaryDialog: QmlDialogTypes.DialogNone
    property int secondaryDialog: QmlDialogTypes.DialogNone
    property var windowItem: (typeof mainView !== "undefined") ? mainView : null
    property bool showBackground: true
    readonly property var primaryItem: primaryLoader.item
    readonly property var secondaryItem: secondaryLoader.item
    // The dialogs the operator works with: a dialog being closed stays
    // loaded until its area's next turn, yet it is gone from the screen at
    // once, so that a click made meanwhile reaches what lies under it and
    // the frame's buttons and shortcuts act on the dialog that stays.
    readonly property var primaryOpenItem: primaryDialog !== QmlDialogTypes.DialogNone ? primaryLoader.item : null
    readonly property var secondaryOpenItem: secondaryDialog !== QmlDialogTypes.DialogNone ? secondaryLoader.item : null
    property var primaryQueue: []
    property var secondaryQueue: []
    property bool primaryLoading: false
    property bool secondaryLoading: false
    property var primaryConnected: null
    property var secondaryConnected: null

    // The loaded dialogs' template properties, mirrored. While a dialog
    // loads they keep the values of the dialog before it.
    property string primaryTitle: ""
    property string primaryDescription: ""
    property int primaryHeaderExtraHeight: 0
    property string primarySaveText: ""
    property string primarySaveAsText: ""
    property string primaryPrintText: ""
    property string primaryCancelText: ""
    property string primaryRemoveText: ""
    property string primaryPreviousText: ""
    property string primaryNextText: ""
    property bool primarySaveEnable: true
    property bool primaryPrintEnable: true
    property bool primaryPrintLoading: false
    property bool primaryPreviousEnable: true
    property bool primaryNextEnable: true
    property bool primarySaveButtonEnable: true
    property bool primaryCloseAfterSave: true
    property bool primaryPreventEscape: false
    property bool primaryFillParent: false
    property bool primaryAllowSizeAnimation: true
    property int primaryDialogWidth: 400
    property int primaryDialogHeight: 500
    property string secondaryTitle: ""
    property string secondaryDescription: ""
    property int secondaryHeaderExtraHeight: 0
    property string secondarySaveText: ""
    property string secondarySaveAsText: ""
    property string secondaryCancelText: ""
    property string secondaryRemoveText: ""
    property string secondaryPreviousText: ""
    property string secondaryNextText: ""
    property bool secondarySaveEnable: true
    property bool secondaryPreviousEnable: true
    property bool secondaryNextEnable: true
    property bool secondarySaveButtonEnable: true
    property bool secondaryCloseAfterSave: true
    property bool secondaryPreventEscape: false
    property bool secondaryFillParent: false
    property bool secondaryAllowSizeAnimation: true
    property int secondaryDialogWidth: 400
    property int secondaryDialogHeight: 500
    readonly property real primaryButtonRowSize: primaryArea.buttonRowSize
    readonly property int primaryDescriptionWidth: primaryArea.subtitleWidth
    readonly property int primaryFrameX: primaryArea.x
    readonly property int primaryFrameY: primaryArea.y
    readonly property real secondaryButtonRowSize: secondaryArea.buttonRowSize
    readonly property int secondaryDescriptionWidth: secondaryArea.subtitleWidth
    readonly property int secondaryFrameX: secondaryArea.x
    readonly property int secondaryFrameY: secondaryArea.y

    // Template property of a dialog -> mirrored name without the area prefix.
    readonly property var primaryMirror: [
        ["title", "Title"], ["description", "Description"], ["extraHeaderHeight", "HeaderExtraHeight"],
        ["saveText", "SaveText"], ["saveAsText", "SaveAsText"], ["printText", "PrintText"],
        ["cancelText", "CancelText"], ["removeText", "RemoveText"], ["previousText", "PreviousText"],
        ["nextText", "NextText"], ["saveEnable", "SaveEnable"], ["printEnable", "PrintEnable"],
        ["printLoading", "PrintLoading"], ["previousButtonEnabled", "PreviousEnable"],
        ["nextButtonEnabled", "NextEnable"], ["saveButtonEnabled", "SaveButtonEnable"],
        ["closeAfterSave", "CloseAfterSave"],
        ["preventEscape", "PreventEscape"], ["fillParent", "FillParent"],
        ["allowSizeAnimation", "AllowSizeAnimation"], ["dialogWidth", "DialogWidth"],
        ["dialogHeight", "DialogHeight"]]
    readonly property var secondaryMirror: primaryMirror.filter(function(pair) {
        return pair[0].indexOf("print") !== 0
    })

    signal closePrimaryDialog()
    signal closeSecondaryDialog()
    signal performSaveAs()
    signal requestPrimarySave()
    signal requestRemove()
    signal requestUpdate()
    signal cancelCurrentProcess()
    signal saveCurrentProcess()
    signal saveAsCurrentProcess()
    signal printCurrentItem()
    signal openDoorCamCalib()
    signal openLensCamCalib()
    signal clearSvg(int jobId)

    function primaryFile(type) {
        switch (type) {
        case QmlDialogTypes.DialogProgSettings: return "qrc:/dialogcomponents/ProgramSettingsDialog.qml"
        case QmlDialogTypes.DialogUpgradeFirmware: return "qrc:/dialogcomponents/FirmwareDialog.qml"
        case QmlDialogTypes.DialogUploadPrintFile: return "qrc:/dialogcomponents/PrintFileDialog.qml"
        case QmlDialogTypes.DialogEditJob: return "qrc:/jobMaterialEditDialog/JobEditDialog.qml"
        case QmlDialogTypes.DialogEditNewJob: return "qrc:/jobMaterialEditDialog/NewJobEditDialog.qml"
        case QmlDialogTypes.DialogCalibration: return "qrc:/dialogcomponents/CalibrationDialog.qml"
        case QmlDialogTypes.DialogHunting: return "qrc:/vision/HuntingDialog.qml"
        case QmlDialogTypes.DialogGalvoControl: return "qrc:/dialogcomponents/GalvoControlDialog.qml"
        case QmlDialogTypes.DialogEditMaterialEngrave:
        case QmlDialogTypes.DialogEditMaterialHatching:
        case QmlDialogTypes.DialogEditMaterialVector: return "qrc:/jobMaterialEditDialog/MaterialEditDialog.qml"
        case QmlDialogTypes.DialogEditJobSettings: return "qrc:/jobMaterialEditDialog/JobSettingsEditDialog.qml"
        case QmlDialogTypes.DialogMachineAdvancedOptions: return "qrc:/dialogcomponents/MachineAdvancedOptionsDialog.qml"
        case QmlDialogTypes.DialogAddNewLaserSystem: return "qrc:/dialogcomponents/AddNewLaserSystemDialog.qml"
        case QmlDialogTypes.DialogIncomingJob: return "qrc:/dialogcomponents/IncomingJobDialog.qml"
        case QmlDialogTypes.DialogRecentChangesInfo: return "qrc:/dialogcomponents/RecentChangesDialog.qml"
        case QmlDialogTypes.DialogAddFromUncat: return "qrc:/modelcomponents/AddFromUncatDialog.qml"
        case QmlDialogTypes.DialogEmptyJobList: return "qrc:/dialogcomponents/EmptyJobList.qml"
        case QmlDialogTypes.DialogGenerateSettings: return "qrc:/dialogcomponents/SettingsGeneratorDialog.qml"
        default: return ""
        }
    }

    function secondaryFile(type) {
        switch (type) {
        case QmlDialogTypes.DialogJobSaveAs: return "qrc:/jobMaterialEditDialog/JobSaveAsDialog.qml"
        case QmlDialogTypes.DialogMaterialSaveAs: return "qrc:/jobMaterialEditDialog/MaterialSaveAsDialog.qml"
        case QmlDialogTypes.DialogJobSettingsSaveAs: return "qrc:/jobMaterialEditDialog/JobSettingsSaveAsDialog.qml"
        case QmlDialogTypes.DialogExportMaterialFromProcess: return "qrc:/jobMaterialEditDialog/ExportMaterialFromProcessDialog.qml"
        case QmlDialogTypes.DialogImportJobSettings: return "qrc:/modelcomponents/ImportJobSettings.qml"
        case QmlDialogTypes.DialogExportJobSettings: return "qrc:/jobMaterialEditDialog/ExportJobSettingsDialog.qml"
        case QmlDialogTypes.DialogImportMaterialEngrave:
        case QmlDialogTypes.DialogImportMaterialHatching:
        case QmlDialogTypes.DialogImportMaterialVector: return "qrc:/modelcomponents/ImportMaterial.qml"
        case QmlDialogTypes.DialogDoorCamCalib:
        case QmlDialogTypes.DialogLensCamCalib: return "qrc:/dialogcomponents/CamCalibrationDialog.qml"
        case QmlDialogTypes.DialogOverheadVideo:
        case QmlDialogTypes.DialogLensVideo: return "qrc:/vision/VideoViewDialog.qml"
        case QmlDialogTypes.DialogNewHatchAngleArray: return "qrc:/dialogcomponents/NewHatchArrayDialog.qml"
        case QmlDialogTypes.DialogProgSettings: return "qrc:/dialogcomponents/ProgramSettingsDialog.qml"
        case QmlDialogTypes.DialogEditProcessQuery: return "qrc:/jobMaterialEditDialog/ProcessQueryEditDialog.qml"
        case QmlDialogTypes.DialogAddProcessQuery: return "qrc:/jobMaterialEditDialog/ProcessQueryAddDialog.qml"
        default: return ""
        }
    }
    // The save-as dialog of the open primary dialog's type.
    function saveAsDialogFor(type) {
        switch (type) {
        case QmlDialogTypes.DialogEditJob: return QmlDialogTypes.DialogJobSaveAs
        case QmlDialogTypes.DialogEditMaterialEngrave:
        case QmlDialogTypes.DialogEditMaterialHatching:
        case QmlDialogTypes.DialogEditMaterialVector: return QmlDialogTypes.DialogMaterialSaveAs
        case QmlDialogTypes.DialogEditJobSettings: return QmlDialogTypes.DialogJobSettingsSaveAs
        default: return QmlDialogTypes.DialogNone
        }
    }

    function showPrimaryDialog(type, data) {
        if (type === primaryDialog)
            return
        primaryDialog = type
        if (type === QmlDialogTypes.DialogNone)
            primaryArea.visible = false
        primaryQueue.push([type, data])
        primaryTimer.start()
    }
    function showSecondaryDialog(type, data) {
        if (type === secondaryDialog)
            return
        secondaryDialog = type
        if (type === QmlDialogTypes.DialogNone)
            secondaryArea.visible = false
        secondaryQueue.push([type, data])
        secondaryTimer.start()
    }

    function closeArea(loader, primary) {
        // Closed already: its dialog was told so once.
        if ((primary ? primaryDialog : secondaryDialog) === QmlDialogTypes.DialogNone)
            return
        if (loader.item && loader.item.cancel)
            loader.item.cancel()
        if (primary)
            showPrimaryDialog(QmlDialogTypes.DialogNone, undefined)
        else
            showSecondaryDialog(QmlDialogTypes.DialogNone, undefined)
    }

    // Each mirrored property keeps its present value and lets go of the
    // dialog it was bound to.
    function freezeMirror(primary) {
        var prefix = primary ? "primary" : "secondary"
        var pairs = primary ? primaryMirror : secondaryMirror
        for (var i = 0; i < pairs.length; ++i) {
            var name = prefix + pairs[i][1]
            root[name] = root[name]
        }
    }
    function bindMirror(item, primary) {
        if (primary)
            showBackground = Qt.binding(function() { return primaryLoader.item ? primaryLoader.item.showBackground : true })
        var prefix = primary ? "primary" : "secondary"
        var pairs = primary ? primaryMirror : secondaryMirror
        for (var i = 0; i < pairs.length; ++i) {
            if (item[pairs[i][0]] === undefined)
                continue
            root[prefix + pairs[i][1]] = Qt.binding(function(from) { return function() { return item[from] } }(pairs[i][0]))
        }
        if (item.descriptionWidth === undefined)
            return
        item.descriptionWidth = Qt.binding(function() { return primary ? root.primaryDescriptionWidth : root.secondaryDescriptionWidth })
        item.frameX = Qt.binding(function() { return primary ? root.primaryFrameX : root.secondaryFrameX })
        item.frameY = Qt.binding(function() { return primary ? root.primaryFrameY : root.secondaryFrameY })
        item.buttonRowSize = Qt.binding(function() { return primary ? root.primaryButtonRowSize : root.secondaryButtonRowSize })
    }

    function loadRequest(loader, request, primary) {
        var type = request[0]
        freezeMirror(primary)
        var file = primary ? primaryFile(type) : secondaryFile(type)
        if (file === "" && type !== QmlDialogTypes.DialogNone) {
            // A type without a dialog file: the area stays closed, so that
            // nothing waits for a dialog that never comes.
            console.warn("No dialog file for dialog type", type)
            if (primary && primaryDialog === type)
                primaryDialog = QmlDialogTypes.DialogNone
            if (!primary && secondaryDialog === type)
                secondaryDialog = QmlDialogTypes.DialogNone
        }
        loader.source = file
        var item = loader.item
        if (!item)
            return
        // The same file again keeps its item and the connections made for it.
        var connected = primary ? primaryConnected : secondaryConnected
        if (item !== connected)
            connectDialog(item, type, primary)
        if (primary)
            primaryConnected = item
        else
            secondaryConnected = item
        if (primary && type === QmlDialogTypes.DialogEditMaterialEngrave && item.forceProcessType)
            item.forceProcessType(QmlProcessTypes.ProcessEngrave)
        if (primary && type === QmlDialogTypes.DialogEditMaterialHatching && item.forceProcessType)
            item.forceProcessType(QmlProcessTypes.ProcessHatching)
        if (primary && type === QmlDialogTypes.DialogEditMaterialVector && item.forceProcessType)
            item.forceProcessType(QmlProcessTypes.ProcessVector)
        if (!primary && type === QmlDialogTypes.DialogImportMaterialEngrave && item.showEngraveMaterials)
            item.showEngraveMaterials()
        if (!primary && type === QmlDialogTypes.DialogImportMaterialHatching && item.showHatchingMaterials)
            item.showHatchingMaterials()
        if (!primary && type === QmlDialogTypes.DialogImportMaterialVector && item.showVectorMaterials)
            item.showVectorMaterials()
        bindMirror(item, primary)
        if (item.loaded)
            item.loaded(request[1])
    }

    function connectDialog(item, type, primary) {
        if (primary && (type === QmlDialogTypes.DialogEditNewJob || type === QmlDialogTypes.DialogEmptyJobList
                        || type === QmlDialogTypes.DialogIncomingJob))
            item.requestUpdate.connect(root.requestUpdate)
        if (primary && type === QmlDialogTypes.DialogCalibration) {
            item.doorCamCalib.connect(root.openDoorCamCalib)
            item.lensCamCalib.connect(root.openLensCamCalib)
        }
        item.requestClose.connect(primary ? root.closePrimaryDialog : root.closeSecondaryDialog)
        item.requestSave.connect(root.saveCurrentProcess)
        if (primary)
            item.requestRemove.connect(root.requestRemove)
        else
            item.performSaveAs.connect(root.performSaveAs)
    }

    function currentItem() {
        return secondaryOpenItem ? secondaryOpenItem : primaryOpenItem
    }

    onClosePrimaryDialog: closeArea(primaryLoader, true)
    onCloseSecondaryDialog: closeArea(secondaryLoader, false)
    onCancelCurrentProcess: {
        var primary = primaryOpenItem
        var secondary = secondaryOpenItem
        if (!primary && !secondary)
            return
        if ((primary && primary.preventEscape) || (secondary && secondary.preventEscape))
            return
        secondary ? closeSecondaryDialog() : closePrimaryDialog()
    }
    onSaveCurrentProcess: {
        var primary = primaryOpenItem
        var secondary = secondaryOpenItem
        if (secondary) {
            if (!secondary.saveEnable || !secondary.save)
                return
            var saved = secondary.save()
            var type = secondaryDialog
            if (primary) {
                if ((type === QmlDialogTypes.DialogImportMaterialEngrave || type === QmlDialogTypes.DialogImportMaterialHatching
                     || type === QmlDialogTypes.DialogImportMaterialVector) && primary.importMaterial)
                    primary.importMaterial()
                else if (type === QmlDialogTypes.DialogExportMaterialFromProcess && primary.exportMaterial)
                    primary.exportMaterial(secondary.valueName, secondary.valueMachineId, secondary.valueFolderId)
                else if (type === QmlDialogTypes.DialogImportJobSettings && primary.importSettings)
                    primary.importSettings()
                else if (type === QmlDialogTypes.DialogExportJobSettings && primary.exportJobSettings)
                    primary.exportJobSettings(secondary.valueName, secondary.valueFolderId, secondary.valueSubfolderId,
                                              secondary.showExtraCheckbox && secondary.extraCheckboxChecked)
                // A process made or given another query is the operator's
                // change of the processes like a value typed: unsaved until
                // saved, asked about at Cancel.
                else if ((type === QmlDialogTypes.DialogEditProcessQuery || type === QmlDialogTypes.DialogAddProcessQuery)
                         && saved !== false && primary.processValueUpdated)
                    primary.processValueUpdated()
            }
            if (secondary.closeAfterSave)
                closeSecondaryDialog()
            return
        }
        if (!primary || !primary.saveEnable || !primary.save)
            return
        var result = primary.save()
        if (result !== false && primary.closeAfterSave)
            closePrimaryDialog()
    }
    onSaveAsCurrentProcess: {
        if (secondaryOpenItem || !primaryOpenItem || !primaryOpenItem.saveEnable)
            return
        var type = saveAsDialogFor(primaryDialog)
        if (type !== QmlDialogTypes.DialogNone)
            showSecondaryDialog(type, undefined)
    }
    onPerformSaveAs: { var item = primaryOpenItem; if (item && item.saveAs) item.saveAs() }
    onRequestPrimarySave: { var item = primaryOpenItem; if (item && item.requestDelayedSave) item.requestDelayedSave() }
    onRequestRemove: {
        var item = currentItem()
        if (item && item.remove)
            item.remove()
    }
    onClearSvg: { var item = primaryLoader.item; if (item && item.clearSvg) item.clearSvg(jobId) }
    onOpenDoorCamCalib: showSecondaryDialog(QmlDialogTypes.DialogDoorCamCalib, undefined)
    onOpenLensCamCalib: showSecondaryDialog(QmlDialogTypes.DialogLensCamCalib, undefined)
    onPrintCurrentItem: {
        // The dialog decides whether a print asked for while a save runs
        // waits for it, as for its own print button.
        var item = primaryOpenItem
        if (item && item.printEnable && item.saveAndPrint)
            item.saveAndPrint()
    }

    Component.onCompleted: {
        if (!windowItem)
            return
        if (windowItem.qmlEscapePressed_Dialog) windowItem.qmlEscapePressed_Dialog.connect(cancelCurrentProcess)
        if (windowItem.qmlSavePressed_Dialog) windowItem.qmlSavePressed_Dialog.connect(saveCurrentProcess)
        if (windowItem.qmlSaveAsPressed) windowItem.qmlSaveAsPressed.connect(saveAsCurrentProcess)
        if (windowItem.qmlPrintPressed) windowItem.qmlPrintPressed.connect(printCurrentItem)
    }

    Timer {
        id: primaryTimer
        interval: 100
        repeat: true
        onTriggered: {
            if (root.primaryQueue.length === 0) {
                stop()
                return
            }
            // A job's editor opens once the job's saves on their way are
            // stored: opened before, it would show (and save back) the job
            // without them. Asked for something else meanwhile, the frame
            // goes on with that.
            if (root.primaryQueue[0][0] === QmlDialogTypes.DialogEditJob && typeof jobs !== "undefined" && jobs
                    && jobs.holdsEditorOfCurrentItem && jobs.holdsEditorOfCurrentItem()) {
                if (root.primaryQueue.length > 1)
                    root.primaryQueue.shift()
                return
            }
            primaryArea.visible = false
            root.primaryLoading = true
            root.loadRequest(primaryLoader, root.primaryQueue.shift(), true)
            root.primaryLoading = false
            primaryArea.visible = root.primaryDialog !== QmlDialogTypes.DialogNone
        }
    }
    Timer {
        id: secondaryTimer
        interval: 1
        repeat: true
        onTriggered: {
            if (root.secondaryQueue.length === 0) {
                stop()
                return
            }
            secondaryArea.visible = false
            root.secondaryLoading = true
            root.loadRequest(secondaryLoader, root.secondaryQueue.shift(), false)
            root.secondaryLoading = false
            secondaryArea.visible = root.secondaryDialog !== QmlDialogTypes.DialogNone
        }
    }

    // Hidden and disabled while no dialog is open.
    opacity: primaryOpenItem || secondaryOpenItem ? Global.fullOpacity : Global.zeroOpacity
    enabled: opacity === Global.fullOpacity
    visible: opacity !== Global.zeroOpacity

    // Takes the keyboard focus from other items on a click beside the dialogs.
    MouseArea {
        anchors.fill: parent
        z: -1
        onClicked: root.forceActiveFocus()
    }
    // Dims what lies under the open dialogs and catches its pointer events.
    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: "black"
        opacity: Global.mediumOpacity
        visible: !(root.primaryOpenItem && root.primaryFillParent && !root.secondaryOpenItem)
        z: root.secondaryOpenItem ? 2 : 0
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    DialogBorder {
        id: primaryArea
        objectName: "primaryArea"
        z: 1
        visible: false
        anchors.centerIn: parent
        readonly property var dialog: primaryLoader.item
        width: root.primaryFillParent ? root.width : root.primaryDialogWidth
        height: root.primaryFillParent ? root.height : root.primaryDialogHeight + root.primaryHeaderExtraHeight
        // While its size still moves towards the dialog's.
        readonly property bool settling: primaryWidthAnimation.running || primaryHeightAnimation.running
        Behavior on width {
            enabled: !root.primaryLoading && !root.primaryFillParent && root.primaryAllowSizeAnimation
            NumberAnimation { id: primaryWidthAnimation; duration: 200 }
        }
        Behavior on height {
            enabled: !root.primaryLoading && !root.primaryFillParent && root.primaryAllowSizeAnimation
            NumberAnimation { id: primaryHeightAnimation; duration: 200 }
        }
        title: root.primaryTitle
        subtitle: root.primaryDescription
        extraHeaderHeight: root.primaryHeaderExtraHeight
        saveText: root.primarySaveText
        saveAsText: root.primarySaveAsText
        printText: root.primaryPrintText
        cancelText: root.primaryCancelText
        removeText: root.primaryRemoveText
        previousText: root.primaryPreviousText
        nextText: root.primaryNextText
        saveEnable: root.primarySaveEnable
        printEnable: root.primaryPrintEnable
        printLoading: root.primaryPrintLoading
        previousButtonEnabled: root.primaryPreviousEnable
        nextButtonEnabled: root.primaryNextEnable
        saveButtonEnabled: root.primarySaveButtonEnable
        showBackground: root.showBackground
        onCancelButtonClicked: {
            root.closePrimaryDialog()
            manager.abortCurrentCameraProcess()
        }
        onSaveButtonClicked: root.saveCurrentProcess()
        onSaveAsButtonClicked: {
            var type = root.saveAsDialogFor(root.primaryDialog)
            if (!root.secondaryOpenItem && type !== QmlDialogTypes.DialogNone)
                root.showSecondaryDialog(type, undefined)
        }
        onPrintButtonClicked: root.printCurrentItem()
        onRemoveButtonClicked: root.requestRemove()
        onNextButtonClicked: { if (dialog && dialog.next) dialog.next() }
        onPreviousButtonClicked: { if (dialog && dialog.previous) dialog.previous() }
        Loader {
            id: primaryLoader
            objectName: "primaryLoader"
            anchors.fill: parent
        }
    }

    DialogBorder {
        id: secondaryArea
        objectName: "secondaryArea"
        z: 3
        visible: false
        anchors.centerIn: parent
        readonly property var dialog: secondaryLoader.item
        // At least as wide as its title, and taller by what a title of tall
        // glyphs adds to the standard header: a dialog sizes its content
        // area for the standard header.
        width: root.secondaryFillParent ? root.width
                                        : Math.min(root.width, Math.max(root.secondaryDialogWidth,
                                                                        Math.ceil(Math.max(titleWidth, subtitleWidth)) + 15))
        height: root.secondaryFillParent ? root.height
                                         : Math.min(root.height, root.secondaryDialogHeight + root.secondaryHeaderExtraHeight
                                                                 + Math.max(0, headerHeight - 54 - root.secondaryHeaderExtraHeight))
        // While its size still moves towards the dialog's.
        readonly property bool settling: secondaryWidthAnimation.running || secondaryHeightAnimation.running
        Behavior on width {
            enabled: !root.secondaryLoading && !root.secondaryFillParent && root.secondaryAllowSizeAnimation
            NumberAnimation { id: secondaryWidthAnimation; duration: 200 }
        }
        Behavior on height {
            enabled: !root.secondaryLoading && !root.secondaryFillParent && root.secondaryAllowSizeAnimation
            NumberAnimation { id: secondaryHeightAnimation; duration: 200 }
        }
        title: root.secondaryTitle
        subtitle: root.secondaryDescription
        extraHeaderHeight: root.secondaryHeaderExtraHeight
        saveText: root.secondarySaveText
        saveAsText: root.secondarySaveAsText
        // Only Save, Save As and Cancel have handlers in this area.
        cancelText: root.secondaryCancelText
        saveEnable: root.secondarySaveEnable
        saveButtonEnabled: root.secondarySaveButtonEnable
        onCancelButtonClicked: {
            root.closeSecondaryDialog()
            manager.abortCurrentCameraProcess()
        }
        onSaveButtonClicked: root.saveCurrentProcess()
        onSaveAsButtonClicked: root.saveAsCurrentProcess()
        Loader {
            id: secondaryLoader
            objectName: "secondaryLoader"
            anchors.fill: parent
        }
    }
}
