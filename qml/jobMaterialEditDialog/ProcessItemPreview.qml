import QtQuick 2.15
import QmlRotaryTypes 1.0
import JobEdit 1.0
import "qrc:/subcomponents"
import "qrc:/modelcomponents"
import "qrc:/main/_globals.js" as Global

// An expandable row of the preview's process list: the process row, which
// opens when selected into split and merge buttons and the process values.
Item {
    id: root
    property var itemModel: null
    property var processModel: null
    property var svgDoc: null
    property var view: ListView.view
    property int listIndex: typeof index !== "undefined" ? index : -1
    property string dragToken: "preview_process"
    property int copies: 1
    property bool isBasicEngraveType: false
    property bool hasLoadedGlobalValues: false
    property int rotaryType: QmlRotaryTypes.RotaryDisabled
    property real rotaryDiameter: 0.0
    property bool allowTimeEstimation: false
    // The page on show: the run time shown is the process's on it.
    property int pageNumber: 0
    readonly property var processObject: processModel && listIndex >= 0 && listIndex < processModel.count
                                         ? processModel.objectList()[listIndex] : null
    readonly property bool isCurrentItem: view ? view.currentIndex === listIndex : false
    readonly property bool isEmpty: info.isEmpty
    readonly property bool separateWhite: typeof config !== "undefined" && config ? config.separateWhitespaceFromNewJobs : true

    readonly property int machineType: typeof machs !== "undefined" && machs && machs.activeMachine
                                       ? machs.activeMachine.type : -1

    signal userChangedValue()
    signal requestMaterialImport(int index, int materialListType)
    signal requestMaterialExport(int index, int materialListType)
    signal requestViewBottomOfItem(int index)

    function clicked() {
        if (!view)
            return
        view.currentIndex = isCurrentItem ? -1 : listIndex
    }
    function split(byColors) {
        if (!itemModel || !svgDoc)
            return
        if (byColors)
            docActions.splitProcessByColors(itemModel, svgDoc, listIndex, separateWhite)
        else
            docActions.splitProcessByHairlines(itemModel, svgDoc, listIndex, machineType, separateWhite)
        if (view)
            view.currentIndex = -1
    }

    JobEditActions { id: docActions }

    width: view ? view.width : 300
    height: frame.height + 4

    Rectangle {
        id: frame
        x: 2
        y: 2
        width: root.width - 4
        height: info.height + (root.isCurrentItem ? details.height : 0)
        radius: 5
        color: "white"
        border.color: colors.talvexBlue
        border.width: root.isCurrentItem ? 2 : 1
        clip: true

        ProcessInfo {
            id: info
            width: parent.width
            itemModel: root.itemModel
            processModel: root.processModel
            svgDoc: root.svgDoc
            listIndex: root.listIndex
            copies: root.copies
            rotaryType: root.rotaryType
            rotaryDiameter: root.rotaryDiameter
            isEmpty: root.svgDoc !== null && root.processObject !== null && root.processObject.svgNodesIsEmpty === true
            allowNameEdit: root.isCurrentItem && !(root.processObject && root.processObject.queryIsPastedItems === true)
            allowTimeEstimation: root.allowTimeEstimation
            pageNumber: root.pageNumber
            onRequestMaterialImport: root.requestMaterialImport(index, materialListType)
            onRequestMaterialExport: root.requestMaterialExport(index, materialListType)
            onUserChangedValue: root.userChangedValue()
        }
        Rectangle {
            anchors.fill: info
            color: "black"
            opacity: area.pressed ? 0.2 : (area.containsMouse ? 0.1 : 0)
        }
        MouseArea {
            id: area
            anchors.fill: info
            hoverEnabled: true
            z: -1
            onClicked: root.clicked()
        }

        Column {
            id: details
            objectName: "details"
            visible: root.isCurrentItem
            y: info.height
            x: 10
            width: parent.width - 20
            spacing: 5
            Rectangle { width: parent.width; height: 1; color: colors.talvexBlue }
            // The split buttons follow their label on its line and wrap to
            // the next line where a language needs wider buttons.
            Flow {
                objectName: "splitGrid"
                width: parent.width
                spacing: 5
                TalvexText { text: qsTr("Split by") + ":"; color: colors.talvexBlue; height: splitColor.height; verticalAlignment: Text.AlignVCenter }
                TextButton {
                    id: splitColor
                    objectName: "splitColorButton"
                    text: qsTr("Color")
                    enabled: !root.isEmpty && root.svgDoc !== null
                    onClicked: root.split(true)
                }
                TextButton {
                    objectName: "splitHairlinesButton"
                    text: qsTr("Hairlines")
                    enabled: !root.isEmpty && root.svgDoc !== null
                    onClicked: root.split(false)
                }
            }
            Row {
                objectName: "mergeRow"
                visible: mergeButton.implicitVisible && root.svgDoc !== null && root.listIndex >= 0
                spacing: 5
                TalvexText { text: qsTr("Merge with") + ":"; color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
                ComboSelectButtonMergeProcess {
                    id: mergeButton
                    objectName: "mergeButton"
                    itemModel: root.itemModel
                    processModel: root.processModel
                    processView: root.view
                    doc: root.svgDoc
                    processModelIndex: root.listIndex
                    separateWhite: root.separateWhite
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle { width: parent.width; height: 1; color: colors.talvexBlue }
            ProcessSettingsItem {
                id: settingsItem
                objectName: "processSettings"
                width: parent.width
                itemModel: root.itemModel
                processModel: root.processModel
                listIndex: root.listIndex
                svgDoc: root.svgDoc
                allowTimeEstimation: root.allowTimeEstimation
                isBasicEngraveType: root.isBasicEngraveType
                hasLoadedGlobalValues: root.hasLoadedGlobalValues
                rotaryType: root.rotaryType
                rotaryDiameter: root.rotaryDiameter
                compressed: true
                onUserChangedValue: root.userChangedValue()
                onHatchingPatternAdded: root.requestViewBottomOfItem(root.listIndex)
            }
            Item { width: 1; height: 5 }
        }
        // Lies over the process's settings while the process is empty.
        EmptyProcessLabel {
            visible: root.isEmpty && details.visible
            x: details.x + settingsItem.x
            y: details.y + settingsItem.y
            width: settingsItem.width
            height: settingsItem.height
        }
    }
}
