import QtQuick 2.15
import QmlModelTypes 1.0

SaveAsDialog {
    model: jobSettings
    infoModel: jobSettings
    purpose: QmlModelTypes.ForJobSettings
    folderIdColumn: "FolderID"
    subfolderIdColumn: "SubFolderID"
}
