#!/usr/bin/env python3
"""A one-purpose HTTPS server for the uploader's tests.

Usage: https_upload_server.py CERT KEY OUTPUT_JSON [SECONDS]
Listens on 127.0.0.1 (an ephemeral port, printed as the first line of
standard output). GET answers "ok"; a POST to /api/logreport is parsed as
multipart/form-data and its parts are written to OUTPUT_JSON. Ends after
SECONDS (60 when not given) or when its standard input closes.
"""
import email.parser
import email.policy
import http.server
import json
import os
import ssl
import sys
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        body = b"ok"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        data = self.rfile.read(length)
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
