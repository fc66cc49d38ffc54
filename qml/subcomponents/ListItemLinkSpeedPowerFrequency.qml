import QtQuick 2.15

// Ties the eight fields of a settings view (engrave and vector speed, power,
// frequency and waveform) to one row of a list model.
ListItemLinkBase {
    id: root
    property var settingsView: propertyRow

    property var trackedValueEngraveSpeed
    property string trackedValueNameEngraveSpeed: ""
    property var trackedValueEngravePower
    property string trackedValueNameEngravePower: ""
    property var trackedValueEngraveFrequency
    property string trackedValueNameEngraveFrequency: ""
    property var trackedValueEngraveWaveform
    property string trackedValueNameEngraveWaveform: ""
    property var trackedValueVectorSpeed
    property string trackedValueNameVectorSpeed: ""
    property var trackedValueVectorPower
    property string trackedValueNameVectorPower: ""
    property var trackedValueVectorFrequency
    property string trackedValueNameVectorFrequency: ""
    property var trackedValueVectorWaveform
    property string trackedValueNameVectorWaveform: ""

    signal settingsViewEngraveSpeedUpdated()
    signal settingsViewEngravePowerUpdated()
    signal settingsViewEngraveFrequencyUpdated()
    signal settingsViewEngraveWaveformUpdated()
    signal settingsViewVectorSpeedUpdated()
    signal settingsViewVectorPowerUpdated()
    signal settingsViewVectorFrequencyUpdated()
    signal settingsViewVectorWaveformUpdated()

    // One entry per field: the suffix of its tracked properties, the view's
    // value, the view's setter and whether it is a frequency (which the view
    // converts with the machine's series).
    readonly property var fields: [
        { name: "EngraveSpeed", view: "engraveSpeed_", setter: "setEngraveSpeed", frequency: false },
        { name: "EngravePower", view: "engravePower_", setter: "setEngravePower", frequency: false },
        { name: "EngraveFrequency", view: "engraveFrequency_", setter: "setEngraveFrequency", frequency: true },
        { name: "EngraveWaveform", view: "engraveWaveform_", setter: "setEngravePulse", frequency: false },
        { name: "VectorSpeed", view: "vectorSpeed_", setter: "setVectorSpeed", frequency: false },
        { name: "VectorPower", view: "vectorPower_", setter: "setVectorPower", frequency: false },
        { name: "VectorFrequency", view: "vectorFrequency_", setter: "setVectorFrequency", frequency: true },
        { name: "VectorWaveform", view: "vectorWaveform_", setter: "setVectorPulse", frequency: false }
    ]

    function driver() {
        return (typeof machs !== "undefined" && machs && machs.activeMachine) ? machs.activeMachine.driver : -1
    }

    function field(name) {
        for (var i = 0; i < fields.length; ++i)
            if (fields[i].name === name)
                return fields[i]
        return null
    }

    // Model to view.
    function showTracked(name) {
        var f = field(name)
        var value = root["trackedValue" + name]
        if (!f || !settingsView || value === undefined || value === null || settingsView[f.view] == value)
            return
        if (f.frequency)
            settingsView[f.setter](value, driver())
        else
            settingsView[f.setter](value)
    }

    // View to model.
    function storeViewValue(name) {
        var f = field(name)
        if (!f || !settingsView || !settingsView.allLoaded)
            return
        if (f.frequency && settingsView.convertFrequencyValuesChanging)
            return
        var value = settingsView[f.view]
        if (value === undefined || value == root["trackedValue" + name])
            return
        if (write(value, root["trackedValueName" + name]))
            root["settingsView" + name + "Updated"]()
    }

    onTrackedValueEngraveSpeedChanged: showTracked("EngraveSpeed")
    onTrackedValueEngravePowerChanged: showTracked("EngravePower")
    onTrackedValueEngraveFrequencyChanged: showTracked("EngraveFrequency")
    onTrackedValueEngraveWaveformChanged: showTracked("EngraveWaveform")
    onTrackedValueVectorSpeedChanged: showTracked("VectorSpeed")
    onTrackedValueVectorPowerChanged: showTracked("VectorPower")
    onTrackedValueVectorFrequencyChanged: showTracked("VectorFrequency")
    onTrackedValueVectorWaveformChanged: showTracked("VectorWaveform")

    Connections {
        target: root.settingsView
        ignoreUnknownSignals: true
        function onEngraveSpeed_Changed() { root.storeViewValue("EngraveSpeed") }
        function onEngravePower_Changed() { root.storeViewValue("EngravePower") }
        function onEngraveFrequency_Changed() { root.storeViewValue("EngraveFrequency") }
        function onEngraveWaveform_Changed() { root.storeViewValue("EngraveWaveform") }
        function onVectorSpeed_Changed() { root.storeViewValue("VectorSpeed") }
        function onVectorPower_Changed() { root.storeViewValue("VectorPower") }
        function onVectorFrequency_Changed() { root.storeViewValue("VectorFrequency") }
        function onVectorWaveform_Changed() { root.storeViewValue("VectorWaveform") }
    }

    // Values the view took before the link existed are stored too; then the
    // view shows what the model holds.
    Component.onCompleted: {
        fields.forEach(function(f) { root.storeViewValue(f.name) })
        fields.forEach(function(f) { root.showTracked(f.name) })
    }
}
