import QtQuick 2.15

SubFolderItem {
    alwaysOpen: true
    allowEdit: false
    showAddNew: false
    showAddFrom: false
    showGenerate: false
}
