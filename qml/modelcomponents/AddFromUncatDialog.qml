import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/dialogcomponents"

// "Organize Jobs": the uncategorized jobs, several chosen at once, moved into
// the current subfolder on "Ok".
DialogTemplate {
    id: dialog
    objectName: "addFromUncatDialog"
    title: qsTr("Organize Jobs")
    description: qsTr("Select All Jobs to be Moved From Uncategorized Jobs")
    saveText: qsTr("Ok")
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    fillParent: true

    // The folder and subfolder open when the dialog was opened: the jobs go
    // there, even when the job list turns to another group meanwhile (a job
    // that arrives is shown in its own group).
    property int targetFolderId: -1
    property int targetSubfolderId: -1
    property bool targetKnown: false

    Component.onCompleted: {
        if (typeof jobFolders !== "undefined" && jobFolders && typeof jobs !== "undefined" && jobs) {
            targetFolderId = jobFolders.currentId
            targetSubfolderId = jobs.currentSubfolderId
            targetKnown = true
        }
        uncat.requestRefresh()
    }
    function loaded(data) {}
    function cancel() {}
    function save() {
        if (typeof manager === "undefined" || !manager)
            return true
        if (targetKnown)
            manager.moveJobsFromUncategorizedInto(targetFolderId, targetSubfolderId)
        else
            manager.moveJobsFromUncategorized()
        return true
    }

    ListView {
        id: list
        objectName: "uncatList"
        anchors.fill: parent
        anchors.margins: 10
        clip: true
        spacing: 5
        model: uncat
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Loader {
            id: rowLoader
            width: list.width - 14
            property int rowIndex: index
            Component.onCompleted: setSource("qrc:/modelcomponents/JobListItem.qml",
                                             { listModel: uncat, listView: list, listIndex: index })
            onLoaded: item.listIndex = Qt.binding(function() { return rowLoader.rowIndex })
        }
    }
}
