"""The pictures of the restaurant, the hunger note, the cemetery and the return flight: in the
figure library 1400, 1401, 1406, 1407, 1409-1411 and 1490-1494, 1497 (English 21497); the
program's own 4000-4005."""


def pictures(lib):
    """Figure-library id -> picture, drawn with the table pictures' drawing kit `lib`."""
    return {}


def program_pictures(lib):
    """The program's own id -> picture."""
    return {}
