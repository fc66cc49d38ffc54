import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A single-line editor with placeholder text, in a focus scope.
FocusScope {
    id: root
    property color disabledColor: colors.gray
    property real pointSize: Global.fontSizeHeader
    property bool allowSelectOnClick: true
    property string editableText: ""
    property string placeholderText: ""
    property bool showPlaceholderWhenFocused: false
    property color placeholderColor: disabledColor
    property bool isValid: true
    property bool readOnly: false
    property alias validator: input.validator
    property alias horizontalAlignment: input.horizontalAlignment
    property alias acceptableInput: input.acceptableInput
    property alias input: input
    readonly property bool showingEditableText: (input.activeFocus && placeholderText !== "" && !showPlaceholderWhenFocused)
                                                || editableText !== "" || placeholderText === ""
    readonly property color implicitColor: enabled && isValid ? "black" : disabledColor
    signal accepted()
    signal editingFinished()

    implicitWidth: 100
    implicitHeight: input.implicitHeight

    function selectAll() { input.selectAll() }

    TextInput {
        id: input
        anchors.fill: parent
        focus: true
        clip: true
        readOnly: root.readOnly
        selectByMouse: true
        selectionColor: colors.lightGray
        selectedTextColor: color
        verticalAlignment: TextInput.AlignVCenter
        font.family: font_metrics.defaultFontFamily
        font.pointSize: (root.pointSize > 0 ? root.pointSize : Global.fontSizeHeader)
                        * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)
        color: root.showingEditableText ? root.implicitColor : root.placeholderColor
        text: root.showingEditableText ? root.editableText : root.placeholderText
        onTextEdited: if (root.showingEditableText) root.editableText = text
        onActiveFocusChanged: if (activeFocus && root.allowSelectOnClick && !readOnly) selectAll()
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
        Keys.onEscapePressed: { root.forceActiveFocus(); event.accepted = true }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.visible && root.enabled && !root.readOnly ? Qt.IBeamCursor : Qt.ArrowCursor
    }
}
