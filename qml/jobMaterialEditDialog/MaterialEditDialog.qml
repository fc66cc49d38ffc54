import QtQuick 2.15
import QmlModelTypes 1.0
import QmlProcessTypes 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// Edits one material of the library: name, subfolder, the values of its one
// process and notes.
DialogTemplate {
    id: root
    property int materialId: -1
    property int jobDataId: -1
    property int currentEditTab: 0
    property bool loadingValues: false
    readonly property int expansion: typeof translator !== "undefined" && translator ? translator.expandUI : 0
    readonly property int wExpansion: expansion === 3 || expansion === 4 ? 95 : (expansion !== 0 ? 60 : 0)
    property var model: materials
    property var processModel: typeof materials_processes !== "undefined" ? materials_processes : null
    property string folderIdColumn: "FolderID"
    property bool moveToNewFolder: false
    readonly property int purpose: QmlModelTypes.ForMaterials
    readonly property bool showHatching: typeof machs !== "undefined" && machs && machs.activeMachine
                                         ? !!machs.activeMachine.isGalvo : false
    readonly property int forcedType: forcedProcessType_
    property int forcedProcessType_: -1
    // The material counts as the maker's until the operator changes a value.
    property bool wasProvided: false
    property bool isProvided: false
    readonly property real tabScale: expansion === 3 || expansion === 4 ? 1.5 : (expansion === 2 ? 1.1 : 1)

    signal forceProcessType(int processType)
    signal userChangedValue()

    title: qsTr("Material Information")
    description: qsTr("Edit Information")
    saveEnable: nameRow.text !== ""
    removeText: ""
    printText: ""
    previousText: ""
    nextText: ""
    closeAfterSave: typeof config !== "undefined" && config ? config.autoCloseAfterSaveJM : true
    dialogWidth: 450 + wExpansion
    dialogHeight: showHatching ? 550 : header.height + processPage.implicitHeight + 102 + 60

    onForceProcessType: forcedProcessType_ = processType
    onUserChangedValue: isProvided = false

    function currentItem() { return model ? model.currentListItem : null }
    function loadValues() {
        loadingValues = true
        var item = currentItem()
        materialId = item && item.has("ID") ? Number(item.get("ID")) : -1
        nameRow.text = item && item.has("Name") ? item.get("Name") : ""
        notes.editableText = item && item.has("Notes") ? item.get("Notes") : ""
        wasProvided = item && item.has("TalvexProvided") ? Global.storedNumber(item.get("TalvexProvided")) !== 0
                                                             && String(item.get("TalvexProvided")) !== "" : false
        isProvided = wasProvided
        processPage.reload()
        loadingValues = false
    }
    function loaded(data) {
        loadValues()
        var item = currentItem()
        shownFiling = { folder: item && item.has(folderIdColumn) ? Number(item.get(folderIdColumn)) : -1, subfolder: -1 }
        var storedName = model && typeof model.storedNameOf === "function" ? model.storedNameOf(materialId) : undefined
        shownName = typeof storedName === "string" ? storedName : nameRow.text
        var storedNotes = Global.storedNotesOf(model, materialId)
        shownNotes = typeof storedNotes === "string" ? storedNotes : notes.editableText
        nameRow.field.forceActiveFocus()
    }
    // What the folder box read when the material was opened or last saved.
    property var shownFiling: null
    // The name the material was stored under when it was opened or last
    // saved (or took from another program since), and likewise its notes.
    property var shownName: null
    property var shownNotes: null
    // The material was read again (another program changed it): its name
    // and notes show what is stored now, unless the operator typed in them
    // (what is typed is saved).
    function followStoredItem() {
        if (materialId <= 0 || !model || loadingValues)
            return
        var name = Global.changedElsewhere(typeof model.storedNameOf === "function" ? model.storedNameOf(materialId)
                                                                                  : undefined,
                                           shownName, nameRow.text, false)
        if (name !== null) {
            shownName = name
            nameRow.text = name
        }
        var notesNow = Global.changedElsewhere(Global.storedNotesOf(model, materialId), shownNotes, notes.editableText,
                                               true)
        if (notesNow !== null) {
            shownNotes = notesNow
            notes.editableText = notesNow
        }
    }
    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onSignal_selectItem() { Qt.callLater(root.followStoredItem) }
    }
    function updateNameAndLocation() {
        var item = currentItem()
        var chosen = { folder: foldersDropdown.currentId, subfolder: -1 }
        // A material the operator did not move here stays where it is filed
        // now.
        var filing = Global.folderToStore(model, materialId, shownFiling, chosen, folderIdColumn, "")
        shownFiling = chosen
        moveToNewFolder = filing === chosen && Number(item.get(folderIdColumn)) !== chosen.folder
        // Likewise a name the operator did not change here.
        var name = Global.nameToStore(model, materialId, shownName, nameRow.text)
        if (name !== nameRow.text)
            nameRow.text = name
        item.set("Name", name)
        item.set(folderIdColumn, filing.folder)
        item.set("TalvexProvided", isProvided ? 1 : 0)
        model.setMachineId(typeof machs !== "undefined" && machs && machs.activeMachine ? machs.activeMachine.id : -1)
    }
    function save() {
        if (!saveEnable || !currentItem())
            return false
        updateNameAndLocation()
        var notesToStore = Global.notesToStore(model, materialId, shownNotes, notes.editableText)
        if (notesToStore !== notes.editableText)
            notes.editableText = notesToStore
        currentItem().set("Notes", notesToStore)
        // A save that could not be stored (the material was removed
        // meanwhile) leaves the edit open; the operator has been told.
        if (!model.requestDatabaseSaveItem(moveToNewFolder))
            return false
        shownName = nameRow.text
        shownNotes = notes.editableText
        cancel()
        return closeAfterSave ? true : false
    }
    function saveAs() {
        if (!saveEnable || !currentItem())
            return false
        currentItem().set("Notes", notes.editableText)
        // A copy the database did not take leaves the edit open; the
        // operator has been told.
        if (!model.requestDatabaseAddItem())
            return false
        cancel()
        requestClose()
        return true
    }
    function cancel() {
        if (model)
            model.setCurrentIndex(model.currentIndex, false)
    }
    function remove() {}

    Component.onCompleted: {
        model.createProcessModelNoDoc(true, typeof machs !== "undefined" && machs && machs.activeMachine
                                      ? machs.activeMachine.type : -1, QmlModelTypes.ForMaterials)
        foldersDropdown.setPurposeInt(QmlModelTypes.ForMaterials)
        foldersDropdown.setMachineId(typeof machs !== "undefined" && machs && machs.activeMachine ? machs.activeMachine.id : -1)
        foldersDropdown.requestRefresh()
        folderCombo.setIndex(foldersDropdown.currentIndex)
    }
    Component.onDestruction: {
        if (model)
            model.destroyProcessModel()
    }

    Item {
        id: header
        x: 10
        y: 10
        width: parent.width - 20
        height: 56
        Row {
            anchors.right: parent.right
            spacing: 5
            TalvexText { text: qsTr("Subfolder"); color: colors.talvexBlue; anchors.verticalCenter: parent.verticalCenter }
            ComboSelectFramed {
                id: folderCombo
                objectName: "folderCombo"
                width: 200
                height: 20
                radius: 10
                color: colors.offWhite
                model: foldersDropdown
                textRole: "Name"
                shownText: Global.folderDisplayName
                onItemSelected: {
                    foldersDropdown.setPurposeInt(QmlModelTypes.ForMaterials)
                    foldersDropdown.setMachineId(machs.activeMachine ? machs.activeMachine.id : -1)
                    foldersDropdown.currentIndex = index
                }
            }
        }
        PropertyRow_TextInput {
            id: nameRow
            objectName: "nameRow"
            y: 28
            width: parent.width
            height: 22
            title: qsTr("Name")
        }
    }

    Row {
        id: tabs
        x: 10
        y: header.y + header.height + 4
        spacing: 2
        ProxyTab {
            objectName: "settingsTab"
            text: qsTr("Settings")
            tabIndex: 0
            width: implicitWidth * root.tabScale
            isSelected: root.currentEditTab === 0
            onClicked: root.currentEditTab = 0
        }
        ProxyTab {
            objectName: "notesTab"
            text: qsTr("Notes")
            tabIndex: 1
            width: implicitWidth * root.tabScale
            isSelected: root.currentEditTab === 1
            onClicked: root.currentEditTab = 1
        }
    }

    Rectangle {
        id: settingsPage
        visible: root.currentEditTab === 0
        x: 10
        y: tabs.y + tabs.height
        width: parent.width - 20
        height: parent.height - y - 10
        color: "white"
        border.color: colors.talvexBlue
        ProcessSettingsMaterial {
            id: processPage
            objectName: "processPage"
            x: 10
            y: 10
            width: parent.width - 20
            itemModel: root.model
            processModel: root.processModel
            showHatching: root.showHatching
            listIndex: 0
            forceProcessType: root.forcedType
            onUserChangedValue: root.userChangedValue()
        }
        Item {
            id: footer
            objectName: "providedFooter"
            visible: root.wasProvided
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter
            width: footerRow.width
            height: footerRow.height
            opacity: root.isProvided ? Global.fullOpacity : Global.lowOpacity
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Row {
                id: footerRow
                spacing: 5
                Image {
                    source: "qrc:/images/Talvex_Blue.svg"
                    height: providedText.height * 1.25
                    width: height
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectFit
                }
                TalvexText {
                    id: providedText
                    text: qsTr("Provided by %1").arg("Talvex")
                    color: colors.gray
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle {
                objectName: "crossOut"
                anchors.verticalCenter: parent.verticalCenter
                width: root.isProvided ? 0 : parent.width
                height: 2
                color: colors.talvexRed
                Behavior on width { NumberAnimation { duration: 200 } }
            }
        }
    }

    Rectangle {
        visible: root.currentEditTab === 1
        x: settingsPage.x
        y: settingsPage.y
        width: settingsPage.width
        height: settingsPage.height
        border.color: colors.talvexBlue
        TalvexTextEdit {
            id: notes
            objectName: "notesEdit"
            anchors.fill: parent
            anchors.margins: 5
            wrapMode: TextEdit.Wrap
            placeholderText: qsTr("Type Notes Here")
        }
    }
}
