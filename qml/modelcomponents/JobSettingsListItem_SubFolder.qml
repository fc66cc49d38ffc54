import QtQuick 2.15
import QmlSortTypes 1.0

SubFolderItem {
    allowEdit: true
    showAddNew: jobSettings.sortType === QmlSortTypes.SortDefault && jobSettings.searchText === ""
    showAddFrom: false
    showGenerate: false
    hintText: qsTr("Click here, or export your settings from a job, to populate this subfolder.")
    folderId: jobSettingsFolders.currentId
}
