import QtQuick 2.15

BaseJobMaterialListItem {
    subfolderSource: "qrc:/modelcomponents/LibraryListItem_SubFolder.qml"
    itemSource: "qrc:/modelcomponents/MaterialListItem_MaterialItem.qml"
    onItemDoubleClicked: if (typeof mainView !== "undefined" && mainView.qmlSavePressed) mainView.qmlSavePressed()
}
