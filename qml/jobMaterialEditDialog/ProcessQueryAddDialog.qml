import QtQuick 2.15

// Creates a new process of a job-settings set from a selection rule.
ProcessQueryEditDialog {
    addingNewQuery: true
}
