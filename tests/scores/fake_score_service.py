#!/usr/bin/env python3
"""A local HTTPS stand-in for the online score service, for the score client's tests.

  fake_score_service.py start DIR   make a test CA (and a second, unrelated CA) and a server
                                    certificate for 127.0.0.1 in DIR, start the service in the
                                    background and write DIR/port and DIR/pid
  fake_score_service.py stop DIR    stop the service started in DIR
  fake_score_service.py replies DIR write each reply the service gives that the client reads
                                    (the XML replies and a new player's id) into DIR, one file
                                    each (the seed corpus of the reply readers' fuzz target)

The account user name picks the behaviour: the text before the first "-" is the mode
  ok        normal answers            slow    answers after 3 s
  e404      404 (body mentions scores) e500   500 (body mentions scores)
  badxml    200 with an HTML page     drop    closes the connection without an answer
  zero      200 "0"                   redirect 302 to a plain http:// address
  big       200 with 64 KiB of text
  achfail   normal answers, but 500 for the achievements
  entities  200 with a reply that declares a long entity and references it thousands of times
  hang      reads the request and never answers (holds the connection for 60 s)
Every request is recorded as one JSON line in DIR/records/<user>.jsonl: method, target (the
path as requested), body and whether an Authorization header came.
"""
import base64
import json
import os
import shutil
import signal
import ssl
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PLAYER_ID = 4711
NEW_PLAYER_ID = 4712

BOARD_REPLY = ('<?xml version="1.0" encoding="UTF-8"?><scores>'
               '<score score="5000" username="Ann" scored_at="2011-10-08">'
               '<medals><medal>3</medal><medal>50</medal><medal>150</medal></medals>'
               '<achievements><achievement>12</achievement><achievement>-4</achievement></achievements></score>'
               '<score score="105" username="Bob" scored_at="2011-10-09"><extra/></score>'
               '<score score="7" username="Empty"/>'
               '</scores>')

AROUND_REPLY = ('<?xml version="1.0" encoding="UTF-8"?><scores>'
                '<score score="300" username="Ann"><medals/></score>'
                '<score score="200" username="Bob"><medals/></score>'
                '<score score="100" username="me"><medals/></score>'
                '<player_position>27</player_position></scores>')

DETAILS_REPLY = ('<?xml version="1.0" encoding="UTF-8"?><player-details><player>'
                 '<score score_type="1" score="12345"/>'
                 '<score score_type="2" score="777"/>'
                 '<score score_type="15" score="105"/>'
                 '<score score_type="14" score="105"/>'
                 '<tag>global</tag><tag>first</tag><tag>second</tag>'
                 '<achievement>3</achievement><achievement>44</achievement>'
                 '<medal>2</medal><medal>45</medal><medal>200</medal>'
                 '</player></player-details>')


def make_certificates(folder):
    def run(*args):
        subprocess.run(['openssl', *args], check=True, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for name in ('ca', 'other-ca'):
        run('req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj', f'/CN=blorptide {name}',
            '-keyout', f'{name}.key', '-out', f'{name}.crt')
    run('req', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=127.0.0.1', '-keyout', 'server.key',
        '-out', 'server.csr')
    with open(os.path.join(folder, 'server.ext'), 'w') as ext:
        ext.write('subjectAltName=IP:127.0.0.1\n')
    run('x509', '-req', '-in', 'server.csr', '-CA', 'ca.crt', '-CAkey', 'ca.key', '-CAcreateserial',
        '-days', '2', '-extfile', 'server.ext', '-out', 'server.crt')


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    folder = '.'
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def user(self):
        header = self.headers.get('Authorization', '')
        if not header.startswith('Basic '):
            return ''
        try:
            return base64.b64decode(header[6:]).decode('utf-8', 'replace').split(':', 1)[0]
        except ValueError:
            return ''

    def record(self, user, body):
        safe = ''.join(c if c.isalnum() or c in '-_' else '_' for c in user) or 'anonymous'
        line = json.dumps({'method': self.command, 'target': self.path, 'body': body,
                           'authorization': 'Authorization' in self.headers})
        with self.lock:
            with open(os.path.join(self.folder, 'records', safe + '.jsonl'), 'a') as out:
                out.write(line + '\n')

    def reply(self, status, text, headers=()):
        data = text.encode('utf-8')
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def normal(self, body):
        path = self.path
        if path == '/players':
            return str(NEW_PLAYER_ID if self.command == 'POST' else PLAYER_ID)
        if path == '/players/details':
            return DETAILS_REPLY
        if path.startswith('/players/') and path.endswith('/high-scores'):
            return '<scores>taken</scores>'
        if path.startswith('/players/') and path.endswith('/tags'):
            return str(body.count('tags[]='))
        if path.startswith('/players/'):
            return 'ok'
        if path.startswith('/high-scores/') and '/players/' in path:
            return AROUND_REPLY
        if path.startswith('/high-scores/'):
            return BOARD_REPLY
        return None

    def answer(self):
        length = int(self.headers.get('Content-Length', '0') or '0')
        body = self.rfile.read(length).decode('utf-8', 'replace') if length > 0 else ''
        user = self.user()
        self.record(user, body)
        mode = user.split('-', 1)[0]
        if mode == 'slow':
            time.sleep(3)
            mode = 'ok'
        if mode == 'hang':
            time.sleep(60)
            self.close_connection = True
            return
        if mode == 'drop':
            self.close_connection = True
            return
        if mode == 'e404':
            return self.reply(404, 'refused: no such scores')
        if mode == 'e500':
            return self.reply(500, 'scores server error')
        if mode == 'badxml':
            return self.reply(200, '<html><body>oops</body>')
        if mode == 'zero':
            return self.reply(200, '0')
        if mode == 'redirect':
            return self.reply(302, '', [('Location', 'http://127.0.0.1:1/players')])
        if mode == 'big':
            return self.reply(200, 'x' * 65536)
        if mode == 'entities':
            return self.reply(200, ENTITY_CONTENT_REPLY if '/players/' in self.path else ENTITY_NAME_REPLY)
        if mode == 'achfail' and self.path.endswith('/achievements'):
            return self.reply(500, 'achievements server error')
        text = self.normal(body)
        if text is None:
            return self.reply(404, 'unknown')
        return self.reply(201 if self.command == 'POST' else 200, text)

    do_GET = answer
    do_POST = answer


def serve(folder):
    Handler.folder = folder
    os.makedirs(os.path.join(folder, 'records'), exist_ok=True)
    server = ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, 'server.crt'), os.path.join(folder, 'server.key'))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    with open(os.path.join(folder, 'port.tmp'), 'w') as out:
        out.write(str(server.server_address[1]))
    os.replace(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
    server.serve_forever()


def start(folder):
    stop(folder)
    os.makedirs(folder, exist_ok=True)
    for name in ('port', 'pid'):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))
    shutil.rmtree(os.path.join(folder, 'records'), ignore_errors=True)
    make_certificates(folder)
    process = subprocess.Popen([sys.executable, os.path.abspath(__file__), 'serve', folder],
                               start_new_session=True, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(folder, 'pid'), 'w') as out:
        out.write(str(process.pid))
    for _ in range(200):
        if os.path.exists(os.path.join(folder, 'port')):
            return 0
        time.sleep(0.05)
    return 1


def stop(folder):
    if os.path.exists(os.path.join(folder, 'port')):
        os.remove(os.path.join(folder, 'port'))
    pid_file = os.path.join(folder, 'pid')
    if not os.path.exists(pid_file):
        return 0
    with open(pid_file) as inp:
        pid = int(inp.read().strip() or '0')
    os.remove(pid_file)
    if pid > 0:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    return 0


# Replies no real service sends: a document type declaring one 60,000-character entity,
# referenced 4,000 times in a user name (72 KB) or 30,000 times in element content (150 KB).
# The readers refuse both at the declaration.
LONG_ENTITY = '<?xml version="1.0"?><!DOCTYPE scores [<!ENTITY e "' + 'A' * 60000 + '">]>'
ENTITY_NAME_REPLY = (LONG_ENTITY + '<scores><score score="1" username="' + '&e;' * 4000 + '"><medals/></score>'
                     '</scores>')
ENTITY_CONTENT_REPLY = (LONG_ENTITY + '<scores><score score="1" username="A"><medals><medal>' + '&e;' * 15000 +
                        '</medal></medals></score><player_position>' + '&e;' * 5000 + '</player_position>'
                        '<player><tag>' + '&e;' * 10000 + '</tag></player></scores>')


def write_replies(folder):
    os.makedirs(folder, exist_ok=True)
    replies = {'board.xml': BOARD_REPLY, 'around.xml': AROUND_REPLY, 'details.xml': DETAILS_REPLY,
               'badxml.xml': '<html><body>oops</body>', 'taken.xml': '<scores>taken</scores>',
               'player_id.txt': str(NEW_PLAYER_ID) + '\n', 'entity_name.xml': ENTITY_NAME_REPLY,
               'entity_content.xml': ENTITY_CONTENT_REPLY}
    for name, text in replies.items():
        with open(os.path.join(folder, name), 'w', encoding='utf-8') as out:
            out.write(text)
    return 0


if __name__ == '__main__':
    command, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    commands = {'start': start, 'stop': stop, 'serve': serve, 'replies': write_replies}
    sys.exit(commands[command](folder) or 0)
