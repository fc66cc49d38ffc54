#include "common/svg/tag/tagwriter.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <cstring>

TagWriter::TagWriter(const std::shared_ptr<Tag> &root)
    : root(root)
{
    if (root) {
        tagStack.push_back(root);
        started.push_back(true);
    } else {
        suppressed = true;
    }
}

TagWriter::TagWriter(const QString &rootName)
    : TagWriter(Tag::make_tag(nullptr, rootName, false, {}))
{
}

bool TagWriter::writeStartElement(const QString &name)
{
    const int heldBefore = int(held.size());
    auto tag = createTag(name, currentTag());
    if (!tag) {
        suppressed = true;
        return false;
    }
    if (streaming) {
        startParentLine();
        // A tag held by createTag is printed where it was opened.
        for (int i = heldBefore; i < int(held.size()); ++i)
            if (held[i].tag == tag) {
                held[i].offset = stream.size();
                held[i].depth = tagStack.size();
            }
    }
    tagStack.push_back(tag);
    started.push_back(false);
    pendingCount = 0;
    return true;
}

void TagWriter::writeEndElement()
{
    if (suppressed) {
        suppressed = false;
        return;
    }
    if (tagStack.isEmpty())
        return;
    const bool collected = collectsPending();
    const std::shared_ptr<Tag> tag = tagStack.back();
    const bool wasStarted = started.back();
    tagStack.pop_back();
    started.pop_back();
    if (!streaming || tagStack.isEmpty())
        return;
    for (const Held &h : held)
        if (h.tag == tag)
            return;
    const QByteArray &indent = indentFor(tagStack.size());
    if (wasStarted) {
        stream.append(indent);
        stream.append("</", 2);
        Tag::appendNameText(stream, tag->name);
        stream.append(">\n", 2);
    } else if (collected) {
        if (tag->children.isEmpty()) {
            printOpening(*tag, indent, "/>\n");
        } else {
            printOpening(*tag, indent, ">\n");
            const QByteArray inner = Tag::indentOf(tagStack.size() + 1);
            for (const auto &child : tag->children)
                if (child)
                    child->serializeInto(stream, inner);
            stream.append(indent);
            stream.append("</", 2);
            Tag::appendNameText(stream, tag->name);
            stream.append(">\n", 2);
        }
    } else {
        tag->serializeInto(stream, indent);
    }
    pendingCount = 0;
    // Printed: release it (a tag made by a subclass may sit in its parent's list).
    if (const std::shared_ptr<Tag> parent = tag->parent.lock()) {
        if (!parent->children.isEmpty() && parent->children.last() == tag)
            parent->children.removeLast();
        else
            parent->children.removeAll(tag);
        tag->parent.reset();
    }
    // Nobody else holds it: keep it for the next element.
    if (tag.use_count() == 1 && tag->children.isEmpty() && spareTags.size() < 64) {
        tag->attributes.clear();
        spareTags.push_back(tag);
    }
}

bool TagWriter::collectsPending() const
{
    // Attributes of a streamed element are kept in printed form until its
    // start tag is printed; the root's and held elements' go into the tree.
    if (!streaming || suppressed || tagStack.size() < 2 || started.back())
        return false;
    for (const Held &h : held)
        if (h.tag == tagStack.back())
            return false;
    return true;
}

QByteArray &TagWriter::pendingSlot(const QString &name)
{
    // Appended in writing order; a name written twice is settled when the
    // start tag is printed (the later value wins).
    if (pendingCount == pending.size()) {
        pending.push_back({});
        pending.back().text.reserve(64); // kept when emptied below
    }
    Pending &slot = pending[pendingCount++];
    QString::DataPtr d = const_cast<QString &>(name).data_ptr();
    slot.keyId = d->ref.isStatic() ? static_cast<const void *>(d) : nullptr;
    KeyCacheEntry *entry = nullptr;
    if (slot.keyId) {
        // A literal's text never changes or goes away: its printed form is
        // made once. The literals a program writes are few; should they ever
        // fill the table, the rest are printed each time.
        const size_t home = size_t((quintptr(slot.keyId) >> 3) * 0x9E3779B97F4A7C15ULL >> 56) % keyCacheSize;
        for (size_t probe = 0; probe < keyCacheSize && !entry; ++probe) {
            KeyCacheEntry &candidate = keyCache[(home + probe) % keyCacheSize];
            if (candidate.id == slot.keyId) {
                entry = &candidate;
            } else if (!candidate.id) {
                candidate.id = slot.keyId;
                Tag::appendNameText(candidate.key, name);
                candidate.ascii = true;
                for (const char c : candidate.key)
                    candidate.ascii = candidate.ascii && uchar(c) < 0x80;
                entry = &candidate;
            }
        }
    }
    if (entry) {
        slot.keyData = entry->key.constData();
        slot.keySize = entry->key.size();
        slot.asciiKey = entry->ascii;
    } else {
        slot.ownKey.resize(0);
        Tag::appendNameText(slot.ownKey, name);
        slot.keyData = slot.ownKey.constData();
        slot.keySize = slot.ownKey.size();
        slot.asciiKey = true;
        for (const char c : slot.ownKey)
            slot.asciiKey = slot.asciiKey && uchar(c) < 0x80;
    }
    slot.text.resize(0);
    return slot.text;
}

bool TagWriter::keyLess(const Pending &a, const Pending &b)
{
    // Names in the tree's order (UTF-16 code units): for ASCII names that is
    // the order of their bytes.
    if (a.asciiKey && b.asciiKey) {
        const int n = std::min(a.keySize, b.keySize);
        const int c = std::memcmp(a.keyData, b.keyData, size_t(n));
        return c < 0 || (c == 0 && a.keySize < b.keySize);
    }
    return QString::fromUtf8(a.keyData, a.keySize) < QString::fromUtf8(b.keyData, b.keySize);
}

void TagWriter::printOpening(const Tag &tag, const QByteArray &indent, const char *ending)
{
    // Attributes in key order, as the tree prints them; an attribute set on
    // the tag itself counts unless the writer wrote the same name.
    const size_t written = pendingCount;
    for (auto it = tag.attributes.cbegin(); it != tag.attributes.cend(); ++it) {
        QByteArray key;
        Tag::appendNameText(key, it.key());
        bool seen = false;
        for (size_t i = 0; i < written && !seen; ++i)
            seen = pending[i].sameKey(key.constData(), key.size());
        if (!seen)
            Tag::appendValueText(pendingSlot(it.key()), it.value());
    }
    // Key order: a stable insertion sort of a handful of names, or the order
    // of the last start tag when its literal names came in the same sequence.
    bool allLiteral = true;
    for (size_t i = 0; i < pendingCount && allLiteral; ++i)
        allLiteral = pending[i].keyId != nullptr;
    bool reuse = allLiteral && lastKeyIds.size() == pendingCount;
    for (size_t i = 0; i < pendingCount && reuse; ++i)
        reuse = lastKeyIds[i] == pending[i].keyId;
    if (reuse) {
        order = lastOrder;
    } else {
        order.resize(pendingCount);
        for (size_t i = 0; i < pendingCount; ++i)
            order[i] = i;
        for (size_t i = 1; i < pendingCount; ++i)
            for (size_t j = i; j > 0 && keyLess(pending[order[j]], pending[order[j - 1]]); --j)
                std::swap(order[j], order[j - 1]);
        lastKeyIds.clear();
        if (allLiteral) {
            for (size_t i = 0; i < pendingCount; ++i)
                lastKeyIds.push_back(pending[i].keyId);
            lastOrder = order;
        }
    }
    // The whole line in one piece (indent, start tag, ending) written into
    // the buffer's spare capacity, which grows by doubling; of equal names
    // the last written wins.
    const int endingSize = int(std::strlen(ending));
    int length = indent.size() + 1 + tag.name.size() * 3 + endingSize;
    for (size_t i = 0; i < pendingCount; ++i)
        length += 4 + pending[i].keySize + pending[i].text.size();
    const int start = stream.size();
    if (stream.capacity() - start < length)
        stream.reserve(std::max(start + length, stream.capacity() * 2));
    char *out = stream.data() + start;
    std::memcpy(out, indent.constData(), size_t(indent.size()));
    out += indent.size();
    *out++ = '<';
    bool asciiName = true;
    for (const QChar ch : tag.name)
        asciiName = asciiName && ch.unicode() < 0x80;
    if (asciiName) {
        for (const QChar ch : tag.name)
            *out++ = char(ch.unicode());
    } else {
        const QByteArray name = tag.name.toUtf8();
        std::memcpy(out, name.constData(), size_t(name.size()));
        out += name.size();
    }
    for (size_t k = 0; k < pendingCount; ++k) {
        const Pending &a = pending[order[k]];
        if (k + 1 < pendingCount && pending[order[k + 1]].sameKey(a.keyData, a.keySize))
            continue;
        *out++ = ' ';
        std::memcpy(out, a.keyData, size_t(a.keySize));
        out += a.keySize;
        *out++ = '=';
        *out++ = '"';
        std::memcpy(out, a.text.constData(), size_t(a.text.size()));
        out += a.text.size();
        *out++ = '"';
    }
    std::memcpy(out, ending, size_t(endingSize));
    out += endingSize;
    stream.resize(int(out - stream.constData()));
    pendingCount = 0;
}

void TagWriter::startParentLine()
{
    // The innermost open element gets a child: its attributes are complete,
    // so its start tag can be printed (the root's is printed at the end).
    if (tagStack.size() < 2 || started.back())
        return;
    const bool collected = collectsPending();
    started.back() = true;
    const std::shared_ptr<Tag> &parent = tagStack.back();
    for (const Held &h : held)
        if (h.tag == parent)
            return;
    if (collected) {
        printOpening(*parent, indentFor(tagStack.size() - 1), ">\n");
    } else {
        parent->serializeStart(stream, indentFor(tagStack.size() - 1));
    }
}

const QByteArray &TagWriter::indentFor(int depth)
{
    const int tabs = qBound(0, depth, Tag::kIndentLimit);
    if (indentCache.size() != tabs)
        indentCache = QByteArray(tabs, '\t');
    return indentCache;
}

void TagWriter::holdTag(const std::shared_ptr<Tag> &tag, bool atStart)
{
    if (!streaming || !tag)
        return;
    held.push_back({tag, atStart ? 0 : stream.size(), 1});
}

void TagWriter::writeAttribute(const QString &name, const QString &value)
{
    if (suppressed || tagStack.isEmpty())
        return;
    if (collectsPending()) {
        Tag::appendValueText(pendingSlot(name), value);
        return;
    }
    tagStack.back()->setAttribute(name, value);
}

QByteArray *TagWriter::plainAttributeText(const QString &name)
{
    return collectsPending() ? &pendingSlot(name) : nullptr;
}

namespace {
// Bytes that a Latin-1 attribute value cannot carry as they are.
struct NeedsEscape {
    bool table[256] = {};
    constexpr NeedsEscape()
    {
        for (int c = 0; c < 256; ++c)
            table[c] = c == '&' || c == '<' || c == '"' || c < 0x20 || c >= 0x80;
    }
};
constexpr NeedsEscape needsEscape;
} // namespace

void TagWriter::writeAttribute(const QString &name, QLatin1String value)
{
    if (collectsPending()) {
        QByteArray &text = pendingSlot(name);
        for (const char c : value) {
            if (needsEscape.table[uchar(c)]) {
                text.clear();
                Tag::appendValueText(text, QString(value));
                return;
            }
        }
        text.append(value.data(), value.size());
        return;
    }
    writeAttribute(name, QString(value));
}

void TagWriter::writeAttribute(const QString &name, int value)
{
    if (collectsPending()) {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        pendingSlot(name).append(buffer, int(result.ptr - buffer));
        return;
    }
    writeAttribute(name, QString::number(value, 10));
}

void TagWriter::writeAttribute(const QString &name, double value)
{
    if (collectsPending()) {
        char buffer[32];
        pendingSlot(name).append(buffer, formatNumber(buffer, value));
        return;
    }
    writeAttribute(name, numberText(value));
}

std::shared_ptr<Tag> TagWriter::createTag(const QString &name, const std::shared_ptr<Tag> &parent)
{
    // While streaming, elements are printed from the writer's stack and never
    // need their place in the parent's list.
    if (streaming && !spareTags.empty()) {
        std::shared_ptr<Tag> tag = std::move(spareTags.back());
        spareTags.pop_back();
        tag->name = name;
        return tag;
    }
    return Tag::make_tag(streaming ? nullptr : parent, name, false, {});
}

std::vector<TagWriter::Held> TagWriter::heldInOrder() const
{
    std::vector<Held> places = held;
    std::stable_sort(places.begin(), places.end(), [](const Held &a, const Held &b) { return a.offset < b.offset; });
    return places;
}

QByteArray TagWriter::unheldRootChildren() const
{
    QByteArray rest;
    for (const auto &child : root->children) {
        bool isHeld = false;
        for (const Held &h : held)
            isHeld = isHeld || h.tag == child;
        if (!isHeld && child)
            child->serializeInto(rest, QByteArray(1, '\t'));
    }
    return rest;
}

QByteArray TagWriter::toByteArray() const
{
    if (!root)
        return QByteArray();
    if (!streaming)
        return root->serialize(QString());
    // Streaming: the root's start tag, the streamed text with the held tags
    // at their places, and anything still attached to the root that was not
    // streamed (tags made outside the writer), then the root's end tag.
    const std::vector<Held> places = heldInOrder();
    const QByteArray rest = unheldRootChildren();
    if (stream.isEmpty() && places.empty() && rest.isEmpty())
        return root->serialize(QString());
    QByteArray out;
    out.reserve(stream.size() + rest.size() + 4096);
    root->serializeStart(out, QByteArray());
    int from = 0;
    for (const Held &h : places) {
        out.append(stream.constData() + from, h.offset - from);
        from = h.offset;
        h.tag->serializeInto(out, Tag::indentOf(h.depth));
    }
    out.append(stream.constData() + from, stream.size() - from);
    out.append(rest);
    out.append("</", 2);
    out.append(root->name.toUtf8());
    out.append(">\n", 2);
    return out;
}

QByteArray TagWriter::takeByteArray()
{
    if (!root || !streaming)
        return toByteArray();
    const std::vector<Held> places = heldInOrder();
    const QByteArray rest = unheldRootChildren();
    if (stream.isEmpty() && places.empty() && rest.isEmpty())
        return root->serialize(QString());
    // The same pieces as toByteArray, laid out from the back of the grown
    // buffer: each streamed piece moves towards the end by the length of
    // what precedes it, so a piece is never overwritten before it is moved.
    QByteArray head;
    root->serializeStart(head, QByteArray());
    std::vector<QByteArray> heldText(places.size());
    qint64 total = qint64(head.size()) + stream.size() + rest.size() + 4 + root->name.toUtf8().size();
    for (size_t i = 0; i < places.size(); ++i) {
        places[i].tag->serializeInto(heldText[i], Tag::indentOf(places[i].depth));
        total += heldText[i].size();
    }
    if (total > std::numeric_limits<int>::max() - 64)
        return toByteArray();
    QByteArray tail = rest;
    tail.append("</", 2);
    tail.append(root->name.toUtf8());
    tail.append(">\n", 2);
    QByteArray out = std::move(stream);
    stream = QByteArray();
    const int body = out.size();
    out.resize(int(total));
    char *data = out.data();
    int write = int(total) - tail.size();
    std::memcpy(data + write, tail.constData(), size_t(tail.size()));
    int end = body;
    for (size_t i = places.size(); i-- > 0;) {
        const int from = places[i].offset;
        write -= end - from;
        std::memmove(data + write, data + from, size_t(end - from));
        write -= heldText[i].size();
        std::memcpy(data + write, heldText[i].constData(), size_t(heldText[i].size()));
        end = from;
    }
    write -= end;
    std::memmove(data + write, data, size_t(end));
    std::memcpy(data, head.constData(), size_t(head.size()));
    held.clear();
    return out;
}

void TagWriter::appendNumber(QByteArray &out, double value)
{
    char buffer[32];
    out.append(buffer, formatNumber(buffer, value));
}

namespace {
// Lays out significant digits (no trailing zeros beyond the first) with a
// decimal exponent as %g does with six digits of precision.
int layOutG(char *buffer, bool negative, const char *digits, int digitCount, int exponent)
{
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    char *out = buffer;
    if (negative)
        *out++ = '-';
    if (exponent >= -4 && exponent < 6) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i)
                *out++ = i < digitCount ? digits[i] : '0';
            if (digitCount > exponent + 1) {
                *out++ = '.';
                for (int i = exponent + 1; i < digitCount; ++i)
                    *out++ = digits[i];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                *out++ = '0';
            for (int i = 0; i < digitCount; ++i)
                *out++ = digits[i];
        }
        return int(out - buffer);
    }
    *out++ = digits[0];
    if (digitCount > 1) {
        *out++ = '.';
        for (int i = 1; i < digitCount; ++i)
            *out++ = digits[i];
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        *out++ = '0';
    const auto e = std::to_chars(out, buffer + 32, magnitude);
    return int(e.ptr - buffer);
}
} // namespace

int TagWriter::formatNumber(char *buffer, double value)
{
    if (!std::isfinite(value)) {
        const QByteArray text = QString::number(value, 'g', 6).toLatin1();
        const int n = std::min(text.size(), 31);
        std::memcpy(buffer, text.constData(), size_t(n));
        return n;
    }
    if (value == 0.0) {
        buffer[0] = '0'; // also for -0, as Qt writes it
        return 1;
    }
    // Whole numbers of up to six digits are written as they are.
    if (std::fabs(value) < 1e6 && value == std::trunc(value)) {
        const auto result = std::to_chars(buffer, buffer + 32, static_cast<long long>(value));
        return int(result.ptr - buffer);
    }
    // Common magnitudes: scale to six integer digits and round, unless the
    // scaled value lies too near a rounding midpoint for double arithmetic
    // to decide (then the exact conversions below do).
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        static const double powers[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        int exponent = magnitude >= 1.0 ? 0 : -4;
        while (exponent < 14 && magnitude >= powers[exponent + 5])
            ++exponent;
        const int shift = 5 - exponent; // scaled = magnitude * 10^shift
        const double scaled = shift >= 0 ? magnitude * powers[shift + 4] : magnitude / powers[-shift + 4];
        const double floorScaled = std::floor(scaled);
        const double fraction = scaled - floorScaled;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            long long n = static_cast<long long>(floorScaled) + (fraction > 0.5 ? 1 : 0);
            if (n >= 1000000) {
                n /= 10;
                ++exponent;
            }
            if (n >= 100000 && n < 1000000) {
                char six[8];
                const auto r = std::to_chars(six, six + sizeof six, n);
                return layOutG(buffer, value < 0, six, int(r.ptr - six), exponent);
            }
        }
    }
    // The digits of the shortest form that reads back exactly.
    char sci[40];
    const auto shortest = std::to_chars(sci, sci + sizeof sci - 1, value, std::chars_format::scientific);
    *shortest.ptr = '\0';
    const char *p = sci;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[24];
    int digitCount = 0;
    while (*p && *p != 'e') {
        if (*p != '.' && digitCount < 20)
            digits[digitCount++] = *p;
        ++p;
    }
    int exponent = 0;
    if (*p == 'e') {
        const bool negativeExponent = p[1] == '-';
        for (const char *q = p + 2; *q; ++q)
            exponent = exponent * 10 + (*q - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    // Subnormal numbers take the general path: their shortest form can be far
    // coarser than six digits.
    if (std::fabs(value) >= 1e-300) {
        // At most six digits: they are the six-digit rounding (the value lies
        // far closer to them than to any other six-digit decimal).
        if (digitCount <= 6)
            return layOutG(buffer, negative, digits, digitCount, exponent);
        // More digits: the value is within half a unit of the last of them,
        // so it lies on the same side of every six-digit midpoint as they
        // do, unless they are that midpoint (seven digits ending in 5).
        bool roundUp = digits[6] >= '5';
        bool settled = !(digitCount == 7 && digits[6] == '5');
        if (!settled) {
            // Exactly the midpoint when those digits are the value itself:
            // a tie, which Qt rounds away from zero.
            long long m = 0;
            for (int i = 0; i < 7; ++i)
                m = m * 10 + (digits[i] - '0');
            const int k = exponent - 6; // digits as m * 10^k
            if (k >= 0) {
                // m * 10^k = (m * 5^k) * 2^k: exact when m * 5^k fits 53 bits.
                long long odd = m;
                for (int i = 0; i < k && odd < (1LL << 53); ++i)
                    odd *= 5;
                settled = odd < (1LL << 53);
            } else if (k >= -10) {
                long long five = 1;
                for (int i = 0; i < -k; ++i)
                    five *= 5;
                settled = m % five == 0;
            }
            roundUp = true;
        }
        if (settled) {
            char six[8];
            std::memcpy(six, digits, 6);
            int e = exponent;
            if (roundUp) {
                int i = 5;
                while (i >= 0 && six[i] == '9')
                    six[i--] = '0';
                if (i >= 0) {
                    ++six[i];
                } else {
                    six[0] = '1';
                    ++e;
                }
            }
            return layOutG(buffer, negative, six, 6, e);
        }
    }
    const auto result = std::to_chars(buffer, buffer + 32, value, std::chars_format::general, 6);
    return int(result.ptr - buffer);
}

QString TagWriter::numberText(double value)
{
    QByteArray text;
    appendNumber(text, value);
    return QString::fromLatin1(text);
}
