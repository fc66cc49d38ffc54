#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// The shoulder curve of a stamp job: control points between the fixed end
// points (0, 0) and (1, 1), evaluated by linear interpolation.
class StampProfile
{
public:
    StampProfile() = default;
    explicit StampProfile(QVector<QPointF> controls) : m_controls(std::move(controls)) {}

    QVector<QPointF> controls(bool withEndPoints) const;
    QPointF getControl(int index) const;
    void setControl(int index, const QPointF &point);
    void adjustControl(int index, const QPointF &offset);
    void removeControl(int index);
    void setControls(const QVector<QPointF> &controls) { m_controls = controls; }
    bool isValidIndex(int index) const { return index >= 0 && index < m_controls.size(); }
    int controlCount() const { return m_controls.size(); }

    // The stored text form: a "list" element with one "element" per point.
    QString toString() const;
    static QVector<QPointF> controlsFromString(const QString &text);
    double valueAlongProfile(double t) const;

private:
    QVector<QPointF> m_controls;
};
