import QtQuick 2.15
import JobEdit 1.0

// Merges a process into another one of the same list: a drop-down of the
// other processes' names; choosing one merges and returns to no choice.
ComboSelectFramed {
    id: root
    property var itemModel: null
    property var processModel: null
    property var display: null
    property int processIndex: -1
    property bool separateWhite: typeof config !== "undefined" && config ? config.separateWhitespaceFromNewJobs : true
    readonly property var targets: {
        var list = []
        if (!processModel)
            return list
        for (var i = 0; i < processModel.count; ++i)
            if (i !== processIndex)
                list.push({ "name": String(processModel.dataAtIndex(i, "processName")), "index": i })
        return list
    }
    // Merging needs the drawing and another process.
    readonly property bool canMerge: display !== null && processModel !== null && processModel.count > 1
                                     && processIndex >= 0

    width: 180
    height: 22
    model: targets.map(function(t) { return t.name })
    currentIndex: -1
    onItemSelected: {
        actions.mergeProcesses(itemModel, display, processIndex, targets[index].index, separateWhite)
        currentIndex = -1
    }

    JobEditActions { id: actions }
}
