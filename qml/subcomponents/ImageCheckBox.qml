import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// A checkable picture button.
AbstractButton {
    id: root
    property alias toolTip: tip
    property alias source: picture.source
    property real imageRotation: 0
    property real margins: width / 5
    property bool showHighlightWhenChecked: true
    property bool loaded: false

    checkable: true
    implicitWidth: Global.buttonSizeCommon
    implicitHeight: Global.buttonSizeCommon
    Component.onCompleted: loaded = true
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    background: Rectangle {
        radius: root.height / 4
        border.color: colors.lightGray
        border.width: 2
        color: root.checked && root.showHighlightWhenChecked ? "black" : "transparent"
        opacity: root.checked && root.showHighlightWhenChecked ? 0.3 : 1
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            opacity: Global.lowOpacity
            color: area.pressed ? colors.grayBlue : colors.lightGrayBlue
            visible: area.containsMouse
        }
    }
    contentItem: Image {
        id: picture
        anchors.fill: parent
        anchors.margins: root.margins
        rotation: root.imageRotation
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.forceActiveFocus()
            root.toggle()
            root.clicked()
        }
    }
    ToolTipBasicTextSummoner {
        id: tip
        mouseArea: area
        text: qsTr("Tool Tip")
        onLeft: false
    }
    HighlightFrame { show: root.activeFocus }
}
