"""Independent peer for the machine-interface wire tests, generated from the
same interface definition with Thrift's Python library.

  wirepeer.py encode          print the test messages as "name hex" lines
  wirepeer.py serve [plain]   serve the machine service on 127.0.0.1 (port 0),
                              print "PORT <n>", serve until stdin closes
  wirepeer.py client <port>   call a C++ server and check its answers
"""
import json
import sys
import threading

from thrift.protocol import TBinaryProtocol, TMultiplexedProtocol
from thrift.server import TServer
from thrift.TMultiplexedProcessor import TMultiplexedProcessor
from thrift.Thrift import TApplicationException, TMessageType
from thrift.transport import TSocket, TTransport

from talvex_config import ConfigService
from talvex_config.ttypes import BackplaneType, ConfigResult
from talvex_job.ttypes import JobData, Point as JobPoint, RotaryMode
from talvex_machinerpc import MachineRpcService, SystemMessageService
from talvex_machinerpc.ttypes import LogFileTypeSize, Point, Points, RpcResult


def multiplexed(proto, name):
    return TMultiplexedProtocol.TMultiplexedProtocol(proto, name)


def encode():
    def buffer():
        buf = TTransport.TMemoryBuffer()
        return buf, TBinaryProtocol.TBinaryProtocol(buf, strictRead=False, strictWrite=True)

    out = []

    def call(name, service, send):
        buf, proto = buffer()
        client = MachineRpcService.Client(multiplexed(proto, service))
        send(client)
        out.append((name, buf.getvalue()))

    call("heartbeat", "MachineRpcService", lambda c: c.send_heartbeat())
    call("gotoPoint", "MachineRpcService", lambda c: c.send_gotoPoint(1.5, -2.0, 3000))
    call("setBedMargins", "MachineRpcService", lambda c: c.send_setBedMargins(1.0, 2.0, 3.0, 4.0))
    call("requestTracePoints", "MachineRpcService",
         lambda c: c.send_requestTracePoints(Points(points=[Point(1.0, 2.0)], isCenterJob=False), True))

    buf, proto = buffer()
    SystemMessageService.Client(multiplexed(proto, "SystemMessageTransport")).send_systemMessage(2, 42, 1, "lens")
    out.append(("systemMessage", buf.getvalue()))

    buf, proto = buffer()
    proto.writeMessageBegin("getBackplaneType", TMessageType.REPLY, 0)
    ConfigService.getBackplaneType_result(success=BackplaneType.None_Legacy).write(proto)
    proto.writeMessageEnd()
    out.append(("getBackplaneTypeReply", buf.getvalue()))

    buf, proto = buffer()
    RpcResult(callingRpcResult=3, synchronous=True).write(proto)
    out.append(("rpcResult", buf.getvalue()))

    for name, data in out:
        print(name, data.hex())


class Handler:
    """Answers are derived from the arguments so the caller can check them."""

    def __init__(self):
        self.received = []
        self.lock = threading.Lock()

    def record(self, *args):
        with self.lock:
            self.received.append([str(a) for a in args])

    def heartbeat(self):
        pass

    def gotoPoint(self, x, y, timeoutMs):
        self.record("gotoPoint", x, y, timeoutMs)
        return RpcResult(callingRpcResult=int(x + y), synchronous=True, callingRpcType=timeoutMs)

    def getAll(self):
        return {"units": "1", "name": "peer"}

    def getBackplaneType(self):
        return BackplaneType.None_Legacy

    def getLanguage(self):
        return 7

    def setBedMargins(self, left, top, right, bottom):
        self.record("setBedMargins", left, top, right, bottom)

    def requestTracePoints(self, points, isCenterJob):
        self.record("requestTracePoints", len(points.points), points.isCenterJob, isCenterJob)

    def getLogSizes(self, logTypes):
        return [LogFileTypeSize(type=t, size=100 * t) for t in sorted(logTypes)]

    def getInterlocksClosedDebounced(self):
        return []

    def queryJobData(self, filePath):
        return JobData(filePath=filePath, estimatedTime=17, rotaryMode=RotaryMode.CHUCK,
                       centerOffset=JobPoint(x=0.5, y=0.25), hatchProcessList={})

    def setString(self, key, value):
        self.record("setString", key, value)
        return ConfigResult.INVALID_KEY

    def getJsonDev(self):
        with self.lock:
            return json.dumps(self.received)

    def systemMessage(self, severity, id, subid, message):
        self.record("systemMessage", severity, id, subid, message)

    def connectionAccepted(self):
        self.record("connectionAccepted")


def serve(plain):
    handler = Handler()
    if plain:
        processor = MachineRpcService.Processor(handler)
    else:
        processor = TMultiplexedProcessor()
        processor.registerProcessor("MachineRpcService", MachineRpcService.Processor(handler))
        processor.registerProcessor("SystemMessageTransport", SystemMessageService.Processor(handler))
    socket = TSocket.TServerSocket(host="127.0.0.1", port=0)
    socket.listen()
    port = socket.handle.getsockname()[1]
    socket.listen = lambda: None  # the server would open a new socket otherwise
    server = TServer.TThreadedServer(processor, socket, TTransport.TBufferedTransportFactory(),
                                     TBinaryProtocol.TBinaryProtocolFactory())
    server.daemon = True
    thread = threading.Thread(target=server.serve, daemon=True)
    thread.start()
    print("PORT", port, flush=True)
    sys.stdin.read()  # until the test closes our stdin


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
    machine = MachineRpcService.Client(multiplexed(proto, "MachineRpcService"))
    messages = SystemMessageService.Client(multiplexed(proto, "SystemMessageTransport"))

    machine.heartbeat()
    check("getMachineType passes 17 through", machine.getMachineType() == 17)
    r = machine.gotoPoint(1.5, -2.0, 3000)
    check("gotoPoint result", r.callingRpcResult == 2 and r.synchronous and r.callingRpcType is None)
    check("setString answer", machine.setString("units", "1") == ConfigResult.INVALID_KEY)
    machine.setBedMargins(1.0, 2.0, 3.0, 4.0)
    check("getAll", machine.getAll() == {"units": "0"})
    check("getBedSize", machine.getBedSize() == [24, 12])
    check("queryJobList", machine.queryJobList() == ["job-a", "job-b"])
    machine.setOverheadFrameRate(30)
    messages.systemMessage(2, 42, 1, "lens")
    messages.connectionAccepted()

    # A name that differs from the definition only in case is an unknown method;
    # the connection stays usable afterwards.
    proto.writeMessageBegin("MachineRpcService:getOverheadFrameRate", TMessageType.CALL, 0)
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
    check("unknown method text", x.message == "Invalid method name: 'getOverheadFrameRate'")
    machine.heartbeat()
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
        serve(len(sys.argv) > 2 and sys.argv[2] == "plain")
    elif mode == "client":
        sys.exit(client(int(sys.argv[2])))
