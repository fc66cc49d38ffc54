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
    property alias resolution: resolutionRow.text
    property alias rasterOrder: directionBox.checked
    readonly property var resolutions: machine && machine.standardResolutions ? machine.standardResolutions(machine.type) : []

    spacing: 2

    // Where the title and the switch do not fit side by side (a narrow panel,
    // a long language), the title stands on a line of its own above.
    readonly property string focusTitle: qsTr("Auto Focus")
    readonly property real titleColumnWidth: Math.max(Math.ceil(focusTitleMetrics.advanceWidth) + 1,
                                                      resolutionRow.titleRectWidth_Natural)
    readonly property bool focusTitleAbove: !focusRow.showDropdown
                                            && titleColumnWidth + 10 + focusRow.naturalChildWidth > width
    TextMetrics {
        id: focusTitleMetrics
        font: focusRow.titleFont
        text: root.focusTitle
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
    Row {
        visible: root.showResolution
        spacing: 10
        PropertyRow_TextInput {
            id: resolutionRow
            objectName: "resolutionRow"
            // The field gives way where a long title leaves less room.
            width: Math.max(titleRectWidth + 60, Math.min(110 + titleRectWidth + 10, root.width - 22 - 10))
            height: 22
            title: qsTr("Resolution")
            titleRectWidth: root.titleColumnWidth
            validator: IntValidator { bottom: 1; top: 10000 }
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
