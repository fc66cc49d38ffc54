import QtQuick 2.15
import QmlDialogTypes 1.0

BaseJobMaterialListItem {
    id: row
    subfolderSource: "qrc:/modelcomponents/JobListItem_SubFolder.qml"
    itemSource: "qrc:/modelcomponents/JobListItem_JobItem.qml"
    onAddFromClicked: if (typeof mainView !== "undefined" && mainView.showPrimaryDialog) mainView.showPrimaryDialog(QmlDialogTypes.DialogAddFromUncat)
    onAddNewClicked: console.log("Add New Job")
    onItemDoubleClicked: {
        listModel.currentIndex = listIndex
        if (!isUncat && typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(QmlDialogTypes.DialogEditJob, "Hello")
    }
}
