import QtQuick 2.15
import QmlModelTypes 1.0

// Names the material that one process of the open job is exported to.
SaveAsDialog {
    model: materials
    infoModel: jobs
    purpose: QmlModelTypes.ForMaterials
    folderIdColumn: "FolderID"
    subfolderIdColumn: ""
    title: qsTr("Export to Material") + "..."
    namePlaceholder: qsTr("Settings Name")
    showPlaceholderWhenFocused: true
    getNameFromItem: false
    showMachineRow: true
    customSaveAsFunction: true
}
