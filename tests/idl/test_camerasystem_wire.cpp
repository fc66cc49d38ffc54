// The generated camera-system interface: its enumerations, constant and
// structures, the reading rules of its records (missing, unknown and
// mistyped fields), and both services against an independent peer generated
// from the same definition with Thrift's Python library: byte-identical
// messages, the camera manager served by Python and called from C++, and the
// image transport served by C++ and called from Python.
#include "tests/idl/pythonpeer.h"
#include "tests/idl/wiresupport.h"

#include "CalibrationService.h"
#include "CameraManagerService.h"
#include "ImageTransportService.h"
#include "ReportJobStateService.h"
#include "camerasystem_constants.h"

#include <thrift/TApplicationException.h>
#include <thrift/TProcessor.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/server/TSimpleServer.h>
#include <thrift/transport/TServerSocket.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <sstream>
#include <thread>

using namespace apache::thrift;
using namespace talvex::camerasystem;
using testing::HasSubstr;
using wiretest::Connection;
using wiretest::Encoder;
using wiretest::hex;
using wiretest::unhex;

namespace {

const std::string kPeer = std::string(TALVEX_SOURCE_DIR_IDL_TESTS) + "/camerapeer.py";

// Reads a record of type T from raw binary-protocol bytes.
template <typename T> T readRecord(const std::string& bytes)
{
    auto buffer = std::make_shared<transport::TMemoryBuffer>();
    buffer->write(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
    protocol::TBinaryProtocol proto(buffer);
    // The record starts at its defaults, and read() stores only fields whose id and type both
    // match. What a test sees for an absent or skipped field is therefore the default.
    T record;
    record.read(&proto);
    return record;
}

template <typename T> std::string writeRecord(const T& record)
{
    // Writes the bare struct without a message header, so the bytes can go straight back through
    // readRecord().
    Encoder e;
    record.write(e.protocol.get());
    return e.bytes();
}

// Field headers of the binary protocol: type byte, then the i16 field id.
std::string field(int type, int id)
{
    // The type codes used below are 2 bool, 4 double, 8 i32, 11 string, 12 struct and 15 list. The
    // id is big-endian: field(11, 1) gives 0b 00 01.
    return std::string{char(type), char(id >> 8), char(id & 0xff)};
}
std::string i32(int32_t v)
{
    // Big-endian, as the binary protocol wants it. Each cast to char keeps the low eight bits of
    // the shifted value, so 5 becomes 00 00 00 05.
    return std::string{char(uint32_t(v) >> 24), char(uint32_t(v) >> 16), char(uint32_t(v) >> 8), char(v)};
}
// A string or binary value is its byte count as an i32 and then the bytes, with no terminator:
// "up" gives 00 00 00 02 75 70.
std::string str(const std::string& s) { return i32(int32_t(s.size())) + s; }
// Built by count and character, because a string made from the literal "\0" would be empty. This
// zero byte ends each struct, nested ones included.
const std::string kStop(1, '\0');

} // namespace

TEST(CameraSystemTypes, EnumerationsAndConstant)
{
    // Pairs each generated map from value to name with the number of enumerators expected in it. A
    // value added to the interface definition changes the map's size and must be counted here too.
    const std::vector<std::pair<const std::map<int, const char*>*, size_t>> counts{
        {&_DataFileType_VALUES_TO_NAMES, 6},     {&_ConnectionStatus_VALUES_TO_NAMES, 6},
        {&_VisionErrorType_VALUES_TO_NAMES, 11}, {&_VisionFilterType_VALUES_TO_NAMES, 4},
        {&_QrState_VALUES_TO_NAMES, 4},          {&_StreamingMode_VALUES_TO_NAMES, 4},
        {&_VisionJobStatus_VALUES_TO_NAMES, 5},  {&_VisionJobError_VALUES_TO_NAMES, 8},
        {&_JobState_VALUES_TO_NAMES, 3},         {&_TilePreviewStatus_VALUES_TO_NAMES, 9},
        {&_RoiClearType_VALUES_TO_NAMES, 3},     {&_CalibrationButton_VALUES_TO_NAMES, 3},
        {&_CalibrationString_VALUES_TO_NAMES, 54}};
    for (size_t i = 0; i < counts.size(); ++i) {
        const auto& names = *counts[i].first;
        // An assertion that ends the test, because begin() and rbegin() below must not be
        // dereferenced on an empty map.
        ASSERT_EQ(names.size(), counts[i].second) << "enumeration " << i;
        // Numbered from 0 without gaps.
        EXPECT_EQ(names.begin()->first, 0) << "enumeration " << i;
        // Map keys are distinct and sorted, so n names with first key 0 and last key n - 1 leave
        // no room for a gap: 54 names must run from 0 to 53.
        EXPECT_EQ(names.rbegin()->first, int(counts[i].second) - 1) << "enumeration " << i;
    }
    // Enumerators are scoped by their enumeration.
    EXPECT_EQ(JobState::Running, 1);
    // The same enumerator name has another number here than in JobState above, so a mix-up of the
    // two enumerations would change the value on the wire.
    EXPECT_EQ(TilePreviewStatus::Running, 0);
    EXPECT_EQ(to_string(CalibrationString::CARRIAGE_CAL_JOB_RUNNING_INSTRUCTIONS), "CARRIAGE_CAL_JOB_RUNNING_INSTRUCTIONS");
    EXPECT_EQ(int(CalibrationString::GALVO_CALIBRATION_SCORE_SUCCESS), 50);
    // The highest of the 54 values, made from its number to check that the name table reaches its
    // end.
    EXPECT_EQ(to_string(CalibrationString::type(53)), "CAMERAS_INIT_STATUS_MESSAGE");
    EXPECT_EQ(to_string(VisionErrorType::MACHINE_CONFIG_ERROR), "MACHINE_CONFIG_ERROR");
    EXPECT_EQ(to_string(VisionJobError::INTERNAL_ERROR), "INTERNAL_ERROR");
    // A value outside an enumeration prints as its number.
    EXPECT_EQ(to_string(CalibrationButton::type(7)), "7");
    EXPECT_EQ(g_camerasystem_constants.CALIBRATION_USER_ID, "Calibration");
}

TEST(CameraSystemTypes, DefaultsAndTextForm)
{
    const VisionJobTransform t;
    for (double m : {t.m11, t.m12, t.m13, t.m21, t.m22, t.m23, t.m31, t.m32, t.m33})
        EXPECT_EQ(m, 0.0); // the zero matrix, not the identity
    EXPECT_EQ(ConnectionInfo().status, ConnectionStatus::CONNECTED);
    EXPECT_EQ(TilePreviewInfo().status, TilePreviewStatus::Running);
    EXPECT_EQ(CalibrationInfo().title, CalibrationString::EMPTY_STRING);

    Camera_Info_Thrift camera;
    camera.uniqueID = "cam";
    camera.cameraType = 4;
    std::ostringstream text;
    camera.printTo(text);
    EXPECT_EQ(text.str(), "Camera_Info_Thrift(uniqueID=cam, cameraType=4)");

    // Every field is written, set or not, in ascending id order.
    EXPECT_EQ(hex(writeRecord(VisionJobInfo())), "08000100000000" "08000200000000" "00");
}

TEST(CameraSystemTypes, ReadingRules)
{
    // ConnectionInfo without field 1: CONNECTED.
    {
        // The wire holds only the string under id 2 and the stop byte.
        const auto info = readRecord<ConnectionInfo>(field(11, 2) + str("up") + kStop);
        EXPECT_EQ(info.status, ConnectionStatus::CONNECTED);
        EXPECT_EQ(info.message, "up");
    }
    // TilePreviewInfo without field 4: Running.
    EXPECT_EQ(readRecord<TilePreviewInfo>(field(8, 1) + i32(3) + kStop).status, TilePreviewStatus::Running);
    // MACHINE_ROI_LIST whose rectangles come under id 2: skipped, numROIs kept.
    {
        // A list is its element type byte, an i32 count and the elements. Here that is one struct
        // (12) whose field 1 is the double 1.0, and the kStop on the next line ends that struct,
        // not the record. To skip the list, the reader has to walk through the nested struct as
        // far as this stop byte.
        const std::string list = field(15, 2) + std::string{12} + i32(1) + field(4, 1) +
                                 unhex("3ff0000000000000") + kStop;
        const auto rois = readRecord<MACHINE_ROI_LIST>(field(8, 1) + i32(5) + list + kStop);
        EXPECT_EQ(rois.numROIs, 5);
        EXPECT_TRUE(rois.ROIs.empty());
    }
    // CalibrationInfo: an unknown button value is kept, an unknown field 9 and
    // a mistyped field 1 are skipped.
    {
        // A list of two i32 values, 1 and 7. The enumeration ends at 2, so 7 has no name, yet it
        // must arrive as it was sent.
        const std::string buttons = field(15, 6) + std::string{8} + i32(2) + i32(1) + i32(7);
        // Field 1 comes as a string although the record wants a number there. The bool under id 7
        // follows the unknown field 9, so it is read correctly only if the skipping stopped at the
        // right byte; it also shows that ids need not arrive in ascending order.
        const auto info = readRecord<CalibrationInfo>(field(11, 1) + str("x") + buttons + field(8, 9) +
                                                      i32(99) + field(2, 7) + std::string{1} + kStop);
        EXPECT_EQ(info.stepId, 0);
        ASSERT_EQ(info.buttons.size(), 2u);
        EXPECT_EQ(int(info.buttons[1]), 7);
        EXPECT_TRUE(info.previewVisible);
    }
    // numROIs is not tied to the list; binary bytes travel unchanged.
    {
        HALFSCALE_ROI_UYVY_CONTROL control;
        control.downscale = 1;
        // Three announced against two rectangles in the list: both numbers must survive the round
        // trip as they are.
        control.numROIs = 3;
        control.ROIs.resize(2);
        control.ROIs[1].fullW = 2592;
        const auto back = readRecord<HALFSCALE_ROI_UYVY_CONTROL>(writeRecord(control));
        EXPECT_EQ(back.numROIs, 3);
        ASSERT_EQ(back.ROIs.size(), 2u);
        EXPECT_EQ(back.ROIs[1].fullW, 2592);

        // The explicit length keeps the zero byte and what follows it; without it the string would
        // end after two bytes. The byte ff cannot occur in UTF-8, so any treatment as text would
        // show.
        for (const std::string& bytes : {std::string(), std::string("\xff\xfe\x00\x80", 4)}) {
            ImageData image;
            image.imageData = bytes;
            EXPECT_EQ(readRecord<ImageData>(writeRecord(image)).imageData, bytes);
        }
        ImageData empty;
        // Field 16 of an empty image: type 11, id 16, length 0.
        EXPECT_THAT(hex(writeRecord(empty)), HasSubstr("0b001000000000"));
    }
}

namespace {

// Records what the generated processors hand to a handler.
struct Recorder : ImageTransportServiceIf, ReportJobStateServiceIf, CalibrationServiceIf
{
    // Guards calls and lastImage, which are filled on the server's thread when a server runs the
    // handler. The tests read both without the lock, which holds only because no call is running
    // by then.
    std::mutex lock;
    std::vector<std::string> calls;
    ImageData lastImage;
    void add(std::string s)
    {
        std::lock_guard<std::mutex> g(lock);
        calls.push_back(std::move(s));
    }
    void enqueueImage(const ImageData& image) override
    {
        {
            // The inner block ends before add() is called, because add() takes the same mutex and
            // std::mutex cannot be locked twice by one thread.
            std::lock_guard<std::mutex> g(lock);
            lastImage = image;
        }
        add("enqueueImage " + std::to_string(image.sourceId));
    }
    void disconnect(const std::string& message) override { add("disconnect " + message); }
    // Enumerations are recorded as numbers, so values without a name can be told apart as well.
    void setJobState(const JobState::type state) override { add("setJobState " + std::to_string(int(state))); }
    void nextTilePreviewRoi(const MACHINE_ROI& r, const bool generated) override
    {
        std::ostringstream s;
        // A bool is streamed as 1 or 0, and a double in its short form, so 0.75 reads "0.75".
        s << "nextTilePreviewRoi " << r.x << ',' << r.y << ',' << r.w << ',' << r.h << ' ' << generated;
        add(s.str());
    }
    void tilePreviewStreamCancelled(const TilePreviewInfo& info) override
    {
        add("tilePreviewStreamCancelled " + std::to_string(int(info.status)) + ' ' + info.statusString);
    }
    void clearTilePreviewRoi(const RoiClearType::type type, const MACHINE_ROI& r) override
    {
        std::ostringstream s;
        s << "clearTilePreviewRoi " << int(type) << ' ' << r.x;
        add(s.str());
    }
    // A value other than zero, so that it can be found in the reply bytes as 0b.
    int32_t startCalibration() override { return 11; }
    void getNextCalStep(CalibrationInfo& info) override { info.stepId = 2; }
    void sendUserCalibrationResponse(const CalibrationButton::type response) override
    {
        add("response " + std::to_string(int(response)));
    }
};

// Runs one call message through a processor and returns the reply bytes.
std::string process(TProcessor& processor, const std::string& call)
{
    auto in = std::make_shared<transport::TMemoryBuffer>();
    in->write(reinterpret_cast<const uint8_t*>(call.data()), uint32_t(call.size()));
    auto out = std::make_shared<transport::TMemoryBuffer>();
    auto inProto = std::make_shared<protocol::TBinaryProtocol>(in);
    auto outProto = std::make_shared<protocol::TBinaryProtocol>(out);
    // Both transports are memory buffers, so the call is decoded, handled and answered on this
    // thread before process() returns. No connection context is needed.
    processor.process(inProto, outProto, nullptr);
    return out->getBufferAsString();
}

std::string callMessage(const std::string& name, const std::string& args)
{
    // 8001 marks the strict protocol version, and the last byte is the message type, 1 for a call.
    // Then come the name, sequence id 0 and the argument struct, which kStop closes; with empty
    // args the struct has no fields.
    return unhex("80010001") + str(name) + i32(0) + args + kStop;
}

} // namespace

TEST(CameraSystemServices, ArgumentsThatDoNotArriveKeepTheirZeroValue)
{
    // Both processors share one recorder, so their calls land in a single list in the order they
    // were made.
    auto recorder = std::make_shared<Recorder>();
    ReportJobStateServiceProcessor jobState(recorder);
    CalibrationServiceProcessor calibration(recorder);

    // Missing field 1, field 1 as a string, field 2 only: each reaches the handler as 0.
    process(jobState, callMessage("setJobState", ""));
    // The string is skipped by its length, not converted, so the handler does not get 2.
    process(jobState, callMessage("setJobState", field(11, 1) + str("2")));
    process(calibration, callMessage("sendUserCalibrationResponse", field(8, 2) + i32(2)));
    // Field 1 as sent.
    const std::string reply = process(jobState, callMessage("setJobState", field(8, 1) + i32(2)));
    // The reply of a void method carries an empty result struct.
    EXPECT_EQ(hex(reply), "80010002" + hex(str("setJobState")) + "00000000" "00");
    // Four entries also show that a call with missing or mistyped arguments is still carried out
    // instead of being refused.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"setJobState 0", "setJobState 0", "response 0", "setJobState 2"}));

    // A name the service does not have: a type-1 exception with the name, then
    // the next call is served.
    const std::string bad = process(calibration, callMessage("startcalibration", ""));
    // Message type 3 is an exception, where a normal reply has 2. The name sent differs from the
    // real method only in the case of one letter, so the lookup is case-sensitive.
    EXPECT_EQ(bad.substr(0, 4), unhex("80010003"));
    EXPECT_THAT(bad, HasSubstr("Invalid method name: 'startcalibration'"));
    const std::string ok = process(calibration, callMessage("startCalibration", ""));
    // The bytes are type 08, id 0000, value 0000000b and the stop byte; a method's return value
    // travels as field 0 of its result struct.
    EXPECT_THAT(hex(ok), HasSubstr("0800000000000b00")); // success = 11
}

TEST(CameraSystemWire, MessagesAreByteIdenticalToTheIndependentPeer)
{
    PythonPeer peer(kPeer);
    ASSERT_TRUE(peer.start({"encode"}));
    std::map<std::string, std::string> python;
    std::string line;
    // The loop ends when the peer closes its output or a line takes too long. The exit code 0
    // required below tells a complete run from a crash or a hang.
    while (peer.readLine(line)) {
        std::istringstream in(line);
        std::string name, bytes;
        in >> name >> bytes;
        python[name] = bytes;
    }
    ASSERT_EQ(peer.finish(), 0);

    std::map<std::string, std::string> cpp;
    // Each message gets an encoder of its own, so the bytes hold nothing of an earlier one. The
    // callers use only the send_ half of a client method, as no one is there to answer.
    auto manager = [&](const std::string& name, auto send) {
        Encoder e;
        CameraManagerServiceClient client(e.service("CameraManager"));
        send(client);
        cpp[name] = hex(e.bytes());
    };
    auto images = [&](const std::string& name, auto send) {
        Encoder e;
        ImageTransportServiceClient client(e.service("ImageTransport"));
        send(client);
        cpp[name] = hex(e.bytes());
    };
    auto point = [](double x, double y) {
        POINT_2D p;
        p.x = x;
        p.y = y;
        return p;
    };
    auto roi = [](double x, double y, double w, double h) {
        MACHINE_ROI r;
        r.x = x;
        r.y = y;
        r.w = w;
        r.h = h;
        return r;
    };
    manager("connect", [](auto& c) { c.send_connect("host-a", true); });
    manager("startVisionJob", [&](auto& c) {
        c.send_startVisionJob({point(1.0, 2.0), point(3.5, -4.0)}, {point(0.0, 0.25)}, 0.125);
    });
    manager("setPreviewROI", [&](auto& c) { c.send_setPreviewROI(roi(1, 2, 3, 4)); });
    images("enqueueImage", [](auto& c) {
        ImageData image;
        image.sourceId = 7;
        image.rx = 0.5;
        image.ry = -0.25;
        image.rz = 1.0;
        image.tx = 10.0;
        image.ty = 20.0;
        image.tz = 100.0;
        image.interlock = true;
        image.f = 1200.0;
        image.cx = 640.0;
        image.cy = 480.0;
        image.distCoeffs = {0.1, -0.2, 0.0, 0.001, 0.5};
        image.cameraID = "cam-1";
        image.timeSinceLastQR = 12;
        image.cameraGamma = 2.2;
        // The length of 7 is given because the data has zero bytes inside and would otherwise end
        // after the first byte.
        image.imageData = std::string("\x02\x00\x00\x00\xff\x00\x80", 7);
        c.send_enqueueImage(image);
    });
    images("clearTilePreviewRoi", [&](auto& c) { c.send_clearTilePreviewRoi(RoiClearType::OutsideRoi, roi(0.5, 0.5, 2, 1)); });
    {
        // A client encodes calls only, so this reply is put together from the generated result
        // struct. It is written to the plain protocol, because replies carry the method name
        // without the service prefix.
        Encoder e;
        CameraManagerService_startTilePreviewStream_result result;
        result.success.jobId = 3;
        result.success.sourceId = 9;
        result.success.dpi = 150.0;
        result.success.status = TilePreviewStatus::InterlocksOpen;
        result.success.statusString = "door";
        // The result writer leaves out success unless this flag is set, and the reply would then
        // be an empty struct.
        result.__isset.success = true;
        e.protocol->writeMessageBegin("startTilePreviewStream", protocol::T_REPLY, 0);
        result.write(e.protocol.get());
        e.protocol->writeMessageEnd();
        cpp["startTilePreviewStreamReply"] = hex(e.bytes());
    }

    // Equal sizes matter because the loop walks only the C++ names. A name Python did not send
    // gives an empty string through operator[] and so fails the comparison.
    ASSERT_EQ(python.size(), cpp.size());
    for (const auto& [name, bytes] : cpp)
        EXPECT_EQ(bytes, python[name]) << name;

    // By hand: strict call header, "CameraManager:connect", sequence id 0,
    // field 1 string "host-a", field 2 bool true, stop.
    EXPECT_EQ(cpp.at("connect"), "80010001" + hex(str("CameraManager:connect")) + "00000000" +
                                     hex(field(11, 1) + str("host-a")) + "02000201" "00");
    // MACHINE_ROI as four doubles: 1.0 is 3ff0000000000000, 4.0 is 4010000000000000.
    EXPECT_THAT(cpp.at("setPreviewROI"), HasSubstr("0400013ff0000000000000"));
    // Type 04, id 0004, then 4.0: h is the fourth double of roi(1, 2, 3, 4).
    EXPECT_THAT(cpp.at("setPreviewROI"), HasSubstr("0400044010000000000000"));
}

TEST(CameraSystemWire, CppClientCallsPythonCameraManager)
{
    PythonPeer peer(kPeer);
    ASSERT_TRUE(peer.start({"serve"}));
    std::string line;
    ASSERT_TRUE(peer.readLine(line));
    // rfind with position 0 can match only at the start of the line, so this is a prefix test;
    // substr(5) below then drops "PORT ". Waiting for this line also keeps the client from
    // connecting before the peer has named its port.
    ASSERT_EQ(line.rfind("PORT ", 0), 0u) << line;
    Connection connection(std::stoi(line.substr(5)));
    auto manager = connection.client<CameraManagerServiceClient>("CameraManager");

    std::string holder;
    manager.connect(holder, "host-a", false);
    EXPECT_EQ(holder, "host-a");
    manager.connect(holder, "calibrating", false);
    // The peer's answer is compared with the C++ constant, so both languages must hold the same
    // value.
    EXPECT_EQ(holder, g_camerasystem_constants.CALIBRATION_USER_ID);

    std::vector<Camera_Info_Thrift> cameras;
    manager.enumerateCameras(cameras);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[2].uniqueID, "carriage-b");
    EXPECT_EQ(cameras[2].cameraType, 4);

    manager.setStreamingMode(StreamingMode::CARRIAGE);
    EXPECT_EQ(manager.getFrameWidth("overhead"), 2592);
    std::vector<int32_t> range;
    manager.getExposureRange(range, "overhead");
    EXPECT_EQ(range, (std::vector<int32_t>{10, 20000}));
    EXPECT_DOUBLE_EQ(manager.getCameraGamma("overhead"), 2.2);
    // The three bytes include a zero in the middle; the peer's record at the end of the test shows
    // them as 0100ff.
    EXPECT_TRUE(manager.setFilterControl(4, std::string("\x01\x00\xff", 3)));

    ConnectionInfo info;
    manager.checkConnection(info);
    EXPECT_EQ(info.status, ConnectionStatus::INITIALIZING_CAMERAS);
    EXPECT_EQ(info.qrState, QrState::YELLOW);
    EXPECT_TRUE(info.interlockLeft);
    ASSERT_EQ(info.visionErrors.size(), 1u);
    EXPECT_EQ(info.visionErrors[0].errorType, VisionErrorType::EEPROM_ERROR);

    POINT_2D p;
    p.x = 1;
    p.y = 2;
    VisionJobInfo job;
    // Two points and one point, so that the two lists cannot be swapped unnoticed: the peer
    // records their sizes as "2" and "1".
    manager.startVisionJob(job, {p, p}, {p}, 0.25);
    EXPECT_EQ(job.jobId, 2);
    EXPECT_EQ(job.sourceId, 40);
    EXPECT_EQ(manager.getVisionJobStatus(job.jobId), VisionJobStatus::FINISHED);
    std::vector<POINT_2D> found;
    manager.getVisionJobPointLocations(found, 6);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_DOUBLE_EQ(found[0].y, -6.0);
    VisionJobTransform transform;
    manager.getVisionJobProjectiveTransform(transform, 1);
    // In a matrix numbered 1 to 9 by rows, m23 holds 6 and m33 holds 9; numbered by columns, m23
    // would hold 8.
    EXPECT_DOUBLE_EQ(transform.m23, 6.0);
    EXPECT_DOUBLE_EQ(transform.m33, 9.0);

    MACHINE_ROI roi;
    roi.w = 1.5;
    TilePreviewInfo tiles;
    manager.startTilePreviewStream(tiles, roi);
    EXPECT_EQ(tiles.sourceId, 77);
    EXPECT_DOUBLE_EQ(tiles.dpi, 150.0);
    manager.cancelTilePreview(tiles.jobId);

    // Feature values travel as plain i32, known or not.
    std::vector<VisionFilterType::type> features;
    manager.getSupportedFeatures(features);
    ASSERT_EQ(features.size(), 3u);
    // The enumeration has four values, 0 to 3, so 17 has no name in C++ and still arrives.
    EXPECT_EQ(int(features[2]), 17);

    // A reply without its result.
    try {
        manager.connect(holder, "no-result", false);
        FAIL() << "a reply without a result must throw";
    } catch (const TApplicationException& e) {
        // The client raises this itself when the reply's result struct lacks the success field;
        // the peer did not send an exception.
        EXPECT_EQ(e.getType(), TApplicationException::MISSING_RESULT);
        EXPECT_STREQ(e.what(), "connect failed: unknown result");
    }
    // A method the peer does not implement: the peer answers with an exception,
    // which reaches the caller; the connection stays usable.
    EXPECT_THROW(manager.getFrameRate("overhead"), TApplicationException);
    // This call gets its own answer only if the exception before it was read to its last byte,
    // leaving the stream at the start of the next message.
    EXPECT_EQ(manager.getFrameWidth("x"), 1280);

    connection.socket->close();
    EXPECT_EQ(peer.finish(), 0);
    std::string received;
    // The peer has exited by now, but what it wrote stays in the pipe until it is read.
    ASSERT_TRUE(peer.readLine(received));
    // Arguments are recorded as text, and the enumeration as its number: CARRIAGE is 2.
    EXPECT_THAT(received, HasSubstr("[\"setStreamingMode\", \"2\"]"));
    EXPECT_THAT(received, HasSubstr("[\"setFilterControl\", \"4\", \"0100ff\"]"));
    EXPECT_THAT(received, HasSubstr("[\"startVisionJob\", \"2\", \"1\", \"0.25\"]"));
    EXPECT_THAT(received, HasSubstr("[\"cancelTilePreview\", \"5\"]"));
}

TEST(CameraSystemWire, PythonClientCallsCppImageTransport)
{
    auto recorder = std::make_shared<Recorder>();
    auto processor = std::make_shared<TMultiplexedProcessor>();
    processor->registerProcessor("ImageTransport", std::make_shared<ImageTransportServiceProcessor>(recorder));
    // Port 0 lets the system choose a free port, so tests running at the same time do not collide.
    auto socket = std::make_shared<transport::TServerSocket>("127.0.0.1", 0);
    server::TSimpleServer server(processor, socket, std::make_shared<transport::TBufferedTransportFactory>(),
                                 std::make_shared<protocol::TBinaryProtocolFactory>());
    // serve() blocks until the server is stopped, so it needs a thread of its own.
    std::thread serving([&] { server.serve(); });
    // The port is known once the socket listens.
    int port = 0;
    // getPort() gives 0 until the socket listens. With 500 tries of 10 ms the wait is bounded at
    // about five seconds.
    for (int i = 0; i < 500 && (port = socket->getPort()) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(port, 0);

    PythonPeer peer(kPeer);
    ASSERT_TRUE(peer.start({"client", std::to_string(port)}));
    std::string output, line;
    // Reads until the client closes its output, which also keeps the server up for as long as the
    // client needs it.
    while (peer.readLine(line))
        output += line + "\n";
    EXPECT_EQ(peer.finish(), 0) << output;
    EXPECT_THAT(output, HasSubstr("OK"));
    server.stop();
    // After the join no handler can run any more, so calls and lastImage may be read below without
    // the lock.
    serving.join();

    // The list is compared in order. Status 9 and clear type 3 lie just past the ends of their
    // enumerations (0 to 8 and 0 to 2), and the handler still receives them unchanged.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{
                                   "enqueueImage 7",
                                   "disconnect taken by host-b",
                                   "setJobState 2",
                                   "nextTilePreviewRoi 1.25,2.5,0.5,0.75 1",
                                   "tilePreviewStreamCancelled 9 odd",
                                   "clearTilePreviewRoi 3 1.234",
                                   "setJobState 1",
                               }));
    const ImageData& image = recorder->lastImage;
    EXPECT_EQ(image.distCoeffs.size(), 5u);
    EXPECT_EQ(image.cameraID, "cam-1");
    EXPECT_DOUBLE_EQ(image.tz, 100.0);
    // The same seven bytes as in the encoding test, zeros included, now sent from Python to C++.
    EXPECT_EQ(image.imageData, std::string("\x02\x00\x00\x00\xff\x00\x80", 7));
}
