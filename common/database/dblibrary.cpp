/*
 * Builds the material library over one database file: the folder table first, then one table for
 * each name in a fixed list. Both kinds are registered through appendTable and also kept in
 * members of this class. The destructor closes the database first and then drops the tables from
 * both places.
 */
#include "common/database/dblibrary.h"

#include "common/database/databasenames.h"
#include "common/database/libraryfolder.h"
#include "common/database/materialtable.h"
#include "common/database/settingstable.h"

DBLibrary &DBLibrary::inst()
{
    // Made on the first call and never deleted, so the destructor does not run for this instance
    // at program exit.
    static DBLibrary *instance = new DBLibrary(DatabaseNames::materialLibraryPath());
    return *instance;
}

QStringList DBLibrary::materialTableNames()
{
    // The constructor walks this list from front to back, so its order is the order of creation.
    static const QStringList names = {
        "QuorviSorvek10w", "QuorviSorvek20W", "QuorviSorvek30W", "QuorviSorvek50W", "Quorvi10w", "Quorvi20W",
        "Quorvi30W", "Quorvi50W", "V3Quorvi30W", "Sorvek30W", "Sorvek40W", "Sorvek50W", "Sorvek60W", "Sorvek75W",
        "Sorvek120W", "TikoNaxil30W", "TikoNaxil40W", "TikoNaxil50W", "TikoNaxil60W", "TikoNaxil75W",
        "TikoNaxil120W", "Pazu30W", "Pazu40W", "Pazu50W", "Pazu60W", "K5Hatch30W", "K5Hatch50W",
        "K5HatchWaveform30W", "K5HatchWaveform50W", "SorvekVanta50W", "SorvekVanta60W", "SorvekVanta80W",
        "SorvekVanta100W", "SorvekVanta120W", "SorvekVanta200W", "SorvekVantaFiberWaveform30WExt",
        "SorvekVantaFiberWaveform60WExt", "SorvekTarvo30W", "SorvekTarvo40W", "SorvekTarvo60W", "SorvekTarvo80W",
        "SorvekTarvoFiberWaveform30WExt", "SorvekTarvoFiberWaveform60WExt", "SorvekKelto30W", "SorvekKelto40W",
        "SorvekKelto50W", "SorvekKelto60W", "SorvekKelto80W", "SorvekKelto100W", "SorvekKeltoFiber30W",
        "SorvekKeltoFiberWaveform30WExt", "SorvekDumo30W", "SorvekDumo40W", "SorvekDumo50W", "KSevenHundred30W",
        "KSevenHundredWaveform30W", "KSevenHundredWaveform60W", "KSevenHundredWaveform100W"};
    return names;
}

DBLibrary::DBLibrary(const QString &path) : DatabaseManager(path)
{
    m_folders = makeTable<LibraryFolder>(database(), QStringLiteral("Folders"));
    appendTable(m_folders);
    for (const QString &name : materialTableNames()) {
        std::shared_ptr<Table> t;
        // The prefix also matches the waveform names: K5HatchWaveform30W gets the settings layout
        // just as K5Hatch30W does, while Pazu30W gets the material layout.
        if (name.startsWith(QLatin1String("K5Hatch")))
            t = makeTable<SettingsTable>(database(), name);
        else
            t = makeTable<MaterialTable>(database(), name);
        appendTable(t);
        m_materialTables.push_back(t);
    }
}

DBLibrary::~DBLibrary()
{
    close(); // while the tables are still known, so that they let go first
    // The members of this class let go before m_tables does. Popping from the back takes the
    // newest table first.
    while (!m_materialTables.empty())
        m_materialTables.pop_back();
    m_folders.reset();
    while (!m_tables.empty())
        m_tables.pop_back();
}
