import QtQuick 2.15
import "qrc:/subcomponents"
import "qrc:/vision"
import "qrc:/main/_globals.js" as Global

// What the dashboard shows while no job waits: the machine choice, a word
// that the list is empty, the camera's view of the table where the machine
// has one, and the ways to the settings, the job manager and the print queue.
DialogTemplate {
    id: root
    objectName: "emptyJobList"
    title: ""
    description: ""
    saveText: ""
    saveAsText: ""
    printText: ""
    cancelText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    fillParent: true

    readonly property var machineList: typeof machs !== "undefined" ? machs : null
    readonly property var machine: machineList ? machineList.activeMachine : null
    readonly property var window: typeof mainView !== "undefined" ? mainView : null
    readonly property bool cameraShown: machine !== null && machine !== undefined && machine.camEnabled === true
                                        && machine.isSorvek !== true
    readonly property bool jobWaiting: (typeof new_job_handler !== "undefined" && new_job_handler !== null
                                        && new_job_handler.hasIncomingJob === true)
                                       || (typeof jobs !== "undefined" && jobs !== null && jobs.count >= 1)

    function callWindow(name) {
        if (window && typeof window[name] === "function")
            window[name]()
    }

    onJobWaitingChanged: if (jobWaiting) updateTimer.start()
    Component.onCompleted: if (jobWaiting) updateTimer.start()

    Connections {
        target: root.machineList
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() { machineCombo.setIndex(root.machineList.currentIndex) }
    }
    Timer {
        id: updateTimer
        interval: 1
        onTriggered: root.requestUpdate()
    }

    Column {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: Math.min(parent.width - 40, 700)
        spacing: 14

        ComboSelectFramed {
            id: machineCombo
            objectName: "emptyListMachineCombo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 24
            model: root.machineList
            textRole: "Name"
            currentIndex: root.machineList ? root.machineList.currentIndex : -1
            onItemSelected: {
                if (root.machineList.currentIndex === index)
                    return
                root.machineList.currentIndex = index
                if (root.window && root.window.updateMachineIndex)
                    root.window.updateMachineIndex(index)
            }
        }
        TalvexText {
            objectName: "emptyListText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            pointSize: Global.fontSizeTitle
            text: qsTr("There are no jobs in the %1.").arg(qsTr("Dashboard"))
        }
        Loader {
            objectName: "emptyListCamera"
            active: root.cameraShown
            visible: active
            width: parent.width
            height: active ? Math.max(120, root.height - 230) : 0
            sourceComponent: Item {
                GraphicsDisplayVision {
                    id: cameraView
                    objectName: "emptyListCameraView"
                    anchors.fill: parent
                    enabled: false
                    viewRulers: false
                    showScrollBars: false
                    canStream: true
                    isInDashboard: true
                }
                GraphicsDisplayConnections { displays: [cameraView] }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            Repeater {
                model: [
                    { name: "emptyListSettings", icon: "qrc:/buttons/Settings_Gear1_Wht.svg",
                      tip: qsTr("Talvex Settings"), call: "showProgramSettings" },
                    { name: "emptyListJobManager", icon: "qrc:/buttons/Open_Job_Manager_Wht.svg",
                      tip: qsTr("Open %1").arg(qsTr("Job Manager")), call: "showJobManager" },
                    { name: "emptyListPrintQueue", icon: "qrc:/buttons/Print_Wht.svg",
                      tip: qsTr("Print Queue"), call: "showPrintQueue" }
                ]
                ImageButton {
                    id: button
                    objectName: modelData.name
                    width: Global.buttonSizeLarge
                    height: Global.buttonSizeLarge
                    source: modelData.icon
                    sourceSize: Qt.size(Global.buttonSizeLarge - 20, Global.buttonSizeLarge - 20)
                    background: Rectangle { radius: width / 2; color: colors.talvexBlue }
                    onClicked: root.callWindow(modelData.call)
                    ToolTipBasicTextSummoner { mouseArea: button.mouseArea; text: modelData.tip }
                }
            }
        }
    }
}
