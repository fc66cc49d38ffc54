import QtQuick 2.15

// The settings of a material's process; `forceProcessType` shows them as a
// process of that type whatever the stored type.
ProcessSettingsValues {
    id: root
    property var itemModel: null
    property alias forceProcessType: root.forcedProcessType
}
