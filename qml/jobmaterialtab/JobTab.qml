import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlModelTypes 1.0

Item {
    id: jobTab
    property alias tab: loader.item
    Loader {
        id: loader
        anchors.fill: parent
        enabled: typeof mainView === "undefined" || mainView.primaryDialog === undefined
                 || (mainView.primaryDialog === QmlDialogTypes.DialogNone && mainView.secondaryDialog === QmlDialogTypes.DialogNone)
        sourceComponent: JobMaterialTabItem {
            folderModel: jobFolders
            itemModel: jobs
            itemDataModel: typeof jobs_data !== "undefined" ? jobs_data : []
            enableDragging: jobFolders.currentId !== -2 && listView.enableDragging
            acceptsEdit: true
            itemEditDialog: QmlDialogTypes.DialogEditJob
            acceptCloseFolder: true
            listDelegate: "qrc:/modelcomponents/JobListItem.qml"
            isPrintable: true
            isEditable: true
            showSearchSortBar: true
            allowSortingByDates: true
            folderColumnTitle: qsTr("Folders")
            purpose: QmlModelTypes.ForJobs
            emptyItemsMessage: function(folderId, subfolderId) {
                if (folderId === 0 && subfolderId === 0)
                    return [qsTr("No Uncategorized Jobs"), qsTr("Print some artwork from your favorite program.")]
                return []
            }
            onEditItem: if (typeof mainView !== "undefined" && mainView.showPrimaryDialog) mainView.showPrimaryDialog(itemEditDialog)
        }
    }
}
