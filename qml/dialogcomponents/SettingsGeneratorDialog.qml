import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QmlSettingsGen 1.0
import QmlProcessTypes 1.0
import QmlHatchTypes 1.0
import QmlOriginCorners 1.0
import TrExpand 1.0
import GraphicsDisplay 1.0
import "../subcomponents"
import "qrc:/main/_globals.js" as Global

// The test-grid dialog: grid geometry, process type, the settings varied
// along X and Y with their ranges, constant values of the other settings,
// a live preview of the grid's artwork and, on Save, the generation of the
// test job through "settings_gen".
DialogTemplate {
    id: dialog
    title: qsTr("Job Generator")
    description: qsTr("Quick Sample Grid Generation")
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    preventEscape: false
    fillParent: false
    // Room for the property table's titles and value rows side by side.
    dialogWidth: 640 + expansion
    dialogHeight: 555
    saveEnable: saveEnabled

    // The active machine of "machs" when the program provides it; its model
    // number, capabilities and field answer every machine question below.
    // Without it (a dialog made on its own) the properties keep the values
    // they are given.
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    property int machineType: machine ? machine.type : 0
    property size fieldSize: machine ? machine.currentTableSize : Qt.size(32, 20)
    property int folderId: folderModel ? folderModel.currentId : -1
    property int subfolderId: subfolderModel ? subfolderModel.currentId : -1
    readonly property var folderModel: typeof foldersDropdown !== "undefined" ? foldersDropdown : null
    readonly property var subfolderModel: typeof subfoldersDropdown !== "undefined" ? subfoldersDropdown : null
    // Display units per inch, their text and decimals (inches when the
    // program provides no unit handler).
    property real unitMultiply: typeof unitHandler !== "undefined" ? unitHandler.unitMultiply : 1
    property string unitText: typeof unitHandler !== "undefined" ? unitHandler.unitShortText : "in"
    property int unitDecimals: typeof unitHandler !== "undefined" ? unitHandler.unitDecimals : 3
    property int expansion: {
        if (typeof translator === "undefined")
            return 0
        var e = translator.expandUI
        return e === TrExpand.EXPAND_MAX || e === TrExpand.EXPAND_FULL ? 95 : e === TrExpand.EXPAND_NONE ? 0 : 60
    }
    // Machine capabilities the entries depend on.
    property bool decimalSpeed: machine ? machine.typeAcceptsDecimalSpeed(machineType) : false
    property bool decimalPower: machine ? machine.typeAcceptsDecimalPower(machineType) : false
    property bool decimalFrequency: machine ? machine.typeAcceptsDecimalFrequency(machineType) : false
    // The highest frequency the machine's sources run (below 100 on some
    // fiber models): past it every cell would be cut at it.
    property int maxFrequency: machine && typeof machine.maxFrequency === "function"
                               ? machine.maxFrequency(machineType, machine.laserListText) : 100
    property bool hasCo2: machine ? machine.anyLaserCO2 : true
    property bool hasFiber: machine ? machine.anyLaserFiber : false
    property bool hasBlue: machine ? machine.anyLaserBlue : false
    // Both laser slots hold a source.
    property bool dualSource: machine ? (!machine.laser1Invalid && !machine.laser2Invalid) : false
    property bool waveformLaser: machine ? machine.anyLaserWaveform : false
    property int maxWaveform: machine ? machine.maxWaveform : 0
    property bool isSorvek: machine ? machine.isSorvek : false
    property bool isK5: machine ? machine.isK5 : false
    property bool isRpc: machine ? machine.isSorvekRpcMachine : false
    property bool allowsUnidirectional: machine ? machine.allowsUnidirectionalEngraving(machineType) : true
    property bool supportsEngrave: machine ? machine.supportsEngraveProcesses : true
    property bool supportsHatch: machine ? machine.supportsHatchingProcesses : true
    property bool autofocusAllowed: machine ? !(machine.isQuorvi || machine.isPazu) : true
    property real minFocus: machine ? machine.minTableFocus(machineType) : 0
    // A table-top model (as the machine reports itself) has less travel.
    property real maxFocus: machine ? machine.maxTableFocus(machineType, machine.currentTableSize,
                                                            !!machine.rpcCapabilities.isTableTop) : 5
    property var standardResolutions: machine ? machine.standardResolutions(machineType) : [75, 150, 300, 600, 1200]
    property real minResolution: machine ? machine.minimumAcceptedResolution(machineType) : 50
    property real maxResolution: machine ? machine.maximumAcceptedResolution(machineType) : 1200
    property bool freeResolution: machine ? machine.acceptsNonStandardResolutions(machineType) : true
    readonly property real startResolution: machine ? machine.nearestAcceptedResolution(machineType, 600) : 600

    // Laser selector values and texts of "manager".
    readonly property bool haveManager: typeof manager !== "undefined" && manager !== null
    readonly property int co2Value: haveManager ? manager.co2Int() : 0
    readonly property int fiberValue: haveManager ? manager.fiberInt() : 1
    readonly property int blueValue: haveManager ? manager.blueInt() : 2
    readonly property var laserOptions: {
        var list = []
        if (hasCo2)
            list.push({text: haveManager ? manager.co2String() : "CO2", value: co2Value})
        if (hasFiber)
            list.push({text: haveManager ? manager.fiberString() : "Fiber", value: fiberValue})
        if (hasBlue)
            list.push({text: haveManager ? manager.blueString() : "Blue", value: blueValue})
        return list
    }
    // The chosen laser; without a choice the machine's only source kind, or
    // CO2 (a fiber-only machine engraves with its fiber laser).
    readonly property int laserSelection: {
        if (laserRowShown && laserBox.currentIndex >= 0 && laserBox.currentIndex < laserOptions.length)
            return laserOptions[laserBox.currentIndex].value
        if (laserOptions.length === 1)
            return laserOptions[0].value
        return co2Value
    }
    // The field sizes offered (inches) and the one passed on.
    readonly property var fieldOptions: {
        if (isK5)
            return [{text: qsTr("Small"), size: Qt.size(4, 4)}, {text: qsTr("Medium"), size: Qt.size(16, 16)},
                    {text: qsTr("Large"), size: Qt.size(24, 24)}]
        var sizes = machine ? machs.tableSizeOptionsFromType(machineType) : []
        var list = []
        for (var i = 0; i < sizes.length; ++i)
            list.push({text: Number((sizes[i].width * unitMultiply).toFixed(2)) + " x "
                             + Number((sizes[i].height * unitMultiply).toFixed(2)) + " " + unitText, size: sizes[i]})
        return list
    }
    // A K5's field is the one chosen (the row is hidden only while the grid
    // is placed at the top left). Any other machine offers no choice: its
    // grid is made for the table it has now, not for the first table size
    // of its model (a galvo set to its larger field had its grid centred on
    // the smaller one, off the middle of the field it marks).
    readonly property size chosenFieldSize: isK5 && fieldBox.currentIndex >= 0 && fieldBox.currentIndex < fieldOptions.length
                                            ? fieldOptions[fieldBox.currentIndex].size : fieldSize
    readonly property bool autoFocusOn: autofocusSelect.autoFocusOn
    readonly property int autoFocusType: autofocusSelect.autoFocusType
    readonly property bool thicknessAutofocus: autoFocusOn && autoFocusType === 0

    property string previewSvg: ""
    // The ranges and constants the operator has given, by input and setting
    // (kept while the dialog is open).
    readonly property var givenValues: ({})
    DitheringModel { id: ditheringModel }
    readonly property var ditheringNames: ditheringModel.getTextArray()

    // The process types the machine offers, in their fixed order.
    readonly property var processOptions: {
        var list = []
        if (supportsEngrave)
            list.push({text: qsTr("Engrave"), value: QmlProcessTypes.ProcessEngrave})
        if (supportsHatch)
            list.push({text: qsTr("Hatch"), value: QmlProcessTypes.ProcessHatching})
        list.push({text: qsTr("Vector"), value: QmlProcessTypes.ProcessVector})
        return list
    }
    readonly property int processType: processBox.currentIndex < 0 ? QmlProcessTypes.ProcessOff : processBox.currentValue
    // Rows shown by the machine and the choices (visibility of the controls
    // themselves also depends on the dialog being open).
    readonly property bool laserRowShown: dualSource && processType !== QmlProcessTypes.ProcessOff
    readonly property bool fieldRowShown: fieldOptions.length > 1 && positionBox.currentIndex === 0 && isK5
    readonly property bool resolutionRowShown: !isRpc && !isK5
    readonly property int hatchType: processType === QmlProcessTypes.ProcessHatching
                                     ? hatchBox.model[hatchBox.currentIndex].value : QmlHatchTypes.HatchSweep
    readonly property var xEntry: xBox.currentIndex < 0 ? null : xEntries[xBox.currentIndex]
    readonly property bool yGray: xEntry !== null && xEntry.secondAxisGray
    readonly property var yEntries: xEntries.filter(function(e) { return xEntry === null || (e.value !== xEntry.value && !e.secondAxisGray) })
    readonly property var yEntry: yGray || yBox.currentIndex < 0 || yBox.currentIndex >= yEntries.length ? null : yEntries[yBox.currentIndex]
    property var xEntries: buildEntries()
    // The axes keep the entry the operator chose when their lists are
    // rebuilt (another process type or laser, or another X for the Y list),
    // while it is still there; else they take the first.
    property string xChosen: ""
    property string yChosen: ""
    function indexOfText(list, text) {
        for (var i = 0; i < list.length; ++i)
            if (list[i].text === text)
                return i
        return -1
    }
    function keepChosenAxes() {
        var x = indexOfText(xEntries, xChosen)
        if (x >= 0 && xBox.currentIndex !== x)
            xBox.currentIndex = x
        if (!yGray) {
            var y = indexOfText(yEntries, yChosen)
            if (y >= 0 && yBox.currentIndex !== y)
                yBox.currentIndex = y
        }
    }
    onXEntriesChanged: Qt.callLater(keepChosenAxes)
    onYEntriesChanged: Qt.callLater(keepChosenAxes)

    function entry(text, value, min, max, defaultMin, defaultMax, decimals, unit, extra) {
        var e = {text: text, value: value, min: min, max: max, defaultMin: defaultMin, defaultMax: defaultMax,
                 decimal: decimals, unit: unit, secondAxisGray: false, adjustForUnits: false, list: [], type: "text", step: 1,
                 onlyEnableWithAutoFocus: false}
        for (var k in extra)
            e[k] = extra[k]
        return e
    }

    function buildEntries() {
        var engrave = processType === QmlProcessTypes.ProcessEngrave
        var hatch = processType === QmlProcessTypes.ProcessHatching
        var fiber = laserSelection === fiberValue
        var list = []
        list.push(entry(qsTr("Speed"), QmlSettingsGen.Speed, decimalSpeed ? 0.01 : 1, 100, 1, 100, decimalSpeed ? 2 : 0, "%",
                        {type: "slider", step: 5}))
        list.push(entry(qsTr("Power"), QmlSettingsGen.Power, 0, 100, 1, 100, decimalPower ? 2 : 0, "%", {type: "slider", step: 5}))
        if (!engrave || fiber)
            list.push(entry(qsTr("Frequency"), QmlSettingsGen.Freq, 1, maxFrequency, 1, maxFrequency, decimalFrequency ? 2 : 0, "%",
                            {type: "slider", step: 5}))
        if (waveformLaser && (!dualSource || fiber))
            list.push(entry(qsTr("Wave"), QmlSettingsGen.Waveform, 0, maxWaveform, 0, maxWaveform, 0, "", {type: "slider"}))
        list.push(entry(qsTr("Thickness"), QmlSettingsGen.Thickness, minFocus, maxFocus, 0, 1, unitDecimals, unitText,
                        {adjustForUnits: true, onlyEnableWithAutoFocus: true}))
        if (engrave && (isRpc || isK5) && standardResolutions.length > 0)
            list.push(entry(qsTr("Resolution"), QmlSettingsGen.Resolution, minResolution, maxResolution,
                            standardResolutions[0], standardResolutions[standardResolutions.length - 1], 0, "",
                            {list: standardResolutions, type: "slider"}))
        if (engrave)
            list.push(entry(qsTr("Dithering"), QmlSettingsGen.Dithering, 0, 0, 0, 0, 0, "",
                            {secondAxisGray: true, list: ditheringNames, type: "dropdown"}))
        if (hatch && hatchType !== QmlHatchTypes.HatchOutline && hatchType !== QmlHatchTypes.HatchNone) {
            var spacing = generator ? generator.defaultValueForVaryType(QmlSettingsGen.HatchSpacing, machineType, processType)
                                    : 0.002
            list.push(entry(qsTr("Spacing"), QmlSettingsGen.HatchSpacing, 0.00001, 1.0, spacing / 2, spacing * 2, 5, unitText,
                            {adjustForUnits: true}))
            list.push(entry(qsTr("Angle"), QmlSettingsGen.HatchAngle, -360, 360, -90, 90, 2, qsTr("deg."), {}))
        }
        if (hatch)
            list.push(entry(qsTr("Passes"), QmlSettingsGen.HatchPasses, 1, 100, 1, 100, 0, "", {}))
        return list
    }

    function nearestStandard(v) {
        var best = v
        for (var i = 0; i < standardResolutions.length; ++i)
            if (i === 0 || Math.abs(standardResolutions[i] - v) < Math.abs(best - v))
                best = standardResolutions[i]
        return best
    }

    // A number as the operator types it: in the locale's form (its decimal
    // sign and digits, as the fields show it), else with a point or a comma.
    function number(text) {
        var v = NaN
        try { v = Number.fromLocaleString(Qt.locale(), String(text).trim()) } catch (e) { }
        if (isNaN(v))
            v = Number(String(text).replace(",", "."))
        return isNaN(v) ? undefined : v
    }
    // A whole number as the operator types it (the locale's digits too), or
    // undefined.
    function whole(text) {
        var v = number(text)
        return v !== undefined && Math.floor(v) === v ? v : undefined
    }
    // Shown with the locale's decimal character, as the operator types it.
    function shown(v) { return String(Number(v.toFixed(6))).replace(".", Qt.locale().decimalPoint) }

    function effectiveName() {
        if (nameField.text.length > 0)
            return nameField.text
        if (xEntry === null)
            return ""
        if (yGray)
            return qsTr("Generated X: %1").arg(xEntry.text)
        var x = qsTr("%1 (%2-%3)").arg(xEntry.text).arg(xMin.text).arg(xMax.text)
        var y = yEntry === null ? "" : qsTr("%1 (%2-%3)").arg(yEntry.text).arg(yMin.text).arg(yMax.text)
        return qsTr("Generated X: %1 / Y: %2").arg(x).arg(y)
    }

    // The arguments of getArtwork after the machine type, or null.
    function generatorInfo() {
        if (processType === QmlProcessTypes.ProcessOff || xEntry === null || (!yGray && yEntry === null)) {
            console.error("Cannot generate settings, invalid selection.", processType !== QmlProcessTypes.ProcessOff,
                          xEntry !== null, yEntry !== null, yGray)
            return null
        }
        var minX = xEntry.type === "dropdown" ? 0 : xMin.value()
        var maxX = xEntry.type === "dropdown" ? 0 : xMax.value()
        // Counts in the operator's digits: read as another script's digits
        // they were no number, and the grid asked for had no rows at all.
        var rows = whole(rowsField.text)
        var columns = yGray ? 1 : whole(columnsField.text)
        var cycles = whole(cyclesField.text)
        if (rows === undefined || columns === undefined || cycles === undefined) {
            console.error("Cannot generate settings, invalid values.", yGray, columnsField.text, rowsField.text, cyclesField.text)
            return null
        }
        var minY, maxY, varyY
        if (yGray) {
            varyY = QmlSettingsGen.GrayValue
            minY = 1 / (rows + 1)
            maxY = 1 - 1 / (rows + 1)
        } else {
            varyY = yEntry.value
            minY = yMin.value()
            maxY = yMax.value()
            if (minX === undefined || maxX === undefined || minY === undefined || maxY === undefined) {
                console.error("Cannot generate settings, invalid values.", yGray, minX, maxX, minY, maxY)
                return null
            }
        }
        var remaining = {}
        for (var i = 0; i < remainingRepeater.count; ++i) {
            var row = remainingRepeater.itemAt(i)
            if (!row) {
                console.warn("Settings generator may not function correctly because a remaining-settings item was not fully loaded")
                continue
            }
            if (row.included)
                remaining[String(row.vary)] = row.value()
        }
        var size = number(sizeField.text) / unitMultiply
        var spacing = number(spacingField.text) / unitMultiply
        return [effectiveName(), autoFocusOn, autoFocusType, processType, cycles,
                Math.round(resolutionSlider.value), vectorGridSwitch.checked, unidirectionalSwitch.checked, hatchType, laserSelection,
                xEntry.value, minX, maxX, varyY, minY, maxY, remaining,
                size, size, spacing, spacing, columns, rows]
    }

    function refreshPreview() {
        var info = generatorInfo()
        if (info === null || !generator)
            return
        previewSvg = generator.getArtwork.apply(generator, [machineType].concat(info))
    }
    function requestPreview(ms) {
        previewTimer.interval = previewTimer.running ? Math.min(previewTimer.interval, ms) : ms
        previewTimer.restart()
    }

    function save() {
        var info = generatorInfo()
        if (info === null || !generator)
            return false
        // generate: machine, field, name, autofocus pair, folder, subfolder, anchor, then the rest.
        generator.generate(machineType, chosenFieldSize, info[0], info[1], info[2], folderId, subfolderId, gridAnchor,
                              info[3], info[4], info[5], info[6], info[7], info[8], info[9], info[10], info[11], info[12],
                              info[13], info[14], info[15], info[16], info[17], info[18], info[19], info[20], info[21], info[22])
    }
    // Called by the dialog frame; this dialog has nothing to do for them.
    function loaded(data) {}
    function saveAs() {}
    function importMaterial() {}
    function cancel() {}
    onProcessTypeChanged: requestPreview(10)
    onXEntryChanged: requestPreview(10)
    onYEntryChanged: requestPreview(10)

    // The job manager's generator; a program without one (the dashboard) can
    // show the dialog but not generate.
    readonly property var generator: typeof settings_gen !== "undefined" ? settings_gen : null
    // A length typed in the operator's unit: a number above 0 (or 0 where
    // that is allowed) up to `top`. An emptied field is no length: it would
    // be read as 0, a grid of cells of no size.
    function lengthTyped(text, top, zeroAllowed) {
        var v = String(text).length > 0 ? number(text) : undefined
        return v !== undefined && (zeroAllowed ? v >= 0 : v > 0) && v <= top * (1 + 1e-9)
    }
    // Every value the grid is made of is there and within its limits: Save
    // would otherwise close the dialog on a grid that is never made, or on
    // one of other values than those shown.
    readonly property bool valuesComplete: lengthTyped(sizeField.text, 5 * unitMultiply, false)
                                           && lengthTyped(spacingField.text, unitMultiply, true)
                                           && xMin.valid && xMax.valid && (yGray || (yMin.valid && yMax.valid))
                                           && axisUsable(xEntry) && (yGray || axisUsable(yEntry))
                                           && constantsWithinLimits()
    // A setting that is laid out only while auto focus works from the
    // material's thickness: without it the machine focuses on none of the
    // thicknesses across, and the grid is refused once the dialog has closed.
    function axisUsable(e) {
        return e === null || !e.onlyEnableWithAutoFocus || thicknessAutofocus
    }
    // The constant settings the grid is made with are within their limits
    // too: one past them (a focus past the table's travel, a waveform the
    // laser does not have) would reach the machine as typed.
    function constantsWithinLimits() {
        for (var i = 0; i < remainingRepeater.count; ++i) {
            var row = remainingRepeater.itemAt(i)
            if (row && row.included && row.enabled && !row.valid)
                return false
        }
        return true
    }
    // The cycles too: 0 or an emptied field is no number of cycles, and the
    // grid would be refused once the dialog had closed.
    readonly property bool formComplete: effectiveName().length > 0 && columnsField.acceptableInput && rowsField.acceptableInput
                                         && cyclesField.acceptableInput && valuesComplete
    // Where on the table the grid is placed.
    readonly property int gridAnchor: positionBox.currentIndex === 0 ? QmlOriginCorners.CenterCenter : QmlOriginCorners.TopLeft
    // The generator's own answer to the grid as it stands (the machine's
    // table, the engine's ranges, its count of hatch lines, the machine's
    // limits): a grid it refuses was only refused once Save had closed the
    // dialog and its values were gone. Its text is shown and Save held until
    // it is mended.
    readonly property string engineRefusal: {
        if (!generator || !formComplete)
            return ""
        var info = generatorInfo()
        return info === null ? "" : generator.refusal(machineType, chosenFieldSize, gridAnchor, info)
    }
    readonly property bool saveEnabled: !!generator && formComplete && engineRefusal.length === 0

    Timer {
        id: previewTimer
        interval: 100
        onTriggered: dialog.refreshPreview()
    }

    Component.onCompleted: {
        if (folderModel) {
            folderModel.setPurposeInt(0)
            if (subfolderModel)
                subfolderModel.setPurposeInt(0)
            folderModel.requestRefresh()
            folderBox.currentIndex = folderModel.currentIndex
            // The subfolders of that folder, with the list's open group
            // chosen: left as another dialog had them (or empty), the job
            // went to a subfolder of some other folder, or to none.
            if (subfolderModel) {
                subfolderModel.requestRefresh()
                subfolderBox.currentIndex = subfolderModel.currentIndex
            }
        }
    }

    // The process type kept by its text when the machine's list changes.
    property string processText: ""
    onProcessOptionsChanged: {
        var keep = -1, hatch = -1
        for (var i = 0; i < processOptions.length; ++i) {
            if (processOptions[i].text === processText)
                keep = i
            if (processOptions[i].value === QmlProcessTypes.ProcessHatching)
                hatch = i
        }
        processBox.currentIndex = keep >= 0 ? keep : hatch >= 0 ? hatch : 0
    }

    // The destination folder and subfolder, from the program's job folders.
    RowLayout {
        id: folderRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        visible: dialog.folderModel !== null
        Label { text: qsTr("Folder") }
        ComboBox {
            id: folderBox
            objectName: "folderBox"
            // Wide enough for the chosen folder's name ("Uncategorized Jobs").
            Layout.preferredWidth: Math.max(150, Math.ceil(folderBoxText.advanceWidth) + 55)
            TextMetrics { id: folderBoxText; font: folderBox.font; text: folderBox.displayText }
            model: dialog.folderModel
            textRole: "Name"
            // Folders the lists add of their own show in the chosen language.
            displayText: Global.folderDisplayName(currentText)
            delegate: ItemDelegate {
                width: folderBox.width
                text: Global.folderDisplayName(model["Name"])
                highlighted: folderBox.highlightedIndex === index
            }
            onActivated: {
                dialog.folderModel.currentIndex = index
                if (dialog.subfolderModel) {
                    dialog.subfolderModel.requestRefresh()
                    subfolderBox.currentIndex = dialog.subfolderModel.currentIndex
                }
            }
        }
        Label { text: qsTr("Subfolder") }
        ComboBox {
            id: subfolderBox
            objectName: "subfolderBox"
            // Wide enough for the chosen folder's name ("Uncategorized Jobs").
            Layout.preferredWidth: Math.max(150, Math.ceil(subfolderBoxText.advanceWidth) + 55)
            TextMetrics { id: subfolderBoxText; font: subfolderBox.font; text: subfolderBox.displayText }
            model: dialog.subfolderModel
            textRole: "Name"
            // Folders the lists add of their own show in the chosen language.
            displayText: Global.folderDisplayName(currentText)
            delegate: ItemDelegate {
                width: subfolderBox.width
                text: Global.folderDisplayName(model["Name"])
                highlighted: subfolderBox.highlightedIndex === index
            }
            onActivated: dialog.subfolderModel.currentIndex = index
        }
    }
    RowLayout {
        anchors.top: folderRow.visible ? folderRow.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        ColumnLayout {
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            Layout.fillHeight: true
            Label { text: qsTr("Name") }
            TextField { id: nameField; objectName: "nameField"; Layout.fillWidth: true }
            Label { text: qsTr("Grid Properties"); font.bold: true; Layout.fillWidth: true; wrapMode: Text.Wrap }
            GridLayout {
                columns: 2
                Label { text: qsTr("Element Size") }
                TextField { id: sizeField; objectName: "sizeField"; Layout.fillWidth: true; Layout.preferredWidth: 80; text: dialog.shown(0.25 * unitMultiply)
                            validator: DoubleValidator { bottom: 0; top: 5 * unitMultiply } }
                Label { text: qsTr("Spacing") }
                TextField { id: spacingField; objectName: "spacingField"; Layout.fillWidth: true; Layout.preferredWidth: 80; text: dialog.shown(0.05 * unitMultiply)
                            validator: DoubleValidator { bottom: 0; top: unitMultiply } }
                Label { text: qsTr("Columns") }
                TextField { id: columnsField; objectName: "columnsField"; Layout.fillWidth: true; Layout.preferredWidth: 80; text: "10"; enabled: !dialog.yGray
                            validator: IntValidator { bottom: 1; top: 25 }
                            onTextEdited: dialog.requestPreview(1000) }
                Label { text: qsTr("Rows") }
                TextField { id: rowsField; objectName: "rowsField"; Layout.fillWidth: true; Layout.preferredWidth: 80; text: "10"
                            validator: IntValidator { bottom: 1; top: 25 }
                            onTextEdited: dialog.requestPreview(1000) }
            }
            Label {
                objectName: "refusalLabel"
                Layout.fillWidth: true
                visible: text.length > 0
                text: dialog.engineRefusal
                color: typeof colors !== "undefined" ? colors.talvexRed : "red"
                wrapMode: Text.Wrap
            }
            // The grid's artwork, fitted into the panel; it only shows.
            CamGraphicsDisplayBase {
                id: preview
                objectName: "preview"
                Layout.fillWidth: true
                Layout.fillHeight: true
                info.userMode: GraphicsDisplayInfo.MODE_NO_INTERACTION
                viewRulers: false
                nominalZoomMargins: 0
                fitZoomMargins: 0
                backgroundColor: "transparent"
                borderColor: "transparent"
                onSvgChanged: zoomToFit()
                Connections {
                    target: dialog
                    function onPreviewSvgChanged() { preview.loadSvgFromString(dialog.previewSvg, true) }
                }
            }
        }
        ScrollView {
            id: propertyTable
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            QQC2.ScrollBar.vertical.policy: QQC2.ScrollBar.AlwaysOn
            GridLayout {
                objectName: "propertyGrid"
                width: propertyTable.availableWidth
                columns: 2
                Label { text: qsTr("Auto Focus") }
                // The shared selector: thickness autofocus (type 0), and plunger
                // autofocus (type 1) on the machines that take the plunger.
                AutoFocusSelect { id: autofocusSelect; objectName: "autofocusSelect"; enabled: dialog.autofocusAllowed }
                Label { text: qsTr("Output Position") }
                ComboBox { id: positionBox; objectName: "positionBox"; model: [qsTr("Center"), qsTr("Top-Left")] }
                Label { text: qsTr("Field Size"); visible: fieldBox.visible }
                ComboBox {
                    id: fieldBox
                    objectName: "fieldBox"
                    visible: dialog.fieldRowShown
                    textRole: "text"
                    model: dialog.fieldOptions
                    // Medium on a K5, else the first table size; the size
                    // chosen while it is offered again (the machine list
                    // read again made the list anew).
                    property string chosen: ""
                    onActivated: chosen = textAt(index)
                    onModelChanged: {
                        var kept = dialog.indexOfText(dialog.fieldOptions, chosen)
                        currentIndex = kept >= 0 ? kept : dialog.isK5 ? 1 : 0
                    }
                    currentIndex: dialog.isK5 ? 1 : 0
                }
                Label { text: qsTr("Process Type") }
                ComboBox {
                    id: processBox
                    objectName: "processBox"
                    textRole: "text"
                    valueRole: "value"
                    model: dialog.processOptions
                    currentIndex: 1
                    onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < dialog.processOptions.length)
                                               dialog.processText = dialog.processOptions[currentIndex].text
                }
                Label { text: qsTr("Cycles") }
                TextField { id: cyclesField; objectName: "cyclesField"; text: "1"; validator: IntValidator { bottom: 1; top: 1000 } }
                Label { text: qsTr("Laser"); visible: laserRow.visible }
                Item {
                    id: laserRow
                    visible: dialog.laserRowShown
                    implicitWidth: laserBox.implicitWidth
                    implicitHeight: laserBox.implicitHeight
                    // The laser chosen stays chosen when the list is made
                    // anew (the machine list read again), while offered.
                    ComboBox { id: laserBox; objectName: "laserBox"; textRole: "text"; model: dialog.laserOptions
                               property string chosen: ""
                               onActivated: chosen = textAt(index)
                               onModelChanged: {
                                   var kept = dialog.indexOfText(dialog.laserOptions, chosen)
                                   if (kept >= 0)
                                       currentIndex = kept
                               } }
                }
                Label { text: qsTr("X Axis") }
                ComboBox { id: xBox; objectName: "xBox"; textRole: "text"; model: dialog.xEntries
                           onActivated: dialog.xChosen = textAt(index)
                           Layout.preferredWidth: Math.max(140, Math.ceil(xBoxText.advanceWidth) + 55)
                           TextMetrics { id: xBoxText; font: xBox.font; text: xBox.displayText } }
                Label { text: qsTr("Min"); visible: dialog.xEntry !== null && dialog.xEntry.type !== "dropdown" }
                SettingsGeneratorDialogMinMaxInput { id: xMin; objectName: "xMin"; entry: dialog.xEntry; unitMultiply: dialog.unitMultiply
                                                     enabled: dialog.axisUsable(dialog.xEntry)
                                                     memory: dialog.givenValues; memoryKey: "xMin"
                                                     initialValue: dialog.xEntry ? dialog.xEntry.defaultMin : 0 }
                Label { text: qsTr("Max"); visible: dialog.xEntry !== null && dialog.xEntry.type !== "dropdown" }
                SettingsGeneratorDialogMinMaxInput { id: xMax; objectName: "xMax"; entry: dialog.xEntry; unitMultiply: dialog.unitMultiply
                                                     enabled: dialog.axisUsable(dialog.xEntry)
                                                     memory: dialog.givenValues; memoryKey: "xMax"
                                                     initialValue: dialog.xEntry ? dialog.xEntry.defaultMax : 0 }
                Label { text: qsTr("Y Axis") }
                ComboBox { id: yBox; objectName: "yBox"; textRole: "text"; model: dialog.yGray ? [{text: qsTr("Grayscale")}] : dialog.yEntries
                           enabled: !dialog.yGray; currentIndex: 0
                           onActivated: if (!dialog.yGray) dialog.yChosen = textAt(index)
                           Layout.preferredWidth: Math.max(140, Math.ceil(yBoxText.advanceWidth) + 55)
                           TextMetrics { id: yBoxText; font: yBox.font; text: yBox.displayText } }
                Label { text: qsTr("Min"); visible: dialog.yEntry !== null }
                SettingsGeneratorDialogMinMaxInput { id: yMin; objectName: "yMin"; entry: dialog.yEntry; unitMultiply: dialog.unitMultiply
                                                     enabled: dialog.axisUsable(dialog.yEntry)
                                                     memory: dialog.givenValues; memoryKey: "yMin"
                                                     initialValue: dialog.yEntry ? dialog.yEntry.defaultMin : 0 }
                Label { text: qsTr("Max"); visible: dialog.yEntry !== null }
                SettingsGeneratorDialogMinMaxInput { id: yMax; objectName: "yMax"; entry: dialog.yEntry; unitMultiply: dialog.unitMultiply
                                                     enabled: dialog.axisUsable(dialog.yEntry)
                                                     memory: dialog.givenValues; memoryKey: "yMax"
                                                     initialValue: dialog.yEntry ? dialog.yEntry.defaultMax : 0 }
                Label { text: qsTr("Resolution"); visible: resolutionRow.visible }
                RowLayout {
                    id: resolutionRow
                    visible: dialog.resolutionRowShown
                    // The row takes the width of its cell, as the minimum and
                    // maximum rows do: the slider gives way, the field keeps
                    // room for its number.
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    Layout.maximumWidth: 220
                    Slider {
                        id: resolutionSlider
                        objectName: "resolutionSlider"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 40
                        Layout.preferredWidth: 120
                        from: dialog.minResolution
                        to: dialog.maxResolution
                        value: dialog.startResolution
                        // Without free values the slider stops at the standard resolutions.
                        onMoved: if (!dialog.freeResolution) value = dialog.nearestStandard(value)
                    }
                    TextField {
                        objectName: "resolutionField"
                        Layout.preferredWidth: 70
                        Layout.minimumWidth: 50
                        enabled: dialog.freeResolution
                        text: String(Math.round(resolutionSlider.value))
                        validator: IntValidator { bottom: Math.ceil(dialog.minResolution); top: Math.floor(dialog.maxResolution) }
                        onEditingFinished: resolutionSlider.value = Number(text)
                    }
                }
                Label { text: qsTr("Vector Grid"); visible: dialog.isSorvek }
                Switch { id: vectorGridSwitch; objectName: "vectorGridSwitch"; checked: true; visible: dialog.isSorvek }
                Repeater {
                    id: remainingRepeater
                    model: dialog.xEntries
                    delegate: SettingsGeneratorDialogConstValuePropertyRow {
                        readonly property int vary: modelData.value
                        objectName: "remaining_" + modelData.value
                        readonly property bool included: (dialog.xEntry === null || modelData.value !== dialog.xEntry.value)
                                                         && (dialog.yEntry === null || modelData.value !== dialog.yEntry.value)
                        visible: included
                        enabled: !modelData.onlyEnableWithAutoFocus || dialog.thicknessAutofocus
                        Layout.columnSpan: 2
                        title: modelData.text
                        entry: modelData
                        allowDropdown: true
                        unitMultiply: dialog.unitMultiply
                        memory: dialog.givenValues
                        memoryKey: "constant"
                        initialValue: dialog.generator ? dialog.generator.defaultValueForVaryType(modelData.value, dialog.machineType,
                                                                                                   dialog.processType) : 0
                        function value() { return input.value() }
                    }
                }
                Label { text: qsTr("Unidirectional"); visible: unidirectionalSwitch.visible }
                Switch { id: unidirectionalSwitch; objectName: "unidirectionalSwitch"
                         visible: dialog.allowsUnidirectional && dialog.processType === QmlProcessTypes.ProcessEngrave }
                Label { text: qsTr("Hatch Type"); visible: hatchBox.visible }
                ComboBox {
                    id: hatchBox
                    objectName: "hatchBox"
                    visible: dialog.processType === QmlProcessTypes.ProcessHatching
                    textRole: "text"
                    model: [{text: qsTr("Sweep"), value: QmlHatchTypes.HatchSweep},
                            {text: qsTr("S-Sweep"), value: QmlHatchTypes.HatchConnected},
                            {text: qsTr("Uni-Directional"), value: QmlHatchTypes.HatchUnidirection},
                            {text: qsTr("Outline"), value: QmlHatchTypes.HatchOutline}]
                }
            }
        }
    }
}
