/*
 * Describes the one unit setting that the whole program shares: the constructor is private, so
 * inst() is the way to it. The properties have one change signal, since setUnit() replaces their
 * values together.
 */
#pragma once

#include <QObject>
#include <QString>

class QQmlContext;

// The unit of length the operator sees and types ("unitHandler" in QML).
// Stored lengths are inches; shown lengths are multiplied by unitMultiply.
class UnitHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int unitType READ unitType WRITE setUnit NOTIFY signal_changeUnits)
    Q_PROPERTY(int unitIndex READ unitIndex NOTIFY signal_changeUnits)
    Q_PROPERTY(double unitMultiply READ unitMultiply NOTIFY signal_changeUnits)
    Q_PROPERTY(QString unitShortText READ unitShortText NOTIFY signal_changeUnits)
    Q_PROPERTY(int unitDecimals READ unitDecimals NOTIFY signal_changeUnits)
    Q_PROPERTY(int unitIncrement READ unitIncrement NOTIFY signal_changeUnits)

public:
    static UnitHandler &inst();
    static void registerToQml(QQmlContext *context);

    int unitType() const { return type; }
    int unitIndex() const { return index; }
    double unitMultiply() const { return factor; }
    QString unitShortText() const { return shortText; }
    int unitDecimals() const { return decimals; }
    int unitIncrement() const { return int(increment); }
    double unitIncrementValue() const { return increment; }

    Q_INVOKABLE void setUnit(int newUnits);

signals:
    void signal_changeUnits();

public slots:
    void toggleUnits();

private:
    UnitHandler();

    int type = 0;
    // Stays within 0 to 2, while type keeps the number that setUnit() was given.
    int index = 0;
    // Shown units to one stored inch: a stored 2 is shown as 5.08 in centimetres and as 50.8 in
    // millimetres.
    double factor = 1.0;
    QString shortText;
    int decimals = 3;
    double increment = 0.001;
};
