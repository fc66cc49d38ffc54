/*
 * Gives QML and C++ one object through which to show and edit a drawing: bindings read its
 * properties, while invokable methods and slots start the work. A load runs through a parser
 * thread held by a weak pointer and ends in finalizeLoadSvg, which takes the document and its
 * backup bytes. Input arrives either as Qt events on the item or through the passAlong slots, and
 * the private routing helpers work in view coordinates. Several properties share one notify
 * signal, so the state behind them has to be consistent before that signal is emitted.
 */
#pragma once

#include "common/origincorners.h"

#include <QColor>
#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>
#include <QTransform>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>

// Forward declarations are enough here because these types appear only as pointers or inside smart
// pointers. Code that calls into a layer, the info object or a document must include the full
// header itself.
class GraphicsDisplayInfo;
class QMenu;
class QmlProcessModel;
class RulerGraphicsView;
class SNode;
class SvgDoc;
class SvgParserThread;
class ZGraphicsBackground;
class ZGraphicsOverlay;
class ZGraphicsView;

// The Qt Quick item that shows one job document and lets the operator edit
// it: owns the view state, creates the rulers and the three painted layers,
// loads documents on a parser thread, routes pointer events to the layers,
// and offers the editing, zoom and shortcut operations.
class GraphicsDisplay : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(GraphicsDisplayInfo *info READ infoPointer CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY svgChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool currentPageIgnored READ currentPageIgnored NOTIFY currentPageIgnoredChanged)
    Q_PROPERTY(bool viewRulers READ viewRulers WRITE setViewRulers NOTIFY viewRulersChanged)
    Q_PROPERTY(int rulerSize READ rulerSize WRITE setRulerSize NOTIFY rulerSizeChanged)
    Q_PROPERTY(int scrollSize READ scrollSize NOTIFY nothingChanged)
    Q_PROPERTY(QPointF svgResolution READ svgResolution NOTIFY svgChanged)
    Q_PROPERTY(bool svgLoaded READ svgLoaded NOTIFY svgChanged)
    Q_PROPERTY(double svgProgress READ svgProgress NOTIFY svgProgressChanged)
    Q_PROPERTY(QRectF viewportArea READ viewportArea NOTIFY viewportAreaChanged)
    Q_PROPERTY(QRectF visibleArea READ visibleArea NOTIFY visibleAreaChanged)
    Q_PROPERTY(QRectF visibleAreaInInches READ visibleAreaInInches NOTIFY visibleAreaChanged)
    Q_PROPERTY(QPointF visibleAreaCenter READ visibleAreaCenter NOTIFY visibleAreaChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(double nominalZoomMargins READ nominalZoomMargins WRITE setNominalZoomMargins NOTIFY nominalZoomMarginsChanged)
    Q_PROPERTY(double fitZoomMargins READ fitZoomMargins WRITE setFitZoomMargins NOTIFY fitZoomMarginsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)

public:
    // Values count up from 0, so ActionCopy is 0, ActionRedo 8, ActionRedoSecond 9 and
    // ActionTemporaryPan 17. Inserting an action in the middle renumbers those after it, which
    // matters wherever the number rather than the name is kept.
    enum ShortcutAction {
        ActionCopy = 0, ActionCut, ActionPaste, ActionPasteInPlace, ActionDelete, ActionSelectAll,
        ActionDeselectAll, ActionUndo, ActionRedo, ActionRedoSecond, ActionGroup, ActionUngroup,
        ActionDuplicate, ActionMoveLeft, ActionMoveRight, ActionMoveUp, ActionMoveDown, ActionTemporaryPan,
    };
    // Registers the enum with the meta-object system, so its names can be used from QML and turned
    // into strings. It has to follow the enum's definition.
    Q_ENUM(ShortcutAction)

    // How long a new load or the item's destruction waits for a parser that
    // was asked to stop; a parser still running afterwards deletes itself
    // when it ends.
    static constexpr int parserStopWaitMs = 2000;
    // A reader of the job store: its thread's wakeup and its database connection.
    static constexpr int kDescriptorsForAStoreRead = 6;

    // The two flags have no defaults, so QML cannot instantiate this class directly. A type to be
    // created from QML needs a subclass with a default constructor that supplies them.
    GraphicsDisplay(bool canInteractWithArtwork, bool constructionLines, QQuickItem *parent = nullptr);
    ~GraphicsDisplay() override;

    // Returns a shared owner, so the info object stays alive for a caller that outlives the
    // display.
    std::shared_ptr<GraphicsDisplayInfo> displayInfo() const { return info; }
    // Raw pointer for the QML property; it does not extend the object's life. The property is
    // CONSTANT, so bindings do not notice a replacement, and info must keep pointing to the same
    // object once QML has read it.
    GraphicsDisplayInfo *infoPointer() const { return info.get(); }
    // The layer and ruler accessors hand out the raw members, which are null until the layers have
    // been created.
    ZGraphicsView *contentLayer() const { return view; }
    ZGraphicsOverlay *selectionLayer() const { return overlay; }
    ZGraphicsBackground *backgroundLayer() const { return background; }
    RulerGraphicsView *horizontalRuler() const { return rulerH; }

    int pageCount() const;
    int currentPage() const;
    bool currentPageIgnored() const;
    bool viewRulers() const { return rulersShown; }
    void setViewRulers(bool value);
    int rulerSize() const { return rulerPixels; }
    void setRulerSize(int value);
    // Fixed value. Its property names nothingChanged as notifier because QML warns about bindings
    // to properties that are neither CONSTANT nor notifying.
    int scrollSize() const { return 17; }
    QPointF svgResolution() const;
    // QML learns of a change through svgChanged, not through a signal of its own, so code that
    // changes loaded has to emit that one.
    bool svgLoaded() const { return loaded; }
    double svgProgress() const { return progress; }
    QRectF viewportArea() const;
    QRectF visibleArea() const;
    QRectF visibleAreaInInches() const;
    // Computed afresh from visibleArea at each call, so there is no second value to keep in step.
    // An area at (10, 20) sized 100 by 50 gives (60, 45).
    QPointF visibleAreaCenter() const { return visibleArea().center(); }
    double leftPadding() const { return paddingLeft; }
    double rightPadding() const { return paddingRight; }
    double topPadding() const { return paddingTop; }
    double bottomPadding() const { return paddingBottom; }
    double nominalZoomMargins() const { return nominalMargins; }
    double fitZoomMargins() const { return fitMargins; }
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    // Is -1 until an id has been set.
    int jobDataId() const { return dataId; }
    QByteArray backupData() const { return backup; }
    // Tests whether the thread object is still tracked, not whether it is running: a thread that
    // has ended but is neither deleted nor cleared from the pointer still counts as parsing.
    bool isParsing() const { return !parser.isNull(); }

    // Keyed by key sequence, so a sequence can stand for one action only, while the same action
    // may appear under several sequences. It is static and returned by reference, so displays
    // share one table.
    static const std::map<QKeySequence, ShortcutAction> &shortcutTable();
    static QKeySequence shortcutForAction(ShortcutAction action);
    // The context menu as it would open now (the caller owns it).
    QMenu *buildContextMenu();

    // Both invokable and virtual: a call from QML also reaches a subclass's override.
    Q_INVOKABLE virtual void clear();
    // A subclass that overrides just one of the two loadSvg overloads hides the other by name,
    // unless it adds a using declaration.
    virtual void loadSvg(const QByteArray &data, const QTransform &transform);
    virtual void loadSvg(const QByteArray &data, const QTransform &transform, bool clearFirst);
    // Inside the function the parameter hides the getter of the same name; the stored id is
    // dataId.
    Q_INVOKABLE virtual void loadSvgFromDatabase(int jobDataId);
    Q_INVOKABLE virtual void loadSvgFromString(const QString &contents, bool clearFirst = true);
    // Both arguments come by value. The shared pointer keeps the document alive after the loader
    // lets go of it, and the byte array shares its data rather than copying it.
    virtual void finalizeLoadSvg(std::shared_ptr<SvgDoc> doc, QByteArray backup);
    // Whether the operator is told of parts a drawing loaded here had left
    // out (not where the drawing is one shown elsewhere already).
    virtual bool tellsWhatIsLeftOut() const { return true; }
    Q_INVOKABLE virtual void showPage(int page);

    Q_INVOKABLE void loadTableSize(const QSizeF &tableSize, const QPointF &tableOrigin, bool updatePageReferences = true);
    Q_INVOKABLE void loadTempTableSize(const QSizeF &tableSize);
    // Lets QML pass two plain numbers without building a size first; the argument count selects
    // the overload.
    Q_INVOKABLE void loadTempTableSize(double tableWidth, double tableHeight);
    Q_INVOKABLE void clearTempTableSize();
    Q_INVOKABLE QByteArray svgData() const;
    Q_INVOKABLE QByteArray originalSvgData() const;
    Q_INVOKABLE bool svgDocIsDirtyFromOriginal() const;
    Q_INVOKABLE double maxSvgWidthInInches() const;
    Q_INVOKABLE double maxSvgHeightInInches() const;
    // A query despite its verb: it is const and returns the page's flag, while setIgnorePage
    // changes it.
    Q_INVOKABLE bool ignorePage(int page) const;
    Q_INVOKABLE void setIgnorePage(int page, bool ignore);
    Q_INVOKABLE void copyBackgroundImage();
    Q_INVOKABLE void setBackgroundImageAndTable(const QImage &backgroundImage, double ppi);
    Q_INVOKABLE void refreshDisplay();

    // Zoom and visible area
    Q_INVOKABLE double calculateNominalZoom();
    // Nominal and fit zoom each have their own margin setting, nominalMargins and fitMargins, so
    // changing one leaves the other's framing alone. Both start at 25.
    Q_INVOKABLE void zoomToNominal();
    Q_INVOKABLE void zoomToFit();
    Q_INVOKABLE void setZoom(double zoom);
    // Returns a scene point, which setSceneCenter accepts, so a caller can inspect or adjust the
    // centre before applying it.
    Q_INVOKABLE QPointF sceneCenterEnsureSvgVisibleAtZoom(double zoom, double padding);
    Q_INVOKABLE QPointF sceneCenterEnsureOnTableInches(double minDistFromEdgeInches);
    Q_INVOKABLE void setSceneCenter(const QPointF &sceneCenter);
    // The rotation is in radians, so a quarter turn is about 1.5708, not 90. To switch off the
    // resolution adjustment a caller has to spell out the offset and rotation before it, even when
    // both are zero.
    Q_INVOKABLE QPointF locationOfRectCorner(OriginCorners::Origin_Corners corner, const QRectF &rect,
                                             const QPointF &originOffset = QPointF(), double rotationRadians = 0,
                                             bool adjustForSvgResolution = true) const;
    // The corner functions for QML, which hands corners over as numbers.
    Q_INVOKABLE QPointF cornerLocation(int corner, const QRectF &rect, const QPointF &originOffset,
                                       double rotationRadians) const;
    // The number must be a value of OriginCorners::Origin_Corners. The new corner comes before the
    // rectangle here, unlike in cornerLocation, which has no such argument.
    Q_INVOKABLE void setCornerLocation(int corner, const QPointF &newCorner, const QRectF &rect,
                                       const QPointF &originOffset, double rotationRadians, double accuracy);
    // Takes the same arguments as setWidthOfSelection, except that the corner is a plain number
    // for QML.
    Q_INVOKABLE void setSelectionWidthAt(int corner, double newWidth, double accuracy, bool proportionalScale);
    Q_INVOKABLE void setSelectionHeightAt(int corner, double newHeight, double accuracy, bool proportionalScale);

signals:
    void nothingChanged();
    // Notifies pageCount, svgResolution and svgLoaded together. Directly connected handlers read
    // the getters during the emission, so the three must already hold their new values.
    void svgChanged();
    void svgBackupChanged();
    void mousePositionChanged();
    void rulerSizeChanged();
    void viewportAreaChanged(QRectF area);
    // Notifies visibleArea, visibleAreaInInches and visibleAreaCenter, so a single emission
    // refreshes bindings to each of them.
    void visibleAreaChanged(QRectF area);
    // Carries the area for C++ receivers; the property of similar name is notified by
    // visibleAreaChanged instead.
    void visibleAreaInInchesChanged(QRectF areaInInches);
    void flashPendingHighResolutionImageIndicator(QRectF rect, bool isGeneratedRoi);
    void flashPulsingHighResolutionIndicator(QPointF center);
    // The set has no order and holds raw node pointers, so a receiver should use them while the
    // nodes still exist. A queued connection would deliver them later.
    void itemsHaveBeenPasted(std::unordered_set<SNode *> items, int fromJobDataId);
    void viewRulersChanged(bool value);
    void currentPageChanged();
    void currentPageIgnoredChanged();
    void svgProgressChanged();
    void leftPaddingChanged(double value);
    void rightPaddingChanged(double value);
    void topPaddingChanged(double value);
    void bottomPaddingChanged(double value);
    void nominalZoomMarginsChanged(double value);
    void fitZoomMarginsChanged(double value);
    void moveItemsToSelection(std::unordered_set<SNode *> items, int processIndex);
    void backgroundColorChanged();
    void borderColorChanged();

public slots:
    void updateViewGeometries();
    void frameUpdateReceived();
    // As a slot it can be connected to a signal sent from the parser thread; a queued connection
    // then runs it on the item's own thread.
    void setSvgProgress(double value);
    void setLeftPadding(double value);
    void setRightPadding(double value);
    void setTopPadding(double value);
    void setBottomPadding(double value);
    void setNominalZoomMargins(double value);
    void setFitZoomMargins(double value);
    // The model is kept in a QPointer, so it is not owned here, and its deletion leaves null
    // instead of a dangling pointer.
    void registerProcessModel(QmlProcessModel *model);
    void clearProcessModel();
    // Not an override: the class does not hook QQuickItem's own geometry callback, so this has to
    // be connected or called. The new rectangle comes first.
    void centralGeometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry);
    void relayVisibleAreaChanges();

    // Pointer routing for QML items lying above the display.
    bool passAlongHoverMoveEvent(const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A press takes the set of buttons held, a release the single button let go, and a move no
    // button at all.
    bool passAlongMousePressEvent(const QPointF &position, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool passAlongMouseMoveEvent(const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool passAlongMouseReleaseEvent(const QPointF &position, Qt::MouseButton button,
                                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool passAlongHoverEnterEvent(const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // True when a hover was in progress and has now ended.
    bool passAlongHoverLeaveEvent();
    // Touch points (positions in the item) of a touch begin, update or end.
    bool passAlongTouchPressEvent(const QVariantList &points, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool passAlongTouchMoveEvent(const QVariantList &points, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool passAlongTouchReleaseEvent(const QVariantList &points);

    // Editing
    void moveSelectionsInView(double dx, double dy);
    // Scene distances do not depend on the zoom, view distances do: at a scale of 2, a step of 10
    // in the view covers 5 in the scene.
    void moveSelectionsInScene(double dx, double dy);
    // The factors are relative and the centre stays put. With sx 2 and a centre at x 10, a point
    // at x 15 moves to 20.
    void scaleSelections(double sx, double sy, const QPointF &center);
    // True means horizontal. The two wrappers below fix the direction, so they can be connected to
    // a signal such as QAction::triggered, whose checked flag would otherwise arrive as this
    // argument.
    void flipSelection(bool horizontal);
    void flipSelectionHorizontally() { flipSelection(true); }
    void flipSelectionVertically() { flipSelection(false); }
    // Turns by a difference, whereas setSelectionAngle is given the angle to reach.
    void rotateSelections(double deltaRadians);
    void selectAllItems();
    void deselectAllItems();
    void groupSelectedItems();
    void ungroupSelectedItems();
    void copyToClipboard();
    void cutToClipboard();
    void duplicate();
    // Connected directly to QAction::triggered, the checked flag would be taken as pasteInPlace
    // instead of the default.
    void pasteFromClipboard(bool pasteInPlace = false);
    void pasteInPlaceFromClipboard() { pasteFromClipboard(true); }
    void deleteSelectedItems();
    void setLocationOfRectCorner(OriginCorners::Origin_Corners corner, const QPointF &newCorner, const QRectF &rect,
                                 const QPointF &originOffset, double rotationRadians, double accuracy);
    void setWidthOfSelection(OriginCorners::Origin_Corners corner, double newWidth, double accuracy,
                             bool proportionalScale);
    void setHeightOfSelection(OriginCorners::Origin_Corners corner, double newHeight, double accuracy,
                              bool proportionalScale);
    void setSelectionAngle(double newAngle, double accuracy);
    void showContextMenu(const QPoint &screenPos);

protected:
    // Qt Quick delivers key events to the item with active focus, so shortcuts handled here depend
    // on focus being in the display.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Qt calls this when the item loses the mouse grab, which can happen without a release event.
    // A drag still in progress has to be ended from here.
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    // Covers movement with no button held; mouseMoveEvent gets movement after an accepted press.
    // Qt sends hover events only once the item has been set to accept them.
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

    bool interactionAllowed() const;
    // The parser member can track one thread, so a running parser has to be stopped before
    // startParser replaces the pointer; otherwise nothing here could still ask it to stop.
    void stopParser();
    void startParser(SvgParserThread *thread);
    std::shared_ptr<SvgDoc> newDocument();

    // Shared with callers of displayInfo and open to subclasses.
    std::shared_ptr<GraphicsDisplayInfo> info;

private:
    bool routeHoverMove(const QPointF &viewPos);
    bool routeHoverEnter(const QPointF &viewPos);
    bool routeHoverLeave();
    bool routeTouch(QEvent::Type type, const QList<QPointF> &viewPoints, Qt::KeyboardModifiers modifiers);
    bool routePress(const QPointF &viewPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    bool routeMove(const QPointF &viewPos, Qt::KeyboardModifiers modifiers);
    // Besides the view position it takes a whole-pixel screen position, the form showContextMenu
    // needs.
    bool routeRelease(const QPointF &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                      const QPoint &screenPos);
    // Event and passAlong positions are in item coordinates and the route helpers expect view
    // coordinates, so each position must be converted exactly once.
    QPointF toView(const QPointF &itemPos) const;
    bool insideContent(const QPointF &viewPos) const;
    // A private member template, so its definition can stay in the source file that uses it; it
    // must be visible wherever it is instantiated.
    template <typename F>
    bool offerToLayers(F call);
    QRectF paddedArea() const;
    double maxSvgExtentInInches(bool horizontal) const;
    // One routine for both directions, with the flag choosing width or height, so the corner,
    // accuracy and proportional rules stay the same for the two.
    void setExtentOfSelection(bool horizontal, OriginCorners::Origin_Corners corner, double newExtent, double accuracy,
                              bool proportionalScale);

    QSizeF tableSize;
    QPointF tableOrigin;
    // Negative sides make this an invalid QSizeF, which tells "no temporary size" apart from a
    // size of zero.
    QSizeF tempTableSize{-1, -1};
    RulerGraphicsView *rulerH = nullptr;
    RulerGraphicsView *rulerV = nullptr;
    RulerGraphicsView *rulerCorner = nullptr;
    ZGraphicsView *view = nullptr;
    ZGraphicsBackground *background = nullptr;
    ZGraphicsOverlay *overlay = nullptr;
    // Weak on purpose: a parser may delete itself, and QPointer then becomes null where a raw
    // pointer would dangle. It does not delete the thread either.
    QPointer<SvgParserThread> parser;
    bool loaded = false;
    // Whether the shown drawing was ever open for edits here: only then can
    // the shared undo stack hold commands on its nodes.
    bool editableEver = false;
    bool mayHoldUndoCommands();
    double progress = 0.0;
    QByteArray backup;
    double nominalZoom = 1.0;
    bool rulersShown = true;
    int rulerPixels = 30;
    // Returned by jobDataId; -1 stands for no id set.
    int dataId = -1;
    // The drawing being read is placed by its loader (the camera's overlay),
    // not by a transform of its own.
    bool placedByLoader = false;
    double paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    double nominalMargins = 25, fitMargins = 25;
    QPointer<QmlProcessModel> processModel;
};
