#!/usr/bin/env python3
"""Writes docs/reference.md from the IDL and the string table. With --check, fails if that file is out of date."""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REFERENCE = ROOT / "docs/reference.md"

ATTRIBUTES = r'\[((?:"[^"]*"|[^]"])*)\]\s*'
INTERFACE = re.compile(ATTRIBUTES + r"(disp)?interface (\w+)[^{;]*\{(.*?)\};", re.S)
MEMBER = re.compile(ATTRIBUTES + r"HRESULT (\w+)\((.*?)\);", re.S)
PARAMETER = re.compile(rf"(?:{ATTRIBUTES})?(\w+)[\s*]+(\w+)")
ENUMERATION = re.compile(ATTRIBUTES + r"enum (\w+) \{(.*?)\}", re.S)
COCLASS = re.compile(r"coclass (\w+) \{\s*\[default\] interface (\w+);")
PLAIN_TYPES = {"BSTR": "text", "LONG": "number", "SHORT": "number", "VARIANT_BOOL": "boolean", "DATE": "date"}

INTRODUCTION = """# Reference

Made from the IDL by `scripts/reference.py`; do not edit it. A script starts at [IOrvix](#iorvix). A boolean argument is
true only as `VARIANT_TRUE`. The root's hidden interfaces, which serve the other objects, are left out.
"""

OTHER_ERRORS = """| `DISP_E_EXCEPTION` | A protocol error, with the text of the client's error line as its description. |
| `E_ACCESSDENIED` | The web page may not do this: see [the security model](security.md). |
| `E_INVALIDARG` | A missing text, a value or index out of range, or a text that would change which command goes out. |
| `E_POINTER` | A missing output or object; in some families also a missing text. |
| `E_FAIL` | The object was created directly, and so has no root to ask. |
| `E_UNEXPECTED` | A caller's collection holds an object of another kind. |
| `0x8007000D` | The client gave something else where a number belongs. |
"""


def attribute(name, attributes):
    found = re.search(rf'\b{name}\(("[^"]*"|[^)]*)\)', attributes)
    return found[1] if found else None


def help_of(attributes):
    return (attribute("helpstring", attributes) or "").strip('"')


def type_of(name):
    return PLAIN_TYPES.get(name, f"[{name}](#{name.lower()})")


def parameter_of(attributes, kind, name):
    default = attribute("defaultvalue", attributes)
    if default is not None and kind == "VARIANT_BOOL":
        default = "False" if default == "0" else "True"
    elif default is not None and kind.startswith("I"):
        default = "Nothing"
    return f"{name}: {type_of(kind)}" + ("" if default is None else f" = {default}")


def members_of(body):
    """One row for each member; a property's getter and setter share theirs."""
    rows = {}
    for attributes, name, parameters in MEMBER.findall(body):
        if "restricted" in attributes.split(", "):
            continue
        parameters = PARAMETER.findall(parameters)
        access = "read" if "propget" in attributes else "write" if "propput" in attributes else "call"
        has_value = access == "write" or (parameters and "retval" in parameters[-1][0])
        value = type_of(parameters.pop()[1]) if has_value else ""
        dispid = int(attribute("id", attributes).strip("(").replace("DISPID_VALUE", "0"), 0)
        arguments = ", ".join(parameter_of(*parameter) for parameter in parameters)
        row = rows.setdefault(name, {"id": dispid, "access": set(), "arguments": arguments, "value": value, "help": ""})
        row["access"].add(access)
        row["help"] = row["help"] or help_of(attributes)
    return rows


def describe_interface(attributes, is_events, name, body, coclass):
    created = f' Created as "OrvixAuto.{coclass}".' if coclass else ""
    yield f"\n### {name}\n\n" + ("" if is_events else f"{help_of(attributes)}{created}\n\n")
    if is_events:
        yield "| event | arguments | dispid | |\n|---|---|---|---|\n"
    else:
        yield "| member | use | arguments | value | dispid | |\n|---|---|---|---|---|---|\n"
    for member, row in members_of(body).items():
        use = ", ".join(sorted(row["access"]))
        cells = [row["arguments"]] if is_events else [use, row["arguments"], row["value"]]
        yield f"| `{member}` | {' | '.join(cells)} | {row['id']} | {row['help']} |\n"


def reference():
    command = ["i686-w64-mingw32-widl", "-E", "OrvixAuto.idl"]
    idl = subprocess.run(command, cwd=ROOT / "resources/idl", check=True, capture_output=True, text=True).stdout
    idl = idl[: idl.rindex("coclass")]  # What follows the last class is not in the type library.
    coclasses = {interface: name for name, interface in COCLASS.findall(idl)}
    interfaces = [found for found in INTERFACE.findall(idl) if "hidden" not in re.split(r",\s*", found[0])]

    yield INTRODUCTION
    for title, events in (("Objects", False), ("Events", True)):
        yield f"\n## {title}\n"
        for attributes, is_events, name, body in interfaces:
            if bool(is_events) == events:
                yield from describe_interface(attributes, events, name, body, coclasses.get(name))

    yield "\n## Enumerations\n"
    for attributes, name, body in ENUMERATION.findall(idl):
        members = ", ".join(f"`{member}` {value}" for member, value in re.findall(r"(\w+) = (-?\d+)", body))
        yield f"\n### {name}\n\n{help_of(attributes)}\n\n{members}\n"

    yield "\n## Error codes\n\n| code | meaning |\n|---|---|\n"
    for number, text in re.findall(r'^ +(5\d\d) "(.*)"', (ROOT / "resources/OrvixAuto.rc").read_text(), re.M):
        yield f"| `0x{0x80040000 + int(number):08X}` | {text} |\n"
    yield OTHER_ERRORS


if __name__ == "__main__":
    text = "".join(reference())
    if sys.argv[1:] != ["--check"]:
        REFERENCE.write_text(text)
    elif REFERENCE.read_text() != text:
        sys.exit("docs/reference.md is out of date: run scripts/reference.py")
