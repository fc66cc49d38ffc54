import QtQuick 2.15
import JobEdit 1.0
import "qrc:/main/_globals.js" as Global

// Merges other print processes into the one being edited: the list offers
// every process but the current one; Control-click chooses several, which
// are merged at once when Control is released.
ComboSelectButton {
    id: root
    // The job or material model that owns the processes.
    property var itemModel: null
    property var processView: null
    property var processModel: null
    property int processModelIndex: -1
    // The display that shows the job's drawing.
    property var doc: null
    property bool resetIndexAfterMerge: true
    property bool changeIndexOfModel: false
    readonly property bool implicitVisible: processModel !== null && processModel !== undefined && processModel.count > 1
    property bool separateWhite: typeof config !== "undefined" && config ? config.separateWhitespaceFromNewJobs : true

    // The process a list position stands for: the current one is left out.
    function processIndexOf(position) {
        return position < processModelIndex ? position : position + 1
    }
    function buildList() {
        var names = []
        if (!processModel || processModel.count <= 1)
            return names
        for (var i = 0; i < processModel.count; ++i)
            if (i !== processModelIndex)
                names.push(String(processModel.dataAtIndex(i, "processName")))
        return names
    }
    // The current index once these processes are merged into the current one.
    function indexAfterMerge(merged) {
        if (resetIndexAfterMerge)
            return -1
        var index = processModelIndex
        for (var i = 0; i < merged.length; ++i)
            if (merged[i] < processModelIndex)
                --index
        return index
    }
    // Merges the processes at these list positions into the current one.
    // The merge may remove the row that holds this button: everything it
    // needs afterwards is taken first.
    function mergePositions(positions) {
        if (!itemModel || !processModel || processModelIndex < 0 || positions.length === 0)
            return false
        var sorted = positions.slice().sort(function(a, b) { return b - a })
        var sources = sorted.map(processIndexOf)
        var target = changeIndexOfModel ? processModel : processView
        var index = indexAfterMerge(sources)
        if (!actions.mergeProcessesInto(itemModel, doc, sources, processModelIndex, separateWhite))
            return false
        if (target)
            target.currentIndex = index
        return true
    }

    visible: implicitVisible
    source: "qrc:/buttons/Merge_Arrow_Blue_Full.svg"
    sourceSize: Qt.size(Global.buttonSizeTiny / 2, Global.buttonSizeTiny / 2)
    text: "\u00B7\u00B7\u00B7"
    verticalMargins: 2
    allowMultiSelect: true
    allowDropdownHighlight: false
    model: []
    currentIndex: -1
    onMousePressed: model = buildList()
    onItemSelected: mergePositions([index])
    onItemsSelected: mergePositions(indices)

    JobEditActions { id: actions }
}
