#include "common/svg/tag/tagwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
        stream.append(tag->name.toUtf8());
        stream.append(">\n", 2);
    } else {
        tag->serializeInto(stream, indent);
    }
    // Printed: release it. It is normally the parent's last child.
    const std::shared_ptr<Tag> parent = tagStack.back();
    if (!parent->children.isEmpty() && parent->children.last() == tag)
        parent->children.removeLast();
    else
        parent->children.removeAll(tag);
    tag->parent.reset();
}

void TagWriter::startParentLine()
{
    // The innermost open element gets a child: its attributes are complete,
    // so its start tag can be printed (the root's is printed at the end).
    if (tagStack.size() < 2 || started.back())
        return;
    started.back() = true;
    const std::shared_ptr<Tag> &parent = tagStack.back();
    for (const Held &h : held)
        if (h.tag == parent)
            return;
    parent->serializeStart(stream, indentFor(tagStack.size() - 1));
}

const QByteArray &TagWriter::indentFor(int depth)
{
    if (indentCache.size() != depth)
        indentCache = QByteArray(depth, '\t');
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
    tagStack.back()->setAttribute(name, value);
}

void TagWriter::writeAttribute(const QString &name, int value)
{
    writeAttribute(name, QString::number(value, 10));
}

void TagWriter::writeAttribute(const QString &name, double value)
{
    writeAttribute(name, numberText(value));
}

std::shared_ptr<Tag> TagWriter::createTag(const QString &name, const std::shared_ptr<Tag> &parent)
{
    return Tag::make_tag(parent, name, false, {});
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
    std::vector<Held> places = held;
    std::stable_sort(places.begin(), places.end(), [](const Held &a, const Held &b) { return a.offset < b.offset; });
    QByteArray rest;
    for (const auto &child : root->children) {
        bool isHeld = false;
        for (const Held &h : held)
            isHeld = isHeld || h.tag == child;
        if (!isHeld && child)
            child->serializeInto(rest, QByteArray(1, '\t'));
    }
    if (stream.isEmpty() && places.empty() && rest.isEmpty())
        return root->serialize(QString());
    QByteArray out;
    out.reserve(stream.size() + rest.size() + 4096);
    root->serializeStart(out, QByteArray());
    int from = 0;
    for (const Held &h : places) {
        out.append(stream.constData() + from, h.offset - from);
        from = h.offset;
        h.tag->serializeInto(out, QByteArray(h.depth, '\t'));
    }
    out.append(stream.constData() + from, stream.size() - from);
    out.append(rest);
    out.append("</", 2);
    out.append(root->name.toUtf8());
    out.append(">\n", 2);
    return out;
}

void TagWriter::appendNumber(QByteArray &out, double value)
{
    char buffer[32];
    out.append(buffer, formatNumber(buffer, value));
}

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
    const auto result = std::to_chars(buffer, buffer + 32, value, std::chars_format::general, 6);
    return int(result.ptr - buffer);
}

QString TagWriter::numberText(double value)
{
    QByteArray text;
    appendNumber(text, value);
    return QString::fromLatin1(text);
}
