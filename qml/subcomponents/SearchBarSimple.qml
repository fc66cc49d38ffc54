import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A search field for a list model: the text reaches the model's searchText
// 750 ms after the last keystroke, or at once on Enter.
FocusScope {
    id: root
    property var model: null
    property bool allowSortingByDates: false
    property color fieldColor: colors.lightLightGray
    property alias field: field
    readonly property int searchDelay: 750
    signal clicked()

    function search(text) {
        if (model)
            model.searchText = text
    }
    function cancelSearch() {
        delay.stop()
        field.editableText = ""
        search("")
        root.forceActiveFocus()
    }

    implicitWidth: 200
    implicitHeight: 24
    // The width at which the placeholder shows whole, measured on an unseen
    // copy laid out as the placeholder is (an elided text keeps its elided
    // width).
    readonly property real placeholderFitWidth: 16 + 18 + 2 * 4 + 2 * 5 + Math.ceil(placeholderCopy.implicitWidth) + 1
    Text { id: placeholderCopy; visible: false; text: field.placeholderText; font: field.placeholder.font }

    Row {
        anchors.fill: parent
        spacing: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/search/Search_Sort_Mag.svg"
            sourceSize: Qt.size(16, 16)
        }
        Rectangle {
            width: parent.width - 16 - 18 - 2 * parent.spacing
            height: parent.height
            radius: 3
            color: root.fieldColor
            TalvexTextInput {
                id: field
                objectName: "searchField"
                // Margins, not paddings: a placeholder with paddings is
                // elided in less room than it has.
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                focus: true
                placeholderText: qsTr("Search")
                pointSize: Global.fontSizeField
                onEditableTextChanged: delay.restart()
                onAccepted: {
                    delay.stop()
                    root.search(editableText)
                }
            }
            Timer {
                id: delay
                interval: root.searchDelay
                onTriggered: root.search(field.editableText)
            }
        }
        ImageButton {
            objectName: "cancelSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/search/Search_Sort_Cancel.svg"
            sourceSize: Qt.size(18, 18)
            toolTip.text: qsTr("Cancel Search")
            onClicked: root.cancelSearch()
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        propagateComposedEvents: true
        z: -1
        onClicked: root.clicked()
    }
    Component.onCompleted: search("")
}
