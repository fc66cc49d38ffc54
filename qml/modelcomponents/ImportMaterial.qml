import QtQuick 2.15
import QmlProcessTypes 1.0
import "qrc:/dialogcomponents"

// "Load Material Library Item": the machine's material library by process
// kind; the chosen material goes into one process through the edit dialog's
// importer.
DialogTemplate {
    id: dialog
    objectName: "importMaterial"
    title: qsTr("Load Material Library Item")
    description: qsTr("Select Library Setting")
    saveText: qsTr("Import")
    saveAsText: ""
    saveEnable: library.currentIndex >= 0
    // Set by the edit dialog: imports the material into the chosen process.
    property var importer: null
    property int processIndex: 0

    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property var shownTabs: {
        var tabs = []
        if (machine && machine.supportsEngraveProcesses) tabs.push(0)
        if (machine && machine.supportsHatchingProcesses) tabs.push(1)
        tabs.push(2)
        return tabs
    }
    readonly property var tabNames: [qsTr("Engrave"), qsTr("Hatch"), qsTr("Vector")]
    readonly property var tabTypes: [QmlProcessTypes.ProcessEngrave, QmlProcessTypes.ProcessHatching,
                                     QmlProcessTypes.ProcessVector]
    property int selectedTab: -1

    function selectTab(tab) {
        selectedTab = tab
        library.setMaterialListType(tabTypes[tab])
    }
    // The first shown tab, and again whenever the selected one disappears.
    onShownTabsChanged: if (shownTabs.indexOf(selectedTab) < 0) selectTab(shownTabs[0])
    Component.onCompleted: selectTab(shownTabs[0])

    // The dialog frame's save: the frame then runs the edit dialog's import.
    function save() { return true }
    function cancel() {}
    // The frame opens the dialog on the tab of the process's kind, when shown.
    function showTab(tab) { if (shownTabs.indexOf(tab) >= 0) selectTab(tab) }
    function showEngraveMaterials() { showTab(0) }
    function showHatchingMaterials() { showTab(1) }
    function showVectorMaterials() { showTab(2) }
    onRequestSave: {
        if (library.currentItemId > 0 && typeof importer === "function")
            importer(library.currentListItem, processIndex, machine ? machine.type : -1)
    }

    Row {
        id: tabs
        x: 10; y: 4
        spacing: 4
        Repeater {
            model: dialog.shownTabs
            Rectangle {
                objectName: "importTab" + modelData
                width: 90; height: 26; radius: 4
                color: dialog.selectedTab === modelData ? "#2a7ab0" : "#e0e0e0"
                Text { anchors.centerIn: parent; text: dialog.tabNames[modelData]
                       color: dialog.selectedTab === modelData ? "white" : "black" }
                MouseArea { anchors.fill: parent; onClicked: dialog.selectTab(modelData) }
            }
        }
    }
    Rectangle {
        id: search
        anchors.top: tabs.bottom; anchors.topMargin: 6
        width: parent.width - 20; height: 26; x: 10
        border.color: "#b0b0b0"
        TextInput { anchors.fill: parent; anchors.margins: 4; onTextChanged: library.searchText = text }
    }
    SettingsImportContainer {
        anchors.top: search.bottom; anchors.topMargin: 8; anchors.bottom: parent.bottom
        x: 10; width: parent.width - 20
        model: library
        showLaserType: !(dialog.machine && dialog.machine.forcedLaserType !== undefined && dialog.machine.forcedLaserType !== "")
        onRequestSave: dialog.requestSave()
    }
}
