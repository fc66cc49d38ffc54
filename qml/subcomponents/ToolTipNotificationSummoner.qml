import QtQuick 2.15
import QmlOriginCorners 1.0

// Summons a notification bubble pointing at its control.
MessageSummoner {
    id: root
    property bool forceShowWhenContainsMouse: false
    property string title: ""
    property string message: ""
    property int tailCorner: QmlOriginCorners.TopCenter
    property bool showTail: true
    property real alignment: 0.5
    property color backgroundColor: "white"
    property color borderColor: colors.talvexBlue
    property color titleColor: colors.talvexBlue
    property color messageColor: colors.gray
    property real contentSpacing: 10
    property Item extraContent: null
    property bool extraContentHasMouseFocus: false
    property bool extraContentAlignRight: false
    readonly property bool isActive: host !== null && host.activeSummoner === root
    readonly property int anchor: {
        switch (tailCorner) {
        case QmlOriginCorners.TopLeft: return QmlOriginCorners.BottomRight
        case QmlOriginCorners.TopCenter: return QmlOriginCorners.BottomCenter
        case QmlOriginCorners.TopRight: return QmlOriginCorners.BottomLeft
        case QmlOriginCorners.CenterLeft: return QmlOriginCorners.CenterRight
        case QmlOriginCorners.CenterRight: return QmlOriginCorners.CenterLeft
        case QmlOriginCorners.BottomLeft: return QmlOriginCorners.TopRight
        case QmlOriginCorners.BottomCenter: return QmlOriginCorners.TopCenter
        case QmlOriginCorners.BottomRight: return QmlOriginCorners.TopLeft
        default: return tailCorner
        }
    }

    hideDelay: 100

    onRequestShow: {
        if (!host)
            return
        if (title === "" && message === "") {
            requestHide()
            return
        }
        var background = windowItem.backgroundItem ? windowItem.backgroundItem : windowItem
        var topLeft = root.mapToItem(background, 0, 0)
        host.show(root, "qrc:/subcomponents/ToolTipNotification.qml", {
                      "summoner": root,
                      "title": Qt.binding(function() { return root.title }),
                      "message": Qt.binding(function() { return root.message }),
                      "tailCorner": Qt.binding(function() {
                          return root.showTail && !root.hasCorrectedSummonBounds ? root.tailCorner : QmlOriginCorners.CenterCenter
                      }),
                      "alignmentTailCorner": Qt.binding(function() { return root.tailCorner }),
                      "alignment": Qt.binding(function() { return root.alignment }),
                      "backgroundColor": Qt.binding(function() { return root.backgroundColor }),
                      "borderColor": Qt.binding(function() { return root.borderColor }),
                      "titleColor": Qt.binding(function() { return root.titleColor }),
                      "messageColor": Qt.binding(function() { return root.messageColor }),
                      "contentSpacing": Qt.binding(function() { return root.contentSpacing }),
                      "extraContent": root.extraContent,
                      "forceShowWhenContainsMouse": Qt.binding(function() { return root.forceShowWhenContainsMouse }),
                      "extraContentHasMouseFocus": Qt.binding(function() { return root.extraContentHasMouseFocus }),
                      "summonerSize": Qt.size(root.width, root.height)
                  }, Qt.rect(topLeft.x, topLeft.y, root.width, root.height), 0, anchor, alignment)
    }
    onRequestHide: {
        if (isActive) {
            host.hide()
        }
    }
}
