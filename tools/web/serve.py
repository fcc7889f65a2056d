#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built site on 127.0.0.1 and prints its address.

A file's gzip copy (NAME.gz, made by make_site.py) is sent when the browser accepts gzip, as a
static host that compresses would. Nothing is cached by the browser's HTTP cache (the service
worker keeps the offline copy), so a test measures what the site itself does.
"""
import argparse
import functools
import http.server
import os
import socketserver
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html; charset=utf-8",
         ".png": "image/png", ".txt": "text/plain; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith(".gz"):
            self.send_error(404)
            return None
        ctype = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        body = path
        gz = "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz")
        if gz:
            body = path + ".gz"
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        if gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, *args):
        if os.environ.get("FERNWICK_SERVE_LOG"):
            super().log_message(*args)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--port", type=int, default=8540, help="0: any free port")
    a = ap.parse_args()
    handler = functools.partial(Handler, directory=a.folder)
    with Server(("127.0.0.1", a.port), handler) as httpd:
        print(f"http://127.0.0.1:{httpd.server_address[1]}/", flush=True)
        httpd.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
