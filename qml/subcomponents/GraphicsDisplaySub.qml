import QtQuick 2.15
import QtQuick.Controls 2.15
import QmlMachTypes 1.0
import "qrc:/vision"
import "qrc:/main/_globals.js" as Global

// The overlay every display carries: scroll bars, zoom animation and the
// table of the active machine.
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
    property bool initialValuesLoaded: false
    property int previousMachineType: QmlMachTypes.INVALID_MACHINE
    property size previousTableSize: Qt.size(0, 0)
    readonly property var activeMachine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null

    anchors.fill: parent
    z: 1000

    // Scale for a zoom given in percent of the document's natural size.
    function zoomPercentToScale(toPercent, svgResolution) {
        var resolution = (svgResolution && svgResolution.x > 0) ? svgResolution.x : 72
        return toPercent / 100 * 96 / resolution
    }

    function animateToZoom(toSceneScale, toSceneCenter, timeMs) {
        zoomAnimation.stop()
        zoomAnimation.toScale = toSceneScale
        zoomAnimation.duration = Math.max(0, timeMs)
        zoomAnimation.start()
        if (toSceneCenter !== undefined)
            view.setSceneCenter(toSceneCenter)
    }

    function loadDisplayMachineInfo(type, tableSize) {
        if (!view)
            return
        if (useTempTableSize) {
            view.loadTempTableSize(tempTableSize.width, tempTableSize.height)
            return
        }
        if (!autoAdjustTableSizeToMachine || !activeMachine)
            return
        var newType = activeMachine.type
        var newSize = activeMachine.currentTableSize
        if (autoAdjustArtworkPosition && initialValuesLoaded && view.repositionArtwork)
            view.repositionArtwork(type, newType, tableSize, newSize)
        view.loadTableSize(newSize, activeMachine.originInInches, !autoAdjustArtworkPosition)
        previousMachineType = newType
        previousTableSize = newSize
        initialValuesLoaded = true
    }

    function updateVisionSystemVisibleArea() {
        if (!allowVisionSystemAreaUpdates || typeof vision_target === "undefined" || !vision_target)
            return
        var area = view.visibleAreaInInches
        vision_target.setVisibleArea(area.x, area.y, area.width, area.height)
    }

    onUseTempTableSizeChanged: loadDisplayMachineInfo(previousMachineType, previousTableSize)
    onTempTableSizeChanged: if (useTempTableSize) loadDisplayMachineInfo(previousMachineType, previousTableSize)
    Component.onCompleted: loadDisplayMachineInfo(previousMachineType, previousTableSize)

    Connections {
        target: (typeof machs !== "undefined") ? machs : null
        ignoreUnknownSignals: true
        function onCurrentMachineUpdated() { root.loadDisplayMachineInfo(root.previousMachineType, root.previousTableSize) }
    }

    NumberAnimation {
        id: zoomAnimation
        property real toScale: 1
        target: root.view ? root.view.info : null
        property: "sceneScale"
        to: toScale
        easing.type: Easing.InOutQuad
    }

    ScrollBar {
        id: horizontalBar
        visible: root.showScrollBars
        orientation: Qt.Horizontal
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.view && root.view.viewRulers ? root.view.rulerSize : 0
        readonly property rect table: root.view ? root.view.info.machineTableRect : Qt.rect(0, 0, 0, 0)
        readonly property rect area: root.view ? root.view.viewportArea : Qt.rect(0, 0, 0, 0)
        size: table.width > 0 ? Math.min(1, area.width / table.width) : 1
        position: table.width > 0 ? (area.x - table.x) / table.width : 0
        policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        onPositionChanged: if (pressed && root.view)
            root.view.info.sceneTopLeft = Qt.point(table.x + position * table.width, root.view.info.sceneTopLeft.y)
    }

    ScrollBar {
        id: verticalBar
        visible: root.showScrollBars
        orientation: Qt.Vertical
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.topMargin: root.view && root.view.viewRulers ? root.view.rulerSize : 0
        readonly property rect table: root.view ? root.view.info.machineTableRect : Qt.rect(0, 0, 0, 0)
        readonly property rect area: root.view ? root.view.viewportArea : Qt.rect(0, 0, 0, 0)
        size: table.height > 0 ? Math.min(1, area.height / table.height) : 1
        position: table.height > 0 ? (area.y - table.y) / table.height : 0
        policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        onPositionChanged: if (pressed && root.view)
            root.view.info.sceneTopLeft = Qt.point(root.view.info.sceneTopLeft.x, table.y + position * table.height)
    }

    // The machine's status at the top right: camera system, interlocks, HD+.
    Row {
        id: statusRow
        objectName: "statusRow"
        visible: !root.hideMachineStatusErrors
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: verticalBar.visible ? verticalBar.left : parent.right
        anchors.rightMargin: 10
        spacing: 10
        VisionStatusIndicator {
            objectName: "visionStatusIndicator"
            isInDashboard: root.isInDashboard
        }
        InterlockIndicator {}
        HdPlusIndicator { hasHdImages: root.view ? root.view.info.hasHighResolutionImage : false }
    }
}
