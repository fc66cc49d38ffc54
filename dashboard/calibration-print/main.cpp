// Writes the lens-camera calibration pattern, the ready print file the
// dashboard sends unchanged to a camera-equipped USB machine ("LensCamCalib.prn",
// built into the dashboard as a resource). The machine engraves a 3 x 3 grid
// of filled circles 1/8 inch across, 1.5 inches apart, and a bar above the
// middle column near the top that shows which way the pattern lies; the lens
// camera then finds the circles.
//
// usage: talvex_calibration_print <output file>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr char ESC = '\x1b';
constexpr int kDotsPerInch = 1200;
constexpr int kArea = 7200; // 6 inches square
constexpr int kCircleRadius = 75; // 0.125 inch across
constexpr int kCentres[] = {1800, 3600, 5400}; // 1.5, 3.0 and 4.5 inches
// The bar: 1.5 inches long, centred over the middle column, 0.027 inch high,
// half an inch below the top edge.
constexpr int kBarLeft = 3600 - 900, kBarRight = 3600 + 900;
constexpr int kBarTop = 600, kBarRows = 32;

// The job commands after the switch to PCL, in order.
const char *const kJobCommands[] = {
    "&y130001300003220S", "&y20160622132902D", "&y0V", "&y0T", "&y0C", "&y0Z", "&l0U", "&l0Z", "&u1200D",
    "*p0X", "*p0Y", "*t1200R", "*r0F", "&z0T", "&z0L", "&y30P", "&z50S", "&y50R", "&y0E", "&y20A", "&z2A",
    "*r7200T", "*r7200S", "*b2M", "&y0O", "*r1A"};

bool inked(int x, int y)
{
    if (y >= kBarTop && y < kBarTop + kBarRows)
        return x >= kBarLeft && x < kBarRight;
    for (int cy : kCentres)
        for (int cx : kCentres) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy < kCircleRadius * kCircleRadius)
                return true;
        }
    return false;
}

// PackBits (compression mode 2) as the print engine writes its rows: runs of
// two or more equal bytes, literals between them, the result filled up to a
// multiple of 8 bytes with the no-operation byte 0x80.
std::string packBits(const std::vector<std::uint8_t> &s)
{
    std::string out;
    const std::size_t n = s.size();
    std::size_t j = 0;
    while (j < n) {
        std::size_t r = 1;
        while (j + r < n && r < 128 && s[j + r] == s[j])
            ++r;
        if (r >= 2) {
            out += char(257 - r);
            out += char(s[j]);
            j += r;
            continue;
        }
        std::size_t k = j + 1;
        while (k < n && k < j + 128 && !(k + 1 < n && s[k] == s[k + 1]))
            ++k;
        out += char(k - j - 1);
        out.append(reinterpret_cast<const char *>(s.data() + j), k - j);
        j = k;
    }
    while (out.size() % 8 != 0)
        out += '\x80';
    return out;
}

std::string command(const std::string &text)
{
    return std::string(1, ESC) + text;
}

// One raster row as the print engine writes its rows: from its first to its
// last inked dot, one bit per dot, every other row with its bytes in reverse
// order (sent right to left).
std::string rasterRow(int y, bool forward)
{
    int first = -1, last = -1;
    for (int x = 0; x < kArea; ++x)
        if (inked(x, y)) {
            if (first < 0)
                first = x;
            last = x;
        }
    if (first < 0)
        return {};
    const int dots = last - first + 1;
    std::vector<std::uint8_t> bits(std::size_t((dots + 7) / 8), 0);
    for (int i = 0; i < dots; ++i)
        if (inked(first + i, y))
            bits[std::size_t(i / 8)] |= std::uint8_t(0x80 >> (i % 8));
    const std::size_t length = bits.size();
    if (!forward)
        std::reverse(bits.begin(), bits.end());
    const std::string packed = packBits(bits);
    return command("*b2M") + command("*p" + std::to_string(first) + "X") + command("*p" + std::to_string(y) + "Y")
           + command("*b" + std::string(forward ? "" : "-") + std::to_string(length) + "A")
           + command("*b" + std::to_string(packed.size()) + "W") + packed;
}

std::string calibrationPrintFile()
{
    const std::string uel = std::string(1, ESC) + "%-12345X";
    std::string file = uel + "@PJL JOB NAME=Camera Calibration Pattern.\r\n";
    file += command("E");
    file += "@PJL ENTER LANGUAGE=PCL \r\n";
    for (const char *c : kJobCommands)
        file += command(c);
    bool forward = true;
    for (int y = 0; y < kArea; ++y) {
        const std::string row = rasterRow(y, forward);
        if (row.empty())
            continue;
        file += row;
        forward = !forward;
    }
    file += command("*rC");
    file += command("%1BPU");
    file += command("E");
    file += uel + "@PJL EOJ \r\n";
    file += std::string(4090, ' ');
    file += "Sorvek";
    file += "\xd8\x14";
    file += command("5");
    file += "\r\n";
    return file;
}

} // namespace

int main(int argc, char **argv)
{
    static_assert(kDotsPerInch * 6 == kArea);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const std::string file = calibrationPrintFile();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(file.data(), std::streamsize(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
