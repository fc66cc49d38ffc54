import QtQuick 2.15
import QtQuick.Controls 2.15

// The page on which the operator keeps the list of laser systems.
Item {
    id: tab
    readonly property int dialogAddNewLaserSystem: 34
    property alias editor: machineEditor

    function openAddDialog() {
        if (typeof mainView !== "undefined" && mainView)
            mainView.showPrimaryDialog(dialogAddNewLaserSystem)
    }

    Connections {
        target: typeof mainView !== "undefined" ? mainView : null
        ignoreUnknownSignals: true
        function onQmlUpdateMachineSignal() { machineEditor.updateMachineInfo() }
        function onQmlSavePressed_Machine() {
            if (mainView.primaryDialog === 0 && machineEditor.hasUpdates && machineEditor.canSave)
                machineEditor.save()
        }
        function onQmlEscapePressed_Other() {
            if (tab.visible && mainView.primaryDialog === 0 && machineEditor.hasUpdates)
                machineEditor.cancel()
        }
    }

    Column {
        id: leftArea
        objectName: "leftArea"
        visible: machs.count > 0
        width: 200
        spacing: 4
        Button {
            objectName: "moveUpButton"
            text: qsTr("Move %1 Up").arg(qsTr("Laser System"))
            enabled: machs.currentIndex > 0
            onClicked: machs.requestMoveUp()
        }
        Button {
            objectName: "moveDownButton"
            text: qsTr("Move %1 Down").arg(qsTr("Laser System"))
            enabled: machs.currentIndex >= 0 && machs.currentIndex < machs.count - 1
            onClicked: machs.requestMoveDown()
        }
        Button {
            objectName: "addButton"
            text: qsTr("Add Laser System")
            onClicked: tab.openAddDialog()
        }
        Button {
            objectName: "deleteButton"
            text: qsTr("Delete %1").arg(qsTr("Laser System"))
            enabled: machs.currentIndex >= 0
            onClicked: {
                machs.requestDatabaseRemove()
                machineEditor.updateMachineInfo()
            }
        }
        MachineSelector {
            width: 200
            height: tab.height - y
            onMachineChanged: machineEditor.updateMachineInfo()
        }
    }

    MachineEditor {
        id: machineEditor
        objectName: "machineEditor"
        visible: machs.count > 0
        anchors.left: leftArea.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    Column {
        objectName: "emptyPrompt"
        visible: machs.loaded && machs.count === 0
        anchors.centerIn: parent
        spacing: 8
        Label { text: qsTr("To get started, you'll first need to add a new laser system.") }
        Button {
            text: qsTr("Add Laser System")
            onClicked: tab.openAddDialog()
        }
    }
}
