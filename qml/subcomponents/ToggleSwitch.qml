import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// An on/off switch between two labels.
CItem {
    id: root
    property bool checked: false
    property color uncheckedBackgroundColor: "white"
    property color checkedBackgroundColor: colors.talvexBlue
    property color uncheckedBorderColor: colors.talvexBlue
    property color checkedBorderColor: colors.talvexBlue
    readonly property bool shownChecked: checked && !(showAsOffWhenDisabled && !enabled)
    readonly property color implicitBorderColor: shownChecked ? checkedBorderColor : uncheckedBorderColor
    property color textColor: "black"
    property real textSize: Global.fontSizeHeader
    property string onText: qsTr("On")
    property string offText: qsTr("Off")
    property real deselectedOpacity: Global.fullOpacity
    property real selectedOpacity: Global.veryLowOpacity
    property bool showAsOffWhenDisabled: false
    property bool allowAnimation: false
    signal toggled()

    activeFocusOnTab: true
    implicitWidth: row.width
    implicitHeight: row.height

    // Both labels take the width of the wider text, measured apart from the
    // labels: a text's own implicit width is not brought up to date after a
    // change of language while the text has a width set.
    TextMetrics { id: offMetrics; font: offLabel.font; text: root.offText }
    TextMetrics { id: onMetrics; font: onLabel.font; text: root.onText }
    readonly property real labelWidth: Math.ceil(Math.max(offMetrics.boundingRect.width, offMetrics.advanceWidth,
                                                          onMetrics.boundingRect.width, onMetrics.advanceWidth)) + 1

    Row {
        id: row
        spacing: 10
        TalvexText {
            width: root.labelWidth
            id: offLabel
            text: root.offText
            horizontalAlignment: Text.AlignRight
            color: root.textColor
            pointSize: root.textSize
            opacity: root.shownChecked ? root.selectedOpacity : root.deselectedOpacity
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            id: track
            height: Math.max(offLabel.height, 14)
            width: height * 1.8
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: area.pressed ? colors.halfGray
                                : (root.shownChecked ? (root.enabled ? root.checkedBackgroundColor : colors.lightGray)
                                                     : root.uncheckedBackgroundColor)
            border.color: area.pressed ? colors.halfGray : (root.enabled ? root.implicitBorderColor : colors.lightGray)
            Rectangle {
                id: knob
                width: parent.height - 4
                height: width
                radius: width / 2
                y: 2
                x: root.shownChecked ? parent.width - width - 2 : 2
                color: root.shownChecked ? "white" : root.implicitBorderColor
                Behavior on x { enabled: root.allowAnimation; NumberAnimation { duration: 150 } }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                enabled: root.enabled
                onClicked: {
                    root.forceActiveFocus()
                    root.allowAnimation = true
                    root.checked = !root.checked
                    root.toggled()
                }
            }
        }
        TalvexText {
            id: onLabel
            width: root.labelWidth
            text: root.onText
            color: root.textColor
            pointSize: root.textSize
            opacity: root.shownChecked ? root.deselectedOpacity : root.selectedOpacity
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Keys.onSpacePressed: { checked = !checked; toggled() }
}
