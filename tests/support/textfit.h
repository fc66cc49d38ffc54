#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Whether what a person sees of the texts below an item has room: every
// visible text item (Text, TextInput, TextEdit) with a text
//  - paints its whole text inside its own width: a text wider than its item
//    that is neither wrapped nor elided runs over its neighbours, an elided
//    or cut text ("truncated") shows only a part;
//  - lies inside its visible parent (the nearest ancestor with an area),
//    inside every ancestor that clips it (lists only across their scrolling
//    direction) and inside the window.
// Texts that no clip lets through (a list's rows scrolled away, pages slid
// out) are not seen and not measured.
struct TextFitProblem
{
    QString text;
    QString description; // the text, its item and what does not fit, in px
};

QList<TextFitProblem> textFitProblems(QQuickItem *from);

// The problems as lines, without repeats. The screen names what is shown
// (a dialog case's name, "tab-1-jobs", ...): findings on it that are known
// and not mended yet go to `open` instead (see openFinding), when given.
QStringList textFitLines(QQuickItem *from, const QString &screen = QString(), QStringList *open = nullptr);

// Whether a finding on a screen is one of the known ones not mended yet.
bool openFinding(const QString &screen, const QString &line);

// Whether the visible children of a row, column, grid or layout are placed
// so that all of them are seen: each lies inside the container, and (with
// `apart`) no two of them overlap. A layout with too little room pushes its
// children out of itself or over one another, which the text measure above
// does not see when the texts themselves fit their items. Lines name the
// child (its text or object name) and by how much it is out or over.
QStringList placementProblems(QQuickItem *container, bool apart = true);

// The texts of the tool tips open in a window. A tool tip opens when the
// pointer is moved onto its item and closes when the pointer leaves or the
// item is hidden: after a screen changed under a resting pointer none is open.
QStringList openToolTips(QQuickWindow *window);
