import QtQuick.Controls 2.15

// A plain button group; image buttons join it through their exclusiveGroup.
ButtonGroup {
    exclusive: true
}
