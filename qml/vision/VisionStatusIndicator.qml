import QtQuick 2.15
import QmlOriginCorners 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global
import "visionstatus.js" as Status

// The camera-system badge in the status column of every graphics display:
// shown only while the camera system has something to report.
PreviewIndicator {
    id: root

    enum VisionState {
        NoError,
        VisionNotConnected,
        VisionNotConnectedButTrying,
        VisionError,
        VisionLoading,
        VisionUncalibratedCamera,
        UsbNotConnected,
        UsbBusy,
        CanReconnect
    }

    property bool isInDashboard: false

    readonly property var _target: (typeof vision_target !== "undefined") ? vision_target : null
    readonly property var _system: (typeof vision_refactor !== "undefined") ? vision_refactor : null
    readonly property var _sorvek: (typeof sorvek_vision !== "undefined") ? sorvek_vision : null
    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property var _input: ({
        machine: _machine, target: _target, system: _system, sorvek: _sorvek,
        isInDashboard: isInDashboard, withUsb: true, withHdPlus: false
    })
    readonly property var _stateNames: ["NoError", "VisionNotConnected", "VisionNotConnectedButTrying", "VisionError",
        "VisionLoading", "VisionUncalibratedCamera", "UsbNotConnected", "UsbBusy", "CanReconnect"]

    readonly property bool allowUsbErrors: Status.allowUsbErrors(_machine)
    readonly property bool cameraConnected: Status.cameraConnected(_input)
    readonly property bool cameraTryingToConnect: Status.tryingToConnect(_input)
    readonly property bool usbConnected: !!_machine && _machine.usbConnected !== undefined && _machine.usbConnected
    readonly property bool usbBusy: !!_machine && _machine.usbBusy !== undefined && _machine.usbBusy
    readonly property bool usbConnectedError: visionState === VisionStatusIndicator.UsbNotConnected
    readonly property bool usbBusyError: visionState === VisionStatusIndicator.UsbBusy
    readonly property int visionState: _stateNames.indexOf(Status.evaluate(_input))
    readonly property string visionErrorString: {
        switch (visionState) {
        case VisionStatusIndicator.NoError:
            return ""
        case VisionStatusIndicator.UsbNotConnected:
            return qsTr("No USB connection detected.") + "\n\n"
                    + qsTr("Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.").arg("Sorvek R7")
        case VisionStatusIndicator.UsbBusy:
            return qsTr("Machine is busy.")
        default:
            return Status.message(_stateNames[visionState], _target)
        }
    }
    readonly property bool hasVisionError: visionState !== VisionStatusIndicator.NoError
    readonly property bool canStream: visionState === VisionStatusIndicator.NoError
                                      || visionState === VisionStatusIndicator.VisionError
    readonly property bool isWarning: visionState !== VisionStatusIndicator.NoError
                                      && visionState !== VisionStatusIndicator.VisionNotConnected
                                      && visionState !== VisionStatusIndicator.UsbNotConnected
                                      && visionState !== VisionStatusIndicator.UsbBusy
    readonly property bool _canReconnect: visionState === VisionStatusIndicator.CanReconnect

    visible: hasVisionError
    borderColor: isWarning ? colors.orange : colors.talvexRed
    messageTitleText: isWarning ? qsTr("Vision System") : qsTr("Vision System Error")
    messageText: visionErrorString
    image: _canReconnect ? (isWarning ? "qrc:/images/camera-icon-arrow-yellow.svg" : "qrc:/images/camera-icon-arrow-red.svg")
                         : (isWarning ? "qrc:/images/camera-icon-yellow.svg" : "qrc:/images/camera-icon-red.svg")
    isLoading: visionState === VisionStatusIndicator.VisionLoading
               || visionState === VisionStatusIndicator.VisionNotConnectedButTrying
    notificationShowWhenContainsMouse: _canReconnect
    notificationExtras: _canReconnect ? reconnectButton : null
    notificationExtrasHasMouseFocus: _canReconnect && reconnectButton.mouseArea.containsMouse

    TextButton {
        id: reconnectButton
        // Shown only inside the notification, which takes it over.
        visible: root._canReconnect && parent !== root
        text: qsTr("Reconnect")
        isAccentedColors: true
        onClicked: {
            if (root._system)
                root._system.tryReconnect(true)
            root.doBlip()
        }
    }

    VisionErrorMessageQueue {
        id: messages
        onShown: root.doBlip()
    }
    ToolTipNotificationSummoner {
        id: newMessage
        title: ""
        message: messages.current
        tailCorner: QmlOriginCorners.TopCenter
        alignment: 0.5
        borderColor: root.borderColor
        forceShow: messages.showing
        hideOnClick: false
    }
}
