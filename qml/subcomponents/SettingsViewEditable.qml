import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// Edits the engraving values and the vector-cutting values of a process:
// speed, power, frequency and wave of each, the engraving rows shown for an
// engrave process and the vector rows for a vector process.
Column {
    id: root
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property int driver: machine ? machine.driver : -1

    property alias engraveSpeed_: engraveView.speed_
    property alias engravePower_: engraveView.power_
    property alias engraveFrequency_: engraveView.frequency_
    property alias engraveWaveform_: engraveView.waveform_
    property alias vectorSpeed_: vectorView.speed_
    property alias vectorPower_: vectorView.power_
    property alias vectorFrequency_: vectorView.frequency_
    property alias vectorWaveform_: vectorView.waveform_
    property int laserType: 1

    property bool isSetToOff: false
    property bool isSetToEngrave: false
    property bool isSetToVector: false
    property bool allowEngraveFrequency: true
    property bool showWaveform: true

    property bool acceptsDecimalSpeed: machine ? machine.typeAcceptsDecimalSpeed(machine.type) : false
    property bool acceptsDecimalPower: machine ? machine.typeAcceptsDecimalPower(machine.type) : false
    property bool acceptsDecimalFrequency: machine ? machine.typeAcceptsDecimalFrequency(machine.type) : false
    property real minEngraveSpeed: acceptsDecimalSpeed ? 0.01 : 1
    property real minVectorSpeed: acceptsDecimalSpeed ? 0.01 : 1
    property real minEngravePower: 0
    property real minVectorPower: 0
    property real minEngraveFrequency: 1
    property real minVectorFrequency: 1
    property int minWaveform: 0
    property real maxEngraveSpeed: 100
    property real maxVectorSpeed: 100
    property real maxEngravePower: 100
    property real maxVectorPower: 100
    property real maxEngraveFrequency: 100
    property real maxVectorFrequency: 100
    property int maxWaveform: 0
    property bool vectorSpeedLimitedByRotary: false
    property bool acceptsInvalid: true

    readonly property bool allLoaded: loaded && engraveLoaded && vectorLoaded
    property bool engraveLoaded: false
    property bool vectorLoaded: false
    // Either set is changing its frequency scale: links must not write.
    readonly property bool convertFrequencyValuesChanging: engraveView.convertFrequencyValuesChanging
                                                           || vectorView.convertFrequencyValuesChanging
    readonly property bool convertFrequencyValues: engraveView.convertFrequencyValues
    property real pointSize: Global.fontSizeHeader
    readonly property real titleRectWidth_Natural: Math.max(engraveView.titleRectWidth_Natural,
                                                            vectorView.titleRectWidth_Natural)
    property real titleRectWidth: titleRectWidth_Natural
    property bool loaded: false

    signal setEngraveSpeed(real speed)
    signal setEngravePower(real power)
    signal setEngraveFrequency(real frequency, int driverValue)
    signal setEngravePulse(int pulse)
    signal setVectorSpeed(real speed)
    signal setVectorPower(real power)
    signal setVectorFrequency(real frequency, int driverValue)
    signal setVectorPulse(int pulse)
    signal processTypeChanged()

    onSetEngraveSpeed: engraveView.setSpeed(speed)
    onSetEngravePower: engraveView.setPower(power)
    onSetEngraveFrequency: engraveView.setFrequency(frequency, driverValue)
    onSetEngravePulse: engraveView.setPulse(pulse)
    onSetVectorSpeed: vectorView.setSpeed(speed)
    onSetVectorPower: vectorView.setPower(power)
    onSetVectorFrequency: vectorView.setFrequency(frequency, driverValue)
    onSetVectorPulse: vectorView.setPulse(pulse)
    Component.onCompleted: loaded = true

    spacing: 2

    SettingsViewBasicEditable {
        id: engraveView
        objectName: "engraveValues"
        Component.onCompleted: root.engraveLoaded = true
        width: parent.width
        visible: root.isSetToEngrave
        showFrequency: root.allowEngraveFrequency
        showWaveform: root.showWaveform
        acceptsDecimalSpeed: root.acceptsDecimalSpeed
        acceptsDecimalPower: root.acceptsDecimalPower
        acceptsDecimalFrequency: root.acceptsDecimalFrequency
        minSpeed: root.minEngraveSpeed
        minPower: root.minEngravePower
        minFrequency: root.minEngraveFrequency
        minWaveform: root.minWaveform
        maxSpeed: root.maxEngraveSpeed
        maxPower: root.maxEngravePower
        maxFrequency: root.maxEngraveFrequency
        maxWaveform: root.maxWaveform
        frequencyStep: root.maxEngraveFrequency < 20 ? 1 : 5
        acceptsInvalid: root.acceptsInvalid
        pointSize: root.pointSize
        titleRectWidth: root.titleRectWidth
    }
    SettingsViewBasicEditable {
        id: vectorView
        objectName: "vectorValues"
        Component.onCompleted: root.vectorLoaded = true
        width: parent.width
        visible: root.isSetToVector
        showWaveform: root.showWaveform
        acceptsDecimalSpeed: root.acceptsDecimalSpeed
        acceptsDecimalPower: root.acceptsDecimalPower
        acceptsDecimalFrequency: root.acceptsDecimalFrequency
        minSpeed: root.minVectorSpeed
        minPower: root.minVectorPower
        minFrequency: root.minVectorFrequency
        minWaveform: root.minWaveform
        maxSpeed: root.maxVectorSpeed
        maxPower: root.maxVectorPower
        maxFrequency: root.maxVectorFrequency
        maxWaveform: root.maxWaveform
        frequencyStep: root.maxVectorFrequency < 20 ? 1 : 5
        speedLimitedByRotary: root.vectorSpeedLimitedByRotary
        acceptsInvalid: root.acceptsInvalid
        pointSize: root.pointSize
        titleRectWidth: root.titleRectWidth
    }
}
