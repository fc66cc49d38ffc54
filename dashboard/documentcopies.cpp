#include "dashboard/documentcopies.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kFiltersBegin = "%RBIBeginNonPPDFeature: *NumCopies";
constexpr std::string_view kFiltersEnd = "%RBIEndNonPPDFeature";

// Whether the line that holds `at` starts as a comment.
bool inComment(std::string_view text, std::size_t at)
{
    const std::size_t lineEnd = text.find_last_of("\r\n", at);
    const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    return start < text.size() && text[start] == '%';
}

} // namespace

bool DocumentCopies::askedInCode(const char *data, qint64 size)
{
    const std::string_view text(data, std::size_t(size));
    for (std::size_t at = 0;;) {
        const std::size_t found = std::min(text.find("NumCopies", at), text.find("#copies", at));
        if (found == std::string_view::npos)
            return false;
        // Within the filters' block, their own: on past its end.
        const std::size_t blockBegin = text.rfind(kFiltersBegin, found);
        if (blockBegin != std::string_view::npos) {
            const std::size_t blockEnd = text.find(kFiltersEnd, blockBegin);
            if (blockEnd == std::string_view::npos)
                return false;
            if (found < blockEnd) {
                at = blockEnd + kFiltersEnd.size();
                continue;
            }
        }
        if (!inComment(text, found))
            return true;
        at = found + 1;
    }
}

bool DocumentCopies::askedInCode(const QString &spoolFile)
{
    QFile file(spoolFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const uchar *mapped = file.map(0, file.size());
    if (mapped)
        return askedInCode(reinterpret_cast<const char *>(mapped), file.size());
    // Not mapped: read whole (a spool file the system cannot map is small).
    const QByteArray all = file.readAll();
    return askedInCode(all.constData(), all.size());
}
