import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A row with three equal value fields side by side (e.g. three parts of
// one value). Tab goes from the first field to the third and on to the
// next component; Backtab the other way.
PropertyRow_Template {
    id: root
    property alias text1: field1.editableText
    property alias validator1: field1.validator
    property alias text2: field2.editableText
    property alias validator2: field2.validator
    property alias text3: field3.editableText
    property alias validator3: field3.validator
    property bool editable: true
    property real spacing: 5
    readonly property var firstComponent: field1.input
    readonly property var lastComponent: field3.input
    property var nextTabComponent: null
    property var previousTabComponent: null
    // The text keeps 8 from the sides of its frame and 3 from top and bottom.
    readonly property real innerHorizontalMargin: 8
    readonly property real innerVerticalMargin: 3

    function activateFocus() { field1.input.forceActiveFocus() }
    function moveFocus(item) {
        if (item)
            item.forceActiveFocus()
    }

    Row {
        id: fields
        anchors.fill: parent
        spacing: root.spacing
        readonly property real fieldWidth: Math.max(0, (width - 2 * spacing) / 3)
        TalvexFramedTextInput {
            id: field1
            objectName: "field1"
            width: fields.fieldWidth
            height: fields.height
            isEditable: root.editable
            pointSize: root.titleTextSize
            horizontalAlignment: TextInput.AlignHCenter
            input.leftPadding: root.innerHorizontalMargin
            input.rightPadding: root.innerHorizontalMargin
            input.topPadding: root.innerVerticalMargin
            input.bottomPadding: root.innerVerticalMargin
            Keys.onTabPressed: root.moveFocus(field2.input)
            Keys.onBacktabPressed: root.moveFocus(root.previousTabComponent)
        }
        TalvexFramedTextInput {
            id: field2
            objectName: "field2"
            width: fields.fieldWidth
            height: fields.height
            isEditable: root.editable
            pointSize: root.titleTextSize
            horizontalAlignment: TextInput.AlignHCenter
            input.leftPadding: root.innerHorizontalMargin
            input.rightPadding: root.innerHorizontalMargin
            input.topPadding: root.innerVerticalMargin
            input.bottomPadding: root.innerVerticalMargin
            Keys.onTabPressed: root.moveFocus(field3.input)
            Keys.onBacktabPressed: root.moveFocus(field1.input)
        }
        TalvexFramedTextInput {
            id: field3
            objectName: "field3"
            width: fields.fieldWidth
            height: fields.height
            isEditable: root.editable
            pointSize: root.titleTextSize
            horizontalAlignment: TextInput.AlignHCenter
            input.leftPadding: root.innerHorizontalMargin
            input.rightPadding: root.innerHorizontalMargin
            input.topPadding: root.innerVerticalMargin
            input.bottomPadding: root.innerVerticalMargin
            Keys.onTabPressed: root.moveFocus(root.nextTabComponent)
            Keys.onBacktabPressed: root.moveFocus(field2.input)
        }
    }
}
