import QtQuick 2.15

// One page of the add-machine wizard.
Item {
    property bool canProceed: false
    property bool isLastPage: false
    property string nextButtonText: ""
    signal nextButtonClicked()
    signal finished()

    function next() {
        if (!canProceed)
            return
        nextButtonClicked()
        if (isLastPage)
            finished()
    }
}
