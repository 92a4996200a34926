#!/usr/bin/env python3
"""Runs a command beside a cross-promotion catalogue served on the loopback interface.

  catalogue_server.py [--version N] -- COMMAND [ARGS...]

Writes the sample catalogue (scripts/promo-catalogue) into a folder of its own, serves it from
127.0.0.1 on a free port, and runs COMMAND with "--config FILE" added, FILE pointing the game's
catalogueUrl at that server with the remote setting "showAds" on. The server stops when the
command ends; the command's exit status is this program's."""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--version', type=int, default=1)
    ap.add_argument('command', nargs=argparse.REMAINDER)
    a = ap.parse_args()
    command = a.command[1:] if a.command[:1] == ['--'] else a.command
    if not command:
        ap.error('no command to run')

    work = tempfile.mkdtemp(prefix='catalogue-')
    site = os.path.join(work, 'site')
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    base = 'http://127.0.0.1:%d' % server.server_address[1]
    thread = None
    try:
        subprocess.run([sys.executable, os.path.join(ROOT, 'scripts', 'promo-catalogue'), site,
                        '--base-url', base, '--version', str(a.version)],
                       check=True, stdout=subprocess.DEVNULL)
        config = os.path.join(work, 'config.json')
        with open(config, 'w') as f:
            json.dump({'catalogueUrl': base + '/catalogue.json', 'remote': {'showAds': True}}, f)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        rc = subprocess.run(command + ['--config', config]).returncode
    finally:
        if thread:  # shutdown() waits for a loop that never started otherwise
            server.shutdown()
        server.server_close()
        shutil.rmtree(work, ignore_errors=True)
    return rc


if __name__ == '__main__':
    sys.exit(main())
