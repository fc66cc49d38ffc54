import QtQuick 2.15
import QmlProcessTypes 1.0
import JobEdit 1.0
import QmlDialogTypes 1.0
import "qrc:/subcomponents"
import "qrc:/modelcomponents"
import "qrc:/main/_globals.js" as Global

// One row of a process list: thumbnail, summary with the editable name, and
// the import, export and delete buttons of the process.
Item {
    id: root
    property var itemModel: null
    property var processModel: null
    property var svgDoc: null
    property int listIndex: -1
    property real margins: 10
    property alias imageSize: thumbnail.height
    property bool isEmpty: false
    property bool allowNameEdit: true
    property bool allowQueryEdit: false
    property bool allowTimeEstimation: false
    property int pageNumber: 0
    property bool showThumbnail: true
    property bool allowImport: true
    property bool allowExport: true
    property bool alwaysAllowDelete: false
    readonly property var processObject: processModel && listIndex >= 0 && listIndex < processModel.count + revision * 0
                                         ? processModel.objectList()[listIndex] : null
    property alias queryXml: summary.queryXml
    property alias queryIsComplex: summary.queryIsComplex
    property alias showComplexQueries: summary.showComplexQueries
    property alias allowEverythingElse: summary.allowEverythingElse
    property int copies: 1
    // The job's rotary attachment (-1 none, as RotaryDisabled), which
    // limits a vector process's speed.
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int revision: 0
    readonly property int processType: revision >= 0 ? Number(field("processType", 0)) : 0
    readonly property string processName: revision >= 0 ? String(field("processName", "")) : ""
    readonly property int processCount: processModel ? processModel.count + revision * 0 : 0
    readonly property bool showSmallDelete: alwaysAllowDelete && processCount > 1
    readonly property bool showLargeDelete: isEmpty && processCount > 1 && !showSmallDelete
    readonly property bool showButtonColumn: (processType !== QmlProcessTypes.ProcessOff && !isEmpty) || showSmallDelete
    readonly property bool separateWhite: typeof config !== "undefined" && config ? config.separateWhitespaceFromNewJobs : true

    signal requestMaterialImport(int index, int materialListType)
    signal requestMaterialExport(int index, int materialListType)
    // The operator renamed the process.
    signal userChangedValue()

    // Read afresh whenever the model reports a change (revision).
    function field(name, fallback) {
        if (revision < 0 || !processModel || listIndex < 0 || listIndex >= processModel.count)
            return fallback
        var v = processModel.dataAtIndex(listIndex, name)
        return v === undefined || v === null || v === "" ? fallback : v
    }
    // svgDoc is the display that shows the drawing, or null without one.
    function deleteProcess() {
        if (itemModel)
            docActions.deleteProcess(itemModel, svgDoc, listIndex, separateWhite)
    }
    // The query dialog edits the model's current process.
    function editQuery() {
        if (!allowQueryEdit || !processModel || listIndex < 0)
            return
        processModel.currentIndex = listIndex
        if (typeof dialogFrame !== "undefined" && dialogFrame)
            dialogFrame.showSecondaryDialog(QmlDialogTypes.DialogEditProcessQuery, undefined)
        else if (typeof mainView !== "undefined" && mainView && mainView.showSecondaryDialog)
            mainView.showSecondaryDialog(QmlDialogTypes.DialogEditProcessQuery, undefined)
    }
    function rename(name) {
        if (processModel && name !== processName) {
            processModel.setDataAtIndex(listIndex, "processName", name)
            userChangedValue()
        }
    }

    width: 200
    height: Math.max(thumbnailFrame.visible ? thumbnailFrame.height : 0, summaryColumn.height,
                     buttons.visible ? buttons.height : 0, largeDelete.visible ? largeDelete.height : 0) + 2 * margins
    clip: true

    JobEditActions { id: docActions }

    Connections {
        target: root.processModel
        ignoreUnknownSignals: true
        function onDataChanged() { root.revision++ }
        function onCountChanged() { root.revision++ }
        function onForceUpdateThumbnails() {
            if (root.processModel.processThumbnails && root.listIndex >= 0)
                root.processModel.processThumbnails(root.listIndex)
            thumbnail.source = ""
            thumbnail.source = "image://process_thumbnail/" + root.listIndex
        }
    }

    Rectangle {
        id: thumbnailFrame
        visible: root.showThumbnail && !root.isEmpty && root.processModel !== null
        x: root.margins
        y: root.margins
        width: thumbnail.width
        height: thumbnail.height
        color: "white"
        Image {
            id: thumbnail
            objectName: "thumbnail"
            width: height
            height: 80
            cache: false
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            source: thumbnailFrame.visible ? "image://process_thumbnail/" + root.listIndex : ""
        }
    }

    Column {
        id: summaryColumn
        clip: true
        x: thumbnailFrame.visible ? thumbnailFrame.x + thumbnailFrame.width + root.margins : root.margins
        y: root.margins
        width: Math.max(0, (buttons.visible ? buttons.x : (largeDelete.visible ? largeDelete.x : root.width)) - x - root.margins)
        spacing: 2
        TalvexTextInput {
            id: nameInput
            objectName: "processNameInput"
            width: parent.width
            height: 18
            readOnly: !root.allowNameEdit
            pointSize: Global.fontSizeHeader
            editableText: root.processName
            onEditingFinished: root.rename(editableText)
        }
        ProcessSummary {
            id: summary
            objectName: "processSummary"
            queryXml: root.processObject ? root.processObject.queryXml : ""
            allowQueryEdit: root.allowQueryEdit
            onRequestQueryEdit: root.editQuery()
            width: parent.width
            textWidth: parent.width
            processName: ""
            processType: root.processType
            laserType: Number(root.field("laserType", 0))
            speed: String(root.field(root.processType === QmlProcessTypes.ProcessEngrave ? "rasterSpeed" : "vectorSpeed", ""))
            power: String(root.field(root.processType === QmlProcessTypes.ProcessEngrave ? "rasterPower" : "vectorPower", ""))
            frequency: String(root.field(root.processType === QmlProcessTypes.ProcessEngrave ? "rasterFreq" : "vectorFreq", ""))
            hatches: String(root.field("hatches", ""))
            registration: String(root.field("registration", "0")) === "1"
            rotaryType: root.rotaryType
            rotaryDiameter: root.rotaryDiameter
            copies: root.copies
            isEmpty: root.isEmpty
            allowTimeEstimation: root.allowTimeEstimation
            processObject: root.processObject
            pageNumber: root.pageNumber
        }
    }

    ImageButton {
        id: largeDelete
        objectName: "largeDeleteButton"
        visible: root.showLargeDelete
        x: root.width - width - root.margins
        y: root.margins
        width: Global.buttonSizeSmall
        height: width
        source: "qrc:/buttons/Trash_Blue.svg"
        toolTip.text: qsTr("Delete %1").arg(qsTr("Process"))
        toggleCheckedOnClick: false
        onClicked: root.deleteProcess()
    }

    Column {
        id: buttons
        objectName: "buttonColumn"
        visible: root.showButtonColumn
        x: root.width - width - root.margins
        y: root.margins
        width: Global.buttonSizeTiny
        spacing: 3
        ImageButton {
            objectName: "importButton"
            visible: root.allowImport && root.processType !== QmlProcessTypes.ProcessOff && !root.isEmpty
            width: Global.buttonSizeTiny
            height: width
            source: "qrc:/buttons/Import_Folder_Blue.svg"
            toolTip.text: qsTr("Import Material Settings")
            toggleCheckedOnClick: false
            onClicked: root.requestMaterialImport(root.listIndex, root.processType)
        }
        ImageButton {
            objectName: "exportButton"
            visible: root.allowExport && root.processType !== QmlProcessTypes.ProcessOff && !root.isEmpty
            width: Global.buttonSizeTiny
            height: width
            source: "qrc:/buttons/Export_Folder_Blue.svg"
            toolTip.text: qsTr("Export to Material")
            toggleCheckedOnClick: false
            onClicked: root.requestMaterialExport(root.listIndex, root.processType)
        }
        ImageButton {
            objectName: "smallDeleteButton"
            visible: root.showSmallDelete
            width: Global.buttonSizeTiny
            height: width
            source: "qrc:/buttons/Trash_Blue.svg"
            toolTip.text: qsTr("Delete %1").arg(qsTr("Process"))
            toggleCheckedOnClick: false
            onClicked: root.deleteProcess()
        }
    }
}
