import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QmlDialogTypes 1.0
import "hatching.js" as Hatching

// The editable hatch list of a hatch process over its hatch list model (one
// role per attribute of a "hatch" element). A hatch process always keeps at
// least one pattern. Every edit reaches the model at once; the model's text
// is passed on with xmlUpdated.
ColumnLayout {
    id: list
    property string hatchXml: "<list></list>"
    property string updatedXml: ""
    property var hatchModel: null
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int currentLaserType: 0
    property bool nextUpdateForced: false
    readonly property bool xmlIsBeingForced: nextUpdateForced
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property int machineType: machine ? machine.type : 0
    signal hatchingPatternAdded()
    signal xmlUpdated(bool forced)

    // Loads a new text unless it is the one shown; the update it causes is
    // marked as forced.
    function forceUpdateHatchingXml(xml) {
        if (!hatchModel)
            return
        var text = xml === undefined || xml === null || xml === "" ? "<list></list>" : String(xml)
        if (text === updatedXml || text === hatchModel.toXml())
            return
        forced(function() {
            if (text === hatchModel.xml)
                hatchModel.xml = "" // the model reloads only a text that differs from its last one
            hatchModel.xml = text
        })
    }
    // Runs a change that comes from loading, not from the operator.
    function forced(change) {
        var before = nextUpdateForced
        nextUpdateForced = true
        change()
        nextUpdateForced = before
    }
    // Every change of the model, the operator's or another's, is passed on
    // at once with the model's text.
    function publish() {
        if (!hatchModel)
            return
        var text = hatchModel.toXml()
        if (text === updatedXml)
            return
        updatedXml = text
        xmlUpdated(nextUpdateForced)
    }
    function defaultValue(name, fallback) {
        if (typeof manager === "undefined" || !manager || !manager.defaultValueForHatchSetting)
            return fallback
        var v = manager.defaultValueForHatchSetting(name, machineType)
        return v === undefined || v === null || String(v) === "" ? fallback : v
    }
    function defaultName(count) {
        return String(defaultValue("name", qsTr("Hatch %1"))).replace("%1", count)
    }
    function addPattern() {
        if (!hatchModel)
            return
        var n = hatchModel.count
        var enabled = Number(defaultValue("hatchEnabled", 1))
        if (n === 0)
            hatchModel.appendHatchingPattern(defaultName(n + 1), enabled, Number(defaultValue("speed", 100)),
                                             Number(defaultValue("power", 100)), Number(defaultValue("frequency", 1)),
                                             Number(defaultValue("pulse", 10)), Number(defaultValue("spacing", 0.001)),
                                             Number(defaultValue("angle", 0)), Number(defaultValue("passes", 1)),
                                             Number(defaultValue("style", Hatching.sweepStyle)))
        else
            hatchModel.appendHatchingPatternFromExisting(n - 1, defaultName(n + 1), enabled)
        // Only the operator's new pattern is announced (its row is brought
        // into view); the one a loaded process is given is not.
        if (!nextUpdateForced)
            hatchingPatternAdded()
        view.positionViewAtEnd()
    }
    // The shown entry of a pattern (null while the view has none for it).
    function patternItem(index) { return view.itemAtIndex(index) }
    // The fields of a pattern as a plain record (for the angle array).
    function patternRecord(index) {
        var names = ["name", "hatchEnabled", "speed", "power", "frequency", "pulse", "spacing", "angle", "passes",
                     "style"]
        var record = {}
        for (var i = 0; i < names.length; ++i)
            record[names[i]] = hatchModel.dataAtIndex(index, names[i])
        return record
    }
    function openAngleArray() {
        var template = hatchModel && hatchModel.count > 0 ? patternRecord(hatchModel.count - 1) : {
            "name": "", "hatchEnabled": 1, "speed": Number(defaultValue("speed", 100)),
            "power": Number(defaultValue("power", 100)), "frequency": Number(defaultValue("frequency", 1)),
            "pulse": Number(defaultValue("pulse", 10)), "spacing": Number(defaultValue("spacing", 0.001)),
            "angle": 0, "passes": Number(defaultValue("passes", 1)),
            "style": Number(defaultValue("style", Hatching.sweepStyle)) }
        // In a scene with a dialog frame the array is its secondary dialog.
        if (typeof mainView !== "undefined" && mainView && typeof mainView.showSecondaryDialog === "function") {
            mainView.showSecondaryDialog(QmlDialogTypes.DialogNewHatchAngleArray, {
                hatchModel: hatchModel, template: template, rotaryType: rotaryType, rotaryDiameter: rotaryDiameter,
                laserType: currentLaserType })
            return
        }
        arrayDialog.template = template
        arrayDialog.open()
    }

    // The list's own text goes only into a model that holds nothing yet: a
    // list its owner has loaded already (a stored process's patterns) is
    // kept, whichever of the two is completed first.
    function loadOwnXml() {
        if (hatchModel && hatchModel.count === 0)
            forceUpdateHatchingXml(hatchXml)
    }
    onHatchModelChanged: loadOwnXml()
    Component.onCompleted: {
        loadOwnXml()
        ensureOne.restart()
    }

    Timer {
        id: ensureOne
        interval: 0
        onTriggered: if (list.hatchModel && list.hatchModel.count === 0)
            list.forced(list.addPattern)
    }
    Connections {
        target: list.hatchModel
        ignoreUnknownSignals: true
        function onCountChanged() {
            list.publish()
            ensureOne.restart()
        }
        function onContentsChanged() { list.publish() }
    }

    ListView {
        id: view
        objectName: "hatchView"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        interactive: false
        model: list.hatchModel
        delegate: HatchingListDelegate {
            width: view.width
            hatchModel: list.hatchModel
            index: model.index
            row: model
            count: view.count
            showWaveform: list.machine !== null && list.machine.anyLaserWaveform === true
            rotaryType: list.rotaryType
            rotaryDiameter: list.rotaryDiameter
            laserType: list.currentLaserType
            onEdited: list.hatchModel.setDataAtIndex(model.index, role, value)
        }
    }
    RowLayout {
        Button {
            objectName: "addButton"
            text: qsTr("Add Hatching")
            onClicked: list.addPattern()
        }
        ComboBox {
            objectName: "hatchMoreCombo"
            model: [qsTr("Hatch Angle Array")]
            displayText: "..."
            onActivated: list.openAngleArray()
        }
    }
    NewHatchArrayDialog {
        id: arrayDialog
        hatchModel: list.hatchModel
        rotaryType: list.rotaryType
        rotaryDiameter: list.rotaryDiameter
        laserType: list.currentLaserType
    }
}
