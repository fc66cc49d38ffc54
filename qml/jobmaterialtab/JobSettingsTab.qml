import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlModelTypes 1.0

Item {
    property alias tab: loader.item
    Loader {
        id: loader
        anchors.fill: parent
        enabled: typeof mainView === "undefined" || mainView.primaryDialog === undefined
                 || (mainView.primaryDialog === QmlDialogTypes.DialogNone && mainView.secondaryDialog === QmlDialogTypes.DialogNone)
        sourceComponent: JobMaterialTabItem {
            folderModel: jobSettingsFolders
            itemModel: jobSettings
            itemDataModel: typeof jobSettings_data !== "undefined" ? jobSettings_data : []
            acceptsEdit: true
            itemEditDialog: QmlDialogTypes.DialogEditJobSettings
            acceptCloseFolder: false
            listDelegate: "qrc:/modelcomponents/JobSettingsListItem.qml"
            isPrintable: false
            isEditable: true
            showSearchSortBar: true
            allowSortingByDates: false
            folderColumnTitle: qsTr("Folders")
            purpose: QmlModelTypes.ForJobSettings
            onEditItem: if (typeof mainView !== "undefined" && mainView.showPrimaryDialog) mainView.showPrimaryDialog(itemEditDialog)
        }
    }
}
