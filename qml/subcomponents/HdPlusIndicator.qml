import QtQuick 2.15

// Shows the high-definition carriage stream of camera machines.
PreviewIndicator {
    id: root
    property bool hasHdImages: false
    readonly property var target: typeof vision_target !== "undefined" ? vision_target : null
    // The state value of the high-resolution stream (QmlVision.StreamHighRes).
    property int streamHighResState: (typeof QmlVision !== "undefined") ? QmlVision.StreamHighRes : -100
    readonly property bool isHdPlusMode: target !== null
                                         && (target.visionState === streamHighResState
                                             || target.pendingState === streamHighResState)
    readonly property bool canShowHdPlusMode: (typeof machs !== "undefined" && machs && machs.activeMachine
                                               && machs.activeMachine.isSorvekRpcMachine)
                                              && (typeof vision_refactor !== "undefined" && vision_refactor
                                                  && vision_refactor.canStreamHighRes)
    readonly property bool pending: target !== null && target.pendingState === streamHighResState
                                    && target.visionState !== streamHighResState

    visible: isHdPlusMode && canShowHdPlusMode
    isLoading: pending || (isHdPlusMode && !hasHdImages)
    borderColor: isLoading ? colors.orange : colors.talvexBlue
    image: isLoading ? "qrc:/images/hd-icon-yellow.svg" : "qrc:/images/hd-icon-blue.svg"
    messageTitleText: qsTr("%1 Mode").arg("Vuro HD+")
    messageText: qsTr("The carriage will follow the area visible in the preview to provide high-definition images of the work area.")
}
