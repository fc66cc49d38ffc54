#!/usr/bin/env python3
"""A one-purpose HTTPS server for the uploader's tests.

Usage: https_upload_server.py CERT KEY OUTPUT_JSON [SECONDS [ANSWER]]
Listens on 127.0.0.1 (an ephemeral port, printed as the first line of
standard output). GET answers "ok"; a POST to /api/logreport is parsed as
multipart/form-data and its parts are written to OUTPUT_JSON. Ends after
SECONDS (60 when not given) or when its standard input closes.
ANSWER is how a POST is answered: "ok" (the default) as above; "redirect"
with 302 to a plain-HTTP address, "error" with 500, both after reading the
body; "close" by closing the connection halfway through the body; "stall" by
never answering; "trickle" by sending the answer one byte a second; "slow-read" by
taking the body a few bytes a second. "check-stall" answers a POST as "ok"
does but never answers a GET.
"""
import email.parser
import email.policy
import http.server
import json
import os
import socket
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if ANSWER == "check-stall":
            threading.Event().wait()
        body = b"ok"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def answer(self, status, headers=()):
        body = b"not kept"
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        if ANSWER == "close":
            self.rfile.read(length // 2)
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if ANSWER == "stall":
            self.rfile.read(length)
            threading.Event().wait()
        if ANSWER == "slow-read":
            while True:
                if not self.rfile.read(4):
                    return
                time.sleep(1)
        data = self.rfile.read(length)
        if ANSWER == "trickle":
            for byte in b"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nreceived":
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(1)
            return
        if ANSWER == "redirect":
            self.answer(302, [("Location", "http://127.0.0.1:9/api/logreport")])
            return
        if ANSWER == "error":
            self.answer(500)
            return
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + self.headers["Content-Type"].encode() + b"\r\n\r\n" + data)
        parts = []
        for part in message.iter_parts():
            parts.append({
                "headers": [k.lower() for k in part.keys()],
                "disposition": part["Content-Disposition"],
                "name": part.get_param("name", header="content-disposition"),
                "filename": part.get_filename(),
                "body": part.get_payload(decode=True).decode("latin-1"),
            })
        with open(sys.argv[3], "w") as out:
            json.dump({"path": self.path, "parts": parts}, out)
        body = b"received"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


ANSWER = sys.argv[5] if len(sys.argv) > 5 else "ok"


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    stopper = threading.Timer(int(sys.argv[4]) if len(sys.argv) > 4 else 60, lambda: os._exit(0))
    stopper.daemon = True
    stopper.start()
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
