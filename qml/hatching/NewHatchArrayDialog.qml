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
    standardButtons: Dialog.Save | Dialog.Cancel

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
    function save() {
        if (!hatchModel) {
            console.warn("Cannot add hatch pattern array, no hatch model set.")
            return
        }
        var list = patterns()
        for (var i = 0; i < list.length; ++i)
            hatchModel.append(list[i])
    }
    onAccepted: save()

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
