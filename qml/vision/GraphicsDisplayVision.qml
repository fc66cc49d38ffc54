import QtQuick 2.15
import GraphicsDisplay 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The camera display: the table as the cameras see it, with the job's
// artwork laid over it and registration marks picked on it.
CamGraphicsDisplayBase {
    id: root
    property alias showScrollBars: sub.showScrollBars
    property alias hideMachineStatusErrors: sub.hideMachineStatusErrors
    property alias isInDashboard: sub.isInDashboard
    property alias canStream: sub.canStream
    property alias autoAdjustTableSizeToMachine: sub.autoAdjustTableSizeToMachine
    property alias useTempTableSize: sub.useTempTableSize
    property alias tempTableSize: sub.tempTableSize
    property alias allowVisionSystemAreaUpdates: sub.allowVisionSystemAreaUpdates

    readonly property var _sorvek: (typeof sorvek_vision !== "undefined") ? sorvek_vision : null

    function animateToZoom(toSceneScale, toSceneCenter, timeMs) {
        sub.animateToZoom(toSceneScale, toSceneCenter, timeMs)
    }
    function zoomPercentToScale(toPercent, svgResolution) {
        return sub.zoomPercentToScale(toPercent, svgResolution)
    }

    onVisibleAreaInInchesChanged: sub.updateVisionSystemVisibleArea()
    onRequestNearestCircle: function(testPoint, image) {
        if (root._sorvek)
            root._sorvek.findCircleNearPoint(testPoint, image)
    }

    Connections {
        target: root._sorvek
        enabled: root._sorvek !== null
        ignoreUnknownSignals: true
        function onSignal_foundNearPoint(offset) { root.nearMarkFound(offset) }
        function onSignal_noNearPointFound() { root.nearMarkNotFound() }
    }

    GraphicsDisplaySub {
        id: sub
        objectName: "displayOverlay"
        view: root
        autoAdjustArtworkPosition: false
    }
}
