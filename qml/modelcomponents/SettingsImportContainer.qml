import QtQuick 2.15
import QtQuick.Controls 2.15

// A framed list of a job-settings or material library to import from:
// headings in bold, items as rounded rows; a click makes a row current, a
// double click makes it current and asks to save.
Rectangle {
    id: container
    objectName: "settingsImportContainer"
    property var model: null
    property bool showLaserType: false
    // What an empty library says.
    property string emptyText: qsTr("There are no materials to be imported.")
    signal requestSave()

    color: "white"
    border.color: "#c8c8c8"
    Component.onCompleted: if (model) model.requestRefresh()

    function laserName(settings) {
        var match = /laserType="([0-9]+)"/.exec(String(settings))
        if (!match || typeof manager === "undefined" || !manager)
            return ""
        var n = Number(match[1])
        if (manager.co2Int && n === manager.co2Int()) return manager.co2String()
        if (manager.fiberInt && n === manager.fiberInt()) return manager.fiberString()
        if (manager.blueInt && n === manager.blueInt()) return manager.blueString()
        return ""
    }

    ListView {
        id: list
        objectName: "importList"
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        model: container.model
        currentIndex: container.model ? container.model.currentIndex : -1
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Item {
            id: entry
            objectName: heading ? "importHeading" : "importRow"
            width: list.width - 12
            readonly property bool heading: container.model !== null
                                           && (container.model.dataAtIndex(index, "FolderItem") === true
                                               || Number(container.model.dataAtIndex(index, "FolderItem")) === 1)
            readonly property string name: container.model ? String(container.model.dataAtIndex(index, "Name")) : ""
            readonly property string laser: container.showLaserType && !heading && container.model
                                            ? container.laserName(container.model.dataAtIndex(index, "ProcessSettings")) : ""
            height: heading ? 28 : 26
            Text { visible: entry.heading; anchors.verticalCenter: parent.verticalCenter; x: 4; text: entry.name; font.bold: true }
            Rectangle {
                visible: !entry.heading
                anchors.fill: parent
                anchors.leftMargin: 10
                radius: 6
                color: index === list.currentIndex ? "#cfe5f5" : (area.containsMouse ? "#eef6fc" : "transparent")
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    Text { visible: entry.laser !== ""; text: entry.laser; color: "#2a7ab0"; font.bold: true }
                    Text { text: entry.name }
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                enabled: !entry.heading
                hoverEnabled: true
                onClicked: container.model.currentIndex = index
                onDoubleClicked: {
                    container.model.currentIndex = index
                    container.requestSave()
                }
            }
        }
    }
    Text {
        objectName: "noImports"
        anchors.centerIn: parent
        visible: !container.model || container.model.count === 0
        text: container.emptyText
        color: "gray"
    }
}
