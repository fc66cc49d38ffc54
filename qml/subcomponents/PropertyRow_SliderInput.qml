import QtQuick 2.15

// A row with a slider and a number field.
PropertyRow_Template {
    id: root
    readonly property real value: control.value
    readonly property var implicitStandardValues: control.implicitStandardValues
    property alias standardValues: control.standardValues
    property alias minimumValue: control.minimumValue
    property alias maximumValue: control.maximumValue
    property alias step: control.step
    property alias valuesMustSnapToDivsibleNumbers: control.valuesMustSnapToDivsibleNumbers
    property alias allowDecimalValues: control.allowDecimalValues
    property alias showTextInput: control.showTextInput
    readonly property real textInputWidth: control.textInputWidth
    readonly property real textInputHeight: control.textInputHeight
    property alias unit: control.unit
    property alias errorToolTipOnLeft: control.errorToolTipOnLeft
    property alias errorToolTopMessage: control.errorToolTopMessage
    property alias control: control

    function setValue(v, allowDecimals) { control.setValue(v, allowDecimals) }

    SliderInputControl {
        id: control
        anchors.fill: parent
        pointSize: root.titleTextSize
    }
}
