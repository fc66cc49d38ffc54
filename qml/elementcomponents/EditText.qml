import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// An editable text cell; Up and Down step a number.
ElementTemplate {
    id: root
    property alias value: input.text
    property alias validator: input.validator
    property bool selectOnClick: true
    property bool allowArrowKeys: true
    property real adjustInterval: 1
    property color color: enabled ? colors.talvexBlue : colors.gray
    property real pointSize: Global.fontSizeSmall
    property int horizontalAlignment: TextInput.AlignHCenter
    property bool showBackground: false
    readonly property bool hasFocus: input.activeFocus

    function adjust(direction) {
        if (!allowArrowKeys)
            return
        var number = Global.localeNumberOrNaN(input.text)
        if (isNaN(number))
            return
        input.text = Global.realToLocale(number + direction * adjustInterval)
    }

    onSelected: {
        input.forceActiveFocus()
        if (selectOnClick)
            input.selectAll()
    }

    Rectangle {
        anchors.fill: parent
        visible: root.showBackground
        color: root.enabled ? "white" : colors.lightLightGray
        border.color: root.enabled ? colors.talvexBlue : colors.gray
    }
    TextInput {
        id: input
        anchors.fill: parent
        focus: true
        clip: true
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: TextInput.AlignVCenter
        font.family: font_metrics.defaultFontFamily
        font.pointSize: root.pointSize * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)
        selectByMouse: true
        Keys.onUpPressed: root.adjust(1)
        Keys.onDownPressed: root.adjust(-1)
    }
}
