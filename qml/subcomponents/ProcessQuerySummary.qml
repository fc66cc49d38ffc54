import QtQuick 2.15
import XmlModel 1.0
import "qrc:/main/_globals.js" as Global

// The rule by which a process takes the objects of a drawing, as a row of
// small signs: a colour dot, a hairline or fill icon, an image icon, the
// selection mark, "All" and the brackets and joins between them.
Item {
    id: root
    property string queryXml: ""
    property bool queryIsComplex: false
    property bool allowEverythingElse: false
    property bool showComplexQueries: false
    // Where set, a text longer than this is drawn smaller to fit; one that
    // does not fit even so is shortened, and shown whole in its tool tip.
    property real maximumWidth: -1
    readonly property bool showsComplexNotice: queryIsComplex && !showComplexQueries
    readonly property alias entryCount: entries.count

    height: 19
    width: showsComplexNotice ? complexNotice.width : entryRow.width
    implicitWidth: width
    implicitHeight: height
    clip: true
    visible: queryXml !== ""

    XmlModelReadOnly {
        id: entries
        listTag: "query"
        elementTag: "entry"
        xmlRoles: ["type", "name", "operator", "value", "text"]
        xml: root.queryXml
    }

    Row {
        id: entryRow
        objectName: "queryEntries"
        visible: !root.showsComplexNotice
        height: root.height
        spacing: 1
        Repeater {
            model: entries
            delegate: Item {
                id: entry
                readonly property string entryType: _type_ || ""
                readonly property string entryName: _name_ || ""
                readonly property string entryOperator: _operator_ || ""
                readonly property string entryValue: _value_ || ""
                readonly property bool isText: entryType === "string"
                readonly property bool isAll: entryType === "all"
                readonly property bool isColor: entryType === "attribute" && entryName === "color"
                readonly property bool isStrokeWidth: entryType === "attribute" && entryName === "strokeWidth"
                readonly property bool isHairline: isStrokeWidth && (entryOperator === "eq" || entryOperator === "lte"
                                                                     || entryOperator === "lt")
                readonly property bool isImages: entryType === "images"
                readonly property bool isSelection: entryType === "selection" || entryType === "pasted"
                readonly property bool isIcon: isStrokeWidth || isImages
                readonly property bool shown: isText || isAll || isColor || isIcon || isSelection
                readonly property string toolTipText: isColor ? qsTr("Color") + ": " + colors.friendlyColorName(color(entryValue))
                                                    : isStrokeWidth ? (isHairline ? qsTr("Hairlines") : qsTr("Fills"))
                                                    : isImages ? qsTr("Images")
                                                    : isSelection ? qsTr("Selection")
                                                    : label.truncated ? label.text : ""
                function color(text) { return text === "" ? "black" : text }

                objectName: "queryEntry_" + entryType + (entryName !== "" ? "_" + entryName : "")
                visible: shown
                width: !shown ? 0 : isText ? label.width : isAll ? label.width : isColor ? 11
                       : isIcon ? 11 : 14
                height: root.height

                TalvexText {
                    id: label
                    visible: entry.isText || entry.isAll
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.maximumWidth > 0 ? Math.min(implicitWidth, root.maximumWidth) : implicitWidth
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: Global.fontSizeTiny
                    elide: Text.ElideRight
                    text: entry.isText ? entry.entryValue
                                       : (root.allowEverythingElse ? qsTr("Everything Else") : qsTr("All"))
                    color: entry.isAll ? colors.halfGray : colors.black
                }
                Rectangle {
                    objectName: "colorDot"
                    visible: entry.isColor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    radius: 5.5
                    color: entry.color(entry.entryValue)
                    border.color: colors.halfGray
                    border.width: 0.5
                }
                Image {
                    objectName: "queryIcon"
                    visible: entry.isIcon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    sourceSize: Qt.size(22, 22)
                    source: !entry.isIcon ? ""
                            : entry.isImages ? "qrc:/buttons/image_icon_blue_full.svg"
                            : entry.isHairline ? "qrc:/buttons/cut_icon_blue_full.svg" : "qrc:/buttons/fill_icon_blue_full.svg"
                }
                Item {
                    visible: entry.isSelection
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 11
                    Rectangle {
                        y: 1
                        width: 10
                        height: 8
                        color: colors.talvexGreen
                        border.color: colors.darkGreen
                        border.width: 1
                    }
                    Rectangle {
                        x: 7
                        y: 4
                        width: 7
                        height: 7
                        radius: 3.5
                        color: colors.talvexRed
                    }
                }
                MouseArea {
                    id: entryArea
                    visible: entry.toolTipText !== ""
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    // Clicks belong to whatever lies under the summary.
                    onPressed: mouse.accepted = false
                }
                ToolTipBasicTextSummoner {
                    mouseArea: entryArea
                    text: entry.toolTipText
                    onLeft: true
                }
            }
        }
    }

    Row {
        id: complexNotice
        objectName: "complexNotice"
        visible: root.showsComplexNotice
        height: root.height
        spacing: 4
        TalvexText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Complex")
            color: colors.halfGray
        }
        TextButton {
            objectName: "showComplexButton"
            anchors.verticalCenter: parent.verticalCenter
            height: root.height - 2
            horizontalMargins: 6
            verticalMargins: 0
            pointSize: Global.fontSizeSmall
            text: qsTr("Show")
            onClicked: root.showComplexQueries = true
        }
    }
}
