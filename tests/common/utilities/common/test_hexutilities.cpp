/*
 * Builds small firmware files in memory and checks how HexUtilities validates them and reads their
 * header. The helpers stack up: record() makes one line, headerRecord() puts version, series and
 * model into one, and recordFile() closes the lines with a checksum over the file. loadFile()
 * leaves its result in the static fileValid and header, which outlive a test, so the tests call it
 * before they read them.
 */
#include "common/utilities/common/hexutilities.h"

#include <gtest/gtest.h>

namespace {

// One record line with its checksum: ":" count address type data checksum.
QByteArray record(quint16 address, quint8 type, const QByteArray &data)
{
    // For address 0x10, type 0 and data 01 02 03 04 the bytes sum to 04 + 10 + 0A = 1E
    // hexadecimal, the checksum is E2, and the line reads ":0400100001020304E2".
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    quint32 sum = 0;
    for (char b : bytes)
        sum += quint8(b);
    bytes.append(char((~sum + 1) & 0xFF));
    return ":" + bytes.toHex().toUpper();
}

// A record file: the lines, then the file-checksum record.
QByteArray recordFile(const QList<QByteArray> &lines)
{
    // The file checksum is the sum of the line checksums, written as eight hexadecimal digits,
    // hence the count 04 in the last record.
    quint32 sum = 0;
    for (const QByteArray &line : lines)
        sum += HexUtilities::lineChecksum(line);
    QByteArray last = ":040000FF" + QByteArray::number(sum, 16).toUpper().rightJustified(8, '0');
    // lineChecksum() leaves the last two digits out of its sum, so "00" holds their place. Or-ing
    // 0x100 forces three digits, so that right(2) keeps a leading zero: 5 becomes "105", then
    // "05".
    last += QByteArray::number(HexUtilities::lineChecksum(last + "00") | 0x100, 16).right(2).toUpper();
    return lines.join('\n') + "\n" + last;
}

QByteArray headerRecord(const QByteArray &seriesAndModel, quint8 type = 6)
{
    return record(0, type, QByteArray::fromHex("01020304") + seriesAndModel);
}

// Series "4" and model "12" are each ended by a zero byte. The literal is split because "\012"
// would be one octal escape, and the length 5 keeps the zeros.
QByteArray galvoFile(quint8 headerType = 6, const QByteArray &seriesAndModel = QByteArray("4\0" "12\0", 5))
{
    return recordFile({headerRecord(seriesAndModel, headerType), record(0x10, 0, "\x01\x02\x03\x04"),
                       record(0x14, 0, "\xAA\xBB")});
}

TEST(HexUtilities, LineChecksumIsTheTwosComplementOfTheByteSum)
{
    // 03 + 00 + 30 + 00 + 02 + 33 + 7A is E2 hexadecimal, and 100 - E2 = 1E.
    EXPECT_EQ(HexUtilities::lineChecksum(":0300300002337A1E"), 0x1E);
    EXPECT_TRUE(HexUtilities::checkLine(":0300300002337A1E"));
    EXPECT_FALSE(HexUtilities::checkLine(":0300300002337A1F"));
    EXPECT_FALSE(HexUtilities::checkLine(":0300300002337A1E\r"));
    EXPECT_FALSE(HexUtilities::checkLine(""));
}

TEST(HexUtilities, SeriesFourFileIsCheckedAndItsHeaderRead)
{
    const QByteArray file = galvoFile();
    EXPECT_TRUE(HexUtilities::checkFile(file));
    EXPECT_TRUE(HexUtilities::validateFile(file));

    // Line feeds after the last record are accepted, unlike an empty line between records.
    HexUtilities::loadFile(file + "\n\n", 4, 12);
    EXPECT_TRUE(HexUtilities::fileValid);
    EXPECT_EQ(HexUtilities::header.version, (std::array<quint16, 4>{1, 2, 3, 4}));
    EXPECT_EQ(HexUtilities::header.series, 4);
    EXPECT_EQ(HexUtilities::header.machineType, 12);
}

TEST(HexUtilities, BrokenSeriesFourFilesAreInvalid)
{
    // Splitting at the line feed leaves a carriage return on the lines, which checkLine() refuses.
    QByteArray crlf = galvoFile();
    crlf.replace("\n", "\r\n");
    HexUtilities::loadFile(crlf, 4, 12);
    EXPECT_FALSE(HexUtilities::fileValid);

    QByteArray emptyLine = galvoFile();
    emptyLine.replace(emptyLine.indexOf('\n'), 1, "\n\n");
    HexUtilities::loadFile(emptyLine, 4, 12);
    EXPECT_FALSE(HexUtilities::fileValid);

    QByteArray changedData = galvoFile();
    // The data byte grows by one while the checksum of its record stays, so that line no longer
    // adds up.
    changedData.replace("AABB", "AABC");
    EXPECT_FALSE(HexUtilities::validateFile(changedData));

    EXPECT_FALSE(HexUtilities::checkFile(":00"));
}

TEST(HexUtilities, HeaderWithoutTypeSixOrZeroBytesNamesNoSeries)
{
    // record() computes the checksum with type 0 included, so the file stays valid and only the
    // header is not recognised.
    HexUtilities::loadFile(galvoFile(0), 4, 12);
    EXPECT_TRUE(HexUtilities::fileValid); // the checksums still hold
    EXPECT_EQ(HexUtilities::header.series, -1);
    EXPECT_EQ(HexUtilities::header.machineType, -1);
    EXPECT_EQ(HexUtilities::header.version, (std::array<quint16, 4>{0, 0, 0, 0}));

    // Without zero bytes the end of series and model cannot be found, but the version before them
    // is still read.
    const HexUtilities::HexHeader noZero = HexUtilities::parseHeader(headerRecord("412"));
    EXPECT_EQ(noZero.series, -1);
    EXPECT_EQ(noZero.machineType, -1);
    EXPECT_EQ(noZero.version, (std::array<quint16, 4>{1, 2, 3, 4}));

    EXPECT_EQ(HexUtilities::parseHeader("short").series, -1);
    EXPECT_EQ(HexUtilities::parseHeader("X000000060102030400").series, -1);
    // A version part that is not hexadecimal keeps the parts read so far.
    const HexUtilities::HexHeader partial = HexUtilities::parseHeader(":0C00000601ZZ03043400313200FF");
    EXPECT_EQ(partial.version, (std::array<quint16, 4>{1, 0, 0, 0}));
    EXPECT_EQ(partial.series, -1);
}

TEST(HexUtilities, SeriesZeroFileCarriesItsVersionTag)
{
    // Series 0 is not judged by record rules: the version comes from the digits after the tag, and
    // the machine type is the one passed in.
    const QByteArray file = "some text FLASHPIC:01020304 more\n";
    HexUtilities::loadFile(file, 0, 7);
    EXPECT_TRUE(HexUtilities::fileValid);
    EXPECT_EQ(HexUtilities::header.series, 0);
    EXPECT_EQ(HexUtilities::header.machineType, 7);
    EXPECT_EQ(HexUtilities::header.version, (std::array<quint16, 4>{1, 2, 3, 4}));

    // Parts missing after the tag stay 0.
    EXPECT_EQ(HexUtilities::headerVersion("FLASHPIC:0102"), (std::array<quint16, 4>{1, 2, 0, 0}));

    // The same file judged as a series-4 file fails the record rules.
    HexUtilities::loadFile(file, 4, 7);
    EXPECT_FALSE(HexUtilities::fileValid);
    EXPECT_EQ(HexUtilities::header.series, -1);

    // Without the tag: valid, but it matches no series.
    HexUtilities::loadFile("no tag", 0, 7);
    EXPECT_TRUE(HexUtilities::fileValid);
    EXPECT_EQ(HexUtilities::header.series, -1);
}

TEST(HexUtilities, OtherSeriesAreAcceptedWithTheDefaultHeader)
{
    // Fills the static header with series 4 and, below, sets fileValid to false, so the checks
    // show that the next load replaces both and not that they were at their defaults all along.
    HexUtilities::loadFile(galvoFile(), 4, 12);
    ASSERT_EQ(HexUtilities::header.series, 4);
    HexUtilities::fileValid = false;
    HexUtilities::loadFile("anything at all", 5, 3);
    EXPECT_TRUE(HexUtilities::fileValid);
    EXPECT_EQ(HexUtilities::header.series, -1);
    EXPECT_EQ(HexUtilities::header.machineType, -1);
    EXPECT_EQ(HexUtilities::header.version, (std::array<quint16, 4>{0, 0, 0, 0}));
}

}
