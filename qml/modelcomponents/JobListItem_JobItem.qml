import QtQuick 2.15

BasicListItem {
    id: job
    // Values read from the model follow its updates of this row (revision).
    readonly property int copies: Math.max(1, Number(model ? (revision, model.dataAtIndex(listIndex, "Global_copies")) : 1) || 1)
    readonly property int machineId: typeof machs !== "undefined" && machs.activeMachine ? machs.activeMachine.id : -1
    readonly property real totalTime: model ? model.getTotalTimeEstimation(colorSettings, 0, machineId, copies) : -1
    readonly property bool timeAllowed: typeof machs !== "undefined" && machs.activeMachine
                                        && machs.activeMachine.allowsTimeEstimation === true

    function readableTime(seconds) {
        var s = Math.round(seconds)
        var h = Math.floor(s / 3600), m = Math.floor((s % 3600) / 60)
        return (h > 0 ? h + "h " : "") + m + "m " + (s % 60) + "s"
    }

    colorSettings: model ? (revision, String(model.dataAtIndex(listIndex, "Settings_ProcessSettings"))) : ""
    showImage: true
    tableRow1: qsTr("Last Printed")
    // A job that was never printed has no print date.
    readonly property real printed: model ? (revision, Number(model.dataAtIndex(listIndex, "Printed")) || 0) : 0
    tableValue1: model && printed > 0 ? model.dateFromInt(printed) : ""
    tableRow2: qsTr("Created")
    tableValue2: model ? (revision, model.dateFromInt(Number(model.dataAtIndex(listIndex, "CreationDate")))) : ""
    tableRow3: timeAllowed ? qsTr("Run Time") : ""
    tableValue3: totalTime < 0 ? qsTr("Not Calculated") : readableTime(totalTime)
    // The process summaries share the room the row has left, their texts
    // wrapped to it; more of them than fit scroll sideways.
    ProcessSummaryList {
        _xml: job.colorSettings
        itemModel: job.model
        copies: job.copies
        constrainToMaxWidth: true
        // A small margin keeps the last summary off the list's edge.
        maxWidth: parent ? parent.width - 6 : 0
        wrapToShare: true
        y: 8
        height: parent ? parent.height - 16 : 60
        clip: true
        // Only summaries that do not fit scroll: a list that scrolls takes
        // the presses, clicks and double clicks of the row it stands in.
        interactive: contentWidth > width + margins
    }
}
