import QtQuick 2.15
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The job-wide row of the job edit dialog: auto focus, and on the machine
// series that have them the raster resolution and engraving direction.
Column {
    id: root
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool showResolution: machine ? (!!machine.isSorvek || !!machine.isQuorvi || !!machine.isPazu
                                                      || !!machine.isOrvath) : false
    property int autoFocus: 0
    property int autoFocusType: 0
    // The job's resolution as stored ("rasterResolution"); the slider shows
    // it and writes the operator's choice back.
    property string resolution: ""
    property alias rasterOrder: directionBox.checked
    readonly property var resolutions: machine && machine.standardResolutions ? machine.standardResolutions(machine.type) : []
    readonly property real minimumResolution: machine && machine.minimumAcceptedResolution
                                              ? machine.minimumAcceptedResolution(machine.type) : 0
    readonly property real maximumResolution: machine && machine.maximumAcceptedResolution
                                              ? machine.maximumAcceptedResolution(machine.type) : 0
    readonly property bool freeResolution: machine && machine.acceptsNonStandardResolutions
                                           ? machine.acceptsNonStandardResolutions(machine.type) : false

    // A stored resolution the machine does not take (a job of another
    // series) is shown as the machine engraves it, at the nearest one it
    // takes; showing it is no change of the operator's, and the stored value
    // stays until the operator moves the row.
    property bool showingStoredResolution: false
    function resolutionAsEngraved(v) {
        return machine && machine.nearestAcceptedResolution ? machine.nearestAcceptedResolution(machine.type, v) : v
    }
    // What the row shows for the stored resolution; -1 for none. One of 0
    // or below is no resolution the machine takes either: it engraves at the
    // nearest it takes.
    function storedResolutionShown() {
        var v = Number(resolution)
        return resolution === "" || isNaN(v) ? -1 : resolutionAsEngraved(v)
    }
    function showResolution_() {
        var shown = storedResolutionShown()
        if (shown < 0)
            return
        if (shown !== resolutionRow.value || !resolutionRow.control.hasSetValue) {
            showingStoredResolution = true
            resolutionRow.setValue(shown)
            showingStoredResolution = false
        }
    }
    onResolutionChanged: showResolution_()
    // Another machine, or the machine's model changed: its resolutions.
    onResolutionsChanged: showResolution_()
    Component.onCompleted: showResolution_()

    spacing: 2

    // Where the title and the switch do not fit side by side (a narrow panel,
    // a long language), the title stands on a line of its own above.
    readonly property string focusTitle: qsTr("Auto Focus")
    readonly property string resolutionTitle: qsTr("Resolution")
    readonly property real titleColumnWidth: Math.max(Math.ceil(focusTitleMetrics.advanceWidth) + 1,
                                                      Math.ceil(resolutionTitleMetrics.advanceWidth) + 1)
    readonly property bool focusTitleAbove: !focusRow.showDropdown
                                            && titleColumnWidth + 10 + focusRow.naturalChildWidth > width
    // The resolution's slider (110) with its value beside it, then the
    // direction button.
    readonly property real resolutionControlWidth: 110 + 8 + resolutionRow.textInputWidth
    readonly property bool resolutionTitleAbove: titleColumnWidth + 10 + resolutionControlWidth + 10 + 22 > width
    TextMetrics {
        id: focusTitleMetrics
        font: focusRow.titleFont
        text: root.focusTitle
    }
    TextMetrics {
        id: resolutionTitleMetrics
        font: resolutionRow.titleFont
        text: root.resolutionTitle
    }
    TalvexText {
        objectName: "autoFocusTitleAbove"
        visible: root.focusTitleAbove
        text: root.focusTitle
        color: focusRow.titleColor
        pointSize: Global.fontSizeHeader
    }
    PropertyRow_AutoFocusSelect {
        id: focusRow
        objectName: "autoFocusRow"
        width: showDropdown ? root.width : titleRectWidth + 10 + naturalChildWidth
        height: 22
        title: root.focusTitleAbove ? "" : root.focusTitle
        titleRectWidth: root.focusTitleAbove ? 0 : root.titleColumnWidth
        // The operator's choice goes back into the job's values; the job's
        // values (loaded or changed elsewhere) come into the control.
        onAutoFocusTypeChanged: if (root.autoFocusType !== autoFocusType) root.autoFocusType = autoFocusType
        onAutoFocusOnChanged: if ((root.autoFocus !== 0) !== autoFocusOn) root.autoFocus = autoFocusOn ? 1 : 0
    }
    Binding { target: focusRow; property: "autoFocusOn"; value: root.autoFocus !== 0 }
    Binding { target: focusRow; property: "autoFocusType"; value: root.autoFocusType }
    TalvexText {
        objectName: "resolutionTitleAbove"
        visible: root.showResolution && root.resolutionTitleAbove
        text: root.resolutionTitle
        color: resolutionRow.titleColor
        pointSize: Global.fontSizeHeader
    }
    Row {
        visible: root.showResolution
        spacing: 10
        // A slider over the machine's resolutions, 110 wide with the value
        // beside it; a number field as well where the machine takes any
        // resolution in its range. Where the title leaves it less room, the
        // title stands above.
        PropertyRow_SliderInput {
            id: resolutionRow
            objectName: "resolutionRow"
            width: Math.max(0, Math.min(titleRectWidth + 10 + root.resolutionControlWidth, root.width - 22 - 10))
            height: 22
            title: root.resolutionTitleAbove ? "" : root.resolutionTitle
            titleRectWidth: root.resolutionTitleAbove ? 0 : root.titleColumnWidth
            standardValues: root.resolutions.length > 0 ? root.resolutions : [root.minimumResolution, root.maximumResolution]
            minimumValue: root.minimumResolution
            maximumValue: root.maximumResolution
            showTextInput: root.freeResolution
            onValueChanged: {
                if (control.hasSetValue && !root.showingStoredResolution && value > 0
                        && value !== root.storedResolutionShown())
                    root.resolution = String(value)
            }
        }
        ImageCheckBox {
            id: directionBox
            objectName: "directionBox"
            width: 22
            height: 22
            source: "qrc:/buttons/Back_Blue.svg"
            imageRotation: checked ? 90 : -90
            toolTip.text: qsTr("Engraving Direction")
        }
    }
}
