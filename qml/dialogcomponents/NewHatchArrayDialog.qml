import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/dialogcomponents"
import "qrc:/hatching"
import "qrc:/hatching/hatching.js" as Hatching

// The angle array of a hatch list as a dialog of the frame: appends Count
// enabled patterns with increasing angles to the hatch model handed over
// with the request ({ hatchModel, template, and the job's rotaryType,
// rotaryDiameter and laserType for the speed limit}). The pattern's other
// fields start from the template (the list's last pattern) and are edited
// below the angle fields.
DialogTemplate {
    id: root
    objectName: "newHatchArrayFrameDialog"
    property var hatchModel: null
    property var template: ({})
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int laserType: 0
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null

    title: qsTr("New Hatch Angle Array")
    description: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    dialogWidth: 420
    dialogHeight: 150 + form.implicitHeight
    saveEnable: acceptable(startField, -360, 360, false) && acceptable(incrementField, -360, 360, false)
                && acceptable(countField, 2, 100, true)

    // An empty field means its default; anything else must be a number in range.
    function acceptable(field, low, high, integer) {
        var t = field.text.trim()
        if (t === "")
            return true
        var v = Hatching.numberOrNaN(t)
        return !isNaN(v) && v >= low && v <= high && (!integer || Math.round(v) === v)
    }
    function patterns() {
        var start = Hatching.numberFromText(startField.text, -360, 360, 0)
        var increment = Hatching.numberFromText(incrementField.text, -360, 360, 45)
        var count = Math.round(Hatching.numberFromText(countField.text, 2, 100, 4))
        return Hatching.angleArray(start, increment, count, template,
                                   function(i) { return qsTr("Hatching Array %1").arg(i) }, qsTr("deg."))
    }
    function loaded(data) {
        hatchModel = data && data.hatchModel ? data.hatchModel : null
        template = data && data.template ? data.template : ({})
        rotaryType = data && data.rotaryType !== undefined ? data.rotaryType : -1
        rotaryDiameter = data && data.rotaryDiameter !== undefined ? data.rotaryDiameter : 0
        laserType = data && data.laserType !== undefined ? data.laserType : 0
    }
    function cancel() {}
    function save() {
        if (!saveEnable)
            return false
        if (!hatchModel) {
            console.warn("Cannot add hatch pattern array, no hatch model set.")
            return false
        }
        var list = patterns()
        for (var i = 0; i < list.length; ++i)
            hatchModel.append(list[i])
        return true
    }

    ColumnLayout {
        id: form
        x: 15
        y: 15
        spacing: 10
        GridLayout {
            columns: 2
            columnSpacing: 10
            Label { text: qsTr("Start") }
            TextField { id: startField; objectName: "startField"; placeholderText: "0"; selectByMouse: true }
            Label { text: qsTr("Increment") }
            TextField { id: incrementField; objectName: "incrementField"; placeholderText: "45"; selectByMouse: true }
            Label { text: qsTr("Count") }
            TextField { id: countField; objectName: "countField"; placeholderText: "4"; selectByMouse: true }
        }
        HatchingSettingsItem {
            objectName: "arrayPatternFields"
            showAngle: false
            style: Hatching.patternValue(root.template, "style")
            spacing: Hatching.patternValue(root.template, "spacing")
            passes: Hatching.patternValue(root.template, "passes")
            speed: Hatching.patternValue(root.template, "speed")
            power: Hatching.patternValue(root.template, "power")
            frequency: Hatching.patternValue(root.template, "frequency")
            pulse: Hatching.patternValue(root.template, "pulse")
            showWaveform: root.machine !== null && root.machine.anyLaserWaveform === true
            rotaryType: root.rotaryType
            rotaryDiameter: root.rotaryDiameter
            laserType: root.laserType
            onFieldEdited: root.template = Hatching.withField(root.template, role, value)
        }
    }
}
