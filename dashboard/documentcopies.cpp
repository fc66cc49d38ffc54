#include "dashboard/documentcopies.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kFiltersBegin = "%RBIBeginNonPPDFeature: *NumCopies";
constexpr std::string_view kFiltersEnd = "%RBIEndNonPPDFeature";
constexpr std::size_t kNone = std::string_view::npos;

} // namespace

// One pass over the data, every search going on from where the last ended:
// data of any shape takes time in its size alone.
bool DocumentCopies::askedInCode(const char *data, qint64 size)
{
    const std::string_view text(data, std::size_t(size));
    std::size_t nextNum = text.find("NumCopies"), nextHash = text.find("#copies");
    std::size_t block = text.find(kFiltersBegin);
    // The start of the line last looked at, and how far lines were looked for.
    std::size_t lineStart = 0, linesTo = 0;
    for (;;) {
        const std::size_t found = std::min(nextNum, nextHash);
        if (found == kNone)
            return false;
        if (block <= found) {
            const std::size_t blockEnd = text.find(kFiltersEnd, block);
            if (blockEnd == kNone)
                return false;
            if (found < blockEnd) {
                // Within the filters' block, their own: on past its end.
                const std::size_t after = blockEnd + kFiltersEnd.size();
                if (nextNum < after)
                    nextNum = text.find("NumCopies", after);
                if (nextHash < after)
                    nextHash = text.find("#copies", after);
                block = text.find(kFiltersBegin, after);
                continue;
            }
            block = text.find(kFiltersBegin, blockEnd);
            continue;
        }
        const std::size_t lineEnd = text.substr(linesTo, found - linesTo).find_last_of("\r\n");
        if (lineEnd != kNone)
            lineStart = linesTo + lineEnd + 1;
        linesTo = found;
        if (text[lineStart] != '%')
            return true;
        if (found == nextNum)
            nextNum = text.find("NumCopies", found + 1);
        else
            nextHash = text.find("#copies", found + 1);
    }
}

bool DocumentCopies::askedInCode(const QString &spoolFile)
{
    QFile file(spoolFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    // Mapped, not read: a spool file may be hundreds of megabytes. One the
    // system cannot map is taken to ask for none (each page it draws is
    // repeated in the sender's copies).
    const uchar *mapped = file.map(0, file.size());
    return mapped && askedInCode(reinterpret_cast<const char *>(mapped), file.size());
}
