"""A fake camera system for the vision tests, generated from our interface
definition with Thrift's Python library.

  fakecamerasystem.py <host> [key=value ...]

Serves the camera manager ("CameraManager") on <host> (port 0) and listens on
a second port for the program's image-transport connection. Prints
"PORTS <manager> <transport>", then one "CALL <name> <args...>" line per call
received. Commands on stdin, one a line:
  set <key> <value>        change an answer (see DEFAULTS)
  disconnect <message>     call disconnect over the image-transport connection
  clear-roi <type> <x> <y> <w> <h>
  image <sourceId> <hex>   call enqueueImage with that image buffer (its byte-string form)
  posed-image <sourceId> <cameraID> <rx> <ry> <rz> <tx> <ty> <tz> <hex>
                           the same, from that camera at that pose (as an overhead camera's region)
  tile-cancelled <jobId> <status>
                           call tilePreviewStreamCancelled for that tile job
  close                    end the image-transport connection
  garbage                  send bytes that are no call over the image-transport connection
  vanish                   drop the image-transport connection without a word to the program (as a
                           camera system switched off or unplugged; needs the right to repair sockets)
  stop-reading             call setJobState over and over without reading the answers, the
                           image-transport connection kept open (as a camera system whose program hangs)
(With exclusive=1 a newer image-transport connection takes the camera system
over from the one before, which is told so; see DEFAULTS.)
Ends when stdin closes.
"""
import os
import socket
import sys
import threading
import time

from thrift.protocol import TBinaryProtocol, TMultiplexedProtocol
from thrift.server import TServer
from thrift.TMultiplexedProcessor import TMultiplexedProcessor
from thrift.transport import TSocket, TTransport

from talvex_camerasystem import CameraManagerService, ImageTransportService
from talvex_camerasystem.ttypes import (
    Camera_Info_Thrift, ConnectionInfo, ImageData, JobState, MACHINE_ROI, TilePreviewInfo, VisionJobInfo,
    VisionJobTransform)

TCP_REPAIR = 19  # of <linux/tcp.h>

DEFAULTS = {
    "user": "",            # the holder that connect answers; empty: the caller
    "status": 0,           # ConnectionStatus of checkConnection
    "overhead": 2,
    "carriage": 1,
    "expectedOverhead": 2,
    "expectedCarriage": 1,
    "tiles": 0,
    "visionJob": 0,
    "exposureRange": 4,    # number of values getExposureRange answers
    "exposure": 1250,
    "gamma": 3.5,
    "slow": 0,             # seconds checkConnection waits before answering (then it is told as a CALL)
    "jobStatus": 1,        # VisionJobStatus of getVisionJobStatus (1 RUNNING)
    "jobError": 0,         # VisionJobError of getVisionJobError
    "tileStatus": 0,       # TilePreviewStatus of startTilePreviewStream
    "distinctTiles": 0,    # 1: every tile job gets an id of its own (5, 6, ...; else 5 every time)
    "calibFile": "",       # path whose text readFile answers (empty: "")
    "cameraFile": "",      # path whose text readCameraSpecificFile answers
    "distinctFilters": 0,  # 1: connectCameraToFilter answers 21, 22, ... (else 21 every time)
    "affine": "1,0,2,0,1,3,0,0,1",  # m11 ... m33 of getVisionJobAffineTransform ("error", "gone": no answer)
    "startJob": "",        # "error": startVisionJob is answered as an application error (no job started)
    # Marks lying on the table: "x,y;x,y;..." in inches from the table's top
    # left corner (the frame of a vision job's machine points). When set, a
    # vision job looks for them: each expected position must lie on the table
    # ("table" W,H; else POINT_OUT_OF_BOUNDS) and within "reach" inches of a
    # mark (else POINT_NOT_FOUND); the job then finishes with the affine
    # transform fitted from the artwork points onto the marks found.
    "marks": "",
    "table": "0,0",
    "reach": 0.5,
    # 1: the camera system serves one client at a time, as a real one does:
    # a client's image-transport connection that arrives while another's is
    # open takes the camera system over; the holder before is told so
    # (disconnect naming the client that connected last) and its connection
    # is closed ("CALL holderTold" once it has answered).
    "exclusive": 0,
}

lock = threading.Lock()
out_lock = threading.Lock()
stalled = []  # connections the camera system stopped reading, kept open


def say(*words):
    with out_lock:
        print(*words, flush=True)


class Manager:
    def __init__(self, config):
        self.config = config

    def get(self, key):
        with lock:
            return self.config[key]

    def connect(self, id, force):
        say("CALL", "connect", id, force)
        user = self.get("user")
        if force or not user:
            with lock:
                self.config["holder"] = id
            return id
        return user

    def enumerateCameras(self):
        cams = [Camera_Info_Thrift("overhead-%d" % i, 3) for i in range(int(self.get("overhead")))]
        cams += [Camera_Info_Thrift("carriage-%d" % i, 1) for i in range(int(self.get("carriage")))]
        return cams

    def readFile(self, fileName):
        return self.read_text("calibFile")

    def readCameraSpecificFile(self, fileName, camId):
        say("CALL", "readCameraSpecificFile", fileName, camId)
        return self.read_text("cameraFile")

    def read_text(self, key):
        path = self.get(key)
        if not path:
            return ""
        with open(path) as f:
            return f.read()

    def gotoPoint(self, x, y):
        say("CALL", "gotoPoint", repr(float(x)), repr(float(y)))

    def getImages(self, filterId, numFrames):
        say("CALL", "getImages", filterId, numFrames)
        return True

    def getExpectedOverheadCameras(self):
        return int(self.get("expectedOverhead"))

    def getExpectedCarriageCameras(self):
        return int(self.get("expectedCarriage"))

    def checkConnection(self):
        import time
        slow = float(self.get("slow"))
        if slow:
            say("CALL", "checkConnection")
            time.sleep(slow)
        return ConnectionInfo(status=int(self.get("status")), message="fake", interlockLeft=True,
                              interlockRight=True, qrState=0, visionErrors=[])

    def tilePreviewSupported(self):
        return bool(int(self.get("tiles")))

    def visionJobSupported(self):
        return bool(int(self.get("visionJob")))

    def getExposureRange(self, camId):
        return list(range(10, 10 + int(self.get("exposureRange"))))

    def getExposure(self, camId):
        return int(self.get("exposure"))

    def setExposure(self, camId, ex):
        say("CALL", "setExposure", camId, ex)
        return True

    def getCameraGamma(self, camId):
        return float(self.get("gamma"))

    def setCameraGamma(self, camId, gamma):
        say("CALL", "setCameraGamma", camId, gamma)
        return True

    def setAutoExposure(self, camId, enabled):
        say("CALL", "setAutoExposure", camId, enabled)
        return True

    def setAutoExposureROI(self, camId, roi):
        say("CALL", "setAutoExposureROI", camId, roi.width, roi.height)
        return True

    def getFrameWidth(self, camId):
        return 2592

    def getFrameHeight(self, camId):
        return 1944

    def connectCameraToFilter(self, camId, filterType):
        say("CALL", "connectCameraToFilter", camId, filterType)
        if int(self.get("distinctFilters")):
            with lock:
                self.filters = getattr(self, "filters", 0) + 1
                return 20 + self.filters
        return 21

    def set_HALFSCALE_ROI_AVG_UYVY_CONTROL(self, filterId, control):
        rois = control.hruControl.ROIs or []
        size = (rois[0].width, rois[0].height) if rois else ("none", "none")
        say("CALL", "set_HALFSCALE_ROI_AVG_UYVY_CONTROL", filterId, *size)
        return True

    def setVisibleAreaControls(self, filterId, control, camId, roi):
        r = control.hruControl.ROIs[0]
        say("CALL", "setVisibleAreaControls", filterId, camId, control.avgControl.avgMode,
            control.hruControl.downscale, r.x, r.y, r.width, r.height, r.fullW, r.fullH,
            roi.x, roi.y, roi.width, roi.height)
        return True

    def setStreamingMode(self, mode):
        say("CALL", "setStreamingMode", mode)

    def startStreaming(self, filterId):
        say("CALL", "startStreaming", filterId)
        return True

    def stopStreaming(self, filterId):
        say("CALL", "stopStreaming", filterId)
        return True

    def startPreviewStream(self):
        say("CALL", "startPreviewStream")
        return VisionJobInfo(jobId=3, sourceId=30)

    def getOverheadSingleImageSourceId(self):
        return 31

    def startTilePreviewStream(self, roi):
        say("CALL", "startTilePreviewStream", roi.x, roi.y, roi.w, roi.h)
        status = int(self.get("tileStatus"))
        job = 5
        if int(self.get("distinctTiles")):
            with lock:
                self.tileJobs = getattr(self, "tileJobs", 0) + 1
                job = 4 + self.tileJobs
        return TilePreviewInfo(jobId=job, sourceId=77, dpi=100.0, status=status,
                               statusString="busy" if status else "")

    def cancelTilePreview(self, a_jobId):
        say("CALL", "cancelTilePreview", a_jobId)

    def setPreviewROI(self, roi):
        say("CALL", "setPreviewROI", roi.x, roi.y, roi.w, roi.h)

    def stopPreviewStream(self):
        say("CALL", "stopPreviewStream")

    def startVisionJob(self, artworkPointList, machinePointList, targetRadius):
        say("CALL", "startVisionJob", len(artworkPointList), len(machinePointList), targetRadius)
        say("CALL", "visionJobPoints", " ".join("%r,%r" % (p.x, p.y) for p in artworkPointList), "|",
            " ".join("%r,%r" % (p.x, p.y) for p in machinePointList))
        if str(self.get("startJob")) == "error":
            raise RuntimeError("no vision job")  # answered as an application error
        marks = str(self.get("marks"))
        if marks:
            status, error, affine = find_marks(artworkPointList, machinePointList, marks, str(self.get("table")),
                                               float(self.get("reach")))
            with lock:
                self.config["jobStatus"] = status
                self.config["jobError"] = error
                if affine:
                    self.config["affine"] = ",".join(repr(v) for v in affine)
        return VisionJobInfo(jobId=11, sourceId=40)

    def getVisionJobProjectiveTransform(self, a_jobId):
        return VisionJobTransform(1, 2, 3, 4, 5, 6, 7, 8, 9)

    def getVisionJobAffineTransform(self, a_jobId):
        affine = str(self.get("affine"))
        if affine == "error":
            raise RuntimeError("no transform")  # answered as an application error
        if affine == "gone":
            os._exit(0)  # the camera system goes away before it answers
        return VisionJobTransform(*[float(v) for v in affine.split(",")])

    def getVisionJobStatus(self, a_jobId):
        return int(self.get("jobStatus"))

    def getVisionJobError(self, a_jobId):
        return int(self.get("jobError"))

    def getVisionJobErrorString(self, a_jobId):
        return "fake error"

    def cancelVisionJob(self, a_jobId):
        say("CALL", "cancelVisionJob", a_jobId)


def find_marks(artwork, expected, marks, table, reach):
    """(status, error, affine m11..m33 or None) of a vision job on these marks."""
    found = [tuple(float(v) for v in m.split(",")) for m in marks.split(";") if m]
    width, height = (float(v) for v in table.split(","))
    pairs = []
    for a, e in zip(artwork, expected):
        if not (0 <= e.x <= width and 0 <= e.y <= height):
            say("CALL", "visionJobOutOfBounds", e.x, e.y)
            return 4, 3, None
        nearest = min(found, key=lambda m: (m[0] - e.x) ** 2 + (m[1] - e.y) ** 2)
        if ((nearest[0] - e.x) ** 2 + (nearest[1] - e.y) ** 2) ** 0.5 > reach:
            say("CALL", "visionJobNotFound", e.x, e.y)
            return 4, 4, None
        pairs.append(((a.x, a.y), nearest))
    if len(pairs) < 2:
        return 4, 5, None
    if len(pairs) == 2:
        # A similarity from two pairs (complex numbers: w = s z + t).
        (z1, w1), (z2, w2) = [(complex(*a), complex(*m)) for a, m in pairs]
        s = (w2 - w1) / (z2 - z1)
        t = w1 - s * z1
        return 2, 0, [s.real, -s.imag, t.real, s.imag, s.real, t.imag, 0.0, 0.0, 1.0]
    # Least squares: the normal equations of x' = a x + b y + c (and of y').
    n = [[0.0] * 3 for _ in range(3)]
    rx, ry = [0.0] * 3, [0.0] * 3
    for (x, y), (mx, my) in pairs:
        row = (x, y, 1.0)
        for i in range(3):
            for j in range(3):
                n[i][j] += row[i] * row[j]
            rx[i] += row[i] * mx
            ry[i] += row[i] * my
    return 2, 0, solve3(n, rx) + solve3(n, ry) + [0.0, 0.0, 1.0]


def solve3(m, r):
    """x of m x = r (3 x 3, Gaussian elimination with pivoting)."""
    a = [list(m[i]) + [r[i]] for i in range(3)]
    for c in range(3):
        p = max(range(c, 3), key=lambda i: abs(a[i][c]))
        a[c], a[p] = a[p], a[c]
        for i in range(3):
            if i != c:
                f = a[i][c] / a[c][c]
                a[i] = [u - f * v for u, v in zip(a[i], a[c])]
    return [a[i][3] / a[i][i] for i in range(3)]


class Transport:
    """The program's reverse connection: we call its ImageTransport service."""

    def __init__(self, server_socket, config):
        self.server_socket = server_socket
        self.config = config
        self.client = None
        self.transport = None
        self.socket = None
        self.ready = threading.Event()

    def accept(self):
        while True:
            try:
                t = self.server_socket.accept()
            except Exception:
                # A connection reset before it was accepted (a loaded machine)
                # must not end the accept loop; a closed socket does.
                if self.server_socket.handle is None:
                    return
                time.sleep(0.01)
                continue
            if t is None:
                continue
            transport = TTransport.TBufferedTransport(t)
            proto = TBinaryProtocol.TBinaryProtocol(transport)
            before = (self.client, self.transport)
            self.transport = transport
            self.socket = t
            self.client = ImageTransportService.Client(
                TMultiplexedProtocol.TMultiplexedProtocol(proto, "ImageTransport"))
            say("CALL", "imageTransportConnected")
            self.ready.set()
            with lock:
                exclusive = int(self.config["exclusive"])
                holder = str(self.config.get("holder", ""))
            if exclusive and before[0] and before[1].isOpen():
                threading.Thread(target=self.tell, args=(before, holder), daemon=True).start()

    def tell(self, before, holder):
        """The client before is told that `holder` took the camera system over."""
        client, transport = before
        try:
            client.disconnect("Camera system taken over by " + holder)
            say("CALL", "holderTold")
        except Exception as e:  # the client may have gone meanwhile
            say("CALL", "holderGone", type(e).__name__)
        transport.close()

    def call(self, f):
        if not self.ready.wait(10):
            say("ERROR", "no image-transport connection")
            return
        try:
            f(self.client)
            say("DONE")
        except Exception as e:  # the program may drop the connection
            say("ERROR", type(e).__name__)


def main():
    host = sys.argv[1]
    config = dict(DEFAULTS)
    for arg in sys.argv[2:]:
        k, v = arg.split("=", 1)
        config[k] = v
    processor = TMultiplexedProcessor()
    processor.registerProcessor("CameraManager", CameraManagerService.Processor(Manager(config)))
    msock = TSocket.TServerSocket(host=host, port=0)
    msock.listen()
    mport = msock.handle.getsockname()[1]
    msock.listen = lambda: None
    server = TServer.TThreadedServer(processor, msock, TTransport.TBufferedTransportFactory(),
                                     TBinaryProtocol.TBinaryProtocolFactory())
    server.daemon = True
    threading.Thread(target=server.serve, daemon=True).start()

    tsock = TSocket.TServerSocket(host=host, port=0)
    tsock.listen()
    tport = tsock.handle.getsockname()[1]
    relay = Transport(tsock, config)
    threading.Thread(target=relay.accept, daemon=True).start()
    say("PORTS", mport, tport)

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "set":
            with lock:
                config[words[1]] = words[2]
            say("DONE")
        elif words[0] == "disconnect":
            msg = " ".join(words[1:])
            relay.call(lambda c: c.disconnect(msg))
        elif words[0] == "clear-roi":
            t, x, y, w, h = int(words[1]), *map(float, words[2:6])
            relay.call(lambda c: c.clearTilePreviewRoi(t, MACHINE_ROI(x, y, w, h)))
        elif words[0] == "image":
            image = ImageData(sourceId=int(words[1]), rx=0.0, ry=0.0, rz=0.0, tx=0.0, ty=0.0, tz=0.0,
                              interlock=False, f=0.0, cx=0.0, cy=0.0, distCoeffs=[], cameraID="",
                              timeSinceLastQR=0, cameraGamma=0.0, imageData=bytes.fromhex(words[2]))
            relay.call(lambda c: c.enqueueImage(image))
        elif words[0] == "posed-image":
            rx, ry, rz, tx, ty, tz = map(float, words[3:9])
            image = ImageData(sourceId=int(words[1]), rx=rx, ry=ry, rz=rz, tx=tx, ty=ty, tz=tz,
                              interlock=False, f=0.0, cx=0.0, cy=0.0, distCoeffs=[], cameraID=words[2],
                              timeSinceLastQR=0, cameraGamma=0.0, imageData=bytes.fromhex(words[9]))
            relay.call(lambda c: c.enqueueImage(image))
        elif words[0] == "tile-cancelled":
            info = TilePreviewInfo(jobId=int(words[1]), sourceId=77, dpi=100.0, status=int(words[2]),
                                   statusString="cancelled")
            relay.call(lambda c: c.tilePreviewStreamCancelled(info))
        elif words[0] == "garbage":
            if relay.transport:
                try:
                    relay.transport.write(b"\x7f\xff\xff\xffnot a call at all")
                    relay.transport.flush()
                except Exception:  # the program may have cut it already
                    pass
            say("DONE")
        elif words[0] == "vanish":
            try:
                # In repair mode a socket closes without telling its peer.
                relay.socket.handle.setsockopt(socket.IPPROTO_TCP, TCP_REPAIR, 1)
                relay.socket.handle.close()
                say("DONE")
            except Exception as e:
                say("ERROR", type(e).__name__)
        elif words[0] == "stop-reading":
            client, held = relay.client, relay.socket
            held.handle.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)

            def flood():
                try:
                    while True:
                        client.send_setJobState(JobState.Paused)
                except Exception as e:  # the program ended the connection
                    say("CALL", "floodEnded", type(e).__name__)
            threading.Thread(target=flood, daemon=True).start()
            stalled.append(held)  # kept open for as long as this runs
            say("DONE")
        elif words[0] == "close":
            if relay.transport:
                relay.transport.close()
            say("DONE")


if __name__ == "__main__":
    main()
