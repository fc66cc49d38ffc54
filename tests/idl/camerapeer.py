"""Independent peer for the camera-system interface wire tests, generated from
the same interface definition with Thrift's Python library.

  camerapeer.py encode         print the test messages as "name hex" lines
  camerapeer.py serve          serve the camera manager ("CameraManager") on
                               127.0.0.1 (port 0), print "PORT <n>", serve
                               until stdin closes, then print what it received
  camerapeer.py client <port>  call a C++ image-transport server
                               ("ImageTransport") and check its answers
"""
import json
import sys
import threading

from thrift.protocol import TBinaryProtocol, TMultiplexedProtocol
from thrift.server import TServer
from thrift.TMultiplexedProcessor import TMultiplexedProcessor
from thrift.Thrift import TApplicationException, TMessageType
from thrift.transport import TSocket, TTransport

from talvex_camerasystem import CameraManagerService, ImageTransportService
from talvex_camerasystem.ttypes import (
    Camera_Info_Thrift, ConnectionInfo, ConnectionStatus, ImageData, JobState, MACHINE_ROI,
    POINT_2D, QrState, RoiClearType, TilePreviewInfo, TilePreviewStatus, VisionError,
    VisionErrorType, VisionJobInfo, VisionJobStatus, VisionJobTransform)


def multiplexed(proto, name):
    return TMultiplexedProtocol.TMultiplexedProtocol(proto, name)


def sample_image():
    return ImageData(sourceId=7, rx=0.5, ry=-0.25, rz=1.0, tx=10.0, ty=20.0, tz=100.0,
                     interlock=True, f=1200.0, cx=640.0, cy=480.0,
                     distCoeffs=[0.1, -0.2, 0.0, 0.001, 0.5], cameraID="cam-1",
                     timeSinceLastQR=12, cameraGamma=2.2,
                     imageData=b"\x02\x00\x00\x00\xff\x00\x80")


def encode():
    def buffer():
        buf = TTransport.TMemoryBuffer()
        return buf, TBinaryProtocol.TBinaryProtocol(buf, strictRead=False, strictWrite=True)

    out = []

    def manager_call(name, send):
        buf, proto = buffer()
        send(CameraManagerService.Client(multiplexed(proto, "CameraManager")))
        out.append((name, buf.getvalue()))

    def transport_call(name, send):
        buf, proto = buffer()
        send(ImageTransportService.Client(multiplexed(proto, "ImageTransport")))
        out.append((name, buf.getvalue()))

    manager_call("connect", lambda c: c.send_connect("host-a", True))
    manager_call("startVisionJob", lambda c: c.send_startVisionJob(
        [POINT_2D(1.0, 2.0), POINT_2D(3.5, -4.0)], [POINT_2D(0.0, 0.25)], 0.125))
    manager_call("setPreviewROI", lambda c: c.send_setPreviewROI(MACHINE_ROI(1.0, 2.0, 3.0, 4.0)))
    transport_call("enqueueImage", lambda c: c.send_enqueueImage(sample_image()))
    transport_call("clearTilePreviewRoi", lambda c: c.send_clearTilePreviewRoi(
        RoiClearType.OutsideRoi, MACHINE_ROI(0.5, 0.5, 2.0, 1.0)))

    buf, proto = buffer()
    proto.writeMessageBegin("startTilePreviewStream", TMessageType.REPLY, 0)
    CameraManagerService.startTilePreviewStream_result(success=TilePreviewInfo(
        jobId=3, sourceId=9, dpi=150.0, status=TilePreviewStatus.InterlocksOpen,
        statusString="door")).write(proto)
    proto.writeMessageEnd()
    out.append(("startTilePreviewStreamReply", buf.getvalue()))

    for name, data in out:
        print(name, data.hex())


class Manager:
    """Answers derived from the arguments, so the caller can check them."""

    def __init__(self):
        self.received = []
        self.lock = threading.Lock()

    def record(self, *args):
        with self.lock:
            self.received.append([str(a) for a in args])

    def connect(self, id, force):
        self.record("connect", id, force)
        if id == "no-result":
            return None  # the reply then carries no result
        return "Calibration" if id == "calibrating" else id

    def enumerateCameras(self):
        return [Camera_Info_Thrift("carriage-a", 1), Camera_Info_Thrift("overhead", 3),
                Camera_Info_Thrift("carriage-b", 4)]

    def setStreamingMode(self, mode):
        self.record("setStreamingMode", mode)

    def getFrameWidth(self, camId):
        return 2592 if camId == "overhead" else 1280

    def getExposureRange(self, camId):
        return [10, 20000]

    def getCameraGamma(self, camId):
        return 2.2

    def checkConnection(self):
        return ConnectionInfo(status=ConnectionStatus.INITIALIZING_CAMERAS, message="warming",
                              interlockLeft=True, interlockRight=False, qrState=QrState.YELLOW,
                              visionErrors=[VisionError(VisionErrorType.EEPROM_ERROR, "eeprom")])

    def setFilterControl(self, filterId, control):
        self.record("setFilterControl", filterId, control.hex())
        return len(control) == 3

    def startVisionJob(self, artworkPointList, machinePointList, targetRadius):
        self.record("startVisionJob", len(artworkPointList), len(machinePointList), targetRadius)
        return VisionJobInfo(jobId=len(artworkPointList), sourceId=40)

    def getVisionJobStatus(self, a_jobId):
        return VisionJobStatus.FINISHED

    def getVisionJobPointLocations(self, a_jobId):
        return [POINT_2D(a_jobId, -a_jobId)]

    def getVisionJobProjectiveTransform(self, a_jobId):
        return VisionJobTransform(1, 2, 3, 4, 5, 6, 7, 8, 9)

    def startTilePreviewStream(self, roi):
        self.record("startTilePreviewStream", roi.x, roi.y, roi.w, roi.h)
        return TilePreviewInfo(jobId=5, sourceId=77, dpi=roi.w * 100,
                               status=TilePreviewStatus.Running, statusString="")

    def getSupportedFeatures(self):
        return [0, 3, 17]

    def cancelTilePreview(self, a_jobId):
        self.record("cancelTilePreview", a_jobId)

    def received_json(self):
        with self.lock:
            return json.dumps(self.received)


def serve():
    handler = Manager()
    processor = TMultiplexedProcessor()
    processor.registerProcessor("CameraManager", CameraManagerService.Processor(handler))
    socket = TSocket.TServerSocket(host="127.0.0.1", port=0)
    socket.listen()
    port = socket.handle.getsockname()[1]
    socket.listen = lambda: None  # the server would open a new socket otherwise
    server = TServer.TThreadedServer(processor, socket, TTransport.TBufferedTransportFactory(),
                                     TBinaryProtocol.TBinaryProtocolFactory())
    server.daemon = True
    threading.Thread(target=server.serve, daemon=True).start()
    print("PORT", port, flush=True)
    sys.stdin.read()  # until the test closes our stdin
    print("RECEIVED", handler.received_json(), flush=True)


def client(port):
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    socket = TSocket.TSocket("127.0.0.1", port)
    socket.setTimeout(5000)
    transport = TTransport.TBufferedTransport(socket)
    transport.open()
    proto = TBinaryProtocol.TBinaryProtocol(transport, strictRead=False, strictWrite=True)
    images = ImageTransportService.Client(multiplexed(proto, "ImageTransport"))

    images.enqueueImage(sample_image())
    images.disconnect("taken by host-b")
    images.setJobState(JobState.Paused)
    images.nextTilePreviewRoi(MACHINE_ROI(1.25, 2.5, 0.5, 0.75), True)
    images.tilePreviewStreamCancelled(TilePreviewInfo(jobId=1, sourceId=2, dpi=3.0,
                                                      status=9, statusString="odd"))
    images.clearTilePreviewRoi(3, MACHINE_ROI(1.234, 2.0, 0.5, 1.0))

    # An unknown method under the service name: an exception reply, and the
    # connection goes on serving.
    proto.writeMessageBegin("ImageTransport:fooBar", TMessageType.CALL, 0)
    proto.writeStructBegin("args")
    proto.writeFieldStop()
    proto.writeStructEnd()
    proto.writeMessageEnd()
    transport.flush()
    name, mtype, _ = proto.readMessageBegin()
    x = TApplicationException()
    x.read(proto)
    proto.readMessageEnd()
    check("unknown method is an exception reply", mtype == TMessageType.EXCEPTION)
    check("unknown method type", x.type == TApplicationException.UNKNOWN_METHOD)
    check("unknown method text", x.message == "Invalid method name: 'fooBar'")
    images.setJobState(JobState.Running)
    transport.close()

    for f in failures:
        print("FAILED:", f)
    print("OK" if not failures else "FAILURES", flush=True)
    return 0 if not failures else 1


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "encode":
        encode()
    elif mode == "serve":
        serve()
    elif mode == "client":
        sys.exit(client(int(sys.argv[2])))
    else:
        sys.exit("unknown mode " + mode)
