/*
 * Shows a drawing on a machine table with rulers and turns pointer, touch and key input into edits
 * that can be undone. Rulers and layers share one GraphicsDisplayInfo, which holds the document,
 * the selection, the zoom and the pointer state. A drawing is parsed on a thread;
 * finalizeLoadSvg() then evens out its units and placements and publishes it through info. Input
 * is mapped to the view, written into info and offered to overlay, view and background in turn.
 * Edits become commands on the shared undo stack, which is cleared before the nodes they point to
 * go away.
 */
#include "common/gui/ui_overrides/graphicsdisplay.h"

#include <functional>

#include "common/database/processes/qmlprocessmodel.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/rulergraphicsview.h"
#include "common/gui/ui_overrides/zgraphicsbackground.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/deletecommand.h"
#include "common/gui/undo-commands/groupcommand.h"
#include "common/gui/undo-commands/movecommand.h"
#include "common/gui/undo-commands/pastecommand.h"
#include "common/gui/undo-commands/transformcommand.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/messages/messagedialog.h"
#include "common/printing/leftouttold.h"
#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/documentremap.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgparserthread.h"
#include "common/utilities/common/heaprelease.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/utilities/point/pointcomparison.h"

#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QQuickWindow>
#include <QTouchEvent>

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// The keys of an event as one sequence (key code with its modifiers; the
// keypad flag is left out so that keypad arrows act like the arrow keys).
QKeySequence sequenceOf(const QKeyEvent *event)
{
    const int modifiers = int(event->modifiers() & ~Qt::KeypadModifier);
    return QKeySequence(event->key() | modifiers);
}

// The drawing, a page set or page placed by a transform or an offset of its
// own hands that placement down to what it holds (and to its clip): the
// editor picks, frames and moves the parts of a page in the page's
// coordinates, which are then those of the drawing, where the page shows
// them. What is drawn and printed stays where it was. Definitions are not
// drawn where they stand (what uses them was placed when it was read), and
// construction lines are not held by the drawing: both are left alone.
void handPlacementDown(SNode *holder)
{
    if (!holder)
        return;
    const QTransform placement = holder->localTransform();
    if (placement.isIdentity())
        return;
    // A pure shift can be added to a child's offset; a scaling, turn or shear has to be multiplied
    // into its transform. In Qt's order the left factor acts first, so child times holder places
    // the child within the holder and then the holder where it stood.
    const bool shiftOnly = placement.type() <= QTransform::TxTranslate;
    for (SNode *child : holder->getChildren()) {
        if (!child || child->getType() == SNode::TypeDefs)
            continue;
        // A shape writes its offset into its outline, where its own clip
        // would not follow: a clipped part takes the shift in its transform.
        if (shiftOnly && !child->getClipPath())
            child->setOffset(child->getOffset() + QPointF(placement.dx(), placement.dy()));
        else
            child->setPlacement(child->localTransform() * placement, QPointF());
    }
    if (const QPainterPath *clip = holder->getClipPath())
        holder->setClipPath(placement.map(*clip));
    // Cleared last, once the children and the clip have taken it over: a placement left here would
    // act on them a second time.
    holder->setPlacement(QTransform(), QPointF());
}

// A drawing whose view box is stretched over its page unevenly counts its
// user units one width across and another down. The editor takes the
// drawing's units for its scene units, in which a click, a frame, a drag,
// a turn and the inches of the fields are as long across as down: such a
// drawing is brought to units as wide as they are tall (the finer of its
// two) by a scaling of its content, which the drawing's own placement then
// hands down like any other, of its page clips and of its construction
// lines. What is drawn and printed stays where it was. Units that differ
// by less than a part in ten thousand (a view box rounded when it was
// written) are left as they are, and with them the drawing.
void makeUnitsSquare(SvgDoc *doc)
{
    const double sx = doc->scaleX(), sy = doc->scaleY();
    // The scales are divisors further down. Zero, negative, infinite and not-a-number values fail
    // these tests and leave the drawing as it was read.
    if (!(sx > 0 && sy > 0 && std::isfinite(sx) && std::isfinite(sy))
        || std::abs(sx - sy) <= 1e-4 * std::max(sx, sy))
        return;
    // With 96 units to the inch across and 72 down, finer is 72 and the content is scaled by 72/96
    // = 0.75 across and by 1 down, so that an inch takes 72 units both ways.
    const double finer = std::min(sx, sy);
    const QTransform square = QTransform::fromScale(finer / sx, finer / sy);
    DocumentRemap::remap(doc, square);
}

} // namespace

GraphicsDisplay::GraphicsDisplay(bool canInteractWithArtwork, bool constructionLines, QQuickItem *parent)
    : QQuickItem(parent), info(std::make_shared<GraphicsDisplayInfo>(canInteractWithArtwork, constructionLines))
{
    // One svgChanged runs on through currentPageChanged to currentPageIgnoredChanged, so a new
    // document also refreshes what is bound to the page and to its ignore mark.
    connect(this, &GraphicsDisplay::svgChanged, this, &GraphicsDisplay::currentPageChanged);
    connect(this, &GraphicsDisplay::currentPageChanged, this, &GraphicsDisplay::currentPageIgnoredChanged);
    setObjectName(QStringLiteral("GraphicsDisplay"));
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setFlag(QQuickItem::ItemIsFocusScope, true);
    setActiveFocusOnTab(true);

    // Rulers and layers are made before the connections and the first layout below, which use
    // them. They are all given the same info, so a zoom or a selection set there is common to
    // them.
    rulerH = new RulerGraphicsView(info, 1, this);
    rulerV = new RulerGraphicsView(info, 2, this);
    rulerCorner = new RulerGraphicsView(info, 0, this);
    view = new ZGraphicsView(info, this);
    background = new ZGraphicsBackground(info, this);
    overlay = new ZGraphicsOverlay(info, this);

    connect(view, &ZGraphicsView::geometryHasChanged, this, &GraphicsDisplay::centralGeometryChanged);
    connect(this, &GraphicsDisplay::flashPendingHighResolutionImageIndicator, overlay,
            &ZGraphicsOverlay::flashPendingHighResolutionImageIndicator);
    connect(this, &GraphicsDisplay::flashPulsingHighResolutionIndicator, overlay,
            &ZGraphicsOverlay::flashPulsingHighResolutionIndicator);

    // Laid out once by hand, since the signals connected next report changes only.
    updateViewGeometries();
    connect(this, &GraphicsDisplay::rulerSizeChanged, this, &GraphicsDisplay::updateViewGeometries);
    connect(this, &GraphicsDisplay::viewRulersChanged, this, &GraphicsDisplay::updateViewGeometries);
    connect(this, &QQuickItem::widthChanged, this, &GraphicsDisplay::updateViewGeometries);
    connect(this, &QQuickItem::heightChanged, this, &GraphicsDisplay::updateViewGeometries);

    auto *i = info.get();
    connect(i, &GraphicsDisplayInfo::svgDocChanged, this, &GraphicsDisplay::svgChanged);
    connect(i, &GraphicsDisplayInfo::resolutionChanged, this, [this] {
        // A negative width of tempTableSize means that no temporary table is in force. The table's
        // rectangle is kept in scene units, inches times resolution, so the remembered size has to
        // be worked out anew here.
        if (tempTableSize.width() < 0)
            loadTableSize(tableSize, tableOrigin);
        zoomToNominal();
    });
    connect(i, &GraphicsDisplayInfo::transformChanged, this, [this] { emit viewportAreaChanged(viewportArea()); });
    connect(i, &GraphicsDisplayInfo::transformChanged, this, &GraphicsDisplay::relayVisibleAreaChanges);
    connect(i, &GraphicsDisplayInfo::machineTableRectChanged, this, &GraphicsDisplay::relayVisibleAreaChanges);
    connect(i, &GraphicsDisplayInfo::machineTableOriginChanged, this, &GraphicsDisplay::relayVisibleAreaChanges);
    connect(i, &GraphicsDisplayInfo::userModeChanged, this, &GraphicsDisplay::deselectAllItems);
    connect(i, &GraphicsDisplayInfo::toolChanged, this, &GraphicsDisplay::deselectAllItems);
    connect(i, &GraphicsDisplayInfo::flashPendingHighResolutionImageIndicator, this,
            &GraphicsDisplay::flashPendingHighResolutionImageIndicator);
    connect(i, &GraphicsDisplayInfo::flashPulsingHighResolutionIndicator, this,
            &GraphicsDisplay::flashPulsingHighResolutionIndicator);
    connect(this, &QQuickItem::visibleChanged, this, &GraphicsDisplay::relayVisibleAreaChanges);
    // Called for its side effect, not for its answer: it remembers that the mode once allowed
    // interaction, so that commands from that time are still cleared after the display has been
    // switched to no interaction.
    connect(info.get(), &GraphicsDisplayInfo::userModeChanged, this, [this] {
        if (info->svgDoc())
            mayHoldUndoCommands();
    });

    loadTableSize(QSizeF(0, 0), QPointF(0, 0), true);
    clear();
}

GraphicsDisplay::~GraphicsDisplay()
{
    stopParser();
    // Undo commands hold plain node pointers of the shown document, which may
    // die with this display: they must not outlive it on the shared stack.
    if (info->svgDoc() && mayHoldUndoCommands())
        UndoRedoManager::inst().clearUndoStack();
}

// ---------------------------------------------------------------- properties

int GraphicsDisplay::pageCount() const
{
    return info->svgDoc() ? info->svgDoc()->getPageCount() : 0;
}

int GraphicsDisplay::currentPage() const
{
    return info->svgDoc() ? info->svgDoc()->getCurrentPage() : 0;
}

bool GraphicsDisplay::currentPageIgnored() const
{
    return info->svgDoc() ? info->svgDoc()->ignorePage(info->svgDoc()->getCurrentPage()) : false;
}

void GraphicsDisplay::setViewRulers(bool value)
{
    if (value == rulersShown)
        return;
    rulersShown = value;
    emit viewRulersChanged(value);
}

void GraphicsDisplay::setRulerSize(int value)
{
    if (value == rulerPixels)
        return;
    rulerPixels = value;
    emit rulerSizeChanged();
}

QPointF GraphicsDisplay::svgResolution() const
{
    return info->svgDoc() ? info->svgDoc()->scale() : QPointF(0, 0);
}

// The padding and margin setters differ in names alone. A value equal to the old one within the
// tolerance is neither stored nor announced, which keeps bindings that feed each other from
// running in circles. Nothing is laid out here: the zoom methods read the new value the next time
// they run.
#define TALVEX_DOUBLE_SETTER(name, member, signal)                                                                     \
    void GraphicsDisplay::name(double value)                                                                           \
    {                                                                                                                  \
        if (MathUtil::fuzzyEqual(value, member))                                                                       \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal(value);                                                                                            \
    }
TALVEX_DOUBLE_SETTER(setLeftPadding, paddingLeft, leftPaddingChanged)
TALVEX_DOUBLE_SETTER(setRightPadding, paddingRight, rightPaddingChanged)
TALVEX_DOUBLE_SETTER(setTopPadding, paddingTop, topPaddingChanged)
TALVEX_DOUBLE_SETTER(setBottomPadding, paddingBottom, bottomPaddingChanged)
TALVEX_DOUBLE_SETTER(setNominalZoomMargins, nominalMargins, nominalZoomMarginsChanged)
TALVEX_DOUBLE_SETTER(setFitZoomMargins, fitMargins, fitZoomMarginsChanged)
#undef TALVEX_DOUBLE_SETTER

QColor GraphicsDisplay::backgroundColor() const
{
    return background->backgroundColor();
}

void GraphicsDisplay::setBackgroundColor(const QColor &color)
{
    if (background->setBackgroundColor(color))
        emit backgroundColorChanged();
}

QColor GraphicsDisplay::borderColor() const
{
    return overlay->borderColor();
}

void GraphicsDisplay::setBorderColor(const QColor &color)
{
    if (overlay->setBorderColor(color) && rulerH->setRulerColor(color) && rulerV->setRulerColor(color))
        emit borderColorChanged();
}

void GraphicsDisplay::setSvgProgress(double value)
{
    progress = value;
    emit svgProgressChanged();
}

void GraphicsDisplay::registerProcessModel(QmlProcessModel *model)
{
    // Lets go of the model registered before, so that its updates no longer arrive and the same
    // model registered twice is not connected twice.
    clearProcessModel();
    processModel = model;
    // Painted anew, the processes may hide a chosen part from the view (moved
    // into a process of the other kind than the view shows): it is let go,
    // as the next key would else delete, move or turn it unseen.
    if (model)
        connect(model, &QmlProcessModel::requestDisplayUpdate, this, [this] {
            if (info && info->hasSelectedItems())
                info->setSelectedItems(info->selectedItemSet());
        });
}

void GraphicsDisplay::clearProcessModel()
{
    if (processModel)
        disconnect(processModel, &QmlProcessModel::requestDisplayUpdate, this, nullptr);
    processModel = nullptr;
}

// ---------------------------------------------------------------- layout

void GraphicsDisplay::updateViewGeometries()
{
    const bool show = rulersShown && rulerPixels > 0;
    // The thickness of the rulers and the side of the corner between them; 0 when they are hidden,
    // which gives the layers the whole item. An item of 200 by 100 with 20 pixel rulers leaves the
    // layers 180 by 80 at (20, 20). Sizes are held at 0 or above for an item smaller than its
    // rulers.
    const double r = show ? rulerPixels : 0;
    for (auto *ruler : {rulerH, rulerV, rulerCorner})
        ruler->setVisible(show);
    rulerCorner->setPosition(QPointF(0, 0));
    rulerCorner->setSize(QSizeF(r, r));
    rulerV->setPosition(QPointF(0, r));
    rulerV->setSize(QSizeF(r, std::max(0.0, height() - r)));
    rulerH->setPosition(QPointF(r, 0));
    rulerH->setSize(QSizeF(std::max(0.0, width() - r), r));
    const QRectF content(r, r, std::max(0.0, width() - r), std::max(0.0, height() - r));
    for (QQuickItem *layer : std::initializer_list<QQuickItem *>{view, background, overlay}) {
        layer->setPosition(content.topLeft());
        layer->setSize(content.size());
    }
    // Overlay over view over background. The negative values keep all three below the rulers and
    // below children that QML adds, whose z is 0 unless they set it.
    view->setZ(-2);
    background->setZ(-3);
    overlay->setZ(-1);
}

void GraphicsDisplay::frameUpdateReceived()
{
    background->frameUpdateReceived();
    view->frameUpdateReceived();
    overlay->frameUpdateReceived();
}

void GraphicsDisplay::refreshDisplay()
{
    // Dropped before the repaint, which could otherwise show the old content from the cache.
    view->dropCachedContent();
    view->updateView(QRectF());
}

// ---------------------------------------------------------------- loading

std::shared_ptr<SvgDoc> GraphicsDisplay::newDocument()
{
    // The last reference may be let go inside one of the document's own signals or on the reader's
    // thread. deleteLater() puts the deletion off to the event loop of the thread the document
    // belongs to, where no call into it is still running.
    auto doc = std::shared_ptr<SvgDoc>(new SvgDoc(), [](SvgDoc *d) { d->deleteLater(); });
    connect(doc.get(), &SvgDoc::requestUpateSignal, info.get(), &GraphicsDisplayInfo::requestViewUpdate);
    return doc;
}

void GraphicsDisplay::stopParser()
{
    // Set back before the early return, so that clear() also leaves a display without a running
    // reader at nothing loaded and no progress.
    loaded = false;
    progress = 0.0;
    if (!parser)
        return;
    SvgParserThread *thread = parser;
    // Forgotten before the wait. A signal queued before the disconnect can still be delivered, and
    // the handlers of startParser() recognise it by its thread no longer being parser.
    parser = nullptr;
    disconnect(thread, nullptr, this, nullptr);
    thread->requestInterruption();
    thread->deleteWhenFinished();
    // The wait is bounded, so a reader that is slow to stop does not freeze the window for longer
    // than parserStopWaitMs. QThread::wait() returns true at once for a thread that was never
    // started, so a reader still waiting for its start is deleted here as well. Otherwise
    // deleteWhenFinished() has already left the deletion to the thread's end.
    if (thread->wait(QDeadlineTimer(parserStopWaitMs)) || thread->isFinished())
        thread->deleteLater();
    else
        qWarning() << "Svg parser did not stop in time; it is released when it ends.";
}

void GraphicsDisplay::startParser(SvgParserThread *thread)
{
    // Set before the connections, because the handlers compare their thread with parser. The
    // result of a reader that has been replaced must not be shown over the newer drawing.
    parser = thread;
    // With this as the context object, the handler runs on the display's thread and not on the
    // reader's, so it may change items and info.
    connect(thread, &SvgParserThread::parsingFinished, this,
            [this, thread](std::shared_ptr<SvgDoc> doc, QByteArray data) {
                if (thread != parser)
                    return;
                parser = nullptr;
                thread->deleteWhenFinished();
                // The reader may have ended before deleteWhenFinished() was called; it is then
                // deleted from here. A second deleteLater() for the same object does no harm.
                if (thread->isFinished())
                    thread->deleteLater();
                finalizeLoadSvg(doc, data);
            });
    connect(thread, &SvgParserThread::parsingAborted, this, [this, thread] {
        if (thread != parser)
            return;
        // Both answers are fetched before clear(), which goes through stopParser() and gives the
        // thread up for deletion.
        const bool tooLarge = thread->refusedAsTooLarge();
        const bool unreadable = thread->refusedAsUnreadable();
        clear();
        // Shown empty, the job would seem to have no drawing.
        if (tooLarge && tellsWhatIsLeftOut())
            MessageDialog::inst()->showMessage(
                QMessageBox::Warning, tr("Warning"),
                tr("The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.")
                    .arg(SvgParser::maxElements));
        else if (unreadable && tellsWhatIsLeftOut())
            MessageDialog::inst()->showMessage(
                QMessageBox::Warning, tr("Warning"),
                tr("The drawing of the job could not be read from the database. Another program may have removed "
                   "or replaced the database file. Close the job without saving it and open it again once the "
                   "database is back."));
    });
    connect(thread, &SvgParserThread::progressUpdated, this, &GraphicsDisplay::setSvgProgress);
    // Short of file descriptors the reader waits to start (a thread that
    // finds none ends the program), and the drawing is shown once it can be
    // read; the operator hears why it takes so long. A drawing asked for
    // meanwhile replaces it. A drawing of the job store opens the database
    // on the reader's thread, which takes some more.
    const QPointer<SvgParserThread> waiting(thread);
    // The functions below may be called after the reader is gone, so they hold the guarded
    // pointer, which then reads as null, and not the plain one.
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the drawing reader");
    start.descriptors = thread->readsTheJobStore() ? kDescriptorsForAStoreRead : ThreadStartWait::kForAThread;
    // False once the reader has been replaced, deleted or started, so that a start put off until
    // later is not made for a drawing that is no longer wanted.
    start.wanted = [this, waiting] { return waiting && waiting == parser && !waiting->isRunning() && !waiting->isFinished(); };
    start.start = [waiting] { ThreadStartWait::startThread(waiting); };
    start.stillShort = [] {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be "
               "read."));
        return true;
    };
    ThreadStartWait::start(this, std::move(start));
}

void GraphicsDisplay::clear()
{
    if (auto doc = info->svgDoc()) {
        doc->setDeleted(true);
        // The undo commands hold node pointers of the document going away.
        if (mayHoldUndoCommands())
            UndoRedoManager::inst().clearUndoStack();
    }
    // The selection points to nodes of the document, so it is emptied while info still holds that
    // document.
    info->clearSelectedItems();
    stopParser();
    info->clearSvgDoc();
}

void GraphicsDisplay::loadSvg(const QByteArray &data, const QTransform &transform)
{
    loadSvg(data, transform, true);
}

void GraphicsDisplay::loadSvg(const QByteArray &data, const QTransform &transform, bool clearFirst)
{
    // Without clearing, the drawing shown so far stays on screen until the new one is parsed, and
    // finalizeLoadSvg() swaps them. A reader still at work is stopped either way. If the new
    // drawing cannot be parsed, the old one goes too, as the abort handler calls clear().
    if (clearFirst)
        clear();
    else
        stopParser();
    dataId = -1;
    // A transform given by the caller has to stay on the root element: finalizeLoadSvg() then
    // neither moves the view box nor hands the root's placement down.
    placedByLoader = !transform.isIdentity();
    startParser(new SvgParserThread(newDocument(), data, transform));
}

void GraphicsDisplay::loadSvgFromDatabase(int jobDataId)
{
    clear();
    // A negative number stands for no stored drawing: the display is left empty and no reader is
    // started.
    if (jobDataId < 0)
        return;
    dataId = jobDataId;
    placedByLoader = false;
    startParser(new SvgParserThread(newDocument(), jobDataId, false, QTransform()));
}

void GraphicsDisplay::loadSvgFromString(const QString &contents, bool clearFirst)
{
    loadSvg(contents.toUtf8(), QTransform(), clearFirst);
}

void GraphicsDisplay::finalizeLoadSvg(std::shared_ptr<SvgDoc> doc, QByteArray backupBytes)
{
    // Undo commands hold node pointers of the document shown so far: a new
    // document makes them meaningless. A display without interaction (a
    // dialog's preview) makes no commands, and leaves the editor's alone.
    if (info->svgDoc() && info->svgDoc() != doc && mayHoldUndoCommands())
        UndoRedoManager::inst().clearUndoStack();
    // A drawing from outside the job store (a test grid's artwork) has no
    // pages: its content is shown as one page.
    if (doc && !doc->pageSet()) {
        // Collected first, because setParent() changes the child lists and the document's must not
        // change while it is walked. Definitions stay with the document, outside the page.
        std::vector<SNode *> content;
        for (SNode *child : doc->childList())
            if (child->getType() != SNode::TypeDefs)
                content.push_back(child);
        auto *set = new PageSetNode(doc.get());
        auto *page = new PageNode(false, set);
        for (SNode *child : content)
            child->setParent(page);
        doc->setPageCount(1);
    }
    if (doc && doc->pageSet()) {
        makeUnitsSquare(doc.get());
        // A drawing from another program may place everything by a
        // transform on its root element. Not one its loader placed there
        // (the camera's overlay over the camera's marks), which it moves
        // again.
        if (!placedByLoader) {
            DocumentRemap::moveViewBoxToOrigin(doc.get());
            handPlacementDown(doc.get());
        }
        // The outermost placement was handed down first. Each call moves a placement one level,
        // from the drawing to the page set, to the pages, to their parts; the other way round, the
        // placement of an outer level would come to rest on the pages.
        handPlacementDown(doc->pageSet());
        for (int i = 0; i < doc->getPageCount(); ++i)
            handPlacementDown(doc->page(i));
    }
    info->setSvgDoc(doc);
    // Without a document there is no page to show and nothing to zoom to, but the load still
    // counts as done and svgChanged is still sent.
    if (auto shown = info->svgDoc()) {
        backup = backupBytes;
        info->updatePageReferences();
        // From here on svgDocIsDirtyFromOriginal() answers true, even before anything has been
        // edited.
        if (!backupBytes.isEmpty())
            shown->hasOriginalJobData = true;
        emit svgBackupChanged();
        qDebug() << "Loaded svg file for print preview." << "Contains" << shown->sourceData.size() << "bytes of data."
                 << "Viewbox:" << shown->getViewBox();
        showPage(0);
        zoomToNominal();
        progress = 1.0;
    }
    loaded = true;
    // Sent once the page, the zoom and the loaded mark are set, so that listeners read the
    // finished state.
    emit svgChanged();
    // A drawing taken in part is not worked on or printed unawares: the
    // operator hears once what was left out of it.
    if (auto shown = info->svgDoc(); shown && shown->leftOut.any() && tellsWhatIsLeftOut()) {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            shown->leftOut.message(tr("Parts of the drawing could not be read and are left out of the job:")));
        // A print of the job's drawing as stored is not told of it again.
        LeftOutTold::note(dataId, shown->sourceData.text());
    }
    // The drawing shown before and the parser's working copies are released.
    HeapRelease::returnFreedSoon();
}

bool GraphicsDisplay::mayHoldUndoCommands()
{
    // Once true, it stays true. A display switched to no interaction may still have commands on
    // the stack from before, and their node pointers need clearing just the same. The mode is seen
    // only when this is called, which is why the constructor also calls it on a mode change.
    editableEver = editableEver || info->userMode() != GraphicsDisplayInfo::MODE_NO_INTERACTION;
    return editableEver;
}

void GraphicsDisplay::showPage(int page)
{
    auto doc = info->svgDoc();
    if (!doc)
        return;
    // The selected items belong to the page being left; kept, they could be moved or deleted
    // unseen.
    info->clearSelectedItems();
    doc->showPage(page);
    info->updatePageReferences();
    emit info->requestViewUpdate(QRectF());
    emit currentPageChanged();
}

bool GraphicsDisplay::ignorePage(int page) const
{
    // Without a document each page counts as ignored, whereas currentPageIgnored() then answers
    // false.
    return info->svgDoc() ? info->svgDoc()->ignorePage(page) : true;
}

void GraphicsDisplay::setIgnorePage(int page, bool ignore)
{
    if (!info->svgDoc())
        return;
    info->svgDoc()->setIgnorePage(page, ignore);
    emit currentPageIgnoredChanged();
}

// ---------------------------------------------------------------- table

void GraphicsDisplay::loadTableSize(const QSizeF &size, const QPointF &origin, bool updatePageReferences)
{
    // Size and origin are remembered in inches even while a temporary table is in force. They take
    // effect at once without one, and otherwise when clearTempTableSize() calls here again.
    tableSize = size;
    tableOrigin = origin;
    if (tempTableSize.width() >= 0)
        return;
    const double r = info->resolution();
    info->setMachineTableRect(QRectF(0, 0, size.width() * r, size.height() * r), updatePageReferences);
    info->setMachineTableOrigin(origin * r);
    zoomToNominal();
}

void GraphicsDisplay::loadTempTableSize(const QSizeF &size)
{
    // The same size given again returns before zoomToNominal(), so the operator's zoom and
    // position are kept.
    if (MathUtil::fuzzyEqual(size.width(), tempTableSize.width())
        && MathUtil::fuzzyEqual(size.height(), tempTableSize.height()))
        return;
    tempTableSize = size;
    const double r = info->resolution();
    info->setMachineTableRect(QRectF(0, 0, size.width() * r, size.height() * r), true);
    info->setMachineTableOrigin(QPointF(0, 0));
    zoomToNominal();
}

void GraphicsDisplay::loadTempTableSize(double w, double h)
{
    loadTempTableSize(QSizeF(w, h));
}

void GraphicsDisplay::clearTempTableSize()
{
    if (tempTableSize.width() < 0)
        return;
    // Marked as absent before the call below: loadTableSize() returns early as long as the
    // temporary width is 0 or more, and the remembered table would not come back.
    tempTableSize = QSizeF(-1, -1);
    loadTableSize(tableSize, tableOrigin);
}

void GraphicsDisplay::setBackgroundImageAndTable(const QImage &image, double ppi)
{
    if (ppi <= 0) {
        qWarning() << "Cannot show background image at non-positive pixels per inch:" << ppi;
        return;
    }
    // The table is rounded to whole inches: 2410 pixels at 100 to the inch give 24.1 and so a
    // table 24 inches wide. The image is stretched over that table, so its true scale follows from
    // image and table and may differ slightly from ppi.
    loadTempTableSize(std::round(image.width() / ppi), std::round(image.height() / ppi));
    info->setBackgroundImage(image);
}

void GraphicsDisplay::copyBackgroundImage()
{
    QImage image = info->backgroundImage();
    const QRectF table = info->machineTableRect();
    const double r = info->resolution();
    if (image.isNull() || table.width() <= 0 || table.height() <= 0 || r <= 0)
        return;
    // The table's width divided by the resolution is its width in inches. An image of 2400 pixels
    // over a 24 inch table has 100 pixels to the inch.
    double ppiX = image.width() / (table.width() / r), ppiY = image.height() / (table.height() / r);
    if (info->hasHighResolutionImage()) {
        const int dpi = int(info->highResolutionDpi());
        // The whole image is enlarged to the density of the fine one: at 300 dots, 2400 pixels
        // that were 100 to the inch become 7200.
        image = image.scaled(int(dpi * image.width() / ppiX), int(dpi * image.height() / ppiY), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Lives to the end of this block, so painting has ended before the image is marked and
        // handed to the clipboard.
        QPainter painter(&image);
        // The place of the fine image is taken relative to the table's corner and then brought
        // from scene units to pixels. At 300 dots and a resolution of 100, f is 3, so a part 50
        // units from the corner is painted 150 pixels from it.
        const QRectF target = info->highResolutionImageRect().translated(-table.topLeft());
        const double f = dpi / r;
        painter.drawImage(QRectF(target.topLeft() * f, target.size() * f), info->highResolutionImage());
        ppiX = ppiY = dpi;
    }
    // Pixels per inch times the inches in a metre, so that a program that honours the density
    // pastes the image at its real size.
    image.setDotsPerMeterX(int(ppiX * 39.37007874015748));
    image.setDotsPerMeterY(int(ppiY * 39.37007874015748));
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

// ---------------------------------------------------------------- document data

QByteArray GraphicsDisplay::svgData() const
{
    if (!info->svgDoc())
        return QByteArray();
    SvgCreator creator(info->svgDoc());
    return creator.createSvg();
}

QByteArray GraphicsDisplay::originalSvgData() const
{
    return info->svgDoc() ? info->svgDoc()->sourceData.text() : QByteArray();
}

bool GraphicsDisplay::svgDocIsDirtyFromOriginal() const
{
    auto doc = info->svgDoc();
    return doc && (doc->drawingModified || doc->hasOriginalJobData);
}

double GraphicsDisplay::maxSvgExtentInInches(bool horizontal) const
{
    auto doc = info->svgDoc();
    // A missing document gives a scale of 0 and leaves at the test below, so doc can be used
    // freely after it.
    const double scale = doc ? (horizontal ? doc->scaleX() : doc->scaleY()) : 0.0;
    if (scale <= 0)
        return 0;
    double best = 0;
    for (int p = 0; p < doc->getPageCount(); ++p) {
        const QRectF clip = doc->getPageClip(p);
        if (!clip.isNull())
            best = std::max(best, horizontal ? clip.width() : clip.height());
    }
    // The largest clip is in drawing units and the scale is units to the inch: 960 units at 96 to
    // the inch are 10 inches.
    return best / scale;
}

double GraphicsDisplay::maxSvgWidthInInches() const
{
    return maxSvgExtentInInches(true);
}

double GraphicsDisplay::maxSvgHeightInInches() const
{
    return maxSvgExtentInInches(false);
}

// ---------------------------------------------------------------- zoom and visible area

QRectF GraphicsDisplay::paddedArea() const
{
    return view->paddedViewport(paddingLeft, paddingRight, paddingTop, paddingBottom);
}

QRectF GraphicsDisplay::viewportArea() const
{
    if (!view->isVisible() || !isVisible())
        return QRectF();
    return info->mapRectToScene(view->boundingRect());
}

QRectF GraphicsDisplay::visibleArea() const
{
    if (!view->isVisible() || !isVisible())
        return QRectF();
    // Measured from the machine's origin and not from the table's corner. With the origin at 2
    // inches and a resolution of 100, a left edge at scene x = 500 reads as 300.
    return info->mapRectToScene(paddedArea()).translated(-tableOrigin * info->resolution());
}

QRectF GraphicsDisplay::visibleAreaInInches() const
{
    const double r = info->resolution();
    if (std::abs(r) < 1e-5)
        return QRectF();
    const QRectF v = visibleArea();
    return QRectF(v.x() / r, v.y() / r, v.width() / r, v.height() / r);
}

void GraphicsDisplay::relayVisibleAreaChanges()
{
    // A hidden display has no visible area to tell of. The constructor connects visibleChanged to
    // this method, so the current area is sent as soon as it is shown again.
    if (!isVisible())
        return;
    emit visibleAreaChanged(visibleArea());
    emit visibleAreaInInchesChanged(visibleAreaInInches());
}

double GraphicsDisplay::calculateNominalZoom()
{
    const QRectF t = info->machineTableRect();
    const double m = nominalMargins;
    if (t.width() > 0 && t.height() > 0 && !MathUtil::isFuzzyZero(t.width()) && !MathUtil::isFuzzyZero(t.height())) {
        // The smaller ratio wins, so that the whole table fits both ways. Without margins and
        // paddings, a view of 1000 by 600 over a table of 2000 by 1000 gives 0.5 and 0.6, and the
        // zoom is 0.5.
        const double z = std::min((view->width() - 2 * m - paddingLeft - paddingRight) / t.width(),
                                  (view->height() - 2 * m - paddingTop - paddingBottom) / t.height());
        // Margins and paddings wider than the view make z negative; the lower limit keeps the
        // scale usable. The result is stored because centralGeometryChanged() compares the scale
        // with it to see whether the whole table is still shown.
        nominalZoom = std::max(z, GraphicsDisplayInfo::minimumScale);
    } else {
        nominalZoom = GraphicsDisplayInfo::minimumScale;
    }
    return nominalZoom;
}

void GraphicsDisplay::zoomToNominal()
{
    info->setSceneScale(calculateNominalZoom());
    view->centerOnScenePoint(info->machineTableRect().center(), paddingLeft, paddingRight, paddingTop, paddingBottom);
}

void GraphicsDisplay::zoomToFit()
{
    auto doc = info->svgDoc();
    if (!doc) {
        qWarning() << "Cannot zoom to fit with null svg document";
        zoomToNominal();
        return;
    }
    const QRectF content = doc->getContentRect(doc->getCurrentPage(), false, true, false);
    const QPointF s = doc->scale();
    const double r = info->resolution();
    // Drawing units divided by units to the inch give inches, and these times the resolution give
    // scene units: 480 units at 96 to the inch and a resolution of 100 come to 500.
    const QRectF scene(QPointF(content.left() / s.x(), content.top() / s.y()) * r,
                       QPointF(content.right() / s.x(), content.bottom() / s.y()) * r);
    if (scene.width() > 0 && scene.height() > 0 && !MathUtil::isFuzzyZero(scene.width())
        && !MathUtil::isFuzzyZero(scene.height())) {
        view->fitSceneRect(scene, paddingLeft, paddingRight, paddingTop, paddingBottom, fitMargins);
        return;
    }
    qWarning() << "Cannot zoom to fit on empty svg contents";
    zoomToNominal();
}

void GraphicsDisplay::setZoom(double zoom)
{
    info->setSceneScaleAnchored(zoom, paddedArea().center());
}

// The centre is given in the frame of visibleArea (measured from the machine
// origin, over the padded area): the view moves by the distance from the
// current centre, so that the table origin and the paddings stay where they
// are. Without origin and paddings this is the plain top-left rule.
void GraphicsDisplay::setSceneCenter(const QPointF &sceneCenter)
{
    const QRectF v = visibleArea();
    // The visible area is null while the display is hidden. There is then no centre to measure the
    // distance from, and the point becomes the top left corner.
    if (v.isNull()) {
        info->setSceneTopLeft(sceneCenter);
        return;
    }
    // With the centre at 300 and 350 asked for, the top left corner moves by 50. Both are in scene
    // units, so the zoom plays no part.
    info->setSceneTopLeft(info->sceneTopLeft() + (sceneCenter - v.center()));
}

QPointF GraphicsDisplay::sceneCenterEnsureOnTableInches(double m)
{
    const double res = info->resolution();
    const QRectF r = visibleArea();
    // The table in the frame of the visible area (measured from the origin).
    const QRectF t = info->machineTableRect()
                         .adjusted(m * res, m * res, -m * res, -m * res)
                         .translated(-tableOrigin * res);
    // The present centre is brought to the nearest point of the table narrowed by the margin, each
    // axis by itself. The view is not moved: the point is returned in inches for the caller to
    // use.
    QPointF c = r.center();
    if (c.x() > t.right())
        c.setX(t.right());
    else if (c.x() < t.left())
        c.setX(t.left());
    if (c.y() > t.bottom())
        c.setY(t.bottom());
    else if (c.y() < t.top())
        c.setY(t.top());
    return res != 0 ? c / res : QPointF();
}

QPointF GraphicsDisplay::sceneCenterEnsureSvgVisibleAtZoom(double zoom, double padding)
{
    auto doc = info->svgDoc();
    const QRectF r = visibleArea();
    if (!doc || zoom <= 0) {
        qDebug() << "Cannot zoom to ensure visible svg document";
        return r.center();
    }
    const double s = info->sceneScale();
    // The area that would be seen at the wanted zoom around the same centre. Going from scale 1 to
    // zoom 2, f is 0.5, and an area of 400 by 300 shrinks to 200 by 150.
    const double f = s / zoom;
    const QRectF R = MathUtil::rectAroundPoint(r.center(), r.width() * f, r.height() * f);
    const QRectF content = doc->getContentRect(doc->getCurrentPage(), false, true, false);
    const QPointF ds = doc->scale();
    const double res = info->resolution();
    const QRectF scene(QPointF(content.left() / ds.x(), content.top() / ds.y()) * res,
                       QPointF(content.right() / ds.x(), content.bottom() / ds.y()) * res);
    // The padding counts pixels at the wanted zoom, but the mapping uses the present one. f *
    // padding pixels at the present scale are padding / zoom scene units, which is the same
    // distance.
    const QRectF G = info->mapRectToScene(info->mapRectToView(scene).adjusted(-f * padding, -f * padding, f * padding,
                                                                             f * padding))
                         .translated(-tableOrigin * res);
    // The shift along one axis. It is 0 when one range lies wholly inside the other; otherwise it
    // is the shorter of the two moves that make an edge of the view meet the same edge of the
    // content. Content 0 to 100 and a view from 80 to 280 give high = -180 and low = -80, so the
    // view moves by -80 to 0 to 200 and shows all of it.
    auto axis = [](double gMin, double gMax, double rMin, double rMax) {
        if ((gMin > rMin && gMax < rMax) || (rMin > gMin && rMax < gMax))
            return 0.0;
        const double high = gMax - rMax, low = gMin - rMin;
        return std::abs(high) <= std::abs(low) ? high : low;
    };
    // In scene units from the machine's origin, the frame in which setSceneCenter() takes its
    // argument.
    return R.center() + QPointF(axis(G.left(), G.right(), R.left(), R.right()),
                                axis(G.top(), G.bottom(), R.top(), R.bottom()));
}

void GraphicsDisplay::centralGeometryChanged(const QRectF &newGeometry, const QRectF &)
{
    // A display that shows the whole table (as it does until someone zooms)
    // keeps showing it whole at its new size: a display that got its table
    // while it was still being laid out would otherwise keep that tiny scale.
    if (info->userMode() == GraphicsDisplayInfo::MODE_NO_INTERACTION
        || MathUtil::fuzzyEqual(info->sceneScale(), nominalZoom)) {
        zoomToNominal();
        return;
    }
    // Once zoomed, the scale is kept. The middle is taken of the area inside the paddings, not of
    // the whole view, so that panels lying over the edges do not cover the point that is centred.
    const QRectF local(0, 0, newGeometry.width(), newGeometry.height());
    const QPointF center = local.adjusted(paddingLeft, paddingTop, -paddingRight, -paddingBottom).center();
    view->centerOnScenePoint(info->mapToScene(center), paddingLeft, paddingRight, paddingTop, paddingBottom);
}

QPointF GraphicsDisplay::locationOfRectCorner(OriginCorners::Origin_Corners corner, const QRectF &rect,
                                              const QPointF &originOffset, double rotationRadians,
                                              bool adjustForSvgResolution) const
{
    // Just a rectangle without any extent is answered with (0, 0); a flat one, such as that of a
    // horizontal line, still has its corners worked out.
    if (rect.size() == QSizeF(0, 0))
        return QPointF();
    const QPointF p = GraphicsDisplayInfo::locationOfRectCorner(corner, rect, originOffset, rotationRadians);
    return adjustForSvgResolution && info->resolution() != 0 ? p / info->resolution() : p;
}

// ---------------------------------------------------------------- pointer routing

QPointF GraphicsDisplay::toView(const QPointF &itemPos) const
{
    return mapToItem(view, itemPos);
}

bool GraphicsDisplay::insideContent(const QPointF &viewPos) const
{
    return view->contains(viewPos);
}

template <typename F>
bool GraphicsDisplay::offerToLayers(F call)
{
    // From the front to the back, and the first layer that takes the event ends the round: what
    // the overlay takes is not seen by the view. The hover enter and leave calls go past this
    // method, as all three layers need them.
    for (ZGraphicsBase *layer : std::initializer_list<ZGraphicsBase *>{overlay, view, background})
        if (call(layer))
            return true;
    return false;
}

bool GraphicsDisplay::routeHoverEnter(const QPointF &viewPos)
{
    if (!insideContent(viewPos))
        return false;
    // routeHoverMove() comes through here with each move inside the content, so the layers are
    // told of an enter only when startHover() returns true.
    if (info->startHover(viewPos))
        for (ZGraphicsBase *layer : std::initializer_list<ZGraphicsBase *>{overlay, view, background})
            layer->callHoverEnterEvent();
    return true;
}

bool GraphicsDisplay::routeHoverMove(const QPointF &viewPos)
{
    // Over the rulers the pointer is outside the content but still on this item, so Qt sends no
    // leave event. The move itself has to end the hover.
    if (!insideContent(viewPos)) {
        if (info->stopHover())
            for (ZGraphicsBase *layer : std::initializer_list<ZGraphicsBase *>{overlay, view, background})
                layer->callHoverExitEvent();
        info->clearMousePos();
        return false;
    }
    info->setMousePosFromScene(info->mapToScene(viewPos));
    routeHoverEnter(viewPos);
    info->updateHover(viewPos);
    offerToLayers([](ZGraphicsBase *l) { return l->callHoverMoveEvent(); });
    return true;
}

bool GraphicsDisplay::routeHoverLeave()
{
    const bool wasHovering = info->stopHover();
    if (wasHovering)
        for (ZGraphicsBase *layer : std::initializer_list<ZGraphicsBase *>{overlay, view, background})
            layer->callHoverExitEvent();
    info->clearMousePos();
    return wasHovering;
}

bool GraphicsDisplay::routeTouch(QEvent::Type type, const QList<QPointF> &points, Qt::KeyboardModifiers modifiers)
{
    bool handled = false;
    switch (type) {
    case QEvent::TouchBegin:
        info->startTouch(points, modifiers);
        handled = offerToLayers([](ZGraphicsBase *l) { return l->callTouchPressEvent(); });
        break;
    case QEvent::TouchUpdate:
        info->updateTouch(points, modifiers);
        handled = offerToLayers([](ZGraphicsBase *l) { return l->callTouchMoveEvent(); });
        // The commit waits until the layers have had the update, and is left out while no
        // interaction is under way.
        if (info->interaction() != GraphicsDisplayInfo::INTERACTION_NONE)
            info->commitTouch();
        break;
    // A cancelled touch ends like a finished one, so that no interaction is left without fingers
    // to end it.
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        info->stopTouch(points);
        handled = offerToLayers([](ZGraphicsBase *l) { return l->callTouchReleaseEvent(); });
        break;
    default:
        break;
    }
    return handled;
}

bool GraphicsDisplay::routePress(const QPointF &viewPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!insideContent(viewPos))
        return false;
    // The layers' event calls take no arguments: they find position, buttons and modifiers in
    // info, which therefore has to be brought up to date before they are asked. The move, release
    // and touch routes keep to the same order.
    info->startMousePress(viewPos, buttons, modifiers);
    return offerToLayers([](ZGraphicsBase *l) { return l->callMousePressEvent(); });
}

bool GraphicsDisplay::routeMove(const QPointF &viewPos, Qt::KeyboardModifiers modifiers)
{
    // Unlike a press, a move is not tested against the content: a drag begun inside goes on when
    // the pointer passes over the rulers or beyond the edge.
    info->updateMouseMove(viewPos, modifiers);
    const bool handled = offerToLayers([](ZGraphicsBase *l) { return l->callMouseMoveEvent(); });
    if (info->interaction() != GraphicsDisplayInfo::INTERACTION_NONE)
        info->commitMouseMove();
    return handled;
}

bool GraphicsDisplay::routeRelease(const QPointF &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                   const QPoint &screenPos)
{
    // Copied and not referenced: stopMousePress() and the layers work on the state it is taken
    // from, and the press position is needed afterwards.
    const GraphicsDisplayInfo::PointerState before = info->pointer();
    info->stopMousePress(viewPos, modifiers);
    const bool handled = offerToLayers([](ZGraphicsBase *l) { return l->callMouseReleaseEvent(); });
    info->clearSnapInformation();
    if (button == Qt::RightButton && info->canInteractWithArtwork() && insideContent(viewPos)) {
        // The menu works with the press as it was, its place and modifiers, but with the button
        // marked as let go. Otherwise moveSelectionsInScene() would take a later move from the
        // keys for a drag and apply those modifiers to it.
        info->pointer() = before;
        info->pointer().pressed = false;
        // The larger of the two distances counts, in pixels: a right button let go 3 across and 3
        // down from its press opens the menu, one 4 across and none down does not.
        if (PointComparison::chebyshevDistance(viewPos, before.pressView) <= 3)
            showContextMenu(screenPos);
    }
    return handled;
}

// The passAlong methods take events that QML received in place of this item. Positions are in this
// item's coordinates and go through toView() into the same route methods as the item's own events,
// so both ways in behave alike.
bool GraphicsDisplay::passAlongHoverMoveEvent(const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    info->pointer().modifiers = modifiers;
    const bool handled = routeHoverMove(toView(position));
    info->commitHover();
    return handled;
}

bool GraphicsDisplay::passAlongMousePressEvent(const QPointF &position, Qt::MouseButtons buttons,
                                               Qt::KeyboardModifiers modifiers)
{
    return routePress(toView(position), buttons, modifiers);
}

bool GraphicsDisplay::passAlongMouseMoveEvent(const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    return routeMove(toView(position), modifiers);
}

bool GraphicsDisplay::passAlongMouseReleaseEvent(const QPointF &position, Qt::MouseButton button,
                                                 Qt::KeyboardModifiers modifiers)
{
    return routeRelease(toView(position), button, modifiers, mapToGlobal(position).toPoint());
}

bool GraphicsDisplay::passAlongHoverEnterEvent(const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    info->pointer().modifiers = modifiers;
    return routeHoverEnter(toView(position));
}

bool GraphicsDisplay::passAlongHoverLeaveEvent()
{
    return routeHoverLeave();
}

// Touch points handed over from QML: points (or anything that converts to
// one) in the item's coordinates.
static QList<QPointF> touchPointsFrom(const QVariantList &points, const std::function<QPointF(const QPointF &)> &toView)
{
    QList<QPointF> result;
    // Values that cannot be read as a point are left out, so the list may be shorter than the one
    // given, or empty.
    for (const QVariant &point : points)
        if (point.canConvert<QPointF>())
            result.append(toView(point.toPointF()));
    return result;
}

bool GraphicsDisplay::passAlongTouchPressEvent(const QVariantList &points, Qt::KeyboardModifiers modifiers)
{
    return routeTouch(QEvent::TouchBegin, touchPointsFrom(points, [this](const QPointF &p) { return toView(p); }),
                      modifiers);
}

bool GraphicsDisplay::passAlongTouchMoveEvent(const QVariantList &points, Qt::KeyboardModifiers modifiers)
{
    return routeTouch(QEvent::TouchUpdate, touchPointsFrom(points, [this](const QPointF &p) { return toView(p); }),
                      modifiers);
}

bool GraphicsDisplay::passAlongTouchReleaseEvent(const QVariantList &points)
{
    return routeTouch(QEvent::TouchEnd, touchPointsFrom(points, [this](const QPointF &p) { return toView(p); }),
                      Qt::NoModifier);
}

void GraphicsDisplay::hoverEnterEvent(QHoverEvent *event)
{
    info->pointer().modifiers = event->modifiers();
    event->setAccepted(routeHoverEnter(toView(event->posF())));
}

void GraphicsDisplay::hoverMoveEvent(QHoverEvent *event)
{
    info->pointer().modifiers = event->modifiers();
    event->setAccepted(routeHoverMove(toView(event->posF())));
    info->commitHover();
}

void GraphicsDisplay::hoverLeaveEvent(QHoverEvent *)
{
    routeHoverLeave();
}

void GraphicsDisplay::mousePressEvent(QMouseEvent *event)
{
    // Keys go to the item with the active focus: after a click on the drawing the shortcuts have
    // to arrive in keyPressEvent().
    forceActiveFocus(Qt::MouseFocusReason);
    event->setAccepted(routePress(toView(event->localPos()), event->buttons(), event->modifiers()));
}

void GraphicsDisplay::mouseMoveEvent(QMouseEvent *event)
{
    event->setAccepted(routeMove(toView(event->localPos()), event->modifiers()));
}

void GraphicsDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    event->setAccepted(
        routeRelease(toView(event->localPos()), event->button(), event->modifiers(), event->globalPos()));
}

// The grab taken from the display with the button still down (another
// window activated, the item hidden): the press ends where the pointer
// last was, as a let-go there would, so that no interaction stays under way
// without a pointer to end it.
void GraphicsDisplay::mouseUngrabEvent()
{
    if (!info->pointer().pressed)
        return;
    // Passing no button keeps routeRelease() from opening the context menu, so the empty screen
    // position is not used.
    routeRelease(info->pointer().currentView, Qt::NoButton, info->pointer().modifiers, QPoint());
}

void GraphicsDisplay::touchEvent(QTouchEvent *event)
{
    QList<QPointF> points;
    for (const auto &p : event->touchPoints())
        points.append(toView(p.pos()));
    event->setAccepted(routeTouch(event->type(), points, event->modifiers()));
}

// ---------------------------------------------------------------- editing

bool GraphicsDisplay::interactionAllowed() const
{
    // The editing methods ask this first and may then use svgDoc() without testing it again. A
    // refusal is logged and nothing more: no command is made and the undo stack stays as it is.
    if (info->svgDoc() && info->canInteractWithArtwork())
        return true;
    qDebug() << "Blocked interaction, interactions not enabled.";
    return false;
}

void GraphicsDisplay::moveSelectionsInView(double dx, double dy)
{
    if (!interactionAllowed())
        return;
    // View pixels become scene units: at a scale of 2, one press of an arrow key, a single pixel,
    // moves the selection by 0.5.
    moveSelectionsInScene(dx / info->sceneScale(), dy / info->sceneScale());
}

void GraphicsDisplay::moveSelectionsInScene(double dx, double dy)
{
    if (!interactionAllowed() || !info->hasSelectedItems())
        return;
    if (std::abs(dx) < 1e-5 && std::abs(dy) < 1e-5) {
        qDebug() << "Attempted to move selected items by zero:" << dx << dy;
        return;
    }
    // Ctrl binds a drag of the pointer to one axis. A move from the keys or the
    // position fields is no drag: with the modifiers of a pointer merely resting
    // on the view, two entries within a second (one undo step) were bound to the
    // axis of their sum, and the drawing landed elsewhere than typed.
    const Qt::KeyboardModifiers modifiers = info->pointer().pressed ? info->pointer().modifiers : Qt::NoModifier;
    // A timed id lets commands that follow each other closely become one undo step, so a held
    // arrow key is undone in one go. Edits given a unique id remain steps of their own.
    UndoRedoManager::inst().addUndoCommand(new MoveCommand(ZUndo::CommandId::timed(), info->selectedItemSet(),
                                                           modifiers, QPointF(dx, dy), info));
}

void GraphicsDisplay::scaleSelections(double sx, double sy, const QPointF &center)
{
    if (!interactionAllowed())
        return;
    if (MathUtil::fuzzyEqual(sx, 1) && MathUtil::fuzzyEqual(sy, 1))
        return;
    // Scaled along the selection's own axes, not the table's: a rectangle turned by 30 degrees
    // gets longer or wider and stays a rectangle, where scaling across the table would shear it.
    // The point center stays in place.
    const QTransform t = MathUtil::scaleAlongAngle(center, sx, sy, info->selectionAngle());
    UndoRedoManager::inst().addUndoCommand(new TransformCommand(ZUndo::CommandId::timed(), info->selectedItemSet(), t,
                                                                QPointF(), false, 0.0, info, false));
}

void GraphicsDisplay::flipSelection(bool horizontal)
{
    if (!interactionAllowed())
        return;
    const QPointF c = info->selectionCenter();
    // A negative factor mirrors across the selection's centre, along the table's axes whatever the
    // selection's own angle is. Mirroring turns an angle of 30 degrees into -30, a change of -60,
    // which is why the command is told twice the negative angle.
    const QTransform t = MathUtil::scaleAlongAngle(c, horizontal ? -1 : 1, horizontal ? 1 : -1, 0.0);
    UndoRedoManager::inst().addUndoCommand(new TransformCommand(ZUndo::CommandId::unique(), info->selectedItemSet(), t,
                                                                QPointF(), false, -2 * info->selectionAngle(), info,
                                                                true));
}

void GraphicsDisplay::rotateSelections(double delta)
{
    if (!interactionAllowed())
        return;
    // No turn, or one full turn, changes nothing and would only leave an empty step on the undo
    // stack.
    if (std::abs(delta) < 1e-5 || MathUtil::fuzzyEqual(std::abs(delta), 2 * kPi))
        return;
    const QTransform t = MathUtil::rotationAround(info->selectionCenter(), delta);
    UndoRedoManager::inst().addUndoCommand(new TransformCommand(ZUndo::CommandId::timed(), info->selectedItemSet(), t,
                                                                QPointF(), false, delta, info, false));
}

void GraphicsDisplay::selectAllItems()
{
    if (!interactionAllowed())
        return;
    // With the construction line tool the node asked for is number -2, otherwise -1, the same one
    // that pasteFromClipboard() puts its copies under. Its direct children alone are chosen, so a
    // group is taken as a whole.
    const int page = info->tool() == PreviewTypes::ToolConstructionLines ? -2 : -1;
    SNode *node = info->svgDoc()->page(page);
    std::unordered_set<SNode *> items;
    // What the view of processes hides is left alone: the operator cannot
    // see what the keys after this would delete, move or turn.
    if (node)
        for (SNode *child : node->getChildren())
            if (!child->isDeleted() && !child->hiddenWholeByView())
                items.insert(child);
    info->setSelectedItems(items);
}

void GraphicsDisplay::deselectAllItems()
{
    info->clearSelectedItems();
}

void GraphicsDisplay::groupSelectedItems()
{
    if (!interactionAllowed())
        return;
    if (!info->canGroup()) {
        qWarning() << "Cannot group selection";
        return;
    }
    UndoRedoManager::inst().addUndoCommand(GroupCommand::GroupItemsCommand(info->selectedItemSet(), info));
}

void GraphicsDisplay::ungroupSelectedItems()
{
    if (!interactionAllowed())
        return;
    if (!info->canUngroup()) {
        qWarning() << "Cannot ungroup selection";
        return;
    }
    UndoRedoManager::inst().addUndoCommand(GroupCommand::UngroupItemsCommand(info));
}

void GraphicsDisplay::copyToClipboard()
{
    if (!interactionAllowed() || info->tool() != PreviewTypes::ToolSelection || !info->hasSelectedItems())
        return;
    SvgCreator creator(info->svgDoc());
    // The contents are SVG text kept by the undo manager, not by the system's clipboard. The
    // number of the job's data is written along with them; pasteFromClipboard() reads it back as
    // sourceId, which tells the receivers of the paste where the copies come from.
    UndoRedoManager::inst().setClipboardContents(creator.createSvg(info->selectedItemSet(), QString::number(dataId)));
}

void GraphicsDisplay::cutToClipboard()
{
    if (!interactionAllowed() || info->tool() != PreviewTypes::ToolSelection)
        return;
    // Copied first: deleteSelectedItems() empties the selection, and there would be nothing left
    // to copy.
    copyToClipboard();
    deleteSelectedItems();
}

void GraphicsDisplay::duplicate()
{
    // Nothing chosen, nothing is duplicated: the paste would put in what
    // was copied last, perhaps from another job, where it stood there.
    if (!interactionAllowed() || !info->hasSelectedItems())
        return;
    // The duplicate takes the way of copy and paste, so it replaces what was on the clipboard
    // before.
    copyToClipboard();
    pasteFromClipboard(true);
}

void GraphicsDisplay::pasteFromClipboard(bool pasteInPlace)
{
    if (!interactionAllowed() || info->tool() != PreviewTypes::ToolSelection)
        return;
    auto pasted = std::make_shared<SvgDoc>();
    SvgParser parser(pasted);
    // Parsed here and now into a document of its own, without a reader thread, since the copies
    // are needed in the lines below. An id in it that is not a number counts as 0.
    parser.parse(UndoRedoManager::inst().clipboardContents());
    pasted->showPage(0);
    bool ok = false;
    int sourceId = pasted->getId().toInt(&ok);
    if (!ok)
        sourceId = 0;
    SNode *page = info->svgDoc()->page(-1);
    QPointF center;
    if (pasteInPlace) {
        const auto nodes = PasteCommand::topLevelNodes(pasted.get());
        const std::unordered_set<SNode *> top(nodes.begin(), nodes.end());
        center = SvgDoc::childrenBoundingRect(top, 0).center();
        // Where it stood in inches, in this drawing's units (a job may count
        // other units to the inch than the one copied from).
        const double sx = pasted->scaleX(), sy = pasted->scaleY();
        // An inch from the edge has to stay an inch: a centre at 96 in a drawing of 96 units to
        // the inch becomes 72 in one of 72. Without usable scales the centre is taken over as it
        // is.
        if (!MathUtil::isFuzzyZero(sx) && !MathUtil::isFuzzyZero(sy))
            center = QPointF(center.x() * info->svgDoc()->scaleX() / sx, center.y() * info->svgDoc()->scaleY() / sy);
    } else {
        center = info->mapToScene(paddedArea().center());
        // Outside the page's clip a pasted copy would not be drawn: it then
        // goes to the middle of the part of the page that is in view, or of
        // the page.
        const QRectF clip = info->svgDoc()->getCurrentPageClip();
        if (!clip.isEmpty() && !clip.contains(center)) {
            const QRectF seen = info->mapRectToScene(paddedArea()).intersected(clip);
            center = seen.isEmpty() ? clip.center() : seen.center();
        }
    }
    auto *command = new PasteCommand(ZUndo::CommandId::unique(), center, pasted, info->svgDoc(), page);
    const auto items = command->pastedNodes();
    // Nothing copied (or nothing drawable in what was): nothing is pasted,
    // and no step is made, which would drop the steps undone before it.
    if (items.empty()) {
        // The command has not been given to the undo stack yet, so it is still this method's to
        // delete.
        delete command;
        return;
    }
    const QPointer<QmlProcessModel> processes = processModel;
    // Asked before the paste is announced: afterwards it could not be told whether the process for
    // pasted items was there already or was made for this paste, and only the latter may go with
    // an undo.
    const bool hadPastedItems = processes && processes->hasPastedItemsProcess();
    UndoRedoManager::inst().addUndoCommand(command);
    info->setSelectedItems(items);
    // The paste is given to the processes as it is announced; a process of
    // pasted items made for it is part of the paste: an undo of the paste
    // takes it out of the list (it holds nothing the job shows then), a redo
    // puts it back.
    emit itemsHaveBeenPasted(items, sourceId);
    // In the engrave or vector view the copies of the other kind of process
    // are hidden once their processes are known: chosen again, the choice
    // keeps the copies shown alone.
    if (processes && processes->previewType() != PreviewTypes::ViewCombined) {
        processes->updateNodePainting();
        info->setSelectedItems(items);
    }
    if (processes && !hadPastedItems && processes->hasPastedItemsProcess()) {
        // Holds the process between an undo and the redo after it. The function is copied when it
        // is stored, so the place is shared by pointer, and all copies see the same one. The
        // guarded pointer to the model covers a command that outlives it.
        auto takenOut = std::make_shared<std::shared_ptr<QmlStructureProcess>>();
        command->setAlongside([processes, takenOut](bool redone) {
            if (!processes)
                return;
            if (!redone) {
                *takenOut = processes->takeEmptyPastedItemsProcess();
            } else if (*takenOut) {
                processes->putBackProcess(*takenOut);
                // Emptied once the process is back in the list, so that it is not put in a second
                // time.
                takenOut->reset();
            }
        });
    }
}

void GraphicsDisplay::deleteSelectedItems()
{
    if (!interactionAllowed())
        return;
    // Taken before the selection is emptied, as the command needs the items. The selection must
    // not go on holding nodes that are about to be deleted.
    const auto items = info->selectedItemSet();
    info->clearSelectedItems();
    UndoRedoManager::inst().addUndoCommand(new DeleteCommand(ZUndo::CommandId::unique(), items));
}

void GraphicsDisplay::setLocationOfRectCorner(OriginCorners::Origin_Corners corner, const QPointF &newCorner,
                                              const QRectF &rect, const QPointF &originOffset,
                                              double rotationRadians, double accuracy)
{
    if (!interactionAllowed())
        return;
    const QPointF c = locationOfRectCorner(corner, rect, originOffset, rotationRadians, true);
    // Corner and target are both in inches here. A field that hands back its rounded text differs
    // by less than the accuracy, and neither moves the drawing nor makes an undo step.
    if (PointComparison::chebyshevDistance(c, newCorner) < accuracy)
        return;
    const double r = info->resolution();
    // The distance goes from inches to scene units: a corner at 2 that should be at 2.5 moves by
    // 50 at a resolution of 100.
    moveSelectionsInScene((newCorner.x() - c.x()) * r, (newCorner.y() - c.y()) * r);
}

void GraphicsDisplay::setExtentOfSelection(bool horizontal, OriginCorners::Origin_Corners corner, double newExtent,
                                           double accuracy, bool proportionalScale)
{
    if (!interactionAllowed())
        return;
    const QRectF r = info->selectionRect();
    const double res = info->resolution();
    const double extent = horizontal ? r.width() : r.height();
    if (res > 0 && std::abs(extent / res - newExtent) < accuracy)
        return;
    // The corner that stays where it is while the selection grows or shrinks, found on the turned
    // frame.
    const QPointF anchor = GraphicsDisplayInfo::locationOfRectCorner(corner, r, QPointF(), info->selectionAngle());
    // The wanted extent in scene units over the present one: 3 inches at a resolution of 100 for a
    // selection 200 wide give 300 / 200 = 1.5. A selection without extent gives infinity, or not a
    // number for 0 over 0, and the test below stops both.
    const double f = res * newExtent / extent;
    if (!std::isfinite(f)) {
        qDebug() << (horizontal ? "Attempted to scale width of zero-width selection"
                                : "Attempted to scale height of zero-height selection");
        return;
    }
    const double other = proportionalScale ? f : 1.0;
    // The first factor runs along the selection's width, the second along its height. The one not
    // asked for is 1, or the same factor when proportions are kept.
    scaleSelections(horizontal ? f : other, horizontal ? other : f, anchor);
}

void GraphicsDisplay::setWidthOfSelection(OriginCorners::Origin_Corners corner, double newWidth, double accuracy,
                                          bool proportionalScale)
{
    setExtentOfSelection(true, corner, newWidth, accuracy, proportionalScale);
}

void GraphicsDisplay::setHeightOfSelection(OriginCorners::Origin_Corners corner, double newHeight, double accuracy,
                                           bool proportionalScale)
{
    setExtentOfSelection(false, corner, newHeight, accuracy, proportionalScale);
}

void GraphicsDisplay::setSelectionAngle(double newAngle, double accuracy)
{
    if (!interactionAllowed())
        return;
    const double current = info->selectionAngle();
    if (std::abs(newAngle - current) < accuracy)
        return;
    // The command takes a turn and not a final angle, so the difference is passed on: from 0.5 to
    // 0.75 radians is a turn by 0.25.
    rotateSelections(newAngle - current);
}

// ---------------------------------------------------------------- shortcuts and context menu

const std::map<QKeySequence, GraphicsDisplay::ShortcutAction> &GraphicsDisplay::shortcutTable()
{
    // Looked up by the exact combination, so Shift with an arrow key finds no entry. Ctrl+Y has an
    // action of its own that does the same as ActionRedo; the menu's lookup of ActionRedo can
    // therefore yield Ctrl+Shift+Z and nothing else.
    static const std::map<QKeySequence, ShortcutAction> table{
        {QKeySequence(Qt::CTRL | Qt::Key_C), ActionCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ActionCut},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ActionPaste},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), ActionPasteInPlace},
        {QKeySequence(Qt::Key_Delete), ActionDelete},
        {QKeySequence(Qt::Key_Backspace), ActionDelete},
        {QKeySequence(Qt::CTRL | Qt::Key_A), ActionSelectAll},
        {QKeySequence(Qt::Key_Escape), ActionDeselectAll},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ActionUndo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ActionRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), ActionRedoSecond},
        {QKeySequence(Qt::CTRL | Qt::Key_G), ActionGroup},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ActionUngroup},
        {QKeySequence(Qt::CTRL | Qt::Key_D), ActionDuplicate},
        {QKeySequence(Qt::Key_Left), ActionMoveLeft},
        {QKeySequence(Qt::Key_Right), ActionMoveRight},
        {QKeySequence(Qt::Key_Up), ActionMoveUp},
        {QKeySequence(Qt::Key_Down), ActionMoveDown},
        {QKeySequence(Qt::Key_Space), ActionTemporaryPan},
    };
    return table;
}

QKeySequence GraphicsDisplay::shortcutForAction(ShortcutAction action)
{
    // Walks the map in the order of its keys, not in the order in which the table is written.
    // ActionDelete has two entries and gives the one that sorts first.
    for (const auto &[keys, a] : shortcutTable())
        if (a == action)
            return keys;
    return QKeySequence();
}

void GraphicsDisplay::keyPressEvent(QKeyEvent *event)
{
    if (!event)
        return;
    const auto it = shortcutTable().find(sequenceOf(event));
    if (it == shortcutTable().end()) {
        // An ignored key event travels on to the parent items and the window, where other
        // shortcuts may be waiting for it.
        event->ignore();
        return;
    }
    // Escape with nothing selected is not the editor's: it is left to the
    // window (which closes a dialog with it).
    if (it->second == ActionDeselectAll && !info->hasSelectedItems()) {
        event->ignore();
        return;
    }
    event->accept();
    auto &undo = UndoRedoManager::inst();
    switch (it->second) {
    case ActionCopy: copyToClipboard(); break;
    case ActionCut: cutToClipboard(); break;
    case ActionPaste: pasteFromClipboard(false); break;
    case ActionPasteInPlace: pasteFromClipboard(true); break;
    case ActionDelete: deleteSelectedItems(); break;
    case ActionSelectAll: selectAllItems(); break;
    case ActionDeselectAll: deselectAllItems(); break;
    case ActionUndo: undo.doUndo(); break;
    case ActionRedo:
    case ActionRedoSecond: undo.doRedo(); break;
    case ActionGroup: groupSelectedItems(); break;
    case ActionUngroup: ungroupSelectedItems(); break;
    case ActionDuplicate: duplicate(); break;
    case ActionMoveLeft: moveSelectionsInView(-1, 0); break;
    case ActionMoveRight: moveSelectionsInView(1, 0); break;
    case ActionMoveUp: moveSelectionsInView(0, -1); break;
    case ActionMoveDown: moveSelectionsInView(0, 1); break;
    case ActionTemporaryPan: info->setIsPanOnlyTemp(true); break;
    }
}

void GraphicsDisplay::keyReleaseEvent(QKeyEvent *event)
{
    if (!event)
        return;
    // A held key may send repeated releases in between its repeated presses. Taken at their word,
    // they would switch panning off while the space bar is still down.
    if (event->isAutoRepeat())
        return;
    const auto it = shortcutTable().find(sequenceOf(event));
    if (it != shortcutTable().end() && it->second == ActionTemporaryPan)
        info->setIsPanOnlyTemp(false);
}

QMenu *GraphicsDisplay::buildContextMenu()
{
    // Made without a parent, so it belongs to the caller; showContextMenu() holds it in a
    // unique_ptr.
    auto *menu = new QMenu();
    auto add = [&](QMenu *target, const QString &text, int action, auto slot) {
        QAction *a = target->addAction(text);
        // An action of -1 marks an entry without a key of its own, such as the flips and the
        // processes.
        if (action >= 0)
            a->setShortcut(shortcutForAction(ShortcutAction(action)));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto &undo = UndoRedoManager::inst();
    const bool selectionTool = info->tool() == PreviewTypes::ToolSelection;
    const bool hasSelection = info->hasSelectedItems();
    add(menu, tr("Select All"), ActionSelectAll, [this] { selectAllItems(); });
    menu->addSeparator();
    if (undo.allowUndo())
        add(menu, tr("Undo") + QLatin1Char(' ') + undo.undoText(), ActionUndo, [] { UndoRedoManager::inst().doUndo(); });
    if (undo.allowRedo())
        add(menu, tr("Redo") + QLatin1Char(' ') + undo.redoText(), ActionRedo, [] { UndoRedoManager::inst().doRedo(); });
    menu->addSeparator();
    bool skipToFlip = false;
    if (selectionTool) {
        if (hasSelection) {
            QMenu *processes = menu->addMenu(tr("Move Items to Process"));
            // Each entry remembers the position of its process and not the process itself. The
            // menu is built afresh each time it is opened, so the positions are those of the list
            // at that moment.
            if (processModel)
                for (int i = 0; i < processModel->count(); ++i)
                    add(processes, processModel->dataAtIndex(i, QStringLiteral("processName")).toString(), -1,
                        [this, i] { emit moveItemsToSelection(info->selectedItemSet(), i); });
            menu->addSeparator();
            add(menu, tr("Copy"), ActionCopy, [this] { copyToClipboard(); });
            add(menu, tr("Cut"), ActionCut, [this] { cutToClipboard(); });
        }
        if (!undo.clipboardContents().isEmpty()) {
            add(menu, tr("Paste"), ActionPaste, [this] { pasteFromClipboard(false); });
            add(menu, tr("Paste In Place"), ActionPasteInPlace, [this] { pasteInPlaceFromClipboard(); });
            if (!hasSelection) {
                menu->addSeparator();
                skipToFlip = true;
            }
        }
        if (hasSelection && !skipToFlip) {
            add(menu, tr("Duplicate"), ActionDuplicate, [this] { duplicate(); });
            menu->addSeparator();
        }
    }
    if (hasSelection) {
        add(menu, tr("Flip Horizontally"), -1, [this] { flipSelectionHorizontally(); });
        add(menu, tr("Flip Vertically"), -1, [this] { flipSelectionVertically(); });
        menu->addSeparator();
        add(menu, tr("Delete %1").arg(tr("Item(s)")), ActionDelete, [this] { deleteSelectedItems(); });
        menu->addSeparator();
    }
    if (selectionTool) {
        if (info->selectedSet().size() > 1)
            add(menu, tr("Group Items"), ActionGroup, [this] { groupSelectedItems(); });
        if (info->canUngroup())
            add(menu, tr("Ungroup Items"), ActionUngroup, [this] { ungroupSelectedItems(); });
    }
    return menu;
}

void GraphicsDisplay::showContextMenu(const QPoint &screenPos)
{
    // exec() returns when the menu has closed, and the slot of the chosen entry has run by then,
    // so the menu can be deleted at the end of this method.
    std::unique_ptr<QMenu> menu(buildContextMenu());
    menu->exec(screenPos);
}

// This and the three methods after it take the corner as a plain number and cast it without a
// check, so it has to be one of the values of Origin_Corners. Beyond that they change nothing and
// hand their arguments on.
QPointF GraphicsDisplay::cornerLocation(int corner, const QRectF &rect, const QPointF &originOffset,
                                        double rotationRadians) const
{
    return locationOfRectCorner(static_cast<OriginCorners::Origin_Corners>(corner), rect, originOffset,
                                rotationRadians);
}

void GraphicsDisplay::setCornerLocation(int corner, const QPointF &newCorner, const QRectF &rect,
                                        const QPointF &originOffset, double rotationRadians, double accuracy)
{
    setLocationOfRectCorner(static_cast<OriginCorners::Origin_Corners>(corner), newCorner, rect, originOffset,
                            rotationRadians, accuracy);
}

void GraphicsDisplay::setSelectionWidthAt(int corner, double newWidth, double accuracy, bool proportionalScale)
{
    setWidthOfSelection(static_cast<OriginCorners::Origin_Corners>(corner), newWidth, accuracy, proportionalScale);
}

void GraphicsDisplay::setSelectionHeightAt(int corner, double newHeight, double accuracy, bool proportionalScale)
{
    setHeightOfSelection(static_cast<OriginCorners::Origin_Corners>(corner), newHeight, accuracy, proportionalScale);
}
