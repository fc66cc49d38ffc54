import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// The image button of tool bars and lists; checkable alone or in an
// exclusive group.
AbstractButton {
    id: root
    property int animationDuration: 200
    property alias mouseArea: area
    property alias acceptedButtons: area.acceptedButtons
    property bool overrideMouseEvents: true
    readonly property bool containsMouse: area.containsMouse
    readonly property bool mousePressed: area.pressed
    property alias source: image.source
    property alias sourceSize: image.sourceSize
    property alias fillMode: image.fillMode
    property bool show: true
    property string toolTipText: ""
    property bool toggleCheckedOnClick: true
    property var exclusiveGroup: null
    property var checkedFunction: function() {
        if (!checkable)
            return false
        return toggleCheckedOnClick && exclusiveGroup === null ? !checked : true
    }
    signal mouseClicked(int mouseButtons)
    signal checkedChangedByUser()

    ButtonGroup.group: exclusiveGroup
    implicitWidth: show ? Global.buttonSizeCommon : 0
    implicitHeight: Global.buttonSizeCommon
    opacity: !show ? 0 : (enabled ? 1 : Global.lowOpacity)
    visible: opacity !== 0
    Behavior on opacity { NumberAnimation { duration: root.animationDuration } }

    background: Rectangle {
        radius: 4
        opacity: Global.lowOpacity
        color: area.pressed ? colors.grayBlue : colors.lightGrayBlue
        visible: root.enabled && ((!root.checkable && area.containsMouse) || (root.checkable && (root.checked || area.pressed)))
    }
    contentItem: Image {
        id: image
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        propagateComposedEvents: !root.overrideMouseEvents
        onClicked: {
            if (!root.overrideMouseEvents) {
                mouse.accepted = false
                return
            }
            root.forceActiveFocus()
            if (root.checkable) {
                var value = root.checkedFunction()
                if (value !== root.checked) {
                    root.checked = value
                    root.checkedChangedByUser()
                }
            }
            root.clicked()
            root.mouseClicked(mouse.button)
        }
        onPressed: mouse.accepted = root.overrideMouseEvents
        onReleased: mouse.accepted = root.overrideMouseEvents
    }
}
