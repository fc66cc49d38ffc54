# Announces one engraver with python-zeroconf until it is stopped or its
# time is up; writes the ready file once the service is registered.
import socket
import sys
import time

from zeroconf import IPVersion, ServiceInfo, Zeroconf

address, ready_file, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
zc = Zeroconf(interfaces=[address], ip_version=IPVersion.V4Only)
info = ServiceInfo(
    "_talvexengraver._tcp.local.",
    "Bench Laser._talvexengraver._tcp.local.",
    addresses=[socket.inet_aton(address)],
    port=9191,
    properties={
        "serial_number": "S77",
        "machine_type": "Lirra",
        "laser_type_1": "CO2 50W",
        "field_width": "24",
        "field_height": "12",
    },
    server="bench.local.",
)
zc.register_service(info)
with open(ready_file, "w") as f:
    f.write("ready")
time.sleep(seconds)
zc.unregister_service(info)
zc.close()
