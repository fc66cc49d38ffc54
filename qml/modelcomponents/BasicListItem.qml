import QtQuick 2.15

// An item row: up to three labelled values, an optional thumbnail and a
// laser bar; a click toggles the selection, a double click selects.
ListItemBase {
    id: row
    objectName: "itemRow"
    property string tableRow1: ""
    property string tableRow2: ""
    property string tableRow3: ""
    property string tableValue1: ""
    property string tableValue2: ""
    property string tableValue3: ""
    property bool tableRowEnabled1: true
    property bool tableRowEnabled2: true
    property bool tableRowEnabled3: true
    property string knownLaserType: ""
    property string colorSettings: ""
    property bool showImage: false
    property bool showSource: false
    property string name: model ? String(model.dataAtIndex(listIndex, "Name")) : ""
    property bool isSelected: model ? (model.canMultiSelect ? model.dataAtIndex(listIndex, "Selected") === true
                                                                || model.dataAtIndex(listIndex, "Selected") === 1
                                                            : listIndex === model.currentItemIndex)
                                    : false
    default property alias extraContents: extra.data
    signal itemDoubleClicked()

    height: 75
    tokenString: name
    tokenKeys: ["item"]

    onClicked: if (model) model.toggleCurrentIndex(listIndex)
    onDoubleClicked: {
        if (model) model.currentIndex = listIndex
        itemDoubleClicked()
    }
    onPressAndHold: if (model) model.currentIndex = listIndex

    dropIndicator: ListItemDropIndicator { insertBefore: row.containDragAtTop }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: row.isSelected ? "#2a7ab0" : (row.containsMouse ? "#e8f1f8" : "white")
        border.color: "#c8c8c8"
    }
    Column {
        id: table
        x: 10; y: 8
        spacing: 2
        Text { objectName: "itemName"; text: row.name; font.bold: true; color: row.isSelected ? "white" : "black" }
        Text { visible: row.tableRow1 !== ""; text: row.tableRow1 + ": " + row.tableValue1; opacity: row.tableRowEnabled1 ? 1 : 0.4 }
        Text { visible: row.tableRow2 !== ""; text: row.tableRow2 + ": " + row.tableValue2; opacity: row.tableRowEnabled2 ? 1 : 0.4 }
        Text { visible: row.tableRow3 !== ""; text: row.tableRow3 + ": " + row.tableValue3; opacity: row.tableRowEnabled3 ? 1 : 0.4 }
    }
    Item { id: extra; anchors.left: table.right; anchors.leftMargin: 20; anchors.right: parent.right; height: parent.height }
}
