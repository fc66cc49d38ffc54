/*
 * Holds the fixed table of laser sources and builds the texts by which they are stored and shown.
 * The waveform classes extend the symbol of the class below them, so that 30 grows to 30*, 30*JPT
 * and 30*JPT_ and variants of one power stay distinct. Machine finds sources by type and symbol,
 * while its model lists refer to them by position in the table.
 */
#include "common/machine-control/machines/laser.h"

#include <QCoreApplication>
#include <QQmlEngine>

Laser::Laser(int power, bool isObsolete) : QObject(nullptr), m_power(power), m_isObsolete(isObsolete) {}

QString Laser::symbolName() const
{
    return QString::number(m_power);
}

QString Laser::description() const
{
    return QString::number(m_power) + " " + QCoreApplication::translate("QObject", "Watts");
}

QString Laser::friendlyName() const
{
    if (m_power > 0)
        return description();
    // Entry 0 of the table has power 0 and gets this text instead of 0 Watts.
    return QCoreApplication::translate("QObject", "Not Installed");
}

LaserFiberWaveform::LaserFiberWaveform(int power, int maxWaveformPulse, bool isObsolete)
    : Laser(power, isObsolete), m_pulse(maxWaveformPulse)
{
}

QString LaserFiberWaveform::symbolName() const
{
    // Machine::laserTypeFromText takes the star as the sign of a waveform source, so it must stay
    // in the symbol.
    return Laser::symbolName() + "*";
}

QString LaserFiberWaveform::description() const
{
    return QString("%1 (%2)").arg(Laser::description(), QStringLiteral("Waveform"));
}

QString LaserFiberWaveformJpt::symbolName() const
{
    return LaserFiberWaveform::symbolName() + "JPT";
}

QString LaserFiberWaveformJptExtended::symbolName() const
{
    // Without the underscore a lookup of this source would stop at the plain variant of the same
    // power, which stands earlier in the table.
    return LaserFiberWaveformJpt::symbolName() + "_";
}

QString LaserFiberWaveformJptExtended::description() const
{
    // Starts from Laser::description() because the direct base already adds brackets of its own;
    // power 60 gives 60 Watts (Waveform, Extended).
    return QString("%1 (%2, %3)").arg(Laser::description(), QStringLiteral("Waveform"), QStringLiteral("Extended"));
}

QString LaserFiberWaveformJpt100W::description() const
{
    // Only the shown text says Extended; the symbol stays the inherited 100*JPT.
    return QString("%1 (%2, %3)").arg(Laser::description(), QStringLiteral("Waveform"), QStringLiteral("Extended"));
}

namespace {

Laser::Table buildTable()
{
    // The position is the key: LaserIndex in machine.cpp counts these entries, so a new source
    // goes at the end, with TableSize raised and an enumerator added. Where a current and an
    // obsolete source share type and symbol, the current one stands first, because lookups stop at
    // the first match.
    return Laser::Table{
        std::make_shared<Laser>(0, false),                               // 0 none
        std::make_shared<LaserCO2>(30, false),                           // 1
        std::make_shared<LaserCO2>(30, true),                            // 2
        std::make_shared<LaserCO2>(40, false),                           // 3
        std::make_shared<LaserCO2>(40, true),                            // 4
        std::make_shared<LaserCO2>(50, false),                           // 5
        std::make_shared<LaserCO2>(50, true),                            // 6
        std::make_shared<LaserCO2>(60, false),                           // 7
        std::make_shared<LaserCO2>(60, true),                            // 8
        std::make_shared<LaserCO2>(75, true),                            // 9
        std::make_shared<LaserCO2>(80, false),                           // 10
        std::make_shared<LaserCO2>(80, true),                            // 11
        std::make_shared<LaserCO2>(100, false),                          // 12
        std::make_shared<LaserCO2>(120, false),                          // 13
        std::make_shared<LaserCO2>(200, false),                          // 14
        std::make_shared<LaserFiber>(10, false),                         // 15
        std::make_shared<LaserFiber>(20, false),                         // 16
        std::make_shared<LaserFiber>(30, false),                         // 17
        std::make_shared<LaserFiber>(30, true),                          // 18
        std::make_shared<LaserFiber>(50, false),                         // 19
        std::make_shared<LaserFiber>(50, true),                          // 20
        std::make_shared<LaserFiberWaveform>(30, 7, false),              // 21
        std::make_shared<LaserFiberWaveform>(50, 7, false),              // 22
        std::make_shared<LaserFiberWaveformJpt>(30, 15, false),          // 23
        std::make_shared<LaserFiberWaveformJpt>(30, 15, true),           // 24
        std::make_shared<LaserFiberWaveformJptExtended>(30, 15, false),  // 25
        std::make_shared<LaserFiberWaveformJpt>(60, 15, false),          // 26
        std::make_shared<LaserFiberWaveformJpt>(60, 15, true),           // 27
        std::make_shared<LaserFiberWaveformJptExtended>(60, 15, false),  // 28
        std::make_shared<LaserFiberWaveformJpt100W>(100, 15, false),     // 29
        std::make_shared<LaserBlue>(40, false),                          // 30
    };
}

} // namespace

const Laser::Table &Laser::table()
{
    // Built on first use (thread-safe static initialisation) and never changed.
    static const Table laserTable = [] {
        Table t = buildTable();
        // The lists handed to QML point into this table: QML must never
        // take these parentless objects over and delete them.
        for (const auto &laser : t)
            QQmlEngine::setObjectOwnership(laser.get(), QQmlEngine::CppOwnership);
        return t;
    }();
    return laserTable;
}
