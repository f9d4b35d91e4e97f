"""A picture-sharing service on loopback, for the upload tests.

Serves the files of a folder (the template server's side), and takes uploads at /upload: the body is parsed
as multipart/form-data by Python's own e-mail parser, the signature "api_sig" is recomputed with hashlib from
the secret and the "title" field, and each file is stored in <folder>/received under the name it came with.
Every upload is logged to <folder>/received/log.json. Prints its port, and serves until it is killed.
"""

import argparse
import email.parser
import email.policy
import hashlib
import http.server
import json
import os
import ssl
import struct
import sys
import urllib.parse
import zlib


def make_png(path, width=16, height=16):
    row = b"\x00" + b"\xff\x00\xff" * (width // 2) + b"\x20\x80\xc0" * (width - width // 2)
    raw = row * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                  chunk(b"IEND", b""))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, kind="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        local = os.path.normpath(os.path.join(self.server.folder, path.lstrip("/")))
        if not local.startswith(self.server.folder) or not os.path.isfile(local):
            self.reply(404, b"not here")
            return
        with open(local, "rb") as source:
            self.reply(200, source.read())

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if urllib.parse.urlsplit(self.path).path != "/upload":
            self.reply(404, b"not here")
            return
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + self.headers.get("Content-Type", "").encode() + b"\r\n\r\n" + body)
        fields, files = {}, []
        for part in message.iter_parts() if message.is_multipart() else []:
            name = part.get_param("name", header="content-disposition")
            filename = part.get_filename()
            data = part.get_payload(decode=True) or b""
            if filename is None:
                fields[name] = data.decode("utf-8")
                continue
            received = os.path.join(self.server.folder, "received")
            os.makedirs(received, exist_ok=True)
            with open(os.path.join(received, os.path.basename(filename) or "unnamed"), "wb") as out:
                out.write(data)
            files.append({"name": name, "filename": filename, "type": part.get_content_type(),
                          "size": len(data)})
        expected = hashlib.md5((self.server.secret + "title" + fields.get("title", "")).encode()).hexdigest()
        signed = fields.get("api_sig") == expected
        entry = {"multipart": message.is_multipart(), "parts": len(list(message.iter_parts()))
                 if message.is_multipart() else 0, "fields": fields, "files": files, "signed": signed,
                 "agent": self.headers.get("User-Agent", "")}
        os.makedirs(os.path.join(self.server.folder, "received"), exist_ok=True)
        with open(os.path.join(self.server.folder, "received", "log.json"), "a") as log:
            log.write(json.dumps(entry) + "\n")
        if signed and len(files) == 1:
            self.reply(200, b'<rsp stat="ok"><photoid>%d</photoid></rsp>' % self.server.count)
            self.server.count += 1
        else:
            self.reply(200, b'<rsp stat="fail"><err code="96" msg="Invalid signature"/></rsp>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--secret", default="")
    parser.add_argument("--png", action="append", default=[])
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    options = parser.parse_args()
    for name in options.png:
        make_png(os.path.join(options.folder, name))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.folder = os.path.abspath(options.folder)
    server.secret = options.secret
    server.count = 1
    if options.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*options.tls)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
