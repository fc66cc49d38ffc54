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

    // A button of the list's column: as wide as the column, its text on
    // a second line where a language needs it.
    component ColumnButton: Button {
        id: columnButton
        width: leftArea.width
        contentItem: Text {
            text: columnButton.text
            font: columnButton.font
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: columnButton.palette.buttonText
            opacity: columnButton.enabled ? 1 : 0.3
        }
    }

    Column {
        id: leftArea
        objectName: "leftArea"
        visible: machs.count > 0
        width: 200
        spacing: 4
        ColumnButton {
            objectName: "moveUpButton"
            text: qsTr("Move %1 Up").arg(qsTr("Laser System"))
            enabled: machs.currentIndex > 0
            onClicked: machs.requestMoveUp()
        }
        ColumnButton {
            objectName: "moveDownButton"
            text: qsTr("Move %1 Down").arg(qsTr("Laser System"))
            enabled: machs.currentIndex >= 0 && machs.currentIndex < machs.count - 1
            onClicked: machs.requestMoveDown()
        }
        ColumnButton {
            objectName: "addButton"
            text: qsTr("Add Laser System")
            onClicked: tab.openAddDialog()
        }
        ColumnButton {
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
            onMachineChanged: machineEditor.currentMachineChanged()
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
