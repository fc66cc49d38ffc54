// The maker-provided material library of a machine: copying the presets of
// its lasers from the material library into its saved settings, and
// removing them again.
#include "common/machine-control/machinelist/machines.h"

#include <QDateTime>
#include <QDebug>
#include <QMap>
#include <QThreadPool>

#include "common/database/database_table.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/database/materialfoldertable.h"
#include "common/database/materialtable.h"
#include "common/database/storetransaction.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/machinelist/presethatchlist.h"

namespace {

using SymbolMap = QMap<QString, QString>;

const QString sFiber = QStringLiteral("Fiber");
const QString sCO2 = QStringLiteral("CO2");

bool validSource(const QString &type, const QString &power)
{
    return !type.isEmpty() && !power.isEmpty() && power != QLatin1String("0");
}

SymbolMap fiberTables(Machine::MachineType type)
{
    switch (Machine::driverFromType(type)) {
    case Machine::SORVEK:
    case Machine::QUORVI:
        if (type == Machine::QUORVI_24)
            return {{"10", "Quorvi10w"}, {"20", "Quorvi20W"}, {"30", "Quorvi30W"}, {"50", "Quorvi50W"}};
        if (type == Machine::QUORVI_V3_24)
            return {{"30", "V3Quorvi30W"}};
        return {{"10", "QuorviSorvek10w"}, {"20", "QuorviSorvek20W"}, {"30", "QuorviSorvek30W"},
                {"50", "QuorviSorvek50W"}};
    case Machine::GALVO:
        return {{"30", "K5Hatch30W"}, {"50", "K5Hatch50W"}, {"30*", "K5HatchWaveform30W"}, {"50*", "K5HatchWaveform50W"}};
    case Machine::SORVEK_VANTA:
        return {{"30", "SorvekKeltoFiber30W"}, {"50", "Quorvi50W"}, {"30*JPT_", "SorvekVantaFiberWaveform30WExt"},
                {"60*JPT_", "SorvekVantaFiberWaveform60WExt"}};
    case Machine::SORVEK_KELTO:
        return {{"30", "SorvekKeltoFiber30W"}, {"30*JPT_", "SorvekKeltoFiberWaveform30WExt"}};
    case Machine::SORVEK_GALVO:
        return {{"30", "KSevenHundred30W"},         {"30*JPT", "KSevenHundredWaveform30W"},
                {"60*JPT", "KSevenHundredWaveform60W"}, {"100*JPT", "KSevenHundredWaveform100W"},
                {"30*JPT_", "KSevenHundredWaveform30W"}, {"60*JPT_", "KSevenHundredWaveform60W"}};
    case Machine::SORVEK_TARVO:
        return {{"30*JPT_", "SorvekTarvoFiberWaveform30WExt"}, {"60*JPT_", "SorvekTarvoFiberWaveform60WExt"}};
    default:
        return {};
    }
}

SymbolMap co2Tables(Machine::MachineType type)
{
    switch (Machine::driverFromType(type)) {
    case Machine::SORVEK:
        return {{"30", "Sorvek30W"}, {"40", "Sorvek40W"}, {"50", "Sorvek50W"}, {"60", "Sorvek60W"},
                {"75", "Sorvek75W"}, {"80", "Sorvek75W"}, {"120", "Sorvek120W"}};
    case Machine::ORVATH:
        return {{"30", "TikoNaxil30W"}, {"40", "TikoNaxil40W"}, {"50", "TikoNaxil50W"}, {"60", "TikoNaxil60W"},
                {"75", "TikoNaxil75W"}, {"80", "TikoNaxil75W"}, {"120", "TikoNaxil120W"}};
    case Machine::PAZU:
        return {{"30", "Pazu30W"}, {"40", "Pazu40W"}, {"50", "Pazu50W"}, {"60", "Pazu60W"}};
    case Machine::SORVEK_VANTA:
        return {{"50", "SorvekVanta50W"}, {"60", "SorvekVanta60W"}, {"75", "SorvekVanta80W"}, {"80", "SorvekVanta80W"},
                {"100", "SorvekVanta100W"}, {"120", "SorvekVanta120W"}, {"200", "SorvekVanta200W"}};
    case Machine::SORVEK_KELTO:
        return {{"30", "SorvekKelto30W"}, {"40", "SorvekKelto40W"}, {"50", "SorvekKelto50W"},
                {"60", "SorvekKelto60W"}, {"80", "SorvekKelto80W"}, {"100", "SorvekKelto100W"}};
    case Machine::SORVEK_DUMO:
        return {{"30", "SorvekDumo30W"}, {"40", "SorvekDumo40W"}, {"50", "SorvekDumo50W"}};
    case Machine::SORVEK_TARVO:
        return {{"30", "SorvekTarvo30W"}, {"40", "SorvekTarvo40W"}, {"60", "SorvekTarvo60W"}, {"80", "SorvekTarvo80W"}};
    default:
        return {};
    }
}

QString text(const EntryStructure &row, const char *column)
{
    const QString name = QString::fromLatin1(column);
    return row.has(name) ? row.get(name).toString() : QString();
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A whole-number column of a preset as its stored value gives it: a number
// stored as a real is rounded (3.5 mm is not 0 mm), a text that is not a
// whole number gives 0.
int wholeNumber(const EntryStructure &row, const char *column)
{
    const QString name = QString::fromLatin1(column);
    return row.has(name) ? row.get(name).toInt() : 0;
}

// A preset holding values no dialog can set is not copied: the operator
// would be offered a setting that shows and prints other values than it
// holds (or is refused when it is imported). The others are copied.
int leftOut(const QString &name, const QStringList &keys)
{
    qWarning() << "Material library preset left out, these of its values are damaged or out of range:" << name << keys;
    return 0;
}

// The hatch tables of the library hold their presets in the form of saved
// settings rows rather than in the numbered preset columns.
bool holdsSettingsRows(const std::shared_ptr<Table> &table)
{
    return table && table->structure().has(QStringLiteral("ProcessSettings"))
           && !table->structure().has(QStringLiteral("_01_Name"));
}

} // namespace

QString Machines::libraryTableName(Machine::MachineType type, const QString &laserType, const QString &laserPower)
{
    if (laserType == sFiber)
        return fiberTables(type).value(laserPower);
    if (laserType == sCO2)
        return co2Tables(type).value(laserPower);
    return QString();
}

bool Machines::createLibrary(int machineId, const QmlStructure &machine, bool replacing)
{
    if (machineId == -1)
        return true;
    DBMain &db = DBMain::inst();
    // Written whole under the write lock or not at all: a transaction begun
    // for reading met any write the other program made meanwhile as a
    // refusal, and what was written before it was committed as the library.
    StoreTransaction store(db);
    if (!store.begin()) {
        qWarning() << "The material library of machine" << machineId
                   << "was not written: the database is held by another program or not open";
        return false;
    }
    if (!writeLibrary(machineId, machine, replacing))
        return false; // rolled back
    if (!store.commit()) {
        qWarning() << "The material library of machine" << machineId << "was not written: the commit was refused";
        return false;
    }
    return true;
}

bool Machines::writeLibrary(int machineId, const QmlStructure &machine, bool replacing)
{
    if (machineId == -1)
        return true;
    DBMain &db = DBMain::inst();
    // A machine whose lasers changed keeps its library of before unless the
    // new one is written.
    if (replacing && !removeProvidedLibrary(machineId)) {
        qWarning() << "The material library of machine" << machineId << "was not replaced: the database refused";
        return false;
    }
    const auto type = static_cast<Machine::MachineType>(machine.get(Machine::KeyType).toInt());
    QList<QPair<QString, QString>> sources;
    const QString t1 = machine.get(Machine::KeyLaserType1).toString();
    const QString p1 = machine.get(Machine::KeyLaserPower1).toString();
    const QString t2 = machine.get(Machine::KeyLaserType2).toString();
    const QString p2 = machine.get(Machine::KeyLaserPower2).toString();
    if (validSource(t1, p1))
        sources.append({t1, p1});
    if (validSource(t2, p2))
        sources.append({t2, p2});

    DBLibrary &library = DBLibrary::inst();
    // A library file that cannot be opened (damaged) gives no presets; it
    // does not take those of before from a machine whose lasers changed.
    if (!sources.isEmpty() && !library.isOpen()) {
        qWarning() << "The material library file cannot be read:" << library.lastError().text();
        return !replacing;
    }
    const auto folders = library.table(QStringLiteral("Folders"));
    const auto materialFolders =
        std::dynamic_pointer_cast<MaterialFolderTable>(db.table(QStringLiteral("MaterialFolders")));
    for (const auto &source : sources) {
        qDebug() << "Create Library" << source.first << source.second;
        const QString name = libraryTableName(type, source.first, source.second);
        if (name.isEmpty()) {
            qWarning() << "Material library not found:" << source.first << source.second;
            continue;
        }
        const auto presets = library.table(name);
        if (!presets || !folders || !materialFolders)
            continue;
        // Presets that cannot be read now (the file held by another
        // program, a read error) are not taken for none.
        if (!presets->selectAllEntries()) {
            qWarning() << "The material library of machine" << machineId
                       << "was not written: its presets could not be read from" << name;
            return false;
        }
        const bool settingsRows = holdsSettingsRows(presets);
        const QString folderColumn = settingsRows ? QStringLiteral("FolderID") : QStringLiteral("_12_FolderID");
        while (presets->next()) {
            const EntryStructure row = presets->structure();
            // A preset whose folder the library does not hold goes into the
            // folder of no name, not into the folder of the preset before it.
            const QVariant libraryFolder = row.has(folderColumn) ? row.get(folderColumn) : QVariant();
            QString folderName = QStringLiteral("");
            if (!libraryFolder.toString().isEmpty() && folders->selectFirst(QStringLiteral("ID"), libraryFolder, WHERE_LIKE)
                && folders->get(QStringLiteral("ID")).toString() == libraryFolder.toString())
                folderName = folders->get(QStringLiteral("Name")).toString();
            const int folderId = materialFolders->folderId(folderName, machineId, false);
            const int added = folderId <= 0 ? -1
                              : settingsRows ? insertProvidedSettingsRow(folderId, machineId, row)
                                             : insertLibrarySettings(folderId, machineId, source.first, row);
            if (added < 0) {
                qWarning() << "The material library of machine" << machineId
                           << "was not written: the database refused the preset"
                           << row.get(settingsRows ? "Name" : "_01_Name");
                return false;
            }
        }
        if (presets->selectionBrokeOff()) {
            qWarning() << "The material library of machine" << machineId
                       << "was not written whole: its presets could not all be read from" << name;
            return false;
        }
    }
    return true;
}

int Machines::insertLibrarySettings(int folderId, int machineId, const QString &laserType, const EntryStructure &row)
{
    const auto settings = DBMain::inst().table(QStringLiteral("Settings"));
    if (!settings)
        return -1;
    const QString name = text(row, "_01_Name");
    // Compared as written: LIKE takes presets whose names differ only in
    // the case of their letters ("MDF", "Mdf") for one and drops the other.
    if (settings->selectEntries_LLL(QStringLiteral("Name"), QStringLiteral("MachineID"), QStringLiteral("FolderID"),
                                    name, machineId, folderId, WHERE_EQUAL, WHERE_LIKE, WHERE_LIKE, true)) {
        qDebug() << "Material already exists in database:" << name << machineId << folderId;
        return 0;
    }

    const QString thickness = text(row, "_02_Thickness");
    const QString offset = text(row, "_03_Offset");
    const int processType = wholeNumber(row, "_04_ProcessType");
    const double speed = QVariant(text(row, "_05_Speed")).toDouble();
    const double power = QVariant(text(row, "_06_Power")).toDouble();
    const QString frequency = text(row, "_07_Frequency");
    const QString waveform = text(row, "_08_Waveform");
    const QString dpi = text(row, "_09_DPI");
    const QString hatches = PresetHatchList::canonicalXml(text(row, "_10_Hatches"));
    if (processType == 4 && hatches.isEmpty() && !text(row, "_10_Hatches").trimmed().isEmpty())
        return leftOut(name, {QStringLiteral("hatches")});
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    EntryStructure process = MaterialTable::processStructure();
    QMap<QString, QString> globals;
    if (!thickness.isEmpty()) {
        const QString value = QString::number(wholeNumber(row, "_02_Thickness"));
        globals.insert(QStringLiteral("materialThickness"), value);
        process.set(QStringLiteral("materialThickness"), value);
    }
    if (!offset.isEmpty()) {
        const QString value = QString::number(wholeNumber(row, "_03_Offset"));
        globals.insert(QStringLiteral("offsetFocus"), value);
        process.set(QStringLiteral("offsetFocus"), value);
    }
    process.set(QStringLiteral("processType"), QString::number(processType));
    const QString prefix = processType == 1 ? QStringLiteral("raster") : QStringLiteral("vector");
    if (processType == 1 || processType == 2) {
        process.set(prefix + "Speed", number(speed));
        process.set(prefix + "Power", number(power));
        if (!frequency.isEmpty())
            process.set(prefix + "Freq", number(QVariant(frequency).toDouble()));
        if (!waveform.isEmpty())
            process.set(prefix + "Pulse", QString::number(wholeNumber(row, "_08_Waveform")));
    } else if (processType == 4) {
        process.set(QStringLiteral("hatches"), hatches);
    }
    if (!dpi.isEmpty()) {
        const QString value = QString::number(wholeNumber(row, "_09_DPI"));
        globals.insert(QStringLiteral("rasterResolution"), value);
        process.set(QStringLiteral("rasterResolution"), value);
    }
    process.set(QStringLiteral("laserType"),
                laserType.toLower() == QLatin1String("fiber") ? QStringLiteral("1") : QStringLiteral("0"));

    // The process object serves only to write the process XML.
    auto *record = new QmlStructureProcess(std::shared_ptr<QThreadPool>(QThreadPool::globalInstance(), [](QThreadPool *) {}),
                                           process);
    const QStringList unusable = record->unusableSettings();
    const QString processXml = QmlStructureProcess::exportProcessXmlString(record, true);
    record->deleteLater();
    if (!unusable.isEmpty())
        return leftOut(name, unusable);
    settings->set(QStringLiteral("Name"), name);
    settings->set(QStringLiteral("Notes"), text(row, "_11_Notes"));
    settings->set(QStringLiteral("MachineID"), machineId);
    settings->set(QStringLiteral("FolderID"), folderId);
    settings->set(QStringLiteral("CreationDate"), now);
    settings->set(QStringLiteral("PrintDate"), now);
    settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(globals));
    settings->set(QStringLiteral("ProcessSettings"), processXml);
    settings->set(QStringLiteral("TalvexProvided"), QStringLiteral("1"));
    // The two columns this operation does not fill start from their defaults
    // rather than from whatever row the table read last.
    settings->set(QStringLiteral("SubFolderID"), 0);
    settings->set(QStringLiteral("OriginalProcessSettings"), QString());
    return settings->addEntry(false);
}

int Machines::insertProvidedSettingsRow(int folderId, int machineId, const EntryStructure &row)
{
    const auto settings = DBMain::inst().table(QStringLiteral("Settings"));
    if (!settings)
        return -1;
    const QString name = text(row, "Name");
    if (settings->selectEntries_LLL(QStringLiteral("Name"), QStringLiteral("MachineID"), QStringLiteral("FolderID"),
                                    name, machineId, folderId, WHERE_EQUAL, WHERE_LIKE, WHERE_LIKE, true)) {
        qDebug() << "Material already exists in database:" << name << machineId << folderId;
        return 0;
    }
    // The processes as the program writes them; a preset without one is
    // left out (it would give the operator an empty setting).
    bool readWhole = false;
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(text(row, "ProcessSettings"), nullptr,
                                                                              nullptr, false, &readWhole);
    if (processes.empty()) {
        qWarning() << "Material library preset without a process left out:" << name;
        return 0;
    }
    // Cut off after a whole process, it would give the operator part of the
    // maker's setting as the whole of it.
    if (!readWhole)
        return leftOut(name, {QStringLiteral("ProcessSettings")});
    for (const auto &process : processes)
        if (const QStringList unusable = process->unusableSettings(); !unusable.isEmpty())
            return leftOut(name, unusable);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    settings->set(QStringLiteral("Name"), name);
    settings->set(QStringLiteral("Notes"), text(row, "Notes"));
    settings->set(QStringLiteral("MachineID"), machineId);
    settings->set(QStringLiteral("FolderID"), folderId);
    settings->set(QStringLiteral("SubFolderID"), 0);
    settings->set(QStringLiteral("CreationDate"), now);
    settings->set(QStringLiteral("PrintDate"), now);
    settings->set(QStringLiteral("GlobalSettings"),
                  Table::stringMapToXmlString(Table::xmlStringToStringMap(text(row, "GlobalSettings"), QString())));
    settings->set(QStringLiteral("ProcessSettings"), QmlStructureProcess::exportProcessListXml(processes));
    settings->set(QStringLiteral("OriginalProcessSettings"), QString());
    settings->set(QStringLiteral("TalvexProvided"), QStringLiteral("1"));
    return settings->addEntry(false);
}

bool Machines::removeProvidedLibrary(int machineId)
{
    if (machineId == -1)
        return true;
    DBMain &db = DBMain::inst();
    const auto folders = db.table(QStringLiteral("MaterialFolders"));
    const auto settings = db.table(QStringLiteral("Settings"));
    if (!folders || !settings)
        return false;
    if (!folders->selectEntries_LL(QStringLiteral("MachineID"), QStringLiteral("ForJobSettings"), machineId, 0))
        return false;
    // Folders or settings that could not all be read are not all removed:
    // that is told as a failure, and a folder is never removed for want of
    // its settings being read.
    bool complete = false;
    const std::vector<int> folderIds = folders->getSelectionIds(&complete);
    if (!complete)
        return false;
    for (int folderId : folderIds) {
        if (!settings->selectEntries(QStringLiteral("FolderID"), folderId, WHERE_LIKE))
            return false;
        const std::vector<int> settingIds = settings->getSelectionIds(&complete);
        if (!complete)
            return false;
        size_t removed = 0;
        for (int settingId : settingIds) {
            if (settings->selectFirst(QStringLiteral("ID"), settingId, WHERE_LIKE)
                && settings->get(QStringLiteral("TalvexProvided")).toBool()) {
                if (!settings->removeEntry(settingId))
                    return false;
                ++removed;
            }
        }
        if (removed == settingIds.size() && !folders->removeEntry(folderId))
            return false;
    }
    return true;
}
