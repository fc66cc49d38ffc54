import QtQuick 2.15
import QmlModelTypes 1.0

// Names the job-settings set that the open job's processes are exported to.
SaveAsDialog {
    model: jobSettings
    infoModel: jobs
    purpose: QmlModelTypes.ForJobSettings
    folderIdColumn: "FolderID"
    subfolderIdColumn: "SubFolderID"
    title: qsTr("Export Job Settings") + "..."
    namePlaceholder: qsTr("Settings Name")
    showPlaceholderWhenFocused: true
    getNameFromItem: false
    showExtraCheckbox: true
    extraCheckboxTitle: qsTr("Export Empty Processes")
    extraCheckboxOffText: qsTr("No")
    extraCheckboxOnText: qsTr("Yes")
    customSaveAsFunction: true
}
