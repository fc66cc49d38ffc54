import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The text button of dialog button rows and forms.
FocusScope {
    id: root
    property alias mouseArea: area
    property string text: qsTr("Button")
    property alias font: label.font
    property real pointSize: Global.fontSizeHeader
    property bool showBorder: true
    property real textVerticalOffset: 0
    property real horizontalMargins: 20
    property real verticalMargins: 3
    property alias background: background
    property alias textElement: label
    property bool circular: false
    property alias source: icon.source
    property alias iconItem: icon
    property alias sourceSize: icon.sourceSize
    property alias fillMode: icon.fillMode
    property string extraText: ""
    property alias extraTextFont: extraLabel.font
    property real extraTextPointSize: Global.fontSizeSmall
    property real extraTextOpacity: 1
    property real extraTextSpacing: 3
    property bool isAccentedColors: false
    // Whether a press takes the keyboard; a button that only moves a view
    // (a scroll bar's arrows) leaves it where it is.
    property bool focusOnPress: true
    function takeFocus() { if (focusOnPress) root.forceActiveFocus() }
    property color backgroundColor: isAccentedColors ? colors.talvexBlue : colors.offWhite
    property color foregroundColor: isAccentedColors ? colors.offWhite : colors.talvexBlue
    property color highlightColor: foregroundColor
    property real highlightHoverOpacity: Global.veryLowOpacity / 2
    property real highlightPressOpacity: Global.lowOpacity / 2
    signal clicked()
    signal pressed()
    signal pressAndHold()
    signal released()

    implicitWidth: content.width + 2 * horizontalMargins
    implicitHeight: content.height + 2 * verticalMargins
    opacity: enabled ? 1 : Global.lowOpacity
    activeFocusOnTab: true

    Rectangle {
        id: background
        anchors.fill: parent
        radius: root.circular ? height / 2 : 5
        color: root.backgroundColor
        border.width: root.showBorder ? 1 : 0
        border.color: root.foregroundColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.highlightColor
            opacity: !root.enabled || !area.containsMouse ? 0 : (area.pressed ? root.highlightPressOpacity : root.highlightHoverOpacity)
        }
    }

    Row {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.textVerticalOffset
        spacing: 10
        Image {
            id: icon
            visible: source != ""
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.extraTextSpacing
            TalvexText {
                id: label
                text: root.text
                color: root.foregroundColor
                pointSize: root.pointSize
                anchors.horizontalCenter: parent.horizontalCenter
            }
            TalvexText {
                id: extraLabel
                objectName: "textButtonExtraText"
                text: root.extraText
                visible: text !== ""
                color: root.foregroundColor
                opacity: root.extraTextOpacity
                pointSize: root.extraTextPointSize
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: root.enabled
        onClicked: { root.takeFocus(); root.clicked() }
        onPressed: { root.takeFocus(); root.pressed() }
        onPressAndHold: { root.takeFocus(); root.pressAndHold() }
        onReleased: root.released()
        onCanceled: root.released()
    }

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
