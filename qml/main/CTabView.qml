import QtQuick 2.15
import QmlDialogTypes 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The tab view of the main view: image tabs over a blue bar, the print
// queue, program settings and troubleshooting buttons right of them, the
// release label, and one loader per tab (pages keep their state while
// hidden).
Item {
    id: tabView
    anchors.fill: parent

    property real tabHeight: 45
    property real tabWidth: 190
    property real tabMargin: tabWidth * 0.17
    property alias currentTab: tabRepeater.currentIndex
    property alias tabCount: tabRepeater.count
    readonly property real searchSortOffsetFromRight: width - (printQueueButton.x + 5)

    function addTab(title, comp) {
        tabModel.append({ "title": title, "comp": comp })
    }
    function insertTab(index, title, comp) {
        tabModel.insert(index, { "title": title, "comp": comp })
    }
    function removeTab(index) {
        if (index < 0 || index >= tabModel.count)
            return
        if (currentTab >= index && currentTab > 0)
            currentTab = currentTab - 1
        tabModel.remove(index)
    }
    function titleAt(index) {
        return index >= 0 && index < tabModel.count ? tabModel.get(index).title : ""
    }
    function setTab(index) {
        if (index >= 0 && index < tabModel.count)
            currentTab = index
    }

    ListModel { id: tabModel }

    Row {
        id: tabRow
        x: 10
        y: bar.y - tabView.tabHeight + 2
        spacing: -tabView.tabWidth * 0.3422
        Repeater {
            id: tabRepeater
            property int currentIndex: 0
            model: tabModel
            delegate: Item {
                id: tabItem
                objectName: "tab_" + index
                readonly property bool isCurrent: index === tabRepeater.currentIndex
                readonly property bool isFirst: index === 0
                readonly property bool isLast: index === tabRepeater.count - 1
                width: tabView.tabWidth
                height: tabView.tabHeight
                // The current tab lies over its neighbours.
                z: isCurrent ? tabRepeater.count + 1 : tabRepeater.count - index
                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    source: tabItem.isCurrent
                            ? (tabItem.isFirst ? "qrc:/tabs/First_Tab_Active.svg" : "qrc:/tabs/Tab_Active.svg")
                            : (tabItem.isFirst ? "qrc:/tabs/First_Tab_Inactive.svg" : "qrc:/tabs/Tab_Inactive.svg")
                }
                TalvexText {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -tabView.tabWidth * (tabItem.isFirst ? 0.095 : 0.045)
                    width: tabView.tabWidth * 0.48
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: title
                    color: tabItem.isCurrent ? colors.white : colors.talvexBlue
                    pointSize: Global.fontSizeField
                }
                MouseArea {
                    objectName: "tabArea_" + index
                    anchors.fill: parent
                    anchors.leftMargin: tabItem.isFirst ? 0 : tabView.tabMargin
                    anchors.rightMargin: tabItem.isLast ? tabView.tabWidth * 0.1 : tabView.tabMargin
                    enabled: tabRepeater.count > 0
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tabRepeater.currentIndex = index
                }
            }
        }
    }

    Rectangle {
        id: bar
        y: tabView.tabHeight - 2
        width: parent.width
        height: 3
        color: colors.talvexBlue
    }

    ImageButton {
        id: troubleshootingButton
        objectName: "troubleshootingButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: bar.top
        anchors.bottomMargin: 4
        width: Global.buttonSizeTiny + 5
        height: width
        sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
        source: "qrc:/buttons/Diagnostics_Blue.svg"
        background: Rectangle { radius: width / 2; color: colors.lightGrayBlue; visible: troubleshootingButton.containsMouse }
        toolTip.text: qsTr("Troubleshooting")
        toolTip.onLeft: true // at the window's right edge
        onClicked: manager.showTroubleshooting()
    }
    ImageButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.right: troubleshootingButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: troubleshootingButton.verticalCenter
        width: Global.buttonSizeTiny + 5
        height: width
        sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
        source: "qrc:/buttons/Settings_Gear1_Blue.svg"
        background: Rectangle { radius: width / 2; color: colors.lightGrayBlue; visible: settingsButton.containsMouse }
        toolTip.text: qsTr("Talvex Settings")
        toolTip.onLeft: true // at the window's right edge
        onClicked: manager.showProgramSettings()
    }
    ImageButton {
        id: printQueueButton
        objectName: "printQueueButton"
        anchors.right: settingsButton.left
        anchors.rightMargin: 5
        anchors.verticalCenter: troubleshootingButton.verticalCenter
        width: Global.buttonSizeTiny + 25
        height: Global.buttonSizeTiny + 5
        sourceSize: Qt.size(Global.buttonSizeTiny - 5, Global.buttonSizeTiny - 5)
        source: "qrc:/buttons/Print_Blue.svg"
        background: Item {}
        toolTip.text: qsTr("Print Queue")
        toolTip.onLeft: true // at the window's right edge
        onClicked: manager.showPrintQueue()
        TalvexText {
            objectName: "printQueueCount"
            anchors.left: parent.horizontalCenter
            anchors.leftMargin: (Global.buttonSizeTiny - 5) / 2 + 4
            anchors.verticalCenter: parent.verticalCenter
            text: manager.printQueueCount
            color: colors.talvexBlue
            pointSize: Global.fontSizeField
            font.bold: true
        }
    }

    TalvexText {
        objectName: "releaseLabel"
        anchors.right: printQueueButton.left
        anchors.rightMargin: 15
        anchors.verticalCenter: troubleshootingButton.verticalCenter
        visible: manager.hasBetaFlag
        text: manager.releaseType + " " + manager.releaseTypeNumber
        color: "red"
        font.bold: true
        pointSize: Global.fontSizeMedium
    }

    Item {
        id: pages
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Repeater {
            model: tabModel
            delegate: Loader {
                objectName: "page_" + index
                anchors.fill: parent
                sourceComponent: comp
                visible: index === tabRepeater.currentIndex
            }
        }
    }
}
