import QtQuick 2.15

// A row with an on/off switch; Right checks and Left unchecks it.
PropertyRow_Template {
    id: root
    property alias onText: toggle.onText
    property alias offText: toggle.offText
    property alias textColor: toggle.textColor
    property alias textSize: toggle.textSize
    property color borderColor: colors.talvexBlue
    property alias showAsOffWhenDisabled: toggle.showAsOffWhenDisabled
    property alias checked: toggle.checked
    readonly property real naturalChildWidth: toggle.implicitWidth
    signal setOn()
    signal setOff()

    showBorder: false
    onSetOn: toggle.checked = true
    onSetOff: toggle.checked = false

    ToggleSwitch {
        id: toggle
        anchors.centerIn: parent
        textSize: root.titleTextSize
        checkedBorderColor: root.borderColor
        uncheckedBorderColor: root.borderColor
        Keys.onRightPressed: root.setOn()
        Keys.onLeftPressed: root.setOff()
        HighlightFrame { show: toggle.activeFocus }
    }
}
