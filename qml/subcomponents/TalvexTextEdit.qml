import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A multi-line plain-text editor with placeholder text.
TextEdit {
    id: root
    property color disabledColor: colors.gray
    property real pointSize: Global.fontSizeHeader
    property string editableText: ""
    property string placeholderText: ""
    readonly property bool showingEditableText: activeFocus || editableText !== "" || placeholderText === "" || !enabled

    text: showingEditableText ? editableText : placeholderText
    onTextChanged: if (showingEditableText && text !== editableText) editableText = text
    horizontalAlignment: TextEdit.AlignLeft
    verticalAlignment: TextEdit.AlignTop
    clip: true
    selectByMouse: true
    activeFocusOnTab: true
    cursorVisible: activeFocus && enabled
    textFormat: TextEdit.PlainText
    selectionColor: colors.lightGray
    selectedTextColor: color
    color: enabled && showingEditableText ? "black" : disabledColor
    font.family: font_metrics.defaultFontFamily
    font.pointSize: (pointSize > 0 ? pointSize : Global.fontSizeHeader)
                    * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)
    Keys.onEscapePressed: if (parent) parent.forceActiveFocus()
}
