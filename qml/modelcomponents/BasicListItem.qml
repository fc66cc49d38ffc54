import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// An item row, 100 pixels high: a laser bar, the thumbnail, the location and
// name, up to three labelled values and the extra contents; a click toggles
// the selection, a double click selects.
ListItemBase {
    id: row
    objectName: "itemRow"
    property string tableRow1: ""
    property string tableRow2: ""
    property string tableRow3: ""
    property string tableValue1: ""
    property string tableValue2: ""
    property string tableValue3: ""
    property bool tableRowEnabled1: true
    property bool tableRowEnabled2: true
    property bool tableRowEnabled3: true
    property string knownLaserType: ""
    property string colorSettings: ""
    property bool showImage: false
    property bool showSource: false
    property string name: model ? (revision, String(model.dataAtIndex(listIndex, "Name"))) : ""
    property bool isSelected: model ? (model.canMultiSelect ? (revision, model.dataAtIndex(listIndex, "Selected") === true
                                                                            || model.dataAtIndex(listIndex, "Selected") === 1)
                                                            : listIndex === model.currentItemIndex)
                                    : false
    default property alias extraContents: extra.data
    // The label column is as wide as its widest label (at least 90), so that
    // longer translations neither run under the thumbnail nor get cut.
    readonly property real labelWidth: Math.ceil(Math.max(90, tableRow1 === "" ? 0 : labelMetrics1.advanceWidth,
                                                          tableRow2 === "" ? 0 : labelMetrics2.advanceWidth,
                                                          tableRow3 === "" ? 0 : labelMetrics3.advanceWidth)) + 1
    TextMetrics { id: labelMetrics1; font: tableLabelFont.font; text: row.tableRow1 + ":" }
    TextMetrics { id: labelMetrics2; font: tableLabelFont.font; text: row.tableRow2 + ":" }
    TextMetrics { id: labelMetrics3; font: tableLabelFont.font; text: row.tableRow3 + ":" }
    Text { id: tableLabelFont; visible: false }
    signal itemDoubleClicked()

    readonly property var activeMachine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool cameraOn: activeMachine ? (activeMachine.camEnabled === true
                                                      || (typeof activeMachine.get === "function"
                                                          && String(activeMachine.get("CameraEnabled")) === "1"))
                                                   : false
    // The laser named on the bar: the row's own, else the machine's only one.
    readonly property string laserText: {
        if (knownLaserType !== "")
            return knownLaserType
        if (!activeMachine)
            return ""
        var one = activeMachine.laserType1 !== undefined ? String(activeMachine.laserType1) : ""
        var two = activeMachine.laserType2 !== undefined ? String(activeMachine.laserType2) : ""
        if (one !== "" && two === "")
            return one
        if (two !== "" && one === "")
            return two
        return ""
    }
    readonly property bool hasManager: typeof manager !== "undefined" && manager !== null
    readonly property string fiberText: hasManager && manager.fiberString ? manager.fiberString() : "Fiber"
    readonly property string blueText: hasManager && manager.blueString ? manager.blueString() : "Blue"
    readonly property string location: {
        if (!model)
            return ""
        var folder = String((revision, model.dataAtIndex(listIndex, "FolderName")) || "")
        var sub = String(model.dataAtIndex(listIndex, "SubfolderName") || "")
        var parts = []
        if (folder !== "") parts.push(Global.folderDisplayName(folder))
        if (sub !== "") parts.push(Global.folderDisplayName(sub))
        return parts.length ? parts.join(" > ") + "   " : ""
    }
    readonly property string thumbnailSource: {
        if (!showImage || !model || !model.getOverallThumbnailBase64)
            return ""
        // Read again on every change of the row (a save, a refresh putting
        // another job in its place), as the other values of the row are.
        var uncat = (revision, model.dataAtIndex(listIndex, "IsUncat"))
        var base = model.getOverallThumbnailBase64(String(model.dataAtIndex(listIndex, "DefaultThumbnail") || ""))
        return base === "" ? "" : "image://" + (uncat === true || uncat === 1 ? "uncat_img/" : "jobs_img/") + base
    }

    height: 100
    tokenString: name
    tokenKeys: ["item"]

    onClicked: if (model) model.toggleCurrentIndex(listIndex)
    onDoubleClicked: {
        if (model) model.currentIndex = listIndex
        itemDoubleClicked()
    }
    // A row carried by the pointer is the one chosen (the row dragged), but
    // in a list of several picked rows choosing is picking: there only a
    // click picks, and a row carried (the list scrolled by the pointer)
    // keeps its pick as it was.
    onPressAndHold: if (model && !model.canMultiSelect) model.currentIndex = listIndex

    dropIndicator: ListItemDropIndicator { insertBefore: row.containDragAtTop }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: row.isSelected ? "#cfe5f5" : (row.containsMouse || row.containsDrag ? "#eef6fc" : "white")
        border.color: row.isSelected ? "#2a7ab0" : "#c8c8c8"
        border.width: row.isSelected ? 2 : 1
    }
    Rectangle {
        id: laserBar
        objectName: "laserBar"
        visible: row.laserText !== ""
        width: visible ? 25 : 0
        height: parent.height - 4
        x: 2; y: 2
        radius: 3
        readonly property bool fiber: row.laserText === row.fiberText
        readonly property bool blue: row.laserText === row.blueText
        color: fiber ? "#f5d800" : blue ? "#9fd3f5" : "#2a7ab0"
        Text {
            objectName: "laserText"
            anchors.centerIn: parent
            rotation: -90
            text: row.laserText
            color: laserBar.fiber || laserBar.blue ? "black" : "white"
            font.pixelSize: 11
            font.bold: true
        }
    }
    Rectangle {
        id: thumbnailFrame
        visible: row.showImage
        width: visible ? 94 : 0
        height: 94
        anchors.left: laserBar.right
        anchors.leftMargin: 4
        y: 3
        border.color: "#c8c8c8"
        Image {
            objectName: "thumbnail"
            anchors.fill: parent
            anchors.margins: 2
            source: row.thumbnailSource
            cache: false
            asynchronous: true
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            // A registration mark: a ring with its centre.
            objectName: "registrationIcon"
            visible: row.cameraOn && row.model !== null && row.model.settingsHaveRegistrationMarks !== undefined
                     && row.model.settingsHaveRegistrationMarks(row.colorSettings)
            width: 16; height: 16; radius: 8
            color: "white"; border.color: "#2a7ab0"; border.width: 2
            anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 3
            Rectangle { anchors.centerIn: parent; width: 4; height: 4; radius: 2; color: "#2a7ab0" }
        }
    }
    Column {
        id: table
        anchors.left: thumbnailFrame.right
        anchors.leftMargin: 10
        y: 8
        spacing: 3
        Row {
            // A long name is cut short at half the row right of the picture
            // (the table's width at least), so that the processes keep their
            // room beside it.
            readonly property real room: Math.max(row.labelWidth + 156,
                                                  (row.width - thumbnailFrame.x - thumbnailFrame.width - 10) / 2)
            Text { id: itemLocation; objectName: "itemLocation"; text: row.location; color: "gray" }
            Text {
                objectName: "itemName"
                text: row.name
                font.bold: true
                width: Math.min(implicitWidth, Math.max(0, parent.room - itemLocation.width))
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: [[row.tableRow1, row.tableValue1, row.tableRowEnabled1],
                    [row.tableRow2, row.tableValue2, row.tableRowEnabled2],
                    [row.tableRow3, row.tableValue3, row.tableRowEnabled3]]
            Row {
                visible: modelData[0] !== ""
                spacing: 6
                Text { width: row.labelWidth; text: modelData[0] + ":"; horizontalAlignment: Text.AlignRight; color: "#404040" }
                Rectangle {
                    width: 150; height: 18
                    border.color: "#d0d0d0"
                    Text {
                        objectName: "tableValue"
                        anchors.fill: parent; anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        text: modelData[1]
                        opacity: modelData[2] ? 1 : 0.5
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    Item { id: extra; objectName: "processesArea"; anchors.left: table.right; anchors.leftMargin: 20; anchors.right: parent.right; height: parent.height }
}
