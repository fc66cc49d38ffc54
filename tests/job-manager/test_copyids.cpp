// Copies of several parts made in the job edit dialog (duplicated, copied
// and pasted) with the operator's keys in the real main window over private
// databases, and the job saved: the copies are numbered in the order they
// stand in the stored drawing, the originals keep their ids, and the same
// edits in another job, made when the program's memory is laid out
// otherwise, store the same drawing byte for byte and the same processes.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

// Engraved bars and cut outlines, a group holding a cut outline and a
// group of an engraved bar and a cut one, and a bar above it all.
QByteArray partsDrawing()
{
    const QByteArray red = "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"3.6\"";
    return page(rect({1.0, 1.0, 1.0, 0.5}, "a") + rect({3.0, 1.0, 0.8, 0.6}, "b", red)
                + "<g id=\"g\">" + rect({1.0, 3.0, 1.2, 0.4}, "g1", red) + "<g id=\"h\">"
                + rect({3.0, 3.0, 0.5, 0.5}, "h1") + rect({4.0, 3.0, 0.7, 0.3}, "h2", red) + "</g></g>"
                + rect({5.0, 1.0, 0.6, 0.6}, "c"));
}

QString partsProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
        "<objects><processPage page=\"0\"><object id=\"a\"/><object id=\"h1\"/><object id=\"c\"/></processPage>"
        "</objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" vectorPower=\"70\"><objects>"
        "<processPage page=\"0\"><object id=\"b\"/><object id=\"g1\"/><object id=\"h2\"/></processPage>"
        "</objects></process></list>");
}

const QStringList kOriginals{"a", "b", "g", "g1", "h", "h1", "h2", "c"};

// The ids of the drawing's parts in the order they stand in its text.
QStringList idsInOrder(const QByteArray &svg)
{
    QStringList ids;
    static const QRegularExpression id(QStringLiteral("<(?:rect|g)\\b[^>]*\\bid=\"([^\"]*)\""));
    for (auto it = id.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

// The stored job's processes as the job database holds them.
QString storedProcessText(const QString &job)
{
    QSqlQuery q(DBMain::inst().database());
    q.prepare(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                             "WHERE j.Name = ?"));
    q.addBindValue(job);
    EXPECT_TRUE(q.exec() && q.next()) << "no stored processes of " << job.toStdString();
    return q.value(0).toString();
}

// Each process of the stored job with the ids it holds.
std::set<std::tuple<std::string, std::string, std::string>> storedProcessParts(const QString &xml)
{
    std::set<std::tuple<std::string, std::string, std::string>> parts;
    static const QRegularExpression process(QStringLiteral("<process [^>]*processName=\"([^\"]*)\".*?</process>"));
    static const QRegularExpression object(QStringLiteral("<object id=\"([^\"]*)\" isWhite=\"([01])\""));
    for (auto p = process.globalMatch(xml); p.hasNext();) {
        const auto match = p.next();
        for (auto o = object.globalMatch(match.captured(0)); o.hasNext();) {
            const auto held = o.next();
            parts.emplace(match.captured(1).toStdString(), held.captured(1).toStdString(),
                          held.captured(2).toStdString());
        }
    }
    return parts;
}

// The free memory of the program laid out otherwise: blocks of the sizes
// parts and their records take, given back in a shuffled order, so that
// what is made next gets addresses in another order than before.
void stirTheHeap(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<void *> blocks;
    for (int round = 0; round < 40; ++round)
        for (size_t size = 16; size <= 1024; size += 16)
            blocks.push_back(std::malloc(size));
    std::shuffle(blocks.begin(), blocks.end(), random);
    for (size_t i = 0; i < blocks.size(); i += 2)
        std::free(blocks[i]);
    // Half stay taken until the edits are made, holes among them.
    static std::vector<std::unique_ptr<void, void (*)(void *)>> kept;
    for (size_t i = 1; i < blocks.size(); i += 2)
        kept.emplace_back(blocks[i], std::free);
}

using Copies = std::function<void(EditAndPrint &)>;

struct CopiesRow {
    const char *name;
    Copies make;
    int copies; // of each part
};

void everything(EditAndPrint &m)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
}

// A paste made by that key (Ctrl+V, Ctrl+Shift+V, or Ctrl+D for a
// duplicate of what is chosen).
void pasted(EditAndPrint &m, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const int before = UndoRedoManager::inst().index();
    m.key(key, modifiers);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before + 1
                          && UndoRedoManager::inst().undoText() == QLatin1String("Paste"),
                      5000)
        << "nothing was pasted";
}

class CopiesOfSeveralParts : public EditThenPrint, public ::testing::WithParamInterface<CopiesRow>
{
};

TEST_P(CopiesOfSeveralParts, AreNumberedInDrawingOrderAndStoredAlikeInEveryJob)
{
    const CopiesRow &row = GetParam();
    QByteArray drawings[2];
    std::set<std::tuple<std::string, std::string, std::string>> processes[2];
    QString processText[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first job" : "the second job");
        if (run == 1)
            stirTheHeap(120);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Copies %1 %2").arg(QLatin1String(row.name)).arg(run),
                                       partsDrawing(), partsProcesses()));
        ASSERT_NO_FATAL_FAILURE(row.make(m));
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        drawings[run] = storedDrawing(m.name);
        processText[run] = storedProcessText(m.name);
        processes[run] = storedProcessParts(processText[run]);

        const QStringList ids = idsInOrder(drawings[run]);
        ASSERT_EQ(ids.size(), kOriginals.size() * (1 + row.copies)) << drawings[run].toStdString();
        EXPECT_EQ(ids.mid(0, kOriginals.size()), kOriginals) << "the originals' ids changed";
        // Every copy's id is new, and they count up as the copies stand.
        int last = -1;
        for (const QString &id : ids.mid(kOriginals.size())) {
            ASSERT_TRUE(id.startsWith(QLatin1String("obj"))) << id.toStdString();
            const int number = id.mid(3).toInt();
            EXPECT_GT(number, last) << "copies numbered out of drawing order: " << ids.join(' ').toStdString();
            last = number;
        }
        // Each copy is held as its original is.
        for (const auto &[process, id, white] : processes[run]) {
            const int at = int(ids.indexOf(QString::fromStdString(id)));
            ASSERT_GE(at, 0) << id << " is held and not drawn";
            const std::string original = kOriginals[at % kOriginals.size()].toStdString();
            EXPECT_TRUE(processes[run].count({process, original, white}))
                << id << " in " << process << ", its original not";
        }
        EXPECT_EQ(processes[run].size(), size_t(6 * (1 + row.copies)));
    }
    EXPECT_EQ(drawings[1], drawings[0]) << "the same copies stored otherwise";
    EXPECT_EQ(processes[1], processes[0]);
    // Stored as the same text, the time estimates kept aside excepted (they
    // land whenever their thread is done).
    static const QRegularExpression estimate(QStringLiteral("\\btimeEstimation=\"[^\"]*\""));
    EXPECT_EQ(QString(processText[1]).remove(estimate).toStdString(),
              QString(processText[0]).remove(estimate).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CopiesOfSeveralParts,
    ::testing::Values(CopiesRow{"duplicated",
                                [](EditAndPrint &m) {
                                    ASSERT_NO_FATAL_FAILURE(everything(m));
                                    ASSERT_NO_FATAL_FAILURE(pasted(m, Qt::Key_D, Qt::ControlModifier));
                                },
                                1},
                      CopiesRow{"copied and pasted twice",
                                [](EditAndPrint &m) {
                                    ASSERT_NO_FATAL_FAILURE(everything(m));
                                    m.key(Qt::Key_C, Qt::ControlModifier);
                                    ASSERT_NO_FATAL_FAILURE(m.deselect());
                                    ASSERT_NO_FATAL_FAILURE(pasted(m, Qt::Key_V, Qt::ControlModifier));
                                    ASSERT_NO_FATAL_FAILURE(m.deselect());
                                    ASSERT_NO_FATAL_FAILURE(
                                        pasted(m, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier));
                                },
                                2}),
    [](const ::testing::TestParamInfo<CopiesRow> &info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(' ', '_');
        return name.toStdString();
    });

} // namespace
