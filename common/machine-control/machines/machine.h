#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

#include "common/hatchingtypes.h"
#include "common/machine-control/machines/laser.h"
#include "common/machine-control/machines/machinerpccapabilities.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/rotarytypes.h"

class MachineRpcLink;

using LaserPair = QPair<QString, QString>;
using LaserPairList = QList<LaserPair>;

// One configured laser system: one row of the machines table held as a row
// object that QML binds to. Answers every question about the machine from
// its row and its model, keeps the lists of its installed laser sources and
// owns its connection thread. The static functions describe the 29 models.
class Machine : public QmlStructure
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY signal_updated)
    Q_PROPERTY(int printingType READ printingType NOTIFY signal_updated)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY signal_updated)
    Q_PROPERTY(QString printerName READ printerName NOTIFY signal_updated)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY signal_updated)
    Q_PROPERTY(int type READ type NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekRpcMachine READ isSorvekRpcMachineProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekKelto READ isSorvekKeltoProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekDumo READ isSorvekDumoProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekLirra READ isSorvekLirraProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekTarvo READ isSorvekTarvoProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekVanta READ isSorvekVantaProp NOTIFY signal_updated)
    Q_PROPERTY(int isNewSorvekVanta READ isNewSorvekVantaProp NOTIFY signal_updated)
    Q_PROPERTY(int isGalvo READ isGalvoProp NOTIFY signal_updated)
    Q_PROPERTY(int isK5 READ isK5Prop NOTIFY signal_updated)
    Q_PROPERTY(int isSorvekGalvo READ isSorvekGalvoProp NOTIFY signal_updated)
    Q_PROPERTY(int isSorvek READ isSorvekProp NOTIFY signal_updated)
    Q_PROPERTY(int isQuorvi READ isQuorviProp NOTIFY signal_updated)
    Q_PROPERTY(int isPazu READ isPazuProp NOTIFY signal_updated)
    Q_PROPERTY(int isOrvath READ isOrvathProp NOTIFY signal_updated)
    Q_PROPERTY(int series READ series NOTIFY signal_updated)
    Q_PROPERTY(QString seriesText READ seriesText NOTIFY signal_updated)
    Q_PROPERTY(int driver READ driver NOTIFY signal_updated)
    Q_PROPERTY(QSizeF currentTableSize READ currentTableSize NOTIFY signal_updated)
    Q_PROPERTY(QString currentTableSizeString READ currentTableSizeString NOTIFY signal_updated)
    Q_PROPERTY(QSizeF defaultTableSize READ defaultTableSize NOTIFY signal_updated)
    Q_PROPERTY(QString laserListText READ laserListText NOTIFY signal_updated)
    Q_PROPERTY(QString image READ image NOTIFY signal_updated)
    Q_PROPERTY(int defaultJobSettingsId READ defaultJobSettingsId NOTIFY signal_updated)
    Q_PROPERTY(bool supportsEngraveProcesses READ supportsEngraveProcessesProp NOTIFY signal_updated)
    Q_PROPERTY(bool supportsHatchingProcesses READ supportsHatchingProcessesProp NOTIFY signal_updated)
    Q_PROPERTY(bool supportsRimStyleRotary READ supportsRimStyleRotaryProp NOTIFY signal_updated)
    Q_PROPERTY(bool supports3JawRotary READ supports3JawRotaryProp NOTIFY signal_updated)
    Q_PROPERTY(bool unlimitedSpeedForZeroHatch READ unlimitedSpeedForZeroHatchProp NOTIFY signal_updated)
    Q_PROPERTY(double maxRotaryDiameter READ maxRotaryDiameterProp NOTIFY signal_updated)
    Q_PROPERTY(QPointF originInInches READ originInInchesProp NOTIFY signal_updated)
    Q_PROPERTY(bool camHasAutoExposure READ camHasAutoExposure NOTIFY signal_updated)
    Q_PROPERTY(bool camEnabled READ camEnabled NOTIFY signal_updated)
    Q_PROPERTY(bool allowsTimeEstimation READ allowsTimeEstimation CONSTANT)
    Q_PROPERTY(QString forcedLaserType READ forcedLaserType NOTIFY signal_updated)
    Q_PROPERTY(QString laserType1 READ laserType1 NOTIFY signal_updated)
    Q_PROPERTY(QString laserPower1 READ laserPower1 NOTIFY signal_updated)
    Q_PROPERTY(QString laserType2 READ laserType2 NOTIFY signal_updated)
    Q_PROPERTY(QString laserPower2 READ laserPower2 NOTIFY signal_updated)
    Q_PROPERTY(bool laser1Invalid READ laser1Invalid NOTIFY signal_updated)
    Q_PROPERTY(bool laser2Invalid READ laser2Invalid NOTIFY signal_updated)
    Q_PROPERTY(bool anyLaserCO2 READ anyLaserCO2 NOTIFY signal_updated)
    Q_PROPERTY(bool anyLaserFiber READ anyLaserFiber NOTIFY signal_updated)
    Q_PROPERTY(bool anyLaserBlue READ anyLaserBlue NOTIFY signal_updated)
    Q_PROPERTY(bool anyLaserWaveform READ anyLaserWaveform NOTIFY signal_updated)
    Q_PROPERTY(int maxWaveform READ maxWaveform NOTIFY signal_updated)
    Q_PROPERTY(QStringList laserTypes READ laserTypes NOTIFY signal_updated)
    Q_PROPERTY(QStringList laserPowers READ laserPowers NOTIFY signal_updated)
    Q_PROPERTY(MachineRpcCapabilities rpcCapabilities READ rpcCapabilities NOTIFY rpcCapabilitiesChanged)

public:
    enum MachineType {
        INVALID_MACHINE = -1,
        SORVEK_32 = 0,
        SORVEK_32_QUORVI = 1,
        SORVEK_32_R7 = 10,
        SORVEK_40_R7 = 11,
        SORVEK_40 = 2,
        TIKO_18 = 3,
        TIKO_24 = 4,
        QUORVI_24 = 5,
        QUORVI_V3_24 = 15,
        NAXIL_24 = 6,
        BRIX_36 = 9,
        PAZU_16 = 7,
        PAZU_24 = 8,
        GALVO_24 = 12,
        SORVEK_GALVO_K700 = 24,
        SORVEK_VANTA_48 = 13,
        SORVEK_VANTA_32 = 14,
        SORVEK_VANTA_24 = 18,
        SORVEK_VANTA_36 = 19,
        SORVEK_KELTO_24_12 = 16,
        SORVEK_KELTO_24_24 = 17,
        SORVEK_KELTO_36_24 = 20,
        SORVEK_DUMO_24_12 = 21,
        SORVEK_DUMO_24_24 = 22,
        SORVEK_DUMO_36_24 = 23,
        SORVEK_TARVO_12 = 26,
        SORVEK_TARVO_24 = 27,
        SORVEK_TARVO_36 = 28,
        SORVEK_LIRRA_12 = 25,
    };
    Q_ENUM(MachineType)

    enum MachineSeries {
        NONE = -1,
        SORVEK = 0,
        QUORVI = 1,
        ORVATH = 2,
        PAZU = 3,
        GALVO = 4,
        SORVEK_VANTA = 5,
        SORVEK_KELTO = 6,
        SORVEK_DUMO = 7,
        SORVEK_GALVO = 8,
        SORVEK_TARVO = 9,
        SORVEK_LIRRA = 10,
    };
    Q_ENUM(MachineSeries)

    // Row keys.
    static const QString KeyName, KeyPrintingType, KeyIPAddress, KeyPrinterName, KeySerialNumber, KeyType,
        KeyTableSize, KeyLaserType, KeyLaserType1, KeyLaserPower1, KeyLaserType2, KeyLaserPower2,
        KeyCameraEnabled, KeyDefaultJobSettingsId, KeyID, KeyIPAddressAlternative, KeyConnectStatus;

    explicit Machine(const EntryStructure &row);
    Machine();
    ~Machine() override;

    // ---- model: series, driver, texts, pictures ---------------------------
    // Whether machines open their USB HID and USB serial links. The dashboard
    // has none: it turns them off at start-up, before any machine exists.
    static void setUsbLinksEnabled(bool enabled);
    static bool usbLinksEnabled();
    Q_INVOKABLE static Machine::MachineSeries seriesFromType(Machine::MachineType type);
    Q_INVOKABLE static Machine::MachineSeries driverFromType(Machine::MachineType type);
    Q_INVOKABLE static QString imageFromType(Machine::MachineType type);
    static QString typeTextFromType(Machine::MachineType type);
    static QString seriesTextFromType(Machine::MachineType type);
    static QString seriesTextFromSeries(Machine::MachineSeries series);

    // ---- resolutions -----------------------------------------------------
    Q_INVOKABLE static int defaultResolution(Machine::MachineType type);
    Q_INVOKABLE static QList<int> standardResolutions(Machine::MachineType type);
    Q_INVOKABLE static bool acceptsNonStandardResolutions(Machine::MachineType type);
    Q_INVOKABLE static bool allowsUnidirectionalEngraving(Machine::MachineType type);
    Q_INVOKABLE static double minimumAcceptedResolution(Machine::MachineType type);
    Q_INVOKABLE static double maximumAcceptedResolution(Machine::MachineType type);
    Q_INVOKABLE static double nearestAcceptedResolution(Machine::MachineType type, double resolution);
    static bool isAcceptedResolution(Machine::MachineType type, int resolution);

    // ---- focus, offsets, rotary, frequency -------------------------------
    Q_INVOKABLE static double minTableFocus(Machine::MachineType type);
    Q_INVOKABLE static double maxTableFocus(Machine::MachineType type, QSizeF tableSize, bool isTableTop);
    Q_INVOKABLE static double minMaterialOffset(Machine::MachineType type);
    Q_INVOKABLE static double maxMaterialOffset(Machine::MachineType type);
    Q_INVOKABLE static int maxRotarySpeed(Machine::MachineType type, RotaryTypes::Rotary_Types rotaryType,
                                          double rotaryDiameter, int laserType);
    Q_INVOKABLE static int maxRotarySpeedForHatch(Machine::MachineType type, RotaryTypes::Rotary_Types rotaryType,
                                                  double rotaryDiameter, int laserType,
                                                  HatchingTypes::Hatch_Types hatchType, double angle);
    Q_INVOKABLE static int canLimitRotarySpeedForHatch(Machine::MachineType type, HatchingTypes::Hatch_Types hatchType,
                                                       double angle);
    Q_INVOKABLE static int maxFrequency(Machine::MachineType type, const QString &laserListText);
    static int maxFrequency(Machine::MachineType type, const LaserPairList &laserList);
    Q_INVOKABLE static double minimumPlungerLocation(Machine::MachineType type);
    static bool supportsRimStyleRotary(Machine::MachineType type);
    static bool supports3JawRotary(Machine::MachineType type);
    static double maxRotaryDiameter(Machine::MachineType type);

    // ---- capability predicates -------------------------------------------
    Q_INVOKABLE static bool typeAcceptsDecimalSpeed(Machine::MachineType type);
    Q_INVOKABLE static bool typeAcceptsDecimalPower(Machine::MachineType type);
    Q_INVOKABLE static bool typeAcceptsDecimalFrequency(Machine::MachineType type);
    Q_INVOKABLE static bool typeAcceptsDecimalVectorPoints(Machine::MachineType type);
    Q_INVOKABLE static bool typeAcceptsAutoFocusPlunger(Machine::MachineType type);
    Q_INVOKABLE static bool typeAlwaysAcceptsFocusOffset(Machine::MachineType type);
    Q_INVOKABLE static bool typeAllowsDualSource(Machine::MachineType type);
    Q_INVOKABLE static bool typeCanGetLogs(Machine::MachineType type);
    static bool supportsEngraveProcesses(Machine::MachineType type);
    static bool supportsHatchingProcesses(Machine::MachineType type);
    static bool unlimitedSpeedForZeroHatch(Machine::MachineType type);
    static bool typeHasCenterOrigin(Machine::MachineType type);

    // ---- model predicates (driver tests) ----------------------------------
    static bool isSorvek(Machine::MachineType type);
    static bool isQuorvi(Machine::MachineType type);
    static bool isOrvath(Machine::MachineType type);
    static bool isPazu(Machine::MachineType type);
    static bool isK5(Machine::MachineType type);
    static bool isGalvo(Machine::MachineType type);
    static bool isSorvekVanta(Machine::MachineType type);
    static bool isNewSorvekVanta(Machine::MachineType type);
    static bool isSorvekKelto(Machine::MachineType type);
    static bool isSorvekDumo(Machine::MachineType type);
    static bool isSorvekGalvo(Machine::MachineType type);
    static bool isSorvekTarvo(Machine::MachineType type);
    static bool isSorvekLirra(Machine::MachineType type);
    static bool isSorvekRpcMachine(Machine::MachineType type);

    // ---- table sizes and origins ------------------------------------------
    static QList<QSizeF> tableSizeOptionsFromType(Machine::MachineType type);
    static QSizeF defaultTableSizeFromType(Machine::MachineType type);
    static QSizeF getTableSizeFromString(const QString &tableSizeString, QSizeF defaultSize = QSizeF(0, 0));
    static QString getTableSizeStringForDatabase(QSizeF tableSize);
    static QSizeF getTableSizeForItem(const QmlStructure *item, QSizeF defaultSize = QSizeF(0, 0));
    static QPointF originInInches(Machine::MachineType type, QSizeF tableSize);
    static QPointF totalOriginOffsetInInches(Machine::MachineType type, QSizeF tableSize);

    // ---- laser sources ------------------------------------------------------
    static std::shared_ptr<Laser> laserFromSymbol(const QString &symbol);
    static std::shared_ptr<Laser> laserFromTypeAndSymbol(const QString &laserType, const QString &symbol);
    static QList<Laser *> supportedCO2Lasers(Machine::MachineType type);
    static QList<Laser *> supportedFiberLasers(Machine::MachineType type);
    static QList<Laser *> supportedBlueLasers(Machine::MachineType type);
    static Laser::LaserType laserTypeFromText(const QString &laserType, const QString &laserPower);
    static LaserPairList laserListFromText(const QString &pairListText);
    static QString forcedLaserTypeFromText(const QString &pairListText);
    static QString forcedLaserTypeFromList(const LaserPairList &pairList);
    // The pair-list text of a machine row's "LaserType" column.
    static LaserPairList readPairList(const QString &pairListText);
    static QString writePairList(const LaserPairList &pairList);
    // The columns and defaults of a machine row.
    static EntryStructure defaultMachineRow();

    // ---- this machine ------------------------------------------------------
    QString name() const;
    int printingType() const;
    QString ipAddress() const;
    QString printerName() const;
    QString serialNumber() const;
    int type() const;
    Machine::MachineType machineType() const { return static_cast<MachineType>(type()); }
    int series() const { return seriesFromType(machineType()); }
    QString seriesText() const { return seriesTextFromSeries(static_cast<MachineSeries>(series())); }
    int driver() const { return driverFromType(machineType()); }
    QSizeF currentTableSize() const;
    Q_INVOKABLE QString currentTableSizeString() const;
    QSizeF defaultTableSize() const { return defaultTableSizeFromType(machineType()); }
    Q_INVOKABLE QString laserListText() const;
    QString image() const { return imageFromType(machineType()); }
    int defaultJobSettingsId() const;
    // The machine's row id in the database ("ID"), -1 without one.
    int databaseId() const { return rowValue(KeyID, -1).toInt(); }
    QString forcedLaserType() const { return forcedLaserTypeFromText(laserListText()); }
    QString laserType1() const;
    QString laserPower1() const;
    QString laserType2() const;
    QString laserPower2() const;
    bool laser1Invalid() const { return laserType1().isEmpty() || laserPower1().isEmpty(); }
    bool laser2Invalid() const { return laserType2().isEmpty() || laserPower2().isEmpty(); }
    bool anyLaserCO2() const { return anyLaserOfKind(QStringLiteral("CO2")); }
    bool anyLaserFiber() const { return anyLaserOfKind(QStringLiteral("Fiber")); }
    bool anyLaserBlue() const { return anyLaserOfKind(QStringLiteral("Blue")); }
    bool anyLaserWaveform() const;
    int maxWaveform() const;
    QStringList laserTypes() const { return m_laserTypes; }
    QStringList laserPowers() const { return m_laserPowers; }
    MachineRpcCapabilities rpcCapabilities() const;

    virtual bool camHasAutoExposure() const { return false; }
    virtual bool camEnabled() const;
    virtual bool allowsTimeEstimation() const { return false; }

    // The model predicates applied to this machine's own model.
    Q_INVOKABLE bool isSorvekRpcMachine() const { return isSorvekRpcMachine(machineType()); }
    Q_INVOKABLE bool isSorvekKelto() const { return isSorvekKelto(machineType()); }
    Q_INVOKABLE bool isSorvekDumo() const { return isSorvekDumo(machineType()); }
    Q_INVOKABLE bool isSorvekLirra() const { return isSorvekLirra(machineType()); }
    Q_INVOKABLE bool isSorvekTarvo() const { return isSorvekTarvo(machineType()); }
    Q_INVOKABLE bool isSorvekVanta() const { return isSorvekVanta(machineType()); }
    Q_INVOKABLE bool isNewSorvekVanta() const { return isNewSorvekVanta(machineType()); }
    Q_INVOKABLE bool isGalvo() const { return isGalvo(machineType()); }
    Q_INVOKABLE bool isK5() const { return isK5(machineType()); }
    Q_INVOKABLE bool isSorvekGalvo() const { return isSorvekGalvo(machineType()); }
    Q_INVOKABLE bool isSorvek() const { return isSorvek(machineType()); }
    Q_INVOKABLE bool isQuorvi() const { return isQuorvi(machineType()); }
    Q_INVOKABLE bool isPazu() const { return isPazu(machineType()); }
    Q_INVOKABLE bool isOrvath() const { return isOrvath(machineType()); }

    Q_INVOKABLE void updateMachine() { emit signal_updated(); }
    Q_INVOKABLE void updateRpcIpAddress();
    Q_INVOKABLE void setCurrentTableSizeIndex(int tableSizeIndex);

    // Creates the connection thread through createRpcManager, wires its
    // signals to this machine and starts it.
    void initRpcManager();
    std::shared_ptr<MachineRpcLink> rpcManager() const { return m_rpcManager; }
    // Ends the connection thread for good (one still waiting to start never
    // starts). The list calls it as it lets go of the machine: the object
    // itself goes later, from the event loop, which a question the operator
    // leaves open holds up for as long as it is open, and meanwhile the
    // thread would go on reaching a machine no longer listed. The link object
    // stays, stopped, until the machine goes.
    void endRpcManager();

public slots:
    void setType(Machine::MachineType type);
    void getInstalledLasers();
    void checkForColumnAndMaybeAdd(const QString &colName);

signals:
    void signal_updated();
    void rpcCapabilitiesChanged();
    void fieldSizeChangedFromRpc(int machineId, QSizeF fieldSize);

protected:
    // The connection thread of this machine; the base builds one without a
    // network client.
    virtual std::shared_ptr<MachineRpcLink> createRpcManager();
    // The capabilities a machine of this class reports before any query.
    MachineRpcCapabilities baseDefaultCapabilities() const;

    QVariant rowValue(const QString &key, const QVariant &fallback = QVariant()) const;

private:
    bool anyLaserOfKind(const QString &kind) const;

    int isSorvekRpcMachineProp() const { return isSorvekRpcMachine() ? 1 : 0; }
    int isSorvekKeltoProp() const { return isSorvekKelto() ? 1 : 0; }
    int isSorvekDumoProp() const { return isSorvekDumo() ? 1 : 0; }
    int isSorvekLirraProp() const { return isSorvekLirra() ? 1 : 0; }
    int isSorvekTarvoProp() const { return isSorvekTarvo() ? 1 : 0; }
    int isSorvekVantaProp() const { return isSorvekVanta() ? 1 : 0; }
    int isNewSorvekVantaProp() const { return isNewSorvekVanta() ? 1 : 0; }
    int isGalvoProp() const { return isGalvo() ? 1 : 0; }
    int isK5Prop() const { return isK5() ? 1 : 0; }
    int isSorvekGalvoProp() const { return isSorvekGalvo() ? 1 : 0; }
    int isSorvekProp() const { return isSorvek() ? 1 : 0; }
    int isQuorviProp() const { return isQuorvi() ? 1 : 0; }
    int isPazuProp() const { return isPazu() ? 1 : 0; }
    int isOrvathProp() const { return isOrvath() ? 1 : 0; }
    bool supportsEngraveProcessesProp() const { return supportsEngraveProcesses(machineType()); }
    bool supportsHatchingProcessesProp() const { return supportsHatchingProcesses(machineType()); }
    bool supportsRimStyleRotaryProp() const { return supportsRimStyleRotary(machineType()); }
    bool supports3JawRotaryProp() const { return supports3JawRotary(machineType()); }
    bool unlimitedSpeedForZeroHatchProp() const { return unlimitedSpeedForZeroHatch(machineType()); }
    double maxRotaryDiameterProp() const { return maxRotaryDiameter(machineType()); }
    QPointF originInInchesProp() const { return originInInches(machineType(), currentTableSize()); }

    QStringList m_laserTypes;
    QStringList m_laserPowers;
    std::shared_ptr<MachineRpcLink> m_rpcManager;
    std::atomic<bool> m_rpcManagerEnded{false};
};

Q_DECLARE_METATYPE(Machine *)
