import QtQuick 2.15
import QtQuick.Controls 2.15

// A text button of the list and folder headers with its tool tip; drawn
// faint and deaf while disabled.
Text {
    id: button
    property string tip: ""
    signal activated()
    color: "#1f5f8b"
    opacity: enabled ? 1 : 0.4
    ToolTip.visible: tip !== "" && area.containsMouse
    ToolTip.text: tip
    ToolTip.delay: 500
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.activated()
    }
}
