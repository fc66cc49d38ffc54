/*
 * Builds the undo step for a material import by passing a translated title, the process row and
 * the shared model, document and thread pool on to ProcessCommand; the constructor adds no checks
 * of its own.
 */
#include "common/gui/undo-commands/processcommandimportmaterial.h"

#include <QCoreApplication>

ProcessCommandImportMaterial::ProcessCommandImportMaterial(const ZUndo::CommandId &id,
                                                           std::shared_ptr<QmlProcessModel> model,
                                                           std::shared_ptr<SvgDoc> doc, int index, bool separateWhite,
                                                           std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Import Material Settings"), std::move(model),
                     std::move(doc), index, {}, separateWhite, std::move(pool), false)
{
}
