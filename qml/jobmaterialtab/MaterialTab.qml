import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlModelTypes 1.0
import QmlProcessTypes 1.0

Item {
    id: materialTab
    property alias tab: loader.item
    readonly property bool supportsEngrave: typeof machs !== "undefined" && machs.activeMachine
                                            && machs.activeMachine.supportsEngraveProcesses === true
    readonly property bool supportsHatching: typeof machs !== "undefined" && machs.activeMachine
                                             && machs.activeMachine.supportsHatchingProcesses === true
    // 0 Engrave, 1 Hatch, 2 Vector.
    property int selectedTab: -1

    function activate(index) {
        selectedTab = index
        materials.setMaterialListType(index === 0 ? QmlProcessTypes.ProcessEngrave
                                    : index === 1 ? QmlProcessTypes.ProcessHatching : QmlProcessTypes.ProcessVector)
    }
    Component.onCompleted: activate(supportsHatching ? 1 : (supportsEngrave ? 0 : 2))
    onSupportsEngraveChanged: if (!supportsEngrave && selectedTab === 0) activate(supportsHatching ? 1 : 2)
    onSupportsHatchingChanged: {
        if (!supportsHatching && selectedTab === 1)
            activate(supportsEngrave ? 0 : 2)
        else if (supportsHatching && selectedTab !== 1)
            activate(1)
    }

    Loader {
        id: loader
        anchors.fill: parent
        enabled: typeof mainView === "undefined" || mainView.primaryDialog === undefined
                 || (mainView.primaryDialog === QmlDialogTypes.DialogNone && mainView.secondaryDialog === QmlDialogTypes.DialogNone)
        sourceComponent: JobMaterialTabItem {
            folderModel: null
            itemModel: materials
            itemDataModel: typeof materials_data !== "undefined" ? materials_data : []
            acceptsEdit: true
            itemEditDialog: materials.materialListType === QmlProcessTypes.ProcessEngrave ? QmlDialogTypes.DialogEditMaterialEngrave
                          : materials.materialListType === QmlProcessTypes.ProcessHatching ? QmlDialogTypes.DialogEditMaterialHatching
                          : QmlDialogTypes.DialogEditMaterialVector
            acceptCloseFolder: false
            listDelegate: "qrc:/modelcomponents/MaterialListItem.qml"
            isPrintable: false
            isEditable: true
            showSearchSortBar: true
            allowSortingByDates: false
            enableFolderList: false
            purpose: QmlModelTypes.ForMaterials
            onEditItem: if (typeof mainView !== "undefined" && mainView.showPrimaryDialog) mainView.showPrimaryDialog(itemEditDialog)
            extras: Row {
                spacing: -14 // the tabs overlap by half their height minus 3
                Repeater {
                    model: [[qsTr("Engrave"), materialTab.supportsEngrave], [qsTr("Hatch"), materialTab.supportsHatching],
                            [qsTr("Vector"), true]]
                    Rectangle {
                        objectName: "materialTypeTab" + index
                        visible: modelData[1]
                        width: label.width + 60; height: 34; radius: 6
                        color: materialTab.selectedTab === index ? (typeof colors !== "undefined" && colors.mediumBlue ? colors.mediumBlue : "#2a7ab0") : "#dddddd"
                        Text { id: label; anchors.centerIn: parent; text: modelData[0] }
                        MouseArea { anchors.fill: parent; onClicked: materialTab.activate(index) }
                    }
                }
            }
        }
    }
}
