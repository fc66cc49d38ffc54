import QtQuick 2.15
import QmlModelTypes 1.0

SaveAsDialog {
    model: jobs
    infoModel: jobs
    purpose: QmlModelTypes.ForJobs
    folderIdColumn: "FolderID"
    subfolderIdColumn: "SubFolderID"
}
