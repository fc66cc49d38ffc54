import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlModelTypes 1.0
import "qrc:/subcomponents" as Lib
import "qrc:/machinetab" as MachineTile
import "qrc:/machinetab/machinecamera.js" as MachineCamera

// One library tab: folder column, crumb trail, search and sort bar and the
// item list, with the token that a dragged row carries.
Item {
    id: tab
    property var folderModel: null
    property var itemModel: null
    property var itemDataModel: null
    property url listDelegate
    property bool isPrintable: false
    property bool isEditable: false
    property var emptyItemsMessage: function(folderId, groupId) { return [] }
    property bool enableDragging: listView.enableDragging
    property int purpose: QmlModelTypes.ForJobs
    property bool showSearchSortBar: true
    property bool allowSortingByDates: false
    property bool enableFolderList: folderModel !== null
    property string folderColumnTitle: ""
    property bool acceptsEdit: false
    property int itemEditDialog: QmlDialogTypes.DialogNone
    property bool acceptCloseFolder: false
    property alias dragToken: token
    property alias extras: extrasHolder.data
    property alias listView: listView
    property alias folderSelector: folderSelector
    property alias crumbTrail: crumbs
    property bool selectingMachine: false
    signal editItem()

    function cancelSelectMachine() { selectingMachine = false; forceActiveFocus() }
    Connections {
        target: typeof mainView !== "undefined" && mainView.qmlTabChanged !== undefined ? mainView : null
        ignoreUnknownSignals: true
        function onQmlTabChanged() { tab.cancelSelectMachine() }
    }

    // The machine tile: the active machine with its picture, lasers, address
    // and USB and camera state; a click shows the machine selector in place
    // of the tile and the folder column until a machine is chosen.
    MachineTile.MachineItem {
        id: machineTile
        objectName: "machineTile"
        readonly property var active: typeof machs !== "undefined" && machs ? machs.activeMachine : null
        visible: !tab.selectingMachine
        width: 200
        title: active ? active.name : ""
        bottomText: !active ? ""
                    : Number(active.printingType) === 0 ? (active.ipAddress || "")
                    : (active.printerName ? active.printerName : "[" + qsTr("Select a Printer") + "]")
        image: active ? active.image : ""
        laserType1: active ? active.laserType1 : ""
        laserPower1: active ? active.laserPower1 : ""
        laserType2: active ? active.laserType2 : ""
        laserPower2: active ? active.laserPower2 : ""
        showUsb: active !== null && active.usbConnected !== undefined && active.usbConnected === true
        usbConnected: showUsb
        usbBusy: active !== null && active.usbBusy !== undefined && active.usbBusy === true
        isHidFamily: active !== null && active.isSorvek === 1
        showCamera: active !== null && active.camEnabled === true
        cameraConnected: MachineCamera.cameraConnected(active)
        onClicked: tab.selectingMachine = true
    }
    Loader {
        active: tab.selectingMachine
        width: 200; height: parent.height
        source: "qrc:/machinetab/MachineSelector.qml"
        onLoaded: {
            if (item.machineSelected)
                item.machineSelected.connect(function() { tab.cancelSelectMachine() })
            if (item.machineChanged)
                item.machineChanged.connect(function() {
                    folderSelector.cancelEditNew()
                    listView.cancelEditNew(false)
                })
        }
        Keys.onEscapePressed: tab.cancelSelectMachine()
    }

    FolderSelector {
        id: folderSelector
        objectName: "folderSelector"
        visible: tab.enableFolderList && !tab.selectingMachine
        y: machineTile.height + 6
        width: tab.enableFolderList ? 200 : 0
        height: parent.height - y
        model: tab.folderModel
        listModel: tab.itemModel
        text: tab.folderColumnTitle
    }

    Column {
        x: 210
        width: parent.width - x
        height: parent.height
        spacing: 6
        Row {
            spacing: 20
            CrumbTrail {
                id: crumbs
                objectName: "crumbTrail"
                width: 400
                machineName: typeof machs !== "undefined" && machs.activeMachine ? machs.activeMachine.name : ""
                folderName: tab.folderModel ? tab.folderModel.name : ""
                subFolderName: tab.itemModel ? tab.itemModel.currentSubfolderName : ""
                itemName: tab.itemModel ? tab.itemModel.currentItemName : ""
                folderModel: tab.folderModel
                itemModel: tab.itemModel
                acceptsEdit: tab.acceptsEdit
                itemEditDialog: tab.itemEditDialog
                acceptCloseFolder: tab.acceptCloseFolder
            }
            Item { id: extrasHolder; width: childrenRect.width; height: 28 }
        }
        Lib.SearchSortBar {
            visible: tab.showSearchSortBar
            model: tab.itemModel
            allowSortingByDates: tab.allowSortingByDates
        }
        JobMaterialListView {
            id: listView
            objectName: "listView"
            width: parent.width
            height: parent.height - 80
            listModel: tab.itemModel
            tabItem: tab
            folderModel: tab.folderModel
            delegateSource: tab.listDelegate
            isPrintable: tab.isPrintable
            isEditable: tab.isEditable
            emptyItemsMessage: tab.emptyItemsMessage
            purpose: tab.purpose
            selectingMachine: tab.selectingMachine
            onEditItem: tab.editItem()
            onRequestCancelSelectMachine: tab.cancelSelectMachine()
            onRequestCancelEditNewFolder: folderSelector.cancelEditNewFolder()
            // Auto-scrolling while the token is over the list's margins.
            autoScrollUp: {
                if (!token.visible) return 0
                var p = tab.tokenInList
                if (p.x < 0 || p.x > listView.width) return 0
                var margin = listView.height / 4
                return p.y < margin ? (margin - p.y) / margin : 0
            }
            autoScrollDown: {
                if (!token.visible) return 0
                var p = tab.tokenInList
                if (p.x < 0 || p.x > listView.width) return 0
                var margin = listView.height / 4
                return p.y > listView.height - margin ? (p.y - (listView.height - margin)) / margin : 0
            }
        }
    }

    // The middle of the token's left edge in the list, followed as the token
    // moves with the pointer.
    readonly property point tokenInList: listView.mapFromItem(tab, token.x, token.y + token.height / 2)

    // The floating label of a dragged row.
    Rectangle {
        id: token
        objectName: "dragToken"
        property alias text: tokenLabel.text
        property var source: null
        property var keys: []
        property bool active: false
        // While a row is carried the tab's lists are not read again under
        // it (a print told, the dashboard's notices): what the operator
        // drops on is what was shown, and the lists are read after the drop.
        property bool holding: false
        function holdLists(on) {
            if (holding === on)
                return
            holding = on
            var models = [tab.itemModel, tab.folderModel]
            for (var i = 0; i < models.length; ++i) {
                var m = models[i]
                if (m && m.holdReads !== undefined)
                    on ? m.holdReads() : m.releaseReads()
            }
        }
        onActiveChanged: holdLists(active)
        Component.onDestruction: holdLists(false)
        // The drop itself may read the lists again at once.
        function drop() { holdLists(false); Drag.drop(); active = false; source = null }
        visible: active
        z: 2000
        width: tokenLabel.width + 16; height: 24; radius: 4
        color: "#2a7ab0"
        Drag.active: active
        Drag.keys: keys
        Drag.source: source
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Text { id: tokenLabel; anchors.centerIn: parent; color: "white" }
    }
}
