/*
 * Holds the preview and camera state that QML binds to and passes its requests on. A request slot
 * only emits its signal: nothing is stored, and with no receiver connected nothing happens. The
 * stored values have setters that compare first, and the view properties share one change signal,
 * while each focus level has its own.
 */
#pragma once

#include <QObject>
#include <QRect>

// The scene's handle on the job preview and the overhead camera view
// ("preview" in QML): requests go out as signals the main window handles.
class PreviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int previewError READ previewError NOTIFY doNothing)
    Q_PROPERTY(QRect totalPreviewBounds READ totalPreviewBounds NOTIFY doNothing)
    Q_PROPERTY(QRect totalCamBounds READ totalCamBounds NOTIFY doNothing)
    Q_PROPERTY(QRect previewBounds READ previewBounds NOTIFY doNothing)
    Q_PROPERTY(QRect camViewBounds READ camViewBounds NOTIFY doNothing)
    Q_PROPERTY(bool isViewingVideo READ isViewingVideo WRITE setIsViewingVideo NOTIFY doNothing)
    Q_PROPERTY(int videoDisplay READ videoDisplay WRITE setVideoDisplay NOTIFY doNothing)
    Q_PROPERTY(bool shrinkPreview READ shrinkPreview WRITE setShrinkPreview NOTIFY doNothing)
    Q_PROPERTY(int focusLevelLeft READ focusLevelLeft WRITE setFocusLevelLeft NOTIFY signal_changeLeftFocus)
    Q_PROPERTY(int focusLevelRight READ focusLevelRight WRITE setFocusLevelRight NOTIFY signal_changeRightFocus)

public:
    explicit PreviewManager(QObject *parent = nullptr);

    int previewError() const { return error; }
    QRect totalPreviewBounds() const { return totalPreview; }
    QRect totalCamBounds() const { return totalCam; }
    QRect previewBounds() const { return preview; }
    QRect camViewBounds() const { return camView; }
    bool isViewingVideo() const { return viewingVideo; }
    int videoDisplay() const { return video; }
    // Shrinking applies only while the video is viewed: with shrink at its initial true and
    // viewingVideo false this gives false, and turning the video on makes it true without another
    // call.
    bool shrinkPreview() const { return shrink && viewingVideo; }
    int focusLevelLeft() const { return leftFocus; }
    int focusLevelRight() const { return rightFocus; }

    Q_INVOKABLE QString engraveString() const;
    Q_INVOKABLE QString vectorString() const;

signals:
    // Shared change signal of the properties without one of their own; one emit makes QML read
    // each bound one of them again.
    void doNothing();
    void signal_startPreview();
    void signal_showPreview();
    void signal_cancelPreview();
    void signal_startOverheadPreview();
    void signal_requestOverheadFocuses();
    void signal_requestFocusUpdateXML();
    void signal_requestFocusRestore();
    void signal_changeLeftFocus(int focus);
    void signal_changeRightFocus(int focus);

public slots:
    void setVideoDisplay(int value);
    void setFocusLevelLeft(int level, bool setControl);
    // The property's WRITE goes through this one-argument form, so a level set from QML is also
    // signalled to the control.
    void setFocusLevelLeft(int level) { setFocusLevelLeft(level, true); }
    void setFocusLevelRight(int level, bool setControl);
    void setFocusLevelRight(int level) { setFocusLevelRight(level, true); }
    void requestFocusLevel() { emit signal_requestOverheadFocuses(); }
    void requestFocusUpdateXML() { emit signal_requestFocusUpdateXML(); }
    void restoreFocus() { emit signal_requestFocusRestore(); }
    void startPreview() { emit signal_startPreview(); }
    void showPreview() { emit signal_showPreview(); }
    void cancelPreview() { emit signal_cancelPreview(); }
    void startOverheadPreview() { emit signal_startOverheadPreview(); }
    void setIsViewingVideo(bool viewVideo);
    // Changes the stored wish only; shrinkPreview() still answers false until the video is viewed.
    void setShrinkPreview(bool shrinkPreview);

private:
    QRect preview, camView, totalPreview, totalCam;
    bool viewingVideo = false;
    bool shrink = true;
    int video = 0;
    int error = 0;
    // Starts at 0, so a first call with level 0 changes nothing and emits nothing.
    int leftFocus = 0;
    int rightFocus = 0;
};
