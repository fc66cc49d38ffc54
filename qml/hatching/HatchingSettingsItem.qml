import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "hatching.js" as Hatching

// The fields of one hatch pattern. The owner binds the values and takes
// the edits from fieldEdited (role, value), already clamped.
GridLayout {
    id: item
    columns: 2
    property bool showAngle: true
    property int style: Hatching.sweepStyle
    property real spacing: 0.001
    property real angle: 0
    property int passes: 1
    property real speed: 50
    property real power: 50
    property real frequency: 50
    property int pulse: 0
    property bool showWaveform: false
    // Lengths are shown in the operator's unit and kept in inches.
    readonly property real unitMultiply: typeof unitHandler !== "undefined" && unitHandler ? unitHandler.unitMultiply : 1
    readonly property bool outline: style === 0
    signal fieldEdited(string role, var value)

    Label { text: qsTr("Style") }
    Button {
        objectName: "styleButton"
        icon.source: Hatching.stylePicture(item.style)
        ToolTip.text: Hatching.styleName(item.style, qsTr)
        onClicked: item.fieldEdited("style", Hatching.nextStyle(item.style, true))
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: item.fieldEdited("style", Hatching.nextStyle(item.style, false))
        }
    }
    Label { text: qsTr("Spacing") }
    TextField {
        objectName: "spacingField"
        enabled: !item.outline
        text: (item.spacing * item.unitMultiply).toLocaleString(Qt.locale(), "f", 5)
        onEditingFinished: {
            var typed = text
            try { typed = Number.fromLocaleString(Qt.locale(), text.trim()) } catch (e) { }
            var v = Hatching.spacingFromText(typed, item.unitMultiply)
            item.fieldEdited("spacing", v)
            text = (v * item.unitMultiply).toLocaleString(Qt.locale(), "f", 5)
        }
    }
    Label { text: qsTr("Angle"); visible: item.showAngle }
    TextField {
        objectName: "angleField"
        visible: item.showAngle
        enabled: !item.outline
        text: item.angle.toLocaleString(Qt.locale(), "f", 2) + " " + qsTr("deg.")
        onEditingFinished: {
            var v = Hatching.angleFromText(text.replace(qsTr("deg."), ""))
            item.fieldEdited("angle", v)
            text = v.toLocaleString(Qt.locale(), "f", 2) + " " + qsTr("deg.")
        }
    }
    Label { text: qsTr("Passes") }
    TextField {
        objectName: "passesField"
        text: item.passes
        onEditingFinished: {
            var v = Hatching.passesFromText(text)
            item.fieldEdited("passes", v)
            text = v
        }
    }
    Label { text: qsTr("Speed") }
    TextField { text: item.speed; onEditingFinished: item.fieldEdited("speed", Number(text)) }
    Label { text: qsTr("Power") }
    TextField { text: item.power; onEditingFinished: item.fieldEdited("power", Number(text)) }
    Label { text: qsTr("Frequency") }
    TextField { text: item.frequency; onEditingFinished: item.fieldEdited("frequency", Number(text)) }
    Label { text: qsTr("Waveform"); visible: item.showWaveform }
    TextField {
        visible: item.showWaveform
        text: item.pulse
        onEditingFinished: item.fieldEdited("pulse", Math.max(0, Math.round(Number(text) || 0)))
    }
}
