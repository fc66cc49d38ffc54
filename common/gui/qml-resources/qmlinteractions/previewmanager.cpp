/*
 * Stores the preview's view and focus values and leaves out the signal when a value has not
 * changed, so repeated writes cause no further updates.
 */
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"

PreviewManager::PreviewManager(QObject *parent)
    : QObject(parent)
{
}

QString PreviewManager::engraveString() const
{
    return tr("Engrave");
}

QString PreviewManager::vectorString() const
{
    return tr("Vector");
}

void PreviewManager::setVideoDisplay(int value)
{
    if (value == video)
        return;
    video = value;
    emit doNothing();
}

// With setControl false the level is stored without a signal, which lets a caller record a level
// without asking for a focus change.
void PreviewManager::setFocusLevelLeft(int level, bool setControl)
{
    if (level == leftFocus)
        return;
    leftFocus = level;
    if (setControl)
        emit signal_changeLeftFocus(level);
}

void PreviewManager::setFocusLevelRight(int level, bool setControl)
{
    if (level == rightFocus)
        return;
    rightFocus = level;
    if (setControl)
        emit signal_changeRightFocus(level);
}

void PreviewManager::setIsViewingVideo(bool viewVideo)
{
    if (viewVideo == viewingVideo)
        return;
    viewingVideo = viewVideo;
    emit doNothing();
}

void PreviewManager::setShrinkPreview(bool value)
{
    if (value == shrink)
        return;
    shrink = value;
    emit doNothing();
}
