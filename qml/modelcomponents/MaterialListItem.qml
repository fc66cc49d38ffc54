import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlProcessTypes 1.0

BaseJobMaterialListItem {
    subfolderSource: "qrc:/modelcomponents/MaterialListItem_SubFolder.qml"
    itemSource: "qrc:/modelcomponents/MaterialListItem_MaterialItem.qml"
    function editDialog() {
        var type = listModel.materialListType
        return type === QmlProcessTypes.ProcessEngrave ? QmlDialogTypes.DialogEditMaterialEngrave
             : type === QmlProcessTypes.ProcessHatching ? QmlDialogTypes.DialogEditMaterialHatching
             : QmlDialogTypes.DialogEditMaterialVector
    }
    onAddNewClicked: {
        listModel.clearCurrentItem()
        listModel.currentListItem.set("FolderID", Number(listModel.dataAtIndex(listIndex, "ID")))
        if (typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(editDialog())
    }
    onItemDoubleClicked: {
        listModel.currentIndex = listIndex
        if (typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(editDialog())
    }
}
