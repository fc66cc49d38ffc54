import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// The control panel of a K5 galvo machine on the USB serial link: its serial
// number, network addresses and, in advanced mode, the alignment of the
// three field sizes and the laser delays. Saving writes them to the machine;
// the panel closes once the machine has taken every update. A save that did
// not go through keeps the panel open with what the operator typed.
DialogTemplate {
    id: root
    objectName: "galvoControlDialog"
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property bool isK5: !!machine && !!machine.isK5
    readonly property bool advanced: manager.advancedMode
    readonly property bool queueEmpty: isK5 ? machine.usbQueueEmpty !== false : true
    readonly property bool connected: isK5 && machine.usbConnected === true
    // Up to six dotted groups while typing; the machine takes only a real
    // address (an update it refuses would leave the panel waiting).
    readonly property var ipPattern: /^(?:[0-9]{1,3}\.){0,5}[0-9]{1,3}$/
    readonly property bool addressesAcceptable: isK5 && ipField.acceptableInput && netmaskField.acceptableInput
                                                && gatewayField.acceptableInput && machine.isIpFormat(ipField.text)
                                                && machine.isIpFormat(netmaskField.text)
                                                && machine.isIpFormat(gatewayField.text)
    // In advanced mode every value goes to the machine: each must lie in
    // its range (an empty field is no value).
    readonly property bool advancedAcceptable: !advanced
                                               || (serialField.acceptableInput && alignment.count === 3
                                                   && alignment.itemAt(0).acceptable && alignment.itemAt(1).acceptable
                                                   && alignment.itemAt(2).acceptable && jumpField.acceptableInput
                                                   && laserOffField.acceptableInput && laserOnField.acceptableInput
                                                   && markField.acceptableInput && polyField.acceptableInput)
    property bool saving: false
    // The last save did not go through: the fields hold what the operator
    // typed, not what the machine holds, until it is saved.
    property bool saveFailed: false
    property var loadedMachine: null

    title: qsTr("K5 Control Panel")
    description: qsTr("Configure A %1 Engraver").arg("K5")
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    closeAfterSave: false
    // In advanced mode every value is written back: only once each was read
    // from the machine (a value it answered unreadably shows a placeholder).
    saveEnable: connected && queueEmpty && addressesAcceptable && advancedAcceptable && (!advanced || machine.valuesRead !== false)
    dialogWidth: 520
    dialogHeight: 130 + form.implicitHeight

    function number(value) { return value === undefined || value === null || isNaN(value) ? 0 : Number(value) }
    // The angle in mrad as the operator reads and types it: with the
    // decimal sign of the locale, as the field's validator takes it.
    function angleText(radians) { return (number(radians) * 1000).toFixed(1).replace(".", Global.decimalChar) }
    function angleRadians(text) {
        var mrad = Global.localeNumberOrNaN(text)
        return isNaN(mrad) ? 0 : mrad / 1000
    }
    function text(value) { return value === undefined || value === null ? "" : String(value) }

    function request() {
        if (!isK5)
            return
        machine.requestSerialNumber()
        machine.requestIpAddress()
        machine.requestNetmask()
        machine.requestGateway()
        if (advanced) {
            machine.requestAlignment0()
            machine.requestAlignment1()
            machine.requestAlignment2()
            machine.requestDelays()
        }
    }
    function fill() {
        if (!isK5)
            return
        serialField.text = text(machine.serialNumber)
        ipField.text = text(machine.configIpAddress)
        netmaskField.text = text(machine.configNetmask)
        gatewayField.text = text(machine.configGateway)
        for (var i = 0; i < 3; ++i) {
            alignment.itemAt(i).offsetX = text(number(machine["align" + i + "OffsetX"]))
            alignment.itemAt(i).offsetY = text(number(machine["align" + i + "OffsetY"]))
            alignment.itemAt(i).angle = angleText(machine["align" + i + "AngleAdjust"])
        }
        jumpField.text = text(number(machine.delayJump))
        laserOffField.text = text(number(machine.delayLaserOff))
        laserOnField.text = text(number(machine.delayLaserOn))
        markField.text = text(number(machine.delayMark))
        polyField.text = text(number(machine.delayPoly))
    }

    function loaded(data) {
        loadedMachine = machine
        saveFailed = false
        fill()
        request()
    }
    function cancel() { saving = false }
    function save() {
        if (!isK5 || !saveEnable)
            return false
        saving = true
        machine.requestUpdateIpAddress(ipField.text)
        machine.requestUpdateNetmask(netmaskField.text)
        machine.requestUpdateGateway(gatewayField.text)
        if (advanced) {
            machine.requestUpdateAlignment0(number(alignment.itemAt(0).offsetX), number(alignment.itemAt(0).offsetY),
                                            angleRadians(alignment.itemAt(0).angle))
            machine.requestUpdateAlignment1(number(alignment.itemAt(1).offsetX), number(alignment.itemAt(1).offsetY),
                                            angleRadians(alignment.itemAt(1).angle))
            machine.requestUpdateAlignment2(number(alignment.itemAt(2).offsetX), number(alignment.itemAt(2).offsetY),
                                            angleRadians(alignment.itemAt(2).angle))
            machine.requestUpdateDelays(number(jumpField.text), number(laserOffField.text), number(laserOnField.text),
                                        number(markField.text), number(polyField.text))
            machine.requestUpdateSerialNumber(number(serialField.text))
        }
        return true
    }

    onQueueEmptyChanged: {
        if (!queueEmpty || !saving)
            return
        saving = false
        saveFailed = isK5 && machine.updatesFailed === true
        if (!saveFailed)
            requestClose()
    }
    // A machine lost while saving, or after a failed save, leaves the typed
    // values in place: they are saved once it is back.
    onConnectedChanged: if (!connected && loadedMachine && isK5 && !saving && !saveFailed) requestClose()
    onMachineChanged: if (loadedMachine && machine !== loadedMachine) requestClose()

    Connections {
        target: root.isK5 ? root.machine : null
        ignoreUnknownSignals: true
        function onSignal_resultsReceieved() { if (!root.saveFailed) root.fill() }
    }

    component Field: TextField {
        Layout.fillWidth: true
        selectByMouse: true
    }

    ColumnLayout {
        id: form
        x: 15
        y: 15
        width: parent.width - 30
        spacing: 8
        enabled: root.queueEmpty

        TalvexText {
            visible: !root.connected
            text: qsTr("No K5 engraver is connected by USB.")
            color: colors.darkRed
        }
        GridLayout {
            columns: 2
            columnSpacing: 10
            Label { text: qsTr("Serial Number") }
            Field {
                id: serialField
                objectName: "k5SerialNumber"
                readOnly: !root.advanced
                validator: IntValidator { bottom: 0; top: 9999 }
            }
            Label { text: qsTr("IP Address") }
            Field { id: ipField; objectName: "k5IpAddress"; validator: RegularExpressionValidator { regularExpression: root.ipPattern } }
            Label { text: qsTr("Netmask") }
            Field { id: netmaskField; objectName: "k5Netmask"; validator: RegularExpressionValidator { regularExpression: root.ipPattern } }
            Label { text: qsTr("Gateway") }
            Field { id: gatewayField; objectName: "k5Gateway"; validator: RegularExpressionValidator { regularExpression: root.ipPattern } }
        }
        Row {
            visible: root.advanced
            spacing: 10
            Column {
                spacing: 22
                topPadding: 30
                Label { text: qsTr("Offset X") }
                Label { text: qsTr("Offset Y") }
                Label { text: qsTr("Angle Adjust (mrad)") }
            }
            Repeater {
                id: alignment
                model: 3
                delegate: Column {
                    property alias offsetX: xField.text
                    property alias offsetY: yField.text
                    property alias angle: angleField.text
                    readonly property bool acceptable: xField.acceptableInput && yField.acceptableInput
                                                       && angleField.acceptableInput
                    spacing: 2
                    Label { text: [qsTr("Small"), qsTr("Mid"), qsTr("Large")][index] }
                    TextField { id: xField; objectName: "k5Align" + index + "X"; width: 90; validator: IntValidator { bottom: 0; top: 65535 } }
                    TextField { id: yField; objectName: "k5Align" + index + "Y"; width: 90; validator: IntValidator { bottom: 0; top: 65535 } }
                    TextField {
                        id: angleField
                        objectName: "k5Align" + index + "Angle"
                        width: 90
                        validator: DoubleValidator { bottom: -100; top: 100; decimals: 1; notation: DoubleValidator.StandardNotation }
                    }
                }
            }
        }
        GridLayout {
            visible: root.advanced
            columns: 2
            columnSpacing: 10
            Label { text: qsTr("Jump (ms)") }
            Field { id: jumpField; objectName: "k5DelayJump"; validator: IntValidator { bottom: 0; top: 65535 } }
            Label { text: qsTr("Laser Off (ms)") }
            Field { id: laserOffField; objectName: "k5DelayLaserOff"; validator: IntValidator { bottom: 0; top: 65535 } }
            Label { text: qsTr("Laser On (ms)") }
            Field { id: laserOnField; objectName: "k5DelayLaserOn"; validator: IntValidator { bottom: 0; top: 65535 } }
            Label { text: qsTr("Mark (ms)") }
            Field { id: markField; objectName: "k5DelayMark"; validator: IntValidator { bottom: 0; top: 65535 } }
            Label { text: qsTr("Poly (ms)") }
            Field { id: polyField; objectName: "k5DelayPoly"; validator: IntValidator { bottom: 0; top: 65535 } }
        }
    }
}
