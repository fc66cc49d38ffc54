import QtQuick 2.15

// One power tag per (type, power) pair; nothing when the two lists differ in length.
Row {
    property var types: []
    property var powers: []
    spacing: 4
    Repeater {
        model: (types && powers && types.length === powers.length) ? types.length : 0
        PowerTag {
            type_: types[index]
            power_: powers[index]
        }
    }
}
