import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "hatching.js" as Hatching

// Appends a series of enabled patterns with increasing angles.
Dialog {
    id: dialog
    objectName: "newHatchArrayDialog"
    title: qsTr("New Hatch Angle Array")
    property var hatchModel
    property var template: ({})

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
        var v = Number(t.replace(",", "."))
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

    GridLayout {
        columns: 2
        Label { text: qsTr("Start") }
        TextField { id: startField; objectName: "startField"; placeholderText: "0" }
        Label { text: qsTr("Increment") }
        TextField { id: incrementField; objectName: "incrementField"; placeholderText: "45" }
        Label { text: qsTr("Count") }
        TextField { id: countField; objectName: "countField"; placeholderText: "4" }
    }
}
