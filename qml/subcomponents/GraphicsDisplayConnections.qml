import QtQuick 2.15
import QmlPreviewTypes 1.0
import QmlVision 1.0
import "qrc:/main/_globals.js" as Global

// Starts and stops the camera streams for a set of displays and hands them
// the pictures and notices of the vision systems: "vision_target" for the
// machines of the newer platform, "sorvek_vision" for the older family.
Loader {
    id: root

    property var displays: []
    property bool enableVisionUpdates: true
    property bool enableVisionFeed: true
    property bool enableHdPlusFeed: true
    property bool showVisionFeed: true
    property int videoFeedType: QmlPreviewTypes.VideoOverhead

    signal receivedHdPlusCancellationReason(string reasonString)

    readonly property var _machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property bool _isRpcMachine: _machine !== null && !!_machine.isSorvekRpcMachine
    readonly property bool _isSorvek: _machine !== null && !!_machine.isSorvek
    readonly property var _target: (typeof vision_target !== "undefined") ? vision_target : null
    readonly property var _system: (typeof vision_refactor !== "undefined") ? vision_refactor : null
    readonly property var _sorvek: (typeof sorvek_vision !== "undefined") ? sorvek_vision : null
    readonly property var _preview: (typeof preview !== "undefined") ? preview : null
    readonly property bool _highResPending: _isRpcMachine && _system !== null && !!_system.canStreamHighRes
                                            && _target !== null && _target.pendingState === QmlVision.StreamHighRes
                                            && _target.visionState !== QmlVision.StreamHighRes
    property var _frameDisplays: []

    // target state of "vision_target" and streaming mode of "sorvek_vision"
    // for one request, by machine family.
    function _apply(targetCall, sorvekCall) {
        if (_target) {
            if (_isRpcMachine && targetCall !== "")
                _target[targetCall]()
            else
                _target.setToIdle()
        }
        if (_sorvek) {
            if (_isSorvek && sorvekCall !== "")
                _sorvek[sorvekCall]()
            else
                _sorvek.setStreamingModeToOff()
        }
    }
    function _forDisplays(f) {
        for (var i = 0; i < displays.length; ++i)
            if (displays[i])
                f(displays[i])
    }

    function streamOverheadVideo() {
        if (!enableVisionUpdates)
            return
        if (_isSorvek)
            _apply("", "setStreamingModeToOverhead")
        else
            _apply("setToStreamOverhead", "")
    }
    function streamCarriageVideo() {
        if (!enableVisionUpdates)
            return
        if (_isSorvek)
            _apply("", "setStreamingModeToCarriage")
        else
            _apply("setToStreamCarriage", "")
    }
    function streamCarriageSnapshots() {
        if (!enableVisionUpdates)
            return
        if (_isSorvek)
            _apply("", "setStreamingModeToCarriageSnapshots")
        else
            _apply("setToStreamCarriage", "")
    }
    function streamHighResVideo() {
        if (!enableVisionUpdates)
            return
        if (!_system || !_system.canStreamHighRes || !_isRpcMachine) {
            console.error("Cannot switch to high res video. Vision system doesn't currently support it. Using normal overhead video instead.")
            streamOverheadVideo()
            return
        }
        _apply("setToStreamHighRes", "")
    }
    function pauseVideoStream() {
        if (!enableVisionUpdates)
            return
        _apply("", "")
    }
    function turnOffVideoStream() {
        pauseVideoStream()
        _forDisplays(function(d) { d.info.clearBackgroundImage() })
    }
    function setDisplayImage(display, image, ppi) {
        if (!display)
            return
        if (display.autoAdjustTableSizeToMachine)
            display.info.backgroundImage = image
        else
            display.setBackgroundImageAndTable(image, ppi)
    }
    function updateVideoStreaming() {
        if (!enableVisionFeed) {
            turnOffVideoStream()
            return
        }
        if (!showVisionFeed) {
            pauseVideoStream()
            return
        }
        if (videoFeedType !== QmlPreviewTypes.VideoNone && _preview)
            _preview.showPreview()
        switch (videoFeedType) {
        case QmlPreviewTypes.VideoNone:
            turnOffVideoStream()
            break
        case QmlPreviewTypes.VideoOverhead:
            if (_target)
                _target.requestCameraExposure()
            streamOverheadVideo()
            break
        case QmlPreviewTypes.VideoHighRes:
            if (_target)
                _target.requestCameraExposure()
            if (enableHdPlusFeed)
                streamHighResVideo()
            else
                streamOverheadVideo()
            break
        case QmlPreviewTypes.VideoLens:
            streamCarriageVideo()
            break
        case QmlPreviewTypes.SnapshotsLens:
            streamCarriageSnapshots()
            break
        }
    }
    // The notice shown when the high-resolution stream stopped; empty when
    // the operator stopped it.
    function cancellationText(reason, backupReasonString) {
        switch (reason) {
        case QmlVision.UserRequestedCancel: return ""
        case QmlVision.InterlocksOpen: return qsTr("HD+ stopped because the door was opened.")
        case QmlVision.TableMotion: return qsTr("HD+ stopped because the table was moved.")
        case QmlVision.JobRunning: return qsTr("HD+ stopped because a job started.")
        case QmlVision.CarriageMotion: return qsTr("HD+ stopped because the carriage was moved.")
        case QmlVision.OperatorInteraction: return qsTr("HD+ stopped because of a user interaction at the laser system.")
        case QmlVision.RotaryConnected: return qsTr("HD+ stopped because a rotary is connected.")
        default: return qsTr("HD+ stopped for an unknown reason: %1").arg(backupReasonString)
        }
    }

    // The properties a user of this item sets are given one by one while it
    // is created, in no set order: a feed type given before
    // enableVisionUpdates would reach the vision system as a request of
    // its own (a hunting dialog opening as its hunt starts would switch the
    // camera off and lose the hunt). Changes count once it is complete.
    property bool _completed: false
    onEnableVisionFeedChanged: if (_completed) updateVideoStreaming()
    onEnableHdPlusFeedChanged: if (_completed) updateVideoStreaming()
    onShowVisionFeedChanged: if (_completed) updateVideoStreaming()
    onVideoFeedTypeChanged: if (_completed) updateVideoStreaming()
    Component.onCompleted: {
        _completed = true
        if (_preview)
            _preview.startPreview()
        updateVideoStreaming()
        // Smooth animations of the displays follow the window's frames.
        if (typeof mainView !== "undefined" && mainView && mainView.qmlFrameRendered) {
            var connected = []
            _forDisplays(function(d) {
                mainView.qmlFrameRendered.connect(d.frameUpdateReceived)
                connected.push(d)
            })
            _frameDisplays = connected
        }
    }
    Component.onDestruction: {
        for (var i = 0; i < _frameDisplays.length; ++i)
            if (_frameDisplays[i])
                mainView.qmlFrameRendered.disconnect(_frameDisplays[i].frameUpdateReceived)
        _frameDisplays = []
        turnOffVideoStream()
        if (_preview)
            _preview.cancelPreview()
    }

    // The pulsing indicator of a high-resolution stream that is pending:
    // first after 3 s, then every 2 s.
    Timer {
        id: pulseTimer
        property bool firstInterval: true
        property bool hasForcedPosition: false
        property point forcedPosition: Qt.point(0, 0)
        interval: firstInterval ? 3000 : 2000
        repeat: true
        running: root.visible && root.enabled && root._highResPending
        onTriggered: {
            firstInterval = false
            root._forDisplays(function(d) {
                d.info.flashPulsingHighResolutionIndicator(pulseTimer.hasForcedPosition
                                                           ? pulseTimer.forcedPosition
                                                           : d.sceneCenterEnsureOnTableInches(1))
            })
        }
        onRunningChanged: if (!running) {
            firstInterval = true
            hasForcedPosition = false
        }
    }

    active: enabled
    sourceComponent: Component {
        Item {
            Connections {
                target: root._isRpcMachine ? root._target : null
                ignoreUnknownSignals: true
                function onVisionSystemSendImage(image, ppi) {
                    root._forDisplays(function(d) { root.setDisplayImage(d, image, ppi) })
                }
                function onVisionSystemPendingHighResImagePosition(rect, isGeneratedRoi) {
                    root._forDisplays(function(d) { d.info.flashPendingHighResolutionImageIndicator(rect, isGeneratedRoi) })
                    if (!isGeneratedRoi && pulseTimer.running) {
                        pulseTimer.forcedPosition = Qt.point(rect.x + rect.width / 2, rect.y + rect.height / 2)
                        pulseTimer.hasForcedPosition = true
                    }
                }
                function onVisionSystemSendHighResImage(rect, image, ppi) {
                    root._forDisplays(function(d) { d.info.pushHighResolutionImage(rect, image, ppi) })
                }
                function onVisionSystemClearImage() {
                    root._forDisplays(function(d) {
                        d.info.clearBackgroundImage()
                        d.info.clearHighResolutionImageBuffer(QmlVision.InvalidateAll, Qt.rect(0, 0, 0, 0))
                    })
                }
                function onVisionSystemClearHighResolutionBuffer(type, roi) {
                    root._forDisplays(function(d) { d.info.clearHighResolutionImageBuffer(type, roi) })
                }
                function onVisionSystemStoppedHighResolutionStreaming(reason, backupReasonString) {
                    var text = root.cancellationText(reason, backupReasonString)
                    if (text !== "")
                        root.receivedHdPlusCancellationReason(text)
                }
            }
            Connections {
                target: root._isSorvek ? root._sorvek : null
                ignoreUnknownSignals: true
                function onDoorImageReady(image, ppi) {
                    root._forDisplays(function(d) { root.setDisplayImage(d, image, ppi) })
                }
                function onLensImageReady(image, ppi) {
                    root._forDisplays(function(d) { root.setDisplayImage(d, image, ppi) })
                }
            }
        }
    }
}
