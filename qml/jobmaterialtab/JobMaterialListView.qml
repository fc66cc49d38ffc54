import QtQuick 2.15
import QtQuick.Controls 2.15
import QmlModelTypes 1.0
import QmlSortTypes 1.0
import "qrc:/main/_globals.js" as Global

// The item list of a library tab with its header: the current group and
// item, the item buttons and the add-subfolder editor.
Item {
    id: listRoot
    property var listModel: null
    property alias listView: list
    property var tabItem: null
    property var folderModel: null
    property url delegateSource
    property real columnWidth: width
    property real itemListSpacing: 5
    property bool isPrintable: false
    property bool isEditable: false
    property bool enableDragging: listModel !== null && listModel.searchText === ""
                                  && listModel.sortType === QmlSortTypes.SortDefault
    property bool allowEditNew: listModel !== null && listModel.searchText === ""
                                && listModel.sortType === QmlSortTypes.SortDefault
    property bool selectingMachine: false
    property real autoScrollUp: 0
    property real autoScrollDown: 0
    property var emptyItemsMessage: function(folderId, groupId) { return [] }
    property int purpose: QmlModelTypes.ForJobs
    property bool addingSubfolder: false
    signal editItem()
    signal requestCancelSelectMachine()
    signal requestCancelEditNewFolder()

    readonly property string purposeWord: purpose === QmlModelTypes.ForJobs ? qsTr("Job")
                                        : purpose === QmlModelTypes.ForMaterials ? qsTr("Material") : qsTr("Job Settings")
    readonly property int folderId: folderModel ? folderModel.currentId : -1
    readonly property bool canAddSubfolder: isEditable && allowEditNew && (folderModel === null || folderId > 0)
    readonly property string groupText: folderModel === null ? ""
                                        : (listModel && listModel.currentSubfolderName !== "" ? Global.folderDisplayName(listModel.currentSubfolderName)
                                                                                           : qsTr("Select a Sub Folder"))
    readonly property string itemText: listModel && listModel.currentItemName !== "" ? listModel.currentItemName
                                                                                    : qsTr("Select an Item")
    readonly property bool machineCameraOn: typeof machs !== "undefined" && machs.activeMachine
                                            ? (machs.activeMachine.camEnabled === true
                                               || (typeof machs.activeMachine.get === "function"
                                                   && String(machs.activeMachine.get("CameraEnabled")) === "1"))
                                            : false
    readonly property bool showItemButtons: isEditable && listModel !== null && listModel.currentItemName !== ""

    onFolderIdChanged: cancelEditNew(false)
    onCanAddSubfolderChanged: if (!canAddSubfolder) cancelEditNew(false)
    Connections {
        target: listRoot.listModel
        function onSignal_selectSubFolder() { if (listRoot.canAddSubfolder) listRoot.cancelEditNew(false) }
        function onSetViewToIndex(index) { scrollTimer.index = index; scrollTimer.restart() }
    }
    Timer { id: scrollTimer; property int index: -1; interval: 10; onTriggered: list.positionViewAtIndex(index, ListView.Center) }

    function cancelEditNew(forceParentFocus) {
        addingSubfolder = false
        subfolderInput.text = ""
        if (forceParentFocus && tabItem)
            tabItem.forceActiveFocus()
    }
    function acceptSubfolder() {
        if (!addingSubfolder || subfolderInput.text === "" || !listModel)
            return false
        listModel.currentSubfolder.set("Name", subfolderInput.text)
        if (typeof machs !== "undefined" && machs.activeMachine)
            listModel.currentSubfolder.set("MachineID", machs.activeMachine.id)
        listModel.currentSubfolder.set("FolderItem", true)
        var ok = listModel.requestDatabaseAddSubfolder(folderModel ? folderModel.currentId : -1, purpose)
        cancelEditNew(false)
        return ok
    }
    // Escape: the add-subfolder and folder editors close, then the machine
    // selector, the current item or the open group, the first that applies.
    // A list read again without its chosen job holds the empty item (its id
    // 0): no job is chosen then, and Escape closes the group.
    function escapePressed() {
        if (!visible)
            return
        if (typeof mainView !== "undefined" && mainView.primaryDialog !== undefined
                && (mainView.primaryDialog !== 0 || mainView.secondaryDialog !== 0))
            return
        cancelEditNew(true)
        requestCancelEditNewFolder()
        if (selectingMachine)
            requestCancelSelectMachine()
        else if (listModel && listModel.currentItemId > 0)
            listModel.clearCurrentItem()
        else if (listModel && listModel.currentSubfolderId >= 0)
            listModel.clearCurrentSubfolder()
    }
    Connections {
        target: typeof mainView !== "undefined" && mainView.qmlEscapePressed_Other !== undefined ? mainView : null
        ignoreUnknownSignals: true
        function onQmlEscapePressed_Other() { listRoot.escapePressed() }
    }

    Column {
        id: header
        width: parent.width
        spacing: 4
        Row {
            spacing: 10
            Text { objectName: "groupText"; visible: listRoot.folderModel !== null; text: listRoot.groupText; font.bold: true }
            Text { objectName: "itemText"; text: listRoot.itemText
                   color: listRoot.listModel && listRoot.listModel.currentItemName !== "" ? "black" : "lightgray" }
        }
        Row {
            visible: listRoot.showItemButtons
            spacing: 6
            HeaderButton { objectName: "deleteItem"; text: qsTr("Delete %1").arg(listRoot.purposeWord)
                           tip: text; onActivated: listRoot.listModel.requestRemoveItem() }
            HeaderButton { objectName: "moveItemUp"; text: qsTr("Move %1 Up").arg(listRoot.purposeWord); tip: text
                           enabled: !listRoot.listModel.isFirstItemInSubfolder && listRoot.allowEditNew
                           onActivated: listRoot.listModel.requestMoveItemUp() }
            HeaderButton { objectName: "moveItemDown"; text: qsTr("Move %1 Down").arg(listRoot.purposeWord); tip: text
                           enabled: !listRoot.listModel.isLastItemInSubfolder && listRoot.allowEditNew
                           onActivated: listRoot.listModel.requestMoveItemDown() }
            HeaderButton {
                // Job-settings lists: the machine's default settings.
                objectName: "setAsDefault"
                visible: listRoot.purpose === QmlModelTypes.ForJobSettings
                readonly property bool checked: typeof machs !== "undefined" && machs.activeMachine
                                                && machs.activeMachine.defaultJobSettingsId === listRoot.listModel.currentId
                text: (checked ? "\u2611 " : "\u2610 ") + qsTr("Set as Default")
                tip: qsTr("Set as Default")
                onActivated: if (typeof machs !== "undefined" && machs.updateDefaultJobSettingsIdForCurrentMachine)
                                 machs.updateDefaultJobSettingsIdForCurrentMachine(checked ? -1 : listRoot.listModel.currentId)
            }
            HeaderButton { objectName: "editItem"; text: qsTr("Edit %1").arg(listRoot.purposeWord); tip: text
                           onActivated: listRoot.editItem() }
            HeaderButton {
                id: quickPrint
                objectName: "quickPrint"
                visible: listRoot.isPrintable
                // Jobs with registration marks on a machine whose camera is on
                // are hunted before they print.
                readonly property bool withMarks: listRoot.listModel !== null && listRoot.listModel.currentListItem !== null
                                                  && listRoot.listModel.itemHasRegistrationMarks(listRoot.listModel.currentListItem)
                                                  && listRoot.machineCameraOn
                readonly property bool printing: typeof manager !== "undefined" && manager !== null
                                                 && manager.isPrintingJob === true
                text: qsTr("Quick Print") + (withMarks ? " \u25CE" : "")
                tip: withMarks ? "Pexo " + qsTr("Quick Print") : qsTr("Quick Print")
                opacity: printing ? 0.3 : 1
                onActivated: listRoot.listModel.printJob(-1)
                BusyIndicator { anchors.centerIn: parent; width: 18; height: 18; running: quickPrint.printing
                                visible: running }
            }
        }
        Row {
            objectName: "subfolderActions"
            visible: listRoot.canAddSubfolder
            spacing: 6
            HeaderButton { objectName: "addSubfolder"; visible: !listRoot.addingSubfolder; text: qsTr("Add Subfolder")
                           tip: text; onActivated: listRoot.addingSubfolder = true }
            Text { visible: listRoot.addingSubfolder; text: qsTr("Add Subfolder") + ":  " }
            Rectangle {
                visible: listRoot.addingSubfolder
                width: 140; height: 22; border.color: "#b0b0b0"
                TextInput { id: subfolderInput; objectName: "subfolderInput"; anchors.fill: parent; anchors.margins: 3
                            onAccepted: listRoot.acceptSubfolder() }
            }
            Text { visible: listRoot.addingSubfolder; text: qsTr("Accept"); opacity: subfolderInput.text !== "" ? 1 : 0.4
                   MouseArea { anchors.fill: parent; enabled: subfolderInput.text !== ""; onClicked: listRoot.acceptSubfolder() } }
            Text { visible: listRoot.addingSubfolder; text: qsTr("Cancel")
                   MouseArea { anchors.fill: parent; onClicked: listRoot.cancelEditNew(true) } }
        }
        Text {
            objectName: "noSubfolders"
            visible: listRoot.canAddSubfolder && !listRoot.addingSubfolder && list.count === 0
            textFormat: Text.StyledText
            text: "<b>" + qsTr("No Subfolders") + "</b><br/>" + qsTr("Click here to add a new subfolder.") + "<br/>"
                  + qsTr("This will start you on your journey to creating your very own library!")
            MouseArea { anchors.fill: parent; onClicked: listRoot.addingSubfolder = true }
        }
    }

    ListView {
        id: list
        objectName: "itemList"
        anchors.top: header.bottom
        anchors.topMargin: 6
        width: parent.width
        height: parent.height - header.height - 6
        clip: true
        spacing: listRoot.itemListSpacing
        model: listRoot.listModel
        // Follows the row chosen, not each move of its index as rows come
        // and go above it: setting the index lays the rows out at once,
        // before the window draws them, and a click would land on a row the
        // operator was not shown.
        currentIndex: listRoot.listModel ? listRoot.listModel.chosenIndex : -1
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar { objectName: "itemScrollBar"; policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        delegate: Loader {
            id: rowLoader
            width: list.width
            // The row's index follows inserts and removals above it.
            property int rowIndex: index
            Component.onCompleted: setSource(listRoot.delegateSource,
                                             { listModel: listRoot.listModel, listView: listRoot, tabView: listRoot.tabItem,
                                               folderModel: listRoot.folderModel, listIndex: index })
            onLoaded: item.listIndex = Qt.binding(function() { return rowLoader.rowIndex })
        }
        Timer {
            interval: 10
            repeat: true
            running: listRoot.autoScrollUp > 0 || listRoot.autoScrollDown > 0
            onTriggered: list.flick(0, listRoot.autoScrollUp > 0 ? 1500 * listRoot.autoScrollUp
                                                                : -1500 * listRoot.autoScrollDown)
            onRunningChanged: if (!running) list.cancelFlick()
        }
    }
}
