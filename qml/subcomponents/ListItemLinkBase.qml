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

    // Writes the tracked field, or the named one (links serving several).
    function write(value, fieldName) {
        var name = fieldName === undefined ? trackedValueName : fieldName
        if (!model || name === "")
            return false
        model.setDataAtIndex(listItemIndex, name, value)
        if (model.update)
            model.update(listItemIndex)
        return true
    }
}
