import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A titled row of the test-grid dialog around one value input.
RowLayout {
    property alias title: label.text
    property alias input: valueInput
    property alias entry: valueInput.entry
    property alias initialValue: valueInput.initialValue
    property alias allowDropdown: valueInput.allowDropdown
    property alias unitMultiply: valueInput.unitMultiply
    property alias memory: valueInput.memory
    property alias memoryKey: valueInput.memoryKey
    // The value is there and within the setting's limits.
    readonly property bool valid: valueInput.valid

    Label { id: label; Layout.preferredWidth: 110 }
    SettingsGeneratorDialogMinMaxInput { id: valueInput }
}
