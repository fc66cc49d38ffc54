import QtQuick 2.15
import QmlOriginCorners 1.0

// The tool-tip host of a window: shows at most one summoned item at a time
// next to its summoner, kept inside the window.
Loader {
    id: root
    readonly property real nominalWidth: item ? Math.max(1, item.implicitWidth) : 1
    readonly property real nominalHeight: item ? Math.max(1, item.implicitHeight) : 1
    property var activeSummoner: null
    property rect summonedBounds: Qt.rect(0, 0, 0, 0)
    property rect mappedSummonedBounds: Qt.rect(0, 0, 0, 0)
    property bool hasCorrectedSummonBounds: false
    property real spacing: 5
    property int anchor: QmlOriginCorners.CenterRight
    property real tailPositionRatio: 0.5
    property bool showFlag: false

    z: 1
    opacity: showFlag ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    x: placement.x
    y: placement.y
    width: nominalWidth
    height: nominalHeight

    // Where the item goes next to the summoner's bounds, kept inside the
    // host's parent; `corrected` tells whether it had to be moved.
    readonly property var placement: {
        var w = nominalWidth, h = nominalHeight
        var b = summonedBounds
        var px = 0, py = 0
        switch (anchor) {
        case QmlOriginCorners.TopCenter: px = b.x - (w - b.width) * tailPositionRatio; py = b.y - h - spacing; break
        case QmlOriginCorners.BottomCenter: px = b.x - (w - b.width) * tailPositionRatio; py = b.y + b.height + spacing; break
        case QmlOriginCorners.CenterLeft: px = b.x - w - spacing; py = b.y - (h - b.height) * tailPositionRatio; break
        case QmlOriginCorners.CenterRight: px = b.x + b.width + spacing; py = b.y - (h - b.height) * tailPositionRatio; break
        default: console.log("Invalid tool tip anchor:", anchor); break
        }
        var corrected = false
        var pw = parent ? parent.width : w, ph = parent ? parent.height : h
        if (px < 0) { px = 0; corrected = true }
        if (px + w > pw) { px = pw - w; corrected = true }
        if (py < 0) { py = 0; corrected = true }
        if (py + h > ph) { py = ph - h; corrected = true }
        return { "x": px, "y": py, "corrected": corrected }
    }
    readonly property bool placementCorrected: placement.corrected

    function resetSummoner(summoner) {
        if (!summoner)
            return
        summoner.hasSummonedItem = false
        summoner.mappedSummonedBounds = Qt.rect(0, 0, 0, 0)
        summoner.hasCorrectedSummonBounds = false
    }

    function show(summoner, source, properties, bounds, space, anchorValue, ratio) {
        if (summoner === activeSummoner)
            return
        resetSummoner(activeSummoner)
        activeSummoner = summoner
        summonedBounds = bounds
        spacing = space
        anchor = anchorValue
        tailPositionRatio = ratio
        setSource(source, properties)
        summoner.hasSummonedItem = Qt.binding(function() { return root.activeSummoner === summoner && root.item !== null })
        summoner.hasCorrectedSummonBounds = Qt.binding(function() { return root.placementCorrected })
        summoner.mappedSummonedBounds = Qt.binding(function() {
            return Qt.rect(root.x - bounds.x, root.y - bounds.y, root.width, root.height)
        })
        showFlag = true
    }

    function hide() {
        showFlag = false
        resetSummoner(activeSummoner)
        activeSummoner = null
        source = ""
    }
}
