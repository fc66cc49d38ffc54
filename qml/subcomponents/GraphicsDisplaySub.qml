import QtQuick 2.15
import QmlMachTypes 1.0
import "qrc:/vision"
import "qrc:/main/_globals.js" as Global

// The overlay every display carries: scroll bars, smooth flicking, zoom
// animation, the machine's status icons, and the logic that keeps the
// display's table and artwork in step with the active machine.
Item {
    id: root
    property var view: parent
    property bool autoAdjustTableSizeToMachine: true
    property bool autoAdjustArtworkPosition: false
    property bool useTempTableSize: false
    property size tempTableSize: Qt.size(0, 0)
    property bool showScrollBars: true
    property bool hideMachineStatusErrors: false
    property bool isInDashboard: false
    property bool canStream: false
    property bool allowVisionSystemAreaUpdates: true

    property bool _initialValuesLoaded: false
    property int _previousMachineType: QmlMachTypes.INVALID_MACHINE
    property size _previousTableSize: Qt.size(0, 0)
    // The table last given to the display, to tell a changed machine from
    // an update that left its table alone.
    property var _loadedTable: null

    readonly property var _machs: (typeof machs !== "undefined" && machs) ? machs : null
    readonly property var activeMachine: _machs ? _machs.activeMachine : null
    readonly property var _info: view ? view.info : null
    readonly property bool _docLoaded: _info ? _info.svgDocIsLoaded : false
    readonly property bool tempTableSizeActive: autoAdjustTableSizeToMachine && useTempTableSize
                                                && tempTableSize.width > 0 && tempTableSize.height > 0

    anchors.fill: parent
    z: 1000

    // ------------------------------------------------------------ machine

    function loadDisplayMachineInfo(lastMachineType, lastTableSize) {
        _previousMachineType = (lastMachineType === undefined || lastMachineType === null)
                ? QmlMachTypes.INVALID_MACHINE : lastMachineType
        _previousTableSize = lastTableSize ? lastTableSize : Qt.size(0, 0)
        _initialValuesLoaded = true
        updateDisplayMachineInfo()
    }

    function updateDisplayMachineInfo() {
        if (!_initialValuesLoaded || !_docLoaded || tempTableSizeActive || !view)
            return
        var machine = activeMachine
        if (!machine)
            return
        if (autoAdjustArtworkPosition && view.repositionArtwork)
            view.repositionArtwork(_previousMachineType, machine.type, _previousTableSize, machine.currentTableSize)
        _previousMachineType = machine.type
        _previousTableSize = machine.currentTableSize
    }

    function setTableSizeToMachine() {
        if (!autoAdjustTableSizeToMachine || !view || !activeMachine)
            return
        var size = activeMachine.currentTableSize
        var origin = activeMachine.originInInches
        _loadedTable = { type: activeMachine.type, width: size.width, height: size.height, x: origin.x, y: origin.y }
        view.loadTableSize(size, origin)
    }

    function _activeMachineChanged() {
        updateDisplayMachineInfo()
        setTableSizeToMachine()
    }

    // An update of the machine list: only a new type, table or origin of the
    // active machine counts as a change.
    function _machineUpdated() {
        var m = activeMachine
        var t = _loadedTable
        if (m && t && t.type === m.type && t.width === m.currentTableSize.width && t.height === m.currentTableSize.height
                && t.x === m.originInInches.x && t.y === m.originInInches.y)
            return
        _activeMachineChanged()
    }

    function _updateTempTableSize() {
        if (!view)
            return
        if (tempTableSizeActive)
            view.loadTempTableSize(tempTableSize)
        else
            view.clearTempTableSize()
    }

    function updateVisionSystemVisibleArea() {
        if (!allowVisionSystemAreaUpdates || typeof vision_target === "undefined" || !vision_target || !view)
            return
        var area = view.visibleAreaInInches
        vision_target.setVisibleArea(area.x, area.y, area.width, area.height)
    }

    onTempTableSizeActiveChanged: _updateTempTableSize()
    onTempTableSizeChanged: if (tempTableSizeActive) _updateTempTableSize()
    onAllowVisionSystemAreaUpdatesChanged: updateVisionSystemVisibleArea()
    on_DocLoadedChanged: updateDisplayMachineInfo()
    onActiveMachineChanged: _activeMachineChanged()
    Component.onCompleted: {
        setTableSizeToMachine()
        if (tempTableSizeActive)
            _updateTempTableSize()
    }

    Connections {
        target: root._machs
        ignoreUnknownSignals: true
        function onCurrentMachineUpdated() { root._machineUpdated() }
    }

    // --------------------------------------------------------------- zoom

    // Scale for a zoom in percent of the document's natural size on screen.
    function zoomPercentToScale(toPercent, svgResolution) {
        var resolution = 0
        if (typeof svgResolution === "number")
            resolution = svgResolution
        else if (svgResolution && svgResolution.x !== undefined)
            resolution = (svgResolution.x + svgResolution.y) / 2
        if (!(resolution > 0) && _info)
            resolution = _info.svgResolutionAverage
        var dpi = (typeof manager !== "undefined" && manager) ? manager.screenDPI : 96
        return toPercent / 100 * dpi / resolution
    }

    property real _zoomFromScale: 1
    property real _zoomToScale: 1
    property point _zoomFromCenter: Qt.point(0, 0)
    property point _zoomToCenter: Qt.point(0, 0)
    property bool _zoomMovesScale: false
    property bool _zoomMovesCenter: false
    property int _zoomTime: 500
    property real _centerProgress: 0
    property real _scaleProgress: 0
    readonly property bool zoomAnimating: zoomInSequence.running || zoomTogether.running

    function _isGiven(v) { return v !== undefined && v !== null }

    // Animates from the current scale and centre to the targets; a missing
    // target keeps the current value, a missing time is 500 ms.
    function animateToZoom(toSceneScale, toSceneCenter, timeMs) {
        if (!view || !_info)
            return
        var fromScale = _info.sceneScale
        var fromCenter = view.visibleAreaCenter
        var toScale = (_isGiven(toSceneScale) && isFinite(toSceneScale)) ? Number(toSceneScale) : fromScale
        var toCenter = (_isGiven(toSceneCenter) && isFinite(toSceneCenter.x) && isFinite(toSceneCenter.y))
                ? Qt.point(toSceneCenter.x, toSceneCenter.y) : fromCenter
        var movesScale = Math.abs(toScale - fromScale) >= 0.001
        var movesCenter = Math.abs(toCenter.x - fromCenter.x) >= 0.001 || Math.abs(toCenter.y - fromCenter.y) >= 0.001
        if (!movesScale && !movesCenter)
            return
        zoomInSequence.stop()
        zoomTogether.stop()
        _zoomMovesScale = false
        _zoomMovesCenter = false
        _centerProgress = 0
        _scaleProgress = 0
        _zoomFromScale = fromScale
        _zoomToScale = toScale
        _zoomFromCenter = fromCenter
        _zoomToCenter = toCenter
        _zoomTime = _isGiven(timeMs) && isFinite(timeMs) ? Math.max(0, timeMs) : 500
        _zoomMovesScale = movesScale
        _zoomMovesCenter = movesCenter
        if (movesScale && movesCenter)
            zoomInSequence.start()
        else
            zoomTogether.start()
    }

    on_CenterProgressChanged: if (_zoomMovesCenter && view)
        view.setSceneCenter(Qt.point(_zoomFromCenter.x + (_zoomToCenter.x - _zoomFromCenter.x) * _centerProgress,
                                     _zoomFromCenter.y + (_zoomToCenter.y - _zoomFromCenter.y) * _centerProgress))
    on_ScaleProgressChanged: if (_zoomMovesScale && view)
        view.setZoom(_zoomFromScale + (_zoomToScale - _zoomFromScale) * _scaleProgress)

    // Centre first, then the scale, each over the whole time.
    SequentialAnimation {
        id: zoomInSequence
        NumberAnimation { target: root; property: "_centerProgress"; from: 0; to: 1; duration: root._zoomTime; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "_scaleProgress"; from: 0; to: 1; duration: root._zoomTime; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: zoomTogether
        NumberAnimation { target: root; property: "_centerProgress"; from: 0; to: 1; duration: root._zoomTime; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "_scaleProgress"; from: 0; to: 1; duration: root._zoomTime; easing.type: Easing.InOutQuad }
    }

    // ----------------------------------------------------------- flicking

    // Pixels per second on each axis; a nudge starts it and it falls to 0.
    property real flickSpeedX: 0
    property real flickSpeedY: 0
    readonly property bool flicking: Math.abs(flickSpeedX) > 0.0001 || Math.abs(flickSpeedY) > 0.0001
    property double _lastFlickTime: 0

    function nudge(vertical, direction) {
        if (vertical) {
            flickFallY.stop()
            flickSpeedY = 300 * direction
            flickFallY.from = flickSpeedY
            flickFallY.start()
        } else {
            flickFallX.stop()
            flickSpeedX = 300 * direction
            flickFallX.from = flickSpeedX
            flickFallX.start()
        }
    }

    NumberAnimation { id: flickFallX; target: root; property: "flickSpeedX"; to: 0; duration: 250; easing.type: Easing.InQuad }
    NumberAnimation { id: flickFallY; target: root; property: "flickSpeedY"; to: 0; duration: 250; easing.type: Easing.InQuad }

    onFlickingChanged: if (flicking) _lastFlickTime = Date.now()

    Timer {
        id: flickTimer
        interval: 1000 / 60
        repeat: true
        running: root.flicking
        onTriggered: {
            var now = Date.now()
            var seconds = Math.max(0, now - root._lastFlickTime) / 1000
            root._lastFlickTime = now
            var info = root._info
            if (!info || !(info.sceneScale > 0))
                return
            var tl = info.sceneTopLeft
            info.sceneTopLeft = Qt.point(tl.x + root.flickSpeedX * seconds / info.sceneScale,
                                         tl.y + root.flickSpeedY * seconds / info.sceneScale)
        }
    }

    // -------------------------------------------------------- scroll bars

    readonly property real _rulerOffset: view && view.viewRulers ? view.rulerSize + 1 : 0
    readonly property rect _bounds: _info ? _info.itemBounds : Qt.rect(0, 0, 0, 0)
    readonly property rect _visible: view ? view.visibleArea : Qt.rect(0, 0, 0, 0)
    readonly property rect _viewport: view ? view.viewportArea : Qt.rect(0, 0, 0, 0)

    function _finiteOr(value, fallback) { return isFinite(value) ? value : fallback }

    Binding {
        target: root.view
        when: root.view !== null && root.view !== undefined
        property: "rightPadding"
        value: root.showScrollBars ? verticalBar.thickness : 0
    }
    Binding {
        target: root.view
        when: root.view !== null && root.view !== undefined
        property: "bottomPadding"
        value: root.showScrollBars ? horizontalBar.thickness : 0
    }

    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: root._rulerOffset
        anchors.bottomMargin: horizontalBar.visible ? horizontalBar.height : 0
        width: verticalBar.width
        ScrollBarBase {
            id: verticalBar
            objectName: "verticalScrollBar"
            isVertical: true
            visible: root.showScrollBars
            alwaysShow: root.showScrollBars
            backgroundOpacity: Global.highOpacity
            backgroundColor: colors.lightLightGray
            sizeRatio: root._finiteOr(root._visible.height / root._bounds.height, 1)
            posRatio: Global.clamp(root._finiteOr((root._visible.y - root._bounds.y)
                                                  / (root._bounds.height - root._visible.height), 0), 0, 1)
            onScrollbarMoved: if (root._info) {
                var y = newRatio * (root._bounds.height - root._visible.height) + root._bounds.y
                        + (root._viewport.y - root._visible.y)
                root._info.sceneTopLeft = Qt.point(root._info.sceneTopLeft.x, y)
            }
            onNudgeLess: root.nudge(true, -1)
            onNudgeMore: root.nudge(true, 1)
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root._rulerOffset
        anchors.rightMargin: verticalBar.visible ? verticalBar.width : 0
        height: horizontalBar.height
        ScrollBarBase {
            id: horizontalBar
            objectName: "horizontalScrollBar"
            isVertical: false
            visible: root.showScrollBars
            alwaysShow: root.showScrollBars
            backgroundOpacity: Global.highOpacity
            backgroundColor: colors.lightLightGray
            sizeRatio: root._finiteOr(root._visible.width / root._bounds.width, 1)
            posRatio: Global.clamp(root._finiteOr((root._visible.x - root._bounds.x)
                                                  / (root._bounds.width - root._visible.width), 0), 0, 1)
            onScrollbarMoved: if (root._info) {
                var x = newRatio * (root._bounds.width - root._visible.width) + root._bounds.x
                        + (root._viewport.x - root._visible.x)
                root._info.sceneTopLeft = Qt.point(x, root._info.sceneTopLeft.y)
            }
            onNudgeLess: root.nudge(false, -1)
            onNudgeMore: root.nudge(false, 1)
        }
    }

    // ------------------------------------------------------ status icons

    // The machine's status at the top right: camera system, interlocks, HD+.
    Row {
        id: statusRow
        objectName: "statusRow"
        visible: !root.hideMachineStatusErrors
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10 + (verticalBar.visible ? verticalBar.width : 0)
        spacing: 10
        VisionStatusIndicator {
            objectName: "visionStatusIndicator"
            isInDashboard: root.isInDashboard
        }
        InterlockIndicator { objectName: "interlockIndicator" }
        HdPlusIndicator {
            objectName: "hdPlusIndicator"
            hasHdImages: root._info ? root._info.hasHighResolutionImage : false
        }
    }
}
