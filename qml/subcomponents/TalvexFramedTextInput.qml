import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The standard value field: a framed input with units and validation feedback.
FocusScope {
    id: root
    property bool isEditable: true
    property bool showBorder: true
    property real frameRadius: 5
    property string units: ""
    property var finalInputValidation: null
    property string errorToolTopMessage: ""
    property bool childFocus: activeFocus
    property alias editableText: input.editableText
    property alias placeholderText: input.placeholderText
    property alias validator: input.validator
    property alias pointSize: input.pointSize
    property alias input: input
    readonly property bool validValidator: input.validator !== null && input.validator !== undefined
    readonly property bool validatorIsInt: validValidator && input.validator.bottom !== undefined
                                           && input.validator.decimals === undefined
    readonly property bool validatorIsDouble: validValidator && input.validator.decimals !== undefined
    readonly property bool validatorIsRegExp: validValidator && input.validator.regExp !== undefined
    readonly property bool transitional: {
        var t = input.editableText
        return (validatorIsInt || validatorIsDouble)
               && (t === "" || t === "-" || t === "-0" || t.charAt(t.length - 1) === Global.decimalChar)
    }
    readonly property bool acceptableInput: transitional
                                            || (finalInputValidation === null ? input.acceptableInput
                                                                              : finalInputValidation.isValidText)
    signal accepted()
    signal editingFinished()

    function selectAll() { input.selectAll() }

    implicitWidth: 200
    implicitHeight: input.implicitHeight + 6

    TalvexTextFrame {
        anchors.fill: parent
        radius: root.frameRadius
        showBorder: root.showBorder && root.isEditable
        childFocus: root.childFocus && root.isEditable
        border.color: root.acceptableInput ? defaultBorderColor : colors.talvexRed
    }

    TalvexTextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.rightMargin: unitsText.visible ? unitsText.width + 9 : 7
        focus: true
        pointSize: Global.fontSizeField
        readOnly: !root.isEditable
        isValid: root.acceptableInput || !root.isEditable
        disabledColor: root.isEditable ? colors.talvexRed : "black"
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }

    TalvexText {
        id: unitsText
        anchors.right: parent.right
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        text: root.units
        visible: text !== "" && root.enabled
        color: colors.talvexBlue
        pointSize: Global.fontSizeField
    }
}
