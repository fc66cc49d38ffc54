import QtQuick 2.15
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// A focus level row of the video view: "-", a slider from 0 to 20 and "+";
// follows level and reports the operator's changes.
Row {
    id: row
    property string label: ""
    property int level: 0
    signal userChanged(int value)
    onLevelChanged: slider.setValue(level)
    spacing: 4
    height: Global.buttonSizeTiny
    TalvexText {
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: colors.white
    }
    TextButton {
        width: Global.buttonSizeTiny
        height: Global.buttonSizeTiny
        horizontalMargins: 0
        text: "-"
        onClicked: slider.setValue(Math.max(0, slider.value - 1))
    }
    ValueSlider {
        id: slider
        width: 80
        height: Global.buttonSizeTiny
        sliderMinimum: 0
        sliderMaximum: 20
        sliderStep: 1
        controlColor: colors.talvexBlue
        rawValue: row.level
        onValueChanged: if (value !== row.level) row.userChanged(value)
        Component.onCompleted: preview.requestFocusLevel()
    }
    TextButton {
        width: Global.buttonSizeTiny
        height: Global.buttonSizeTiny
        horizontalMargins: 0
        text: "+"
        onClicked: slider.setValue(Math.min(20, slider.value + 1))
    }
}
