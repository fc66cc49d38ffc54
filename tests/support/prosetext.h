#pragma once

#include <QByteArray>

// Plain text of the given number of 66-line pages, as prose or a program's
// text runs: lines of words of 40 to 78 characters, none wrapped, the same
// text on every run (a fixed pseudo-random sequence).
inline QByteArray proseText(int pages)
{
    static const char *const vocabulary[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                             "elit", "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore",
                                             "et", "dolore", "magna", "aliqua", "Quis", "NOSTRUD", "0123456789", "(x+y)*z;"};
    QByteArray text;
    quint32 x = 4321;
    for (int line = 0; line < pages * 66; ++line) {
        x = x * 1103515245u + 12345u;
        const int length = 40 + int((x >> 16) % 39);
        QByteArray words;
        for (;;) {
            x = x * 1103515245u + 12345u;
            const char *word = vocabulary[(x >> 16) % (sizeof(vocabulary) / sizeof(vocabulary[0]))];
            if (words.size() + 1 + int(qstrlen(word)) > length)
                break;
            words += (words.isEmpty() ? "" : " ") + QByteArray(word);
        }
        text += words + '\n';
    }
    return text;
}
