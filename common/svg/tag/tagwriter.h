#pragma once

#include "common/svg/tag/tag.h"

#include <QVector>

#include <cstring>
#include <vector>

// Builds a tag tree element by element and prints it as indented text.
class TagWriter {
public:
    explicit TagWriter(const std::shared_ptr<Tag> &root);
    explicit TagWriter(const QString &rootName);

    bool writeStartElement(const QString &name);
    void writeEndElement();
    void writeAttribute(const QString &name, const QString &value);
    void writeAttribute(const QString &name, QLatin1String value);
    void writeAttribute(const QString &name, int value);
    void writeAttribute(const QString &name, double value);
    // Where the value of a new attribute of the element being collected
    // goes, for text that needs no escaping (printable ASCII without '&',
    // '<' or '"'), appended by the caller; null when the writer is not
    // collecting (then writeAttribute is the way).
    QByteArray *plainAttributeText(const QString &name);
    virtual std::shared_ptr<Tag> createTag(const QString &name, const std::shared_ptr<Tag> &parent);
    QByteArray toByteArray() const;
    // The same text, assembled in the streamed buffer itself instead of a
    // copy of it; the writer is spent afterwards.
    QByteArray takeByteArray();

    // Streaming: every element below the root is printed as soon as it is
    // closed and then released, so that writing a large tree holds only the
    // open elements. A held element (holdTag) stays in the tree and is printed
    // by toByteArray at the place where it was opened or, when it was made the
    // root's first child outside the writer, before everything else. The
    // printed text is the same as without streaming, provided that an
    // element's attributes are all written before its first child.
    void setStreaming(bool on) { streaming = on; }
    bool isStreaming() const { return streaming; }
    const std::shared_ptr<Tag> &rootTag() const { return root; }
    // Open elements, the root included.
    int depth() const { return tagStack.size(); }
    std::shared_ptr<Tag> currentTag() const { return tagStack.isEmpty() ? nullptr : tagStack.back(); }

    // The written form of a real number: at most six significant digits, the
    // shorter of fixed and exponent form (as QString::number(value, 'g', 6)).
    static QString numberText(double value);
    // The same, appended to a Latin-1 buffer; independent of the C locale.
    static void appendNumber(QByteArray &out, double value);
    // The same into a buffer of at least 32 bytes; returns the length.
    static int formatNumber(char *buffer, double value);

protected:
    // Keeps a tag out of the stream; atStart places it before all streamed text.
    void holdTag(const std::shared_ptr<Tag> &tag, bool atStart);

    std::shared_ptr<Tag> root;
    QVector<std::shared_ptr<Tag>> tagStack;
    bool suppressed = false;

private:
    // An attribute of the innermost streamed element whose start tag is not
    // printed yet, kept in its printed form.
    struct Pending {
        const void *keyId; // the name's static text (a string literal), or null
        // Printed form of the name: a literal's in the key cache, any other in ownKey.
        const char *keyData;
        int keySize;
        QByteArray ownKey;
        bool asciiKey;
        QByteArray text;
        bool sameKey(const char *data, int size) const
        {
            return keySize == size && std::memcmp(keyData, data, size_t(size)) == 0;
        }
    };
    static bool keyLess(const Pending &a, const Pending &b);
    // Printed names of literal names, and the key order of the last start
    // tag whose names were all literals (the next one is usually alike).
    struct KeyCacheEntry {
        const void *id = nullptr;
        QByteArray key;
        bool ascii = true;
    };
    static constexpr size_t keyCacheSize = 256; // open addressing, never evicted
    KeyCacheEntry keyCache[keyCacheSize];
    std::vector<const void *> lastKeyIds;
    std::vector<size_t> lastOrder;
    std::vector<size_t> order;
    bool collectsPending() const;
    QByteArray &pendingSlot(const QString &name);
    // Prints indent, the start tag and ending ("/>\n" or ">\n").
    void printOpening(const Tag &tag, const QByteArray &indent, const char *ending);
    struct Held {
        std::shared_ptr<Tag> tag;
        int offset;
        int depth;
    };
    const QByteArray &indentFor(int depth);
    void startParentLine();
    // The held tags in printing order, and what follows the streamed text.
    std::vector<Held> heldInOrder() const;
    QByteArray unheldRootChildren() const;

    bool streaming = false;
    QByteArray stream;
    // Per entry of tagStack: its start tag has been printed.
    QVector<bool> started;
    std::vector<Pending> pending;
    size_t pendingCount = 0;
    std::vector<Held> held;
    QByteArray indentCache;
    // Streamed elements already printed and released, for createTag to hand
    // out again instead of allocating one per element.
    std::vector<std::shared_ptr<Tag>> spareTags;
};
