import QtQuick 2.15
import QtQuick.Controls 2.15

// A text button of a group header with its text as tool tip; faint and deaf
// while disabled.
Text {
    id: button
    signal activated()
    color: "#1f5f8b"
    opacity: enabled ? 1 : 0.4
    ToolTip.visible: area.containsMouse
    ToolTip.text: text
    ToolTip.delay: 500
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.activated()
    }
}
