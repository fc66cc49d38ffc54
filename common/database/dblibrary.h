#pragma once

#include "common/database/database_manager.h"

class LibraryFolder;

// The material library "MaterialLibrary.db3": a folder table and one table
// of material presets per machine family and laser source.
class DBLibrary : public DatabaseManager
{
    Q_OBJECT
public:
    static DBLibrary &inst();
    explicit DBLibrary(const QString &path);
    ~DBLibrary() override;

    std::shared_ptr<LibraryFolder> foldersTable() const { return m_folders; }
    // The 58 material and hatch table names in creation order.
    static QStringList materialTableNames();

private:
    std::shared_ptr<LibraryFolder> m_folders;
    std::vector<std::shared_ptr<Table>> m_materialTables;
};
