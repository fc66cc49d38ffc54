import QtQuick 2.15
import QmlModelTypes 1.0

SaveAsDialog {
    model: materials
    infoModel: materials
    purpose: QmlModelTypes.ForMaterials
    folderIdColumn: "FolderID"
    subfolderIdColumn: ""
    showMachineRow: true
}
