#!/usr/bin/env python3
"""Serves the browser page's folder on 127.0.0.1, sending each file's gzip
copy (NAME.gz, made by the build) to a browser that takes gzip, and asking
the browser to check each file again (a rebuilt page is never stale).
Prints the port it listens on, one line; PORT 0 takes any free one.
   python3 tools/serve_page.py FOLDER PORT"""
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + '.gz'
        if 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(gz):
            try:
                f = open(gz, 'rb')
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Vary', 'Accept-Encoding')
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit('usage: python3 tools/serve_page.py FOLDER PORT')
    folder, port = sys.argv[1], int(sys.argv[2])
    if not os.path.isdir(folder):
        sys.exit(f'serve_page: no folder {folder} (is the page built?)')
    handler = lambda *a, **k: PageHandler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
