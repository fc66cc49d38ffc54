// Build tool: writes the material library the dashboard ships beside itself
// ("MaterialLibrary_Base.db3"), with the folder table and every material and
// hatch table the programs read, and no rows. The dashboard copies it over
// the user's working library at start-up.
//   talvex_material_library_base <output file>
#include "common/database/dblibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    int tables = 0;
    {
        DBLibrary library(partial);
        if (!library.isOpen()) {
            std::fprintf(stderr, "Cannot make %s: %s\n", argv[1], qPrintable(library.lastError().text()));
            return 1;
        }
        QSqlQuery count(library.database());
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) && count.next())
            tables = count.value(0).toInt();
        library.close();
    }
    const int expected = 1 + DBLibrary::materialTableNames().size();
    if (tables != expected) {
        std::fprintf(stderr, "Cannot make %s: %d tables instead of %d\n", argv[1], tables, expected);
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
