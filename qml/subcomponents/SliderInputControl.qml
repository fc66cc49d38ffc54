import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A snapping slider with a number field beside it.
CItem {
    id: root
    readonly property var implicitStandardValues: valuesMustSnapToDivsibleNumbers
                                                  ? Global.valueDivisbleArray(Math.ceil(minimumValue), Math.floor(maximumValue), step)
                                                  : Global.valueArray(Math.ceil(minimumValue), Math.floor(maximumValue), step)
    property var standardValues: implicitStandardValues
    property bool showTextInput: false
    readonly property bool showManualInput: !enabled || !hasSetValue || showTextInput
    readonly property real value: hasSetValue ? currentValue : 0
    property real currentValue: 0
    property string unit: ""
    property bool showTextInputBorder: true
    property real textInputPointSize: Global.fontSizeField
    readonly property real textInputWidth: 60
    readonly property real textInputHeight: field.height
    property bool hasSetValue: false
    property real minimumValue: 0
    property real maximumValue: 100
    property real step: 1
    property bool valuesMustSnapToDivsibleNumbers: false
    property bool allowDecimalValues: false
    property int decimalPlaces: 2
    readonly property bool acceptableInput: acceptsInputString(input.editableText)
    property real pointSize: Global.fontSizeHeader
    readonly property bool hasError: showManualInput && hasSetValue && !acceptableInput
    property bool errorToolTipOnLeft: false
    property string errorToolTopMessage: ""
    property var pendingValue: undefined
    property bool completed: false

    function acceptsInputStringAsValue(text) {
        var number = Global.localeNumberOrNaN(text)
        return !isNaN(number) && number >= minimumValue && number <= maximumValue
    }
    function acceptsInputString(text) {
        return acceptsInputStringAsValue(text) || text === "" || text === "-" || text === "-0"
               || text.charAt(text.length - 1) === Global.decimalChar
    }
    function formattedText(number) {
        var text = Global.realToLocale(number, allowDecimalValues ? decimalPlaces : 0)
        if (allowDecimalValues && text.indexOf(Global.decimalChar) < 0 && Global.decimalChar !== "")
            text += Global.decimalChar + "0"
        return text
    }
    function setPendingValue(v) { pendingValue = v }
    function pushPendingValue(decimals) {
        if (pendingValue !== undefined) {
            var v = pendingValue
            pendingValue = undefined
            setValue(v, decimals)
        }
    }
    function setValue(v, decimals) {
        if (!completed) {
            setPendingValue(v)
            return
        }
        var withDecimals = decimals !== undefined ? decimals : allowDecimalValues
        currentValue = withDecimals ? v : Math.round(v)
        input.editableText = formattedText(currentValue)
        slider.setValue(currentValue)
        hasSetValue = true
    }

    onAllowDecimalValuesChanged: if (hasSetValue) setValue(currentValue)
    Component.onCompleted: { completed = true; pushPendingValue() }
    onActiveFocusChanged: if (activeFocus) (showManualInput ? input.forceActiveFocus() : slider.forceActiveFocus())

    implicitWidth: 150
    implicitHeight: slider.implicitHeight

    SnapSlider {
        id: slider
        objectName: "slider"
        anchors.left: parent.left
        anchors.right: valueArea.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        acceptableValueArray: root.standardValues
        snapToValues: !root.showTextInput
        minimumValue: root.minimumValue
        maximumValue: root.maximumValue
        onValueChanged: {
            if (!root.hasSetValue || pressedOrFocused === false)
                return
            root.currentValue = value
            if (!input.activeFocus)
                input.editableText = root.formattedText(value)
        }
        property bool pressedOrFocused: activeFocus
        // The operator's move counts even where the snapped value stays (a
        // value between two entries moved to the one it snapped to).
        onMoved: {
            if (!root.hasSetValue || root.currentValue === value)
                return
            root.currentValue = value
            if (!input.activeFocus)
                input.editableText = root.formattedText(value)
        }
    }
    Item {
        id: valueArea
        anchors.right: parent.right
        width: root.textInputWidth
        height: parent.height
        TalvexText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.showManualInput
            text: root.formattedText(root.value) + (root.unit !== "" ? " " + root.unit : "")
            pointSize: root.pointSize
        }
        TalvexTextFrame {
            id: field
            visible: root.showManualInput
            anchors.fill: parent
            showBorder: root.showTextInputBorder
            border.color: root.hasError ? colors.talvexRed : defaultBorderColor
            enabled: root.hasSetValue
            childFocus: input.activeFocus
            TalvexTextInput {
                id: input
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: unitText.visible ? unitText.width + 8 : 5
                pointSize: root.textInputPointSize
                onEditableTextChanged: {
                    if (!activeFocus)
                        return
                    if (root.acceptsInputStringAsValue(editableText)) {
                        root.currentValue = Global.localeNumberOrNaN(editableText)
                        slider.setValue(root.currentValue)
                    }
                }
                onActiveFocusChanged: if (!activeFocus && root.hasSetValue) editableText = root.formattedText(root.value)
            }
            TalvexText {
                id: unitText
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: root.unit !== ""
                text: root.unit
                color: colors.talvexBlue
                pointSize: root.textInputPointSize
            }
        }
        ErrorIndicator {
            visible: root.hasError
            anchors.right: parent.left
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            toolTipText: qsTr("Minimum Value") + ": " + Global.realToLocale(root.minimumValue) + "\n"
                         + qsTr("Maximum Value") + ": " + Global.realToLocale(root.maximumValue)
                         + (root.errorToolTopMessage !== "" ? "\n\n" + root.errorToolTopMessage : "")
            toolTipOnLeft: root.errorToolTipOnLeft
        }
    }
}
