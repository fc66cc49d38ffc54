import QtQuick 2.15

// The full settings of one process of a job: its laser values or hatch list,
// written to the process as the operator changes them.
ProcessSettingsValues {
    id: root
    property var itemModel: null
    property var svgDoc: null
    property bool allowTimeEstimation: false
    property bool isBasicEngraveType: false
    property bool hasLoadedGlobalValues: false
    property bool compressed: false
}
