import QtQuick 2.15
import QmlProcessTypes 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The laser values of one process of a process model: speed, power,
// frequency and pulse of its engrave or vector pass, each operator change
// written to the process at once.
Column {
    id: root
    property var processModel: null
    property int listIndex: 0
    property int forcedProcessType: -1
    readonly property int processType: forcedProcessType >= 0 ? forcedProcessType
                                       : (processModel && listIndex >= 0 && listIndex < processModel.count
                                          ? Number(processModel.dataAtIndex(listIndex, "processType") || 0) : 0)
    readonly property string prefix: processType === QmlProcessTypes.ProcessEngrave ? "raster" : "vector"
    property bool loading: false
    signal userChangedValue()

    function value(name) {
        if (!processModel || listIndex < 0 || listIndex >= processModel.count)
            return -1
        var v = processModel.dataAtIndex(listIndex, prefix + name)
        var n = Global.toNumber(v)
        return v === undefined || v === "" || isNaN(n) ? -1 : n
    }
    function store(name, v) {
        if (loading || !processModel || listIndex < 0 || listIndex >= processModel.count)
            return
        if (String(processModel.dataAtIndex(listIndex, prefix + name)) === String(v))
            return
        processModel.setDataAtIndex(listIndex, prefix + name, String(v))
        userChangedValue()
    }
    function reload() {
        loading = true
        values.setSpeed(value("Speed"))
        values.setPower(value("Power"))
        values.setFrequency(value("Freq"), values.driver)
        values.setPulse(value("Pulse"))
        loading = false
    }

    spacing: 4
    onProcessTypeChanged: reload()
    onListIndexChanged: reload()
    onProcessModelChanged: reload()
    Component.onCompleted: reload()

    SettingsViewBasicEditable {
        id: values
        objectName: "processValues"
        width: root.width
        onSpeed_Changed: root.store("Speed", speed_)
        onPower_Changed: root.store("Power", power_)
        onFrequency_Changed: root.store("Freq", frequency_)
        onWaveform_Changed: root.store("Pulse", waveform_)
    }
}
