// Hostile and damaged drawings opened as jobs in the job edit dialog and
// printed with Quick Print through the dashboard to a listener of the test
// on 127.0.0.1: links to local files, devices, a FIFO and the network,
// entities, use cycles and numbers out of range. Each opens and prints in
// bounded time, no local file's content reaches the print, and what can be
// taken (a black square an inch wide) prints as librsvg draws it.
#include "tests/common/svg/svgtestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const QByteArray square = "<rect id=\"square\" x=\"72\" y=\"72\" width=\"72\" height=\"72\" fill=\"#000000\"/>";

QByteArray drawing(const QByteArray &hostile, const QByteArray &prolog = {})
{
    return prolog
           + "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
             "xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
             "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + square + hostile + "</page></pageSet></svg>";
}

struct Hostile {
    const char *what;
    QByteArray svg;
};

} // namespace

// Each hostile drawing is opened and printed; the print holds the square
// alone, as librsvg draws the square alone.
TEST_F(EditThenPrint, HostileDrawingsPrintWhatCanBeTakenAndNoLocalFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.png")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    const QByteArray image = "<image x=\"300\" y=\"300\" width=\"144\" height=\"144\" xlink:href=\"";
    std::vector<Hostile> cases{
        {"passwd linked", drawing(image + "file:///etc/passwd\"/>")},
        {"environment linked", drawing(image + "/proc/self/environ\"/>")},
        {"zero device linked", drawing(image + "/dev/zero\"/>")},
        {"fifo linked", drawing(image + fifo + "\"/>")},
        {"network linked", drawing(image + "http://127.0.0.1:9/a.png\"/>")},
        {"data url lying", drawing(image + "data:image/png;base64,cm9vdDp4OjA6MDpyb290\"/>")},
        {"external entity",
         drawing("<text x=\"300\" y=\"300\" font-size=\"40\">&x;</text>",
                 "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>")},
        {"entities expanded a billion times",
         drawing("<text x=\"300\" y=\"300\" font-size=\"40\">&i;</text>",
                 "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"lollollollollollollollollollol\">"
                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                 "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                 "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                 "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                 "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
                 "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
                 "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">"
                 "]>")},
        {"xinclude", drawing("<xi:include href=\"/etc/passwd\" parse=\"text\"/>")},
        {"use cycle",
         drawing("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>")},
        {"numbers out of range",
         drawing("<rect x=\"NaN\" y=\"300\" width=\"1e9\" height=\"inf\"/>"
                 "<g transform=\"scale(NaN) translate(inf 0)\"><rect x=\"300\" y=\"300\" width=\"72\" height=\"72\"/></g>"
                 "<svg x=\"300\" y=\"300\" width=\"72\" height=\"72\" viewBox=\"0 0 0 0\"><rect width=\"9\" height=\"9\"/></svg>")},
    };
    // Work without ink: a path of a million points and a hundred thousand
    // elements, none painted, and groups nested deep.
    QByteArray points = "<path fill=\"none\" d=\"M 300 300";
    for (int i = 0; i < 1000000; ++i)
        points += i % 2 ? " L 301 301" : " L 300 301";
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "<rect x=\"" + QByteArray::number(300 + i % 100) + "\" y=\"300\" width=\"0.5\" height=\"0.5\" fill=\"none\"/>";
    const QByteArray deep = QByteArray("<g>").repeated(2000) + "<rect x=\"300\" y=\"300\" width=\"9\" height=\"9\" fill=\"none\"/>"
                            + QByteArray("</g>").repeated(2000);
    const std::vector<Hostile> large{
        {"path of a million points", drawing(points + "\"/>")},
        {"a hundred thousand elements", drawing(many)},
        {"groups nested deep", drawing(deep)},
    };
    cases.insert(cases.end(), large.begin(), large.end());
    const QByteArray control = drawing({});
    const Match alone{"hostile-drawings", 1, 500};
    QFile passwd(QStringLiteral("/etc/passwd"));
    ASSERT_TRUE(passwd.open(QIODevice::ReadOnly));
    const QByteArray secret = passwd.readLine().trimmed();
    ASSERT_FALSE(secret.isEmpty());

    int n = 0;
    for (const Hostile &c : cases) {
        SCOPED_TRACE(c.what);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hostile drawing %1").arg(++n), c.svg, QStringLiteral("<list/>")));
        const QByteArray file = m.quickPrint();
        expectBurnedAsRendered(file, control, c.what, alone);
        EXPECT_FALSE(file.contains(secret)) << "a local file's content was printed";
        EXPECT_FALSE(storedDrawing(m.name).contains(secret)) << "a local file's content was stored in the job";
    }
}
