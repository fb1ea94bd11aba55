"""Describes the members of a type library's outgoing interfaces:
event_members.py OUTPUT.h LIBRARY.h -- WIDL... -E FILE.idl

widl writes a dispinterface into the header without its members. So each one gets com::EventMembers<Interface>,
named like the interface without its leading `_I` or `I`, with one com::EventMember a member: its DISPID and the
types of its parameters. Firing and hearing go through these, so the IDL says each once, and nothing else can make
a member. A dispinterface that cannot be read, a duplicate and two names for one struct stop the build.
"""

import re
import subprocess
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
DEFINITION = re.compile(r"\bdispinterface\s+(\w+)\s*\{")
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


def unique(values, what):
    seen = set()
    for value in values:
        if value in seen:
            sys.exit(f"{what} {value} is declared twice")
        seen.add(value)


def described(interface, body):
    found = list(members(body, interface))
    unique((name for _, name, _ in found), f"{interface}: the member")
    unique((int(dispid) for dispid, _, _ in found), f"{interface}: the DISPID")
    lines = ["template <>", f"struct EventMembers<{interface}> {{"]
    for dispid, member, types in found:
        arguments = "".join(f", {type_}" for type_ in types)
        lines.append(f"    static constexpr EventMember<{interface}{arguments}> {member}{{{dispid}}};")
    lines.append("};")
    return "\n".join(lines)


def structName(interface):
    return re.sub(r"^_?I", "", interface)


def main(output, library_header, separator, *preprocess):
    if separator != "--" or not preprocess:
        sys.exit(__doc__)
    text = subprocess.run(preprocess, stdout=subprocess.PIPE, text=True, check=True).stdout
    text = COMMENT.sub("", text)
    defined = DEFINITION.findall(text)
    unique(defined, "the dispinterface")
    interfaces = {interface: described(interface, body) for interface, body in DISPINTERFACE.findall(text)}
    for interface in defined:
        if interface not in interfaces:
            sys.exit(f"{interface}: not of the form dispinterface Name {{ properties: methods: members }}")
    structs = {}
    for interface in interfaces:
        other = structs.setdefault(structName(interface), interface)
        if other != interface:
            sys.exit(f"{other} and {interface} would both be described as {structName(interface)}")
    header = [
        "// Generated from the IDL by cmake/event_members.py: do not edit.",
        "#pragma once",
        "",
        '#include "platform/com/events.h"',
        f'#include "{library_header}"',
        "",
    ]
    if interfaces:
        header += [
            "namespace com {",
            "",
            *(f"{description}\n" for description in interfaces.values()),
            "}  // namespace com",
            "",
            *(f"using {name} = com::EventMembers<{interface}>;" for name, interface in structs.items()),
            "",
        ]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(header))


main(*sys.argv[1:])
