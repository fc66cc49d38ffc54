import QtQuick 2.15

// One row of a library list: a group header for a heading row, an item row
// otherwise. The list view provides listModel, listView, listIndex.
Item {
    id: base
    property url subfolderSource
    property url itemSource
    property var listModel: null
    property var listView: null
    property var tabView: null
    property var folderModel: null
    property int listIndex: -1
    property bool isFolderItem: listModel ? listModel.dataAtIndex(listIndex, "FolderItem") === true
                                            || Number(listModel.dataAtIndex(listIndex, "FolderItem")) === 1
                                          : false
    property bool isUncat: listModel ? listModel.dataAtIndex(listIndex, "IsUncat") === true
                                       || Number(listModel.dataAtIndex(listIndex, "IsUncat")) === 1
                                     : false
    property bool show: true
    property var loadedItem: loader.item
    signal addNewClicked()
    signal addFromClicked()
    signal itemDoubleClicked()

    width: listView && listView.columnWidth ? listView.columnWidth : (parent ? parent.width : 400)
    height: loader.item ? (show ? loader.item.height : -(listView && listView.itemListSpacing ? listView.itemListSpacing : 0)) : 0
    z: loader.item ? loader.item.z : 0
    visible: show

    Loader {
        id: loader
        width: parent.width
        Component.onCompleted: {
            var common = { model: base.listModel, view: base.listView, tabView: base.tabView,
                           listIndex: base.listIndex, itemFolderModel: base.folderModel, width: base.width }
            if (base.isFolderItem) {
                common.selectedId = base.listModel ? base.listModel.currentSubfolderId : -1
                setSource(base.subfolderSource, common)
            } else {
                setSource(base.itemSource, common)
            }
        }
        onLoaded: {
            item.listIndex = Qt.binding(function() { return base.listIndex })
            if (base.isFolderItem) {
                item.selectedId = Qt.binding(function() { return base.listModel ? base.listModel.currentSubfolderId : -1 })
                item.addNewClicked.connect(base.addNewClicked)
                item.addFromClicked.connect(base.addFromClicked)
            } else {
                item.itemDoubleClicked.connect(base.itemDoubleClicked)
            }
        }
    }
}
