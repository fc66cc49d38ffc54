import QtQuick 2.15

// Shows which interlock (lid) of a camera machine is open.
PreviewIndicator {
    id: root
    readonly property var target: typeof vision_target !== "undefined" ? vision_target : null
    readonly property bool open1: target ? target.interlock1Open : false
    readonly property bool open2: target ? target.interlock2Open : false
    readonly property bool connected: target ? target.isConnected : false
    readonly property bool rpcMachine: (typeof machs !== "undefined" && machs && machs.activeMachine)
                                       ? machs.activeMachine.isSorvekRpcMachine : false

    visible: rpcMachine && connected && (open1 || open2)
    image: "qrc:/images/Interlock_Blue.svg"
    messageTitleText: open1 && open2 ? qsTr("Both Interlocks Open")
                                     : qsTr("Interlock %1 Open").arg(open1 ? "1" : "2")
    messageText: qsTr("Make sure the lid is fully closed.")
    imageExtras: TalvexText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: parent.height / 8
        visible: root.open1 !== root.open2
        text: root.open1 ? "1" : "2"
        color: "white"
        font.bold: true
        pointSize: 9
    }
}
