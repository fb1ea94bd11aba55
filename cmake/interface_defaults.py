"""Writes com::Defaults<I> for toolchain interfaces: every method, inherited ones too, answers E_NOTIMPL."""
import argparse
import re
import subprocess

INTERFACE = re.compile(r"struct\s+(\w+)\s*:\s*public\s+(\w+)\s*\{([^{}]*)\}")
METHOD = re.compile(r"virtual\s+HRESULT\s+__attribute__\(\(__stdcall__\)\)\s+(\w+)\s*\(([^;]*)\)\s*=\s*0\s*;")
DEFAULT_VALUE = re.compile(r"\s*=[^,]*")
# com::Object implements these.
ROOTS = ("IUnknown", "IDispatch")


def read_interfaces(compiler, headers):
    source = "".join(f"#include <{header}>\n" for header in ["windows.h", *headers])
    command = [compiler, "-E", "-P", "-DUNICODE", "-D_WIN32_WINNT=0x0601", "-x", "c++", "-"]
    text = subprocess.run(command, input=source, stdout=subprocess.PIPE, text=True, check=True).stdout
    return {name: (base, body) for name, base, body in INTERFACE.findall(text)}


def methods(interfaces, name):
    if name in ROOTS:
        return []
    base, body = interfaces[name]
    return methods(interfaces, base) + METHOD.findall(body)


def defaults(interfaces, name):
    yield f"\ntemplate <>\nstruct com::Defaults<{name}> : com::Face<{name}> {{"
    for method, parameters in methods(interfaces, name):
        parameters = " ".join(DEFAULT_VALUE.sub("", parameters).split())
        yield f"    STDMETHODIMP {method}({parameters}) override {{ return E_NOTIMPL; }}"
    yield "};"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--headers", nargs="+", required=True)
    parser.add_argument("--interfaces", nargs="+", required=True)
    arguments = parser.parse_args()

    interfaces = read_interfaces(arguments.compiler, arguments.headers)
    lines = ["// Generated; do not edit.", "#pragma once", '#include "platform/com/object.h"']
    lines += [f"#include <{header}>" for header in arguments.headers]
    for name in arguments.interfaces:
        lines += defaults(interfaces, name)
    with open(arguments.output, "w", encoding="utf-8") as output:
        output.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
