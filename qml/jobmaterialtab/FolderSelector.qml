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
        // Refused (the operator is told), the box stays open with the name
        // typed, to be accepted again once the database takes it.
        if (ok)
            cancelEditNew()
        return ok
    }
    readonly property bool canMoveUp: model !== null && model.count > 0 && model.currentId > 0 && model.aboveId > 0
                                      && model.currentIndex !== 0
    readonly property bool canMoveDown: model !== null && model.count > 0 && model.currentId > 0 && model.belowId > 0
                                        && model.currentIndex !== model.count - 1
    readonly property bool canEditCurrent: model !== null && model.currentId > 0

    Column {
        id: header
        width: parent.width
        spacing: 4
        Text { text: selector.text; font.bold: true }
        // A button text longer than the column goes on to a second line.
        Flow {
            width: parent.width
            visible: selector.isEditable && !selector.editing
            spacing: 6
            HeaderButton { width: Math.min(implicitWidth, header.width); wrapMode: Text.Wrap
                           objectName: "moveUp"; text: qsTr("Move Up"); tip: text; enabled: selector.canMoveUp
                           onActivated: selector.model.requestMoveUp() }
            HeaderButton { width: Math.min(implicitWidth, header.width); wrapMode: Text.Wrap
                           objectName: "moveDown"; text: qsTr("Move Down"); tip: text; enabled: selector.canMoveDown
                           onActivated: selector.model.requestMoveDown() }
            HeaderButton { width: Math.min(implicitWidth, header.width); wrapMode: Text.Wrap
                           objectName: "deleteFolder"; text: qsTr("Delete %1").arg(qsTr("Folder")); tip: text
                           enabled: selector.canEditCurrent; onActivated: selector.model.requestDatabaseRemove() }
            HeaderButton { width: Math.min(implicitWidth, header.width); wrapMode: Text.Wrap
                           objectName: "renameFolder"; text: qsTr("Edit %1 Name").arg(qsTr("Folder")); tip: text
                           enabled: selector.canEditCurrent; onActivated: selector.startEdit(false) }
            HeaderButton { width: Math.min(implicitWidth, header.width); wrapMode: Text.Wrap
                           objectName: "addFolder"; text: qsTr("Add Folder"); tip: text; onActivated: selector.startEdit(true) }
        }
        Flow {
            width: parent.width
            visible: selector.editing
            spacing: 4
            Rectangle {
                width: Math.min(140, selector.width); height: 22; border.color: "#b0b0b0"
                TextInput {
                    id: nameInput
                    objectName: "folderNameInput"
                    anchors.fill: parent; anchors.margins: 3
                    clip: true
                    color: text !== "" && !selector.editing ? "red" : "black"
                    onAccepted: selector.accept()
                }
            }
            HeaderButton { text: qsTr("Accept"); enabled: nameInput.text !== "" && selector.editing
                           onActivated: selector.accept() }
            HeaderButton { objectName: "cancelFolderName"; text: qsTr("Cancel"); onActivated: selector.cancelEditNew() }
        }
    }
    ListView {
        id: folders
        objectName: "folderList"
        anchors.top: header.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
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
    // Bars at the top and bottom while the folders can scroll that way; a
    // press scrolls by 2 pixels every 20 ms.
    Repeater {
        model: [-1, 1]
        Rectangle {
            objectName: modelData < 0 ? "folderScrollUp" : "folderScrollDown"
            readonly property bool canScroll: modelData < 0 ? !folders.atYBeginning : !folders.atYEnd
            visible: folders.contentHeight > folders.height && canScroll
            width: folders.width
            height: 16
            y: modelData < 0 ? folders.y : folders.y + folders.height - height
            color: "#e0e0e0"
            opacity: 0.9
            Text { anchors.centerIn: parent; text: modelData < 0 ? "\u25B2" : "\u25BC"; font.pixelSize: 10 }
            MouseArea { id: barArea; anchors.fill: parent }
            Timer {
                interval: 20
                repeat: true
                running: barArea.pressed && parent.canScroll
                onTriggered: folders.contentY = modelData < 0
                             ? Math.max(folders.originY, folders.contentY - 2)
                             : Math.min(folders.originY + folders.contentHeight - folders.height, folders.contentY + 2)
            }
        }
    }
}
