import QtQuick 2.15
import QmlProcessTypes 1.0

// A drop-down row of the process types the active machine can run.
// conversionToIndex and conversionFromIndex serve a ListItemLinkDropDown.
PropertyRow_Combo {
    id: root
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool allowEngrave: machine ? machine.supportsEngraveProcesses === true : false
    readonly property bool allowHatching: machine ? machine.supportsHatchingProcesses === true : false
    readonly property int offIndex: getIndex(QmlProcessTypes.ProcessOff, -1)
    readonly property int engraveIndex: getIndex(QmlProcessTypes.ProcessEngrave, -1)
    readonly property int hatchIndex: getIndex(QmlProcessTypes.ProcessHatching, -1)
    readonly property int vectorIndex: getIndex(QmlProcessTypes.ProcessVector, -1)
    readonly property bool isSetToOff: currentIndex >= 0 && currentIndex === offIndex
    readonly property bool isSetToEngrave: currentIndex >= 0 && currentIndex === engraveIndex
    readonly property bool isSetToHatch: currentIndex >= 0 && currentIndex === hatchIndex
    readonly property bool isSetToVector: currentIndex >= 0 && currentIndex === vectorIndex
    // Bumped on every rebuild so the index properties above re-evaluate.
    property int modelRevision: 0

    function getIndexFromModel(m, type, fallback) {
        if (fallback === undefined)
            fallback = -1
        if (!m)
            return fallback
        for (var i = 0; i < m.count; ++i) {
            var row = m.get(i)
            if (!row) {
                console.warn("Somehow encountered invalid object while searching:", i)
                continue
            }
            if (row.type === Number(type))
                return i
        }
        return fallback
    }
    function getIndex(type, fallback) {
        return modelRevision >= 0 ? getIndexFromModel(types, type, fallback) : fallback
    }
    function conversionFromIndex(index) {
        if (index < 0 || index >= types.count)
            return undefined
        var row = types.get(index)
        return row ? row.type : undefined
    }
    function conversionToIndex(type) {
        var t = Number(type)
        if (t === QmlProcessTypes.ProcessEngrave && !allowEngrave)
            t = allowHatching ? QmlProcessTypes.ProcessHatching : QmlProcessTypes.ProcessVector
        else if (t === QmlProcessTypes.ProcessHatching && !allowHatching)
            t = allowEngrave ? QmlProcessTypes.ProcessEngrave : QmlProcessTypes.ProcessVector
        return getIndex(t, -1)
    }
    function rebuildModel() {
        var previous = conversionFromIndex(currentIndex)
        types.clear()
        types.append({ "text": qsTr("Off"), "type": QmlProcessTypes.ProcessOff })
        if (allowEngrave)
            types.append({ "text": qsTr("Engrave"), "type": QmlProcessTypes.ProcessEngrave })
        if (allowHatching)
            types.append({ "text": qsTr("Hatch"), "type": QmlProcessTypes.ProcessHatching })
        types.append({ "text": qsTr("Vector"), "type": QmlProcessTypes.ProcessVector })
        modelRevision++
        if (previous !== undefined)
            setIndex(conversionToIndex(previous))
    }

    model: types
    textRole: "text"

    ListModel { id: types }
    Connections {
        target: typeof machs !== "undefined" ? machs : null
        ignoreUnknownSignals: true
        function onCurrentIndexChanged_() { root.rebuildModel() }
        function onCurrentMachineUpdated() { root.rebuildModel() }
    }
    Component.onCompleted: rebuildModel()
}
