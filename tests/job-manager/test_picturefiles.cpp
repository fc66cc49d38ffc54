// Pictures of the file kinds the job edit dialog shows, as other programs'
// drawings hold them (a BMP, a PPM),
// opened as a job, printed with the dialog's Quick Print through the
// dashboard's print queue to a raw listener of the test on 127.0.0.130,
// nudged and printed, saved and printed from the job list: each print is
// laid over librsvg's rendering of the drawing as the dialog holds it, and
// so the dialog's view. No picture the dialog shows is left out of a print.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kFiles{"picturefiles", 2, 500};
const QSize kPixels(320, 160);

// A picture of 320 x 160 pixels whose left half is black and right half
// white, written in that format.
QByteArray halfBlack(const char *format)
{
    QImage image(kPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, kPixels.width() / 2, kPixels.height(), Qt::black);
    return encodedImage(image, format);
}

struct Kind {
    const char *name;
    const char *format; // as Qt writes it
    const char *type;   // of the data URL
};

void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

const Kind kKinds[]{
    {"Bmp", "BMP", "bmp"},
    {"Ppm", "PPM", "x-portable-pixmap"},
};

class PictureFile : public EditThenPrint, public ::testing::WithParamInterface<Kind>
{
};

} // namespace

TEST_P(PictureFile, ShownPrintedNudgedSavedAndPrintedFromTheList)
{
    const Kind &kind = GetParam();
    const QByteArray svg = page(pictureOf(halfBlack(kind.format), kind.type, kPixels, {1.0, 1.0, 1.6, 0.8}, "pic", 0, true)
                                + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    EditAndPrint m;
    MachineAt machine(m, "127.0.0.130");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Picture file ") + QLatin1String(kind.name), svg, QStringLiteral("<list/>")));
    const std::string name = kind.name;
    expectShownAsRendered(m, svg, (name + " shown").c_str(), {{0.8, 0.8, 2.0, 1.2}}, kFiles);
    expectBurnedAsRendered(m.quickPrint(), svg, (name + " as drawn").c_str(), kFiles);
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.4, 1.4}, Qt::Key_Right, 20, &by));
    const QByteArray held = drawingHeldForLibrsvg(m);
    expectBurnedAsRendered(m.quickPrint(), held, (name + " nudged").c_str(), kFiles);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    closeTheDialog();
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    std::vector<std::string> got;
    ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the list's print never reached the machine";
    expectBurnedAsRendered(QByteArray::fromStdString(got[before]), held, (name + " from the list").c_str(), kFiles);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureFile, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind> &info) { return std::string(info.param.name); });
