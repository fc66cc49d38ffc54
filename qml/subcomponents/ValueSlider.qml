import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A snapping slider over the values from minimum to maximum by step.
SnapSlider {
    id: root
    property bool valuesMustSnapToDivsibleNumbers: false
    property real sliderMinimum: 0
    property real sliderMaximum: 100
    property real sliderStep: 1

    function rebuild() {
        acceptableValueArray = valuesMustSnapToDivsibleNumbers
                               ? Global.valueDivisbleArray(sliderMinimum, sliderMaximum, sliderStep)
                               : Global.valueArray(sliderMinimum, sliderMaximum, sliderStep)
    }
    snapToValues: true
    onSliderMinimumChanged: rebuild()
    onSliderMaximumChanged: rebuild()
    onSliderStepChanged: rebuild()
    onValuesMustSnapToDivsibleNumbersChanged: rebuild()
    Component.onCompleted: rebuild()
}
