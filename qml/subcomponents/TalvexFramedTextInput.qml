import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The standard value field: a framed input with units and validation
// feedback. While a number is being typed ("", "-", "-0", "1.") the field
// does not complain; an unacceptable text turns border and text red and shows
// the error mark with the field's limits.
FocusScope {
    id: root
    property bool isEditable: true
    property bool showBorder: true
    property real frameRadius: 5
    property string units: ""
    property var finalInputValidation: null
    property string errorToolTopMessage: ""
    property bool childFocus: activeFocus
    property alias input: input
    property alias frame: frame
    property alias errorIndicator: errorIndicator

    // What the inner input offers.
    property alias editableText: input.editableText
    property alias placeholderText: input.placeholderText
    property alias showPlaceholderWhenFocused: input.showPlaceholderWhenFocused
    property alias placeholderColor: input.placeholderColor
    property alias allowSelectOnClick: input.allowSelectOnClick
    property alias pointSize: input.pointSize
    property alias validator: input.validator
    property alias text: input.text
    readonly property alias displayText: input.displayText
    readonly property alias showingEditableText: input.showingEditableText
    property alias horizontalAlignment: input.horizontalAlignment
    property alias verticalAlignment: input.verticalAlignment
    property alias font: input.font
    property alias echoMode: input.echoMode
    property alias inputMask: input.inputMask
    property alias maximumLength: input.maximumLength
    property alias cursorPosition: input.cursorPosition
    property alias selectByMouse: input.selectByMouse
    property alias showIBeamCursor: input.showIBeamCursor
    readonly property alias selectedText: input.selectedText
    readonly property alias length: input.length

    readonly property bool validValidator: input.validator !== null && input.validator !== undefined
    readonly property bool validatorIsInt: validValidator && input.validator.bottom !== undefined
                                           && input.validator.top !== undefined
                                           && input.validator.decimals === undefined
    readonly property bool validatorIsDouble: validValidator && input.validator.bottom !== undefined
                                              && input.validator.top !== undefined
                                              && input.validator.decimals !== undefined
    readonly property bool validatorIsRegExp: validValidator && input.validator.regExp !== undefined
    // A number half typed.
    readonly property bool isTransitionalNumber: {
        var t = input.editableText
        return (validatorIsInt || validatorIsDouble)
               && (t === "" || t === "-" || t === "-0" || t.charAt(t.length - 1) === Global.decimalChar)
    }
    readonly property bool acceptableInput: isTransitionalNumber
                                            || (finalInputValidation ? finalInputValidation.isValidText
                                                                     : input.acceptableInput)
    signal accepted()
    signal editingFinished()
    signal textEdited()

    function selectAll() { input.selectAll() }

    implicitWidth: 200
    implicitHeight: input.implicitHeight + 6

    TalvexTextFrame {
        id: frame
        anchors.fill: parent
        radius: root.frameRadius
        showBorder: root.showBorder && root.isEditable
        childFocus: root.childFocus && root.isEditable
        border.color: root.isEditable && !root.acceptableInput ? colors.talvexRed : defaultBorderColor
    }

    TalvexTextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2 + (unitsText.visible ? unitsText.width + 3 : 0)
                             + (errorIndicator.visible ? errorIndicator.width + 3 : 0)
        focus: true
        pointSize: Global.fontSizeField
        leftPadding: 5
        rightPadding: 5
        readOnly: !root.isEditable
        color: !root.isEditable ? "black" : (!root.acceptableInput ? colors.talvexRed : implicitColor)
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
        onTextEdited: root.textEdited()
    }

    TalvexText {
        id: unitsText
        anchors.right: errorIndicator.visible ? errorIndicator.left : parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: root.units
        visible: text !== "" && root.enabled
        color: colors.talvexBlue
        pointSize: Global.fontSizeField
    }

    ErrorIndicatorTextValidation {
        id: errorIndicator
        objectName: "errorIndicator"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        input: root
        message: root.errorToolTopMessage
        toolTipOnLeft: false
        visible: root.isEditable && shouldShow
    }
}
