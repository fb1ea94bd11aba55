"""Describes the members of a type library's outgoing interfaces:
event_members.py OUTPUT.h LIBRARY.h -- WIDL... -E FILE.idl

widl writes a dispinterface into the header without its members. So each one becomes a struct named like the
interface without its leading `_I` or `I`, with one com::EventMember a member: its DISPID and the types of its
parameters. Firing and hearing go through these, so the IDL says each once.
"""

import re
import subprocess
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
DISPINTERFACE = re.compile(r"\bdispinterface\s+(\w+)\s*\{\s*properties\s*:\s*methods\s*:([^{}]*)\}")
MEMBER = re.compile(r"\[\s*id\s*\(\s*(-?\d+)\s*\)\s*\]\s*void\s+(\w+)\s*\(([^()]*)\)\s*;")
PARAMETER = re.compile(r"^\[\s*in\s*\]\s*(\w+\s*\**)\s*\w+$")


def members(body, interface):
    found = MEMBER.findall(body)
    if MEMBER.sub("", body).strip():
        sys.exit(f"{interface}: a member is not of the form [id(N)] void name([in] Type name, ...);")
    for dispid, name, parameters in found:
        types = []
        for parameter in filter(None, (text.strip() for text in parameters.split(","))):
            match = PARAMETER.match(" ".join(parameter.split()))
            if not match:
                sys.exit(f"{interface}.{name}: a parameter is not of the form [in] Type name: {parameter}")
            types.append(match.group(1).replace(" ", ""))
        yield dispid, name, types


def described(interface, body):
    name = re.sub(r"^_?I", "", interface)
    lines = [f"struct {name} {{"]
    for dispid, member, types in members(body, interface):
        arguments = "".join(f", {type_}" for type_ in types)
        lines.append(f"    static constexpr com::EventMember<{interface}{arguments}> {member}{{{dispid}}};")
    lines.append("};")
    return "\n".join(lines)


def main(output, library_header, separator, *preprocess):
    if separator != "--" or not preprocess:
        sys.exit(__doc__)
    text = subprocess.run(preprocess, stdout=subprocess.PIPE, text=True, check=True).stdout
    text = COMMENT.sub("", text)
    interfaces = {}
    for interface, body in DISPINTERFACE.findall(text):
        interfaces.setdefault(interface, described(interface, body))
    header = [
        "// Generated from the IDL by cmake/event_members.py: do not edit.",
        "#pragma once",
        "",
        '#include "platform/com/events.h"',
        f'#include "{library_header}"',
        "",
        *(f"{description}\n" for description in interfaces.values()),
    ]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(header))


main(*sys.argv[1:])
