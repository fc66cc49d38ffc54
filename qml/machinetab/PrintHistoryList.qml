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
    }
    footer: Button {
        objectName: "showMoreButton"
        text: qsTr("Show More")
        visible: history.historyModel !== null && history.historyModel.canLoadMore === true
        onClicked: history.historyModel.requestLoadMore()
    }
}
