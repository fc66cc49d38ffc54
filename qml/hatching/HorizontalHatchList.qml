import QtQuick 2.15
import QtQuick.Controls 2.15
import "hatching.js" as Hatching

// The summary row of a hatch list: style picture, passes and
// speed/power/frequency per pattern, "+n" for the patterns left out.
Row {
    id: row
    property var patterns: []
    property int itemWidth: 64
    readonly property int fitting: Math.max(1, Math.floor(width / (itemWidth + spacing)))
    readonly property bool overflow: patterns.length > fitting
    spacing: 4

    Repeater {
        model: row.overflow ? row.fitting - 1 : row.patterns.length
        delegate: Column {
            property var p: row.patterns[index]
            opacity: Number(p.hatchEnabled) !== 0 ? 1.0 : 0.4
            width: row.itemWidth
            Image { source: Hatching.stylePicture(Number(p.style)); width: 32; height: 32 }
            Label { visible: Number(p.hatchEnabled) !== 0; text: p.passes }
            Label { text: p.speed + "/" + p.power + "/" + p.frequency }
        }
    }
    Label {
        objectName: "moreLabel"
        visible: row.overflow
        text: "+" + (row.patterns.length - row.fitting + 1)
    }
}
