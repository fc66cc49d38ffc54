import QtQuick 2.15
import QmlModelTypes 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// Asks for the name, folder and subfolder (and, for materials, the machine)
// under which a copy of the open item is stored, or which an export uses.
DialogTemplate {
    id: root
    property var model: null
    property var infoModel: model
    property string folderIdColumn: ""
    property string subfolderIdColumn: ""
    property int purpose: QmlModelTypes.ForJobs
    property bool getNameFromItem: true
    property alias namePlaceholder: nameRow.placeholderText
    property bool showPlaceholderWhenFocused: false
    property bool showMachineRow: false
    property bool showExtraCheckbox: false
    property alias extraCheckboxTitle: extraRow.title
    property alias extraCheckboxChecked: extraRow.checked
    property alias extraCheckboxOffText: extraRow.offText
    property alias extraCheckboxOnText: extraRow.onText
    property bool customSaveAsFunction: false
    readonly property string valueName: nameRow.text
    readonly property int valueMachineId: machineIdAt(machineRow.currentIndex)
    readonly property int valueFolderId: foldersSaveAsDropdown.currentId
    readonly property int valueSubfolderId: showSubfolderRow ? subfoldersSaveAsDropdown.currentId : -1
    readonly property bool showSubfolderRow: subfolderIdColumn !== ""
    readonly property bool folderValid: folderRow.combo.isValid
    readonly property bool subfolderValid: !showSubfolderRow || subfolderRow.combo.isValid
    readonly property real titleWidth: Math.max(80, nameRow.titleRectWidth_Natural, machineRow.titleRectWidth_Natural,
                                                folderRow.titleRectWidth_Natural, subfolderRow.titleRectWidth_Natural,
                                                extraRow.visible ? extraRow.titleRectWidth_Natural : 0)

    signal doCustomSaveAs()

    title: qsTr("Save As") + "..."
    description: ""
    removeText: ""
    printText: ""
    saveAsText: ""
    // Wide enough for the longest folder name and the name's placeholder.
    dialogWidth: Math.max(330, Math.ceil(titleWidth + 10 + 20
                                         + Math.max(200, folderRow.combo.fitWidth,
                                                    showSubfolderRow ? subfolderRow.combo.fitWidth : 0,
                                                    placeholderMetrics.advanceWidth + 20)))
    dialogHeight: content.implicitHeight + 130
    saveEnable: nameRow.text !== "" && folderValid && subfolderValid

    function machineIdAt(index) {
        if (typeof machs === "undefined" || !machs || index < 0)
            return -1
        if (machs.idAtIndex)
            return machs.idAtIndex(index)
        var id = machs.dataAtIndex(index, "ID")
        return id === undefined || id === null ? -1 : Number(id)
    }
    function currentMachineId() {
        return typeof machs !== "undefined" && machs && machs.activeMachine ? machs.activeMachine.id : -1
    }
    function refreshSubfolders() {
        if (!showSubfolderRow)
            return
        subfoldersSaveAsDropdown.requestRefresh()
        subfolderRow.setIndex(subfoldersSaveAsDropdown.currentIndex)
    }

    function loaded(data) {
        nameRow.field.forceActiveFocus()
    }
    function cancel() {}
    function save() {
        if (!saveEnable)
            return false
        if (customSaveAsFunction) {
            doCustomSaveAs()
            return true
        }
        var item = model ? model.currentListItem : null
        if (!item)
            return false
        item.set("Name", nameRow.text)
        if (folderIdColumn !== "")
            item.set(folderIdColumn, foldersSaveAsDropdown.currentId)
        if (showSubfolderRow)
            item.set(subfolderIdColumn, subfoldersSaveAsDropdown.currentId)
        if (purpose === QmlModelTypes.ForMaterials) {
            item.set("TalvexProvided", 0)
            var machineId = machineIdAt(machineRow.currentIndex)
            if (model.setMachineId)
                model.setMachineId(machineId)
            if (machineRow.currentIndex !== machs.currentIndex)
                machs.currentIndex = machineRow.currentIndex
        }
        performSaveAs()
        return true
    }

    Component.onCompleted: {
        if (getNameFromItem && infoModel && infoModel.currentListItem)
            nameRow.text = infoModel.currentListItem.get("Name") + " - " + qsTr("Copy")
        foldersSaveAsDropdown.setMachineId(currentMachineId())
        foldersSaveAsDropdown.setPurposeInt(purpose)
        subfoldersSaveAsDropdown.setPurposeInt(purpose)
        foldersSaveAsDropdown.requestRefresh()
        folderRow.setIndex(foldersSaveAsDropdown.currentIndex)
        refreshSubfolders()
    }
    Component.onDestruction: {
        foldersSaveAsDropdown.currentIndex = -1
        subfoldersSaveAsDropdown.currentIndex = -1
    }

    TextMetrics { id: placeholderMetrics; font: folderRow.combo.combo.font; text: nameRow.placeholderText }

    Column {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 4

        PropertyRow_TextInput {
            id: nameRow
            objectName: "nameRow"
            width: parent.width
            height: 22
            title: qsTr("Name")
            titleRectWidth: root.titleWidth
            Binding { target: nameRow.field.input; property: "showPlaceholderWhenFocused"; value: root.showPlaceholderWhenFocused }
        }
        TalvexText {
            objectName: "nameError"
            visible: nameRow.text === ""
            x: root.titleWidth + 10
            width: parent.width - x
            wrapMode: Text.WordWrap
            text: qsTr("Please enter in a name.")
            color: colors.talvexRed
            pointSize: Global.fontSizeField
        }
        PropertyRow_Combo {
            id: machineRow
            objectName: "machineRow"
            visible: root.showMachineRow
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Machine")
            titleRectWidth: root.titleWidth
            model: typeof machs !== "undefined" ? machs : null
            textRole: "Name"
            invalidText: qsTr("No Laser Systems")
            redTextWhenInvalid: true
            Component.onCompleted: if (typeof machs !== "undefined" && machs) setIndex(machs.currentIndex)
            onItemSelected: {
                foldersSaveAsDropdown.setMachineId(root.machineIdAt(index))
                foldersSaveAsDropdown.currentIndex = 0
                foldersSaveAsDropdown.requestRefresh()
                folderRow.setIndex(foldersSaveAsDropdown.currentIndex)
                root.refreshSubfolders()
            }
        }
        PropertyRow_Combo {
            id: folderRow
            objectName: "folderRow"
            width: parent.width
            height: 22
            title: qsTr("Folder")
            titleRectWidth: root.titleWidth
            model: foldersSaveAsDropdown
            textRole: "Name"
            shownText: Global.folderDisplayName
            invalidText: qsTr("No Folders")
            redTextWhenInvalid: true
            onItemSelected: {
                foldersSaveAsDropdown.setPurposeInt(root.purpose)
                subfoldersSaveAsDropdown.setPurposeInt(root.purpose)
                foldersSaveAsDropdown.currentIndex = index
                root.refreshSubfolders()
            }
        }
        TalvexText {
            objectName: "folderError"
            visible: !root.folderValid
            x: root.titleWidth + 10
            width: parent.width - x
            wrapMode: Text.WordWrap
            text: foldersSaveAsDropdown.count === 0 ? qsTr("There needs to be at least one folder to choose from.")
                                                    : qsTr("Please choose a valid folder to save to.")
            color: colors.talvexRed
            pointSize: Global.fontSizeField
        }
        PropertyRow_Combo {
            id: subfolderRow
            objectName: "subfolderRow"
            visible: root.showSubfolderRow
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Subfolder")
            titleRectWidth: root.titleWidth
            model: subfoldersSaveAsDropdown
            textRole: "Name"
            shownText: Global.folderDisplayName
            invalidText: qsTr("No Subfolders")
            redTextWhenInvalid: true
            onItemSelected: subfoldersSaveAsDropdown.currentIndex = index
        }
        TalvexText {
            objectName: "subfolderError"
            visible: !root.subfolderValid
            x: root.titleWidth + 10
            width: parent.width - x
            wrapMode: Text.WordWrap
            text: subfoldersSaveAsDropdown.count === 0 ? qsTr("There needs to be at least one subfolder to choose from.")
                                                       : qsTr("Please choose a valid subfolder to save to.")
            color: colors.talvexRed
            pointSize: Global.fontSizeField
        }
        PropertyRow_OnOff {
            id: extraRow
            objectName: "extraRow"
            visible: root.showExtraCheckbox
            width: parent.width
            height: visible ? 22 : 0
            titleRectWidth: root.titleWidth
        }
    }
}
