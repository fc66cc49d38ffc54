import QtQuick 2.15

// Laid under dialogs and views: a click on empty space takes the focus.
MouseArea {
    id: root
    property Item focusObject: root
    activeFocusOnTab: false
    onClicked: focusObject.forceActiveFocus()
}
