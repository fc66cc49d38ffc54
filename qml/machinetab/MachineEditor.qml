import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/subcomponents" as Sub

// Edits the current machine of the list: name, connection, serial number,
// field size, laser sources and camera add-on.
Item {
    id: editor

    // Dialog types of the main view.
    readonly property int dialogUpgradeFirmware: 2
    readonly property int dialogUploadPrintFile: 3
    readonly property int dialogCalibration: 19
    readonly property int dialogGalvoControl: 29
    readonly property int dialogMachineAdvancedOptions: 33
    readonly property int typeGalvo24: 12
    readonly property int typeSorvek32R7: 10
    readonly property int typeSorvek40R7: 11

    property int machineId: -1
    property string machineName: ""
    property int printerType: 0
    property string printerName: ""
    property string printerIP: ""
    // The machine's columns as they were when the editor showed it (texts;
    // "TableSizeOption" the option of its field, -1 for none): a save stores
    // only what the editor holds otherwise, so that a value changed
    // elsewhere meanwhile (the address the machine announced at another
    // place, the field its lens reported to the dashboard) is not set back
    // by a save of other changes.
    property var shownValues: ({})
    readonly property var savedColumns: ["Name", "PrintingType", "PrinterName", "IPAddress", "SerialNumber", "Type",
                                         "LaserType_1", "LaserPower_1", "LaserType_2", "LaserPower_2", "CameraEnabled"]
    property string serialNumber: ""
    property int machineSeries: machs.seriesFromType(machineType)
    property int machineDriver: machs.driverFromType(machineType)
    property int machineType: 16
    property size tableSize: machs.defaultTableSizeFromType(machineType)
    property bool co2Available: false
    property bool fiberAvailable: false
    property bool blueAvailable: false
    property string laserType1: ""
    property string laserPower1: ""
    property string laserType2: ""
    property string laserPower2: ""
    property bool loadingNewMachine: false
    property bool hasUpdates: false
    // Whether the operator chose a field size since the machine was loaded.
    property bool fieldSizeChosen: false
    // A stored source ({type, power}) that the selector's list does not
    // offer (a machine found on the network may name one): kept as stored
    // until the operator chooses another, not replaced by the list's first
    // entry at the next save.
    property var keptSource1: null
    property var keptSource2: null

    readonly property bool isRpcType: machs.isSorvekRpcMachine(machineType)
    readonly property bool isDualSource: machs.typeAllowsDualSource(machineType)
    readonly property var tableSizeOptions: machs.tableSizeOptionsFromType(machineType)
    readonly property bool showsSerialNumber: machs.isSorvek(machineType) || machs.isK5(machineType) || isRpcType
    readonly property bool showsCameraSwitch: machineType === typeSorvek32R7 || machineType === typeSorvek40R7
    // The name as stored: another machine's name cannot be taken.
    property string storedName: ""
    readonly property bool nameTaken: machineName !== storedName && machs.machineHasName(machineName)
    // An address the field shows in red reaches no machine: it is not saved.
    readonly property bool addressValid: printerType !== 0 || printerIP === "" || ipField.addressValid
    readonly property bool machineValid: machineName !== "" && !nameTaken && (symbolValid(laserPower1) || symbolValid(laserPower2))
    readonly property bool canSave: machineValid && addressValid
    readonly property var laserKinds: {
        var kinds = []
        if (!isDualSource || co2Available) {
            if (co2Available || firstKindChoiceShown) kinds.push(manager.co2String())
        }
        if (!isDualSource && fiberAvailable) kinds.push(manager.fiberString())
        if (!isDualSource && blueAvailable && manager.blueLasersEnabled) kinds.push(manager.blueString())
        return kinds
    }
    readonly property bool firstKindChoiceShown: !isDualSource
        && ((co2Available ? 1 : 0) + (fiberAvailable ? 1 : 0) + (blueAvailable && manager.blueLasersEnabled ? 1 : 0)) > 1
    readonly property var secondKinds: {
        var kinds = []
        if (fiberAvailable) kinds.push(manager.fiberString())
        if (blueAvailable && manager.blueLasersEnabled) kinds.push(manager.blueString())
        return kinds
    }

    signal changed()

    function symbolValid(symbol) {
        return symbol !== "" && (!isNaN(Number(symbol)) || symbol.indexOf(manager.waveformSymbol()) >= 0)
    }

    function laserEntries(kind) {
        var lasers = kind === manager.co2String() ? machs.supportedCO2Lasers(machineType)
                   : kind === manager.fiberString() ? machs.supportedFiberLasers(machineType)
                   : machs.supportedBlueLasers(machineType)
        var entries = []
        if (isDualSource)
            entries.push({ text: qsTr("Not Installed"), value: "0" })
        for (var i = 0; i < lasers.length; ++i)
            entries.push({ text: lasers[i].friendlyName, value: lasers[i].symbolName })
        return entries
    }

    // The power choices' texts are made in the language of the moment: when
    // the language changes they are made again, the choices kept.
    property string power1Kind: ""
    property string power2Kind: ""
    function retranslateLaserEntries() {
        var first = power1.currentIndex, second = power2.currentIndex
        if (power1.model.length > 0)
            power1.model = laserEntries(power1Kind)
        power1.currentIndex = first
        if (power2.model.length > 0)
            power2.model = laserEntries(power2Kind)
        power2.currentIndex = second
    }
    Connections {
        target: typeof translator !== "undefined" ? translator : null
        function onSignal_languageUpdated() { editor.retranslateLaserEntries() }
    }

    // A drop-down wide enough for its longest entry (translations of "Not
    // Installed" are longer than the standard width).
    FontMetrics { id: comboMetrics; font: power1.font }
    function comboWidth(box, entries, role) {
        var widest = 0
        for (var i = 0; i < entries.length; ++i)
            widest = Math.max(widest, comboMetrics.advanceWidth(String(role ? entries[i][role] : entries[i])))
        var content = box.contentItem
        return Math.max(box.implicitBackgroundWidth, Math.ceil(widest) + box.leftPadding + box.rightPadding
                        + (content ? content.leftPadding + content.rightPadding : 0) + 2)
    }

    // The stored source when the list of that kind does not offer it.
    function unofferedSource(type, power, kind, entries) {
        if (power === "" || power === "0")
            return null
        if (type === kind)
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].value === power)
                    return null
        return { type: type, power: power }
    }

    function indexOfValue(entries, value) {
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].value === value)
                return i
        return 0
    }

    function sizeText(size) {
        return (size.width * unitHandler.unitMultiply).toFixed(2) + " x "
               + (size.height * unitHandler.unitMultiply).toFixed(2) + " " + unitHandler.unitShortText
    }

    function markChanged() {
        if (!loadingNewMachine)
            hasUpdates = true
    }

    function rowText(row, key) {
        var value = row.get(key)
        return value === undefined || value === null ? "" : String(value)
    }

    function updateMachineInfo() {
        loadingNewMachine = true
        var row = machs.currentItem
        var shown = {}
        for (var i = 0; i < savedColumns.length; ++i)
            shown[savedColumns[i]] = rowText(row, savedColumns[i])
        machineId = Number(row.get("ID"))
        machineName = "-->"
        machineName = rowText(row, "Name")
        storedName = machineName
        serialNumber = "-->"
        serialNumber = rowText(row, "SerialNumber")
        machineType = Number(row.get("Type"))
        printerType = isRpcType ? 0 : Number(row.get("PrintingType"))
        printerName = rowText(row, "PrinterName")
        printerIP = rowText(row, "IPAddress")
        var active = machs.activeMachine
        tableSize = active ? active.currentTableSize : machs.defaultTableSizeFromType(machineType)
        cameraBox.checked = Number(row.get("CameraEnabled")) === 1 || (active !== null && active.camEnabled)
        co2Available = machs.supportsCO2Lasers(machineType)
        fiberAvailable = machs.supportsFiberLasers(machineType)
        blueAvailable = machs.supportsBlueLasers(machineType)
        laserType1 = rowText(row, "LaserType_1")
        laserPower1 = rowText(row, "LaserPower_1")
        laserType2 = rowText(row, "LaserType_2")
        laserPower2 = rowText(row, "LaserPower_2")
        var kindIndex = laserKinds.indexOf(laserType1)
        kind1.currentIndex = kindIndex >= 0 ? kindIndex : 0
        power1Kind = laserKinds.length > 0 ? laserKinds[kind1.currentIndex] : ""
        power1.model = laserEntries(power1Kind)
        power1.currentIndex = indexOfValue(power1.model, laserPower1)
        keptSource1 = unofferedSource(laserType1, laserPower1, power1Kind, power1.model)
        if (!keptSource1)
            laserPower1 = power1.model.length > 0 ? power1.model[power1.currentIndex].value : ""
        var kind2Index = secondKinds.indexOf(laserType2)
        power2Kind = secondKinds.length > 0 ? secondKinds[kind2Index >= 0 ? kind2Index : 0] : ""
        power2.model = secondKinds.length > 0 ? laserEntries(power2Kind) : []
        power2.currentIndex = indexOfValue(power2.model, laserPower2)
        keptSource2 = isDualSource ? unofferedSource(laserType2, laserPower2, power2Kind, power2.model) : null
        fieldSize.currentIndex = currentSizeIndex()
        fieldSizeChosen = false
        printerBox.currentIndex = printerIndex(printerName)
        printerBox.placeholderChosen = false
        shown.TableSizeOption = String(optionIndexOf(tableSize))
        shownValues = shown
        hasUpdates = false
        loadingNewMachine = false
    }

    // The option of the model that the size is, -1 when it is none of them.
    function optionIndexOf(size) {
        for (var i = 0; i < tableSizeOptions.length; ++i)
            if (Math.abs(tableSizeOptions[i].width - size.width) < 1e-9
                    && Math.abs(tableSizeOptions[i].height - size.height) < 1e-9)
                return i
        return -1
    }

    function currentSizeIndex() {
        return Math.max(0, optionIndexOf(tableSize))
    }

    function printerIndex(name) {
        if (typeof printerModel === "undefined" || !printerModel)
            return -1
        for (var i = 0; i < printerModel.rowCount(); ++i)
            if (printerBox.textAt(i) === name)
                return i
        return 0
    }

    // The columns a save stores, from what the editor shows; "TableSizeOption"
    // is the field-size option to store, -1 for none.
    function valuesToSave() {
        var second = isDualSource && power2.model.length > 0
        return {
            "Name": machineName,
            "PrintingType": printerType,
            // The placeholder row is no printer: a queue that is not offered
            // (it is missing, or not a machine queue) keeps its stored name
            // until another printer is chosen.
            "PrinterName": printerBox.currentIndex > 0 ? printerBox.currentText
                                                       : (printerBox.placeholderChosen ? "" : printerName),
            "IPAddress": printerIP,
            "SerialNumber": serialNumber,
            "Type": machineType,
            "LaserType_1": keptSource1 ? keptSource1.type : laserKinds.length > 0 ? laserKinds[kind1.currentIndex] : "",
            "LaserPower_1": keptSource1 ? keptSource1.power
                                        : power1.currentIndex >= 0 && power1.model.length > 0 ? power1.model[power1.currentIndex].value : "",
            "LaserType_2": second ? (keptSource2 ? keptSource2.type : secondKinds[0]) : "",
            "LaserPower_2": second ? (keptSource2 ? keptSource2.power : power2.model[power2.currentIndex].value) : "",
            "CameraEnabled": showsCameraSwitch && cameraBox.checked ? 1 : 0,
            // A field size that is none of the model's options (as the
            // machine's lens reported it, or the add dialog took it from the
            // machine) is kept unless another one was chosen: a rename is no
            // change of field.
            "TableSizeOption": fieldSizeChosen || optionIndexOf(tableSize) >= 0 ? fieldSize.currentIndex : -1
        }
    }

    function save() {
        var row = machs.currentItem
        var values = valuesToSave()
        for (var i = 0; i < savedColumns.length; ++i) {
            var column = savedColumns[i]
            if (String(values[column]) !== shownValues[column])
                row.set(column, values[column])
        }
        if (values.TableSizeOption >= 0 && String(values.TableSizeOption) !== shownValues.TableSizeOption)
            machs.setTableSizeIndexForItem(row, machineType, values.TableSizeOption)
        if (!machs.requestDatabaseSave()) {
            // Refused, and the operator told why: the machine is stored as
            // it was, so the edit stays pending, to be saved again or
            // given up.
            hasUpdates = true
            return
        }
        if (machs.activeMachine)
            machs.activeMachine.updateRpcIpAddress()
        updateMachineInfo()
    }

    // The list chose a machine. Read again under the operator's pending
    // edit (at a notice of the other program), the list is empty for a
    // moment and then chooses the same machine again: the edit stays. Only
    // once the list has settled on another machine is that one shown.
    function currentMachineChanged() {
        if (!hasUpdates)
            updateMachineInfo()
        else
            Qt.callLater(showCurrentUnlessStillEdited)
    }
    function showCurrentUnlessStillEdited() {
        var row = machs.currentItem
        if (hasUpdates && machs.currentIndex >= 0 && row && Number(row.get("ID")) === machineId)
            return
        updateMachineInfo()
    }

    // The shown machine's row changed elsewhere (the machine was followed to
    // a new address, another program saved it): shown anew unless the
    // operator is editing it.
    Connections {
        target: machs
        function onCurrentMachineUpdated() {
            if (!editor.hasUpdates && !editor.loadingNewMachine)
                editor.updateMachineInfo()
        }
    }

    function cancel() {
        // Back to the machine as listed: a refused save leaves the edit in
        // the list's current copy.
        if (machs.currentIndex >= 0)
            machs.selectItem(machs.currentIndex)
        updateMachineInfo()
    }

    function openDialog(type) {
        if (typeof mainView !== "undefined" && mainView)
            mainView.showPrimaryDialog(type)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Text { text: editor.machineName; font.bold: true; font.pixelSize: 18; Layout.fillWidth: true }
            Button {
                objectName: "controlPanelButton"
                text: qsTr("Control Panel")
                visible: machs.currentIndex >= 0 && editor.machineType === editor.typeGalvo24
                         && machs.activeMachine !== null && machs.activeMachine.usbConnected === true
                onClicked: editor.openDialog(editor.dialogGalvoControl)
            }
            Button {
                objectName: "cameraButton"
                text: qsTr("Camera System")
                visible: machs.currentIndex >= 0 && machs.activeMachine !== null && machs.activeMachine.camEnabled
                onClicked: editor.openDialog(editor.dialogCalibration)
            }
            Button {
                objectName: "advancedButton"
                text: qsTr("Advanced Options")
                visible: machs.currentIndex >= 0 && machs.activeMachine !== null && machs.activeMachine.isSorvekRpcMachine === 1
                onClicked: editor.openDialog(editor.dialogMachineAdvancedOptions)
            }
            Button {
                objectName: "firmwareButton"
                text: qsTr("Upload Firmware")
                visible: machs.currentIndex >= 0 && !editor.isRpcType
                onClicked: editor.openDialog(editor.dialogUpgradeFirmware)
            }
            Button {
                objectName: "printFileButton"
                text: qsTr("Upload Print File")
                visible: machs.currentIndex >= 0 && manager.advancedMode
                onClicked: editor.openDialog(editor.dialogUploadPrintFile)
            }
        }

        // The labels take 180 px, or more where a translation is longer,
        // and stand right-aligned next to their values.
        GridLayout {
            columns: 2
            columnSpacing: 8
            Label { text: qsTr("Machine Name"); Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            TextField {
                objectName: "nameField"
                text: editor.machineName
                validator: RegularExpressionValidator { regularExpression: /[\w\-\.\ ]*/ }
                onTextEdited: { editor.machineName = text; editor.markChanged() }
            }
            Label { text: qsTr("Printing Type"); visible: !editor.isRpcType; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            ComboBox {
                objectName: "printingTypeBox"
                visible: !editor.isRpcType
                model: editor.isRpcType ? [qsTr("Ethernet")] : [qsTr("Ethernet"), qsTr("Driver")]
                currentIndex: editor.printerType
                onActivated: { editor.printerType = index; editor.markChanged() }
            }
            Label { text: qsTr("IP Address"); visible: editor.printerType === 0; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            TextField {
                id: ipField
                objectName: "ipField"
                visible: editor.printerType === 0
                text: editor.printerIP
                // What may be typed; the whole address is checked apart, and
                // an address of the wrong shape shows in red.
                validator: ipCheck.inputValidation
                readonly property bool addressValid: ipCheck.isValidText
                color: text === "" || addressValid ? palette.text : colors.talvexRed
                onTextEdited: { editor.printerIP = text; editor.markChanged() }
                Sub.IpAddressValidation { id: ipCheck; text: ipField.text }
            }
            Label { text: qsTr("Print Driver"); visible: editor.printerType === 1; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            ComboBox {
                id: printerBox
                visible: editor.printerType === 1
                model: typeof printerModel !== "undefined" ? printerModel : []
                textRole: "Name"
                property bool placeholderChosen: false
                onActivated: { placeholderChosen = index === 0; editor.markChanged() }
            }
            Label { text: qsTr("Serial Number"); visible: editor.showsSerialNumber; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            TextField {
                objectName: "serialField"
                visible: editor.showsSerialNumber
                text: editor.serialNumber
                validator: RegularExpressionValidator { regularExpression: /[\s\w-]*/ }
                Sub.PointerHover { id: serialPointer }
                ToolTip.visible: !editor.isRpcType && serialPointer.pointedAt
                ToolTip.text: qsTr("This is the serial number seen in the config menu.") + "\n\n"
                              + qsTr("This is NOT the serial number printed on the back of the machine.")
                onTextEdited: { editor.serialNumber = text; editor.markChanged() }
            }
            Label { text: qsTr("Machine Series"); Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            Label { objectName: "seriesLabel"; text: machs.seriesTextFromSeries(editor.machineSeries) }
            Label { text: qsTr("Machine Type"); Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            Label { objectName: "typeLabel"; text: machs.typeTextFromType(editor.machineType) }
            Label { text: qsTr("Field Size"); visible: editor.tableSizeOptions.length > 1; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            ComboBox {
                id: fieldSize
                objectName: "fieldSizeBox"
                visible: editor.tableSizeOptions.length > 1
                model: {
                    var texts = []
                    for (var i = 0; i < editor.tableSizeOptions.length; ++i)
                        texts.push(editor.sizeText(editor.tableSizeOptions[i]))
                    return texts
                }
                onActivated: { editor.fieldSizeChosen = true; editor.markChanged() }
            }
            Label { text: qsTr("Laser Power") + " (" + qsTr("Watts") + ")"; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            Row {
                spacing: 4
                ComboBox {
                    id: kind1
                    objectName: "laserKindBox"
                    visible: editor.firstKindChoiceShown
                    model: editor.laserKinds
                    implicitWidth: editor.comboWidth(kind1, editor.laserKinds, "")
                    onActivated: {
                        editor.keptSource1 = null
                        editor.power1Kind = editor.laserKinds[index]
                        power1.model = editor.laserEntries(editor.power1Kind)
                        power1.currentIndex = 0
                        editor.laserPower1 = power1.model.length > 0 ? power1.model[0].value : ""
                        editor.markChanged()
                    }
                }
                ComboBox {
                    id: power1
                    objectName: "laserPower1Box"
                    textRole: "text"
                    model: []
                    implicitWidth: editor.comboWidth(power1, model, "text")
                    onActivated: { editor.keptSource1 = null; editor.laserPower1 = model[index].value; editor.markChanged() }
                }
            }
            Label { text: qsTr("Laser Power") + " (" + qsTr("Watts") + ")"; visible: editor.isDualSource; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            ComboBox {
                id: power2
                objectName: "laserPower2Box"
                visible: editor.isDualSource
                textRole: "text"
                model: []
                implicitWidth: editor.comboWidth(power2, model, "text")
                onActivated: { editor.keptSource2 = null; editor.laserPower2 = model[index].value; editor.markChanged() }
            }
            Label { text: qsTr("Pexo System Installed"); visible: editor.showsCameraSwitch; Layout.preferredWidth: Math.max(180, implicitWidth); Layout.alignment: Qt.AlignRight | Qt.AlignVCenter; horizontalAlignment: Text.AlignRight }
            CheckBox {
                id: cameraBox
                objectName: "cameraBox"
                visible: editor.showsCameraSwitch
                onToggled: editor.markChanged()
            }
        }

        Row {
            spacing: 6
            Button {
                objectName: "saveButton"
                text: qsTr("Save")
                visible: editor.hasUpdates
                enabled: editor.canSave
                onClicked: editor.save()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                visible: editor.hasUpdates
                onClicked: editor.cancel()
            }
            Label {
                objectName: "saveError"
                visible: editor.hasUpdates && !editor.canSave
                text: "!"
                color: "red"
                ToolTip.visible: visible && errorArea.containsMouse
                ToolTip.text: {
                    var reasons = []
                    if (!editor.machineValid)
                        reasons.push(qsTr("Laser systems need a valid, unique name and at least one valid laser."))
                    if (!editor.addressValid)
                        reasons.push(qsTr("The IP address is not valid: no machine can be reached there."))
                    return reasons.join("\n")
                }
                MouseArea { id: errorArea; anchors.fill: parent; hoverEnabled: true }
            }
        }

        MachineItemSimple {
            objectName: "machinePictureItem"
            imageWidth: 160
            imageHeight: 120
            image: machs.imageFromType(editor.machineType)
            laserTypes: [editor.laserKinds.length > 0 ? editor.laserKinds[kind1.currentIndex] || "" : "",
                         editor.isDualSource && editor.secondKinds.length > 0 ? editor.secondKinds[0] : ""]
            laserPowers: [editor.laserPower1, editor.laserPower2]
            extraTag: editor.sizeText(editor.tableSize)
        }

        PrintHistoryList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: typeof printHistory !== "undefined" && printHistory !== null
        }
    }
}
