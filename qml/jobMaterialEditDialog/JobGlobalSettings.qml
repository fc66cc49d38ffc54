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

    PropertyRow_Combo {
        id: focusRow
        objectName: "autoFocusRow"
        width: root.width
        height: 22
        title: qsTr("Auto Focus")
        titleRectWidth: Math.max(titleRectWidth_Natural, resolutionRow.titleRectWidth_Natural)
        model: [qsTr("Off"), qsTr("Thickness"), qsTr("Plunger")]
        currentIndex: root.autoFocus === 0 ? 0 : root.autoFocusType + 1
        onItemSelected: {
            root.autoFocus = index === 0 ? 0 : 1
            if (index > 0)
                root.autoFocusType = index - 1
        }
    }
    Row {
        visible: root.showResolution
        spacing: 10
        PropertyRow_TextInput {
            id: resolutionRow
            objectName: "resolutionRow"
            width: 110 + titleRectWidth + 10
            height: 22
            title: qsTr("Resolution")
            titleRectWidth: focusRow.titleRectWidth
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
