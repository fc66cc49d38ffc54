import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// Heading of a print history list: the job's name and when it last printed.
Rectangle {
    id: root
    width: 400
    height: 35
    color: colors.lightLightGray
    // The date column: wide enough for its heading in every language.
    readonly property real lastPrintWidth: lastPrint.width

    Row {
        anchors.fill: parent
        TalvexText {
            objectName: "name"
            width: root.width - lastPrint.width
            height: root.height
            leftPadding: 5
            text: qsTr("Job Name")
            font.bold: true
            pointSize: Global.fontSizeHeader
            color: colors.talvexBlue
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        TalvexText {
            id: lastPrint
            objectName: "lastPrint"
            width: Math.max(Global.columnSizeLarge, Math.ceil(Math.max(implicitWidth, contentWidth)) + 12)
            height: root.height
            text: qsTr("Last Printed")
            font.bold: true
            pointSize: Global.fontSizeHeader
            color: colors.talvexBlue
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
