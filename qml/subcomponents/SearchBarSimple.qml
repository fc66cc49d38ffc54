import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A search field for a list model: the text reaches the model 750 ms after
// the last keystroke, or at once on Enter.
Row {
    id: root
    property var model: null
    property bool allowSortingByDates: false
    signal clicked()

    spacing: 4
    height: 24

    function search(text) {
        if (model)
            model.searchText = text
    }

    Image {
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/search/Search_Sort_Mag.svg"
        sourceSize: Qt.size(16, 16)
    }
    Rectangle {
        width: 150
        height: parent.height
        radius: 3
        color: colors.lightLightGray
        TalvexTextInput {
            id: field
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            placeholderText: qsTr("Search")
            pointSize: Global.fontSizeField
            onEditableTextChanged: delay.restart()
            onAccepted: { delay.stop(); root.search(editableText) }
        }
        Timer {
            id: delay
            interval: 750
            onTriggered: root.search(field.editableText)
        }
    }
    ImageButton {
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: "qrc:/search/Search_Sort_Cancel.svg"
        sourceSize: Qt.size(18, 18)
        toolTipText: qsTr("Cancel Search")
        onClicked: {
            delay.stop()
            field.editableText = ""
            root.search("")
            root.forceActiveFocus()
        }
    }
    Component.onCompleted: search("")
}
