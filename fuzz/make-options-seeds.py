#!/usr/bin/env python3
"""Writes the seed corpus of vorn-render's options fuzzer into fuzz/options-corpus/.

A seed is an argument vector (without the program's name), the arguments
separated by NUL bytes, as OptionsFuzz.cpp reads it. Each seed shows one rule
of the command line: every option with its values, names in any case, values
after '=', the suffixes, standard output, numbered names, and the errors (a
missing value, a repeated option, a name that is not UTF-8, stray arguments).
Run it from anywhere; it replaces the seeds it writes and leaves other files
in the folder alone.
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "options-corpus"

SEEDS = {
    "defaults": ["-o", "a.png"],
    "every-option": ["--solid", "20", "--outline", "midpoint,truncated,regular", "--color", "cyan",
                     "--fill", "diagcross", "--axes", "--perspective", "--look-at", "-1,0.25,1.00",
                     "--lat", "359", "--lon", "0", "--size", "16384x1", "--frames", "14400",
                     "--delay", "655350", "--output", "x.gif"],
    "any-case-and-equals": ["--solid=ICOSAHEDRON", "--outline=Regular,MIDPOINT", "--color=Blue",
                            "--fill=Cross", "--size=20X10", "--look-at= +0.5, -0.5 ,1e-1", "--format=GIF",
                            "--output=-"],
    "numbered-9999": ["--frames", "9999", "-o", "d.x/Out.PNG"],
    "numbered-10000": ["--frames", "10000", "-o", "out"],
    "numbered-hidden-name": ["--frames", "12", "-o", "dir/.png"],
    "gif-to-stdout": ["-o", "-", "--format", "gif", "--frames", "3"],
    "png-sequence-to-stdout": ["-o", "-", "--frames", "2"],
    "format-disagrees": ["-o", "a.png", "--format", "gif"],
    "unsupported-suffix": ["-o", "a.jpg"],
    "missing-value": ["--solid", "-o", "a.png"],
    "missing-last-value": ["-o", "a.png", "--delay"],
    "value-looks-like-option": ["-o", "-x.png"],
    "value-after-equals": ["--output=-x.png", "--lat=0"],
    "repeated-option": ["--solid", "cube", "-o", "a.png", "--solid", "4"],
    "flag-with-value": ["--axes=yes", "-o", "a.png"],
    "not-utf8-name": ["-o", "\udcff\udcc3(.png"],
    "control-characters": ["--solid", "a\nb\x1b[31m", "-o", "x\ty.gif"],
    "stray-arguments": ["-o", "a.png", "--", "b.png"],
    "unknown-options": ["-x", "--Solid", "cube"],
    "out-of-range": ["--delay", "19", "--lat", "-3", "--size", "0x10", "-o", "a.png"],
    "look-at-edges": ["--look-at", "+-1,nan,1e400", "-o", "a.png"],
    "help": ["-o", "a.jpg", "-h"],
    "version": ["--version", "--wrong"],
    "cut-facts": ["--facts", "--cut", "ab:0.5,BC:0.5,GH:0.5", "--format", "json", "--lang", "en"],
    "cut-frames": ["--cut", "B,D,E", "--cut-away", "hidden", "--letters", "-o", "a.png"],
    "cut-on-one-line": ["--facts", "--cut", "A,AB:0.5,B"],
    "views-file": ["--views", "--solid", "12", "--turn", "-20.5", "--paper", "letter", "--dpi", "300", "-o", "v.png"],
    "views-json": ["--views", "--format", "json", "--turn", "361"],
    "views-on-screen": ["--views", "--on-screen", "--turn", "30", "--color", "cyan", "--frames", "3", "-o", "v.gif"],
    "family-run": ["--morph", "0.2929", "--morph-run", "120", "--frames", "4", "--color", "purple", "-o", "f.gif"],
    "family-facts": ["--facts", "--morph", "1", "--format", "json", "--lang", "en", "--solid", "20"],
    "dual-over-cut": ["--outline", "truncated,dual", "--cut", "A,C,F", "-o", "d.png"],
    "classroom-nets": ["--net", "--solid", "all", "--copies", "2", "--glue-numbers", "--no-face-mark", "--paper", "letter", "-o", "n.pdf"],
    "lettered-net": ["--net", "--letters", "--solid", "8", "-o", "n.svg"],
    "empty": [],
    "empty-argument": ["", "-o", ""],
    "link": ["--link", "https://example.org/vorn/?solid=cube&letters&cut=B,D,E&cut-away=hidden&lat=36&zoom=1.26&stopped",
             "--size", "80x60", "-o", "l.png"],
    "link-of-every-task": ["--link", "views&turn=30&morph=0.263&morph-run=120&dual&unfold=0.5&cut=AB:0.5,C,G&cut-shift=-0.3"
                           "&lon=359&zoom=0.25&speed=1", "-o", "t.gif", "--frames", "3"],
    "link-beside-its-words": ["--link", "solid=cube", "--solid", "cube", "-o", "b.png"],
    "zoom-shift-dual": ["--zoom", "8", "--cut", "B,D,E", "--cut-shift", "1.5", "--dual", "-o", "z.png"]
}


def main():
    CORPUS.mkdir(exist_ok=True)
    for name, args in SEEDS.items():
        data = b"\0".join(a.encode("utf-8", "surrogateescape") for a in args)
        (CORPUS / f"seed-{name}").write_bytes(data)


if __name__ == "__main__":
    main()
