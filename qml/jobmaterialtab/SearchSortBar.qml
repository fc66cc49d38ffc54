import QtQuick 2.15
import QmlSortTypes 1.0

// The search text and sort type of an item model.
Row {
    id: bar
    property var model: null
    property bool allowSortingByDates: false
    spacing: 8
    height: 28
    Rectangle {
        width: 200; height: parent.height; border.color: "#b0b0b0"; radius: 3
        TextInput {
            id: search
            objectName: "searchInput"
            anchors.fill: parent
            anchors.margins: 5
            clip: true
            text: bar.model ? bar.model.searchText : ""
            onTextEdited: if (bar.model) bar.model.searchText = text
        }
    }
    Repeater {
        model: bar.allowSortingByDates
               ? [[QmlSortTypes.SortDefault, qsTr("Default")], [QmlSortTypes.SortCreation, qsTr("Created")],
                  [QmlSortTypes.SortPrint, qsTr("Printed")], [QmlSortTypes.SortAlphabetical, qsTr("A-Z")]]
               : [[QmlSortTypes.SortDefault, qsTr("Default")], [QmlSortTypes.SortAlphabetical, qsTr("A-Z")]]
        Rectangle {
            width: label.width + 12; height: bar.height; radius: 3
            color: bar.model && bar.model.sortType === modelData[0] ? "#2a7ab0" : "#e0e0e0"
            Text { id: label; anchors.centerIn: parent; text: modelData[1] }
            MouseArea { anchors.fill: parent; onClicked: if (bar.model) bar.model.sortType = modelData[0] }
        }
    }
}
