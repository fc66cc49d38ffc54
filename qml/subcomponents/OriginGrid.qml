import QtQuick 2.15
import QmlOriginCorners 1.0

// The nine-point origin selector.
Column {
    id: root
    property int corner: QmlOriginCorners.CenterCenter
    spacing: 3

    Grid {
        id: grid
        columns: 3
        spacing: 8
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: 9
            OriginMark {
                checked: index === QmlOriginCorners.CenterCenter
                onCheckedChanged: if (checked) root.corner = index
            }
        }
    }
    Image {
        width: root.width
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/Reference_Arrow_Wht.svg"
    }
}
