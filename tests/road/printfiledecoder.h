#pragma once

// A decoder of the print files the suite sends to the machines, written
// for the tests from the printer languages, not from the suite's writer:
// PJL lines, PCL raster rows (compression mode 2, PackBits; a negative
// byte count in "*b#A" marks a row sent right to left; mode 7 is PackBits
// of one grey byte per dot, as stamp and 3D engraving send their rows)
// with their cursor
// positions and resolution, and HP-GL/2 pen strokes scaled by their IP and
// SC commands (1016 plotter units to the inch; without them, in the PCL unit
// of measure "&u#D" as the older machines read them).
#include <QByteArray>
#include <QPolygonF>
#include <QRect>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

namespace PrintFileDecoder {

// The laser values in force for a raster row (PCL "&y#P" power, "&z#S"
// speed, "&y#R" frequency and "&y#W" waveform, as an engrave pass's header
// sets them) or for a stroke (HP-GL "YP#", "ZS#", "XR#" and "YW#"), as last
// set before it; -1 where none was set.
struct Pen {
    double power = -1;
    double speed = -1;
    double frequency = -1;
    double focus = -1; // the material thickness focused on (HP-GL WC, thousandths of an inch)
    double waveform = -1; // the fiber source's pulse waveform (PCL "&y#W", HP-GL "YW")
};

struct RasterRow {
    int x = 0; // PCL cursor at the row, in dots
    int y = 0;
    QByteArray bits; // unpacked, left to right, one bit per dot, most significant bit first
    bool grey = false; // then `bits` holds one byte per dot: 0 nothing, 255 full power
    Pen pen;
    int resolution = 0; // the raster resolution ("*t#R") the row is sent at, dots per inch
};

// A command of the file with its (first) value: a PCL parameter by its
// characters after the escape, its letter in upper case ("&cC" for
// ESC&c3C), or an HP-GL instruction by its mnemonic ("XS"). Raster data,
// cursor moves and pen moves are not among them.
struct Command {
    QByteArray name;
    double value = 0;
};

struct Decoded {
    QStringList pjl; // "@PJL ..." lines without the line end
    std::vector<RasterRow> rows;
    int resolution = 0; // raster dots per inch ("*t#R")
    std::vector<QPolygonF> strokes; // pen-down paths, in inches
    std::vector<Pen> pens; // beside each stroke, its laser values
    std::vector<Command> commands; // in the order of the file
    QStringList problems; // what could not be decoded
};

// The values of the commands of that name, in the order of the file.
std::vector<double> valuesOf(const Decoded &decoded, const QByteArray &name);

// The header of each hatch pattern of the file (HP-GL "HI" and the commands
// after it), as "pattern" followed by " <name><value>" (6 significant
// digits) for each command among `shown`, in the order of the file; those
// among `passedOver` are skipped, any other command ends the header.
std::multiset<std::string> patternHeaders(const Decoded &decoded, const std::set<QByteArray> &shown,
                                          const std::set<QByteArray> &passedOver = {});

// PackBits (TIFF): a count byte n, then n+1 literal bytes (0..127), one byte
// repeated 1-n times (-127..-1), or nothing (-128). False on a short input.
bool unpackBits(const QByteArray &packed, QByteArray *out);

Decoded decode(const QByteArray &file);

// Rows with ink: the box of the set dots (in dots, from the cursor's
// origin; a grey dot above 0 counts) and their number.
struct Ink {
    QRect box;
    qint64 dots = 0;
};
Ink rasterInk(const std::vector<RasterRow> &rows);

// The directions of the pen strokes' segments longer than a fifth of an
// inch, in degrees from 0 to 175 (y downwards), to the nearest 5.
std::set<int> strokeDirections(const Decoded &decoded);

} // namespace PrintFileDecoder
