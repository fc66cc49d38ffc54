import QtQuick 2.15
import QmlSortTypes 1.0

SubFolderItem {
    allowEdit: true
    showAddNew: false
    showAddFrom: jobFolders.currentId > 0 && jobs.sortType === QmlSortTypes.SortDefault && jobs.searchText === ""
    showGenerate: jobFolders.currentId >= 0
    folderId: jobFolders.currentId
}
