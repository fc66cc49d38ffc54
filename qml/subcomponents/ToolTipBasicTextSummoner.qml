import QtQuick 2.15
import QmlOriginCorners 1.0

// Summons a plain tool tip beside its control.
MessageSummoner {
    id: root
    property string text: ""
    property string image: ""
    property int textAlignment: Text.AlignHCenter
    property bool useCustomImageSize: false
    property real imageWidth: 0
    property real imageHeight: 0
    property bool onLeft: true
    property real spacing: 5
    property bool forceWidth: false
    property real forcedWidthValue: 0
    readonly property bool isActive: host !== null && host.activeSummoner === root

    onRequestShow: {
        if (!host)
            return
        if (text === "" && image === "") {
            requestHide()
            return
        }
        var background = windowItem.backgroundItem ? windowItem.backgroundItem : windowItem
        var topLeft = root.mapToItem(background, 0, 0)
        host.show(root, "qrc:/subcomponents/ToolTipBasicText.qml", {
                      "text": Qt.binding(function() { return root.text }),
                      "image": Qt.binding(function() { return root.image }),
                      "textAlignment": Qt.binding(function() { return root.textAlignment }),
                      "useCustomImageSize": Qt.binding(function() { return root.useCustomImageSize }),
                      "imageSize": Qt.binding(function() { return Qt.size(root.imageWidth, root.imageHeight) }),
                      "forceWidth": Qt.binding(function() { return root.forceWidth }),
                      "forcedWidthValue": Qt.binding(function() { return root.forcedWidthValue })
                  }, Qt.rect(topLeft.x, topLeft.y, root.width, root.height), spacing,
                  onLeft ? QmlOriginCorners.CenterLeft : QmlOriginCorners.CenterRight, 0.5)
    }
    onRequestHide: if (isActive) host.hide()
}
