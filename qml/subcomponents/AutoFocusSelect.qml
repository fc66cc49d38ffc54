import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The auto focus choice: a drop-down "Off", "Thickness", "Plunger" on a
// machine that takes the plunger, an on/off switch (manual focus) on
// any other. The control follows the two values and writes every change
// of the operator's back, the type before the on/off flag.
Loader {
    id: root
    property bool autoFocusOn: false
    property int autoFocusType: 0
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool showDropdown: machine !== null && machine !== undefined
                                         && typeof machine.typeAcceptsAutoFocusPlunger === "function"
                                         && !!machine.typeAcceptsAutoFocusPlunger(machine.type)
    property bool showBorderForDropdown: true
    readonly property real implicitItemWidth: item ? item.implicitWidth : 10
    readonly property real implicitItemHeight: item ? item.implicitHeight : 10

    function write(on, type) {
        autoFocusType = type
        autoFocusOn = on
    }

    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus && item) item.forceActiveFocus()
    sourceComponent: showDropdown ? dropdown : toggle

    Component {
        id: dropdown
        ComboSelectFramed {
            objectName: "autoFocusDropdown"
            showBorder: root.showBorderForDropdown
            model: [qsTr("Off"), qsTr("Thickness"), qsTr("Plunger")]
            implicitWidth: Math.max(100, combo.getMaxWidth(model, combo.font, true, true) + 30)
            // The machine is told to use the plunger for type 1 alone; any
            // other type focuses by the thickness, and shows so.
            function follow() {
                currentIndex = Qt.binding(function() { return root.autoFocusOn ? (root.autoFocusType === 1 ? 2 : 1) : 0 })
            }
            Component.onCompleted: follow()
            onItemSelected: {
                root.write(index > 0, index > 0 ? index - 1 : root.autoFocusType)
                follow()
            }
        }
    }
    Component {
        id: toggle
        ToggleSwitch {
            objectName: "autoFocusToggle"
            function follow() { checked = Qt.binding(function() { return root.autoFocusOn }) }
            Component.onCompleted: follow()
            onToggled: {
                root.write(checked, 0)
                follow()
            }
        }
    }
}
