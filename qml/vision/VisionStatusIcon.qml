import QtQuick 2.15
import QmlOriginCorners 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global
import "visionstatus.js" as Status

// The camera-system status icon of the preview tool item.
Image {
    id: root

    enum VisionState {
        NoError,
        NoErrorHdPlus,
        NoErrorHdPlusPending,
        VisionNotConnected,
        VisionNotConnectedButTrying,
        VisionError,
        VisionLoading,
        VisionUncalibratedCamera,
        CanReconnect
    }
    enum StatusType {
        Ok,
        OkHdPlus,
        OkHdPlusPending,
        NotConnected,
        Loading,
        Error
    }

    property bool isInDashboard: false

    readonly property var _target: (typeof vision_target !== "undefined") ? vision_target : null
    readonly property var _system: (typeof vision_refactor !== "undefined") ? vision_refactor : null
    readonly property var _sorvek: (typeof sorvek_vision !== "undefined") ? sorvek_vision : null
    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property var _input: ({
        machine: _machine, target: _target, system: _system, sorvek: _sorvek,
        isInDashboard: isInDashboard, withUsb: false, withHdPlus: true
    })
    readonly property var _stateNames: ["NoError", "NoErrorHdPlus", "NoErrorHdPlusPending", "VisionNotConnected",
        "VisionNotConnectedButTrying", "VisionError", "VisionLoading", "VisionUncalibratedCamera", "CanReconnect"]

    readonly property bool cameraConnected: Status.cameraConnected(_input)
    readonly property bool cameraTryingToConnect: Status.tryingToConnect(_input)
    readonly property bool canShowHdPlusMode: Status.canShowHdPlusMode(_input)
    readonly property bool isHdPlusMode: Status.isHdPlusMode(_input)
    readonly property bool isHdPlusModePending: Status.isHdPlusModePending(_input)
    readonly property int visionState: _stateNames.indexOf(Status.evaluate(_input))
    readonly property int statusType: {
        switch (visionState) {
        case VisionStatusIcon.NoError: return VisionStatusIcon.Ok
        case VisionStatusIcon.NoErrorHdPlus: return VisionStatusIcon.OkHdPlus
        case VisionStatusIcon.NoErrorHdPlusPending: return VisionStatusIcon.OkHdPlusPending
        case VisionStatusIcon.CanReconnect: return VisionStatusIcon.NotConnected
        case VisionStatusIcon.VisionNotConnectedButTrying:
        case VisionStatusIcon.VisionLoading: return VisionStatusIcon.Loading
        default: return VisionStatusIcon.Error
        }
    }
    readonly property string messageTitle: statusType === VisionStatusIcon.Error ? qsTr("Vision System Error")
                                                                                  : qsTr("Vision System")
    readonly property string messageString: Status.message(_stateNames[visionState], _target)
    readonly property bool hasVisionError: !Status.isNoError(_stateNames[visionState])
    readonly property bool canStream: !hasVisionError || visionState === VisionStatusIcon.VisionError

    width: Global.buttonSizeSmall
    height: Global.buttonSizeSmall
    sourceSize: Qt.size(width, height)
    fillMode: Image.PreserveAspectFit
    opacity: statusType === VisionStatusIcon.NotConnected || statusType === VisionStatusIcon.Loading
             ? Global.mediumOpacity : Global.fullOpacity
    source: {
        switch (statusType) {
        case VisionStatusIcon.Ok: return "qrc:/images/camera-icon-outline-white-green-dot.svg"
        case VisionStatusIcon.OkHdPlus: return "qrc:/images/hd-icon-outline-white.svg"
        case VisionStatusIcon.OkHdPlusPending: return "qrc:/images/hd-icon-outline-warning-white.svg"
        case VisionStatusIcon.Loading: return "qrc:/images/camera-icon-loading-outline-white.svg"
        case VisionStatusIcon.Error: return "qrc:/images/camera-icon-outline-white-red-dot.svg"
        default: return "qrc:/images/camera-icon-outline-white.svg"
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.WhatsThisCursor
    }
    ToolTipNotificationSummoner {
        id: notification
        mouseArea: area
        title: root.messageTitle
        message: root.messageString
        tailCorner: QmlOriginCorners.BottomCenter
        alignment: 0.0
        hideOnClick: false
    }

    VisionErrorMessageQueue { id: messages; objectName: "errorMessages" }
    ToolTipNotificationSummoner {
        id: newMessage
        title: ""
        message: messages.current
        tailCorner: QmlOriginCorners.TopCenter
        alignment: 0.5
        forceShow: messages.showing
        hideOnClick: false
    }
}
