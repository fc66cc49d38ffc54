import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QmlSettingsGen 1.0
import QmlProcessTypes 1.0
import QmlHatchTypes 1.0
import QmlOriginCorners 1.0

// The test-grid dialog: grid geometry, process type, the settings varied
// along X and Y with their ranges, constant values of the other settings,
// a live preview of the grid's artwork and, on Save, the generation of the
// test job through "settings_gen".
Dialog {
    id: dialog
    title: qsTr("Job Generator")
    standardButtons: Dialog.Save | Dialog.Cancel
    width: 550 + expansion
    height: 555

    // The active machine's model and field (inches); the destination folder.
    property int machineType: 0
    property size fieldSize: Qt.size(32, 20)
    property int folderId: -1
    property int subfolderId: -1
    // Display units per inch and their text (inches when no unit handler).
    property real unitMultiply: 1
    property string unitText: "in"
    property int expansion: 0
    // Machine capabilities the entries depend on.
    property bool decimalSpeed: false
    property bool decimalPower: false
    property bool decimalFrequency: false
    property bool hasFiber: false
    property int maxWaveform: 0
    property bool isSorvek: false
    property bool allowsUnidirectional: true

    property string previewSvg: ""
    readonly property var ditheringNames: [qsTr("None"), qsTr("Standard"), qsTr("Floyd Steinberg"), qsTr("Jarvis"),
                                           qsTr("Stucki"), qsTr("Bayer"), qsTr("Brighten")]

    readonly property int processType: processBox.currentIndex < 0 ? QmlProcessTypes.ProcessOff
                                                                   : processBox.model[processBox.currentIndex].value
    readonly property int hatchType: processType === QmlProcessTypes.ProcessHatching
                                     ? hatchBox.model[hatchBox.currentIndex].value : QmlHatchTypes.HatchSweep
    readonly property var xEntry: xBox.currentIndex < 0 ? null : xEntries[xBox.currentIndex]
    readonly property bool yGray: xEntry !== null && xEntry.secondAxisGray
    readonly property var yEntries: xEntries.filter(function(e) { return xEntry === null || (e.value !== xEntry.value && !e.secondAxisGray) })
    readonly property var yEntry: yGray || yBox.currentIndex < 0 || yBox.currentIndex >= yEntries.length ? null : yEntries[yBox.currentIndex]
    property var xEntries: buildEntries()

    function entry(text, value, min, max, defaultMin, defaultMax, decimals, unit, extra) {
        var e = {text: text, value: value, min: min, max: max, defaultMin: defaultMin, defaultMax: defaultMax,
                 decimal: decimals, unit: unit, secondAxisGray: false, adjustForUnits: false, list: []}
        for (var k in extra)
            e[k] = extra[k]
        return e
    }

    function buildEntries() {
        var engrave = processType === QmlProcessTypes.ProcessEngrave
        var hatch = processType === QmlProcessTypes.ProcessHatching
        var list = []
        list.push(entry(qsTr("Speed"), QmlSettingsGen.Speed, decimalSpeed ? 0.01 : 1, 100, 1, 100, decimalSpeed ? 2 : 0, "%", {}))
        list.push(entry(qsTr("Power"), QmlSettingsGen.Power, 0, 100, 1, 100, decimalPower ? 2 : 0, "%", {}))
        if (!engrave || hasFiber)
            list.push(entry(qsTr("Frequency"), QmlSettingsGen.Freq, 1, 100, 1, 100, decimalFrequency ? 2 : 0, "%", {}))
        if (maxWaveform > 0)
            list.push(entry(qsTr("Wave"), QmlSettingsGen.Waveform, 0, maxWaveform, 0, maxWaveform, 0, "", {}))
        list.push(entry(qsTr("Thickness"), QmlSettingsGen.Thickness, 0, 5, 0, 1, 3, unitText,
                        {adjustForUnits: true, onlyEnableWithAutoFocus: true}))
        if (engrave)
            list.push(entry(qsTr("Dithering"), QmlSettingsGen.Dithering, 0, 0, 0, 0, 0, "",
                            {secondAxisGray: true, list: ditheringNames}))
        if (hatch && hatchType !== QmlHatchTypes.HatchOutline && hatchType !== QmlHatchTypes.HatchNone) {
            var spacing = settings_gen.defaultValueForVaryType(QmlSettingsGen.HatchSpacing, machineType, processType)
            list.push(entry(qsTr("Spacing"), QmlSettingsGen.HatchSpacing, 0.00001, 1.0, spacing / 2, spacing * 2, 5, unitText,
                            {adjustForUnits: true}))
            list.push(entry(qsTr("Angle"), QmlSettingsGen.HatchAngle, -360, 360, -90, 90, 2, qsTr("deg."), {}))
        }
        if (hatch)
            list.push(entry(qsTr("Passes"), QmlSettingsGen.HatchPasses, 1, 100, 1, 100, 0, "", {}))
        return list
    }

    function number(text) {
        var v = Number(String(text).replace(",", "."))
        return isNaN(v) ? undefined : v
    }
    // A value as handed on: lengths in inches.
    function handedOn(e, text) {
        var v = number(text)
        if (v === undefined)
            return undefined
        return e.adjustForUnits ? v / unitMultiply : v
    }
    function shown(v) { return String(Number(v.toFixed(6))) }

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
        var minX = xEntry.value === QmlSettingsGen.Dithering ? 0 : handedOn(xEntry, xMin.text)
        var maxX = xEntry.value === QmlSettingsGen.Dithering ? 0 : handedOn(xEntry, xMax.text)
        var rows = parseInt(rowsField.text)
        var minY, maxY, varyY
        if (yGray) {
            varyY = QmlSettingsGen.GrayValue
            minY = 1 / (rows + 1)
            maxY = 1 - 1 / (rows + 1)
        } else {
            varyY = yEntry.value
            minY = handedOn(yEntry, yMin.text)
            maxY = handedOn(yEntry, yMax.text)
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
        return [effectiveName(), autofocusBox.checked, autofocusBox.checked ? 0 : 1, processType, parseInt(cyclesField.text),
                600, vectorGridSwitch.checked, unidirectionalSwitch.checked, hatchType, 0,
                xEntry.value, minX, maxX, varyY, minY, maxY, remaining,
                size, size, spacing, spacing, yGray ? 1 : parseInt(columnsField.text), rows]
    }

    function refreshPreview() {
        var info = generatorInfo()
        if (info === null)
            return
        previewSvg = settings_gen.getArtwork.apply(settings_gen, [machineType].concat(info))
    }
    function requestPreview(ms) {
        previewTimer.interval = previewTimer.running ? Math.min(previewTimer.interval, ms) : ms
        previewTimer.restart()
    }

    function save() {
        var info = generatorInfo()
        if (info === null)
            return
        var anchor = positionBox.currentIndex === 0 ? QmlOriginCorners.CenterCenter : QmlOriginCorners.TopLeft
        // generate: machine, field, name, autofocus pair, folder, subfolder, anchor, then the rest.
        settings_gen.generate(machineType, fieldSize, info[0], info[1], info[2], folderId, subfolderId, anchor,
                              info[3], info[4], info[5], info[6], info[7], info[8], info[9], info[10], info[11], info[12],
                              info[13], info[14], info[15], info[16], info[17], info[18], info[19], info[20], info[21], info[22])
    }
    onAccepted: save()
    onProcessTypeChanged: requestPreview(10)
    onXEntryChanged: requestPreview(10)
    onYEntryChanged: requestPreview(10)

    readonly property bool saveEnabled: effectiveName().length > 0 && columnsField.acceptableInput && rowsField.acceptableInput

    Timer {
        id: previewTimer
        interval: 100
        onTriggered: dialog.refreshPreview()
    }

    RowLayout {
        anchors.fill: parent
        ColumnLayout {
            Layout.preferredWidth: 200
            Label { text: qsTr("Name") }
            TextField { id: nameField; objectName: "nameField"; Layout.fillWidth: true }
            Label { text: qsTr("Grid Properties"); font.bold: true }
            GridLayout {
                columns: 2
                Label { text: qsTr("Element Size") }
                TextField { id: sizeField; objectName: "sizeField"; text: dialog.shown(0.25 * unitMultiply)
                            validator: DoubleValidator { bottom: 0; top: 5 * unitMultiply } }
                Label { text: qsTr("Spacing") }
                TextField { id: spacingField; objectName: "spacingField"; text: dialog.shown(0.05 * unitMultiply)
                            validator: DoubleValidator { bottom: 0; top: unitMultiply } }
                Label { text: qsTr("Columns") }
                TextField { id: columnsField; objectName: "columnsField"; text: "10"; enabled: !dialog.yGray
                            validator: IntValidator { bottom: 1; top: 25 }
                            onTextEdited: dialog.requestPreview(1000) }
                Label { text: qsTr("Rows") }
                TextField { id: rowsField; objectName: "rowsField"; text: "10"
                            validator: IntValidator { bottom: 1; top: 25 }
                            onTextEdited: dialog.requestPreview(1000) }
            }
            Image {
                objectName: "preview"
                Layout.fillWidth: true
                Layout.fillHeight: true
                fillMode: Image.PreserveAspectFit
                source: dialog.previewSvg.length > 0 ? "data:image/svg+xml;utf8," + encodeURIComponent(dialog.previewSvg) : ""
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            GridLayout {
                columns: 2
                Label { text: qsTr("Auto Focus") }
                CheckBox { id: autofocusBox; objectName: "autofocusBox" }
                Label { text: qsTr("Output Position") }
                ComboBox { id: positionBox; objectName: "positionBox"; model: [qsTr("Center"), qsTr("Top-Left")] }
                Label { text: qsTr("Process Type") }
                ComboBox {
                    id: processBox
                    objectName: "processBox"
                    textRole: "text"
                    model: [{text: qsTr("Engrave"), value: QmlProcessTypes.ProcessEngrave},
                            {text: qsTr("Hatch"), value: QmlProcessTypes.ProcessHatching},
                            {text: qsTr("Vector"), value: QmlProcessTypes.ProcessVector}]
                    currentIndex: 1
                }
                Label { text: qsTr("Cycles") }
                TextField { id: cyclesField; objectName: "cyclesField"; text: "1"; validator: IntValidator { bottom: 1; top: 1000 } }
                Label { text: qsTr("X Axis") }
                ComboBox { id: xBox; objectName: "xBox"; textRole: "text"; model: dialog.xEntries }
                Label { text: qsTr("Min"); visible: xMin.visible }
                TextField { id: xMin; objectName: "xMin"; visible: dialog.xEntry !== null && dialog.xEntry.list.length === 0
                            text: dialog.xEntry ? dialog.shown(dialog.xEntry.defaultMin * (dialog.xEntry.adjustForUnits ? unitMultiply : 1)) : "" }
                Label { text: qsTr("Max"); visible: xMax.visible }
                TextField { id: xMax; objectName: "xMax"; visible: xMin.visible
                            text: dialog.xEntry ? dialog.shown(dialog.xEntry.defaultMax * (dialog.xEntry.adjustForUnits ? unitMultiply : 1)) : "" }
                Label { text: qsTr("Y Axis") }
                ComboBox { id: yBox; objectName: "yBox"; textRole: "text"; model: dialog.yGray ? [{text: qsTr("Grayscale")}] : dialog.yEntries
                           enabled: !dialog.yGray; currentIndex: 0 }
                Label { text: qsTr("Min"); visible: yMin.visible }
                TextField { id: yMin; objectName: "yMin"; visible: dialog.yEntry !== null
                            text: dialog.yEntry ? dialog.shown(dialog.yEntry.defaultMin * (dialog.yEntry.adjustForUnits ? unitMultiply : 1)) : "" }
                Label { text: qsTr("Max"); visible: yMax.visible }
                TextField { id: yMax; objectName: "yMax"; visible: yMin.visible
                            text: dialog.yEntry ? dialog.shown(dialog.yEntry.defaultMax * (dialog.yEntry.adjustForUnits ? unitMultiply : 1)) : "" }
                Label { text: qsTr("Vector Grid"); visible: dialog.isSorvek }
                Switch { id: vectorGridSwitch; objectName: "vectorGridSwitch"; checked: true; visible: dialog.isSorvek }
                Repeater {
                    id: remainingRepeater
                    model: dialog.xEntries
                    delegate: RowLayout {
                        readonly property int vary: modelData.value
                        objectName: "remaining_" + modelData.value
                        readonly property bool included: (dialog.xEntry === null || modelData.value !== dialog.xEntry.value)
                                                         && (dialog.yEntry === null || modelData.value !== dialog.yEntry.value)
                        visible: included
                        enabled: !modelData.onlyEnableWithAutoFocus || autofocusBox.checked
                        Layout.columnSpan: 2
                        function value() {
                            if (modelData.list.length > 0)
                                return choice.currentIndex
                            return dialog.handedOn(modelData, field.text)
                        }
                        Label { text: modelData.text }
                        TextField {
                            id: field
                            visible: modelData.list.length === 0
                            text: dialog.shown(settings_gen.defaultValueForVaryType(modelData.value, dialog.machineType, dialog.processType)
                                               * (modelData.adjustForUnits ? unitMultiply : 1))
                        }
                        ComboBox { id: choice; visible: modelData.list.length > 0; model: modelData.list }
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
