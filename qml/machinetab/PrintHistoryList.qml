import QtQuick 2.15
import QtQuick.Controls 2.15

// The print history of the current machine.
ListView {
    id: history
    readonly property var historyModel: typeof printHistory !== "undefined" ? printHistory : null
    model: historyModel
    clip: true
    header: Text {
        text: qsTr("Job Manager Print History")
        font.bold: true
        height: implicitHeight + 6
    }
    delegate: Row {
        spacing: 12
        Text { text: Name }
        Text { text: jobs.dateFromInt(PrintDate) }
        Text { text: ProcessSettings; elide: Text.ElideRight; width: 200 }
    }
    footer: Button {
        text: qsTr("Show More")
        visible: history.historyModel !== null && history.historyModel.canLoadMore === true
        onClicked: history.historyModel.requestLoadMore()
    }
}
