import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/dialogcomponents"
import "qrc:/machinetab"
import "qrc:/subcomponents" as Sub

// The wizard that adds a laser system: a machine found on the network in
// one click, or series, model, lasers and connection chosen by hand; every
// page writes into the machine list's default item, the name page stores it.
DialogTemplate {
    id: dialog
    objectName: "addNewLaserSystemDialog"
    title: qsTr("New Laser System")
    description: ""
    saveText: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: qsTr("Back")
    nextText: nextButtonText
    nextButtonEnabled: nextEnabled
    previousButtonEnabled: previousEnabled
    dialogWidth: 640
    dialogHeight: 560
    readonly property var item: machs.defaultItem
    readonly property var currentPage: stack.currentItem
    readonly property string nextButtonText: currentPage && currentPage.isLastPage ? qsTr("Finish")
                                             : (currentPage && currentPage.nextButtonText !== "" ? currentPage.nextButtonText : qsTr("Next"))
    readonly property bool nextEnabled: currentPage ? currentPage.canProceed : false
    readonly property bool previousEnabled: stack.depth > 1
    property bool searching: false
    // Bumped on every write into the default item: QML does not re-read
    // item.get() when the item changes, so bindings read it through value().
    property int itemRevision: 0
    // The machines found on the network (the job manager's list; none elsewhere).
    readonly property var discovered: typeof mdnsModel !== "undefined" ? mdnsModel : null

    // Series and model values.
    readonly property var seriesValue: ({ NONE: -1, SORVEK: 0, QUORVI: 1, ORVATH: 2, PAZU: 3, GALVO: 4, SORVEK_VANTA: 5,
                                          SORVEK_KELTO: 6, SORVEK_DUMO: 7, SORVEK_GALVO: 8, SORVEK_TARVO: 9, SORVEK_LIRRA: 10 })
    readonly property int invalidMachine: -1

    function loaded(data) { machs.resetDefaultItem(); ++itemRevision; stack.clear(); stack.push(networkPage); searching = true; searchTimer.restart() }
    function cancel() { machs.resetDefaultItem(); ++itemRevision }
    function save() { return machs.requestDatabaseAddFromQml() }
    function next() { if (currentPage) currentPage.next() }
    function previous() {
        if (stack.depth <= 1)
            return
        stack.pop()
        // Back on the first page the operator starts again: a machine found
        // or chosen before lends nothing (address, serial number, name, field
        // size) to the one added next.
        if (stack.depth === 1) {
            machs.resetDefaultItem()
            ++itemRevision
        }
    }

    // ---- the default item ------------------------------------------------------
    function value(name) { return itemRevision >= 0 ? item.get(name) : undefined }
    function setValue(name, v) { item.set(name, v); ++itemRevision }
    function setTableSizeIndex(type, index) { machs.setTableSizeIndexForItem(item, type, index); ++itemRevision }

    // ---- what a model asks for on the connection page ---------------------------
    function showsSerialNumber(type) { return machs.isSorvek(type) || machs.isK5(type) || machs.isSorvekRpcMachine(type) }
    function offersCamera(type) { return type === 10 || type === 11 } // SORVEK_32_R7, SORVEK_40_R7
    function hasFieldSizeChoice(type) { return machs.tableSizeOptionsFromType(type).length > 1 }
    // A table size (inches) in the display unit: width x height and the unit.
    function fieldSizeText(size) {
        return +(size.width * unitHandler.unitMultiply).toFixed(2) + " x "
               + +(size.height * unitHandler.unitMultiply).toFixed(2) + " " + unitHandler.unitShortText
    }
    function fieldSizeTexts(type) { return machs.tableSizeOptionsFromType(type).map(fieldSizeText) }
    // The table size the default item holds, the model's default when it holds none.
    function chosenFieldSize(type) {
        return itemRevision >= 0 ? machs.getTableSizeForItem(item, machs.defaultTableSizeFromType(type)) : Qt.size(0, 0)
    }

    // ---- series and models --------------------------------------------------
    function seriesChoices() {
        var s = seriesValue
        var list = [{ displayText: machs.seriesTextFromSeries(s.SORVEK_VANTA), value: s.SORVEK_VANTA, isOther: false },
                    { displayText: machs.seriesTextFromSeries(s.SORVEK_TARVO), value: s.SORVEK_TARVO, isOther: false }]
        if (manager.lirraEnabled)
            list.push({ displayText: machs.seriesTextFromSeries(s.SORVEK_LIRRA), value: s.SORVEK_LIRRA, isOther: false })
        list.push({ displayText: machs.seriesTextFromSeries(s.SORVEK_KELTO), value: s.SORVEK_KELTO, isOther: true })
        list.push({ displayText: machs.seriesTextFromSeries(s.SORVEK_DUMO), value: s.SORVEK_DUMO, isOther: true })
        list.push({ displayText: machs.seriesTextFromSeries(s.SORVEK_GALVO), value: s.SORVEK_GALVO, isOther: false })
        var others = [s.SORVEK, s.GALVO, s.QUORVI, s.ORVATH, s.PAZU]
        for (var i = 0; i < others.length; ++i)
            list.push({ displayText: machs.seriesTextFromSeries(others[i]), value: others[i], isOther: true })
        return list
    }
    function modelChoices(series) {
        var table = {}
        table[seriesValue.SORVEK_VANTA] = [[18, 19, 13], [14]]
        table[seriesValue.SORVEK_TARVO] = [[26, 27, 28], []]
        table[seriesValue.SORVEK_LIRRA] = [[25], []]
        table[seriesValue.SORVEK_KELTO] = [[16, 17, 20], []]
        table[seriesValue.SORVEK_DUMO] = [[21, 22, 23], []]
        table[seriesValue.SORVEK_GALVO] = [[24], []]
        table[seriesValue.SORVEK] = [[10, 11], [0, 2]]
        table[seriesValue.GALVO] = [[12], []]
        table[seriesValue.QUORVI] = [[15, 5, 1], []]
        table[seriesValue.ORVATH] = [[3, 4, 6, 9], []]
        table[seriesValue.PAZU] = [[7, 8], []]
        if (series === seriesValue.NONE)
            return [{ displayText: qsTr("Invalid"), value: invalidMachine, isOther: false }]
        var entry = table[series]
        if (entry === undefined) {
            console.warn("New laser system, selected unknown machine series:", series)
            return []
        }
        var list = []
        for (var i = 0; i < entry[0].length; ++i)
            list.push({ displayText: machs.typeTextFromType(entry[0][i]), value: entry[0][i], isOther: false })
        for (var j = 0; j < entry[1].length; ++j)
            list.push({ displayText: machs.typeTextFromType(entry[1][j]), value: entry[1][j], isOther: true })
        return list
    }

    // ---- lasers -------------------------------------------------------------
    function laserChoices(kind, type) {
        var lasers = kind === manager.co2String() ? machs.supportedCO2Lasers(type)
                   : kind === manager.fiberString() ? machs.supportedFiberLasers(type)
                   : machs.supportedBlueLasers(type)
        var list = []
        if (lasers.length === 0)
            return list
        if (machs.typeAllowsDualSource(type))
            list.push({ displayText: qsTr("Not Installed"), value: "0", isOther: false })
        for (var i = 0; i < lasers.length; ++i)
            list.push({ displayText: lasers[i].friendlyName, value: lasers[i].symbolName, isOther: lasers[i].isObsolete })
        return list
    }
    // choices: { co2: value or undefined, fiber: ..., blue: ... }; shown: which rows are shown.
    function lasersCanProceed(type, choices, shown) {
        var powered = 0
        var kinds = ["co2", "fiber", "blue"]
        for (var i = 0; i < kinds.length; ++i)
            if (choices[kinds[i]] !== undefined && machs.laserPowerFromSymbol(choices[kinds[i]]) > 0)
                ++powered
        if (machs.typeAllowsDualSource(type)) {
            for (var j = 0; j < kinds.length; ++j)
                if (shown[kinds[j]] && choices[kinds[j]] === undefined)
                    return false
            return powered >= 1 && powered <= 2
        }
        var hiddenOrChosen = false
        for (var k = 0; k < kinds.length; ++k)
            if (!shown[kinds[k]] || choices[kinds[k]] !== undefined)
                hiddenOrChosen = true
        return powered === 1 && hiddenOrChosen
    }
    function applyLasers(type, choices) {
        var co2 = choices.co2 !== undefined
        var fiber = choices.fiber !== undefined && machs.laserPowerFromSymbol(choices.fiber) > 0
        var blue = choices.blue !== undefined && machs.laserPowerFromSymbol(choices.blue) > 0
        if (!co2 && choices.fiber === undefined && choices.blue === undefined) {
            console.warn("No laser selected, cannot proceed")
            return false
        }
        setValue("LaserType_1", co2 ? manager.co2String() : (fiber ? manager.fiberString() : manager.blueString()))
        setValue("LaserPower_1", co2 ? choices.co2 : (fiber ? choices.fiber : (choices.blue !== undefined ? choices.blue : "")))
        if (machs.typeAllowsDualSource(type)) {
            setValue("LaserType_2", fiber ? manager.fiberString() : (blue ? manager.blueString() : ""))
            setValue("LaserPower_2", fiber ? choices.fiber : (blue ? choices.blue : ""))
        } else {
            setValue("LaserType_2", "")
            setValue("LaserPower_2", "")
        }
        return true
    }

    // ---- a machine found on the network --------------------------------------
    function applyDiscovered(found) {
        var type = discovered.mdnsStringToMachineType(found.machineType)
        setValue("Type", type)
        var lasers = []
        var texts = [found.laserType1, found.laserType2]
        for (var i = 0; i < texts.length; ++i) {
            var kind = discovered.mdnsStringToLaserType(texts[i])
            if (kind !== "" && kind !== "Invalid")
                lasers.push({ type: kind, power: discovered.mdnsStringToLaserWattage(texts[i]) })
        }
        var order = [manager.co2String(), manager.fiberString(), manager.blueString()]
        lasers.sort(function (a, b) { return order.indexOf(a.type) - order.indexOf(b.type) })
        setValue("LaserType_1", lasers.length > 0 ? lasers[0].type : manager.co2String())
        setValue("LaserPower_1", lasers.length > 0 ? lasers[0].power : "0")
        if (machs.typeAllowsDualSource(type)) {
            setValue("LaserType_2", lasers.length > 1 ? lasers[1].type : manager.fiberString())
            setValue("LaserPower_2", lasers.length > 1 ? lasers[1].power : "0")
        } else {
            // As the laser page leaves it: a card looked at before (or a
            // model chosen by hand) must not lend its second source.
            setValue("LaserType_2", "")
            setValue("LaserPower_2", "")
        }
        setValue("PrintingType", 0)
        setValue("IPAddress", found.ipAddress)
        setValue("IPAddressAlternative", manager.ipv6Enabled ? found.ipAddressAlternative : "")
        setValue("PrinterName", "")
        setValue("SerialNumber", found.serialNumber)
        setValue("Name", found.name)
        setValue("CameraEnabled", 1)
        // A machine that tells no field size (or one with a side of 0) keeps
        // its model's own; stored as told, it had a table of 0 x 0.
        var told = found.fieldSize
        setValue("TableSize", told && told.width > 0 && told.height > 0 ? machs.getTableSizeStringForDatabase(told) : "")
        // A model this program does not know would be stored as an invalid
        // machine that nothing can be printed to: the operator chooses the
        // model, the lasers and the connection, which start with what the
        // machine told.
        stack.push(type >= 0 ? namePage : seriesPage)
    }

    // The frame saves (and closes) the dialog on request.
    function finish(name) {
        setValue("Name", name)
        requestSave()
        if (discovered)
            discovered.updateModelDelayed(100)
    }

    Timer { id: searchTimer; interval: 15000; onTriggered: dialog.searching = false }

    StackView { id: stack; objectName: "addLaserStack"; anchors.fill: parent; anchors.margins: 10 }

    Component {
        id: networkPage
        AddNewLaserSystemPage {
            objectName: "networkPage"
            canProceed: true
            nextButtonText: qsTr("Skip")
            onNextButtonClicked: stack.push(seriesPage)
            Column {
                width: parent.width
                spacing: 6
                Label { text: qsTr("Systems on your network") + ":" }
                Repeater {
                    id: cards
                    model: dialog.discovered
                    delegate: Button {
                        id: card
                        objectName: "discoveredMachine_" + index
                        width: parent.width
                        readonly property var lasers: [_laserType1_, _laserType2_]
                        contentItem: Row {
                            spacing: 10
                            Image {
                                objectName: "discoveredMachinePicture"
                                width: 72
                                height: 54
                                fillMode: Image.PreserveAspectFit
                                source: machs.imageFromType(dialog.discovered.mdnsStringToMachineType(_machineType_))
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                Label { objectName: "discoveredMachineName"; font.bold: true; text: _name_ }
                                Label { objectName: "discoveredMachineAddress"; text: _ipAddress_ }
                                Label {
                                    objectName: "discoveredMachineAlternativeAddress"
                                    visible: manager.ipv6Enabled && _ipAddressAlternative_ !== ""
                                    text: _ipAddressAlternative_
                                }
                                PowerTagList {
                                    objectName: "discoveredMachineLasers"
                                    types: card.lasers.map(function (l) { return dialog.discovered.mdnsStringToLaserType(l) })
                                    powers: card.lasers.map(function (l) { return dialog.discovered.mdnsStringToLaserWattage(l) })
                                }
                            }
                        }
                        onClicked: dialog.applyDiscovered({ name: _name_, ipAddress: _ipAddress_,
                                                            ipAddressAlternative: _ipAddressAlternative_,
                                                            machineType: _machineType_, laserType1: _laserType1_,
                                                            laserType2: _laserType2_, serialNumber: _serialNumber_,
                                                            fieldSize: _fieldSize_ })
                    }
                }
                BusyIndicator { visible: dialog.searching; running: visible }
                Label { visible: dialog.searching; text: qsTr("Searching for systems on your network") + "..." }
                Label {
                    visible: !dialog.searching && cards.count === 0
                    text: qsTr("No laser systems found on your network!") + "\n"
                          + qsTr("Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.") + "\n"
                          + qsTr("This feature does not work for the following types of engravers") + ":\n"
                          + machs.seriesTextFromSeries(0) + " (" + qsTr("Original") + ", R7), "
                          + [1, 2, 3, 4].map(function (s) { return machs.seriesTextFromSeries(s) }).join(", ") + "\n"
                }
                Label { text: qsTr("My system isn't listed") + ":" }
                Button { objectName: "addManuallyButton"; text: qsTr("Add Manually"); onClicked: stack.push(seriesPage) }
            }
        }
    }

    Component {
        id: seriesPage
        AddNewLaserSystemPage {
            id: page
            objectName: "seriesPage"
            canProceed: models.selectedItemValue !== dialog.invalidMachine
            onNextButtonClicked: {
                dialog.setValue("Type", models.selectedItemValue)
                stack.push(laserPage, { machineType: models.selectedItemValue })
            }
            Column {
                width: parent.width
                spacing: 6
                Label { text: qsTr("Select the system series") + ":" }
                AddNewLaserSystemSelection {
                    id: series
                    objectName: "seriesChoice"
                    model: dialog.seriesChoices()
                    defaultItemValue: dialog.seriesValue.NONE
                    onItemSelected: models.model = dialog.modelChoices(value)
                    onDefaultItemSelected: models.model = dialog.modelChoices(dialog.seriesValue.NONE)
                    Component.onCompleted: selectMainButtonAtIndex(0)
                }
                Label { text: qsTr("Select the model") + ":"; visible: series.itemIsSelected }
                AddNewLaserSystemSelection {
                    id: models
                    objectName: "modelChoice"
                    visible: series.itemIsSelected
                    defaultItemValue: dialog.invalidMachine
                    onItemSelected: page.next()
                }
            }
        }
    }

    Component {
        id: laserPage
        AddNewLaserSystemPage {
            id: lp
            objectName: "laserPage"
            property int machineType: -1
            property var choices: ({})
            readonly property var shown: ({ co2: co2Row.hasItems, fiber: fiberRow.hasItems,
                                            blue: blueRow.hasItems && manager.blueLasersEnabled })
            canProceed: dialog.lasersCanProceed(machineType, choices, shown)
            function choose(kind, value) {
                var c = Object.assign({}, choices)
                if (!machs.typeAllowsDualSource(machineType))
                    c = {}
                c[kind] = value
                choices = c
                next()
            }
            onNextButtonClicked: {
                if (dialog.applyLasers(machineType, choices))
                    stack.push(connectionPage, { machineType: machineType })
            }
            Column {
                width: parent.width
                spacing: 6
                Label { visible: co2Row.hasItems; text: qsTr("Select which %1 laser is installed").arg(manager.co2String()) + ":" }
                AddNewLaserSystemSelection { id: co2Row; objectName: "co2Choice"; model: dialog.laserChoices(manager.co2String(), lp.machineType); onItemSelected: lp.choose("co2", value) }
                Label { visible: fiberRow.hasItems; text: qsTr("Select which %1 laser is installed").arg(manager.fiberString()) + ":" }
                AddNewLaserSystemSelection { id: fiberRow; objectName: "fiberChoice"; model: dialog.laserChoices(manager.fiberString(), lp.machineType); onItemSelected: lp.choose("fiber", value) }
                Label { visible: blueRow.visible; text: qsTr("Select which %1 laser is installed").arg(manager.blueString()) + ":" }
                AddNewLaserSystemSelection { id: blueRow; objectName: "blueChoice"; visible: hasItems && manager.blueLasersEnabled; model: dialog.laserChoices(manager.blueString(), lp.machineType); onItemSelected: lp.choose("blue", value) }
            }
        }
    }

    Component {
        id: connectionPage
        AddNewLaserSystemPage {
            id: cp
            objectName: "connectionPage"
            property int machineType: -1
            property bool byDriver: false
            readonly property bool isRpc: machs.isSorvekRpcMachine(machineType)
            readonly property bool showSerial: dialog.showsSerialNumber(machineType)
            readonly property bool showCamera: dialog.offersCamera(machineType)
            readonly property bool showFieldSize: dialog.hasFieldSizeChoice(machineType)
            canProceed: byDriver ? printers.currentIndex > 0 : (ip.text !== "" && ipCheck.isValidText)
            onNextButtonClicked: {
                dialog.setValue("PrintingType", byDriver ? 1 : 0)
                dialog.setValue("IPAddress", ip.text)
                dialog.setValue("PrinterName", byDriver ? printers.currentText : "")
                dialog.setValue("SerialNumber", serial.text)
                dialog.setValue("CameraEnabled", showCamera && camera.checked ? 1 : 0)
                if (showFieldSize)
                    dialog.setTableSizeIndex(machineType, fieldSize.currentIndex)
                stack.push(namePage)
            }
            Column {
                width: parent.width
                spacing: 6
                Label { text: qsTr("Provide printing information") + ":" }
                TextField {
                    id: ip
                    objectName: "ipAddressField"
                    visible: !cp.byDriver
                    placeholderText: qsTr("IP Address")
                    text: dialog.item.get("IPAddress")
                    // What may be typed; the whole address is checked apart
                    // (an IPv6 one too where IPv6 is on).
                    validator: ipCheck.inputValidation
                    Sub.IpAddressValidation { id: ipCheck; text: ip.text }
                }
                ComboBox { id: printers; objectName: "printerChoice"; visible: cp.byDriver; model: typeof printerModel !== "undefined" ? printerModel : []; textRole: "Name" }
                Button {
                    objectName: "connectionKindButton"
                    flat: true
                    visible: !cp.isRpc
                    text: qsTr("Choose the %1 instead").arg(cp.byDriver ? qsTr("IP Address") : qsTr("Print Driver"))
                    onClicked: cp.byDriver = !cp.byDriver
                }
                Label { visible: cp.showSerial || cp.showCamera || cp.showFieldSize; text: qsTr("Provide additional information (optional)") + ":" }
                TextField {
                    id: serial
                    objectName: "serialNumberField"
                    visible: cp.showSerial
                    placeholderText: qsTr("Serial Number")
                    text: dialog.item.get("SerialNumber")
                    validator: RegularExpressionValidator { regularExpression: /[\s\w-]*/ }
                    Sub.PointerHover { id: serialPointer }
                    ToolTip.visible: !cp.isRpc && serialPointer.pointedAt
                    ToolTip.text: qsTr("This is the serial number seen in the config menu.") + "\n\n"
                                  + qsTr("This is NOT the serial number printed on the back of the machine.")
                }
                CheckBox { id: camera; objectName: "cameraInstalledBox"; visible: cp.showCamera; text: qsTr("Pexo System Installed"); checked: Number(dialog.item.get("CameraEnabled")) === 1 }
                Label { visible: cp.showFieldSize; text: qsTr("Field Size") }
                ComboBox {
                    id: fieldSize
                    objectName: "fieldSizeChoice"
                    visible: cp.showFieldSize
                    model: dialog.fieldSizeTexts(cp.machineType)
                }
            }
        }
    }

    Component {
        id: namePage
        AddNewLaserSystemPage {
            objectName: "namePage"
            isLastPage: true
            canProceed: nameField.text !== "" && !machs.machineHasName(nameField.text)
            onNextButtonClicked: dialog.finish(nameField.text)
            Column {
                width: parent.width
                spacing: 6
                Label { text: qsTr("Give this laser system a name") + ":" }
                TextField {
                    id: nameField
                    objectName: "laserSystemNameField"
                    text: dialog.item.get("Name")
                    validator: RegularExpressionValidator { regularExpression: /[\w\-\.\ ]*/ }
                }
                Label {
                    text: nameField.text === "" ? qsTr("The laser system must be given a name")
                                                : (machs.machineHasName(nameField.text) ? qsTr("The laser system name must be unique") : "")
                }
                Row {
                    id: summary
                    objectName: "laserSystemSummary"
                    width: parent.width
                    spacing: 10
                    readonly property int machineType: Number(dialog.value("Type"))
                    Image {
                        objectName: "summaryPicture"
                        width: 120
                        height: 90
                        fillMode: Image.PreserveAspectFit
                        source: machs.imageFromType(summary.machineType)
                    }
                    Column {
                        width: parent.width - 130
                        spacing: 4
                        Label { objectName: "summaryModel"; font.bold: true; text: machs.typeTextFromType(summary.machineType) }
                        Label {
                            objectName: "summaryLaser1"
                            text: qsTr("%1 Laser").arg(dialog.value("LaserType_1")) + ": " + machs.laserFriendlyName(dialog.value("LaserPower_1"))
                        }
                        Label {
                            objectName: "summaryLaser2"
                            visible: dialog.value("LaserType_2") !== ""
                            text: qsTr("%1 Laser").arg(dialog.value("LaserType_2")) + ": " + machs.laserFriendlyName(dialog.value("LaserPower_2"))
                        }
                        Label {
                            objectName: "summaryConnection"
                            text: Number(dialog.value("PrintingType")) === 0 ? dialog.value("IPAddress")
                                                                            : qsTr("Print Driver") + " " + dialog.value("PrinterName")
                        }
                        Button {
                            objectName: "useAlternativeAddressButton"
                            visible: manager.ipv6Enabled && dialog.value("IPAddressAlternative") !== ""
                            text: qsTr("Use %1 instead").arg(dialog.value("IPAddressAlternative"))
                            onClicked: {
                                var a = dialog.value("IPAddress")
                                dialog.setValue("IPAddress", dialog.value("IPAddressAlternative"))
                                dialog.setValue("IPAddressAlternative", a)
                            }
                        }
                        Label {
                            objectName: "summarySerialNumber"
                            visible: dialog.showsSerialNumber(summary.machineType)
                            text: qsTr("Serial Number") + ": " + dialog.value("SerialNumber")
                        }
                        Label {
                            objectName: "summaryFieldSize"
                            visible: dialog.hasFieldSizeChoice(summary.machineType)
                            text: visible ? qsTr("Field Size") + ": " + dialog.fieldSizeText(dialog.chosenFieldSize(summary.machineType)) : ""
                        }
                        Label {
                            objectName: "summaryCamera"
                            visible: dialog.offersCamera(summary.machineType) && Number(dialog.value("CameraEnabled")) === 1
                            text: qsTr("Pexo System Installed")
                        }
                    }
                }
            }
        }
    }
}
