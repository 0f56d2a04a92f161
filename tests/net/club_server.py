#!/usr/bin/env python3
"""A club server for the tests: connects to a hosting program as one of its peers, proves
itself with the handshake and answers the host's forwarded logins and new accounts from a
table of accounts.

Every frame travels behind its byte count (four bytes, most significant first); a frame is the
kind (four bytes, most significant first), the text and a NUL. Numbers in a text are lower-case
hexadecimal; strings are one field each, a blank travelling as '_' and an empty string as "&&&".

    kind 2000  handshake text                          club server -> host
    kind 2500  peer token, name, password              host -> club server (a login)
    kind 2501  peer token, name, flag, password, ...   host -> club server (a new account)
    kind 2002  result, peer token, club id, letters    club server -> host (2005 login,
                                                        2006 new account)

Run alone (python3 club_server.py --port N) it serves a host on this machine until stopped.
"""
import argparse
import socket
import struct
import threading

HANDSHAKE = 2000
ANSWER = 2002
FORWARD_JOIN = 2500
FORWARD_NEW_ACCOUNT = 2501
LOGIN_RESULT = 2005
ACCOUNT_RESULT = 2006
HANDSHAKE_TEXT = "VonZur1987"
MIN_FRAME, MAX_FRAME = 5, 850


# name -> (password, club id, letters); letters None: the login is never answered. A known name
# with another password is answered 'W', a name not in the table 'N'.
ACCOUNTS = {
    "Anna Club": ("anna42", 4711, "Y17"),
    "Mallory": ("mall0ry", 4712, "Y3"),
    "Bert": ("bert55", 4713, "X"),
    "Silent": ("quiet1", 4714, None),
}
# New account names and their answer letters: 'Y' accepted, 'N' accepted after an e-mail,
# anything else a letter the program shows nothing for.
NEW_ACCOUNTS = {"NewYes": "Y", "NewMail": "N", "NewQuiet": "Q"}


def escape(text):
    if not text:
        return "&&&"
    return "".join("_" if c == " " or ord(c) < 0x20 or ord(c) >= 0x80 else c for c in text)


def unescape(text):
    return "" if text == "&&&" else text.replace("_", " ")


def frame(kind, text):
    """A frame behind its count, as it goes on the stream."""
    body = struct.pack(">I", kind) + text.encode("latin-1") + b"\0"
    return struct.pack(">I", len(body)) + body


def login_answer(name, password):
    """(club id, letters) of the club's answer to a login, or None for no answer."""
    account = ACCOUNTS.get(name)
    if account is None:
        return 0, "N"
    known_password, club_id, letters = account
    if letters is None:
        return None
    if password != known_password:
        return 0, "W"
    return club_id, letters


class FrameStream:
    """Whole frames from a socket: (kind, text) each; None once the stream has ended."""

    def __init__(self, sock):
        self.sock = sock
        self.pending = b""

    def read_exactly(self, count):
        while len(self.pending) < count:
            try:
                chunk = self.sock.recv(4096)
            except OSError:
                return None
            if not chunk:
                return None
            self.pending += chunk
        taken, self.pending = self.pending[:count], self.pending[count:]
        return taken

    def next(self):
        head = self.read_exactly(4)
        if head is None:
            return None
        length = struct.unpack(">I", head)[0]
        if not MIN_FRAME <= length <= MAX_FRAME:
            raise ValueError(f"a frame count of {length}")
        body = self.read_exactly(length)
        if body is None:
            return None
        kind = struct.unpack(">I", body[:4])[0]
        return kind, body[4:].split(b"\0", 1)[0].decode("latin-1")


class ClubServer:
    """The club server on a thread of its own; heard keeps every request (kind, fields) and
    answered every answer text, in order."""

    def __init__(self, host, port, handshake=HANDSHAKE_TEXT):
        # Seconds each answer waits before it goes out, as over a real network (0: at once).
        self.delay = 0.0
        self.sock = socket.create_connection((host, port), timeout=10)
        self.sock.settimeout(None)
        self.stream = FrameStream(self.sock)
        self.heard, self.answered = [], []
        self.lock = threading.Lock()
        self.ended = threading.Event()
        self.sock.sendall(frame(HANDSHAKE, handshake))
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        try:
            while True:
                got = self.stream.next()
                if got is None:
                    break
                self.take(*got)
        except (ValueError, OSError):
            pass
        self.ended.set()

    def take(self, kind, text):
        fields = text.split(" ")
        with self.lock:
            self.heard.append((kind, fields))
        if kind == FORWARD_JOIN and len(fields) >= 3:
            found = login_answer(unescape(fields[1]), unescape(fields[2]))
            if found is not None:
                self.answer(LOGIN_RESULT, fields[0], *found)
        elif kind == FORWARD_NEW_ACCOUNT and len(fields) >= 2:
            self.answer(ACCOUNT_RESULT, fields[0], 0, NEW_ACCOUNTS.get(unescape(fields[1]), "Q"))

    def answer(self, result, token, club_id, letters):
        text = f"{result:x} {token} {club_id:x} {letters}"
        if self.delay > 0:
            timer = threading.Timer(self.delay, self.send_answer, (text,))
            timer.daemon = True
            timer.start()
        else:
            self.send_answer(text)

    def send_answer(self, text):
        with self.lock:
            self.answered.append(text)
            try:
                self.sock.sendall(frame(ANSWER, text))
            except OSError:
                pass

    def requests(self, kind):
        with self.lock:
            return [fields for k, fields in self.heard if k == kind]

    def connected(self):
        return not self.ended.is_set()

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()
        self.thread.join(5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, required=True)
    args = parser.parse_args()
    server = ClubServer(args.host, args.port)
    try:
        server.ended.wait()
    except KeyboardInterrupt:
        pass
    server.close()
    for kind, fields in server.heard:
        print(kind, " ".join(fields))


if __name__ == "__main__":
    main()
