import QtQuick 2.15
import GraphicsDisplay 1.0
import "qrc:/main/_globals.js" as Global

// The job display as the dialogs use it.
JobGraphicsDisplayBase {
    id: root
    property alias showScrollBars: sub.showScrollBars
    property alias hideMachineStatusErrors: sub.hideMachineStatusErrors
    property alias isInDashboard: sub.isInDashboard
    property alias canStream: sub.canStream
    property alias autoAdjustTableSizeToMachine: sub.autoAdjustTableSizeToMachine
    property alias autoAdjustArtworkPosition: sub.autoAdjustArtworkPosition
    property alias useTempTableSize: sub.useTempTableSize
    property alias tempTableSize: sub.tempTableSize
    property alias allowVisionSystemAreaUpdates: sub.allowVisionSystemAreaUpdates

    function loadDisplayMachineInfo(previousMachineType, previousTableSize) {
        sub.loadDisplayMachineInfo(previousMachineType, previousTableSize)
    }
    function animateToZoom(toSceneScale, toSceneCenter, timeMs) {
        sub.animateToZoom(toSceneScale, toSceneCenter, timeMs)
    }
    function zoomPercentToScale(toPercent, svgResolution) {
        return sub.zoomPercentToScale(toPercent, svgResolution)
    }

    onVisibleAreaInInchesChanged: sub.updateVisionSystemVisibleArea()

    GraphicsDisplaySub {
        id: sub
        objectName: "displayOverlay"
        view: root
    }
}
