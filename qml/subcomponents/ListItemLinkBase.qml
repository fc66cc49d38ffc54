import QtQuick 2.15

// Ties a control to one field of one row of a list model.
Item {
    id: root
    property var model: null
    property int listItemIndex: -1
    // The row whose control area holds the link, or the link's parent.
    property var propertyRow: parent && parent.objectName === "childArea" && parent.parent ? parent.parent : parent
    property var trackedValue
    property string trackedValueName: ""

    visible: false

    function write(value) {
        if (!model || trackedValueName === "")
            return false
        model.setDataAtIndex(listItemIndex, trackedValueName, value)
        if (model.update)
            model.update(listItemIndex)
        return true
    }
}
