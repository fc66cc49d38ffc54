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
    ToolTip.visible: tip !== "" && button.enabled && area.containsMouse
    ToolTip.text: tip
    ToolTip.delay: 500
    // The area follows the button's enabled state through its parent, and
    // stays enabled itself so that the pointer leaving still reaches it: a
    // button covered by a dialog (the tab under it is disabled) would
    // otherwise keep its hover, and its tool tip would show over the dialog.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
