import QtQuick 2.15

// Covers a process view while its process is empty.
Rectangle {
    id: label
    property bool isEmpty: false
    visible: isEmpty
    color: Qt.rgba(1, 1, 1, 0.8)
    Column {
        anchors.centerIn: parent
        spacing: 6
        Text { text: qsTr("Process is Empty"); font.italic: true }
        Text {
            objectName: "editSettings"
            text: qsTr("Edit Settings")
            color: "#2a7ab0"
            MouseArea { anchors.fill: parent; onClicked: label.visible = false }
        }
    }
}
