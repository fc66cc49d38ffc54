import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlMachSeries 1.0
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/machinetab"
import "qrc:/jobmaterialtab"
import "qrc:/main/_globals.js" as Global

// The job manager's scene: the tab view with the machine, job, material
// settings and job settings pages, the dialog host, the tool tip and a
// background that takes the focus from inputs. Routes the keys that the
// window's view forwards.
Item {
    id: mainView
    objectName: "jmWindowObject"
    width: 1000
    height: 700

    property alias backgroundItem: background
    readonly property alias primaryDialog: dialogFrame.primaryDialog
    readonly property alias secondaryDialog: dialogFrame.secondaryDialog
    property alias toolTipObj: toolTip
    property alias searchSortOffsetFromRight: tabView.searchSortOffsetFromRight
    property alias tabView: tabView
    property alias dialogFrame: dialogFrame

    property int machineCount: 0
    property int currentMachineSeries: -1
    property bool jobTabsPresent: false

    signal qmlFrameRendered()
    signal qmlUpdateMachineSignal()
    signal qmlOpenJobInfo()
    signal qmlOpenHuntDialog()
    signal qmlCancelCurrentDialog()
    signal qmlTabChanged()
    signal qmlEscapePressed()
    signal qmlEscapePressed_Dialog()
    signal qmlEscapePressed_Other()
    signal qmlSavePressed()
    signal qmlSavePressed_Dialog()
    signal qmlSavePressed_Machine()
    signal qmlSaveAsPressed()
    signal qmlPrintPressed()

    function showPrimaryDialog(dialogEnum, data) { dialogFrame.showPrimaryDialog(dialogEnum, data) }
    function showSecondaryDialog(dialogEnum, data) { dialogFrame.showSecondaryDialog(dialogEnum, data) }
    function minimize(who, maxHeight) {
        var collapse = who.height !== 0
        who.height = collapse ? 0 : maxHeight
        return collapse
    }
    function thouToInch(value) { return value / 1000.0 }
    function inchToThou(value) { return Math.round(value * 1000) }

    function dialogOpen() {
        return primaryDialog !== QmlDialogTypes.DialogNone || secondaryDialog !== QmlDialogTypes.DialogNone
    }
    function syncDialogs() {
        manager.openDialog = primaryDialog
        manager.secondDialog = secondaryDialog
    }
    function updateJobTabs() {
        if (machineCount > 0 && !jobTabsPresent) {
            tabView.insertTab(1, QT_TR_NOOP("JOBS"), jobTabComponent)
            tabView.insertTab(2, QT_TR_NOOP("MATERIAL SETTINGS"), materialTabComponent)
            tabView.insertTab(3, QT_TR_NOOP("JOB SETTINGS"), jobSettingsTabComponent)
            jobTabsPresent = true
        } else if (machineCount === 0 && jobTabsPresent) {
            if (tabView.tabCount >= 4)
                tabView.removeTab(3)
            if (tabView.tabCount >= 3)
                tabView.removeTab(2)
            if (tabView.tabCount >= 2)
                tabView.removeTab(1)
            jobTabsPresent = false
        }
    }

    onPrimaryDialogChanged: syncDialogs()
    onSecondaryDialogChanged: syncDialogs()
    // Once the count has settled: the machine list read again (at a notice
    // of the other program) is empty for a moment, which took the job tabs
    // away, rebuilt them and left the operator on the first tab.
    onMachineCountChanged: Qt.callLater(updateJobTabs)
    onQmlEscapePressed: dialogOpen() ? qmlEscapePressed_Dialog() : qmlEscapePressed_Other()
    onQmlSavePressed: dialogOpen() ? qmlSavePressed_Dialog() : qmlSavePressed_Machine()
    onQmlOpenJobInfo: showPrimaryDialog(QmlDialogTypes.DialogEditJob)
    onQmlOpenHuntDialog: showPrimaryDialog(QmlDialogTypes.DialogHunting)
    onQmlCancelCurrentDialog: {
        dialogFrame.closeSecondaryDialog()
        dialogFrame.closePrimaryDialog()
        showSecondaryDialog(QmlDialogTypes.DialogNone)
        showPrimaryDialog(QmlDialogTypes.DialogNone)
    }
    Component.onCompleted: {
        syncDialogs()
        if (manager.wasUpdatedFromBefore("2.2.15.3"))
            showPrimaryDialog(QmlDialogTypes.DialogRecentChangesInfo)
    }

    Rectangle {
        anchors.fill: parent
        color: colors.white
    }

    MouseAreaFocus {
        id: background
        anchors.fill: parent
    }

    Component { id: machineTabComponent; MachineTab {} }
    Component { id: jobTabComponent; JobTab {} }
    Component { id: materialTabComponent; MaterialTab {} }
    Component { id: jobSettingsTabComponent; JobSettingsTab {} }

    CTabView {
        id: tabView
        anchors.fill: parent
        anchors.topMargin: 10
        titleContext: "MainView"
        onCurrentTabChanged: mainView.qmlTabChanged()
        Component.onCompleted: {
            addTab(QT_TR_NOOP("LASER SYSTEM"), machineTabComponent)
            mainView.machineCount = Qt.binding(function() { return machs.count })
            mainView.currentMachineSeries = Qt.binding(function() {
                return machs.activeMachine ? machs.activeMachine.driver : -1
            })
        }
    }

    DialogFrame {
        id: dialogFrame
        objectName: "dialogFrame"
        anchors.fill: parent
    }

    ToolTipObject {
        id: toolTip
    }
}
