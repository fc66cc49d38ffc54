import QtQuick 2.15
import QmlSortTypes 1.0

SubFolderItem {
    alwaysOpen: true
    allowEdit: true
    showAddNew: materials.sortType === QmlSortTypes.SortDefault && materials.searchText === ""
    showAddFrom: false
    showGenerate: false
}
