import QtQuick 2.15
import QmlProcessTypes 1.0
import QmlProcessQueryCategories 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/modelcomponents"
import "qrc:/main/_globals.js" as Global

// Changes the rule by which a process of a job-settings set selects the
// objects of a drawing, or creates a new process with such a rule.
DialogTemplate {
    id: root
    property var processModel: typeof jobSettings_processes !== "undefined" ? jobSettings_processes : null
    property bool addingNewQuery: false
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property var categories: [QmlProcessQueryCategories.QuerySelectionOrPasted, QmlProcessQueryCategories.QueryEverything,
        QmlProcessQueryCategories.QueryColorOnly, QmlProcessQueryCategories.QueryImagesOnly,
        QmlProcessQueryCategories.QueryHairlinesOnly, QmlProcessQueryCategories.QueryFillsOnly,
        QmlProcessQueryCategories.QueryColorAndHairlines, QmlProcessQueryCategories.QueryColorAndFills]
    readonly property int chosenCategory: queryRow.currentIndex >= 0 ? categories[queryRow.currentIndex]
                                                                      : QmlProcessQueryCategories.QuerySelectionOrPasted
    readonly property bool showColorRow: queryRow.currentIndex === 2 || queryRow.currentIndex === 6 || queryRow.currentIndex === 7
    readonly property color chosenColor: showColorRow ? colorRow.color : "black"
    property string conflictXml: ""
    readonly property bool showConflict: conflictXml !== ""
    readonly property bool showNameError: addingNewQuery && nameRow.text === ""
    readonly property real titleWidth: Math.max(nameRow.titleRectWidth_Natural, typeRow.titleRectWidth_Natural,
                                                queryRow.titleRectWidth_Natural, colorRow.titleRectWidth_Natural)

    title: addingNewQuery ? qsTr("Create Process") : qsTr("Edit Process Query")
    description: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    dialogWidth: 500
    // The frame's header (54) and button row (50) come on top of the content
    // and its margins.
    dialogHeight: Math.max(content.implicitHeight, content.childrenRect.height) + 124
    saveEnable: !showConflict && !showNameError

    function currentProcess() { return processModel ? processModel.currentProcess : null }
    function checkConflict() {
        if (!processModel)
            return
        conflictXml = processModel.newQueryConflictXml(addingNewQuery ? -1 : processModel.currentIndex,
                                                       chosenCategory, chosenColor, false)
    }
    function loaded(data) {
        if (!addingNewQuery) {
            var p = currentProcess()
            if (!p || !p.userAcceptsComplexQueryEdit())
                requestClose()
        }
    }
    function save() {
        if (!saveEnable || !processModel)
            return false
        if (addingNewQuery) {
            var type = typeRow.conversionFromIndex(typeRow.currentIndex)
            if (type === undefined)
                type = QmlProcessTypes.ProcessVector
            processModel.addProcessWithQueryFromCategory(nameRow.text, type, chosenCategory, chosenColor)
        } else {
            var p = currentProcess()
            if (!p)
                return false
            p.setQueryFromCategory(chosenCategory, chosenColor)
        }
        return true
    }
    function saveAs() {}
    function importMaterial() {}
    function cancel() {}

    onChosenCategoryChanged: checkConflict()
    onChosenColorChanged: checkConflict()
    Component.onCompleted: {
        if (typeRow.modelCount === 0)
            typeRow.rebuildModel()
        typeRow.setIndex(typeRow.allowEngrave ? typeRow.engraveIndex
                         : (typeRow.allowHatching ? typeRow.hatchIndex : typeRow.vectorIndex))
        var start = 0
        var p = currentProcess()
        if (!addingNewQuery && p) {
            start = Math.max(0, categories.indexOf(p.queryCategory()))
            colorRow.color = p.colorOfQuery()
        }
        queryRow.currentIndex = start
        checkConflict()
    }

    Column {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 4
        PropertyRow_TextInput {
            id: nameRow
            objectName: "processNameRow"
            visible: root.addingNewQuery
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Process Name")
            titleRectWidth: root.titleWidth
            text: qsTr("New Process")
        }
        TalvexText {
            visible: root.showNameError
            x: root.titleWidth + 10
            text: qsTr("Please enter in a name.")
            color: colors.talvexRed
        }
        PropertyRow_ProcessType {
            id: typeRow
            objectName: "processTypeRow"
            visible: root.addingNewQuery
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Process Type")
            titleRectWidth: root.titleWidth
        }
        PropertyRow_Combo {
            id: queryRow
            objectName: "queryRow"
            width: parent.width
            height: 22
            title: qsTr("Select Objects By...")
            titleRectWidth: root.titleWidth
            model: [qsTr("Selection"), qsTr("Everything Else"), qsTr("Color Only"), qsTr("Images Only"),
                    qsTr("Hairlines Only"), qsTr("Fills Only"), qsTr("Color and Hairlines"), qsTr("Color and Fills")]
        }
        PropertyRow_Color {
            id: colorRow
            objectName: "colorRow"
            visible: root.showColorRow
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Color")
            titleRectWidth: root.titleWidth
        }
        Row {
            visible: root.showConflict
            spacing: 5
            width: parent.width
            TalvexText {
                objectName: "conflictText"
                text: qsTr("This query conflicts with the following query") + ":"
                color: colors.talvexRed
            }
            ProcessQuerySummary {
                objectName: "conflictSummary"
                anchors.verticalCenter: parent.verticalCenter
                queryXml: root.conflictXml
                allowEverythingElse: true
            }
        }
        TextButton {
            id: moreButton
            property bool expanded: false
            visible: root.showConflict
            text: "▼" + "  " + qsTr("More Information")
            showBorder: false
            onClicked: expanded = !expanded
        }
        TalvexText {
            visible: root.showConflict && moreButton.expanded
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.gray
            text: qsTr("Query conflicts can occur when queries are not specific enough or when they have similar components to another query.")
        }
        TalvexText {
            visible: root.showConflict && moreButton.expanded
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.gray
            text: qsTr("For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.")
        }
    }
}
