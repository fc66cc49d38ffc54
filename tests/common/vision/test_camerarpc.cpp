// The camera manager client against the fake camera system (a Python peer
// generated from our interface definition).
#include "common/vision/camerarpc.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// A loopback port with nothing listening on it.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

TEST(CameraRPC, NoCameraSystemListeningThrowsFromTheConstructor)
{
    EXPECT_THROW(CameraRPC("127.0.0.1", closedPort()), apache::thrift::transport::TTransportException);
}

TEST(CameraRPC, CallsReachTheCameraManagerAndConvertTheirAnswers)
{
    FakeCameraSystem fake({"exposureRange=3"});
    ASSERT_TRUE(fake.started());
    auto rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());

    EXPECT_EQ(rpc->connect("host-a", false), "host-a");
    const std::vector<Camera_Info> cameras = rpc->enumerateCameras();
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].uniqueId, "overhead-0");
    EXPECT_TRUE(cameras[2].isCarriageCamera());
    int32_t overhead = 0;
    EXPECT_TRUE(rpc->getExpectedOverheadCameras(overhead));
    EXPECT_EQ(overhead, 2);

    // Three values instead of four: false and the out-parameters untouched.
    int32_t a = -7, b = -7, c = -7, d = -7;
    EXPECT_FALSE(rpc->getExposureRange("overhead-0", a, b, c, d));
    EXPECT_EQ(a, -7);
    EXPECT_EQ(d, -7);

    // A method the fake does not implement answers with an application
    // exception: the vision-job calls then give the identity transform.
    EXPECT_EQ(rpc->getOverheadSingleImageSourceId(), 31);
    const auto t = rpc->getVisionJobEuclideanTransform(3);
    EXPECT_EQ(t, defaultVisionJobTransform);
    EXPECT_EQ(rpc->getVisionJobProjectiveTransform(3).m12, 2.0);
    EXPECT_TRUE(rpc->stopPreviewStream());
}

TEST(CameraRPC, TwoThreadsCallingAtOnceEachGetTheirOwnAnswers)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    auto rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
    std::atomic<int> wrong{0};
    auto worker = [&](const std::string &id) {
        for (int i = 0; i < 50; ++i) {
            if (rpc->connect(id, false) != id)
                ++wrong;
        }
    };
    std::thread one(worker, "first");
    std::thread two(worker, "second");
    one.join();
    two.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CameraRPC, AfterTheCameraSystemIsGoneEachGroupFailsItsOwnWay)
{
    std::shared_ptr<CameraRPC> rpc;
    {
        FakeCameraSystem fake;
        ASSERT_TRUE(fake.started());
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        ASSERT_EQ(rpc->connect("x", false), "x");
    }
    LogCapture log;
    EXPECT_FALSE(rpc->stopPreviewStream());
    EXPECT_TRUE(log.contains(QStringLiteral("CameraRPC::stopPreviewStream failed due to thrift exception:")));
    EXPECT_EQ(rpc->getVisionJobStatus(1), talvex::camerasystem::VisionJobStatus::ERROR_STATE);
    EXPECT_EQ(rpc->getVisionJobError(1), talvex::camerasystem::VisionJobError::SUCCESS);
    EXPECT_FALSE(log.contains(QStringLiteral("getVisionJobStatus")));
    int32_t count = 5;
    EXPECT_FALSE(rpc->getExpectedCarriageCameras(count));
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(rpc->enumerateCameras().empty());
    EXPECT_THROW(rpc->checkConnection(), apache::thrift::TException);
}

} // namespace
