import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Window 2.15
import QmlModelTypes 1.0
import QmlProcessTypes 1.0
import QmlJobSaveTypes 1.0
import QmlEngraveTypes 1.0
import QmlRotaryTypes 1.0
import QmlPreviewTypes 1.0
import JobEdit 1.0
import GraphicsDisplay 1.0
import QmlDialogTypes 1.0
import QmlManualSteps 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/modelcomponents"
import "qrc:/vision"
import "qrc:/main/_globals.js" as Global

// Edits one job or one job-settings set: name, machine and folder, the job-wide
// settings, the print processes, the drawing with its editing tools, the
// print history and notes; saves, saves as, prints, imports and exports.
DialogTemplate {
    id: root
    // Configuration, read once by the three dialog files.
    property bool allowThumbnail: true
    property bool allowPreview: true
    property bool allowHistory: true
    property bool allowMachineSelect: true
    property bool allowDates: true
    property bool allowImport: true
    property bool allowExport: false
    property bool allowPrint: true
    property bool allowDirectPrint: false
    property bool allowRequest: false
    property bool allowEmptyProcesses: false
    property bool allowPreprintedJobs: true
    property bool allowSvgCorrection: false
    property bool allowResetProcessValues: false
    property bool closeAfterPrint: true
    property var model: null
    property var processModel: null
    property var historyModel: null
    property int purpose: QmlModelTypes.ForJobs
    property string folderIdColumn: "FolderID"
    property string subfolderIdColumn: "SubFolderID"
    property bool svgLoaded: false

    property int jobId: -1
    property int jobDataId: -1
    property bool hasSetLastMachineType: false
    property int currentEditTab: allowPreview ? 0 : 1
    readonly property var svgDoc: previewDisplay && previewDisplay.svgLoaded ? previewDisplay : null
    readonly property bool svgDocLoaded: svgDoc !== null
    property bool hasLoadedValues: false
    property bool hasRegistrationMarks: false
    property bool doResetProcessValues: allowResetProcessValues
    property bool moveToNewFolder: false
    property int importMaterialProcessIndex: -1
    property bool forceSaveToTempDirectory: false
    // Saved and printed at once after loading ("debug.ini" of the dashboard).
    property bool printingOnLoad: false
    // The preview with the registration-mark guide, when the preview offers
    // one: its instruction step decides what Save does for a camera job.
    property var previewTab: previewLoader.item ? previewLoader.item.tab : null
    readonly property int instructionStep: previewTab ? previewTab.instructionType : QmlManualSteps.StepNone
    readonly property bool readyToHunt: instructionStep === QmlManualSteps.StepConfirmAndPrint
    property string saveTextOverride: readyToHunt ? qsTr("Confirm") : ""
    readonly property int expansion: typeof translator !== "undefined" && translator ? translator.expandUI : 0
    readonly property int wExpansion: expansion === 3 || expansion === 4 ? 95 : (expansion !== 0 ? 60 : 0)
    readonly property real tabScale: expansion === 3 || expansion === 4 ? 1.5 : (expansion === 2 ? 1.1 : 1)
    // A queue of new jobs exists only where an intake hands them over (the
    // dashboard); elsewhere the model is an ordinary job list.
    readonly property bool hasIncomingJob: typeof new_job_handler !== "undefined" && !!new_job_handler
                                           && (new_job_handler.hasIncomingJob || (model ? model.count > 1 : false))
    readonly property int currentPage: previewDisplay ? previewDisplay.currentPage : -1
    readonly property bool currentPageIsIgnored: previewDisplay ? previewDisplay.currentPageIgnored : false
    readonly property string ignoredPageTitle: qsTr("This Page is Ignored and Will Not Print")
    readonly property string ignoredPageText: qsTr("Select the checkbox next to the page number to re-enable this page")
    property bool directPrintProcessing: false
    // The print-queue id of the dialog's own direct print, once it is listed:
    // only the end of that print ends the processing (other prints, of the
    // job manager or of other jobs, end meanwhile in a burst).
    property string directPrintId: ""
    property bool listingDirectPrint: false
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property int machineType: machine ? machine.type : -1
    readonly property int machineId: machine ? machine.id : -1
    readonly property real unitMultiply: typeof unitHandler !== "undefined" ? unitHandler.unitMultiply : 1
    readonly property int unitDecimals: typeof unitHandler !== "undefined" ? unitHandler.unitDecimals : 2
    // The lengths of the "Advanced" page are texts in the operator's unit
    // (field of the page, global setting). A unit chosen while the dialog is
    // open writes them again in the new unit; what each one stands for is
    // kept in inches beside the text shown for it (from the loading on), so
    // that switching back and forth neither converts a length twice nor
    // rounds it off a little more each time. A text the operator types is
    // read as it shows.
    readonly property var lengthFields: [["rotaryDiameter", "rotaryDiameter"], ["pageWidth", "width"],
                                         ["pageHeight", "height"], ["stampShoulder", "stampShoulder"],
                                         ["stampWidening", "stampWidening"], ["stampFenceMargins", "stampFenceMargins"],
                                         ["centerX", "leftOffset"], ["centerY", "topOffset"],
                                         ["centerOffsetX", "centerOffsetX"], ["centerOffsetY", "centerOffsetY"]]
    // The unit factor the length texts are written in, and the lengths in
    // inches of the texts written at a change of unit (by field).
    property real lengthsMultiply: 0
    property var lengthsInInches: ({})
    onUnitMultiplyChanged: rewriteLengths()
    // The length of a field in inches (NaN when its text is no number).
    function lengthInInches(field) {
        var text = advanced[field]
        var known = lengthsInInches[field]
        if (known && known.text === text)
            return known.inches
        var number = Global.localeNumberOrNaN(text)
        return isNaN(number) || lengthsMultiply === 0 ? NaN : number / lengthsMultiply
    }
    // The lengths as loaded stand for the stored ones, which their texts
    // show rounded to the unit's decimals.
    function rememberStoredLengths() {
        var known = {}
        if (model && model.currentListItem && model.getCurrentItemGlobalSetting) {
            for (var i = 0; i < lengthFields.length; ++i) {
                var stored = model.getCurrentItemGlobalSetting(lengthFields[i][1], 1)
                var inches = Global.storedNumber(stored)
                if (!isNaN(inches))
                    known[lengthFields[i][0]] = { text: advanced[lengthFields[i][0]], inches: inches }
            }
        }
        lengthsInInches = known
    }
    // A length as the form state compares it: the same length is the same
    // in every unit.
    function lengthState(field) {
        var inches = lengthInInches(field)
        return isNaN(inches) ? String(advanced[field]) : Number(inches.toFixed(9))
    }
    function rewriteLengths() {
        if (!hasLoadedValues || lengthsMultiply === 0) {
            lengthsMultiply = unitMultiply
            return
        }
        if (lengthsMultiply === unitMultiply)
            return
        var inches = lengthFields.map(function(f) { return lengthInInches(f[0]) })
        lengthsMultiply = unitMultiply
        // Read from the unit itself: this dialog's copy of the decimals may
        // not have followed the change yet.
        var decimals = typeof unitHandler !== "undefined" ? unitHandler.unitDecimals : unitDecimals
        var known = {}
        for (var i = 0; i < lengthFields.length; ++i) {
            if (isNaN(inches[i]))
                continue
            var text = Global.realToLocale(inches[i] * unitMultiply, decimals)
            known[lengthFields[i][0]] = { text: text, inches: inches[i] }
            advanced[lengthFields[i][0]] = text
        }
        lengthsInInches = known
    }
    // A length of the page stored: one written at a change of unit and not
    // typed over since keeps the length it stood for.
    function setLengthSetting(field, name) {
        var known = lengthsInInches[field]
        if (known && known.text === advanced[field] && model && model.currentListItem && !loadingValues
                && model.setCurrentItemGlobalSetting)
            model.setCurrentItemGlobalSetting(name, 1, known.inches)
        else
            setCurrentItemGlobalSetting(name, advanced[field], true)
    }
    readonly property bool separateWhite: typeof config !== "undefined" && config ? config.separateWhitespaceFromNewJobs : true
    readonly property bool showRunTime: allowPreview && machine !== null && machine.allowsTimeEstimation === true
    property string runTimeText: "..."
    property string createdText: ""
    property string printedText: ""
    property bool loadingValues: false
    // Unsaved-changes tracking: the form as loaded, operator edits of the
    // processes, and the editor's undo stack.
    property bool askBeforeDroppingChanges: !allowRequest
    property bool closingDecided: false
    // A save was asked for as the dialog closes (the answer to the question
    // about unsaved changes).
    property bool savedBeforeClosing: false
    property bool userEdited: false
    // Counts the operator's changes of process values (a print asked for
    // while another saves tells by it whether the job changed since).
    property int userEdits: 0
    property string loadedFormState: ""
    // The frame that shows this dialog (the nearest ancestor with a second
    // dialog area).
    readonly property var hostFrame: {
        for (var p = parent; p; p = p.parent)
            if (p.secondaryItem !== undefined && p.showSecondaryDialog !== undefined)
                return p
        return null
    }
    readonly property bool secondaryOpen: hostFrame !== null && hostFrame.secondaryItem !== null
                                          && hostFrame.secondaryItem !== undefined
    // An Escape that closed the second dialog is not also taken by this one.
    property bool secondaryJustClosed: false
    onSecondaryOpenChanged: if (!secondaryOpen) { secondaryJustClosed = true; Qt.callLater(function() { secondaryJustClosed = false }) }
    readonly property var previewDisplay: previewLoader.item ? previewLoader.item.tab.jobDisplay : null
    readonly property bool pointerAtWork: previewDisplay && previewDisplay.info
                                          ? previewDisplay.info.interaction !== GraphicsDisplayInfo.INTERACTION_NONE
                                          : false
    // A job that came in while the pointer was at work makes way now.
    onPointerAtWorkChanged: if (!pointerAtWork) Qt.callLater(root.checkJobQueue)

    signal updateUnits()
    signal clearSvg(int jobId)
    signal finalizeSvgLoading(bool newModelCreated)
    signal forceJobSaveToTemp()
    signal requestMaterialImport(int index, int materialListType)
    signal requestMaterialExport(int index, int materialListType)
    signal processValueUpdated()
    signal jobHasBeenReverted()

    title: ""
    description: ""
    previousText: ""
    nextText: ""
    saveText: saveTextOverride !== "" ? saveTextOverride : qsTr("Save")
    dialogWidth: 730 + wExpansion
    dialogHeight: 600
    fillParent: currentEditTab === 0 && allowPreview
    allowSizeAnimation: false
    // While no second dialog is open the dialog answers Escape itself (see
    // escapePressed): a job with changes is not closed without asking.
    preventEscape: (previewTab !== null && previewTab.zoomPreventEscape) || !secondaryOpen
    saveEnable: nameField.text.trim() !== "" && (svgDocLoaded || !allowPreview)
    printEnable: !printLoading && (!allowPreview || svgDocLoaded)
    printLoading: directPrintProcessing || printDelay.running
    // The job on show is the one being printed until its direct print has
    // ended: it is not sent to the job manager meanwhile (its print would be
    // recorded for a job no longer among the new jobs).
    saveButtonEnabled: !directPrintProcessing

    JobEditActions { id: docActions }

    // Job-wide settings, read and written through the item model.
    function getCurrentItemGlobalSetting(name, adjustForLocale, decimals) {
        if (!model || !model.currentListItem)
            return ""
        var value = model.getCurrentItemGlobalSetting ? model.getCurrentItemGlobalSetting(name, unitMultiply)
                                                      : model.currentListItem.get("Global_" + name)
        if (adjustForLocale) {
            var number = Global.storedNumber(value)
            return value === "" || value === undefined || value === null || isNaN(number)
                   ? "" : Global.realToLocale(number, decimals !== undefined ? decimals : unitDecimals)
        }
        return value
    }
    function setCurrentItemGlobalSetting(name, value, adjustForLocale) {
        if (!model || !model.currentListItem || loadingValues)
            return
        var v = adjustForLocale ? Global.localeNumberOrNaN(value) : value
        if (adjustForLocale && isNaN(v))
            return
        if (model.setCurrentItemGlobalSetting)
            model.setCurrentItemGlobalSetting(name, unitMultiply, v)
        else
            model.currentListItem.set("Global_" + name, v)
    }
    function itemValue(column, fallback) {
        var item = model ? model.currentListItem : null
        if (!item || !item.has(column))
            return fallback
        var v = item.get(column)
        return v === undefined || v === null || v === "" ? fallback : v
    }
    // A settings set has none of a job's own columns (its drawing, thumbnail,
    // machine at the last save): those are left out for it.
    function setItemValue(column, value) {
        var item = model ? model.currentListItem : null
        if (item && item.has(column))
            item.set(column, value)
    }

    function loadValues(allowLoadingOfSvg) {
        if (allowLoadingOfSvg === undefined)
            allowLoadingOfSvg = true
        loadingValues = true
        jobId = Number(itemValue("ID", -1))
        if (allowPreview && allowLoadingOfSvg)
            jobDataId = Number(itemValue("JobDataID", -1))
        var name = String(itemValue("Name", ""))
        if (name === "")
            name = "Job_" + Qt.formatDateTime(new Date(), "yyyy-MM-dd_hh.mm.ss")
        nameField.text = name
        if (!hasSetLastMachineType) {
            hasSetLastMachineType = true
            if (previewDisplay)
                previewDisplay.loadDisplayMachineInfo(Number(itemValue("MachineTypeAtLastSave", -1)),
                                                      machs.getTableSizeFromString(String(itemValue("TableSizeAtLastSave", ""))))
            else
                console.warn("Unable to set preview item information when loading global values")
            if (!previewAvailable() && model) {
                model.createProcessModelNoDoc(false, machineType, purpose)
                bindModel()
            }
        }
        if (allowDates) {
            createdText = model.dateFromInt(Number(itemValue("CreationDate", 0)))
            // A job that was never printed has no print date.
            var printed = Number(itemValue("Printed", 0)) || 0
            printedText = printed > 0 ? model.dateFromInt(printed) : ""
        }
        globalRow.autoFocus = Number(getCurrentItemGlobalSetting("autoFocus")) || 0
        globalRow.autoFocusType = Number(getCurrentItemGlobalSetting("autoFocusType")) || 0
        globalRow.resolution = String(getCurrentItemGlobalSetting("rasterResolution"))
        globalRow.rasterOrder = Number(getCurrentItemGlobalSetting("rasterOrder")) !== 0
        // An engrave type the page does not offer is engraved as Standard,
        // and shown so.
        var engraveType = Number(getCurrentItemGlobalSetting("rasterType")) || 0
        advanced.engraveType = engraveType === QmlEngraveTypes.EngraveStamp || engraveType === QmlEngraveTypes.Engrave3D
                               ? engraveType : QmlEngraveTypes.EngraveBasic
        advanced.vectorGridInstalled = Number(getCurrentItemGlobalSetting("vectorGrid")) !== 0
        advanced.speedCompEnabled = Number(getCurrentItemGlobalSetting("vectorSpeedComp")) !== 0
        advanced.powerCompEnabled = Number(getCurrentItemGlobalSetting("vectorPowerComp")) !== 0
        advanced.rotaryEnabled = Number(getCurrentItemGlobalSetting("rotaryEnable")) !== 0
        advanced.setRotaryType(Number(getCurrentItemGlobalSetting("rotaryType")) || 0)
        advanced.rotaryDiameter = getCurrentItemGlobalSetting("rotaryDiameter", true)
        advanced.pageWidth = getCurrentItemGlobalSetting("width", true)
        advanced.pageHeight = getCurrentItemGlobalSetting("height", true)
        advanced.loadStampProfile(String(getCurrentItemGlobalSetting("stampProfile")))
        advanced.stampShoulder = getCurrentItemGlobalSetting("stampShoulder", true)
        advanced.stampWidening = getCurrentItemGlobalSetting("stampWidening", true)
        advanced.stampFence = Number(getCurrentItemGlobalSetting("stampFence")) || 0
        advanced.stampFenceMargins = getCurrentItemGlobalSetting("stampFenceMargins", true)
        advanced.copies = String(Math.max(1, Number(getCurrentItemGlobalSetting("copies")) || 1))
        // A centering point the page does not offer is none, as the machine
        // is told.
        var centering = Number(getCurrentItemGlobalSetting("centerEngraving")) || 0
        advanced.centeringType = centering >= 0 && centering <= 10 ? Math.round(centering) : 0
        advanced.centerX = getCurrentItemGlobalSetting("leftOffset", true)
        advanced.centerY = getCurrentItemGlobalSetting("topOffset", true)
        advanced.centerOffsetX = getCurrentItemGlobalSetting("centerOffsetX", true)
        advanced.centerOffsetY = getCurrentItemGlobalSetting("centerOffsetY", true)
        lengthsMultiply = unitMultiply
        rememberStoredLengths()
        notes.editableText = String(itemValue("Notes", ""))
        updateHasRegistrationMarks()
        hasLoadedValues = true
        loadingValues = false
        loadedFormState = formState()
        userEdited = false
        checkJobQueue()
    }
    // Everything of the form that a save stores, as one text.
    function formState() {
        return JSON.stringify([nameField.text, notes.editableText, foldersDropdown ? foldersDropdown.currentId : -1,
                               globalRow.autoFocus, globalRow.autoFocusType, globalRow.resolution, globalRow.rasterOrder,
                               advanced.engraveType, advanced.vectorGridInstalled, advanced.speedCompEnabled,
                               advanced.powerCompEnabled, advanced.rotaryEnabled, advanced.rotaryType,
                               lengthState("rotaryDiameter"), lengthState("pageWidth"), lengthState("pageHeight"),
                               advanced.stampProfile, lengthState("stampShoulder"), lengthState("stampWidening"),
                               advanced.stampFence, lengthState("stampFenceMargins"), advanced.copies,
                               advanced.centeringType, lengthState("centerX"), lengthState("centerY"),
                               lengthState("centerOffsetX"), lengthState("centerOffsetY")])
    }
    // The pages' "Print Page" choices, which the drawing stores: one
    // character a page, "1" for a page that prints.
    property string loadedPageChoices: ""
    function pageChoices() {
        if (!previewDisplay)
            return ""
        var choices = ""
        for (var i = 0; i < previewDisplay.pageCount; ++i)
            choices += previewDisplay.ignorePage(i) ? "0" : "1"
        return choices
    }
    function hasUnsavedChanges() {
        if (!hasLoadedValues)
            return false
        // The drawing differs from the stored one while the undo stack is
        // away from the state of the last save (or of the loading), or a
        // page's print choice is not the stored one (not an undo step).
        var undoable = typeof undo_redo !== "undefined" && undo_redo && !undo_redo.clean
        // Pages are compared only while a drawing is shown, and against
        // choices recorded with one.
        var pages = pageChoices()
        var pagesChanged = pages !== "" && loadedPageChoices !== "" && pages !== loadedPageChoices
        return userEdited || undoable || formState() !== loadedFormState || pagesChanged
    }
    // What a save that was asked for stores: once the save is reported,
    // that is the job's saved state and nothing is asked about it.
    property var pendingSaveState: null
    // Quick Print clicked while a Save still runs: printed once it is done.
    property bool saveRunning: false
    // A Save As is on its way: the job-settings list reports its new entry
    // as a plain save, and the dialog, which shows the original still, must
    // close as after any Save As (a further Save would give the copy the
    // original's name and folder).
    property bool savingAs: false
    property bool printWhenSaved: false
    // The machine chosen when that print was asked for.
    property int printWhenSavedMachine: -1
    // The save of a Quick Print runs.
    property bool printSaveRunning: false
    // The dialog closed while that save ran: its print is the model's to ask.
    property bool printHandedOn: false
    // Discard clicked while a print of the job saved: the job is discarded
    // once the print is on its way.
    property bool removeWhenPrinted: false
    // Escape answered Save: the dialog closes once the save is stored.
    property bool closeWhenSaved: false
    // Counts the steps done, undone and redone on the drawing (a step merged
    // into the last one leaves the undo stack's index as it was).
    property int drawingEdits: 0
    Connections {
        target: typeof undo_redo !== "undefined" && undo_redo ? undo_redo : null
        ignoreUnknownSignals: true
        function onDidAddUndoCommand() { ++root.drawingEdits }
        function onDidUndoCommand() { ++root.drawingEdits }
        function onDidRedoCommand() { ++root.drawingEdits }
    }
    // Process rows put in another order by dragging them (the order is the
    // order the machine runs them in), or a process of a set deleted from
    // its row (a set has no drawing, so no undo step tells of it; a job's
    // processes go by the undo steps), are the operator's change of the
    // processes: unsaved until saved, asked about at Cancel.
    Connections {
        target: root.processModel
        ignoreUnknownSignals: true
        function onRowsMoved() { root.processValueUpdated() }
        function onRowsRemoved() { if (!root.allowPreview) root.processValueUpdated() }
    }
    function rememberSaveState() {
        pendingSaveState = { form: formState(), name: nameField.text, notes: notes.editableText, pages: pageChoices(),
                             edits: userEdits, drawingEdits: drawingEdits,
                             undoIndex: typeof undo_redo !== "undefined" && undo_redo ? undo_redo.index() : -1 }
    }
    // The job was changed after the save that runs was asked for.
    function changedSinceSaveAsked() {
        if (!pendingSaveState)
            return false
        return userEdits !== pendingSaveState.edits || drawingEdits !== pendingSaveState.drawingEdits
                || formState() !== pendingSaveState.form || pageChoices() !== pendingSaveState.pages
    }
    function takeSavedState() {
        if (!pendingSaveState)
            return
        loadedFormState = pendingSaveState.form
        loadedPageChoices = pendingSaveState.pages
        shownName = pendingSaveState.name
        shownNotes = pendingSaveState.notes
        // Edits made while the save ran stay unsaved: process values changed
        // since, and steps done, undone or redone on the drawing since (an
        // undo and a new step leave the undo stack's index where it was, with
        // a drawing the save did not store).
        var drawingAsSaved = drawingEdits === pendingSaveState.drawingEdits
        userEdited = userEdits !== pendingSaveState.edits || !drawingAsSaved
        if (drawingAsSaved && typeof undo_redo !== "undefined" && undo_redo
                && undo_redo.index() === pendingSaveState.undoIndex)
            undo_redo.setClean()
        pendingSaveState = null
    }
    // Saves at once, before the dialog goes away. A set of job settings (it
    // has no drawing) is saved with its processes as its Processes page
    // leaves them; a job whose drawing is not shown keeps the processes it
    // has stored, which name the drawing's parts.
    function saveBeforeClosing() {
        // A save on its way (a print's, waiting for an earlier print to be
        // read) holds Save back, not this one: the changes made since it
        // was asked for are stored after it.
        if (!saveEnable && !saveRunning && !printSaveRunning)
            return
        savedBeforeClosing = true
        updateNameAndLocation(forceSaveToTempDirectory)
        updateValues()
        if (previewAvailable())
            docActions.saveItemWithData(model, previewDisplay, QmlJobSaveTypes.Save, moveToNewFolder)
        else
            model.requestDatabaseSaveItem(moveToNewFolder, !allowPreview)
    }
    // The program ends with a new job on show: what the operator changed is
    // stored with the job, which stays among the new jobs (as it does when
    // the window is closed). False when there is nothing to store, or it
    // cannot be stored now (a save of the job is under way).
    property bool keepingAtEnd: false
    function keepEditsAtEnd() {
        if (!allowRequest || !saveEnable || saveRunning || printSaveRunning || !jobStillListed())
            return false
        // A value still being typed is one of the edits kept.
        finishTyping()
        if (!hasUnsavedChanges())
            return false
        keepingAtEnd = true
        saveEnable = false
        saveRunning = true
        setItemValue("MoveAfterSave", "0")
        updateNameAndLocation(false)
        updateValues()
        rememberSaveState()
        if (previewAvailable())
            docActions.saveItemWithData(model, previewDisplay, QmlJobSaveTypes.Save, moveToNewFolder)
        else
            model.requestDatabaseSaveItem(moveToNewFolder, true)
        return true
    }
    // Escape while no second dialog is open: a job with changes asks first.
    function escapePressed() {
        if (secondaryJustClosed || secondaryOpen || (previewTab !== null && previewTab.zoomPreventEscape))
            return
        // A value still being typed into a field (the field kept the key)
        // is one of the changes asked about, and kept by a Save.
        finishTyping()
        if (askBeforeDroppingChanges && hasUnsavedChanges()) {
            var answer = docActions.askAboutUnsavedChanges(nameField.text, true)
            if (answer === 2)
                return
            closingDecided = true
            if (answer === 0) {
                closeWhenSaved = true
                requestSave()
                // Nothing to save after all (a save that cannot be made now):
                // the dialog stays with the job.
                if (!saveRunning) {
                    closeWhenSaved = false
                    closingDecided = false
                }
                return
            }
        }
        closingDecided = true
        requestClose()
    }
    Connections {
        target: typeof mainView !== "undefined" && mainView && mainView.qmlEscapePressed_Dialog !== undefined ? mainView : null
        ignoreUnknownSignals: true
        function onQmlEscapePressed_Dialog() { root.escapePressed() }
    }
    function copyGlobalValues(from, to) {
        if (!from || !to)
            return
        var keys = ["autoFocus", "autoFocusType", "resolution", "rasterOrder"]
        for (var i = 0; i < keys.length; ++i)
            if (to[keys[i]] !== from[keys[i]])
                to[keys[i]] = from[keys[i]]
    }
    function updateHasRegistrationMarks() {
        hasRegistrationMarks = model && model.itemHasRegistrationMarks && model.currentListItem
                               ? model.itemHasRegistrationMarks(model.currentListItem) : false
    }
    function loaded(data) {
        loadValues()
        shownFiling = { folder: Number(itemValue(folderIdColumn, -1)),
                        subfolder: subfolderIdColumn !== "" ? Number(itemValue(subfolderIdColumn, -1)) : -1 }
        // (The dialog may open on a name whose save was refused: that is
        // the operator's, not the stored one.)
        var storedName = model && typeof model.storedNameOf === "function" ? model.storedNameOf(jobId) : undefined
        shownName = typeof storedName === "string" ? storedName : nameField.text
        var storedNotes = Global.storedNotesOf(model, jobId)
        shownNotes = typeof storedNotes === "string" ? storedNotes : notes.editableText
        nameField.field.forceActiveFocus()
    }
    // A stored job or set (not a new job, which is the dialog's own until it
    // is sent on) takes what another program changed in it meanwhile where
    // the operator left it as it was.
    function followsStoredItem() {
        return purpose === QmlModelTypes.ForJobSettings || (purpose === QmlModelTypes.ForJobs && !allowRequest)
    }
    // The item on show was read again (another program changed it, or a
    // print of it was recorded): its print date, and its name and notes
    // unless the operator typed in them (what is typed is saved), show what
    // is stored now. The name and notes not while a save of the item runs,
    // which stores what the dialog read when it was asked for.
    function followStoredItem() {
        if (!hasLoadedValues || !followsStoredItem() || jobId <= 0 || !model)
            return
        // When the job was last printed (by this program or another) is
        // the stored date.
        var printed = allowDates && typeof model.storedValueOf === "function" ? model.storedValueOf(jobId, "Printed")
                                                                             : undefined
        if (printed !== undefined && printed !== null) {
            var printedAt = Number(printed) || 0
            printedText = printedAt > 0 ? model.dateFromInt(printedAt) : ""
        }
        if (saveRunning || printSaveRunning)
            return
        var name = Global.changedElsewhere(typeof model.storedNameOf === "function" ? model.storedNameOf(jobId)
                                                                                  : undefined,
                                           shownName, nameField.text, false)
        if (name !== null) {
            loadedFormState = followedFormState(0, shownName, name)
            shownName = name
            nameField.text = name
        }
        var notesNow = Global.changedElsewhere(Global.storedNotesOf(model, jobId), shownNotes, notes.editableText, true)
        if (notesNow !== null) {
            loadedFormState = followedFormState(1, shownNotes, notesNow)
            shownNotes = notesNow
            notes.editableText = notesNow
        }
    }
    // The form as loaded, with a value that followed another program's
    // change in place of the one it had (a form that held no change of the
    // operator's holds none after it).
    function followedFormState(index, was, now) {
        var state = null
        try {
            state = JSON.parse(loadedFormState)
        } catch (e) {
            return loadedFormState
        }
        if (!Array.isArray(state) || state[index] !== was)
            return loadedFormState
        state[index] = now
        return JSON.stringify(state)
    }
    function previewAvailable() { return allowPreview && previewDisplay !== null }

    function updateValues() {
        setItemValue("JobDataID", jobDataId)
        if (processModel && typeof processModel.mainThumbnail === "function") {
            // Stored with the pictures of the drawing stored, not with those
            // of the drawing before the last edit.
            if (previewTab && typeof previewTab.updateThumbnails === "function")
                previewTab.updateThumbnails()
            setItemValue("DefaultThumbnail", processModel.mainThumbnail())
        }
        // With no machine chosen (the one chosen was removed from the
        // machine list) the job keeps the model and table it was laid out
        // on: the stand-in for a new machine is no machine it was laid out on.
        if (machine && typeof machs !== "undefined" && machs && machs.currentId > 0) {
            setItemValue("MachineTypeAtLastSave", machine.type)
            setItemValue("TableSizeAtLastSave", machine.currentTableSizeString)
        }
        var was = loadingValues
        loadingValues = false
        setCurrentItemGlobalSetting("autoFocus", globalRow.autoFocus)
        setCurrentItemGlobalSetting("autoFocusType", globalRow.autoFocusType)
        setCurrentItemGlobalSetting("rasterResolution", globalRow.resolution)
        setCurrentItemGlobalSetting("rasterOrder", globalRow.rasterOrder ? 1 : 0)
        setCurrentItemGlobalSetting("rasterType", advanced.engraveType)
        setCurrentItemGlobalSetting("vectorGrid", advanced.vectorGridInstalled ? 1 : 0)
        setCurrentItemGlobalSetting("vectorSpeedComp", advanced.speedCompEnabled ? 1 : 0)
        setCurrentItemGlobalSetting("vectorPowerComp", advanced.powerCompEnabled ? 1 : 0)
        setCurrentItemGlobalSetting("rotaryEnable", advanced.rotaryEnabled ? 1 : 0)
        setCurrentItemGlobalSetting("rotaryType", advanced.rotaryType)
        setLengthSetting("rotaryDiameter", "rotaryDiameter")
        if (advanced.pageWidthValue > 0)
            setLengthSetting("pageWidth", "width")
        if (advanced.pageHeightValue > 0)
            setLengthSetting("pageHeight", "height")
        setCurrentItemGlobalSetting("stampProfile", advanced.stampProfile)
        setLengthSetting("stampShoulder", "stampShoulder")
        setLengthSetting("stampWidening", "stampWidening")
        setCurrentItemGlobalSetting("stampFence", advanced.stampFence)
        setLengthSetting("stampFenceMargins", "stampFenceMargins")
        setCurrentItemGlobalSetting("copies", Global.copiesFromText(advanced.copies))
        setCurrentItemGlobalSetting("centerEngraving", advanced.centeringType)
        setLengthSetting("centerX", "leftOffset")
        setLengthSetting("centerY", "topOffset")
        setLengthSetting("centerOffsetX", "centerOffsetX")
        setLengthSetting("centerOffsetY", "centerOffsetY")
        loadingValues = was
        setItemValue("Notes", notes.editableText)
        // Stored with the estimates of the job stored: those waiting for the
        // edits to pause start now, and come in while the save runs.
        if (estimateAfterEdits.running)
            refreshAllTimeEstimations()
    }
    // What the folder boxes read when the item was opened or last saved.
    property var shownFiling: null
    // The name the item was stored under when it was opened or last saved
    // (or took from another program since), and likewise its notes.
    property var shownName: null
    property var shownNotes: null
    function updateNameAndLocation(saveToTemp) {
        var chosen = { folder: foldersDropdown.currentId,
                       subfolder: subfolderIdColumn !== "" ? subfoldersDropdown.currentId : -1 }
        // A set or stored job that the operator did not move here stays where
        // it is filed now (another program may have moved it meanwhile). A
        // new job is filed where the dialog says.
        var keepsFiling = !saveToTemp && followsStoredItem()
        var filing = keepsFiling
                ? Global.folderToStore(model, jobId, shownFiling, chosen, folderIdColumn, subfolderIdColumn)
                : chosen
        moveToNewFolder = filing === chosen && Number(itemValue(folderIdColumn, -1)) !== chosen.folder
        if (filing !== chosen)
            showFiling(filing)
        // What the boxes read now: a place they cannot show is kept at the
        // next save all the same, unless the operator chooses another.
        shownFiling = { folder: foldersDropdown.currentId,
                        subfolder: subfolderIdColumn !== "" ? subfoldersDropdown.currentId : -1 }
        // Likewise a name the operator did not change here.
        var name = keepsFiling ? Global.nameToStore(model, jobId, shownName, nameField.text) : nameField.text
        if (name !== nameField.text)
            nameField.text = name
        setItemValue("Name", name)
        var notesToStore = keepsFiling ? Global.notesToStore(model, jobId, shownNotes, notes.editableText)
                                       : notes.editableText
        if (notesToStore !== notes.editableText)
            notes.editableText = notesToStore
        if (purpose === QmlModelTypes.ForJobs)
            setItemValue("DeleteAfterPrint", "0")
        setItemValue(folderIdColumn, saveToTemp ? -2 : filing.folder)
        if (subfolderIdColumn !== "")
            setItemValue(subfolderIdColumn, saveToTemp ? -2 : filing.subfolder)
    }
    // The folder boxes turned to where the item is filed ({folder,
    // subfolder}), where they offer it.
    function showFiling(filing) {
        for (var i = 0; i < foldersDropdown.count; ++i)
            if (Number(foldersDropdown.dataAtIndex(i, "ID")) === filing.folder) {
                if (foldersDropdown.currentIndex !== i) {
                    foldersDropdown.currentIndex = i
                    subfoldersDropdown.requestRefresh()
                }
                break
            }
        if (subfolderIdColumn === "")
            return
        for (var j = 0; j < subfoldersDropdown.count; ++j)
            if (Number(subfoldersDropdown.dataAtIndex(j, "ID")) === filing.subfolder) {
                subfoldersDropdown.currentIndex = j
                break
            }
    }
    // Every save of a new job in the dashboard moves it out of the new jobs
    // into the job list.
    function saveMovesNewJob() { return allowRequest && allowDirectPrint }
    function setItemAsTemp() {
        if (purpose === QmlModelTypes.ForJobs)
            setItemValue("DeleteAfterPrint", "1")
        setItemValue(folderIdColumn, -1)
        if (subfolderIdColumn !== "")
            setItemValue(subfolderIdColumn, -1)
    }
    function save() {
        if (!saveEnable || directPrintProcessing)
            return false
        // Confirming the marks moves the guide on; the job is saved later.
        if (previewTab && instructionStep === QmlManualSteps.StepConfirmAndPrint) {
            previewTab.delayNextInstruction()
            return false
        }
        saveEnable = false
        saveRunning = true
        doResetProcessValues = false
        if (allowDirectPrint)
            setItemValue("MoveAfterSave", "1")
        updateNameAndLocation(forceSaveToTempDirectory)
        updateValues()
        rememberSaveState()
        if (previewAvailable())
            docActions.saveItemWithData(model, previewDisplay, QmlJobSaveTypes.SaveAsync, moveToNewFolder)
        else
            model.requestDatabaseSaveItem(moveToNewFolder, true)
        return false
    }
    function saveAs() {
        if (!saveEnable)
            return false
        saveEnable = false
        savingAs = true
        updateValues()
        if (previewAvailable())
            docActions.addItemWithData(model, previewDisplay)
        else
            model.requestDatabaseAddItem(true)
        return false
    }
    // Prints the job as saved. The direct print being processed is the one
    // listed in the print queue by this call (listed at once, on this
    // thread); when none was listed (refused, its job or machine not found:
    // the operator was told why), there is nothing to wait for.
    function printSavedJob() {
        if (!model.printJob)
            return
        var waiting = directPrintProcessing && directPrintId === ""
        listingDirectPrint = waiting
        model.printJob(currentPage)
        listingDirectPrint = false
        if (waiting && directPrintId === "")
            endDirectPrint()
    }
    // The direct print has ended (or was never listed): Print is offered
    // again, and a job that came in meanwhile is shown now.
    function endDirectPrint() {
        directPrintId = ""
        directPrintProcessing = false
        Qt.callLater(root.checkJobQueue)
    }
    // The print asked for while a save ran, saved now on the machine chosen
    // when it was asked for.
    function saveAndPrintAsAsked() {
        if (model.askNextPrintOn)
            model.askNextPrintOn(printWhenSavedMachine)
        saveAndPrint()
        if (model.askNextPrintOn)
            model.askNextPrintOn(-1)
        printWhenSavedMachine = -1
    }
    function saveAndPrint() {
        // Asked again while a print of the job saves, after a change made
        // since: printed with the change once that print is on its way (a
        // second click without a change is no second print).
        if (allowPrint && printEnable && !saveEnable
                && (saveRunning || (printSaveRunning && !allowDirectPrint && changedSinceSaveAsked()))) {
            printWhenSaved = true
            // It prints on the machine chosen now, whichever is chosen once
            // the save that runs has ended.
            printWhenSavedMachine = model.printMachineNow ? model.printMachineNow() : -1
            // A new job is printed where the save that runs files it: with
            // printed jobs discarded, it is filed as a job deleted once
            // printed, as its print would file it (the save stores the row as
            // it is when the save is applied).
            if (saveRunning && saveMovesNewJob() && closeAfterPrint)
                setItemAsTemp()
            return false
        }
        if (!allowPrint || !printEnable || !saveEnable)
            return false
        doResetProcessValues = false
        updateNameAndLocation(false)
        updateValues()
        if (allowDirectPrint && closeAfterPrint) {
            setItemValue("MoveAfterSave", "1")
            setItemAsTemp()
        } else if (allowDirectPrint) {
            setItemValue("MoveAfterSave", "0")
            directPrintProcessing = true
            directPrintId = ""
            printDelay.restart()
        }
        saveEnable = false
        printSaveRunning = true
        rememberSaveState()
        if (previewAvailable())
            docActions.saveItemWithData(model, previewDisplay, QmlJobSaveTypes.SaveAndPrintAsync, false)
        else
            model.requestDatabaseSaveItem(false, true)
        return false
    }
    // Save is offered whenever the job has a name and its drawing is loaded.
    function offerSave() {
        saveEnable = Qt.binding(function() { return nameField.text.trim() !== "" && (svgDocLoaded || !allowPreview) })
    }
    // A save that could not be made (clicked before the job's processes were
    // set up, or refused by the database): nothing was saved, and Save /
    // Send to JM are offered again. A filing among the temporary jobs that
    // was refused is over too: the operator's next Send to JM files the job
    // where the dialog says, and a job waiting later makes way again. A job
    // that already waits behind it (another program held the database past
    // the busy time-out, say) tries again a little later: nothing else would
    // file the job on show, and every job coming in would stay among the new
    // jobs, away from the job list, as long as the dashboard runs.
    function onSaveFailed() {
        const wasMakingWay = forceSaveToTempDirectory
        offerSave()
        directPrintProcessing = false
        directPrintId = ""
        saveRunning = false
        printSaveRunning = false
        printWhenSaved = false
        savingAs = false
        forceSaveToTempDirectory = false
        removeWhenPrinted = false
        keepingAtEnd = false
        if (closeWhenSaved) {
            closeWhenSaved = false
            closingDecided = false
        }
        if (wasMakingWay)
            makeWayAgain.start()
    }
    function onSaved(saveType) {
        offerSave()
        if (savingAs && (saveType === QmlJobSaveTypes.Save || saveType === QmlJobSaveTypes.SaveAsync))
            saveType = QmlJobSaveTypes.SaveAs
        savingAs = false
        if (saveType !== QmlJobSaveTypes.SaveAs && saveType !== QmlJobSaveTypes.SaveAsAsync)
            takeSavedState()
        saveRunning = false
        printSaveRunning = false
        // Estimates that came in while the save ran were not stored then:
        // they are now, if the job on show is the job as saved.
        Qt.callLater(storeEstimatesOfStoredJob)
        var closeNow = closeWhenSaved
        closeWhenSaved = false
        if (printWhenSaved && (saveType === QmlJobSaveTypes.Save || saveType === QmlJobSaveTypes.SaveAsync)) {
            printWhenSaved = false
            if (!saveMovesNewJob()) {
                // The print saves too, and closes the dialog as a print does.
                saveAndPrintAsAsked()
                return
            }
            // A new job has left the new jobs with its save (sent to the job
            // manager, or made way for the next one coming in): the print
            // asked for meanwhile is made of it where it was filed (saved
            // again, it would be looked for among the new jobs it has left,
            // and the print lost), on the machine chosen when it was asked
            // for.
            if (model.askNextPrintOn)
                model.askNextPrintOn(printWhenSavedMachine)
            printSavedJob()
            if (model.askNextPrintOn)
                model.askNextPrintOn(-1)
            printWhenSavedMachine = -1
        }
        switch (saveType) {
        case QmlJobSaveTypes.Save:
        case QmlJobSaveTypes.SaveAsync:
            if (keepingAtEnd) {
                // Stored as the program ends: the job stays on show among the
                // new jobs; nothing is opened, looked for or closed.
                keepingAtEnd = false
            } else if (hasRegistrationMarks && previewTab && instructionStep === QmlManualSteps.StepHunting
                    && typeof printing !== "undefined" && printing && printing.machineCanHunt(machineType)) {
                // The saved job is looked for on the bed; the dialog stays open.
                finishEditing()
                previewTab.huntForTransformedRegistrationMarks(jobId)
            } else if (hasRegistrationMarks && previewTab && instructionStep === QmlManualSteps.StepHunting
                    && typeof printing !== "undefined" && printing) {
                // Confirmed on a machine that cannot hunt the marks: no hunt
                // would come to end the guide's wait. The job stays saved,
                // is not printed, and the operator hears why.
                printing.showMachineCanNotHuntMessage()
                askBeforeClosingItself()
                finishEditing()
                requestClose()
            } else if (closeAfterSave || closeNow) {
                // Not in the save's own step: the keys and clicks given while
                // the save held the window come first (typed into the
                // dialog, they are asked about, not dropped with it).
                closingAfterSave = true
                Qt.callLater(closeAfterSaved)
            } else if (allowRequest) {
                if (typeof mainView !== "undefined" && mainView && mainView.showJobManager
                        && typeof config !== "undefined" && config.autoOpenJM && !forceSaveToTempDirectory)
                    mainView.showJobManager()
                requestClose()
                requestUpdate()
            }
            break
        case QmlJobSaveTypes.SaveAndPrint:
        case QmlJobSaveTypes.SaveAndPrintAsync:
            if (printHandedOn)
                break
            printSavedJob()
            if (printWhenSaved) {
                // Asked again while this print saved: the job as it now
                // stands is printed too (and the dialog closes after that).
                printWhenSaved = false
                saveAndPrintAsAsked()
                break
            }
            if (closeAfterPrint && (allowRequest || !allowPreview || !hasRegistrationMarks))
                askBeforeClosingItself()
            if (closeAfterPrint)
                finishEditing()
            if (allowRequest && closeAfterPrint) {
                removeWhenPrinted = false
                requestClose()
                requestUpdate()
            } else if ((!allowPreview || !hasRegistrationMarks) && closeAfterPrint) {
                requestClose()
            } else if (removeWhenPrinted) {
                // Discard was clicked while the print saved: the job printed
                // is discarded now (before, the discard took the job away
                // under its print's save, and the print was lost).
                removeWhenPrinted = false
                remove()
            }
            break
        case QmlJobSaveTypes.SaveAs:
        case QmlJobSaveTypes.SaveAsAsync:
            finishEditing()
            requestClose()
            break
        }
    }
    // The frame's Cancel (and Escape): unsaved changes of the job are never
    // dropped silently; the operator saves or discards them.
    function cancel() {
        // The print clicked is asked for once its save is stored, though
        // the dialog has gone by then; one clicked again while that save
        // ran prints the job as the operator leaves it: with the changes
        // saved at the question (once that save is stored), or as stored.
        var handOn = printSaveRunning && model && typeof model.printWhenStored === "function"
        var again = handOn && printWhenSaved
        // Quick Print clicked while a Save runs is printed once that save is
        // stored: with the changes saved at the question, once that save is
        // stored too (the dialog is gone by then and asks for nothing).
        var afterSave = !handOn && saveRunning && printWhenSaved && model
                && typeof model.printWhenStored === "function"
        // A print clicked while a save ran goes to the machine chosen at its
        // click, whichever is chosen once it is asked.
        var clickedOn = printWhenSavedMachine
        if (handOn) {
            printWhenSaved = false
            printHandedOn = true
            model.printWhenStored(currentPage, true)
        }
        if (afterSave) {
            printWhenSaved = false
            printWhenSavedMachine = -1
        }
        var before = savedBeforeClosing
        askBeforeClosingItself()
        if (again) {
            model.printWhenStored(currentPage, savedBeforeClosing && !before, 1, clickedOn)
            printWhenSavedMachine = -1
        }
        if (afterSave) {
            var savedAtQuestion = savedBeforeClosing && !before
            // Each save of the job still on its way takes its own entry, in
            // the order they are stored: the print comes with the last.
            if (saveRunning)
                model.printWhenStored(currentPage, true, savedAtQuestion ? 0 : 1, clickedOn)
            if (savedAtQuestion)
                model.printWhenStored(currentPage, true, 1, clickedOn)
            else if (!saveRunning)
                model.printWhenStored(currentPage, false, 1, clickedOn)
        }
        finishEditing()
    }
    // A save that closes the dialog once it is done has ended: the dialog
    // closes after the input given meanwhile has reached it, unless that
    // input started another save (which closes it in its turn).
    property bool closingAfterSave: false
    function closeAfterSaved() {
        if (!closingAfterSave)
            return
        closingAfterSave = false
        docActions.takeInputGivenMeanwhile()
        if (closingAfterSave || saveRunning || printSaveRunning || lettingGo)
            return
        askBeforeClosingItself()
        finishEditing()
        requestClose()
    }
    // Before the dialog lets go of the job (and also when it closes by itself
    // after its save or print, for a change made while that save ran): the
    // question comes while the dialog still holds the drawing and the
    // processes that a Save at the question stores.
    function askBeforeClosingItself() {
        if (closingDecided || !askBeforeDroppingChanges || !hasUnsavedChanges())
            return
        closingDecided = true
        if (docActions.askAboutUnsavedChanges(nameField.text, false) === 0)
            saveBeforeClosing()
    }
    function finishEditing() {
        if (previewTab) {
            previewTab.preventPreviewFromShowing = true
            previewTab.cancelPreview()
        }
        // The job's row is read again from the list, dropping what was not
        // saved; not after a save asked for at closing, which runs in the
        // background and stores the row as the dialog leaves it.
        if (model && !savedBeforeClosing)
            model.setCurrentIndex(model.currentIndex, false)
    }
    function remove() {
        if (printSaveRunning) {
            removeWhenPrinted = true
            return
        }
        // A new job only while it is listed and on show: one that made way
        // for the next job meanwhile (filed among the temporary jobs) is not
        // deleted, nor is the job listed in its place; either would lose the
        // drawing the filed job now owns.
        if (!allowRequest || (jobStillListed() && Number(itemValue("ID", -1)) === jobId)) {
            setItemValue("JobDataID", jobDataId)
            // A new job not discarded (the operator said No, or the database
            // refused) stays on show with its edits; a job that came in
            // meanwhile waits for the question and then makes way as usual.
            if (!model.requestRemoveItem() && allowRequest && jobStillListed()
                    && Number(itemValue("ID", -1)) === jobId)
                return
        }
        finishEditing()
        requestClose()
        if (allowRequest)
            requestUpdate()
    }
    // A loaded job makes way for the next one waiting: it is filed in the
    // temporary folder unprinted, unless it is being printed on loading.
    // A job no longer among the new jobs (discarded, or taken away while
    // this dialog makes way for the next) is not filed: its save would
    // bring back a row whose drawing is gone.
    function jobStillListed() {
        return !!model && model.count >= 1
    }
    // The job on show gone from the new jobs (another program removed it)
    // when the list is read again with other jobs in it: the dialog lets it
    // go, and the job now first is shown. Kept on show, its edits (refused,
    // and told, when saved) would be written onto that job as the list's
    // current row: renamed, its drawing taken away.
    property bool lettingGo: false
    onRequestClose: lettingGo = true
    function jobOnShowListed() {
        for (var i = 0; i < model.count; ++i)
            if (Number(model.dataAtIndex(i, "ID")) === jobId)
                return true
        return false
    }
    function letGoOfGoneJob() {
        if (!allowRequest || lettingGo || jobId <= 0 || !model || model.count < 1 || jobOnShowListed()
                || saveRunning || printSaveRunning || printWhenSaved || directPrintProcessing || secondaryOpen
                || docActions.questionOpen || (model.runEnded && model.runEnded()))
            return
        console.log("The job on show is no longer among the new jobs; the next one is shown")
        closingDecided = true
        requestClose()
        requestUpdate()
    }
    // The job makes way through its own save, made at once: not while a save
    // of it is under way (a print), which would drop it, nor while a second
    // dialog is open, whose save the frame would make instead (an export or
    // import the operator did not ask for). The job then stays on show.
    // Nor while a question is open (whether to revert the drawing, to go on
    // splitting a process of many colours, to discard the job, ...): it was
    // asked from this dialog about this job, the dialog must outlive it, and
    // the answer is for the job on show.
    // Nor while the job's direct print is on its way: the job on show is
    // the one being printed until that print has ended.
    // Nor once the program's run has ended: the end keeps the job on show
    // among the new jobs.
    // Nor while the operator's pointer is at work on the drawing (parts
    // dragged, a handle pulled, a band drawn): the job would go from under
    // the hand with the edit half made, and the rest of it would be lost.
    // It makes way once the button is let go.
    function canMakeWay() {
        return saveEnable && !secondaryOpen && !docActions.questionOpen && !directPrintProcessing
                && !pointerAtWork && !(model && model.runEnded && model.runEnded())
    }
    function checkJobQueue() {
        if (!allowRequest || !hasIncomingJob || !(svgDocLoaded || !allowPreview) || !hasLoadedValues
                || forceSaveToTempDirectory || printingOnLoad || !jobStillListed() || !canMakeWay())
            return false
        queueTimer.start()
        return true
    }
    function resetProcessValues() {
        if (doResetProcessValues && processModel) {
            if (previewAvailable())
                docActions.resetProcessModel(model, previewDisplay, purpose)
            doResetProcessValues = allowResetProcessValues
        }
    }
    function bindModel() {
        var name = purpose === QmlModelTypes.ForJobSettings ? "jobSettings_processes"
                 : (purpose === QmlModelTypes.ForMaterials ? "materials_processes" : "jobs_processes")
        processModel = Qt.binding(function() {
            return name === "jobs_processes" ? (typeof jobs_processes !== "undefined" ? jobs_processes : null)
                 : (name === "jobSettings_processes" ? (typeof jobSettings_processes !== "undefined" ? jobSettings_processes : null)
                 : (typeof materials_processes !== "undefined" ? materials_processes : null))
        })
        if (processModel && processModel.startThumbnailUpdate)
            processModel.startThumbnailUpdate(true)
        refreshRunTime()
    }
    function refreshRunTime() {
        if (!showRunTime || !processModel || !processModel.getTotalTimeEstimation) {
            runTimeText = "..."
            return
        }
        var t = processModel.getTotalTimeEstimation(currentPage, machineId, Global.copiesFromText(advanced.copies))
        runTimeText = t < 0 ? "..." : Global.readableTime(t)
    }
    // Estimates that came in for the job as it is stored (saved while they
    // were made) are kept with it: its row in the job list shows them.
    function storeEstimatesOfStoredJob() {
        if (purpose !== QmlModelTypes.ForJobs || !model || saveRunning || printSaveRunning || !hasLoadedValues
                || hasUnsavedChanges() || jobId <= 0)
            return
        docActions.storeTimeEstimations(model)
    }
    function refreshAllTimeEstimations() {
        estimateAfterEdits.stop()
        if (!showRunTime || !processModel)
            return
        docActions.refreshTimeEstimations(model, previewDisplay, machine,
                                          !(typeof config !== "undefined" && config && config.lineStitchDisabled))
    }
    function importMaterial() {
        if (typeof library === "undefined" || !library || library.currentItemId <= 0)
            return
        // A material that could not be read changed nothing. Over a drawing
        // the import is one step that Undo takes back.
        var overDrawing = previewAvailable()
        if (!docActions.importMaterial(model, library.currentListItem, overDrawing ? previewDisplay : null,
                                       importMaterialProcessIndex, machineType, separateWhite))
            return
        // The imported values are the operator's change: the run time is
        // estimated again. Over a drawing the undo stack tells of it (taken
        // back, the job is as it was and nothing is asked at Cancel);
        // without one nothing else does.
        if (!overDrawing)
            userEdited = true
        ++userEdits
        refreshAllTimeEstimations()
    }
    function exportMaterial(name, machineId, folderId) {
        materials.saveProcessSettingsFromJob(importMaterialProcessIndex, name, machineId, folderId)
    }
    function importSettings() {
        if (typeof jobSettingsLibrary === "undefined" || !jobSettingsLibrary || jobSettingsLibrary.currentItemId <= 0)
            return
        // A set made on another kind of machine may hold kinds of process
        // this one cannot run, which would keep the whole job from printing:
        // they are made fit for it within the import's undo step.
        if (!docActions.importSettings(model, jobSettingsLibrary.currentListItem, previewDisplay, separateWhite,
                                       root.machine))
            return
        correctForMachine()
        // The imported processes and values are the operator's change: the
        // job is unsaved until it is saved, and its run time is estimated
        // for them.
        userEdited = true
        ++userEdits
        refreshAllTimeEstimations()
    }
    // The values read again from the item once an import changed them. A
    // name typed and not saved yet is no value of the item: it stays, and
    // so does an unsaved change the dialog held before.
    function reloadValues() {
        var loaded = hasLoadedValues
        var typedName = nameField.text
        var unsaved = loaded && hasUnsavedChanges()
        loadValues(false)
        if (!loaded)
            return
        nameField.text = typedName
        if (unsaved)
            userEdited = true
    }
    function exportJobSettings(name, folderId, subfolderId, exportEmptyProcesses) {
        jobSettings.saveJobSettingsFromJob(name, folderId, subfolderId, exportEmptyProcesses, processModel)
    }
    function showDialog(type) {
        if (typeof dialogFrame !== "undefined" && dialogFrame)
            dialogFrame.showSecondaryDialog(type, undefined)
        else if (typeof mainView !== "undefined" && mainView && mainView.showSecondaryDialog)
            mainView.showSecondaryDialog(type, undefined)
    }

    onFinalizeSvgLoading: {
        if (allowSvgCorrection && previewDisplay) {
            // The page size taken from the drawing is the job's as loaded,
            // not a change of the operator's.
            var untouched = hasLoadedValues && formState() === loadedFormState
            advanced.pageWidth = Global.realToLocale(previewDisplay.maxSvgWidthInInches() * unitMultiply, unitDecimals)
            advanced.pageHeight = Global.realToLocale(previewDisplay.maxSvgHeightInInches() * unitMultiply, unitDecimals)
            if (untouched)
                loadedFormState = formState()
        }
        doResetProcessValues = allowResetProcessValues && newModelCreated
        loadedPageChoices = pageChoices()
        svgLoaded = true
        bindModel()
        refreshAllTimeEstimations()
        // Printed on loading also while more jobs wait: each is printed in
        // its turn, none is filed away unprinted.
        if (typeof manager !== "undefined" && manager && manager.autoPrintOnLoad
                && allowPrint && printEnable && saveEnable) {
            printingOnLoad = true
            closeAfterPrint = true
            saveAndPrint()
        } else {
            checkJobQueue()
        }
    }
    onForceJobSaveToTemp: {
        if (!jobStillListed() || !canMakeWay())
            return
        finishTyping()
        forceSaveToTempDirectory = true
        requestSave()
    }
    // A value being typed into a field of this dialog (a position, a size or
    // an angle of the drawing chosen) is finished as a click on Save
    // finishes it: the field takes it on losing the keyboard. A job making
    // way for the next one, or kept as the program ends, is stored with what
    // its fields show, as it is with the name typed; left to the field, the
    // value was lost with the job's editor. The name is read as it stands:
    // its field keeps the keyboard.
    function finishTyping() {
        var item = root.Window.activeFocusItem
        if (!item || typeof item.editingFinished !== "function" || typeof item.cursorPosition !== "number")
            return
        for (var p = item.parent; p; p = p.parent) {
            if (p === nameField)
                return
            if (p === root) {
                item.focus = false
                return
            }
        }
    }
    onJobHasBeenReverted: {
        // The drawing and processes as the job came in are a change of the
        // job like any other (the revert empties the undo stack, which no
        // longer tells of it): saved or discarded as the operator says.
        userEdited = true
        ++userEdits
        doResetProcessValues = allowResetProcessValues
        resetProcessValues()
        // A job that came in meanwhile waited for the revert.
        Qt.callLater(root.checkJobQueue)
    }
    onProcessValueUpdated: {
        doResetProcessValues = false
        userEdited = true
        ++userEdits
        refreshTimeEstimationsAfterEdit()
    }
    onRequestMaterialImport: {
        importMaterialProcessIndex = index
        showDialog(materialListType === QmlProcessTypes.ProcessEngrave ? QmlDialogTypes.DialogImportMaterialEngrave
                   : (materialListType === QmlProcessTypes.ProcessHatching ? QmlDialogTypes.DialogImportMaterialHatching
                                                                           : QmlDialogTypes.DialogImportMaterialVector))
    }
    onRequestMaterialExport: {
        importMaterialProcessIndex = index
        updateValues()
        // The processes as the pages show them go into the item's own
        // columns: a job's are its "Settings_" ones, a set of job settings
        // has none of those (written there, the export took the set's
        // processes as stored: other values, or another process).
        model.updateProcessAndGlobalSettings(purpose === QmlModelTypes.ForJobs)
        materials.addSettingsFromJob(model.currentListItem)
        showDialog(QmlDialogTypes.DialogExportMaterialFromProcess)
    }
    onHasIncomingJobChanged: checkJobQueue()
    Component.onCompleted: {
        foldersDropdown.setPurposeInt(purpose)
        subfoldersDropdown.setPurposeInt(purpose)
        foldersDropdown.requestRefresh()
        folderCombo.setIndex(foldersDropdown.currentIndex)
        subfoldersDropdown.requestRefresh()
        subfolderCombo.setIndex(subfoldersDropdown.currentIndex)
        checkJobQueue()
    }
    Component.onDestruction: {
        if (model && model.destroyProcessModel)
            model.destroyProcessModel()
        if (historyModel && model.destroyHistoryModel)
            model.destroyHistoryModel()
        if (typeof undo_redo !== "undefined" && undo_redo)
            undo_redo.clearUndoStack()
    }

    Timer { id: printDelay; interval: 2000 }
    Timer { id: queueTimer; interval: 1; onTriggered: root.forceJobSaveToTemp() }
    Timer { id: makeWayAgain; interval: 3000; onTriggered: root.checkJobQueue() }
    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onSignal_jobDataSavedToDatabase(saveType) { root.onSaved(saveType) }
        function onSignal_jobDataSaveFailed(saveType) { root.onSaveFailed() }
        function onSignal_jobSettingsSavedToDatabase(saveType) { root.onSaved(saveType) }
        function onUpdateDialogValues() { root.reloadValues(); root.refreshRunTime() }
        // The run goes on after all (a job that waited makes way now).
        function onRunEndedChanged() { if (!root.model.runEnded()) Qt.callLater(root.checkJobQueue) }
        function onSignal_listPopulated() { Qt.callLater(root.letGoOfGoneJob) }
        function onSignal_selectItem() { Qt.callLater(root.followStoredItem) }
        // A listed row taken again as stored (a print recorded for it).
        function onDataChanged() { Qt.callLater(root.followStoredItem) }
    }
    Connections {
        target: root.processModel
        ignoreUnknownSignals: true
        // The estimates are stored once what signalled them (an edit
        // starting them afresh) is through.
        function onTimeEstimationUpdated() { root.refreshRunTime(); Qt.callLater(root.storeEstimatesOfStoredJob) }
        // A process moved in the list (its type changed): the selection
        // goes with it, and the preview scrolls to the row where it landed.
        function onIndexUpdated(before, after) {
            if (processList.currentIndex === before)
                processList.currentIndex = after
            var tab = root.previewTab
            if (tab && tab.processIndex === before) {
                tab.processIndex = after
                tab.requestViewBottomOfItem(after)
            }
        }
    }
    Connections {
        target: typeof undo_redo !== "undefined" ? undo_redo : null
        ignoreUnknownSignals: true
        function onDidAddUndoCommand(isProcessCommand) { if (isProcessCommand) root.doResetProcessValues = false }
        function onUndoStackChanged(cleared) {
            if (cleared)
                return
            if (root.processModel && root.processModel.startThumbnailUpdate)
                root.processModel.startThumbnailUpdate(false)
            root.refreshTimeEstimationsAfterEdit()
        }
    }
    // Edits come in bursts (a part nudged or a value slid by the arrow keys
    // is an edit a press): the estimates of the job before an edit stop at
    // once, and the job is estimated again once the edits pause, not at
    // every one.
    function refreshTimeEstimationsAfterEdit() {
        if (!showRunTime || !processModel)
            return
        processModel.cancelTimeEstimations()
        estimateAfterEdits.restart()
    }
    Timer {
        id: estimateAfterEdits
        interval: 300
        onTriggered: root.refreshAllTimeEstimations()
    }
    Connections {
        target: docActions
        // Answered: a job that came in while the question was open makes way
        // now, once what the answer does is done (after a revert, once the
        // original drawing is shown).
        function onQuestionOpenChanged() {
            if (!docActions.questionOpen)
                Qt.callLater(root.checkJobQueue)
        }
    }
    Connections {
        target: typeof printmanager !== "undefined" && root.allowDirectPrint ? printmanager : null
        ignoreUnknownSignals: true
        function onTriggerAddQueueEntry(printId, jobId, jobName, machineName) {
            if (root.listingDirectPrint && root.directPrintId === "" && jobId === root.jobId)
                root.directPrintId = printId
        }
        // Ended sent, failed, refused by its machine or cancelled.
        function onPrintEnded(printId, jobName, machineName, sent) {
            if (root.directPrintId !== "" && printId === root.directPrintId)
                root.endDirectPrint()
        }
    }
    // The processes follow what the machine can run, the one chosen in the
    // dialog as much as the one whose settings change.
    function correctForMachine() {
        if (root.processModel && root.machine) {
            root.processModel.correctProcessTypes(root.machine.supportsEngraveProcesses,
                                                  root.machine.supportsHatchingProcesses)
            root.processModel.forceUiTimeEstimationUpdate()
        }
    }
    onMachineIdChanged: {
        correctForMachine()
        // The estimates stored are those of the machine they were made for:
        // one that has none yet for the job has it estimated.
        if (svgLoaded && processModel && processModel.getTotalTimeEstimation
                && processModel.getTotalTimeEstimation(currentPage, machineId, 1) < 0)
            refreshAllTimeEstimations()
        refreshRunTime()
    }
    // The run time shown is that of the page on show and of the copies set.
    onCurrentPageChanged: refreshRunTime()
    Connections {
        target: root.machine
        ignoreUnknownSignals: true
        function onSignal_updated() { root.correctForMachine() }
    }

    // Top area: machine, name, folder and subfolder.
    Column {
        id: topArea
        x: 10
        y: 5
        width: parent.width - 20
        spacing: 3
        Row {
            spacing: 10
            width: parent.width
            Row {
                visible: root.allowMachineSelect
                spacing: 5
                TalvexText { text: qsTr("Machine") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
                ComboSelectFramed {
                    id: machineCombo
                    objectName: "machineCombo"
                    width: 180
                    height: 22
                    model: typeof machs !== "undefined" ? machs : null
                    textRole: "Name"
                    currentIndex: typeof machs !== "undefined" && machs ? machs.currentIndex : -1
                    onItemSelected: {
                        machs.currentIndex = index
                        // The pick wrote the box's index over its binding:
                        // bound again, the box goes on showing the machine
                        // chosen (the job manager's choice, the list read
                        // again), the one the job is printed on, and not the
                        // row picked once, another machine or none by then.
                        machineCombo.currentIndex = Qt.binding(function() {
                            return typeof machs !== "undefined" && machs ? machs.currentIndex : -1
                        })
                        if (typeof mainView !== "undefined" && mainView && mainView.updateMachineIndex)
                            mainView.updateMachineIndex(index)
                        root.resetProcessValues()
                    }
                }
            }
            PropertyRow_TextInput {
                id: nameField
                objectName: "nameField"
                width: 260
                height: 22
                title: qsTr("Name") + ":"
            }
        }
        Row {
            spacing: 5
            TalvexText { text: qsTr("Folder") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
            ComboSelectFramed {
                id: folderCombo
                objectName: "folderCombo"
                // Wide enough for the longest folder name ("Uncategorized
                // Settings"), within what the row has room for.
                width: Math.min(topArea.width / 2 - 90, Math.max(150, fitWidth))
                height: 22
                model: foldersDropdown
                textRole: "Name"
                shownText: Global.folderDisplayName
                onItemSelected: {
                    foldersDropdown.currentIndex = index
                    subfoldersDropdown.requestRefresh()
                    subfolderCombo.setIndex(subfoldersDropdown.currentIndex)
                }
            }
            TalvexText { visible: root.subfolderIdColumn !== ""; text: qsTr("Subfolder") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
            ComboSelectFramed {
                id: subfolderCombo
                objectName: "subfolderCombo"
                visible: root.subfolderIdColumn !== ""
                // Wide enough for the longest folder name ("Uncategorized
                // Settings"), within what the row has room for.
                width: Math.min(topArea.width / 2 - 90, Math.max(150, fitWidth))
                height: 22
                model: subfoldersDropdown
                textRole: "Name"
                shownText: Global.folderDisplayName
                onItemSelected: subfoldersDropdown.currentIndex = index
            }
            // The boxes show the folder and subfolder the job is filed in
            // also when the lists are read again (the job manager changed
            // the folders): those are the lists' choices, not the row
            // picked last.
            Connections {
                target: typeof foldersDropdown !== "undefined" ? foldersDropdown : null
                ignoreUnknownSignals: true
                function onCurrentIndexChanged() { folderCombo.setIndex(foldersDropdown.currentIndex) }
            }
            Connections {
                target: typeof subfoldersDropdown !== "undefined" ? subfoldersDropdown : null
                ignoreUnknownSignals: true
                function onCurrentIndexChanged() { subfolderCombo.setIndex(subfoldersDropdown.currentIndex) }
            }
        }
    }

    // Settings area: thumbnail, dates and the global row.
    Item {
        id: settingsArea
        visible: root.currentEditTab !== 0
        x: 10
        y: topArea.y + topArea.height + 5
        width: parent.width - 20
        height: visible ? Math.max(120, globalColumn.height + 10) : 0
        Rectangle {
            id: thumbFrame
            visible: root.allowThumbnail
            width: visible ? 110 : 0
            height: 110
            border.color: colors.talvexBlue
            Image {
                id: jobThumbnail
                objectName: "jobThumbnail"
                anchors.fill: parent
                anchors.margins: 2
                fillMode: Image.PreserveAspectFit
                cache: false
                source: root.allowThumbnail && root.processModel ? "image://process_thumbnail/-1" : ""
                // Rendered again: read again.
                Connections {
                    target: root.processModel
                    ignoreUnknownSignals: true
                    function onForceUpdateThumbnails() {
                        if (!root.allowThumbnail)
                            return
                        jobThumbnail.source = ""
                        jobThumbnail.source = "image://process_thumbnail/-1"
                    }
                }
            }
            Image {
                visible: root.hasRegistrationMarks
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 20
                height: 20
                source: "qrc:/buttons/Fiducial_Add_Blue.svg"
            }
            MouseArea { anchors.fill: parent; enabled: root.allowPreview; onClicked: root.currentEditTab = 0 }
        }
        Column {
            id: globalColumn
            x: thumbFrame.width + 10
            width: parent.width - x
            spacing: 3
            Row {
                spacing: 15
                TalvexText { visible: root.showRunTime; text: qsTr("Run Time") + ": " + root.runTimeText; color: colors.talvexBlue }
                TalvexText { visible: root.allowDates; text: qsTr("Created") + ": " + root.createdText; color: colors.talvexBlue }
                TalvexText { visible: root.allowDates; text: qsTr("Printed") + ": " + root.printedText; color: colors.talvexBlue }
            }
            JobGlobalSettings {
                id: globalRow
                objectName: "globalRow"
                width: Math.min(parent.width, 400)
                onAutoFocusChanged: root.setCurrentItemGlobalSetting("autoFocus", autoFocus)
                onAutoFocusTypeChanged: root.setCurrentItemGlobalSetting("autoFocusType", autoFocusType)
                onResolutionChanged: root.setCurrentItemGlobalSetting("rasterResolution", resolution)
                onRasterOrderChanged: root.setCurrentItemGlobalSetting("rasterOrder", rasterOrder ? 1 : 0)
            }
        }
    }

    // Tabs.
    Row {
        id: tabRow
        x: 10
        y: settingsArea.y + settingsArea.height + 3
        spacing: 2
        // The widest languages widen the tabs as far as the page has room.
        readonly property real fitScale: {
            var natural = 0, shown = 0
            for (var i = 0; i < tabRepeater.count; ++i) {
                var tab = tabRepeater.itemAt(i)
                if (tab && tab.text !== "") {
                    natural += tab.implicitWidth
                    ++shown
                }
            }
            var room = root.width - 20 - spacing * Math.max(0, shown - 1)
            return natural > 0 ? Math.max(1, Math.min(root.tabScale, room / natural)) : root.tabScale
        }
        Repeater {
            id: tabRepeater
            model: [root.allowPreview ? (root.hasRegistrationMarks ? qsTr("Pexo") : qsTr("Preview")) : "",
                    qsTr("Processes"), qsTr("Advanced"),
                    (typeof manager !== "undefined" && manager && manager.advancedMode && root.machine
                     && !!root.machine.isSorvekRpcMachine) ? "Camera" : "",
                    root.allowHistory ? qsTr("History") : "", qsTr("Notes")]
            ProxyTab {
                objectName: "editTab" + index
                visible: modelData !== ""
                text: modelData
                tabIndex: index
                width: visible ? implicitWidth * tabRow.fitScale : 0
                isSelected: root.currentEditTab === index
                onClicked: root.currentEditTab = index
            }
        }
    }

    Item {
        id: pages
        x: 10
        y: tabRow.y + tabRow.height
        width: parent.width - 20
        height: parent.height - y - (bottomBar.visible ? bottomBar.height : 0) - 5

        // Preview.
        Loader {
            id: previewLoader
            anchors.fill: parent
            active: root.allowPreview
            asynchronous: false
            visible: root.currentEditTab === 0
            sourceComponent: Component {
                Rectangle {
                    property alias tab: tab
                    color: colors.offWhite
                    border.color: colors.talvexBlue
                    PreviewTab {
                        id: tab
                        objectName: "previewTab"
                        x: 1
                        y: 30
                        width: parent.width - 2
                        height: parent.height - y - 1
                        allowSnapping: snapBox.checked
                        copies: Global.copiesFromText(advanced.copies)
                        isBasicEngraveType: advanced.engraveType === QmlEngraveTypes.EngraveBasic
                        rotaryType: advanced.rotaryEnabled ? advanced.rotaryType : QmlRotaryTypes.RotaryDisabled
                        rotaryDiameter: Global.localeNumberOrNaN(advanced.rotaryDiameter) / root.unitMultiply || 0
                        hasLoadedGlobalValues: root.hasLoadedValues
                        allowShowVideoCheckBox: root.machine !== null && !!root.machine.camEnabled
                                                && !!root.machine.isSorvekRpcMachine && advanced.centeringType === 0
                                                && !root.hasRegistrationMarks
                        allowEnableHdPlusCheckBox: allowShowVideoCheckBox
                        // The artwork contrast is for the artwork over the camera picture.
                        allowHighContrast: allowShowVideoCheckBox && showVideo && !root.hasRegistrationMarks
                        allowPreprintedJobs: root.allowPreprintedJobs
                        trueProcessModel: root.processModel
                        jobId: root.jobId
                        jobDataId: root.jobDataId
                        isInDashboard: root.allowDirectPrint
                        itemModel: root.model
                        purpose: root.purpose
                        allowSvgCorrection: root.allowSvgCorrection
                        advancedOptions: advanced
                        hasRegistrationMarks: root.hasRegistrationMarks
                        Component.onCompleted: {
                            root.copyGlobalValues(globalRow, autoFocusControl)
                            showVideo = typeof config !== "undefined" && config && config.videoOnByDefault
                                        && !(root.machine && root.machine.isSorvek)
                            enableHdPlus = false
                            highContrastChecked = root.getCurrentItemGlobalSetting("allowHighContrast") === true
                                                  || String(root.getCurrentItemGlobalSetting("allowHighContrast")) === "1"
                                                  || String(root.getCurrentItemGlobalSetting("allowHighContrast")) === "true"
                        }
                        onHighContrastCheckedChanged: root.setCurrentItemGlobalSetting("allowHighContrast", highContrastChecked)
                        onSvgFinalized: function(newModelCreated) { root.finalizeSvgLoading(newModelCreated) }
                        onProcessValueUpdated: root.processValueUpdated()
                        onJobHasBeenReverted: root.jobHasBeenReverted()
                        onRefreshAllTimeEstimations: root.refreshAllTimeEstimations()
                        onRequestMaterialImport: function(index, type) { root.requestMaterialImport(index, type) }
                        onRequestMaterialExport: function(index, type) { root.requestMaterialExport(index, type) }
                        onRequestJobSave: root.requestSave()
                        onRequestUpdateHasRegistrationMarks: root.updateHasRegistrationMarks()
                        onRequestClearHasRegistrationMarks: root.hasRegistrationMarks = false
                        onRequestSetHasRegistrationMarks: function(value) { root.hasRegistrationMarks = value }
                    }
                    // The preview's own focus, resolution and direction follow the
                    // global row and the other way round.
                    Connections {
                        target: tab.autoFocusControl
                        function onAutoFocusChanged() { root.copyGlobalValues(tab.autoFocusControl, globalRow) }
                        function onAutoFocusTypeChanged() { root.copyGlobalValues(tab.autoFocusControl, globalRow) }
                        function onResolutionChanged() { root.copyGlobalValues(tab.autoFocusControl, globalRow) }
                        function onRasterOrderChanged() { root.copyGlobalValues(tab.autoFocusControl, globalRow) }
                    }
                    Connections {
                        target: globalRow
                        function onAutoFocusChanged() { root.copyGlobalValues(globalRow, tab.autoFocusControl) }
                        function onAutoFocusTypeChanged() { root.copyGlobalValues(globalRow, tab.autoFocusControl) }
                        function onResolutionChanged() { root.copyGlobalValues(globalRow, tab.autoFocusControl) }
                        function onRasterOrderChanged() { root.copyGlobalValues(globalRow, tab.autoFocusControl) }
                    }
                    Row {
                        x: 5
                        height: 30
                        spacing: 10
                        CheckBox {
                            id: snapBox
                            objectName: "snappingBox"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Snapping")
                            checked: true
                        }
                        TalvexText { text: qsTr("View") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
                        Repeater {
                            model: [qsTr("Combined"), qsTr("Engrave"), qsTr("Vector")]
                            Controls.RadioButton {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                checked: index === 0
                                onClicked: {
                                    if (!root.processModel)
                                        return
                                    const shown = index === 0 ? QmlPreviewTypes.ViewCombined
                                                              : (index === 1 ? QmlPreviewTypes.ViewEngraveOnly : QmlPreviewTypes.ViewVectorOnly)
                                    // A selection made in another view may hold parts this one hides.
                                    if (shown !== root.processModel.previewType && root.previewDisplay)
                                        root.previewDisplay.deselectAllItems()
                                    root.processModel.previewType = shown
                                }
                            }
                        }
                    }
                }
            }
        }

        // Processes.
        Item {
            objectName: "processesPage"
            visible: root.currentEditTab === 1
            anchors.fill: parent
            TextButton {
                id: newProcessButton
                objectName: "newProcessButton"
                visible: root.purpose === QmlModelTypes.ForJobSettings
                height: visible ? 24 : 0
                text: qsTr("New Process")
                onClicked: root.showDialog(QmlDialogTypes.DialogAddProcessQuery)
            }
            ListView {
                id: processList
                objectName: "processList"
                y: newProcessButton.height + 3
                width: 260
                height: parent.height - y
                clip: true
                spacing: 3
                model: root.processModel
                currentIndex: root.processModel ? root.processModel.currentIndex : -1
                onCurrentIndexChanged: if (root.processModel && root.processModel.currentIndex !== currentIndex)
                                           root.processModel.currentIndex = currentIndex
                // Rows are put in another order by dragging them; a click selects.
                delegate: ListItemBaseSimple {
                    id: processRow
                    objectName: "processListRow" + index
                    width: processList.width
                    height: info.height
                    model: root.processModel
                    view: processList
                    listIndex: index
                    onClicked: processList.currentIndex = index
                    contents: Rectangle {
                        width: processRow.width
                        height: processRow.height
                        border.color: colors.talvexBlue
                        border.width: processRow.ListView.isCurrentItem ? 2 : 1
                        radius: 5
                        ProcessInfo {
                            id: info
                            objectName: "processRow"
                            width: parent.width
                            itemModel: root.model
                            processModel: root.processModel
                            svgDoc: root.svgDoc
                            listIndex: index
                            // Emptied (its objects deleted or moved away): the
                            // row says so and offers its delete button.
                            isEmpty: root.svgDoc !== null && processObject !== null
                                     && processObject.svgNodesIsEmpty === true
                            copies: Global.copiesFromText(advanced.copies)
                            rotaryType: advanced.rotaryEnabled ? advanced.rotaryType : QmlRotaryTypes.RotaryDisabled
                            rotaryDiameter: Global.localeNumberOrNaN(advanced.rotaryDiameter) / root.unitMultiply || 0
                            allowQueryEdit: root.purpose === QmlModelTypes.ForJobSettings
                            allowEverythingElse: root.purpose === QmlModelTypes.ForJobSettings
                            queryIsComplex: root.purpose === QmlModelTypes.ForJobSettings && processObject !== null
                                            && processObject.queryIsComplex === true
                            alwaysAllowDelete: root.purpose === QmlModelTypes.ForJobSettings
                            // The pasted items' process keeps its name.
                            allowNameEdit: processList.currentIndex === index
                                           && !(processObject !== null && processObject.queryIsPastedItems === true)
                            onRequestMaterialImport: root.requestMaterialImport(index, materialListType)
                            onRequestMaterialExport: root.requestMaterialExport(index, materialListType)
                            onUserChangedValue: root.processValueUpdated()
                        }
                    }
                }
            }
            // The current process's page scrolls: a hatch process's patterns
            // (each with its laser values, then "Add Hatching") are taller
            // than the page once there are two of them.
            Flickable {
                id: processPage
                objectName: "processPageArea"
                // The current process holds nothing (its objects were
                // deleted or moved away): nothing to split, and its values
                // lie under the empty-process label.
                readonly property var currentProcessObject: root.processModel ? root.processModel.currentProcess : null
                readonly property bool currentIsEmpty: root.svgDoc !== null && currentProcessObject !== null
                                                       && currentProcessObject.svgNodesIsEmpty === true
                x: processList.width + 10
                width: parent.width - x
                height: parent.height
                contentWidth: width
                contentHeight: processPageColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // A hatch pattern the operator adds lies below the fold: the
                // page brings it into view (its top at the page's top, as far
                // as the page scrolls) once its layout has placed it there,
                // which is when the page's content has grown by it.
                property bool revealPending: false
                function revealNewPattern() {
                    revealPending = false
                    var item = currentValues.lastHatchPattern()
                    if (!item)
                        return
                    var top = item.mapToItem(processPageColumn, 0, 0).y
                    contentY = Math.max(0, Math.min(top, contentHeight - height))
                }
                onContentHeightChanged: if (revealPending) Qt.callLater(revealNewPattern)
                onCurrentProcessObjectChanged: revealPending = false
                Controls.ScrollBar.vertical: Controls.ScrollBar { policy: processPage.contentHeight > processPage.height
                                                                          ? Controls.ScrollBar.AlwaysOn
                                                                          : Controls.ScrollBar.AsNeeded }
                Column {
                    id: processPageColumn
                    width: processPage.width - 12
                    spacing: 5
                    Row {
                        visible: root.allowPreview
                        spacing: 5
                        TalvexText { text: qsTr("Split by") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
                        TextButton {
                            objectName: "splitColorButton"
                            text: qsTr("Color")
                            enabled: root.svgDoc !== null && !processPage.currentIsEmpty
                            onClicked: {
                                var current = processList.currentIndex
                                docActions.splitProcessByColors(root.model, root.previewDisplay, current, root.separateWhite)
                                processList.currentIndex = current
                            }
                        }
                        TextButton {
                            objectName: "splitHairlinesButton"
                            text: qsTr("Hairlines")
                            enabled: root.svgDoc !== null && !processPage.currentIsEmpty
                            onClicked: {
                                var current = processList.currentIndex
                                docActions.splitProcessByHairlines(root.model, root.previewDisplay, current, root.machineType,
                                                                   root.separateWhite)
                                processList.currentIndex = current
                            }
                        }
                    }
                    Row {
                        objectName: "mergeRow"
                        visible: root.svgDoc !== null && mergeCombo.implicitVisible && processList.currentIndex >= 0
                        spacing: 5
                        TalvexText { text: qsTr("Merge with") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
                        ComboSelectButtonMergeProcess {
                            id: mergeCombo
                            objectName: "mergeCombo"
                            itemModel: root.model
                            processModel: root.processModel
                            processView: processList
                            doc: root.previewDisplay
                            processModelIndex: processList.currentIndex
                            resetIndexAfterMerge: false
                            separateWhite: root.separateWhite
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    Item {
                        width: parent.width
                        height: currentValues.height
                        ProcessSettingsValues {
                            id: currentValues
                            objectName: "currentProcessValues"
                            // A hatch process's patterns fill the page.
                            width: hatchShown ? parent.width : Math.min(parent.width, 400)
                            processModel: root.processModel
                            listIndex: processList.currentIndex
                            rotaryType: advanced.rotaryEnabled ? advanced.rotaryType : QmlRotaryTypes.RotaryDisabled
                            rotaryDiameter: Global.localeNumberOrNaN(advanced.rotaryDiameter) / root.unitMultiply || 0
                            onUserChangedValue: root.processValueUpdated()
                            onHatchingPatternAdded: processPage.revealPending = true
                        }
                        EmptyProcessLabel {
                            objectName: "currentProcessEmptyLabel"
                            isEmpty: processPage.currentIsEmpty
                            width: currentValues.width
                            height: currentValues.height
                        }
                    }
                }
            }
        }

        // Advanced.
        JobMaterialAdvancedOptions {
            id: advanced
            objectName: "advancedOptions"
            anchors.fill: parent
            opacity: root.currentEditTab === 2 ? Global.fullOpacity : Global.zeroOpacity
            model: root.model
            allowPreviewChanges: root.allowPreview
            allowRotary: root.machine ? root.machine.maxRotaryDiameter > 0 : false
            allowVectorGrid: root.machine ? !!root.machine.isSorvek : false
            // The run time follows what is printed: the engrave type, the
            // rotary and the stamp settings change the rows and the speeds
            // the machine runs them at.
            onEngraveTypeChanged: { root.setCurrentItemGlobalSetting("rasterType", engraveType); root.refreshAllTimeEstimations() }
            onVectorGridInstalledChanged: root.setCurrentItemGlobalSetting("vectorGrid", vectorGridInstalled ? 1 : 0)
            onSpeedCompEnabledChanged: root.setCurrentItemGlobalSetting("vectorSpeedComp", speedCompEnabled ? 1 : 0)
            onPowerCompEnabledChanged: root.setCurrentItemGlobalSetting("vectorPowerComp", powerCompEnabled ? 1 : 0)
            onRotaryEnabledChanged: {
                root.setCurrentItemGlobalSetting("rotaryEnable", rotaryEnabled ? 1 : 0)
                root.refreshAllTimeEstimations()
                if (rotaryEnabled && allowRotary && !root.loadingValues && root.processModel) {
                    for (var i = 0; i < root.processModel.count; ++i) {
                        root.processModel.setDataAtIndex(i, "isolateHatchShapes", false)
                        root.processModel.update(i)
                    }
                }
            }
            onRotaryTypeChanged: { root.setCurrentItemGlobalSetting("rotaryType", rotaryType); root.refreshAllTimeEstimations() }
            onRotaryDiameterChanged: { root.setCurrentItemGlobalSetting("rotaryDiameter", rotaryDiameter, true); root.refreshAllTimeEstimations() }
            // The page size is stored only while it is above 0 (the page keeps its last size).
            onPageWidthChanged: if (Global.localeNumberOrNaN(pageWidth) > 0) root.setCurrentItemGlobalSetting("width", pageWidth, true)
            onPageHeightChanged: if (Global.localeNumberOrNaN(pageHeight) > 0) root.setCurrentItemGlobalSetting("height", pageHeight, true)
            onStampProfileChanged: { root.setCurrentItemGlobalSetting("stampProfile", stampProfile); root.refreshAllTimeEstimations() }
            onStampShoulderChanged: { root.setCurrentItemGlobalSetting("stampShoulder", stampShoulder, true); root.refreshAllTimeEstimations() }
            onStampWideningChanged: { root.setCurrentItemGlobalSetting("stampWidening", stampWidening, true); root.refreshAllTimeEstimations() }
            onStampFenceChanged: { root.setCurrentItemGlobalSetting("stampFence", stampFence); root.refreshAllTimeEstimations() }
            onStampFenceMarginsChanged: { root.setCurrentItemGlobalSetting("stampFenceMargins", stampFenceMargins, true); root.refreshAllTimeEstimations() }
            onCopiesChanged: { root.setCurrentItemGlobalSetting("copies", Global.copiesFromText(copies)); root.refreshRunTime() }
            onCenteringTypeChanged: root.setCurrentItemGlobalSetting("centerEngraving", centeringType)
            onCenterXChanged: root.setCurrentItemGlobalSetting("leftOffset", centerX, true)
            onCenterYChanged: root.setCurrentItemGlobalSetting("topOffset", centerY, true)
            onCenterOffsetXChanged: root.setCurrentItemGlobalSetting("centerOffsetX", centerOffsetX, true)
            onCenterOffsetYChanged: root.setCurrentItemGlobalSetting("centerOffsetY", centerOffsetY, true)
        }

        // Camera (service buttons of the dashboard's window).
        Flow {
            visible: root.currentEditTab === 3
            anchors.fill: parent
            spacing: 5
            Repeater {
                model: [[QT_TR_NOOP("Connect"), "connect"], [QT_TR_NOOP("Disconnect"), "disconnect"],
                        [QT_TR_NOOP("No Preview Averaging"), "noAverage"],
                        [QT_TR_NOOP("Batch Average Preview"), "batchAverage"],
                        [QT_TR_NOOP("Running Average Preview"), "runningAverage"],
                        [QT_TR_NOOP("Enable Adaptive Auto Exposure"), "enableAdaptiveAutoExposure"],
                        [QT_TR_NOOP("Disable Adaptive Auto Exposure"), "disableAdaptiveAutoExposure"]]
                // Signals of the dashboard's window; a window without them
                // (the job manager's) offers the buttons disabled.
                TextButton {
                    objectName: "cameraService_" + modelData[1]
                    text: qsTr(modelData[0])
                    enabled: typeof mainView !== "undefined" && !!mainView && typeof mainView[modelData[1]] === "function"
                    onClicked: mainView[modelData[1]]()
                }
            }
        }

        // History.
        Column {
            visible: root.currentEditTab === 4
            anchors.fill: parent
            spacing: 3
            TalvexText { text: qsTr("Recent Print History"); color: colors.talvexBlue; pointSize: Global.fontSizeLarge }
            TalvexText { text: qsTr("Machine Name"); color: colors.gray }
            Flickable {
                width: parent.width
                height: parent.height - y
                contentHeight: historyRows.height
                clip: true
                Column {
                    id: historyRows
                    width: parent.width
                    Repeater {
                        model: root.historyModel
                        HistoryRow {
                            objectName: "historyRow" + index
                            width: historyRows.width
                            pName: String(model.Name || "")
                            pLastPrint: root.model.dateFromInt(Number(model.PrintDate || 0))
                            pProcessInfo: String(model.ProcessSettings || "")
                            copies: Math.max(1, Number(model.Global_copies || 1))
                        }
                    }
                }
            }
            Component.onCompleted: if (root.allowHistory && root.model && root.model.createHistoryModel) {
                root.model.createHistoryModel()
                root.historyModel = Qt.binding(function() { return typeof jobs_history !== "undefined" ? jobs_history : null })
            }
        }

        // Notes.
        Rectangle {
            visible: root.currentEditTab === 5
            anchors.fill: parent
            border.color: colors.talvexBlue
            TalvexTextEdit {
                id: notes
                objectName: "notesEdit"
                anchors.fill: parent
                anchors.margins: 5
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("Type Notes Here")
                onEditableTextChanged: if (!root.loadingValues) root.setItemValue("Notes", editableText)
            }
        }
    }

    // Bottom bar of the preview.
    Rectangle {
        id: bottomBar
        visible: root.currentEditTab === 0 && root.allowPreview
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? 46 : 0
        color: colors.talvexBlue
        // The dates are shown only where they fit left of the buttons.
        readonly property real textRoom: bottomButtons.x - 20
        readonly property real runTimeWidth: root.showRunTime ? Math.ceil(runTimeLabel.implicitWidth) + 15 : 0
        readonly property bool showCreated: root.allowDates
                                            && runTimeWidth + Math.ceil(createdLabel.implicitWidth) <= textRoom
        readonly property bool showPrinted: showCreated && runTimeWidth + Math.ceil(createdLabel.implicitWidth) + 15
                                            + Math.ceil(printedLabel.implicitWidth) <= textRoom
        Row {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 15
            TalvexText { id: runTimeLabel; visible: root.showRunTime; text: qsTr("Run Time") + ": " + root.runTimeText; color: "white" }
            TalvexText { id: createdLabel; objectName: "createdLabel"; visible: bottomBar.showCreated; text: qsTr("Created") + ": " + root.createdText; color: "white" }
            TalvexText { id: printedLabel; objectName: "printedLabel"; visible: bottomBar.showPrinted; text: qsTr("Printed") + ": " + root.printedText; color: "white" }
        }
        Row {
            id: bottomButtons
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            TextButton {
                objectName: "importSettingsButton"
                visible: root.allowImport
                text: qsTr("Import Job Settings")
                source: "qrc:/buttons/Import_Folder_Wht.svg"
                isAccentedColors: true
                onClicked: root.showDialog(QmlDialogTypes.DialogImportJobSettings)
            }
            TextButton {
                objectName: "exportSettingsButton"
                visible: root.allowExport
                text: qsTr("Export Job Settings")
                source: "qrc:/buttons/Export_Folder_Wht.svg"
                isAccentedColors: true
                onClicked: {
                    root.updateValues()
                    root.model.updateProcessAndGlobalSettings(true)
                    jobSettings.addSettingsFromJob(root.model.currentListItem)
                    root.showDialog(QmlDialogTypes.DialogExportJobSettings)
                }
            }
            TextButton {
                id: quickPrintButton
                objectName: "quickPrintButton"
                readonly property bool printing: typeof manager !== "undefined" && manager !== null
                                                 && manager.isPrintingJob === true
                visible: root.allowPrint && !root.allowDirectPrint
                enabled: root.svgDocLoaded
                opacity: printing ? Global.veryLowOpacity : 1
                text: (root.hasRegistrationMarks ? "Pexo " : "") + qsTr("Quick Print")
                source: "qrc:/buttons/Print_Wht.svg"
                // A job with registration marks: the printer shrunk inside the mark.
                iconItem.scale: root.hasRegistrationMarks ? 0.7 : 1
                isAccentedColors: true
                onClicked: root.saveAndPrint()
                Image {
                    objectName: "quickPrintMarks"
                    visible: root.hasRegistrationMarks
                    x: quickPrintButton.iconItem.parent.x + quickPrintButton.iconItem.x
                    y: quickPrintButton.iconItem.parent.y + quickPrintButton.iconItem.y
                    width: quickPrintButton.iconItem.width
                    height: quickPrintButton.iconItem.height
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/buttons/Fiducial_Add_Wht.svg"
                }
                // On the bar, not in the dimmed button.
                LoadIcon {
                    objectName: "quickPrintSpinner"
                    parent: bottomBar
                    iconSize: quickPrintButton.height - 8
                    x: bottomButtons.x + quickPrintButton.x + (quickPrintButton.width - width) / 2
                    y: bottomButtons.y + quickPrintButton.y + (quickPrintButton.height - height) / 2
                    show: quickPrintButton.printing
                }
            }
        }
    }
}
