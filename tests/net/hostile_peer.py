#!/usr/bin/env python3
"""Peers that misbehave at a hosting program, for the tests: each connects as an ordinary peer
and then breaks the framing, sends noise, acts for seats that are not its own or before it was
admitted, joins again and again, or poses as the club server. What the host must do with each
is the caller's to check; this module only says whether the host kept the connection.
"""
import random
import socket
import struct
import time

from club_server import ANSWER, LOGIN_RESULT, MAX_FRAME, escape, frame

JOIN = 4
# The seat messages of a client: kind -> the fields after the seat.
SEAT_MESSAGES = {
    1: "1",          # game end, played out
    2: "",           # leave
    3: "12 e",       # a bid of 18 (code 14: hold)
    6: "8000 1 2",   # a declaration
    7: "5",          # a card
    8: "",           # ready
    9: "",           # acknowledged
    10: "2 hello",   # a table command with its text
}


def seat_frame(kind, seat):
    rest = SEAT_MESSAGES[kind]
    return frame(kind, f"{seat & 0xFFFFFFFF:x}" + (f" {rest}" if rest else ""))


class HostilePeer:
    def __init__(self, host, port, what):
        self.what = what
        self.sock = socket.create_connection((host, port), timeout=10)
        self.received = b""
        self.closed = False

    def send(self, data):
        """Answers False when the host has closed the connection already."""
        try:
            self.sock.sendall(data)
            return True
        except OSError:
            self.closed = True
            return False

    def poll(self, seconds):
        """Reads what arrives for up to the given seconds; answers whether the host closed."""
        end = time.time() + seconds
        while not self.closed and time.time() < end:
            self.sock.settimeout(max(0.05, end - time.time()))
            try:
                chunk = self.sock.recv(4096)
            except socket.timeout:
                continue
            except OSError:
                self.closed = True
                break
            if not chunk:
                self.closed = True
            self.received += chunk
        return self.closed

    def frames(self):
        """The (kind, text) of every whole frame received so far."""
        found, data = [], self.received
        while len(data) >= 4:
            length = struct.unpack(">I", data[:4])[0]
            if len(data) < 4 + length or length < 4:
                break
            body = data[4:4 + length]
            found.append((struct.unpack(">I", body[:4])[0], body[4:].split(b"\0", 1)[0].decode("latin-1")))
            data = data[4 + length:]
        return found

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass

    # ---- what each one does ----------------------------------------------------------------

    def oversized_count(self):
        """A count no frame may have, then bytes as if a frame followed."""
        self.send(struct.pack(">I", MAX_FRAME + 1) + b"\0\0\0\x07" + b"x" * 40)

    def random_bytes(self, seed):
        """Noise whose first four bytes make a count beyond any frame."""
        noise = bytearray(random.Random(seed).randbytes(300))
        noise[0] = 0xA5
        self.send(bytes(noise))

    def seat_messages(self, seats):
        """Every seat message for each of the seats."""
        for seat in seats:
            for kind in SEAT_MESSAGES:
                self.send(seat_frame(kind, seat))

    def join(self, name, password):
        self.send(frame(JOIN, f"0 {escape(name)} {escape(password)}"))

    def club_answers(self, tokens, club_id=999):
        """Admissions of its own, as if from the club server, for each of the tokens."""
        for token in tokens:
            self.send(frame(ANSWER, f"{LOGIN_RESULT:x} {token:x} {club_id:x} YP42"))

    def admission(self):
        """(seat, status) of the last admission answer (kind 511) received, or None."""
        answers = [text.split() for kind, text in self.frames() if kind == 511]
        if not answers or len(answers[-1]) < 2:
            return None
        seat, status = (int(v, 16) for v in answers[-1][:2])
        return (seat - (1 << 32) if seat >= 1 << 31 else seat), status
