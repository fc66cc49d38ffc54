#pragma once

// A job of several pages for the tests that edit it page by page in the job
// edit dialog and print it: each page holds a black part and a red one in a
// column of its own, so that a page's ink tells which page it came from,
// and a part in the bottom right corner (the fitted view shows the whole
// page); one engrave process holds every part, page by page.
#include "tests/job-manager/editprinttestsupport.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <array>
#include <map>

namespace {
namespace PagedJobTest {

using EditPrintTest::Printed;

inline QRectF blackBox(int page)
{
    return {1.0 + 2.5 * page, 1.0, 1.0, 0.5};
}
inline QRectF redBox(int page)
{
    return {1.0 + 2.5 * page, 3.0, 1.0, 0.5};
}
inline const QRectF stillBox{8.0, 8.0, 1.0, 0.5};

// The id of a part ("black", "red" or "still") on that page.
inline QByteArray id(const char *name, int page)
{
    return name + QByteArray::number(page);
}

inline QByteArray pagesDrawing(int pages)
{
    QByteArray content;
    for (int p = 0; p < pages; ++p)
        content += "<page ignore=\"0\" x=\"0\" y=\"0\">" + EditPrintTest::rect(blackBox(p), id("black", p))
                   + EditPrintTest::rect(redBox(p), id("red", p), "fill=\"#ff0000\"")
                   + EditPrintTest::rect(stillBox, id("still", p)) + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet>"
           + content + "</pageSet></svg>";
}

// The one engrave process, named "E", of that power.
inline QString pagesProcesses(int pages, int power)
{
    QString objects;
    for (int p = 0; p < pages; ++p) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(p);
        for (const char *name : {"black", "red", "still"})
            objects += QStringLiteral("<object id=\"%1\"/>").arg(QString::fromLatin1(id(name, p)));
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"%1\"><objects>%2</objects></process></list>")
        .arg(power)
        .arg(objects);
}

// What each page prints as drawn, its parts named without their page.
template <size_t Pages>
std::array<std::map<QString, Printed>, Pages> pagesAsDrawn(int power)
{
    std::array<std::map<QString, Printed>, Pages> pages;
    for (size_t p = 0; p < Pages; ++p)
        pages[p] = {{"black", {blackBox(int(p)), true, false, double(power)}},
                    {"red", {redBox(int(p)), true, false, double(power)}},
                    {"still", {stillBox, true, false, double(power)}}};
    return pages;
}

// The "Print Page" box on that page's tab clicked, as the operator clicks it.
inline void clickPrintPage(EditPrintTest::EditAndPrint &m, int page, bool checked)
{
    using namespace EditSceneTest;
    const std::vector<QQuickItem *> tabs = pageTabs(m.dialog);
    ASSERT_GT(tabs.size(), size_t(page));
    QQuickItem *box = firstItem(tabs[size_t(page)], [](QQuickItem *i) {
        return i->property("text").toString() == QLatin1String("Print Page") && i->property("checked").isValid();
    });
    ASSERT_TRUE(box) << "no Print Page box on the tab of page " << page + 1;
    click(box);
    ASSERT_EVENTUALLY(box->property("checked").toBool() == checked, 5000);
}

} // namespace PagedJobTest
} // namespace
