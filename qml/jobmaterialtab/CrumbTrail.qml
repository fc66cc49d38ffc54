import QtQuick 2.15
import QmlDialogTypes 1.0
import "qrc:/main/_globals.js" as Global

// machine > folder > group > item; a crumb equal to the one before it is
// not repeated.
Item {
    id: trail
    property string machineName: ""
    property string folderName: ""
    property string subFolderName: ""
    property string itemName: ""
    property var folderModel: null
    property var itemModel: null
    property bool acceptsEdit: false
    property int itemEditDialog: QmlDialogTypes.DialogNone
    property bool acceptCloseFolder: false
    readonly property var crumbs: {
        var all = [machineName, folderName, subFolderName, itemName]
        var shown = []
        for (var i = 0; i < all.length; ++i)
            shown.push(all[i] !== "" && (i === 0 || all[i] !== all[i - 1]))
        return shown
    }
    readonly property string text: {
        var all = [machineName, folderName, subFolderName, itemName], parts = []
        for (var i = 0; i < all.length; ++i)
            if (crumbs[i]) parts.push(shown(i, all[i]))
        return parts.join(" > ")
    }
    height: 24

    // The folder crumbs show the lists' own folders in the chosen language.
    function shown(level, name) {
        return level === 1 || level === 2 ? Global.folderDisplayName(name) : name
    }

    function crumbClicked(level) {
        if (level === 0 && acceptCloseFolder && folderModel)
            folderModel.setCurrentIndex(0)
        else if (level === 1 && itemModel)
            itemModel.clearCurrentSubfolder()
        else if (level === 2 && itemModel)
            itemModel.clearCurrentItem()
        else if (level === 3 && acceptsEdit && itemEditDialog !== QmlDialogTypes.DialogNone
                 && typeof mainView !== "undefined" && mainView.showPrimaryDialog)
            mainView.showPrimaryDialog(itemEditDialog)
    }

    Row {
        spacing: 6
        Repeater {
            model: [trail.machineName, trail.folderName, trail.subFolderName, trail.itemName]
            Row {
                visible: trail.crumbs[index]
                spacing: 6
                Text { visible: index > 0; text: ">" }
                Text {
                    objectName: "crumb" + index
                    text: trail.shown(index, modelData)
                    font.bold: index === 3
                    MouseArea { anchors.fill: parent; onClicked: trail.crumbClicked(index) }
                }
            }
        }
    }
}
