/*
 * Decodes a print file into raster rows, pen strokes in inches, PJL lines and a list of commands
 * in file order. decodeFile() walks the PCL escapes and hands each HP-GL part to readHpgl(), which
 * returns at the next escape; Plotter carries the HP-GL state from one part to the next. Rows and
 * strokes get a copy of the laser settings in force when they are stored, so later commands don't
 * alter them. Damaged raster data is noted in the problems list and decoding goes on as far as it
 * can. The functions at the end condense a decoded file into values that tests can compare.
 */
#include "printfiledecoder.h"
#include "printfilecurves.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace PrintFileDecoder {

// Expands PackBits: a count byte from 0 to 127 is followed by count + 1 literal bytes, and a
// negative one by a single byte to repeat 1 - count times. So 02 41 42 43 gives 41 42 43, and FE
// 41 (count -2) gives 41 41 41. On false, `out` keeps what was expanded before the input ran
// short.
bool unpackBits(const QByteArray &packed, QByteArray *out)
{
    int i = 0;
    const int n = packed.size();
    while (i < n) {
        const int count = static_cast<signed char>(packed[i++]);
        if (count >= 0) {
            if (i + count + 1 > n)
                return false;
            out->append(packed.constData() + i, count + 1);
            i += count + 1;
        } else if (count != -128) {
            // -128 is a no-op in PackBits and falls through both branches without taking a data
            // byte.
            if (i >= n)
                return false;
            out->append(QByteArray(1 - count, packed[i++]));
        }
    }
    return true;
}

namespace {

// A cursor over bytes it doesn't own. peek() checks no bounds, so atEnd() has to be ruled out
// first.
struct Reader {
    const QByteArray &data;
    int pos = 0;
    bool atEnd() const { return pos >= data.size(); }
    char peek() const { return data[pos]; }
};

// One PCL value: [+-]digits[.digits]; empty means 0.
double readValue(Reader &r)
{
    const int start = r.pos;
    if (!r.atEnd() && (r.peek() == '+' || r.peek() == '-'))
        ++r.pos;
    while (!r.atEnd() && (std::isdigit(static_cast<unsigned char>(r.peek())) || r.peek() == '.'))
        ++r.pos;
    // Text that is no number, such as a lone sign or "1.2.3", is consumed whole and gives 0.
    return r.data.mid(start, r.pos - start).toDouble();
}

// 40 units to the millimetre: 1016 / 25.4.
constexpr double kPlotterUnitsPerInch = 1016.0;

// The HP-GL state that lasts across the PCL parts of a file.
struct Plotter {
    QPointF pen; // user units
    bool relative = false;
    QRectF p1p2{0, 0, 1, 1}; // IP, plotter units
    // Kept as a rectangle from (xmin, ymin) to (xmax, ymax). A reversed range gives a negative
    // width or height, which mirrors that axis in inches().
    QRectF scale; // SC, user units; null for plotter units
    // The older machines' files set no scaling: their HP-GL counts in the
    // PCL unit of measure ("&u#D") of the file.
    double unitsPerInch = kPlotterUnitsPerInch;
    Pen laser; // the machine's pen settings: not HP-GL state, IN keeps them
    QPointF inches(const QPointF &user) const
    {
        if (scale.isNull())
            return user / unitsPerInch;
        // Maps the scale's corners onto those of P1 and P2. With P1 to P2 spanning 0 to 1016 and a
        // scale of 0 to 100, user 50 becomes 508 plotter units, or 0.5 inch. unitsPerInch plays no
        // part once a scale is set.
        const double x = p1p2.left() + (user.x() - scale.left()) * p1p2.width() / scale.width();
        const double y = p1p2.top() + (user.y() - scale.top()) * p1p2.height() / scale.height();
        return QPointF(x, y) / kPlotterUnitsPerInch;
    }
};

// HP-GL/2 until the next escape: pen up/down moves (absolute or relative),
// Bezier curves (their chords, or with `followCurves` points along them),
// the scaling (IP, SC); labels skipped.
void readHpgl(Reader &r, Decoded &out, Plotter &plotter, bool followCurves)
{
    QPointF &pen = plotter.pen;
    bool &relative = plotter.relative;
    QPolygonF stroke;
    // Pen position and mode outlast this call, but the lowered pen doesn't: each HP-GL part starts
    // with the pen up.
    bool down = false;
    // Stores the stroke and its pen together, so both lists keep the same length and share an
    // index. A stroke of a single point is dropped, as nothing was drawn.
    auto flush = [&] {
        if (stroke.size() > 1) {
            out.strokes.push_back(stroke);
            out.pens.push_back(plotter.laser);
        }
        stroke.clear();
    };
    while (!r.atEnd() && r.peek() != '\033') {
        const char c = r.peek();
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++r.pos;
            continue;
        }
        if (r.pos + 1 >= r.data.size())
            break;
        const QByteArray mnemonic = r.data.mid(r.pos, 2).toUpper();
        r.pos += 2;
        if (mnemonic == "LB") { // text up to the label terminator
            // The terminator itself is left for the main loop, which skips it as a non-letter. An
            // escape also ends the text, so an unterminated label can't swallow the PCL after it.
            while (!r.atEnd() && r.peek() != '\003' && r.peek() != '\033')
                ++r.pos;
            continue;
        }
        std::vector<double> numbers;
        while (!r.atEnd()) {
            const char d = r.peek();
            if (d == ',' || d == ' ') {
                ++r.pos;
            } else if (std::isdigit(static_cast<unsigned char>(d)) || d == '-' || d == '+' || d == '.') {
                // Each pass takes at least the sign, digit or dot just seen, so the loop moves on.
                // Numbers may touch: "10-5" reads as 10 and -5.
                numbers.push_back(readValue(r));
            } else {
                break;
            }
        }
        if (!r.atEnd() && r.peek() == ';')
            ++r.pos;
        if (mnemonic == "PA" || mnemonic == "PR") {
            // Set before the moves below, because PA and PR may carry coordinates of their own
            // that already follow the new mode.
            relative = mnemonic == "PR";
        }
        if (mnemonic == "PU" || mnemonic == "PD" || mnemonic == "PA" || mnemonic == "PR" || mnemonic == "BZ"
            || mnemonic == "BR") {
            if (mnemonic == "PU") {
                flush();
                down = false;
            } else if (mnemonic == "PD") {
                // A further PD under a lowered pen continues the same stroke.
                if (!down)
                    stroke = QPolygonF() << plotter.inches(pen);
                down = true;
            }
            const bool bezier = mnemonic == "BZ" || mnemonic == "BR";
            QPointF controls[2];
            // Coordinates come in pairs; an odd number left at the end is ignored.
            for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
                const QPointF p(numbers[i], numbers[i + 1]);
                const bool rel = mnemonic == "BR" || (relative && !bezier);
                // A Bezier's control points (BR: from where its segment
                // starts) bend the way to its end point: the curve is kept
                // as points along it.
                if (bezier && (i / 2) % 3 != 2) {
                    // Pairs go in threes: two control points, then an end point. With twelve
                    // numbers, i = 0 and 2 are controls and 4 the end, then 6 and 8 are controls
                    // and 10 the end. The pen moves only at an end point, so BR's controls count
                    // from the segment's start.
                    controls[(i / 2) % 3] = rel ? pen + p : p;
                    continue;
                }
                const QPointF from = pen;
                // The pen moves even when raised, as the next PD or relative move starts from
                // here.
                pen = rel ? pen + p : p;
                if (!down)
                    continue;
                // A Bezier whose control points lie on the way to its end
                // point (as a writer puts a line among curves) is that line.
                const auto onTheWay = [&](const QPointF &c) {
                    // Takes the distance from the control point to the nearest point of the
                    // segment and compares its square, so 0.25 means half a user unit. From (0,0)
                    // to (100,0), a control at (50,0.4) gives 0.16 and counts as on the line;
                    // (50,1) gives 1 and doesn't. If start and end coincide, the distance to that
                    // point is used.
                    const QPointF d = pen - from;
                    const double length2 = QPointF::dotProduct(d, d);
                    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(c - from, d) / length2, 0.0, 1.0) : 0;
                    const QPointF off = c - (from + t * d);
                    return QPointF::dotProduct(off, off) < 0.25;
                };
                if (followCurves && bezier && !(onTheWay(controls[0]) && onTheWay(controls[1]))) {
                    constexpr int kSteps = 32;
                    // Adds the 31 inner points in user units, each converted on its own. The end
                    // point follows below, as it does for a plain line.
                    for (int k = 1; k < kSteps; ++k) {
                        const double t = double(k) / kSteps, u = 1 - t;
                        stroke << plotter.inches(u * u * u * from + 3 * u * u * t * controls[0]
                                                 + 3 * u * t * t * controls[1] + t * t * t * pen);
                    }
                }
                stroke << plotter.inches(pen);
            }
        } else if (mnemonic != "LB") {
            // Pen moves aren't listed here. Of the others only the first number is kept, and a
            // command without one is listed as 0.
            out.commands.push_back({mnemonic, numbers.empty() ? 0.0 : numbers[0]});
        }
        if (mnemonic == "IN") {
            flush();
            down = false;
            // IN resets the plotter, not the PCL unit of measure.
            const double units = plotter.unitsPerInch;
            const Pen laser = plotter.laser;
            // `pen` and `relative` refer into `plotter`, so assigning to it in place also puts
            // them back to the origin and to absolute moves.
            plotter = Plotter();
            plotter.unitsPerInch = units;
            plotter.laser = laser;
        } else if (mnemonic == "IP" && numbers.size() >= 4) {
            plotter.p1p2 = QRectF(QPointF(numbers[0], numbers[1]), QPointF(numbers[2], numbers[3]));
        } else if ((mnemonic == "YP" || mnemonic == "ZS" || mnemonic == "XR" || mnemonic == "WC" || mnemonic == "YW")
                   && !numbers.empty()) {
            // A change under a lowered pen starts a stroke of its own there.
            flush();
            // The flush has to come before the new value is written, since it stores the current
            // settings with the old stroke. The new stroke begins at the point where the old one
            // ended, so no gap appears.
            if (down)
                stroke << plotter.inches(pen);
            (mnemonic == "YP"   ? plotter.laser.power
             : mnemonic == "ZS" ? plotter.laser.speed
             : mnemonic == "XR" ? plotter.laser.frequency
             : mnemonic == "YW" ? plotter.laser.waveform
                                : plotter.laser.focus) = numbers[0];
        } else if (mnemonic == "SC") {
            // SC xmin,xmax,ymin,ymax
            plotter.scale = numbers.size() >= 4 ? QRectF(QPointF(numbers[0], numbers[2]), QPointF(numbers[1], numbers[3]))
                                                : QRectF();
        }
    }
    // A stroke still open at the escape or the end of the file is kept.
    flush();
}

} // namespace

namespace {

Decoded decodeFile(const QByteArray &file, bool followCurves)
{
    Decoded out;
    Reader r{file};
    int compression = 0;
    int direction = 1;
    int x = 0, y = 0;
    // Vector and raster settings are separate: YP, ZS and the like change plotter.laser, while the
    // "&y" and "&z" commands change `raster`.
    Plotter plotter;
    Pen raster;
    bool hpgl = false;
    while (!r.atEnd()) {
        if (hpgl) {
            readHpgl(r, out, plotter, followCurves);
            hpgl = false;
            continue;
        }
        const char c = r.peek();
        if (c == '@' && file.mid(r.pos, 4) == "@PJL") {
            int end = file.indexOf('\n', r.pos);
            // A last line without a newline runs to the end of the file. The position then lands
            // one past it, which atEnd() allows for.
            if (end < 0)
                end = file.size();
            out.pjl << QString::fromLatin1(file.mid(r.pos, end - r.pos)).trimmed();
            r.pos = end + 1;
            continue;
        }
        if (c != '\033') {
            ++r.pos;
            continue;
        }
        ++r.pos;
        if (r.atEnd())
            break;
        const char c1 = r.peek();
        ++r.pos;
        if (c1 == 'E')
            continue;
        if (c1 == '%') {
            const double v = readValue(r);
            if (r.atEnd())
                break;
            const char t = r.peek();
            ++r.pos;
            // Other endings need no action, because readHpgl() has already stopped at the escape
            // that leads here.
            if (t == 'B')
                hpgl = true;
            Q_UNUSED(v)
            continue;
        }
        if (c1 < 0x21 || c1 > 0x2f || r.atEnd()) {
            out.problems << QStringLiteral("unknown escape at %1").arg(r.pos);
            continue;
        }
        const char group = r.peek();
        ++r.pos;
        // One escape can combine several parameters: a lower-case letter continues the sequence,
        // an upper-case one ends it. "*p100x200Y" sets x to 100 and then y to 200.
        for (;;) {
            if (r.atEnd())
                break;
            const double value = readValue(r);
            if (r.atEnd())
                break;
            const char p = r.peek();
            ++r.pos;
            const char key = char(std::toupper(static_cast<unsigned char>(p)));
            const bool last = std::isupper(static_cast<unsigned char>(p));
            // A data block follows "W" (and, within a combined raster-data
            // command, "w"); elsewhere a lower-case "w" is a parameter, and
            // so are the "W" of the job's alignment ("&l#W", the left edge of
            // the engraving in dots, beside "&l#U", "&l#Z" and "&l#V") and
            // that of the laser's waveform ("&y#W", beside "&y#P" and "&y#R").
            const bool rasterData = c1 == '*' && group == 'b';
            const bool parameter = c1 == '&' && (group == 'l' || group == 'y');
            if (key == 'W' && !parameter && (last || rasterData)) {
                const int size = int(value);
                if (size < 0 || r.pos + size > file.size()) {
                    out.problems << QStringLiteral("data block past the end at %1").arg(r.pos);
                    // Going to the end of the file stops the outer loop too; what was decoded so
                    // far is still returned.
                    r.pos = file.size();
                    break;
                }
                const QByteArray block = file.mid(r.pos, size);
                // Blocks of other commands are stepped over as well, so their bytes are never read
                // as escapes.
                r.pos += size;
                if (c1 == '*' && group == 'b') {
                    RasterRow row;
                    row.x = x;
                    row.y = y;
                    row.pen = raster;
                    row.resolution = out.resolution;
                    bool ok = true;
                    // Mode 7 is packed like mode 2, but each unpacked byte is one dot's grey value
                    // instead of eight dots.
                    row.grey = compression == 7;
                    if (compression == 2 || compression == 7)
                        ok = unpackBits(block, &row.bits);
                    else if (compression == 0)
                        row.bits = block;
                    else
                        out.problems << QStringLiteral("compression mode %1").arg(compression);
                    if (!ok)
                        out.problems << QStringLiteral("short PackBits row at %1").arg(r.pos);
                    // Turns the order of the bytes only; the bits within each byte stay as they
                    // are.
                    if (direction < 0)
                        std::reverse(row.bits.begin(), row.bits.end());
                    out.rows.push_back(row);
                    // Every row moves y on by one, even one that is empty or couldn't be unpacked,
                    // so later rows keep their place. After "*p100Y", two rows lie at 100 and 101,
                    // and "*b3Y" then puts the next at 105.
                    ++y;
                }
            } else if (!(c1 == '*' && (group == 'b' || group == 'p'))) {
                // The name is stored with its last letter in upper case, so "&y50p300R" is listed
                // as "&yP" 50 and "&yR" 300, the form that valuesOf() has to be asked for.
                out.commands.push_back({QByteArray(1, c1) + group + key, value});
            }
            // Settings take effect as each parameter is read, so in "*b2m10W" the mode already
            // applies to the block that follows.
            if (c1 == '*' && group == 'b' && key == 'M') {
                compression = int(value);
            } else if (c1 == '*' && group == 'b' && key == 'A') {
                direction = value < 0 ? -1 : 1;
            } else if (c1 == '*' && group == 't' && key == 'R') {
                out.resolution = int(value);
            } else if (c1 == '&' && group == 'y' && key == 'P') {
                raster.power = value;
            } else if (c1 == '&' && group == 'z' && key == 'S') {
                raster.speed = value;
            } else if (c1 == '&' && group == 'y' && key == 'R') {
                raster.frequency = value;
            } else if (c1 == '&' && group == 'y' && key == 'W') {
                raster.waveform = value;
            } else if (c1 == '&' && group == 'u' && key == 'D' && value > 0) {
                // Only a positive value is taken, as inches() divides by it.
                plotter.unitsPerInch = value;
            } else if (c1 == '*' && group == 'b' && key == 'Y') {
                y += int(value);
            } else if (c1 == '*' && group == 'p' && key == 'Y') {
                y = int(value);
            } else if (c1 == '*' && group == 'p' && key == 'X') {
                x = int(value);
            }
            if (last)
                break;
        }
    }
    return out;
}

} // namespace

Decoded decode(const QByteArray &file)
{
    return decodeFile(file, false);
}

Decoded decodeFollowingCurves(const QByteArray &file)
{
    return decodeFile(file, true);
}

std::vector<double> valuesOf(const Decoded &decoded, const QByteArray &name)
{
    std::vector<double> values;
    for (const Command &command : decoded.commands)
        if (command.name == name)
            values.push_back(command.value);
    return values;
}

// Builds one text per HI from the commands that follow it. Names in `passedOver` are skipped,
// those in `shown` are added, and anything else or the next HI closes it. With YP shown and ZS
// passed over, HI, YP 50, ZS 20 gives "pattern YP50". Equal headers are kept as often as they
// occur. Pen moves never close a header, as they aren't in the command list.
std::multiset<std::string> patternHeaders(const Decoded &decoded, const std::set<QByteArray> &shown,
                                          const std::set<QByteArray> &passedOver)
{
    std::multiset<std::string> headers;
    std::string header;
    for (const Command &command : decoded.commands) {
        if (command.name == "HI") {
            if (!header.empty())
                headers.insert(header);
            header = "pattern";
        } else if (header.empty() || passedOver.count(command.name)) {
            continue;
        } else if (shown.count(command.name)) {
            header += " " + command.name.toStdString() + QString::number(command.value, 'g', 6).toStdString();
        } else {
            headers.insert(header);
            header.clear();
        }
    }
    if (!header.empty())
        headers.insert(header);
    return headers;
}

Ink rasterInk(const std::vector<RasterRow> &rows)
{
    Ink ink;
    if (rows.empty())
        return ink;
    int left = INT_MAX, right = -1, first = INT_MAX, lastRow = -1;
    for (const RasterRow &row : rows) {
        for (int byte = 0; byte < row.bits.size(); ++byte) {
            const auto bits = static_cast<unsigned char>(row.bits[byte]);
            if (!bits)
                continue;
            if (row.grey) {
                // In a grey row every non-zero byte is one dot, whatever its value.
                left = std::min(left, row.x + byte);
                right = std::max(right, row.x + byte);
                ++ink.dots;
                first = std::min(first, row.y);
                lastRow = std::max(lastRow, row.y);
                continue;
            }
            for (int bit = 0; bit < 8; ++bit) {
                // The highest bit is the leftmost dot: 0x81 as the first byte of a row at x = 10
                // marks dots 10 and 17.
                if (!(bits & (0x80 >> bit)))
                    continue;
                const int dot = row.x + byte * 8 + bit;
                left = std::min(left, dot);
                right = std::max(right, dot);
                ++ink.dots;
            }
            first = std::min(first, row.y);
            lastRow = std::max(lastRow, row.y);
        }
    }
    // Both corners are inside the box, so dots 10 to 17 give a width of 8. Without any dot the box
    // keeps its default.
    if (ink.dots > 0)
        ink.box = QRect(QPoint(left, first), QPoint(right, lastRow));
    return ink;
}

std::set<int> strokeDirections(const Decoded &decoded)
{
    std::set<int> directions;
    for (const QPolygonF &stroke : decoded.strokes)
        for (int i = 1; i < stroke.size(); ++i) {
            const QPointF d = stroke[i] - stroke[i - 1];
            // Strokes are in inches, so pieces shorter than 0.2 inch are left out.
            if (std::hypot(d.x(), d.y()) < 0.2)
                continue;
            const int degrees = int(std::lround(std::atan2(d.y(), d.x()) * 180 / M_PI / 5)) * 5;
            // Opposite ways count as one direction: -45 becomes 135, and 180 becomes 0. Adding 180
            // before the second remainder is needed because % keeps the sign of a negative angle.
            directions.insert(((degrees % 180) + 180) % 180);
        }
    return directions;
}

} // namespace PrintFileDecoder
