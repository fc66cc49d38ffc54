import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "hatching.js" as Hatching

// Appends a series of enabled patterns with increasing angles; the pattern's
// other fields start from the template (the list's last pattern) and are
// edited below the angle fields.
Dialog {
    id: dialog
    objectName: "newHatchArrayDialog"
    title: qsTr("New Hatch Angle Array")
    property var hatchModel
    property var template: ({})
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int laserType: 0
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null

    function fieldValue(field, fallback, low, high) {
        return Hatching.numberFromText(field.text, low, high, fallback)
    }
    function patterns() {
        var start = fieldValue(startField, 0, -360, 360)
        var increment = fieldValue(incrementField, 45, -360, 360)
        var count = Math.round(fieldValue(countField, 4, 2, 100))
        return Hatching.angleArray(start, increment, count, template,
                                   function(i) { return qsTr("Hatching Array %1").arg(i) }, qsTr("deg."))
    }
    // An empty field means its default; anything else must be a number in range.
    function acceptable(field, low, high, integer) {
        var t = field.text.trim()
        if (t === "")
            return true
        var v = Hatching.numberOrNaN(t)
        return !isNaN(v) && v >= low && v <= high && (!integer || Math.round(v) === v)
    }
    readonly property bool saveEnabled: acceptable(startField, -360, 360, false)
                                        && acceptable(incrementField, -360, 360, false)
                                        && acceptable(countField, 2, 100, true)
    function save() {
        if (!saveEnabled)
            return
        if (!hatchModel) {
            console.warn("Cannot add hatch pattern array, no hatch model set.")
            return
        }
        var list = patterns()
        for (var i = 0; i < list.length; ++i)
            hatchModel.append(list[i])
    }
    onAccepted: save()

    // Buttons of its own rather than the button box's standard buttons: the
    // box never deletes those, and every dialog made and gone left its two
    // behind.
    footer: DialogButtonBox {
        Button {
            objectName: "arraySaveButton"
            text: qsTr("Save")
            enabled: dialog.saveEnabled
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "arrayCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    ColumnLayout {
        GridLayout {
            columns: 2
            Label { text: qsTr("Start") }
            TextField { id: startField; objectName: "startField"; placeholderText: "0" }
            Label { text: qsTr("Increment") }
            TextField { id: incrementField; objectName: "incrementField"; placeholderText: "45" }
            Label { text: qsTr("Count") }
            TextField { id: countField; objectName: "countField"; placeholderText: "4" }
        }
        HatchingSettingsItem {
            objectName: "arrayPatternFields"
            showAngle: false
            style: Hatching.patternValue(dialog.template, "style")
            spacing: Hatching.patternValue(dialog.template, "spacing")
            passes: Hatching.patternValue(dialog.template, "passes")
            speed: Hatching.patternValue(dialog.template, "speed")
            power: Hatching.patternValue(dialog.template, "power")
            frequency: Hatching.patternValue(dialog.template, "frequency")
            pulse: Hatching.patternValue(dialog.template, "pulse")
            showWaveform: dialog.machine !== null && dialog.machine.anyLaserWaveform === true
            rotaryType: dialog.rotaryType
            rotaryDiameter: dialog.rotaryDiameter
            laserType: dialog.laserType
            onFieldEdited: dialog.template = Hatching.withField(dialog.template, role, value)
        }
    }
}
