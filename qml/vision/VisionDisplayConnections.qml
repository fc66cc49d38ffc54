import QtQuick 2.15
import QmlPreviewTypes 1.0

// Drives the vision system for a set of displays through the widget
// library's display connections, loaded by name: where the library does not
// have them the displays show no feed and nothing else changes.
Loader {
    id: root
    property var displays: []
    property bool enableVisionUpdates: true
    property bool enableVisionFeed: true
    property bool enableHdPlusFeed: true
    property bool showVisionFeed: true
    property int videoFeedType: QmlPreviewTypes.VideoOverhead
    signal receivedHdPlusCancellationReason(string reasonString)

    source: "qrc:/subcomponents/GraphicsDisplayConnections.qml"

    Binding { target: root.item; property: "displays"; value: root.displays; when: root.status === Loader.Ready }
    Binding { target: root.item; property: "enableVisionUpdates"; value: root.enableVisionUpdates; when: root.status === Loader.Ready }
    Binding { target: root.item; property: "enableVisionFeed"; value: root.enableVisionFeed; when: root.status === Loader.Ready }
    Binding { target: root.item; property: "enableHdPlusFeed"; value: root.enableHdPlusFeed; when: root.status === Loader.Ready }
    Binding { target: root.item; property: "showVisionFeed"; value: root.showVisionFeed; when: root.status === Loader.Ready }
    Binding { target: root.item; property: "videoFeedType"; value: root.videoFeedType; when: root.status === Loader.Ready }
    Connections {
        target: root.status === Loader.Ready ? root.item : null
        ignoreUnknownSignals: true
        function onReceivedHdPlusCancellationReason(reasonString) { root.receivedHdPlusCancellationReason(reasonString) }
    }
}
