/*
 * Turns the selection about its centre by the angle the pointer has swept since the press. The
 * constructor reads centre, angle and snap angles from the display before the nodes move, and
 * keeps them. Each merge takes the newer pointer position and modifiers, runs getRotation again
 * with the kept start values and rebuilds the after values from the before values.
 */
#include "common/gui/undo-commands/rotatecommand.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

struct RotationStart {
    QPointF center;
    double angle = 0.0;
    GraphicsDisplayInfo::SnapAngleList snaps;
    double rotation = 0.0;
};

RotationStart rotationStart(const GraphicsDisplayInfo *info, Qt::KeyboardModifiers modifiers, const QPointF &press,
                            const QPointF &current)
{
    RotationStart s;
    // No display gives rotation 0: the command changes nothing and the base constructor marks it
    // obsolete.
    if (!info)
        return s;
    s.center = info->selectionCenter();
    s.angle = info->selectionAngle();
    s.snaps = info->angleSnaps();
    s.rotation = RotateCommand::getRotation(s.center, s.angle, s.snaps, modifiers, press, current, info);
    return s;
}
} // namespace

// The start is worked out anew for each base argument because the members do not exist until the
// base is built.
RotateCommand::RotateCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                             Qt::KeyboardModifiers mods, const QPointF &press, const QPointF &current,
                             std::shared_ptr<GraphicsDisplayInfo> info)
    : TransformCommand(id, QCoreApplication::translate("RotateCommand", "Rotate Selection"), nodes,
                       MathUtil::rotationAround(rotationStart(info.get(), mods, press, current).center,
                                                rotationStart(info.get(), mods, press, current).rotation),
                       QPointF(), false, rotationStart(info.get(), mods, press, current).rotation, info, false),
      modifiers(mods), pressPoint(press), currentPoint(current)
{
    const RotationStart s = rotationStart(displayInfo.get(), mods, press, current);
    center = s.center;
    baseAngle = s.angle;
    angleSnaps = s.snaps;
}

double RotateCommand::getRotation(const QPointF &center, double angle,
                                  const GraphicsDisplayInfo::SnapAngleList &snaps, Qt::KeyboardModifiers modifiers,
                                  const QPointF &press, const QPointF &current, const GraphicsDisplayInfo *info)
{
    double r = 0.0;
    // With the pointer or the press on the centre there is no angle to measure, so r stays 0.
    if (!PointComparison::ptEqual(current, center) && !PointComparison::ptEqual(press, center))
        r = PointComparison::signedAngleBetweenPoints(current, center, press);
    r = MathUtil::normalizeAngle2Pi(r);
    // Ctrl alone rounds the rotation itself to steps of 15 degrees: 40 becomes 45, so a selection
    // at 10 ends at 55. With Ctrl and another modifier the snap branch runs, which looks at the
    // resulting angle r + angle.
    if (modifiers == Qt::ControlModifier) {
        r = std::round(r / (kPi / 12)) * (kPi / 12);
    } else if (info) {
        r += info->angleSnapCorrection(r + angle, snaps, kPi / 18);
    }
    if (std::isnan(r)) {
        qCritical() << "Rotating mouse handle failed:" << r;
        return 0.0;
    }
    return r;
}

bool RotateCommand::mergeWith(const QUndoCommand *other)
{
    if (!TransformCommand::mergeWith(other))
        return false;
    const auto *o = static_cast<const RotateCommand *>(other);
    currentPoint = o->currentPoint;
    modifiers = o->modifiers;
    const double r = getRotation(center, baseAngle, angleSnaps, modifiers, pressPoint, currentPoint,
                                 displayInfo.get());
    // updateRotations reads the determinant of the transform stored here, so this comes first.
    updateTransforms(MathUtil::rotationAround(center, r));
    updateRotations(r);
    redo();
    return true;
}
