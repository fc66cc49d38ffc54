import QtQuick 2.15
import QtQuick.Controls 2.15
import QmlSortTypes 1.0
import QmlDialogTypes 1.0
import "qrc:/main/_globals.js" as Global

// A group header: a click on its bar opens or closes the group. An open
// group of an editable list offers its moves, rename and delete, and the
// buttons to fill it.
ListItemBase {
    id: header
    objectName: "groupRow"
    property int selectedId: -1
    property bool alwaysOpen: false
    property bool allowEdit: true
    property bool isSelected: alwaysOpen || (model !== null && selectedId === Number(model.dataAtIndex(listIndex, "ID")))
    property bool showAddNew: false
    property bool showAddFrom: false
    property bool showGenerate: true
    property var emptyItemsMessage: view && view.emptyItemsMessage ? view.emptyItemsMessage : null
    property string addNewMessageTitle: qsTr("Empty Subfolder")
    property string addNewMessageMessage: qsTr("Click here to add a new custom item to your library.")
    property string addFromMessageTitle: qsTr("Empty Subfolder")
    property string addFromMessageMessage: qsTr("Click here to quickly add items from the uncategorized folder.")
    property string hintText: ""
    property int itemCount: model ? (revision, Number(model.dataAtIndex(listIndex, "ItemCount"))) : 0
    property int folderId: -2
    property string name: model ? (revision, String(model.dataAtIndex(listIndex, "Name"))) : ""
    property bool renaming: false
    signal addNewClicked()
    signal addFromClicked()

    readonly property int rowId: model ? (revision, Number(model.dataAtIndex(listIndex, "ID"))) : -1
    readonly property bool listEditable: view && view.isEditable !== undefined ? view.isEditable : true
    readonly property bool defaultListing: model !== null && model.searchText === "" && model.sortType === QmlSortTypes.SortDefault
    readonly property string folderName: itemFolderModel && itemFolderModel.name !== undefined ? String(itemFolderModel.name) : ""
    // The folder's own items: no group actions.
    readonly property bool topGroup: name === folderName || folderId === -1 || rowId === 0
    readonly property bool showActions: isSelected && listEditable && allowEdit && defaultListing && !renaming && !topGroup
    readonly property var emptyMessage: itemCount === 0 && typeof emptyItemsMessage === "function"
                                        ? emptyItemsMessage(folderId, rowId) : []
    readonly property bool faded: openness < 1

    property real openness: isSelected ? 1 : 0
    Behavior on openness { NumberAnimation { duration: 200 } }

    height: column.height + (isSelected ? 5 : 0)
    tokenString: ""
    tokenKeys: ["subfolder"]
    mouseAreaRegion: bar

    onClicked: {
        tip.hide()
        if (!alwaysOpen && model)
            model.toggleCurrentIndex(listIndex)
    }
    onIsSelectedChanged: if (!isSelected) renaming = false

    function startRename() {
        renameInput.text = name
        renaming = true
        renameInput.selectAll()
        renameInput.forceActiveFocus()
    }
    function acceptRename() {
        if (!renaming || renameInput.text === "" || !model)
            return false
        model.requestRenameSubfolder(listIndex, renameInput.text)
        renaming = false
        return true
    }

    dropIndicator: SubfolderDropIndicator {}

    Column {
        id: column
        width: parent.width
        topPadding: 15
        spacing: 4
        Rectangle {
            id: bar
            width: parent.width
            height: 30
            radius: 3
            color: header.isSelected ? "#d7e6f2" : "#eeeeee"
            ToolTip { id: tip; text: header.isSelected ? qsTr("Click to Minimize") : qsTr("Click to Expand"); delay: 700
                      visible: header.containsMouse && !header.alwaysOpen }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                spacing: 8
                opacity: 0.5 + 0.5 * header.openness
                // A square box with the arrow in its middle: it turns
                // within the box.
                Text {
                    objectName: "groupArrow"
                    visible: !header.alwaysOpen
                    text: "\u25B6"
                    rotation: 90 * header.openness
                    font.pixelSize: 11
                    width: Math.ceil(Math.max(contentWidth, contentHeight))
                    height: width
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text { objectName: "groupName"; text: Global.folderDisplayName(header.name, header.rowId); font.bold: true }
                // A group whose items could not be counted (-1) shows no count.
                Text {
                    objectName: "groupCount"
                    visible: header.itemCount >= 0
                    text: qsTr("%1 Items").arg(header.itemCount)
                    color: "#606060"
                }
            }
            Row {
                objectName: "groupActions"
                anchors.right: buttons.left
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: header.showActions
                opacity: header.openness
                GroupButton { objectName: "moveSubfolderUp"; text: qsTr("Move %1 Up").arg(qsTr("Subfolder"))
                              enabled: header.model !== null && !header.model.isFirstSubfolder(header.listIndex, header.folderName)
                              onActivated: header.model.requestMoveSubfolderUp(header.listIndex, !header.alwaysOpen) }
                GroupButton { objectName: "moveSubfolderDown"; text: qsTr("Move %1 Down").arg(qsTr("Subfolder"))
                              // Read again when rows come and go.
                              enabled: header.model !== null && (header.model.count, !header.model.isLastSubfolder(header.listIndex))
                              onActivated: header.model.requestMoveSubfolderDown(header.listIndex, !header.alwaysOpen) }
                GroupButton { objectName: "renameSubfolder"; text: qsTr("Edit %1 Name").arg(qsTr("Subfolder"))
                              onActivated: header.startRename() }
                GroupButton { objectName: "deleteSubfolder"; text: qsTr("Delete %1").arg(qsTr("Subfolder"))
                              // Asked once this handler is through: the question
                              // waits for the operator while the list may be read
                              // again, and this row with it.
                              onActivated: {
                                  var model = header.model
                                  var index = header.listIndex
                                  var folderId = header.itemFolderModel ? header.itemFolderModel.currentId : -1
                                  Qt.callLater(function() { model.requestRemoveSubfolder(index, folderId) })
                              } }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: header.isSelected
                opacity: header.openness
                GroupButton { objectName: "addNewItem"; visible: header.showAddNew && header.listEditable; text: qsTr("New Item")
                              enabled: !header.faded; onActivated: header.addNewClicked() }
                GroupButton { objectName: "addFromUncategorized"; visible: header.showAddFrom; text: qsTr("From Uncategorized")
                              enabled: !header.faded; onActivated: header.addFromClicked() }
                GroupButton { objectName: "generateSettings"; visible: header.showGenerate; text: qsTr("Generate")
                              enabled: !header.faded
                              onActivated: if (typeof mainView !== "undefined" && mainView.showPrimaryDialog)
                                               mainView.showPrimaryDialog(QmlDialogTypes.DialogGenerateSettings) }
            }
        }
        Row {
            objectName: "renameRow"
            visible: header.renaming
            x: 8
            spacing: 6
            Text { text: qsTr("Edit %1 Name").arg(qsTr("Subfolder")) + ":  " }
            Rectangle {
                width: 160; height: 22; border.color: "#b0b0b0"
                TextInput { id: renameInput; objectName: "renameInput"; anchors.fill: parent; anchors.margins: 3; clip: true
                            onAccepted: header.acceptRename() }
            }
            GroupButton { text: qsTr("Accept"); enabled: renameInput.text !== ""; onActivated: header.acceptRename() }
            GroupButton { text: qsTr("Cancel"); onActivated: header.renaming = false }
        }
        Row {
            // Notices of an empty open group under the buttons that fill it.
            objectName: "emptyNotices"
            visible: header.isSelected && header.itemCount === 0
            anchors.right: parent.right
            anchors.rightMargin: 10
            spacing: 16
            Text { visible: header.showAddNew && header.listEditable; textFormat: Text.StyledText; color: "#606060"
                   text: "<b>" + header.addNewMessageTitle + "</b><br/>" + header.addNewMessageMessage
                   MouseArea { anchors.fill: parent; onClicked: header.addNewClicked() } }
            Text { visible: header.showAddFrom; textFormat: Text.StyledText; color: "#606060"
                   text: "<b>" + header.addFromMessageTitle + "</b><br/>" + header.addFromMessageMessage
                   MouseArea { anchors.fill: parent; onClicked: header.addFromClicked() } }
        }
        Text {
            objectName: "emptyMessage"
            visible: header.isSelected && header.emptyMessage.length === 2 && header.emptyMessage[0] !== ""
                     && header.emptyMessage[1] !== ""
            width: parent.width
            topPadding: 30
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            text: visible ? "<b>" + header.emptyMessage[0] + "</b><br/>" + header.emptyMessage[1] : ""
        }
        Text {
            visible: header.isSelected && header.itemCount === 0 && header.hintText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "#606060"
            text: header.hintText
        }
    }
}
