import QtQuick 2.15

// Whether a text is acceptable to a validator, checked by a hidden input.
Item {
    property string text: ""
    property var validator: null
    readonly property bool isValidText: checker.acceptableInput
    visible: false

    TextInput {
        id: checker
        enabled: false
        text: parent.text
        validator: parent.validator
    }
}
