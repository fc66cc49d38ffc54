// A drawing of one stroked line of many short segments that all cross the
// same rows (a zigzag, as a hatch or a traced scan gives), printed into the
// suite through its CUPS backend, shown in the dashboard's new-job dialog and
// printed with its Print. The print reaches the machine (a raw TCP listener
// of the test) and, decoded, burns what Ghostscript draws of the same
// PostScript.
// The line used to print for minutes while the dashboard looked hung; the
// test's own time-out is the bound.
#include "tests/dashboard/drawingprinttestsupport.h"

using namespace DrawingPrintTest;

namespace {

class ZigzagPrint : public DrawingPrint
{
};

// PostScript of a zigzag of `segments` segments between two rows a fifth of
// an inch apart, across four inches, stroked a point wide, beside a filled
// box.
QByteArray zigzagPostScript(int segments)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                    "<< /PageSize [360 90] >> setpagedevice\n1 setlinewidth 1 setlinejoin\n36 54 moveto\n";
    ps.reserve(segments * 18);
    for (int i = 1; i <= segments; ++i)
        ps += QByteArray::number(36 + 288.0 * i / segments, 'f', 5) + (i % 2 ? " 39.6" : " 54") + " lineto\n";
    return ps + "stroke\n36 10 60 20 rectfill\nshowpage\n%%EOF\n";
}

} // namespace

TEST_F(ZigzagPrint, AZigzagOfManySegmentsPrintsAsDrawn)
{
    const QByteArray ps = zigzagPostScript(1000000);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(ps, QStringLiteral("zigzag of many segments"), 1, &got));
    expectAsDrawn(got[0], ps, 1, "zigzag of many segments");
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
