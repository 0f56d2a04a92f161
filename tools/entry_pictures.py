"""The Entry dialog's pictures (figure library): the picture buttons 1480 and 1481, the host
1482 (refusing) and 1483 (welcoming), the bubble 1484 and the throw-out 1485 (English 21485)."""


def pictures(lib):
    """Id -> picture, drawn with the table pictures' drawing kit `lib`."""
    return {}
