#!/usr/bin/env python3
"""The test club server and the hostile peers against a plain listener of this script, which
plays the host: the club server proves itself first, answers each forwarded login and new
account as its table says (the token echoed, numbers in hexadecimal, the never-answered account
not at all), and takes frames cut into single bytes; the hostile peers send what they claim to.
Exits 1 on the first difference."""
import os
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import club_server as cs  # noqa: E402
import hostile_peer as hp  # noqa: E402


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def expect(stream, kind, text, what):
    got = stream.next()
    if got != (kind, text):
        fail(f"{what}: {got}, not {(kind, text)}")


def check_club_server(listener):
    port = listener.getsockname()[1]
    server = cs.ClubServer("127.0.0.1", port)
    host, _ = listener.accept()
    host.settimeout(5)
    stream = cs.FrameStream(host)
    expect(stream, cs.HANDSHAKE, "VonZur1987", "the handshake")
    # (token, name, password) -> the answer text, None for none.
    logins = [
        (0x1f, "Anna_Club", "anna42", "7d5 1f 1267 Y17"),
        (0x20, "Anna_Club", "anna43", "7d5 20 0 W"),
        (0x21, "Nobody", "x", "7d5 21 0 N"),
        (0x22, "Bert", "bert55", "7d5 22 1269 X"),
        (0x23, "Silent", "quiet1", None),
        (0x24, "&&&", "&&&", "7d5 24 0 N"),
    ]
    for token, name, password, answer in logins:
        data = cs.frame(cs.FORWARD_JOIN, f"{token:x} {name} {password}")
        if token == 0x20:
            for byte in data:  # a frame cut into single bytes
                host.sendall(bytes([byte]))
                time.sleep(0.002)
        else:
            host.sendall(data)
        if answer is not None:
            expect(stream, cs.ANSWER, answer, f"the answer to {name}/{password}")
    accounts = [("NewYes", "Y"), ("NewMail", "N"), ("NewQuiet", "Q"), ("Someone", "Q")]
    for i, (name, letter) in enumerate(accounts):
        text = f"{0x40 + i:x} {name} 1 pass1 a@b.c &&& &&& &&& &&& &&& &&& &&&"
        host.sendall(cs.frame(cs.FORWARD_NEW_ACCOUNT, text))
        expect(stream, cs.ANSWER, f"7d6 {0x40 + i:x} 0 {letter}", f"the new account {name}")
    # The never-answered login sent nothing: the next frame is the last account's answer.
    if len(server.requests(cs.FORWARD_JOIN)) != len(logins):
        fail(f"the club server heard {server.requests(cs.FORWARD_JOIN)}")
    host.close()
    server.ended.wait(5)
    if server.connected():
        fail("the club server did not see the host go")
    server.close()


def check_hostile(listener):
    port = listener.getsockname()[1]
    peer = hp.HostilePeer("127.0.0.1", port, "noise")
    host, _ = listener.accept()
    host.settimeout(5)
    peer.oversized_count()
    head = host.recv(4)
    if struct.unpack(">I", head)[0] <= cs.MAX_FRAME:
        fail(f"the oversized count is {head.hex()}")
    peer.random_bytes(7)
    time.sleep(0.2)
    noise = b""
    while len(noise) < 40 + 4 + 300:
        noise += host.recv(1 << 16)
    if noise[44] != 0xA5 or struct.unpack(">I", noise[44:48])[0] <= cs.MAX_FRAME:
        fail(f"the noise begins {noise[44:48].hex()}")
    # The seat messages are well-formed frames of the seat asked for.
    peer2 = hp.HostilePeer("127.0.0.1", port, "seats")
    host2, _ = listener.accept()
    host2.settimeout(5)
    peer2.seat_messages([-1])
    stream2 = cs.FrameStream(host2)
    kinds = []
    for _ in hp.SEAT_MESSAGES:
        kind, text = stream2.next()
        kinds.append(kind)
        if not text.startswith("ffffffff"):
            fail(f"kind {kind} for seat -1 carries {text!r}")
    if kinds != list(hp.SEAT_MESSAGES):
        fail(f"the seat messages came as kinds {kinds}")
    peer2.club_answers([3])
    expect(stream2, cs.ANSWER, "7d5 3 3e7 YP42", "an admission of its own")
    host2.sendall(cs.frame(511, "2 3"))
    if peer2.poll(0.5) or peer2.admission() != (2, 3):
        fail(f"the admission read back as {peer2.admission()}")
    host2.close()
    if not peer2.poll(2):
        fail("the peer did not see the host close")
    for s in (host, peer.sock, peer2.sock):
        s.close()


def main():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    listener.settimeout(5)
    check_club_server(listener)
    check_hostile(listener)
    listener.close()
    print("all checks passed", flush=True)


if __name__ == "__main__":
    main()
