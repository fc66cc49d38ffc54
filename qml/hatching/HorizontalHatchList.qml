import QtQuick 2.15
import QtQuick.Controls 2.15
import XmlModel 1.0
import "hatching.js" as Hatching

// The summary row of a hatch list: style picture, passes and
// speed/power/frequency per pattern, "+n" for the patterns left out.
Row {
    id: row
    property string hatchXml: ""
    property int itemWidth: 64
    readonly property int patternCount: patterns.count
    readonly property int fitting: Math.max(1, Math.floor(width / (itemWidth + spacing)))
    readonly property bool overflow: patternCount > fitting
    spacing: 4

    XmlModelHatching { id: patterns; xml: row.hatchXml }
    // Counts the model's reloads and changes: the patterns are read again
    // when it moves on (a new text of as many patterns changes no count).
    property int revision: 0
    Connections {
        target: patterns
        ignoreUnknownSignals: true
        function onModelReset() { ++row.revision }
        function onDataChanged() { ++row.revision }
        function onContentsChanged() { ++row.revision }
    }

    Repeater {
        model: row.overflow ? row.fitting - 1 : row.patternCount
        delegate: Column {
            readonly property bool patternEnabled: (row.revision, Number(patterns.dataAtIndex(index, "hatchEnabled")) !== 0)
            opacity: patternEnabled ? 1.0 : 0.4
            width: row.itemWidth
            Image { source: (row.revision, Hatching.stylePicture(Number(patterns.dataAtIndex(index, "style")))); width: 32; height: 32 }
            Label { visible: parent.patternEnabled; text: (row.revision, patterns.dataAtIndex(index, "passes")) }
            Label {
                text: (row.revision, patterns.dataAtIndex(index, "speed") + "/" + patterns.dataAtIndex(index, "power") + "/"
                       + patterns.dataAtIndex(index, "frequency"))
            }
        }
    }
    Label {
        objectName: "moreLabel"
        visible: row.overflow
        text: "+" + (row.patternCount - row.fitting + 1)
    }
}
