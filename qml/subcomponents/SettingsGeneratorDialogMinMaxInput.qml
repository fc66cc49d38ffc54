import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One value of the test-grid dialog, in the input kind of its setting: a
// slider with a text field, a text field, or a drop-down (only where
// drop-downs are allowed; elsewhere nothing). Lengths are shown in the
// operator's units and handed on in inches.
RowLayout {
    id: input

    property var entry: null
    property real initialValue: 0
    property bool allowDropdown: false
    property real unitMultiply: 1
    property alias text: field.text
    property alias currentIndex: choice.currentIndex
    // Where the values the operator gives are kept, under `memoryKey` and
    // the setting: an entry made anew for the same setting (its list
    // rebuilt while the machine list is read again, or another process type
    // chosen and then this one again) shows them, not its defaults again.
    property var memory: null
    property string memoryKey: ""
    function remembered() {
        return memory && entry !== null && memoryKey.length > 0 ? memory[memoryKey + ":" + entry.value] : undefined
    }
    function remember(v) {
        if (memory && entry !== null && memoryKey.length > 0)
            memory[memoryKey + ":" + entry.value] = v
    }

    readonly property string kind: entry === null ? "none"
                                   : entry.type === "dropdown" ? (allowDropdown ? "dropdown" : "none") : entry.type
    readonly property real factor: entry !== null && entry.adjustForUnits ? unitMultiply : 1
    visible: kind !== "none"
    // The value takes the width of its cell: the slider gives way, the field
    // keeps room for its number.
    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.preferredWidth: 0
    Layout.maximumWidth: 220

    // Shown with the locale's decimal character, without trailing zeros.
    function shown(v) {
        var t = String(Number(Number(v).toFixed(entry ? Math.max(entry.decimal, 0) : 6)))
        return t.replace(".", Qt.locale().decimalPoint)
    }
    // As typed: in the locale's form (its digits too), else with a point or
    // a comma.
    function number(t) {
        var v = NaN
        try { v = Number.fromLocaleString(Qt.locale(), String(t).trim()) } catch (e) { }
        if (isNaN(v))
            v = Number(String(t).replace(Qt.locale().decimalPoint, ".").replace(",", "."))
        return String(t).length === 0 || isNaN(v) ? undefined : v
    }
    // The field holds a number within the setting's limits (a drop-down, or
    // no input, always holds a value).
    readonly property bool valid: {
        if (kind === "dropdown" || kind === "none")
            return true
        var v = number(field.text)
        var low = entry.min * factor, high = entry.max * factor
        var slack = 1e-9 * Math.max(1, Math.abs(low), Math.abs(high))
        return v !== undefined && v >= low - slack && v <= high + slack
    }
    // The value handed on: the index of a drop-down, a length in inches,
    // any other number as it stands; undefined when there is none.
    function value() {
        if (kind === "dropdown")
            return choice.currentIndex
        if (kind === "none")
            return undefined
        var v = number(field.text)
        return v === undefined ? undefined : v / factor
    }

    onEntryChanged: reset()
    onInitialValueChanged: reset()
    Component.onCompleted: reset()
    function reset() {
        if (entry === null)
            return
        var kept = remembered()
        if (kind === "dropdown")
            choice.currentIndex = typeof kept === "number" ? kept : Math.round(initialValue)
        else
            field.text = typeof kept === "string" ? kept : shown(initialValue * factor)
    }

    Slider {
        id: slider
        visible: input.kind === "slider"
        from: input.entry ? input.entry.min * input.factor : 0
        to: input.entry ? input.entry.max * input.factor : 1
        stepSize: input.entry && input.entry.step ? input.entry.step : 1
        snapMode: Slider.SnapAlways
        Layout.fillWidth: true
        Layout.minimumWidth: 40
        Layout.preferredWidth: 120
        value: { var v = input.number(field.text); return v === undefined ? from : v }
        onMoved: {
            field.text = input.shown(value)
            input.remember(field.text)
        }
        // The track runs between the knob's centres at the two ends, and its
        // filled part ends at the knob's centre: nothing of it shows beside
        // the knob, which would look cut near either end.
        background: Rectangle {
            x: slider.leftPadding + slider.handle.width / 2
            y: slider.topPadding + (slider.availableHeight - height) / 2
            implicitWidth: 200
            implicitHeight: 6
            width: Math.max(0, slider.availableWidth - slider.handle.width)
            height: implicitHeight
            radius: 3
            color: slider.palette.midlight
            Rectangle {
                objectName: "sliderFill"
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 3
                color: slider.palette.dark
            }
        }
    }
    TextField {
        id: field
        visible: input.kind === "slider" || input.kind === "text"
        selectByMouse: true
        Layout.preferredWidth: 70
        Layout.minimumWidth: 50
        Layout.fillWidth: input.kind === "text"
        onTextEdited: input.remember(text)
        validator: DoubleValidator {
            bottom: input.entry ? input.entry.min * input.factor : 0
            top: input.entry ? input.entry.max * input.factor : 0
            decimals: input.entry ? input.entry.decimal : 0
            notation: DoubleValidator.StandardNotation
        }
    }
    Label {
        visible: field.visible && input.entry !== null && input.entry.unit.length > 0
        text: input.entry ? input.entry.unit : ""
    }
    ComboBox {
        id: choice
        visible: input.kind === "dropdown"
        model: input.entry && input.kind === "dropdown" ? input.entry.list : []
        onActivated: input.remember(currentIndex)
    }
}
