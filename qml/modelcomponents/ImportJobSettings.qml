import QtQuick 2.15
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// "Load Job Settings Item": the job-settings library by folder; the chosen
// entry is imported into the edited job by the edit dialog's importer.
DialogTemplate {
    id: dialog
    objectName: "importJobSettings"
    title: qsTr("Load Job Settings Item")
    description: qsTr("Select Library Setting")
    dialogWidth: 600
    saveText: qsTr("Import")
    saveAsText: ""
    saveEnable: jobSettingsLibrary.currentIndex >= 0
    // Set by the edit dialog: imports the given library entry into the job.
    property var importer: null

    // The dialog frame's save: the frame then runs the edit dialog's import.
    function save() { return true }
    function cancel() {}
    onRequestSave: {
        if (jobSettingsLibrary.currentItemId > 0 && typeof importer === "function")
            importer(jobSettingsLibrary.currentListItem)
    }

    Rectangle {
        id: search
        width: parent.width - 20; height: 26; x: 10; y: 4
        border.color: "#b0b0b0"
        TextInput { objectName: "importSearch"; anchors.fill: parent; anchors.margins: 4
                    onTextChanged: jobSettingsLibrary.searchText = text }
    }
    ListView {
        id: folders
        objectName: "importFolders"
        anchors.top: search.bottom; anchors.topMargin: 8; anchors.bottom: parent.bottom
        x: 10; width: 170
        clip: true
        model: jobSettingsLibraryFolders
        currentIndex: jobSettingsLibraryFolders.currentIndex
        Component.onCompleted: jobSettingsLibraryFolders.requestRefresh()
        delegate: Rectangle {
            // A name wider than the column wraps onto a second line.
            width: folders.width; height: Math.max(26, folderText.implicitHeight + 8)
            color: index === folders.currentIndex ? "#2a7ab0" : "white"
            Text { id: folderText; anchors.centerIn: parent; width: parent.width - 8; wrapMode: Text.Wrap
                   horizontalAlignment: Text.AlignHCenter
                   text: Global.folderDisplayName(jobSettingsLibraryFolders.dataAtIndex(index, "Name"),
                                                                   jobSettingsLibraryFolders.dataAtIndex(index, "ID"))
                   color: index === folders.currentIndex ? "white" : "black" }
            MouseArea { anchors.fill: parent; onClicked: jobSettingsLibraryFolders.currentIndex = index }
        }
    }
    SettingsImportContainer {
        anchors.top: search.bottom; anchors.topMargin: 8; anchors.bottom: parent.bottom
        anchors.left: folders.right; anchors.leftMargin: 10; anchors.right: parent.right; anchors.rightMargin: 10
        model: jobSettingsLibrary
        emptyText: qsTr("There are no job settings to be imported.")
        onRequestSave: dialog.requestSave()
    }
}
