// Camera image buffers: the byte-string forms, copies, the wrapper and the
// camera descriptions.
#include "embedded-repo/camera_system/camera_info.h"
#include "embedded-repo/camera_system/imagedata_cvmat.h"
#include "embedded-repo/camera_system/imagedata_generic.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three pixels of two bytes make the row of 6. The tests below count on these numbers, -7 and 99
// among them.
std::shared_ptr<ImageData_ROI> regionImage()
{
    auto *pixels = new uint8_t[6]{1, 2, 3, 4, 5, 6};
    auto image = std::make_shared<ImageData_ROI>(pixels, 6, fourCC("UYVY"), 3, 1, 6, 11, 12);
    image->setRoi(ROI{10, 20, 3, 1, 640, 480}, -7, 99);
    return image;
}

} // namespace

TEST(CameraImageBuffers, FourCharacterCodes)
{
    // The first character is the lowest byte: U is 0x55, Y 0x59, V 0x56, Y 0x59, read from the
    // right.
    EXPECT_EQ(fourCC("UYVY"), 0x59565955);
    EXPECT_EQ(fourCC("RGB3"), 0x33424752);
    EXPECT_EQ(fourCC("BGR3"), 0x33524742);
}

TEST(CameraImageBuffers, GenericFormByteForByte)
{
    auto *pixels = new uint8_t[2]{0xab, 0xcd};
    const ImageData_Generic image(pixels, 2, fourCC("RGB3"), 1, 1, 3, 5, -1);
    const std::string bytes = image.serialize();
    ASSERT_EQ(bytes.size(), 32u + 2u);
    // Eight little-endian 32-bit numbers, then the pixels. After the leading zero and the format
    // come the size 2, extraA 5, stride 3, the two dimensions and extraB -1. The length 34 must be
    // given, since the text begins with a zero byte and would otherwise end there.
    const std::string expected("\x00\x00\x00\x00" "RGB3" "\x02\x00\x00\x00" "\x05\x00\x00\x00"
                               "\x03\x00\x00\x00" "\x01\x00\x00\x00" "\x01\x00\x00\x00" "\xff\xff\xff\xff"
                               "\xab\xcd", 34);
    EXPECT_EQ(bytes, expected);

    ImageData_Generic back;
    back.deserialize(bytes);
    EXPECT_EQ(back.extraB(), -1);
    EXPECT_EQ(back.byteSize(), 2u);
    EXPECT_EQ(back.data()[1], 0xcd);

    // Copies own their pixels.
    ImageData_Generic copy(back);
    copy.data()[0] = 0;
    EXPECT_EQ(back.data()[0], 0xab);
}

TEST(CameraImageBuffers, RegionFormRoundTripAndRefusals)
{
    const auto image = regionImage();
    const std::string bytes = image->serialize();
    // The header is 32 bytes longer than the generic one, room for the region's six numbers and
    // its two extras.
    ASSERT_EQ(bytes.size(), 64u + 6u);
    // The first byte tells the forms apart: 2 here, 0 in the generic form.
    EXPECT_EQ(bytes[0], 2);

    ImageData_ROI back;
    back.deserialize(bytes);
    EXPECT_EQ(back.roi().x, 10);
    EXPECT_EQ(back.roi().fullH, 480);
    EXPECT_EQ(back.roiExtraA(), -7);
    EXPECT_EQ(back.roiExtraB(), 99);
    EXPECT_EQ(back.extraA(), 11);
    EXPECT_EQ(back.stride(), 6);
    EXPECT_EQ(std::memcmp(back.data(), image->data(), 6), 0);

    // A generic-form string, and strings too short for what they announce,
    // leave the buffer as it was.
    const ImageData_Generic generic(new uint8_t[1]{9}, 1, 1, 1, 1, 1, 1, 1);
    // In turn: the wrong form, a header one byte short, a whole header with five of its six pixel
    // bytes, and nothing at all.
    for (const std::string &bad : {generic.serialize(), bytes.substr(0, 63), bytes.substr(0, 69), std::string()}) {
        ImageData_ROI untouched(*image);
        untouched.deserialize(bad);
        EXPECT_EQ(untouched.roiExtraB(), 99);
        EXPECT_EQ(untouched.byteSize(), 6u);
    }
    ImageData_Generic plain(*image);
    plain.deserialize(generic.serialize().substr(0, 32)); // announces one pixel byte it lacks
    EXPECT_EQ(plain.byteSize(), 6u);
}

TEST(CameraImageBuffers, WrapperWithoutBufferAndCopies)
{
    // With no buffer behind it the wrapper ignores setters and answers zero or null, yet its
    // metadata is there with its defaults.
    ImageData_Wrapper empty;
    empty.setCols(5);
    empty.setData(new uint8_t[4]);
    EXPECT_EQ(empty.cols(), 0);
    EXPECT_EQ(empty.byteSize(), 0u);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_TRUE(empty.serialize().empty());
    EXPECT_EQ(empty.metadata().timeSinceLastQR, -1);
    EXPECT_DOUBLE_EQ(empty.metadata().cameraGamma, 2.5);

    ImageMetadata metadata;
    metadata.sourceId = 3;
    ImageData_Wrapper first(regionImage(), metadata);
    // Copying a wrapper shares the buffer but gives the copy its own metadata, so a write to the
    // pixels shows in both while a new source number does not.
    ImageData_Wrapper second = first;
    metadata.sourceId = 4;
    second.setMetadata(metadata);
    EXPECT_EQ(first.metadata().sourceId, 3);
    EXPECT_EQ(first.data(), second.data()); // the pixels are shared
    second.data()[0] = 42;
    EXPECT_EQ(first.data()[0], 42);
}

TEST(CameraImageBuffers, MatrixBufferSharesAndIgnoresSetters)
{
    cv::Mat mat(2, 3, CV_8UC3, cv::Scalar(1, 2, 3));
    ImageData_CVMat image(mat, fourCC("BGR3"), 1, 2);
    // 2 rows of 3 pixels with 3 bytes each: 18 bytes, 9 to a row.
    EXPECT_EQ(image.byteSize(), 18u);
    EXPECT_EQ(image.stride(), 9);
    EXPECT_EQ(image.data(), mat.data);
    // Size and dimensions stay those of the matrix whatever is set, and this buffer has no
    // byte-string form to write or read.
    image.setCols(10);
    image.setByteSize(1);
    image.deserialize(std::string(100, 'x'));
    EXPECT_EQ(image.cols(), 3);
    EXPECT_EQ(image.byteSize(), 18u);
    EXPECT_TRUE(image.serialize().empty());
}

TEST(CameraImageBuffers, CameraTypes)
{
    struct Row { int32_t type; const char *name; bool carriage; bool overhead; };
    // Types 0 and 9 lie just outside the known range 1 to 8 and are neither kind; each type within
    // it is exactly one of the two, the GALVO ones counting as overhead.
    const Row rows[] = {{0, "UNKNOWN_CAMERA_TYPE", false, false}, {1, "CARRIAGE_4_A", true, false},
                        {2, "OVERHEAD_13_A", false, true},         {3, "OVERHEAD_8_A", false, true},
                        {4, "CARRIAGE_4_B", true, false},          {5, "OVERHEAD_13_B", false, true},
                        {6, "OVERHEAD_8_B", false, true},          {7, "GALVO_4_A", false, true},
                        {8, "GALVO_6_A", false, true},             {9, "UNKNOWN_CAMERA_TYPE", false, false}};
    for (const Row &row : rows) {
        const Camera_Info camera{"id", row.type};
        EXPECT_EQ(camera.cameraTypeName(), row.name) << row.type;
        EXPECT_EQ(camera.isCarriageCamera(), row.carriage) << row.type;
        EXPECT_EQ(camera.isOverheadCamera(), row.overhead) << row.type;
    }
}
