import QtQuick 2.15

// A group header: a click on its bar opens or closes the group.
ListItemBase {
    id: header
    objectName: "groupRow"
    property int selectedId: -1
    property bool alwaysOpen: false
    property bool allowEdit: true
    property bool isSelected: alwaysOpen || (model && selectedId === Number(model.dataAtIndex(listIndex, "ID")))
    property bool showAddNew: false
    property bool showAddFrom: false
    property bool showGenerate: true
    property var emptyItemsMessage: null
    property string addNewMessageTitle: ""
    property string addNewMessageMessage: ""
    property string addFromMessageTitle: ""
    property string addFromMessageMessage: ""
    property string hintText: ""
    property int itemCount: model ? Number(model.dataAtIndex(listIndex, "ItemCount")) : 0
    property int folderId: -2
    property string name: model ? String(model.dataAtIndex(listIndex, "Name")) : ""
    signal addNewClicked()
    signal addFromClicked()

    height: 40
    tokenString: ""
    tokenKeys: ["subfolder"]
    mouseAreaRegion: bar

    onClicked: if (!alwaysOpen && model) model.toggleCurrentIndex(listIndex)

    dropIndicator: SubfolderDropIndicator {}

    Rectangle {
        id: bar
        width: parent.width
        height: 40
        color: header.isSelected ? "#d7e6f2" : "#eeeeee"
        Text {
            objectName: "groupName"
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            text: header.name + " (" + header.itemCount + ")"
            font.bold: true
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text { visible: header.showAddNew; text: qsTr("Add New"); MouseArea { anchors.fill: parent; onClicked: header.addNewClicked() } }
            Text { visible: header.showAddFrom; text: qsTr("Add From"); MouseArea { anchors.fill: parent; onClicked: header.addFromClicked() } }
            Text { visible: header.showGenerate && header.folderId !== -1; text: qsTr("Generate") }
        }
    }
}
