import QtQuick 2.15
import QmlOriginCorners 1.0
import "qrc:/main/_globals.js" as Global

// A square status button of the camera preview with a notification.
Rectangle {
    id: root
    readonly property real cornerRadius: 10
    property color borderColor: colors.talvexBlue
    property alias image: picture.source
    property alias summoner: notification
    property string messageTitleText: ""
    property string messageText: ""
    property bool isLoading: false
    property alias backgroundExtras: extras.data
    property alias imageExtras: picture.data
    property bool notificationShowWhenContainsMouse: false
    property Item notificationExtras: null
    property bool notificationExtrasHasMouseFocus: false
    signal clicked()

    function doBlip() { blip.restart() }

    width: Global.buttonSizeLarge
    height: Global.buttonSizeLarge
    radius: cornerRadius
    color: "white"
    border.width: 2
    border.color: borderColor
    clip: true

    Item { id: extras; anchors.fill: parent }
    Rectangle {
        id: band
        property real offset: -3
        visible: root.isLoading
        width: root.width / 3
        height: root.height * 3
        rotation: 45
        y: -root.height
        x: root.width * offset / 3 + root.width / 2
        color: root.borderColor
        opacity: 0.5
        NumberAnimation on offset {
            running: root.isLoading
            from: -3
            to: 3
            duration: 2500
            loops: Animation.Infinite
        }
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: root.cornerRadius / 2
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    ToolTipNotificationSummoner {
        id: notification
        mouseArea: area
        title: root.messageTitleText
        message: root.messageText
        tailCorner: QmlOriginCorners.TopCenter
        alignment: 1.0
        borderColor: root.borderColor
        hideOnClick: false
        forceShowWhenContainsMouse: root.notificationShowWhenContainsMouse
        extraContent: root.notificationExtras
        extraContentHasMouseFocus: root.notificationExtrasHasMouseFocus
    }
    SequentialAnimation {
        id: blip
        NumberAnimation { target: root; property: "scale"; to: 1.1; duration: 100; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1.0; duration: 100; easing.type: Easing.InOutQuad }
    }
}
