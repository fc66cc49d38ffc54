import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The print history of the current machine: a heading, the column header
// and one row per print, which opens on a click into the processes it was
// printed with.
ListView {
    id: history
    objectName: "printHistoryList"
    readonly property var historyModel: typeof printHistory !== "undefined" ? printHistory : null
    model: historyModel
    clip: true
    // The print the operator opened (its printed settings' id; each print
    // has its own): it stays open, and the list where it was, when the
    // history is read again (a print recorded, the dashboard's notice).
    property int openedId: -1
    // Where the opened print stood in the view before the history was read
    // again (from the view's top), or -1.
    property real openedOffset: -1
    function indexOfPrint(id) {
        if (!historyModel || id <= 0)
            return -1
        for (var i = 0; i < historyModel.count; ++i)
            if (Number(historyModel.dataAtIndex(i, "ID")) === id)
                return i
        return -1
    }
    function putOpenedBack() {
        const offset = openedOffset
        openedOffset = -1
        const index = indexOfPrint(openedId)
        if (offset < 0 || index < 0)
            return
        positionViewAtIndex(index, ListView.Beginning)
        const row = itemAtIndex(index)
        if (!row)
            return
        contentY = Math.max(originY, row.y - offset)
    }
    Connections {
        target: history.historyModel
        ignoreUnknownSignals: true
        function onModelAboutToBeReset() {
            const row = history.itemAtIndex(history.indexOfPrint(history.openedId))
            history.openedOffset = row ? Math.max(0, row.y - history.contentY) : -1
        }
        function onRowsInserted() {
            if (history.openedOffset >= 0)
                Qt.callLater(history.putOpenedBack)
        }
    }
    // The rows' date column lines up with the header's.
    readonly property real lastPrintWidth: headerItem ? headerItem.lastPrintWidth : Global.columnSizeLarge
    header: Column {
        readonly property real lastPrintWidth: historyHeader.lastPrintWidth
        width: history.width
        spacing: 3
        TalvexText {
            objectName: "historyTitle"
            text: qsTr("Job Manager Print History")
            font.bold: true
            color: colors.talvexBlue
            pointSize: Global.fontSizeHeader
        }
        HistoryHeader {
            id: historyHeader
            objectName: "historyHeader"
            width: history.width
        }
    }
    delegate: HistoryRow {
        objectName: "machineHistoryRow" + index
        width: history.width
        lastPrintWidth: history.lastPrintWidth
        pName: String(model.Name || "")
        pLastPrint: typeof jobs !== "undefined" && jobs ? jobs.dateFromInt(Number(model.PrintDate || 0)) : ""
        pProcessInfo: String(model.ProcessSettings || "")
        readonly property int printId: Number(model.ID || -1)
        openedByList: true
        expanded: printId > 0 && history.openedId === printId
        onOpenRequested: history.openedId = open ? printId : -1
    }
    footer: Button {
        objectName: "showMoreButton"
        text: qsTr("Show More")
        visible: history.historyModel !== null && history.historyModel.canLoadMore === true
        onClicked: history.historyModel.requestLoadMore()
    }
}
