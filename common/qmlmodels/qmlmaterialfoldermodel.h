#pragma once

#include "common/qmlmodels/qmljobmaterialfoldermodel.h"

// The folders of the job-settings lists (table "MaterialFolders").
class QmlMaterialFolderModel : public QmlJobMaterialFolderModel
{
    Q_OBJECT
public:
    QmlMaterialFolderModel(const std::shared_ptr<Table> &folderTable, QmlJobMaterialModel *itemModel,
                           QObject *parent = nullptr);
};
