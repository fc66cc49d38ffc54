import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// The program's text label: one font family and one scale for all texts.
Text {
    id: root
    property real pointSize: Global.fontSizeHeader
    readonly property color implicitColor: enabled ? "black" : colors.gray

    color: implicitColor
    font.family: font_metrics.defaultFontFamily
    font.pointSize: (pointSize > 0 ? pointSize : Global.fontSizeHeader)
                    * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)
}
