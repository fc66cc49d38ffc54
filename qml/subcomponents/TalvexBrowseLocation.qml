import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "qrc:/main/_globals.js" as Global

// A file field with a browse button.
Rectangle {
    id: root
    property real pointSize: Global.fontSizeSmall
    property string text: ""
    property color textColor: "black"
    property var nameFilters: [qsTr("All files (*.*)")]
    signal fileSelected()

    width: 100
    implicitHeight: 24
    color: enabled ? "white" : colors.lightGray
    border.color: enabled ? colors.talvexBlue : colors.gray
    radius: 3

    TalvexTextInput {
        id: field
        anchors.left: parent.left
        anchors.right: divider.left
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        pointSize: root.pointSize
        placeholderText: qsTr("Select a file")
        editableText: root.text
        readOnly: true
        color: root.enabled ? root.textColor : disabledColor
        onActiveFocusChanged: if (activeFocus && root.text === "") dialog.open()
    }
    Rectangle {
        id: divider
        anchors.right: browse.left
        width: 1
        height: parent.height
        color: parent.border.color
    }
    TextButton {
        id: browse
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        showBorder: false
        text: "..."
        horizontalMargins: 10
        onClicked: dialog.open()
    }
    FileDialog {
        id: dialog
        title: qsTr("Choose a Firmware File")
        folder: shortcuts.home
        selectMultiple: false
        nameFilters: root.nameFilters
        onAccepted: {
            root.text = String(fileUrl).replace(/^file:\/\/\/?/, Qt.platform.os === "windows" ? "" : "/")
            root.fileSelected()
        }
    }
}
