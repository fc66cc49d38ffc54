import QtQuick 2.15
import QmlOriginCorners 1.0

// The speech-bubble notification a summoner shows.
StandardNotification {
    id: root
    property var summoner: null
    property bool forceShowWhenContainsMouse: false
    property bool extraContentHasMouseFocus: false
    property real alignment: 0.5
    property int alignmentTailCorner: tailCorner
    property size summonerSize: Qt.size(0, 0)
    readonly property bool horizontalTail: alignmentTailCorner === QmlOriginCorners.TopCenter
                                           || alignmentTailCorner === QmlOriginCorners.BottomCenter
    readonly property real bubbleSize: horizontalTail ? width : height
    readonly property real summonerExtent: horizontalTail ? summonerSize.width : summonerSize.height

    tailCorner: QmlOriginCorners.TopCenter
    borderColor: colors.talvexBlue
    useCustomTailPosition: bubbleSize < summonerExtent ? 0 : 1
    customTailPosition: summonerExtent / 2 + (bubbleSize - summonerExtent) * alignment

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        z: -1
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    Binding {
        target: root.summoner
        property: "forceShowBySummoned"
        value: root.forceShowWhenContainsMouse && (hoverArea.containsMouse || root.extraContentHasMouseFocus)
        when: root.summoner !== null
    }
}
