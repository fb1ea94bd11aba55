"""The description of outgoing interfaces: what it writes, and the IDL that it refuses."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).parents[2] / "cmake" / "event_members.py"

A_EVENTS = "dispinterface _IAEvents { properties: methods: [id(1)] void onA([in] BSTR name, [in] IA* a); };"
B_EVENTS = "dispinterface IBEvents { properties: methods: [id(-5)] void onB(); };"


def generate(idl):
    """Runs the generator over the IDL, with cat for a preprocessor: its exit status, message and header."""
    with tempfile.TemporaryDirectory() as directory:
        source = pathlib.Path(directory, "library.idl")
        header = pathlib.Path(directory, "library_events.h")
        source.write_text(idl, encoding="utf-8")
        run = subprocess.run([sys.executable, GENERATOR, header, "library_idl.h", "--", "cat", source],
                             capture_output=True, text=True, check=False)
        return run.returncode, run.stderr, header.read_text(encoding="utf-8") if header.exists() else None


class EventMembersTest(unittest.TestCase):
    def test_describes_each_interface_for_com_events(self):
        status, message, header = generate(f"library L {{ {A_EVENTS} coclass C {{ [source] dispinterface "
                                           f"_IAEvents; }}; {B_EVENTS} }};")
        self.assertEqual((status, message), (0, ""))
        for line in ("template <>\nstruct EventMembers<_IAEvents> {",
                     "    static constexpr EventMember<_IAEvents, BSTR, IA*> onA{1};",
                     "    static constexpr EventMember<IBEvents> onB{-5};",
                     "using AEvents = com::EventMembers<_IAEvents>;",
                     "using BEvents = com::EventMembers<IBEvents>;"):
            self.assertIn(line, header)

    def test_stops_on_what_it_cannot_describe_faithfully(self):
        cases = {
            "a property": ("dispinterface _ICEvents { properties: long size; methods: [id(1)] void onC(); };",
                           "_ICEvents: not of the form"),
            "a result": ("dispinterface _ICEvents { properties: methods: [id(1)] long onC(); };",
                         "_ICEvents: a member is not of the form"),
            "an out parameter": ("dispinterface _ICEvents { properties: methods: [id(1)] void onC([out] long* n); };",
                                 "_ICEvents.onC: a parameter is not of the form"),
            "the interface twice": (f"{A_EVENTS} {A_EVENTS}", "the dispinterface _IAEvents is declared twice"),
            "a member twice": (
                "dispinterface _ICEvents { properties: methods: [id(1)] void onC(); [id(2)] void onC(); };",
                "_ICEvents: the member onC is declared twice"),
            "a DISPID twice": (
                "dispinterface _ICEvents { properties: methods: [id(1)] void onC(); [id(1)] void onD(); };",
                "_ICEvents: the DISPID 1 is declared twice"),
            "one struct for two": (f"{A_EVENTS} {A_EVENTS.replace('_IAEvents', 'IAEvents')}",
                                   "_IAEvents and IAEvents would both be described as AEvents"),
        }
        for case, (idl, error) in cases.items():
            with self.subTest(case):
                status, message, header = generate(idl)
                self.assertNotEqual(status, 0)
                self.assertIn(error, message)
                self.assertIsNone(header)


if __name__ == "__main__":
    unittest.main()
