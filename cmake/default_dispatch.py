"""Makes IDispatch the only interface of a type library's last coclass: default_dispatch.py FILE.tlb

widl cannot: it copies a coclass's interfaces into the library instead of referring to the imported ones,
and crashes on the types that IDispatch draws in. So the IDL names another interface in its place.
"""

import struct
import sys

HEADER_SIZE = 0x54
TYPE_COUNT = 0x20
DISPATCH_REFERENCE = 0x4C
SEGMENT_ENTRY_SIZE = 16
COCLASS_INTERFACES_SEGMENT = 3
COCLASS_INTERFACE_SIZE = 16


def point_at_dispatch(library):
    def number(offset):
        return struct.unpack_from("<i", library, offset)[0]

    if library[:4] != b"MSFT" or number(DISPATCH_REFERENCE) == -1:
        sys.exit("not a type library that imports IDispatch")
    segment = HEADER_SIZE + 4 * number(TYPE_COUNT) + COCLASS_INTERFACES_SEGMENT * SEGMENT_ENTRY_SIZE
    last_interface = number(segment) + number(segment + 4) - COCLASS_INTERFACE_SIZE
    struct.pack_into("<i", library, last_interface, number(DISPATCH_REFERENCE))


with open(sys.argv[1], "r+b") as file:
    content = bytearray(file.read())
    point_at_dispatch(content)
    file.seek(0)
    file.write(content)
