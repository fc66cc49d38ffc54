import QtQuick 2.15
import QmlDialogTypes 1.0
import QmlPreviewTypes 1.0
import "qrc:/dialogcomponents"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The live camera view: overhead or lens carriage camera, with the camera
// controls on the left.
DialogTemplate {
    id: root
    readonly property bool showOverheadVideo: typeof mainView !== "undefined" && mainView
                                              && mainView.secondaryDialog === QmlDialogTypes.DialogOverheadVideo
    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property var _target: (typeof vision_target !== "undefined") ? vision_target : null
    readonly property bool _advanced: typeof manager !== "undefined" && manager && manager.advancedMode

    title: showOverheadVideo ? qsTr("Overhead Camera") : qsTr("Lens Carriage Camera")
    description: qsTr("Live Video Feed")
    saveText: ""
    printText: ""
    saveAsText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    cancelText: qsTr("Close")
    fillParent: true

    function cancel() {
        preview.restoreFocus()
    }

    Rectangle {
        id: tools
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Global.buttonSizeLarge + 110
        color: colors.talvexBlue

        Column {
            id: controls
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 10
            spacing: 10

            VisionStatusIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                isInDashboard: false
            }
            ImageButton {
                id: copyBackground
                objectName: "copyBackgroundButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                source: "qrc:/buttons/image_preview_white.svg"
                toolTip.text: qsTr("Copy Background Image")
                toggleCheckedOnClick: false
                visible: display.canStream && !!root._machine
                         && ((root._machine.isSorvekRpcMachine && !!root._target && root._target.showControls)
                             || root._machine.isSorvek)
                onClicked: {
                    console.log("Copying background image feed")
                    display.copyBackgroundImage()
                }
            }
            FocusLevelRow {
                id: leftFocus
                label: qsTr("L:")
                visible: root._advanced && root.showOverheadVideo
                level: preview.focusLevelLeft
                onUserChanged: function(value) { if (root.showOverheadVideo) preview.setFocusLevelLeft(value) }
            }
            // Shown for the lens video too, where it sends nothing.
            FocusLevelRow {
                id: rightFocus
                label: qsTr("R:")
                visible: root._advanced
                level: preview.focusLevelRight
                onUserChanged: function(value) { if (root.showOverheadVideo) preview.setFocusLevelRight(value) }
            }
            ImageButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Global.buttonSizeSmall
                height: Global.buttonSizeSmall
                visible: root._advanced
                source: "qrc:/buttons/Ok_Wht.svg"
                toolTip.text: "Accept Auto Focus"
                toggleCheckedOnClick: false
                onClicked: preview.requestFocusUpdateXML()
            }
        }
    }

    GraphicsDisplayVision {
        id: display
        objectName: "videoDisplay"
        anchors.left: tools.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        enabled: false
        viewRulers: true
        showScrollBars: false
        canStream: true
    }

    GraphicsDisplayConnections {
        displays: [display]
        videoFeedType: root.showOverheadVideo ? QmlPreviewTypes.VideoOverhead : QmlPreviewTypes.VideoLens
    }
}
