/*
 * Keeps the state that a display item and the editing tools share about one shown document, and
 * announces changes through the signals named in the Q_PROPERTY entries so that bound views can
 * follow. Pointer positions are recorded in both view and scene coordinates, while slots take the
 * changes to interaction, selection, snaps, marks and view. Several getters combine more than one
 * field, so a change to one input can alter several properties. View, scene and inch positions are
 * all plain QPointF, so callers must track which space a point is in. Nodes are held as raw
 * pointers, the document and reference lines through shared ones.
 */
#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"
#include "common/gui/ui_overrides/zreferenceline.h"
#include "common/origincorners.h"
#include "common/previewtypes.h"
#include "common/svg/nodes/snode.h"

#include <QImage>
#include <QLineF>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVariant>

#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

class SNode;
class SvgDoc;
class QTouchEvent;

// The whole view and edit state of one job display: document, scale and
// scroll position, machine table, selection, snapping, pointer state,
// camera images, reference lines and registration marks. GUI thread only.
class GraphicsDisplayInfo : public QObject
{
    Q_OBJECT
public:
    // One value is current at a time, and the data that goes with it travels separately in a
    // QVariant. Code that reads interactionData() therefore has to look at the mode first to know
    // which type to unpack.
    enum MouseInteractionMode {
        INTERACTION_NONE = 0,
        INTERACTION_MOVE_ITEMS = 1,
        INTERACTION_SELECTION_HANDLE = 2,
        INTERACTION_MOVE_REFERENCE = 3,
        INTERACTION_RUBBER_BAND = 4,
        INTERACTION_PAN = 5,
        INTERACTION_TOUCH_PAN_ZOOM = 6,
        INTERACTION_CREATE_CONSTRUCTION_LINE = 7,
        INTERACTION_MOVE_GRAB_POINT = 8,
        INTERACTION_MOVE_CONSTRUCTION_NODE = 9,
    };
    Q_ENUM(MouseInteractionMode)

    enum ItemSelectionHandle {
        // The eight edge and corner handles run clockwise from the top left, so the opposite one
        // is (handle + 4) % 8: TOP_LEFT 0 gives BOTTOM_RIGHT 4, and RIGHT 3 gives LEFT 7. CENTER,
        // ROTATE and NONE lie outside that ring and need their own case before such arithmetic.
        // Renumbering or inserting a value breaks the relation.
        HANDLE_TOP_LEFT = 0,
        HANDLE_TOP = 1,
        HANDLE_TOP_RIGHT = 2,
        HANDLE_RIGHT = 3,
        HANDLE_BOTTOM_RIGHT = 4,
        HANDLE_BOTTOM = 5,
        HANDLE_BOTTOM_LEFT = 6,
        HANDLE_LEFT = 7,
        HANDLE_CENTER = 8,
        HANDLE_ROTATE = 9,
        HANDLE_NONE = -1,
    };
    Q_ENUM(ItemSelectionHandle)

    enum UserMode { MODE_NO_INTERACTION = 0, MODE_PAN_ONLY = 1, MODE_FULL_EDIT = 2 };
    Q_ENUM(UserMode)

    struct Snap {
        QPointF point;
        double radius = 1.0;
        // Gives Snap a value comparison, which also lets two whole SnapList vectors be compared
        // with ==. SnapAngle declares no such operator, so angle lists can't be compared that way.
        bool operator==(const Snap &o) const;
    };
    struct SnapAngle {
        QLineF line;
        double angle = 0.0;
    };
    using SnapList = std::vector<Snap>;
    using SnapAngleList = std::vector<SnapAngle>;
    using ReferenceMap = QMap<int, std::shared_ptr<ZReferenceLine>>;

    // Check found before using the other members. A miss leaves the defaults, and those look like
    // a real hit at (0, 0) with radius 1, because the origin is a valid scene point.
    struct PointSnapResult {
        Snap entry;
        QPointF candidate;
        bool found = false;
    };
    // As with point snaps, found is what tells a miss from a hit. A correction of 0 is no
    // substitute, since an angle that already lies exactly on a snap angle needs no correction
    // either.
    struct AngleSnapResult {
        QLineF line;
        double angle = 0.0;
        double correction = 0.0;
        bool found = false;
    };

    // What the display item records of every pointer event.
    struct PointerState {
        bool hovering = false;
        bool pressed = false;
        Qt::MouseButtons pressButtons = Qt::NoButton;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // Positions are kept in view and scene form because the mapping can change between two
        // events. If the view pans or zooms during a drag, the scene point under the original
        // press can't be worked out later from pressView and the new transform.
        QPointF pressView, pressScene;
        QPointF currentView, currentScene;
        // The previous position next to the current one lets a tool work with the step since the
        // last recorded move, currentScene - previousScene, as well as the whole drag,
        // currentScene - pressScene.
        QPointF previousView, previousScene;
        QPointF hoverEnterView, hoverEnterScene;
        QPointF hoverView, hoverScene;
        QPointF previousHoverView, previousHoverScene;
        // Touch
        bool touchActive = false;
        int touchPoints = 0;
        QPointF touchStartView, touchStartScene, touchView, touchScene, touchPreviousView, touchPreviousScene;
        // The spans start at 1 rather than 0, so a zoom ratio such as touchSpan / touchStartSpan
        // is defined and neutral (1 / 1 = 1) before a touch has been recorded.
        double touchStartSpan = 1.0, touchSpan = 1.0, touchPreviousSpan = 1.0;
    };

    // A binding is refreshed only by the signal named after NOTIFY, so a property computed from
    // several fields needs that signal whenever one of its inputs changes the result. For example,
    // selectionRect, its inch form and the angles share selectionRectChanged, but selectionCenter
    // listens to selectionCenterChanged alone, and a rectangle change that moves the center has to
    // raise both.
    Q_PROPERTY(bool canInteractWithArtwork READ canInteractWithArtwork WRITE setCanInteractWithArtwork NOTIFY canInteractWithArtworkChanged)
    Q_PROPERTY(MouseInteractionMode interaction READ interaction NOTIFY interactionChanged)
    Q_PROPERTY(UserMode userMode READ userMode WRITE setUserMode NOTIFY userModeChanged)
    Q_PROPERTY(bool isPanOnlyTemp READ isPanOnlyTemp NOTIFY isPanOnlyModeChanged)
    Q_PROPERTY(PreviewTypes::Preview_Tools tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(QRectF selectionRect READ selectionRect NOTIFY selectionRectChanged)
    Q_PROPERTY(QRectF selectionRectInInches READ selectionRectInInches NOTIFY selectionRectChanged)
    Q_PROPERTY(double selectionAngle READ selectionAngle NOTIFY selectionRectChanged)
    Q_PROPERTY(double negativeWrappedSelectionAngle READ negativeWrappedSelectionAngle NOTIFY selectionRectChanged)
    Q_PROPERTY(QPointF selectionCenter READ selectionCenter WRITE setSelectionCenter NOTIFY selectionCenterChanged)
    Q_PROPERTY(bool hasSelectedItems READ hasSelectedItems NOTIFY selectedItemsChanged)
    Q_PROPERTY(bool canUngroup READ canUngroup NOTIFY selectedItemsChanged)
    Q_PROPERTY(bool canGroup READ canGroup NOTIFY selectedItemsChanged)
    Q_PROPERTY(bool snappingEnabled READ snappingEnabled WRITE setSnappingEnabled NOTIFY snappingEnabledChanged)
    Q_PROPERTY(QRectF itemBounds READ itemBounds NOTIFY itemBoundsChanged)
    Q_PROPERTY(bool canSelectRegistrationMarks READ canSelectRegistrationMarks WRITE setCanSelectRegistrationMarks NOTIFY canSelectRegistrationMarksChanged)
    Q_PROPERTY(QVariantList registrationMarksInInches READ registrationMarksInInchesVariant NOTIFY registrationMarksChanged)
    Q_PROPERTY(int registrationMarkCount READ registrationMarkCount NOTIFY registrationMarksChanged)
    Q_PROPERTY(int selectedRegistrationMark READ selectedRegistrationMark WRITE setSelectedRegistrationMark NOTIFY selectedRegistrationMarkChanged)
    Q_PROPERTY(bool hasSelectedRegistrationMark READ hasSelectedRegistrationMark NOTIFY selectedRegistrationMarkChanged)
    Q_PROPERTY(QPointF selectedRegistrationMarkPoint READ selectedRegistrationMarkPoint NOTIFY selectedRegistrationMarkChanged)
    Q_PROPERTY(QPointF selectedRegistrationMarkInInches READ selectedRegistrationMarkInInches NOTIFY selectedRegistrationMarkChanged)
    Q_PROPERTY(bool registrationMarkSelectionIncrements READ registrationMarkSelectionIncrements WRITE setRegistrationMarkSelectionIncrements NOTIFY registrationMarkSelectionIncrementsChanged)
    Q_PROPERTY(double sceneScale READ sceneScale WRITE setSceneScale NOTIFY sceneScaleChanged)
    Q_PROPERTY(QPointF sceneTopLeft READ sceneTopLeft WRITE setSceneTopLeft NOTIFY sceneTopLeftChanged)
    Q_PROPERTY(QTransform transform READ transform NOTIFY transformChanged)
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(double mouseInvalidPos READ mouseInvalidPos CONSTANT)
    Q_PROPERTY(QPointF mousePosOnScene READ mousePosOnScene NOTIFY mousePosOnSceneChanged)
    Q_PROPERTY(QPointF mousePosInInches READ mousePosInInches NOTIFY mousePosInInchesChanged)
    Q_PROPERTY(QRectF machineTableRect READ machineTableRect WRITE setMachineTableRect NOTIFY machineTableRectChanged)
    Q_PROPERTY(QPointF machineTableOrigin READ machineTableOrigin WRITE setMachineTableOrigin NOTIFY machineTableOriginChanged)
    Q_PROPERTY(QPointF machineTableOriginOffset READ machineTableOriginOffset NOTIFY machineTableOriginOffsetChanged)
    Q_PROPERTY(QImage backgroundImage READ backgroundImage WRITE setBackgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(bool showBackgroundImage READ showBackgroundImage WRITE setShowBackgroundImage NOTIFY showBackgroundImageChanged)
    Q_PROPERTY(bool hasHighResolutionImage READ hasHighResolutionImage NOTIFY hasHighResolutionImageChanged)
    Q_PROPERTY(bool svgDocIsLoaded READ svgDocIsLoaded NOTIFY svgDocChanged)
    Q_PROPERTY(QPointF svgResolution READ svgResolution NOTIFY svgDocChanged)
    Q_PROPERTY(double svgResolutionAverage READ svgResolutionAverage NOTIFY svgDocChanged)
    Q_PROPERTY(bool allowHighContrast READ allowHighContrast WRITE setAllowHighContrast NOTIFY allowHighContrastChanged)
    Q_PROPERTY(bool showHighContrast READ showHighContrast NOTIFY showHighContrastChanged)
    Q_PROPERTY(int centeringMode READ centeringMode WRITE setCenteringMode NOTIFY centeringModeChanged)
    Q_PROPERTY(bool centeringModeOn READ centeringModeOn NOTIFY centeringModeChanged)
    Q_PROPERTY(QPointF centeringCustomPos READ centeringCustomPos WRITE setCenteringCustomPos NOTIFY centeringCustomPosChanged)
    Q_PROPERTY(QPointF centeringOffset READ centeringOffset WRITE setCenteringOffset NOTIFY centeringOffsetChanged)

    explicit GraphicsDisplayInfo(QObject *parent = nullptr);
    // Lets the creator choose the two flags up front. Construction-line support has no setter,
    // property or change signal in this class, so outside code picks it here and views can't
    // follow a later change to it.
    GraphicsDisplayInfo(bool canInteractWithArtwork, bool constructionLines, QObject *parent = nullptr);

    // The zoom limits are public so that code computing a scale elsewhere can clamp to the same
    // bounds. They span a factor of 5000 (100 / 0.02), and the lower one is above zero, which
    // keeps a division by a scale within the range defined.
    static constexpr double minimumScale = 0.02;
    static constexpr double maximumScale = 100.0;
    // The marker value is also exposed as the CONSTANT property mouseInvalidPos, which has no
    // change signal. It must therefore stay the same for the lifetime of the object, or bindings
    // would go on comparing against the old number.
    static double invalidCoordinate();
    static QPointF invalidPoint();

    // Properties
    bool canInteractWithArtwork() const;
    MouseInteractionMode interaction() const { return interactionMode; }
    const QVariant &interactionData() const { return interactionValue; }
    const ZUndo::CommandId &interactionId() const { return interactionCommandId; }
    UserMode userMode() const;
    bool isPanOnlyTemp() const { return panOnlyTemp; }
    PreviewTypes::Preview_Tools tool() const { return currentTool; }
    bool constructionLinesEnabled() const { return constructionLines; }
    // While the selection is temporary this reports an empty rectangle even though selRect may
    // hold one, so bound views see no selection frame. Code that needs the geometry regardless,
    // for instance in the middle of a gesture, has to ask storedSelectionRect().
    QRectF selectionRect() const { return selectionTemporary ? QRectF() : selRect; }
    QRectF storedSelectionRect() const { return selRect; }
    bool isSelectionTemporary() const { return selectionTemporary; }
    QRectF selectionRectInInches() const;
    // Hidden in the same way as the rectangle: with selAngle at 30 and the temporary flag set,
    // this returns 0 while storedSelectionAngle() still returns 30. Mixing a stored rectangle with
    // this angle would lose the rotation.
    double selectionAngle() const { return selectionTemporary ? 0.0 : selAngle; }
    double storedSelectionAngle() const { return selAngle; }
    double negativeWrappedSelectionAngle() const;
    QPointF selectionCenter() const;
    QPointF relativeSelectionCenter() const { return relativeCenter; }
    bool hasSelectedItems() const { return !selected.empty(); }
    bool canUngroup() const;
    // Grouping needs at least two nodes, so an empty selection and a single node both give false.
    bool canGroup() const { return selected.size() > 1; }
    bool snappingEnabled() const { return snapping; }
    // This and the two getters below return references to the live lists, whose contents change
    // with the next set or clear call. Copy the list if it has to outlast one; allSnaps() already
    // returns a list of its own.
    const SnapList &snaps() const { return snapList; }
    const SnapList &tempSnaps() const { return tempSnapList; }
    const SnapAngleList &angleSnaps() const { return angleSnapList; }
    SnapList allSnaps() const;
    const std::vector<QPointF> &lastKnownPointsOfInterest() const { return pointsOfInterest; }
    QRectF itemBounds() const { return bounds; }
    bool canSelectRegistrationMarks() const { return canSelectMarks; }
    const std::vector<QPointF> &registrationMarks() const { return marks; }
    std::vector<QPointF> registrationMarksInInches() const;
    // Whether these marks (scene units) are the ones shown, in any order.
    bool showsRegistrationMarks(const std::vector<QPointF> &list) const;
    // Static, so it works on the given list alone and can also order marks that aren't the
    // displayed ones. It returns a new vector and leaves its argument untouched.
    static std::vector<QPointF> orderedRegistrationMarks(const std::vector<QPointF> &list);
    // The same marks in a form that QML can iterate, as the property system doesn't know a
    // std::vector of points by itself. C++ callers can use the typed version above and skip the
    // boxing into QVariant.
    QVariantList registrationMarksInInchesVariant() const;
    // The cast to int keeps comparisons with a mark index signed. Compared directly with the
    // unsigned size, the "none" index -1 would turn into a huge number.
    int registrationMarkCount() const { return int(marks.size()); }
    int selectedRegistrationMark() const { return selectedMark; }
    // Checks both ends, so an index left over from a longer list doesn't count as selected. With
    // three marks, index 2 passes while 3 and -1 fail. Test this before using selectedMark to
    // index into marks.
    bool hasSelectedRegistrationMark() const { return selectedMark >= 0 && selectedMark < int(marks.size()); }
    QPointF selectedRegistrationMarkPoint() const;
    QPointF selectedRegistrationMarkInInches() const;
    bool registrationMarkSelectionIncrements() const { return markIncrements; }
    const std::vector<QPointF> &previousRegistrationMarks() const { return previousMarks; }
    double sceneScale() const { return scale; }
    QPointF sceneTopLeft() const { return topLeft; }
    // Returns the cached matrix instead of building one from scale and topLeft. Code that writes
    // those fields directly must refresh viewTransform through updateTransform(), or drawing and
    // mapping would disagree with the reported scale.
    QTransform transform() const { return viewTransform; }
    double resolution() const { return res; }
    double mouseInvalidPos() const { return invalidCoordinate(); }
    QPointF mousePosOnScene() const { return mouseScene; }
    QPointF mousePosInInches() const { return mouseInches; }
    QRectF machineTableRect() const { return tableRect; }
    QPointF machineTableOrigin() const { return tableOrigin; }
    // Position of the table's top left corner as seen from the table origin: a corner at (10, 20)
    // and an origin at (4, 5) give (6, 15). It depends on both fields, so its change signal is due
    // when either of them moves relative to the other.
    QPointF machineTableOriginOffset() const { return tableRect.topLeft() - tableOrigin; }
    QImage backgroundImage() const { return bgImage; }
    // True only when the flag is set and there are pixels to draw, so writing true to the property
    // can still read back as false. With the flag left on, loading a first image flips this
    // result, which means showBackgroundImageChanged matters for image changes as well as for the
    // flag.
    bool showBackgroundImage() const { return showBg && !bgImage.size().isEmpty(); }
    bool hasHighResolutionImage() const;
    const QImage &highResolutionImage() const { return highResImage; }
    // Unlike highResolutionImageRect(), this is an integer rectangle in pixels. It has to be read
    // together with highResolutionDpi() and must not be mixed with scene coordinates.
    QRect highResolutionImagePixelRect() const { return highResRect; }
    double highResolutionDpi() const { return highResDpi; }
    QRectF highResolutionImageRect() const;
    bool svgDocIsLoaded() const { return doc != nullptr; }
    // The returned pointer shares ownership, so a caller that keeps it holds the old document in
    // memory even after another one has been set here.
    std::shared_ptr<SvgDoc> svgDoc() const { return doc; }
    QPointF svgResolution() const;
    double svgResolutionAverage() const;
    bool allowHighContrast() const { return highContrast; }
    // Depends on three inputs: the permission flag, the show flag and a non-empty image. Clearing
    // the background image therefore ends high contrast although allowHighContrast() still returns
    // true.
    bool showHighContrast() const { return highContrast && showBackgroundImage(); }
    int centeringMode() const { return centerMode; }
    bool centeringModeOn() const { return centerMode != 0; }
    QPointF centeringCustomPos() const { return centerCustom; }
    QPointF centeringOffset() const { return centerOffset; }

    // Returns the live set without a copy. Don't loop over it while calling slots that add or
    // remove nodes, since that invalidates the iterators; selectedItemSet() gives a copy that can
    // be walked during such changes.
    const std::unordered_set<SNode *> &selectedSet() const { return selected; }
    Q_INVOKABLE QVariant selectedItems() const;
    std::unordered_set<SNode *> selectedItemSet() const { return selected; }
    // The result is sorted by pointer address, not by position in the document. Code that cares
    // about drawing order has to establish it separately.
    std::set<SNode *> selectedItemChildren(bool includeWhiteNodes) const;

    // Mapping between scene and view.
    QPointF mapToView(const QPointF &p) const;
    // The overloads are chosen by argument type alone. Rectangles have differently named
    // functions, which also keeps a QRectF from being converted silently to a QPolygonF and taking
    // the polygon overload.
    QLineF mapToView(const QLineF &l) const;
    QPainterPath mapToView(const QPainterPath &p) const;
    QPolygonF mapToView(const QPolygonF &p) const;
    QRectF mapRectToView(const QRectF &r) const;
    QPointF mapToScene(const QPointF &p) const;
    QLineF mapToScene(const QLineF &l) const;
    QPolygonF mapToScene(const QPolygonF &p) const;
    QRectF mapRectToScene(const QRectF &r) const;

    // Pointer state, written by the display item.
    PointerState &pointer() { return pointerState; }
    const PointerState &pointer() const { return pointerState; }
    bool startHover(const QPointF &view);
    void updateHover(const QPointF &view);
    bool stopHover();
    void commitHover();
    void startMousePress(const QPointF &view, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void updateMouseMove(const QPointF &view, Qt::KeyboardModifiers modifiers);
    void stopMousePress(const QPointF &view, Qt::KeyboardModifiers modifiers);
    void commitMouseMove();
    bool startTouch(const QList<QPointF> &points, Qt::KeyboardModifiers modifiers);
    void updateTouch(const QList<QPointF> &points, Qt::KeyboardModifiers modifiers);
    bool stopTouch(const QList<QPointF> &points);
    void commitTouch();

    // Selection geometry
    QPolygonF selectionPolygon() const;
    QRectF selectedItemsBoundingRect() const;
    std::vector<QPointF> selectedGrabPoints() const;
    std::vector<SNode *> constructionLineNodes() const;
    static QPointF locationOfRectCorner(OriginCorners::Origin_Corners corner, const QRectF &rect,
                                        const QPointF &originOffset, double rotationRadians);
    std::vector<QPointF> selectionLocations() const;
    SnapList selectionLocationSnaps() const;

    // Snapping
    PointSnapResult findPointSnap(const std::vector<QPointF> &points, const SnapList &entries, double tolerance) const;
    QPointF pointSnapOffset(const std::vector<QPointF> &points, const SnapList &entries, double tolerance);
    AngleSnapResult findAngleSnap(double angle, const SnapAngleList &entries, double tolerance) const;
    double angleSnapCorrection(double angle, const SnapAngleList &entries, double tolerance) const;
    double scaleSnapFactor(const QPointF &delta, const QPointF &point, const SnapList &entries, double tolerance);
    // Pass the construction lines being dragged as the excluded set. Otherwise a line would be
    // offered its own geometry as a target and could stick to where it already is.
    SnapList constructionSnaps(const std::unordered_set<SNode *> &exclude) const;
    SnapAngleList constructionAngleSnaps(const std::unordered_set<SNode *> &exclude) const;
    // For every construction line not excluded and every point, the point of
    // the line's segment nearest to it, with the given radius.
    SnapList constructionSnapsNear(const std::vector<QPointF> &points, const std::unordered_set<SNode *> &exclude,
                                   double radius = 1.0) const;
    // Where the line through the two points crosses each construction line's
    // segment (radius 2).
    SnapList constructionSnapsAlong(const QPointF &from, const QPointF &to) const;

    // Reference lines
    std::shared_ptr<ZReferenceLine> reference(int id) const;
    // Copies the map but not the lines. The entries are shared pointers, so changing a
    // ZReferenceLine through the copy changes the one used here, while adding or removing entries
    // affects only the copy.
    ReferenceMap references() const { return referenceLines; }
    void setReferences(const ReferenceMap &map);
    int getReferenceAxis(int id) const;
    double getReferencePos(int id) const;
    void setReferencePos(int id, double value);
    // Inside the definition a parameter called bounds hides the field of the same name, so the
    // item bounds would have to be reached as this->bounds or through itemBounds().
    void setReferencePos(int id, const QPointF &pos, const QRectF &bounds);
    bool hasAllReferences() const;
    QRectF referencesRect() const;
    void updateReferences(QRectF rect);
    void updatePageReferences();

signals:
    void canInteractWithArtworkChanged(bool value);
    // The enum is spelled with its class name even inside the class, because string-based
    // connections compare argument types as text, and a short form would not match the qualified
    // one.
    void interactionChanged(GraphicsDisplayInfo::MouseInteractionMode mode);
    void userModeChanged();
    void isPanOnlyModeChanged(bool value);
    void toolChanged(PreviewTypes::Preview_Tools tool);
    void selectionRectChanged();
    void selectionCenterChanged();
    void selectedItemsChanged();
    void itemBoundsChanged();
    void snappingEnabledChanged(bool value);
    void snapsChanged();
    void tempSnapsChanged();
    void angleSnapsChanged();
    void canSelectRegistrationMarksChanged(bool value);
    void registrationMarksChanged();
    void selectedRegistrationMarkChanged(int index);
    void registrationMarkSelectionIncrementsChanged(bool value);
    void previousRegistrationMarksChanged();
    void sceneScaleChanged(double scale);
    void sceneTopLeftChanged(QPointF topLeft);
    void transformChanged(QTransform transform);
    void resolutionChanged(double resolution);
    void mousePosOnSceneChanged(QPointF pos);
    void mousePosInInchesChanged(QPointF pos);
    void machineTableRectChanged(QRectF rect);
    void machineTableOriginChanged(QPointF origin);
    void machineTableOriginOffsetChanged();
    void backgroundImageChanged(QImage image);
    void hasBackgroundImageChanged(bool value);
    void showBackgroundImageChanged(bool value);
    void highResolutionImageBufferChanged(QImage image);
    void hasHighResolutionImageChanged(bool value);
    void svgDocChanged(std::shared_ptr<SvgDoc> doc);
    // Emitting without an argument sends a null rectangle, so receivers need to handle an empty
    // area as well as a real one.
    void requestViewUpdate(QRectF updateArea = QRectF());
    void allowHighContrastChanged(bool value);
    void showHighContrastChanged(bool value);
    void referencesUpdated();
    void flashPendingHighResolutionImageIndicator(QRectF rect, bool isGeneratedRoi);
    void flashPulsingHighResolutionIndicator(QPointF center);
    void requestOverlayUpdate(QRectF updateArea = QRectF());
    void centeringModeChanged(int mode);
    void centeringCustomPosChanged(QPointF pos);
    void centeringOffsetChanged(QPointF offset);

public slots:
    // Modes
    void setCanInteractWithArtwork(bool value);
    // Leaving out the data passes an invalid QVariant. Unpacking that with value<T>() gives a
    // default-constructed T, so a reader expecting a node pointer gets null and has to check for
    // it.
    void setInteraction(GraphicsDisplayInfo::MouseInteractionMode mode, const QVariant &data = QVariant());
    void updateInteractionData(const QVariant &data);
    void setUserMode(GraphicsDisplayInfo::UserMode mode);
    void setIsPanOnlyTemp(bool value);
    void setTool(PreviewTypes::Preview_Tools tool);
    // Selection geometry
    void setSelectionRect(const QRectF &rect, double angle, bool isTemporary);
    void updateSelectionRectAndAngle();
    void updateSelectionRect();
    void setSelectionAngle(double angle);
    void setRelativeSelectionCenter(const QPointF &center);
    void setSelectionCenter(const QPointF &center);
    // Selection set
    void setSelectedItem(SNode *item);
    void setSelectedItems(const std::unordered_set<SNode *> &items);
    // This slot and its remove counterpart each have a single-node and a set overload. A
    // connection by member pointer therefore has to select one, for example with qOverload, or it
    // won't compile.
    void addToSelectedItems(SNode *item);
    void addToSelectedItems(const std::unordered_set<SNode *> &items);
    void removeFromSelectedItems(SNode *item);
    void removeFromSelectedItems(const std::unordered_set<SNode *> &items);
    void toggleInSelectedItems(SNode *item);
    void standardItemSelection(SNode *item, bool toggleAndCombine);
    void clearSelectedItems();
    // Snapping
    void setSnappingEnabled(bool value);
    void setSnaps(const GraphicsDisplayInfo::SnapList &list);
    void clearSnaps();
    void setTempSnaps(const GraphicsDisplayInfo::SnapList &list);
    void clearTempSnaps();
    void clearAllSnaps();
    void setAngleSnaps(const GraphicsDisplayInfo::SnapAngleList &list);
    void clearLastKnownPointsOfInterest();
    void clearSnapInformation();
    // Registration marks
    void clearRegistrationMarkInfo();
    void setCanSelectRegistrationMarks(bool value);
    void setRegistrationMarks(const std::vector<QPointF> &list);
    void clearRegistrationMarks();
    void setSelectedRegistrationMark(int index);
    void clearSelectedRegistrationMark();
    void selectFirstRegistrationMark();
    void selectLastRegistrationMark();
    void selectNextRegistrationMark();
    void setRegistrationMarkSelectionIncrements(bool value);
    void setPreviousRegistrationMarks(const std::vector<QPointF> &list);
    void clearPreviousRegistrationMarks();
    void pushPreviousRegistrationMark(const QPointF &mark);
    void pushPreviousRegistrationMarkInInches(const QPointF &mark);
    void popPreviousRegistrationMark();
    // View
    void setSceneScale(double value);
    void setSceneTopLeft(const QPointF &point);
    void translateSceneTopLeft(const QPointF &delta);
    // Takes both values in one call, so a combined zoom and pan needn't pass through a state where
    // the new scale is paired with the old corner.
    void setSceneScaleAndTopLeft(double value, const QPointF &point);
    void setSceneScaleAnchored(double value, const QPointF &viewAnchor);
    void setResolution(double value);
    void clearResolution();
    void updateTransform();
    // Pointer
    void setMousePosOnScene(const QPointF &pos);
    void setMousePosInInches(const QPointF &pos);
    void setMousePosFromScene(const QPointF &scenePos);
    void clearMousePos();
    // Table
    void setMachineTableRect(const QRectF &rect, bool updatePageReferences = true);
    void setMachineTableOrigin(const QPointF &origin);
    // Images
    void setBackgroundImage(const QImage &image);
    void clearBackgroundImage();
    void setShowBackgroundImage(bool value);
    void pushHighResolutionImage(const QRect &rect, const QImage &image, double dpi);
    void clearHighResolutionImageBuffer(int type = 0, const QRect &roi = QRect());
    // Document
    void setSvgDoc(std::shared_ptr<SvgDoc> document);
    void clearSvgDoc();
    void updateItemBounds();
    void setAllowHighContrast(bool value);
    void adjustMarginsToExtents();
    // Centering
    void setCenteringMode(int mode);
    void setCenteringCustomPos(const QPointF &pos);
    void setCenteringOffset(const QPointF &offset);

private:
    void construct();
    static bool pointsFuzzyEqual(const QPointF &a, const QPointF &b);

    bool canInteract = false;
    bool constructionLines = false;
    PointerState pointerState;
    MouseInteractionMode interactionMode = INTERACTION_NONE;
    QVariant interactionValue;
    ZUndo::CommandId interactionCommandId;
    UserMode storedUserMode = MODE_PAN_ONLY;
    // Held apart from storedUserMode, so a passing pan-only state can begin and end without
    // overwriting the mode that was set.
    bool panOnlyTemp = false;
    PreviewTypes::Preview_Tools currentTool = PreviewTypes::ToolSelection;

    // These raw pointers keep no node alive. A node has to leave this set before it is deleted, or
    // later selection queries would follow a dangling pointer.
    std::unordered_set<SNode *> selected;
    QRectF selRect;
    double selAngle = 0.0;
    // Starts as true, so a new object reports an empty selection rectangle and an angle of 0 until
    // a rectangle is stored as not temporary.
    bool selectionTemporary = true;
    QPointF relativeCenter{0.5, 0.5};

    bool snapping = true;
    SnapList snapList, tempSnapList;
    SnapAngleList angleSnapList;
    std::vector<QPointF> pointsOfInterest;

    bool canSelectMarks = false;
    std::vector<QPointF> marks;
    // An index into marks, with -1 for no selection. It is tied to the order of that vector, so
    // replacing or reordering the marks can leave it pointing at a different one.
    int selectedMark = -1;
    bool markIncrements = true;
    std::vector<QPointF> previousMarks;
    ReferenceMap referenceLines;

    double scale = 1.0;
    QPointF topLeft;
    QTransform viewTransform;
    double res = 72.0;
    QPointF mouseScene;
    QPointF mouseInches;
    QRectF tableRect;
    QPointF tableOrigin;
    QRectF bounds;

    QImage bgImage;
    bool showBg = true;
    QImage highResImage;
    QRect highResRect;
    // Zero until a value is stored, so converting pixels by dividing by it is meaningful only
    // while there is a high-resolution image.
    double highResDpi = 0.0;
    bool highResHasImage = false;
    bool highContrast = false;

    std::shared_ptr<SvgDoc> doc;

    int centerMode = 0;
    QPointF centerCustom;
    QPointF centerOffset;
};

// Interaction data of the construction-line tool: the line being created
// (null before its first step) and its start point; a line and one of its
// grab points.
using ConstructionStart = std::pair<SNode *, QPointF>;
using GrabPointRef = std::pair<SNode *, int>;

// These declarations let a QVariant carry the types, which is how interaction data reaches the
// tools. They have to stand outside the class at namespace scope. The two pair types need their
// aliases because the preprocessor would split std::pair<SNode *, int> at the comma and pass the
// macro two arguments.
Q_DECLARE_METATYPE(GraphicsDisplayInfo::SnapList)
Q_DECLARE_METATYPE(SNode *)
Q_DECLARE_METATYPE(ConstructionStart)
Q_DECLARE_METATYPE(GrabPointRef)
Q_DECLARE_METATYPE(GraphicsDisplayInfo::SnapAngleList)
