import QtQuick 2.15
import QmlProcessTypes 1.0
import QmlRotaryTypes 1.0
import XmlModel 1.0
import "qrc:/hatching"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The laser values of one process of a process model: speed, power,
// frequency and pulse of its engrave or vector pass, or the hatch list of a
// hatch process; each operator change written to the process at once.
Column {
    id: root
    property var processModel: null
    property int listIndex: 0
    property int forcedProcessType: -1
    // Hatch processes show their pattern list unless this is cleared.
    property bool showHatching: true
    readonly property bool validIndex: processModel !== null && listIndex >= 0 && listIndex < processModel.count
    // Read afresh on every use: the row's type can change under the same index.
    function currentType() {
        if (forcedProcessType >= 0)
            return forcedProcessType
        return validIndex ? Number(processModel.dataAtIndex(listIndex, "processType") || 0) : 0
    }
    function prefix() { return currentType() === QmlProcessTypes.ProcessEngrave ? "raster" : "vector" }
    // The job's rotary attachment: a chuck limits the speed of a vector
    // process (and of hatch patterns) by the diameter of what it holds.
    property int rotaryType: QmlRotaryTypes.RotaryDisabled
    property real rotaryDiameter: 0.0
    // The process's type and laser as last read.
    property int shownType: 0
    property int laserType: 0
    readonly property var machine: values.machine
    readonly property int rotarySpeedLimit: shownType === QmlProcessTypes.ProcessVector && machine !== null
                                            && typeof machine.maxRotarySpeed === "function"
                                            ? machine.maxRotarySpeed(machine.type, rotaryType, rotaryDiameter, laserType)
                                            : 100
    property bool loading: false
    signal userChangedValue()
    signal hatchingPatternAdded()

    function value(name) {
        if (!validIndex)
            return -1
        var v = processModel.dataAtIndex(listIndex, prefix() + name)
        var n = Global.storedNumber(v)
        return v === undefined || v === "" || isNaN(n) ? -1 : n
    }
    function store(name, v) {
        if (loading || !validIndex || v < 0)
            return
        if (String(processModel.dataAtIndex(listIndex, prefix() + name)) === String(v))
            return
        processModel.setDataAtIndex(listIndex, prefix() + name, String(v))
        userChangedValue()
    }
    property bool hatchShown: false
    // The hatch list's text goes to the process; loading it (and the first
    // pattern a hatch process always gets) is not an operator change.
    function storeHatches(xml, forced) {
        if (loading || !validIndex || !hatchShown)
            return
        if (String(processModel.dataAtIndex(listIndex, "hatches")) === xml)
            return
        processModel.setDataAtIndex(listIndex, "hatches", xml)
        if (!forced)
            userChangedValue()
    }
    // The shown entry of the hatch list's last pattern, or null.
    function lastHatchPattern() { return hatchShown ? hatchList.patternItem(hatchModel.count - 1) : null }
    function reload() {
        loading = true
        shownType = currentType()
        laserType = validIndex ? Number(processModel.dataAtIndex(listIndex, "laserType") || 0) : 0
        hatchShown = showHatching && validIndex && currentType() === QmlProcessTypes.ProcessHatching
        if (hatchShown) {
            var stored = processModel.dataAtIndex(listIndex, "hatches")
            hatchList.forceUpdateHatchingXml(stored === undefined || stored === null ? "" : String(stored))
        }
        values.enabled = validIndex
        values.defaultSpeed = Global.defaultProcessValue(typeof manager !== "undefined" ? manager : null,
                                                         prefix() + "Speed", machine, currentType())
        values.setSpeed(value("Speed"))
        values.defaultPower = Global.defaultProcessValue(typeof manager !== "undefined" ? manager : null,
                                                         prefix() + "Power", machine, currentType())
        values.setPower(value("Power"))
        values.defaultFrequency = Global.defaultFrequency(typeof manager !== "undefined" ? manager : null,
                                                          prefix() + "Freq", machine, currentType())
        values.setFrequency(value("Freq"), values.driver)
        values.setPulse(value("Pulse"))
        loading = false
    }

    spacing: 4
    Connections {
        target: root.processModel
        ignoreUnknownSignals: true
        function onCountChanged() { reloadLater.restart() }
        function onDataChanged() { if (!root.loading) reloadLater.restart() }
    }
    onForcedProcessTypeChanged: reloadLater.restart()
    onListIndexChanged: reloadLater.restart()
    onProcessModelChanged: reloadLater.restart()
    // A later reload dies with the row (a row removed by an undo must not
    // reload after it is gone, as a queued call would).
    Timer { id: reloadLater; interval: 0; onTriggered: root.reload() }
    Component.onCompleted: reload()

    SettingsViewBasicEditable {
        id: values
        objectName: "processValues"
        visible: !root.hatchShown
        width: root.width
        // The pulse waveform only where a laser of the machine has one, up to
        // its largest.
        showWaveform: machine !== null && machine.anyLaserWaveform === true
        maxWaveform: machine !== null && machine.maxWaveform !== undefined ? machine.maxWaveform : 0
        maxSpeed: root.rotarySpeedLimit
        speedLimitedByRotary: root.rotarySpeedLimit < 100
        // The frequency up to the highest the machine's laser runs, in steps
        // of 1 on a short scale.
        maxFrequency: machine !== null && typeof machine.maxFrequency === "function"
                      ? machine.maxFrequency(machine.type, machine.laserListText) : 100
        frequencyStep: maxFrequency < 20 ? 1 : 5
        onSpeed_Changed: root.store("Speed", speed_)
        onPower_Changed: root.store("Power", power_)
        onFrequency_Changed: root.store("Freq", frequency_)
        onWaveform_Changed: root.store("Pulse", waveform_)
    }
    XmlModelHatching { id: hatchModel }
    HatchingList {
        id: hatchList
        objectName: "hatchingList"
        visible: root.hatchShown
        width: root.width
        hatchModel: hatchModel
        rotaryType: root.rotaryType
        rotaryDiameter: root.rotaryDiameter
        currentLaserType: root.laserType
        onXmlUpdated: function(forced) { root.storeHatches(updatedXml, forced) }
        onHatchingPatternAdded: root.hatchingPatternAdded()
    }
}
