import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A row with a framed value field.
PropertyRow_Template {
    id: root
    property bool showTextInput: true
    property bool editable: true
    property alias text: field.editableText
    property alias placeholderText: field.placeholderText
    property alias showPlaceholderWhenFocused: field.showPlaceholderWhenFocused
    property alias hTextAlignment: field.horizontalAlignment
    property alias childFocus: field.childFocus
    property alias textSize: field.pointSize
    property alias units: field.units
    property alias validator: field.validator
    readonly property bool validValidator: field.validValidator
    readonly property bool validatorIsInt: field.validatorIsInt
    readonly property bool validatorIsDouble: field.validatorIsDouble
    readonly property bool validatorIsRegExp: field.validatorIsRegExp
    property alias finalInputValidation: field.finalInputValidation
    property bool readOnly: false
    readonly property bool textFocus: field.activeFocus
    readonly property bool acceptableInput: field.acceptableInput
    property alias errorToolTopMessage: field.errorToolTopMessage
    property alias radius: field.frameRadius
    property alias field: field

    function selectAll() { field.selectAll() }

    TalvexFramedTextInput {
        id: field
        visible: root.showTextInput
        anchors.fill: parent
        isEditable: root.editable && !root.readOnly
        showBorder: root.showBorder
    }
}
