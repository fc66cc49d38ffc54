#!/bin/sh
# Discovery against a real mDNS responder (python-zeroconf), inside a private
# network namespace whose only interface is its own loopback: nothing leaves
# the test. Exit 77 (skipped) where namespaces or zeroconf are unavailable.
probe="$1"
responder="$2"
python=/usr/bin/python3
[ -x "$python" ] && "$python" -c 'import zeroconf' 2>/dev/null || exit 77
unshare -rn true 2>/dev/null || exit 77
# The private namespace keeps the discovery here: it may query its interface.
unset TALVEX_MDNS_LOOPBACK_ONLY

exec unshare -rn sh -c '
set -e
ip link set lo up multicast on
ip addr add 10.77.0.1/24 dev lo
ip route add 224.0.0.0/4 dev lo
dir=$(mktemp -d)
trap "kill \$pid 2>/dev/null; rm -rf \$dir" EXIT
"$3" "$2" 10.77.0.1 "$dir/ready" 20 &
pid=$!
i=0
while [ ! -f "$dir/ready" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
[ -f "$dir/ready" ] || { echo "responder did not start"; exit 1; }
out=$("$1" 1000 5000)
echo "$out"
[ "$out" = "10.77.0.1|Bench Laser|9191|Lirra|CO2 50W||S77|24|12" ]
' sh "$probe" "$responder" "$python"
