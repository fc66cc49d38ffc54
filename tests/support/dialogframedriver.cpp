/*
 * Works a QML dialog frame through property names, invokable functions and mouse events, and reads
 * the outcome back from the frame's own properties. Requests are answered on later turns of the
 * event loop, so opening and closing poll until the type, the item and the queues agree, or 5
 * seconds have passed. A click goes through pointerOnto, which waits for empty queues, lets the
 * item settle in the window and moves the pointer there before a button is pressed. Since these
 * waits run the event loop, items can be destroyed during them.
 */
#include "tests/support/dialogframedriver.h"

#include "common/dialogtypes.h"
#include "tests/support/artefactdir.h"

#include <functional>

#include <QElapsedTimer>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The types shown in the secondary area, with the primary dialog each is
// opened from in the programs.
int hostOfSecondary(int type)
{
    // Types not listed give -1, which dialogCases reads as a primary dialog. DialogLensVideo, for
    // example, gives DialogCalibration and so becomes a secondary case with that host.
    switch (type) {
    case DialogTypes::DialogJobSaveAs:
    case DialogTypes::DialogImportMaterialEngrave:
    case DialogTypes::DialogImportMaterialHatching:
    case DialogTypes::DialogImportMaterialVector:
    case DialogTypes::DialogExportMaterialFromProcess:
    case DialogTypes::DialogImportJobSettings:
    case DialogTypes::DialogExportJobSettings:
        return DialogTypes::DialogEditJob;
    case DialogTypes::DialogMaterialSaveAs:
        return DialogTypes::DialogEditMaterialEngrave;
    case DialogTypes::DialogJobSettingsSaveAs:
    case DialogTypes::DialogEditProcessQuery:
    case DialogTypes::DialogAddProcessQuery:
        return DialogTypes::DialogEditJobSettings;
    case DialogTypes::DialogDoorCamCalib:
    case DialogTypes::DialogLensCamCalib:
    case DialogTypes::DialogOverheadVideo:
    case DialogTypes::DialogLensVideo:
        return DialogTypes::DialogCalibration;
    case DialogTypes::DialogNewHatchAngleArray:
        return DialogTypes::DialogEditMaterialHatching;
    default:
        return -1;
    }
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // Events are processed during the wait, which lets the frame's deferred work run. A condition
    // that already holds returns at once.
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace

std::vector<DialogCase> dialogCases()
{
    std::vector<DialogCase> cases;
    // The cases come from the enumeration's meta-object, so a new enumerator becomes a case by
    // itself. If it belongs in the secondary area it also needs an entry in hostOfSecondary, or it
    // is opened as a primary dialog.
    const QMetaEnum types = QMetaEnum::fromType<DialogTypes::Dialog_Types>();
    for (int i = 0; i < types.keyCount(); ++i) {
        DialogCase c;
        c.type = types.value(i);
        if (c.type == DialogTypes::DialogNone)
            continue;
        c.name = QString::fromLatin1(types.key(i));
        const int host = hostOfSecondary(c.type);
        c.secondary = host >= 0;
        // The -1 of a primary type becomes 0 here, because open() takes a nonzero host as a dialog
        // to show first.
        c.host = c.secondary ? host : 0;
        // The offset calibration has steps but no dialog of its own.
        c.hasFile = c.type != DialogTypes::DialogOffsetCamCalib;
        cases.push_back(c);
    }
    return cases;
}

void PrintTo(const DialogCase &c, std::ostream *out)
{
    *out << dialogCaseName(c);
}

std::string dialogCaseName(const DialogCase &c)
{
    // The number is padded to two digits with a zero, so type 7 starts with "07_" and names sort
    // in numeric order up to 99.
    return QStringLiteral("%1_%2").arg(c.type, 2, 10, QLatin1Char('0')).arg(c.name).toStdString();
}

QStringList qmlProblems(const QStringList &lines)
{
    QStringList found;
    // The markers are joined in one condition, so a line that matches several of them is still
    // added once. The comparison is case-sensitive.
    for (const QString &line : lines)
        if (line.contains(QLatin1String(".qml:")) || line.contains(QLatin1String("TypeError"))
            || line.contains(QLatin1String("Cannot open:"))
            || line.contains(QLatin1String("ReferenceError")) || line.contains(QLatin1String("Unable to assign"))
            || line.contains(QLatin1String("is not a function")) || line.contains(QLatin1String("QML ")))
            found << line;
    return found;
}

QQuickItem *findItem(QQuickItem *from, const QString &objectName)
{
    // Null is accepted so that the result of a failed lookup or cast can be passed straight in, as
    // areaButton does with area().
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    // The search goes depth first along the visual tree, not QObject ownership. Hidden items are
    // found too, so callers that need a visible one test that themselves.
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *hit = findItem(child, objectName))
            return hit;
    return nullptr;
}

void visibleNamed(QQuickItem *from, const QString &name, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : from->childItems()) {
        // A hidden child is passed over with its whole subtree. The starting item is neither
        // tested nor added, unlike in findItem, and hits are appended to what the list already
        // holds.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            out << child;
        visibleNamed(child, name, out);
    }
}

QQuickItem *popupEntry(QObject *popup, const QString &text)
{
    QQuickItem *list = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *entry = nullptr;
    // A std::function is used because the lambda calls itself. Once an entry is found the walk
    // goes on, but the test on entry keeps the first match.
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!entry && child->inherits("QQuickAbstractButton") && child->isVisible() && child->width() > 0) {
                QString shown = child->property("text").toString();
                // The button's own text counts first. Only when it is empty is the text of its
                // content item read, for delegates that draw their label themselves.
                if (QQuickItem *content = shown.isEmpty() ? child->property("contentItem").value<QQuickItem *>() : nullptr)
                    shown = content->property("text").toString();
                if (shown == text)
                    entry = child;
            }
            search(child);
        }
    };
    if (list)
        search(list);
    return entry;
}

DialogFrameDriver::DialogFrameDriver(QQuickWindow *window, QQuickItem *root, QObject *frame)
    : m_window(window), m_root(root), m_frame(frame)
{
}

int DialogFrameDriver::shownType(bool secondary) const
{
    return m_frame->property(secondary ? "secondaryDialog" : "primaryDialog").toInt();
}

QQuickItem *DialogFrameDriver::area(bool secondary) const
{
    return findItem(qobject_cast<QQuickItem *>(m_frame), secondary ? QStringLiteral("secondaryArea")
                                                                     : QStringLiteral("primaryArea"));
}

QQuickItem *DialogFrameDriver::areaButton(bool secondary, const QString &objectName) const
{
    QQuickItem *button = findItem(area(secondary), objectName);
    // A disabled button is reported like a missing one. close() therefore falls back to Escape
    // when Cancel is shown but disabled.
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

QStringList DialogFrameDriver::deadButtons(const DialogCase &c, QQuickItem *dialog) const
{
    auto hasFunction = [dialog](const QByteArray &name) {
        // Functions declared in QML appear in the object's meta-object, and methodCount includes
        // inherited ones. Only the name is compared, so parameters play no part.
        const QMetaObject *meta = dialog->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i)
            if (meta->method(i).name() == name)
                return true;
        return false;
    };
    QStringList dead;
    const QList<QPair<QString, QByteArray>> buttons{{"removeButton", "remove"},     {"previousButton", "previous"},
                                                    {"nextButton", "next"},         {"printButton", "saveAndPrint"},
                                                    {"saveButton", "save"},         {"cancelButton", "cancel"}};
    for (const auto &button : buttons) {
        QQuickItem *item = findItem(area(c.secondary), button.first);
        // A hidden button is not reported, since the operator cannot reach it. Whether it is
        // enabled is not asked, so a disabled button without its function is still listed.
        if (item && item->isVisible() && !hasFunction(button.second))
            dead << button.first + QStringLiteral(" without ") + QString::fromLatin1(button.second);
    }
    QQuickItem *saveAs = findItem(area(c.secondary), QStringLiteral("saveAsButton"));
    const QList<int> withSaveAs{DialogTypes::DialogEditJob, DialogTypes::DialogEditMaterialEngrave,
                                DialogTypes::DialogEditMaterialHatching, DialogTypes::DialogEditMaterialVector,
                                DialogTypes::DialogEditJobSettings};
    // A dialog on top has no save-as dialog of its own: the frame opens one
    // only over a primary dialog.
    if (saveAs && saveAs->isVisible() && (c.secondary || !withSaveAs.contains(c.type)))
        dead << QStringLiteral("saveAsButton without a save-as dialog");
    return dead;
}

void DialogFrameDriver::click(QQuickItem *item) const
{
    // A negative x stands for the middle of the item; pointerOnto works out the real point.
    clickAt(item, QPointF(-1, -1));
}

void DialogFrameDriver::clickAt(QQuickItem *item, const QPointF &point) const
{
    if (const std::optional<QPoint> at = pointerOnto(item, point))
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, *at);
}

void DialogFrameDriver::clickAndGoOn(QQuickItem *item) const
{
    const std::optional<QPoint> at = pointerOnto(item, QPointF(-1, -1));
    if (!at)
        return;
    // The press still goes through QTest, which records the button as held and advances its time
    // stamp. The release below has to keep both records up to date by hand.
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, *at);
    // The release is handled at once, and nothing after it: QTest's own
    // release lets the event loop run, which applies a background save that
    // the click started and that was quick to write.
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
    // The button is cleared from the held set before this call, because a release event carries
    // the buttons that are still down afterwards.
    qt_handleMouseEvent(m_window, *at, m_window->mapToGlobal(*at), QTestPrivate::qtestMouseButtons, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, ++QTest::lastMouseTimestamp);
    // Moving the clock on by the double-click interval keeps the next press from being taken as
    // the second half of a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

std::optional<QPoint> DialogFrameDriver::pointerOnto(QQuickItem *item, const QPointF &point) const
{
    // A dialog just closed or asked for is put in or taken out on the
    // frame's next turn: until then the frame still covers the window and
    // takes the click, as the operator sees it still there.
    const QPointer<QQuickItem> target(item);
    // The result is not checked: if the queues are still busy after 5 seconds, the pointer is
    // moved all the same. The item may be destroyed during this wait, which is why it is watched
    // through a QPointer.
    waitFor([this] { return idle(); }, 5000);
    if (!target)
        return std::nullopt;
    item = settledOnScreen(target.data());
    if (!item)
        return std::nullopt;
    // For an item 80 wide and 30 high the middle is (40, 15). The point is then mapped to scene
    // coordinates, which are the window's coordinates that QTest expects.
    const QPointF local = point.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : point;
    const QPoint centre = item->mapToScene(local).toPoint();
    // The pointer moves there first, as a real one does, so that what it
    // leaves knows: a button pressed with no hover before stays hovered once
    // the pointer has gone, and its tool tip then shows over a dialog opened
    // above it and takes the clicks meant for the dialog.
    QTest::mouseMove(m_window, centre);
    return centre;
}

void DialogFrameDriver::escape() const
{
    QMetaObject::invokeMethod(m_root, "qmlEscapePressed");
}

QQuickItem *DialogFrameDriver::open(const DialogCase &c, QString *why)
{
    // A dialog counts as shown only when the frame has its item and the area around it is visible.
    // The item is read afresh at each call, so a replaced or removed dialog is noticed.
    auto shown = [this](bool secondary) {
        QObject *item = m_frame->property(secondary ? "secondaryItem" : "primaryItem").value<QObject *>();
        QQuickItem *areaItem = area(secondary);
        return item && areaItem && areaItem->isVisible() ? qobject_cast<QQuickItem *>(item) : nullptr;
    };
    if (c.host) {
        // Parameters of a QML function without type annotations are QVariants, so the type number
        // and the empty second argument are both passed as such.
        QMetaObject::invokeMethod(m_root, "showPrimaryDialog", Q_ARG(QVariant, c.host), Q_ARG(QVariant, QVariant()));
        if (!waitFor([&] { return shown(false) && shownType(false) == c.host; }, 5000)) {
            *why = QStringLiteral("the host dialog %1 did not appear").arg(c.host);
            return nullptr;
        }
    }
    QMetaObject::invokeMethod(m_root, c.secondary ? "showSecondaryDialog" : "showPrimaryDialog",
                              Q_ARG(QVariant, c.type), Q_ARG(QVariant, QVariant()));
    // The type is checked along with the item, because an item alone could still be the dialog
    // shown before this request.
    if (!waitFor([&] { return shown(c.secondary) && shownType(c.secondary) == c.type; }, 5000)) {
        *why = QStringLiteral("no visible dialog; the area's type is %1").arg(shownType(c.secondary));
        return nullptr;
    }
    // Kept only for the message below: the pointer turns null if the dialog is destroyed while the
    // area settles, which tells destruction from mere hiding.
    QPointer<QQuickItem> first = shown(c.secondary);
    // The size animation of the area ends.
    QQuickItem *areaItem = area(c.secondary);
    settledOnScreen(areaItem);
    if (!shown(c.secondary))
        *why = QStringLiteral("the dialog went again: item %1, area visible %2, type %3")
                   .arg(first ? QStringLiteral("alive") : QStringLiteral("destroyed"))
                   .arg(areaItem->isVisible())
                   .arg(shownType(c.secondary));
    return shown(c.secondary);
}

bool DialogFrameDriver::close(bool secondary, QString *how)
{
    // The button's text is read before the click, since closing the dialog may take the button
    // away.
    if (QQuickItem *cancel = areaButton(secondary, QStringLiteral("cancelButton"))) {
        *how = QStringLiteral("button ") + cancel->property("text").toString();
        click(cancel);
    } else {
        *how = QStringLiteral("Escape");
        escape();
    }
    // All three signs are needed: an empty queue means no request is pending, a null item that the
    // frame has let go of the dialog, and DialogNone that no other has taken its place.
    const bool closed = waitFor([&] {
        return idle() && !m_frame->property(secondary ? "secondaryItem" : "primaryItem").value<QObject *>()
               && shownType(secondary) == DialogTypes::DialogNone;
    }, 5000);
    if (!closed)
        *how += QStringLiteral(" left types %1/%2, items %3/%4, frame visible %5 opacity %6 enabled %7")
                    .arg(shownType(false))
                    .arg(shownType(true))
                    .arg(m_frame->property("primaryItem").value<QObject *>() ? "yes" : "no")
                    .arg(m_frame->property("secondaryItem").value<QObject *>() ? "yes" : "no")
                    .arg(m_frame->property("visible").toBool())
                    .arg(m_frame->property("opacity").toDouble())
                    .arg(m_frame->property("enabled").toBool());
    return closed;
}

bool DialogFrameDriver::idle() const
{
    return m_frame->property("primaryQueue").toList().isEmpty() && m_frame->property("secondaryQueue").toList().isEmpty();
}

void DialogFrameDriver::closeAll()
{
    for (bool secondary : {true, false}) {
        const char *item = secondary ? "secondaryItem" : "primaryItem";
        // The close call is skipped for an area already at DialogNone, but the wait below still
        // runs, as its item may not have been released yet.
        if (shownType(secondary) != DialogTypes::DialogNone)
            QMetaObject::invokeMethod(m_frame, secondary ? "closeSecondaryDialog" : "closePrimaryDialog");
        // A closed area lets go of its dialog on the frame's next turn.
        waitFor([&] { return idle() && !m_frame->property(item).value<QObject *>(); }, 5000);
    }
}

QString DialogFrameDriver::screenshot(const QString &folder, const QString &name) const
{
    // The short wait runs the event loop so that pending changes reach the scene before the grab.
    // A failed grab or save gives an empty path.
    QTest::qWait(50);
    const QImage image = m_window->grabWindow();
    const QString path = testArtefactDir(folder) + QLatin1Char('/') + name + QStringLiteral(".png");
    if (image.isNull() || !image.save(path))
        return QString();
    return path;
}

QQuickItem *settledOnScreen(QQuickItem *item, int timeoutMs)
{
    QPointer<QQuickItem> watched(item);
    QQuickWindow *window = item ? item->window() : nullptr;
    // Without a window no frame can be waited for, so the item, or null, goes back unchanged.
    if (!window)
        return item;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    QElapsedTimer waited;
    waited.start();
    // NaN equals nothing, itself included, so the first frame can never pass for a settled one and
    // at least two are compared.
    QRectF place(std::nan(""), std::nan(""), 0, 0);
    while (watched && !waited.hasExpired(timeoutMs)) {
        // The count is taken before the update request, so only a frame swapped after this point
        // ends the wait. The time allowed is what remains of the total, but at least 1 ms.
        const int drawn = frames.count();
        window->update();
        if (!QTest::qWaitFor([&] { return frames.count() > drawn; }, int(std::max<qint64>(1, timeoutMs - waited.elapsed()))))
            break;
        if (!watched)
            break;
        // The rectangle is mapped to the scene, so movement or scaling of a parent counts as well.
        // With x at 0, 10, 20 and 20 in successive frames, the loop ends at the fourth.
        const QRectF now = watched->mapRectToScene(QRectF(0, 0, watched->width(), watched->height()));
        if (now == place)
            break;
        place = now;
    }
    return watched.data();
}
