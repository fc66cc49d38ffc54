import QtQuick 2.15
import QmlDialogTypes 1.0

BaseJobMaterialListItem {
    subfolderSource: "qrc:/modelcomponents/JobSettingsListItem_SubFolder.qml"
    itemSource: "qrc:/modelcomponents/JobSettingsListItem_JobSettingsItem.qml"
    onAddNewClicked: {
        listModel.clearCurrentItem()
        listModel.currentListItem.set("SubFolderID", Number(listModel.dataAtIndex(listIndex, "ID")))
        if (typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(QmlDialogTypes.DialogEditJobSettings)
    }
    onItemDoubleClicked: {
        listModel.currentIndex = listIndex
        if (typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(QmlDialogTypes.DialogEditJobSettings)
    }
}
