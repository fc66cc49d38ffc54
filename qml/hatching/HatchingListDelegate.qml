import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One pattern of the hatch list: name, enable switch, moves and delete,
// and the pattern's fields while it is enabled.
ColumnLayout {
    id: entry
    property var hatchModel
    property int index: -1
    property int count: 0
    property var pattern: ({})
    signal edited(string role, var value)

    RowLayout {
        TextField {
            objectName: "nameField"
            text: entry.pattern.name !== undefined ? entry.pattern.name : ""
            onEditingFinished: entry.edited("name", text.trim() === "" ? qsTr("Name") : text)
        }
        Switch {
            objectName: "enableSwitch"
            checked: Number(entry.pattern.hatchEnabled) !== 0
            onToggled: entry.edited("hatchEnabled", checked ? 1 : 0)
        }
        Button {
            text: qsTr("Move Up")
            enabled: entry.index > 0
            onClicked: entry.hatchModel.moveSingle(entry.index, entry.index - 1)
        }
        Button {
            text: qsTr("Move Down")
            enabled: entry.index < entry.count - 1
            onClicked: entry.hatchModel.moveSingle(entry.index, entry.index + 1)
        }
        Button {
            text: qsTr("Delete %1").arg(qsTr("Hatch"))
            onClicked: entry.hatchModel.removeHatchingPattern(entry.index)
        }
    }
    HatchingSettingsItem {
        visible: Number(entry.pattern.hatchEnabled) !== 0
        style: Number(entry.pattern.style)
        spacing: Number(entry.pattern.spacing)
        angle: Number(entry.pattern.angle)
        passes: Number(entry.pattern.passes)
        speed: Number(entry.pattern.speed)
        power: Number(entry.pattern.power)
        frequency: Number(entry.pattern.frequency)
        pulse: Number(entry.pattern.pulse)
        onFieldEdited: entry.edited(role, value)
    }
}
