import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One pattern of the hatch list, bound to the model's roles: name, enable
// switch, moves and delete, and the pattern's fields while it is enabled.
ColumnLayout {
    id: entry
    property var hatchModel
    property int index: -1
    property int count: 0
    property bool showWaveform: false
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int laserType: 0
    // The delegate's model roles (_name_, _speed_, ...).
    property var row: ({})
    signal edited(string role, var value)

    // The buttons go on to a second line where the list is narrow.
    Flow {
        Layout.fillWidth: true
        spacing: 5
        TextField {
            objectName: "nameField"
            text: entry.row._name_ !== undefined ? entry.row._name_ : ""
            onEditingFinished: entry.edited("name", text.trim() === "" ? qsTr("Name") : text)
        }
        Switch {
            objectName: "enableSwitch"
            checked: Number(entry.row._hatchEnabled_) !== 0
            onToggled: entry.edited("hatchEnabled", checked ? 1 : 0)
        }
        Button {
            objectName: "moveUpButton"
            text: qsTr("Move Up")
            enabled: entry.index > 0
            onClicked: entry.hatchModel.moveSingle(entry.index, entry.index - 1)
        }
        Button {
            objectName: "moveDownButton"
            text: qsTr("Move Down")
            enabled: entry.index < entry.count - 1
            onClicked: entry.hatchModel.moveSingle(entry.index, entry.index + 1)
        }
        Button {
            objectName: "deleteButton"
            text: qsTr("Delete %1").arg(qsTr("Hatch"))
            onClicked: entry.hatchModel.remove(entry.index)
        }
    }
    HatchingSettingsItem {
        objectName: "patternFields"
        visible: Number(entry.row._hatchEnabled_) !== 0
        style: Number(entry.row._style_)
        spacing: Number(entry.row._spacing_)
        angle: Number(entry.row._angle_)
        passes: Number(entry.row._passes_)
        speed: Number(entry.row._speed_)
        power: Number(entry.row._power_)
        frequency: Number(entry.row._frequency_)
        pulse: Number(entry.row._pulse_)
        showWaveform: entry.showWaveform
        rotaryType: entry.rotaryType
        rotaryDiameter: entry.rotaryDiameter
        laserType: entry.laserType
        onFieldEdited: entry.edited(role, value)
    }
}
