import QtQuick 2.15
import QtQuick.Window 2.15

// Placed over a control: decides when its window's tool-tip host shows or
// hides an item for it.
Item {
    id: root
    property bool hasSummonedItem: false
    property rect mappedSummonedBounds: Qt.rect(0, 0, 0, 0)
    property bool hasCorrectedSummonBounds: false
    property var mouseArea: null
    readonly property bool hasValidMouseArea: mouseArea !== null && mouseArea !== undefined
    property bool containsMouse: false
    readonly property bool canShow: visible && enabled
                                    && ((hasValidMouseArea && mouseArea.visible && mouseArea.enabled)
                                        || forceShow || forceShowBySummoned)
    property bool forceShow: false
    property bool forceShowBySummoned: false
    property int showDelay: 500
    property int hideDelay: 50
    property bool hideOnClick: true
    property bool showOnClick: false
    readonly property var windowItem: {
        if (!Window.window)
            return null
        var w = Window.window
        if (w.objectName !== undefined && w.objectName !== "")
            return w
        var kids = w.contentItem ? w.contentItem.children : []
        for (var i = 0; i < kids.length; ++i)
            if (kids[i].objectName !== "")
                return kids[i]
        return null
    }
    readonly property var host: windowItem && windowItem.toolTipObj ? windowItem.toolTipObj : null
    signal requestShow()
    signal requestHide()
    signal checkMouseFocus()

    anchors.fill: parent

    onRequestShow: { showTimer.stop(); hideTimer.stop() }
    onRequestHide: { showTimer.stop(); hideTimer.stop() }

    function forceChanged() {
        var forced = forceShow || forceShowBySummoned
        if (!canShow) {
            if (hasSummonedItem || showTimer.running)
                requestHide()
            return
        }
        if (forced) {
            if (!hasSummonedItem && !showTimer.running)
                requestShow()
            else if (hideTimer.running)
                hideTimer.stop()
        } else {
            if (hasSummonedItem && !hideTimer.running)
                hideTimer.restart()
            else if (showTimer.running)
                showTimer.stop()
        }
    }
    onForceShowChanged: forceChanged()
    onForceShowBySummonedChanged: forceChanged()
    onCanShowChanged: forceChanged()
    Component.onDestruction: requestHide()

    Timer {
        id: showTimer
        interval: root.showDelay
        onTriggered: root.requestShow()
    }
    Timer {
        id: hideTimer
        interval: root.hideDelay
        onTriggered: if (!(root.canShow && (root.forceShow || root.forceShowBySummoned))) root.requestHide()
    }

    Connections {
        target: root.hasValidMouseArea ? root.mouseArea : null
        ignoreUnknownSignals: true
        function onEntered() {
            root.containsMouse = true
            if (root.canShow) {
                hideTimer.stop()
                showTimer.restart()
            }
        }
        function onExited() {
            root.containsMouse = false
            showTimer.stop()
            hideTimer.restart()
        }
        function onCanceled() { onExited() }
        function onPressed() {
            if (root.hideOnClick && root.hasSummonedItem)
                root.requestHide()
            else if (root.showOnClick && !root.hasSummonedItem)
                root.requestShow()
        }
        function onActiveFocusChanged() { root.checkMouseFocus() }
    }
    Component.onCompleted: if (hasValidMouseArea) mouseArea.hoverEnabled = true
}
