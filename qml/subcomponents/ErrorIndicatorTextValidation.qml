import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The error mark of a field: its tool tip tells the field's limits.
ErrorIndicator {
    id: root
    property var input: null
    property string message: ""
    readonly property var validatorObject: input && input.validator ? input.validator : null
    readonly property var minimum: validatorObject && validatorObject.bottom !== undefined ? validatorObject.bottom : undefined
    readonly property var maximum: validatorObject && validatorObject.top !== undefined ? validatorObject.top : undefined
    readonly property int decimals: validatorObject && validatorObject.decimals !== undefined ? validatorObject.decimals : 0
    readonly property bool hasPattern: validatorObject !== null && validatorObject.regExp !== undefined
    readonly property string validationMessage: {
        var lines = []
        if (minimum !== undefined)
            lines.push(qsTr("Minimum Value") + ": " + Global.realToLocale(minimum, decimals))
        if (maximum !== undefined)
            lines.push(qsTr("Maximum Value") + ": " + Global.realToLocale(maximum, decimals))
        if (hasPattern)
            lines.push(qsTr("Invalid Format"))
        if (minimum !== undefined && maximum !== undefined && input
                && isNaN(Global.localeNumberOrNaN(input.editableText)))
            lines.push(qsTr("Invalid Number"))
        return lines.join("\n")
    }

    // Shown only for a field with a validator whose text is not acceptable.
    readonly property bool shouldShow: validatorObject !== null && input !== null && !input.acceptableInput
                                       && validationMessage !== ""

    visible: shouldShow
    tooTipForceWidth: true
    tooTipForcedWidthValue: 300
    toolTipText: validationMessage !== "" && message !== "" ? validationMessage + "\n\n" + message
                                                             : validationMessage + message
}
