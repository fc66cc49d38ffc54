#pragma once

#include <QFont>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVector>

#include <utility>

// The painted editor of a stamp's shoulder profile: a curve in the unit
// square from (0, 0) to (1, 1) through movable control points, stored as
// the profile string of the job's stamp settings.
class StampControl : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit StampControl(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    // The control points (end points not included), ordered by x.
    const QVector<QPointF> &controls() const { return points; }
    QVector<int> selectedIndices() const;
    QPointF toItem(const QPointF &profile) const;
    QPointF toProfile(const QPointF &item) const;
    int controlAt(const QPointF &itemPosition) const;

    // The profile string: a "list" of empty "element" elements with "x" and
    // "y" (shortest form, 6 significant digits); "" is an empty profile.
    static QVector<QPointF> controlsFromString(const QString &data);
    static QString controlsToString(const QVector<QPointF> &controls);

signals:
    void controlsUpdated();

public slots:
    void loadFromString(const QString &data);
    QString createDatabaseString() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    void layout() const;
    void handleMove(const QPointF &position);
    void adjustControlLocations(const QPointF &from, const QPointF &to);
    void restartSelection();
    void updateCursor();
    bool isSelected(int index) const;

    QVector<QPointF> points;
    QVector<std::pair<int, QPointF>> selection;
    bool pressed = false;
    bool hovering = false;
    bool dragging = false;
    QPointF pressPosition;
    QFont font;
    mutable bool layoutValid = false;
    mutable QRectF graph;
    mutable QRectF laidOutBounds;
    mutable double inkWidth = 0;
    mutable double baseWidth = 0;
    mutable double labelHeight = 0;
};
