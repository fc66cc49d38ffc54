import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/main/_globals.js" as Global

// A single-line editor with placeholder text, in a focus scope. The input
// shows editableText and copies every edit back into it; the placeholder is
// drawn over the empty input while the real text is not shown.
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
    property bool showIBeamCursor: !readOnly
    readonly property bool showingEditableText: (input.activeFocus && placeholderText !== "" && !showPlaceholderWhenFocused)
                                                || editableText !== "" || placeholderText === ""
    readonly property color implicitColor: enabled && isValid ? "black" : disabledColor
    property alias input: input
    property alias placeholder: placeholder

    // Everything of the underlying text input.
    readonly property alias acceptableInput: input.acceptableInput
    property alias activeFocusOnPress: input.activeFocusOnPress
    property alias autoScroll: input.autoScroll
    property alias padding: input.padding
    property alias topPadding: input.topPadding
    property alias bottomPadding: input.bottomPadding
    property alias leftPadding: input.leftPadding
    property alias rightPadding: input.rightPadding
    readonly property alias canPaste: input.canPaste
    readonly property alias canRedo: input.canRedo
    readonly property alias canUndo: input.canUndo
    property alias color: input.color
    readonly property alias contentWidth: input.contentWidth
    readonly property alias contentHeight: input.contentHeight
    property alias cursorDelegate: input.cursorDelegate
    property alias cursorPosition: input.cursorPosition
    readonly property alias cursorRectangle: input.cursorRectangle
    property alias cursorVisible: input.cursorVisible
    readonly property alias displayText: input.displayText
    property alias echoMode: input.echoMode
    property alias font: input.font
    property alias horizontalAlignment: input.horizontalAlignment
    property alias verticalAlignment: input.verticalAlignment
    readonly property alias effectiveHorizontalAlignment: input.effectiveHorizontalAlignment
    property alias inputMask: input.inputMask
    readonly property alias inputMethodComposing: input.inputMethodComposing
    property alias inputMethodHints: input.inputMethodHints
    readonly property alias length: input.length
    property alias maximumLength: input.maximumLength
    property alias mouseSelectionMode: input.mouseSelectionMode
    property alias overwriteMode: input.overwriteMode
    property alias passwordCharacter: input.passwordCharacter
    property alias passwordMaskDelay: input.passwordMaskDelay
    property alias persistentSelection: input.persistentSelection
    readonly property alias preeditText: input.preeditText
    property alias readOnly: input.readOnly
    property alias renderType: input.renderType
    property alias selectByMouse: input.selectByMouse
    readonly property alias selectedText: input.selectedText
    property alias selectedTextColor: input.selectedTextColor
    property alias selectionColor: input.selectionColor
    readonly property alias selectionStart: input.selectionStart
    readonly property alias selectionEnd: input.selectionEnd
    property alias text: input.text
    property alias validator: input.validator
    property alias wrapMode: input.wrapMode
    signal accepted()
    signal editingFinished()
    signal textEdited()

    function clear() { input.clear() }
    function copy() { input.copy() }
    function cut() { input.cut() }
    function deselect() { input.deselect() }
    function ensureVisible(position) { input.ensureVisible(position) }
    function getText(start, end) { return input.getText(start, end) }
    function insert(position, text) { input.insert(position, text) }
    function isRightToLeft(start, end) { return input.isRightToLeft(start, end) }
    function moveCursorSelection(position, mode) {
        input.moveCursorSelection(position, mode === undefined ? TextInput.SelectCharacters : mode)
    }
    function paste() { input.paste() }
    function positionAt(x, y, position) {
        return input.positionAt(x, y, position === undefined ? TextInput.CursorBetweenCharacters : position)
    }
    function positionToRectangle(position) { return input.positionToRectangle(position) }
    function redo() { input.redo() }
    function remove(start, end) { input.remove(start, end) }
    function select(start, end) { input.select(start, end) }
    function selectAll() { input.selectAll() }
    function selectWord() { input.selectWord() }
    function undo() { input.undo() }

    implicitWidth: 100
    implicitHeight: input.implicitHeight

    // editableText and the input's text follow each other, whichever is set.
    onEditableTextChanged: if (input.text !== editableText) input.text = editableText
    Component.onCompleted: if (input.text !== editableText) input.text = editableText

    TextInput {
        id: input
        anchors.fill: parent
        focus: true
        clip: true
        selectByMouse: true
        selectionColor: colors.lightGray
        selectedTextColor: color
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        font.family: font_metrics.defaultFontFamily
        font.pointSize: (root.pointSize > 0 ? root.pointSize : Global.fontSizeHeader)
                        * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)
        color: root.implicitColor
        onTextChanged: if (text !== root.editableText) root.editableText = text
        onTextEdited: {
            // One line: line breaks and control characters a paste brings in
            // stand as spaces, so that a name pasted from elsewhere is listed
            // and printed on one line as the field shows it.
            if (echoMode === TextInput.Normal) {
                var flat = Global.oneLine(text)
                if (flat !== text) {
                    var at = cursorPosition
                    text = flat
                    cursorPosition = at
                }
            }
            root.textEdited()
        }
        // The field lost the keyboard with its window (another window or
        // program came forward, or the keyboard went to the main window
        // around the scene, which leaves no item of the scene with it):
        // given back with the window, it is no new visit to the field, and
        // what is typed then goes on where the cursor was, not over a
        // selection of the whole text.
        property bool keyboardLeftWithWindow: false
        onActiveFocusChanged: {
            if (!activeFocus) {
                keyboardLeftWithWindow = !(Window.window && Window.window.active && Window.window.activeFocusItem)
                return
            }
            var cameBackWithWindow = keyboardLeftWithWindow
            keyboardLeftWithWindow = false
            if (!cameBackWithWindow && root.allowSelectOnClick && !readOnly)
                selectAll()
        }
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
        Keys.onEscapePressed: {
            root.forceActiveFocus()
            event.accepted = true
        }
    }

    TalvexText {
        id: placeholder
        anchors.fill: parent
        visible: !root.showingEditableText
        text: root.placeholderText
        color: root.placeholderColor
        pointSize: root.pointSize
        font.bold: input.font.bold
        font.italic: input.font.italic
        topPadding: input.topPadding
        bottomPadding: input.bottomPadding
        leftPadding: input.leftPadding
        rightPadding: input.rightPadding
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.showIBeamCursor && root.visible && root.enabled && !root.readOnly ? Qt.IBeamCursor
                                                                                              : Qt.ArrowCursor
    }
}
