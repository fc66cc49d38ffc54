import QtQuick 2.15

// Lays its visible children out in centred rows.
Item {
    id: root
    default property alias containerChildren: container.data
    property real horizontalSpacing: 20
    property real verticalSpacing: 10
    property var watched: []
    signal requestUpdate()

    implicitWidth: 500
    implicitHeight: container.laidOutHeight

    function relayout() {
        var rows = []
        var row = { items: [], width: 0, height: 0 }
        for (var i = 0; i < container.children.length; ++i) {
            var child = container.children[i]
            if (!child.visible || child.width <= 0 || child.height <= 0)
                continue
            if (row.items.length === 0 || row.width + horizontalSpacing + child.width <= width) {
                row.width += (row.items.length === 0 ? 0 : horizontalSpacing) + child.width
            } else {
                rows.push(row)
                row = { items: [], width: child.width, height: 0 }
            }
            row.items.push(child)
            row.height = Math.max(row.height, child.height)
        }
        if (row.items.length > 0)
            rows.push(row)
        var y = 0
        for (var r = 0; r < rows.length; ++r) {
            var x = (width - rows[r].width) / 2
            for (var k = 0; k < rows[r].items.length; ++k) {
                var item = rows[r].items[k]
                item.x = x
                item.y = y + (rows[r].height - item.height) / 2
                x += item.width + horizontalSpacing
            }
            y += rows[r].height + (r + 1 < rows.length ? verticalSpacing : 0)
        }
        container.laidOutHeight = y
        container.rowCount = rows.length
    }

    function watchChildren() {
        for (var i = 0; i < watched.length; ++i) {
            watched[i].visibleChanged.disconnect(relayout)
            watched[i].widthChanged.disconnect(relayout)
            watched[i].heightChanged.disconnect(relayout)
        }
        watched = []
        for (var k = 0; k < container.children.length; ++k) {
            var child = container.children[k]
            child.visibleChanged.connect(relayout)
            child.widthChanged.connect(relayout)
            child.heightChanged.connect(relayout)
            watched.push(child)
        }
        relayout()
    }

    onWidthChanged: relayout()
    onHorizontalSpacingChanged: relayout()
    onVerticalSpacingChanged: relayout()
    onRequestUpdate: relayout()
    Component.onCompleted: watchChildren()

    Item {
        id: container
        property real laidOutHeight: 0
        property int rowCount: 0
        anchors.fill: parent
        onChildrenChanged: root.watchChildren()
    }
}
