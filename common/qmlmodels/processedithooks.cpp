/*
 * Passes process edits to one installed function held in a static local. run looks it up at each
 * call, so an edit requested before setRunner is refused and not kept for later.
 */
#include "common/qmlmodels/processedithooks.h"

#include <QDebug>

std::function<void(const ProcessEditHooks::Edit &)> &ProcessEditHooks::runner()
{
    static std::function<void(const Edit &)> installed;
    return installed;
}

void ProcessEditHooks::setRunner(std::function<void(const Edit &)> runner)
{
    // Qualified because the parameter hides the method of the same name.
    ProcessEditHooks::runner() = std::move(runner);
}

bool ProcessEditHooks::run(const Edit &edit)
{
    const auto &installed = runner();
    if (!installed) {
        qWarning() << nameOf(edit.kind) << "is not available: no undo stack is installed in this program.";
        return false;
    }
    installed(edit);
    // True means that the runner was called; it returns nothing that could tell how the edit went.
    return true;
}

QString ProcessEditHooks::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::SplitByColors:
        return QStringLiteral("Split by Color");
    case Kind::SplitByHairlines:
        return QStringLiteral("Split by Hairlines");
    case Kind::CreateFromSelection:
        return QStringLiteral("Create Process From Selection");
    case Kind::Merge:
        return QStringLiteral("Merge Processes");
    case Kind::MoveItems:
        return QStringLiteral("Move Items to Process");
    case Kind::Delete:
        return QStringLiteral("Delete Process");
    }
    return QString();
}
