import QtQuick 2.15
import "qrc:/modelcomponents"
import "qrc:/main/_globals.js" as Global

// One print of a print history: what printed it and when; a click opens the
// processes it was printed with below the row.
Column {
    id: root
    property real rowHeight: 20
    property string pName: ""
    property string pLastPrint: ""
    property string pProcessInfo: ""
    property int copies: 1
    property bool expanded: false
    // Set when the list decides which row is open (it keeps that row open
    // while it is read again): a click then only asks for the change.
    property bool openedByList: false
    signal openRequested(bool open)
    property real lastPrintWidth: Global.columnSizeLarge

    width: 400

    Item {
        width: root.width
        height: root.rowHeight
        Row {
            TableElement {
                objectName: "pName"
                elementWidth: root.width - lastPrint.width
                elementHeight: root.rowHeight
                elementText: root.pName !== "" ? root.pName : qsTr("Removed")
                alignment: Text.AlignLeft
                hightlightContainsMouse: area.containsMouse
                hightlightContainsPress: area.pressed
            }
            TableElement {
                id: lastPrint
                objectName: "pLastPrint"
                elementWidth: root.lastPrintWidth
                elementHeight: root.rowHeight
                elementText: root.pLastPrint
                hightlightContainsMouse: area.containsMouse
                hightlightContainsPress: area.pressed
            }
        }
        MouseArea {
            id: area
            objectName: "historyRowArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (root.openedByList)
                    root.openRequested(!root.expanded)
                else
                    root.expanded = !root.expanded
            }
        }
    }
    Rectangle {
        objectName: "historyDetails"
        visible: root.expanded
        width: root.width
        height: visible ? Math.max(55, flick.height + scrollBar.height + 4) : 0
        color: colors.ultraLightGray
        border.color: colors.talvexBlue
        Flickable {
            id: flick
            x: 2
            y: 2
            width: parent.width - 4
            height: summaries.height
            contentWidth: summaries.width
            contentHeight: summaries.height
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            ProcessSummaryList {
                id: summaries
                objectName: "historyProcesses"
                _xml: root.expanded ? root.pProcessInfo : ""
                copies: root.copies
            }
        }
        ScrollBarHorizontal {
            id: scrollBar
            flickable: flick
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
