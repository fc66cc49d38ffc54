import QtQuick 2.15

// The folder column: the folders of a folder model, with buttons to move,
// delete, rename and add folders.
Item {
    id: selector
    property var model: null
    property var listModel: null
    property bool isEditable: true
    property string text: ""
    property bool editing: false
    property bool editingNew: false
    property alias editText: nameInput.text
    signal cancelEditNewFolder()
    onCancelEditNewFolder: cancelEditNew()

    readonly property int currentId: model ? model.currentId : -1
    onCurrentIdChanged: cancelEditNew()

    function cancelEditNew() { editing = false; editingNew = false }
    function startEdit(isNew) {
        editingNew = isNew
        nameInput.text = isNew ? "" : (model ? model.name : "")
        editing = true
    }
    function accept() {
        if (!editing || nameInput.text === "" || !model)
            return false
        model.currentItem.set("Name", nameInput.text)
        if (typeof machs !== "undefined" && machs.activeMachine)
            model.currentItem.set("MachineID", machs.activeMachine.id)
        var ok
        if (editingNew) {
            model.currentItem.set("Subfolders", "")
            ok = model.requestDatabaseAdd()
        } else {
            ok = model.requestDatabaseSave()
        }
        cancelEditNew()
        return ok
    }
    readonly property bool canMoveUp: model !== null && model.count > 0 && model.currentId > 0 && model.aboveId > 0
                                      && model.currentIndex !== 0
    readonly property bool canMoveDown: model !== null && model.count > 0 && model.currentId > 0 && model.belowId > 0
                                        && model.currentIndex !== model.count - 1
    readonly property bool canEditCurrent: model !== null && model.currentId > 0

    Column {
        anchors.fill: parent
        spacing: 4
        Text { text: selector.text; font.bold: true }
        Row {
            visible: selector.isEditable && !selector.editing
            spacing: 4
            Text { objectName: "moveUp"; text: qsTr("Move Up"); opacity: selector.canMoveUp ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: selector.canMoveUp; onClicked: selector.model.requestMoveUp() } }
            Text { objectName: "moveDown"; text: qsTr("Move Down"); opacity: selector.canMoveDown ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: selector.canMoveDown; onClicked: selector.model.requestMoveDown() } }
            Text { text: qsTr("Delete %1").arg(qsTr("Folder")); opacity: selector.canEditCurrent ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: selector.canEditCurrent; onClicked: selector.model.requestDatabaseRemove() } }
            Text { text: qsTr("Edit %1 Name").arg(qsTr("Folder")); opacity: selector.canEditCurrent ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: selector.canEditCurrent; onClicked: selector.startEdit(false) } }
            Text { text: qsTr("Add Folder"); MouseArea { anchors.fill: parent; onClicked: selector.startEdit(true) } }
        }
        Row {
            visible: selector.editing
            spacing: 4
            Rectangle {
                width: 140; height: 22; border.color: "#b0b0b0"
                TextInput {
                    id: nameInput
                    objectName: "folderNameInput"
                    anchors.fill: parent; anchors.margins: 3
                    color: text !== "" && !selector.editing ? "red" : "black"
                    onAccepted: selector.accept()
                }
            }
            Text { text: qsTr("Accept"); opacity: nameInput.text !== "" ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: nameInput.text !== ""; onClicked: selector.accept() } }
            Text { text: qsTr("Cancel"); MouseArea { anchors.fill: parent; onClicked: selector.cancelEditNew() } }
        }
        ListView {
            id: folders
            objectName: "folderList"
            width: parent.width
            height: parent.height - 60
            clip: true
            model: selector.model
            currentIndex: selector.model ? selector.model.currentIndex : -1
            highlightMoveDuration: 0
            delegate: FolderListItem {
                width: folders.width
                folderModel: selector.model
                itemModel: selector.listModel
                view: folders
                rowIndex: index
            }
        }
    }
}
