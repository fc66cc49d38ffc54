import QtQuick 2.15

// One laser source as a small tag: its power in watts, marked for a
// waveform source (underlined for an extended-frequency source).
Rectangle {
    id: tag
    property string type_: ""
    property string power_: ""

    readonly property bool isWaveform: power_.indexOf(manager.waveformSymbol()) >= 0
                                       || power_.indexOf(manager.waveformString()) >= 0
    readonly property bool isExtended: power_.indexOf(manager.extendedFrequencySymbol()) >= 0
                                       || power_.indexOf(manager.extendedFrequencyString()) >= 0
    readonly property string tagText: power_.replace(/[^0-9]/g, "") + " " + qsTr("Watt")
                                      + (isWaveform ? (isExtended ? " <u>*</u>" : " *") : "")

    visible: type_ !== "" && (Number(power_) > 0 || isWaveform)
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 3
    color: type_ === manager.co2String() ? "#c0392b" : (type_ === manager.fiberString() ? "#2471a3" : "#5b2c6f")

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.StyledText
        text: tag.tagText
        color: "white"
        font.pixelSize: 11
    }
}
