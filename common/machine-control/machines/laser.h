#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

// One kind of laser source: a CO2 tube, a fiber source (with or without
// selectable pulse waveforms) or a blue diode, of a given power. The known
// sources form the fixed laser table (Laser::table()).
class Laser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LaserType type READ type CONSTANT)
    Q_PROPERTY(bool isObsolete READ isObsolete CONSTANT)
    Q_PROPERTY(int power READ power CONSTANT)
    Q_PROPERTY(int maxWaveformPulse READ maxWaveformPulse CONSTANT)
    Q_PROPERTY(QString symbolName READ symbolName CONSTANT)
    Q_PROPERTY(QString friendlyName READ friendlyName CONSTANT)
public:
    enum LaserType { TYPE_NONE = 0, TYPE_CO2 = 1, TYPE_FIBER = 2, TYPE_FIBER_WAVEFORM = 3, TYPE_BLUE = 4 };
    Q_ENUM(LaserType)

    static constexpr int TableSize = 31;
    using Table = std::array<std::shared_ptr<Laser>, TableSize>;

    Laser(int power, bool isObsolete);

    virtual LaserType type() const { return TYPE_NONE; }
    virtual int maxWaveformPulse() const { return -1; }
    // The text under which a source is stored in a machine row.
    virtual QString symbolName() const;
    // The power description shown for a source that is installed.
    virtual QString description() const;

    int power() const { return m_power; }
    bool isObsolete() const { return m_isObsolete; }
    QString friendlyName() const;

    // The fixed table of every known source; entry 0 is the empty source.
    static const Table &table();

private:
    int m_power;
    bool m_isObsolete;
};

class LaserCO2 : public Laser
{
    Q_OBJECT
public:
    using Laser::Laser;
    LaserType type() const override { return TYPE_CO2; }
};

class LaserFiber : public Laser
{
    Q_OBJECT
public:
    using Laser::Laser;
    LaserType type() const override { return TYPE_FIBER; }
};

class LaserBlue : public Laser
{
    Q_OBJECT
public:
    using Laser::Laser;
    LaserType type() const override { return TYPE_BLUE; }
};

class LaserFiberWaveform : public Laser
{
    Q_OBJECT
public:
    LaserFiberWaveform(int power, int maxWaveformPulse, bool isObsolete);
    LaserType type() const override { return TYPE_FIBER_WAVEFORM; }
    int maxWaveformPulse() const override { return m_pulse; }
    QString symbolName() const override;
    QString description() const override;

private:
    int m_pulse;
};

class LaserFiberWaveformJpt : public LaserFiberWaveform
{
    Q_OBJECT
public:
    using LaserFiberWaveform::LaserFiberWaveform;
    QString symbolName() const override;
};

class LaserFiberWaveformJptExtended : public LaserFiberWaveformJpt
{
    Q_OBJECT
public:
    using LaserFiberWaveformJpt::LaserFiberWaveformJpt;
    QString symbolName() const override;
    QString description() const override;
};

class LaserFiberWaveformJpt100W : public LaserFiberWaveformJpt
{
    Q_OBJECT
public:
    using LaserFiberWaveformJpt::LaserFiberWaveformJpt;
    QString description() const override;
};
