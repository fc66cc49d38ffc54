import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// The image button of tool bars and lists; checkable alone or in an
// exclusive group. A label may follow the image, and item slots may stand
// before the image and after the label.
AbstractButton {
    id: root
    property int animationDuration: 200
    // The tip shown while the pointer rests on the button; a summoner set
    // as the override takes its place.
    property alias toolTip: basicToolTip
    property var toolTipOverride: null
    property alias mouseArea: area
    property alias acceptedButtons: area.acceptedButtons
    property bool overrideMouseEvents: true
    readonly property bool containsMouse: area.containsMouse
    readonly property bool mousePressed: area.pressed
    property url source: ""
    property url defaultSource: ""
    property alias sourceSize: image.sourceSize
    property alias fillMode: image.fillMode
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment
    property bool show: true
    property real textSize: Global.fontSizeSmall
    property color textColor: colors.talvexBlue
    readonly property real textWidth: label.visible ? label.implicitWidth : 0
    readonly property real textHeight: label.visible ? label.implicitHeight : 0
    property bool showLeftExtras: false
    property Item leftExtras: null
    property real leftExtrasWidth: leftExtras ? leftExtras.implicitWidth : 0
    property real leftExtrasHeight: leftExtras ? leftExtras.implicitHeight : 0
    property bool showRightExtras: false
    property Item rightExtras: null
    property real rightExtrasWidth: rightExtras ? rightExtras.implicitWidth : 0
    property real rightExtrasHeight: rightExtras ? rightExtras.implicitHeight : 0
    property bool showBorder: false
    property bool circularHighlight: false
    property real sideMargins: text !== "" ? 5 : 0
    property real verticalMargins: 0
    property real innerSpacing: sideMargins
    property real highlightRadius: circularHighlight ? height / 2 : 5
    property bool toggleCheckedOnClick: exclusiveGroup === null
    property var exclusiveGroup: null
    property var checkedFunction: function() {
        if (!checkable)
            return false
        return toggleCheckedOnClick ? !checked : true
    }
    signal mouseClicked(int mouseButtons)
    signal checkedChangedByUser()

    readonly property bool hasExtras: (showLeftExtras && leftExtras !== null) || (showRightExtras && rightExtras !== null)
    // Without a label or extras the image fills the button.
    readonly property bool imageOnly: text === "" && !hasExtras
    readonly property real imageSide: Math.max(0, height - 2 * verticalMargins)

    ButtonGroup.group: exclusiveGroup
    onExclusiveGroupChanged: if (exclusiveGroup && exclusiveGroup.addButton) exclusiveGroup.addButton(root)
    onEnabledChanged: if (!enabled && area.hasCursor !== undefined) area.hasCursor = false
    implicitWidth: !show ? 0 : (imageOnly ? Global.buttonSizeCommon : row.implicitWidth + 2 * sideMargins)
    implicitHeight: imageOnly ? Global.buttonSizeCommon
                              : Math.max(Global.buttonSizeTiny, textHeight, leftExtrasHeight, rightExtrasHeight) + 2 * verticalMargins
    opacity: !show ? 0 : (enabled ? 1 : Global.lowOpacity)
    visible: opacity !== 0
    Behavior on opacity { NumberAnimation { duration: root.animationDuration } }

    background: Rectangle {
        radius: root.highlightRadius
        color: "transparent"
        border.width: root.showBorder ? 1 : 0
        border.color: root.textColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            opacity: Global.lowOpacity
            color: area.pressed ? colors.grayBlue : colors.lightGrayBlue
            visible: root.enabled && ((!root.checkable && area.containsMouse) || (root.checkable && (root.checked || area.pressed)))
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: root.imageOnly ? undefined : parent
            anchors.fill: root.imageOnly ? parent : undefined
            spacing: root.innerSpacing
            Item {
                id: leftSlot
                visible: root.showLeftExtras && root.leftExtras !== null
                width: visible ? root.leftExtrasWidth : 0
                height: visible ? root.leftExtrasHeight : 0
                anchors.verticalCenter: parent.verticalCenter
            }
            Image {
                id: image
                objectName: "imageButtonImage"
                source: root.source != "" ? root.source : root.defaultSource
                visible: source != ""
                // Beside a label the picture keeps the size asked for.
                width: root.imageOnly ? row.width : (!visible ? 0 : (sourceSize.width > 0 ? Math.min(sourceSize.width, root.imageSide) : root.imageSide))
                height: root.imageOnly ? row.height : (sourceSize.height > 0 ? Math.min(sourceSize.height, root.imageSide) : root.imageSide)
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignVCenter
                anchors.verticalCenter: root.imageOnly ? undefined : parent.verticalCenter
            }
            TalvexText {
                id: label
                objectName: "imageButtonLabel"
                visible: root.text !== ""
                text: root.text
                color: root.textColor
                pointSize: root.textSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                id: rightSlot
                visible: root.showRightExtras && root.rightExtras !== null
                width: visible ? root.rightExtrasWidth : 0
                height: visible ? root.rightExtrasHeight : 0
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    // The extras are items of the user's; they are shown in their slots.
    function placeExtras() {
        if (leftExtras) leftExtras.parent = leftSlot
        if (rightExtras) rightExtras.parent = rightSlot
    }
    onLeftExtrasChanged: placeExtras()
    onRightExtrasChanged: placeExtras()
    onToolTipOverrideChanged: if (toolTipOverride && !toolTipOverride.mouseArea) toolTipOverride.mouseArea = area
    Component.onCompleted: placeExtras()

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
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

    ToolTipBasicTextSummoner {
        id: basicToolTip
        mouseArea: root.toolTipOverride === null ? area : null
        onLeft: false
    }
}
