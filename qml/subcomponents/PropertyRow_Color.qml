import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// A row that shows a colour as an orb with its name; a click opens a picker
// below the row's right end with a hexadecimal field, red, green and blue
// sliders and a grid of standard colours.
PropertyRow_Template {
    id: root
    property color color: "black"
    readonly property alias pickerOpen: picker.visible
    readonly property alias picker: picker
    readonly property var standardColors: ["#ff0000", "#00ff00", "#0000ff", "#ff00ff", "#ffff00", "#00ffff",
                                           "#800000", "#008000", "#000080", "",
                                           "#000000", "#ff1a1a1a", "#ff333333", "#ff4d4d4d", "#ff666666",
                                           "#ff808080", "#ff999999", "#ffb3b3b3", "#ffcccccc", "#ffe6e6e6"]
    property bool settingSliders: false

    function togglePicker() {
        if (picker.visible)
            picker.close()
        else
            picker.open()
    }
    function setChannel(channel, value) {
        if (settingSliders)
            return
        var c = Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a)
        var v = Math.max(0, Math.min(255, value)) / 255
        if (channel === 0)
            c.r = v
        else if (channel === 1)
            c.g = v
        else
            c.b = v
        if (!Qt.colorEqual(c, root.color))
            root.color = c
    }
    function setFromHex(text) {
        if (colors.hexColorNameIsValid(text)) {
            var c = text.charAt(0) === "#" ? text : "#" + text
            if (!Qt.colorEqual(c, root.color))
                root.color = c
        }
    }
    function showHex() {
        if (!hexField.activeFocus)
            hexField.editableText = colors.hexColorName(root.color, false)
    }
    function updateSliders() {
        showHex()
        settingSliders = true
        redRow.setValue(Math.round(root.color.r * 255), false)
        greenRow.setValue(Math.round(root.color.g * 255), false)
        blueRow.setValue(Math.round(root.color.b * 255), false)
        settingSliders = false
    }

    onColorChanged: updateSliders()

    Item {
        id: field
        objectName: "colorField"
        anchors.fill: parent
        Item {
            id: orbArea
            width: parent.height
            height: parent.height
            // A soft shadow under the orb: two faint rings offset down right.
            Repeater {
                model: 2
                Rectangle {
                    x: orb.x + 1 + index * 0.5
                    y: orb.y + 1 + index * 0.5
                    width: orb.width + 1 - index
                    height: width
                    radius: width / 2
                    color: colors.adjustOpacityF(colors.black, 0.18)
                }
            }
            Rectangle {
                id: orb
                objectName: "colorOrb"
                anchors.centerIn: parent
                width: Math.max(8, parent.height - 6)
                height: width
                radius: width / 2
                color: root.color
                border.color: colors.lightGray
                border.width: 0.5
            }
        }
        TalvexText {
            objectName: "colorName"
            anchors.left: orbArea.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: colors.friendlyColorName(root.color)
            color: colors.talvexBlue
            pointSize: root.titleTextSize
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.togglePicker()
        }
    }

    Popup {
        id: picker
        objectName: "colorPicker"
        parent: field
        x: field.width - width
        y: field.height + 2
        padding: 8
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 10 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 10 } }
        background: Rectangle {
            color: colors.white
            border.color: colors.talvexBlue
            radius: 4
        }
        onAboutToShow: root.updateSliders()

        contentItem: Column {
            spacing: 5
            Row {
                spacing: 3
                TalvexText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "#"
                    color: colors.talvexBlue
                }
                TalvexFramedTextInput {
                    id: hexField
                    objectName: "hexField"
                    width: font_metrics.paintedWidth(hexField.input.font, "FFFFFF") + 20
                    height: 22
                    validator: RegExpValidator { regExp: /[0-9a-fA-F]{0,6}/ }
                    onActiveFocusChanged: root.showHex()
                    onEditableTextChanged: if (activeFocus) root.setFromHex(editableText)
                }
            }
            PropertyRow_SliderInput {
                id: redRow
                objectName: "redRow"
                width: 230
                height: 22
                title: "R:"
                titleRectWidth: 16
                minimumValue: 0
                maximumValue: 255
                step: 1
                showTextInput: true
                onValueChanged: root.setChannel(0, value)
            }
            PropertyRow_SliderInput {
                id: greenRow
                objectName: "greenRow"
                width: 230
                height: 22
                title: "G:"
                titleRectWidth: 16
                minimumValue: 0
                maximumValue: 255
                step: 1
                showTextInput: true
                onValueChanged: root.setChannel(1, value)
            }
            PropertyRow_SliderInput {
                id: blueRow
                objectName: "blueRow"
                width: 230
                height: 22
                title: "B:"
                titleRectWidth: 16
                minimumValue: 0
                maximumValue: 255
                step: 1
                showTextInput: true
                onValueChanged: root.setChannel(2, value)
            }
            TalvexText {
                text: qsTr("Standard Colors")
                color: colors.talvexBlue
            }
            Grid {
                objectName: "swatches"
                columns: 10
                spacing: 3
                Repeater {
                    model: root.standardColors
                    delegate: Item {
                        id: swatch
                        objectName: "swatch" + index
                        readonly property bool hasColor: modelData !== ""
                        readonly property bool isCurrent: hasColor && Qt.colorEqual(modelData, root.color)
                        function click() {
                            if (!hasColor)
                                return
                            root.color = modelData
                            picker.close()
                        }
                        width: 20
                        height: 20
                        Rectangle {
                            visible: swatch.hasColor
                            anchors.fill: parent
                            color: swatch.hasColor ? modelData : "transparent"
                            border.color: swatch.isCurrent || swatchArea.pressed ? colors.talvexRed : colors.lightGray
                            border.width: swatch.isCurrent || swatchArea.pressed ? 2 : 1
                        }
                        MouseArea {
                            id: swatchArea
                            enabled: swatch.hasColor
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: swatch.click()
                        }
                        ToolTipBasicTextSummoner {
                            mouseArea: swatchArea
                            text: swatch.hasColor ? colors.friendlyColorName(modelData) : ""
                        }
                    }
                }
            }
            TextButton {
                objectName: "pickerOkButton"
                anchors.right: parent.right
                text: qsTr("Ok")
                onClicked: picker.close()
            }
        }
    }
}
