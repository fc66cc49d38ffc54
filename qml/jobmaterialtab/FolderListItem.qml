import QtQuick 2.15
import "qrc:/modelcomponents"
import "qrc:/main/_globals.js" as Global

// A folder row of the folder column: accepts dropped items (except on the
// all-folders and temporary rows) and selects the folder on a click.
ListItemBase {
    id: folderRow
    objectName: "folderRow"
    property var folderModel: null
    property var itemModel: null
    property int rowIndex: -1
    readonly property int folderIdOfRow: folderId
    readonly property int folderId: folderModel ? Number(folderModel.dataAtIndex(rowIndex, "ID")) : 0
    model: folderModel
    listIndex: rowIndex
    targetItemModel: itemModel
    // A name wider than the column wraps onto a second line.
    height: Math.max(30, folderNameText.implicitHeight + 8)
    tokenString: ""
    tokenKeys: ["folder"]
    enableDropping: folderId !== -1 && folderId !== -2
    onClicked: if (folderModel) folderModel.currentIndex = rowIndex
    dropIndicator: SubfolderDropIndicator { flip: true }


    Rectangle {
        anchors.fill: parent
        color: folderRow.folderModel && folderRow.folderModel.currentIndex === folderRow.rowIndex ? "#2a7ab0" : "white"
        Text {
            id: folderNameText
            objectName: "folderName"
            anchors.centerIn: parent
            width: parent.width - 8
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: folderRow.folderModel ? Global.folderDisplayName((folderRow.revision, folderRow.folderModel.dataAtIndex(folderRow.rowIndex, "Name")),
                                                                   folderRow.folderId) : ""
            color: folderRow.folderModel && folderRow.folderModel.currentIndex === folderRow.rowIndex ? "white" : "black"
        }
    }
}
