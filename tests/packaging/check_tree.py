#!/usr/bin/env python3
"""Checks the Debian package's files against one another and the repository.

    check_tree.py ROOT SOURCE VERSION

ROOT is the package unpacked with `dpkg -x`, SOURCE the repository, VERSION
the package's Version field. Prints every fault found; exits 1 if any.
lintian, appstreamcli and desktop-file-validate check each file on its own;
what they cannot see is here: the names that point from one file to another,
the versions the files state, and the copyright file's coverage of the
pictures.
"""
import configparser
import fnmatch
import gzip
import os
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

faults = []


def fault(message):
    faults.append(message)


def installed(root, path):
    """The file at an absolute installed path, or None with a fault."""
    f = root / path.lstrip("/")
    if not f.is_file():
        fault(f"{path} is not in the package")
        return None
    return f


def check_names(root, source):
    """The metainfo's id names the desktop file; what both name is there.
    Returns the id, or None."""
    metainfos = sorted((root / "usr/share/metainfo").glob("*.metainfo.xml"))
    desktops = sorted((root / "usr/share/applications").glob("*.desktop"))
    if len(metainfos) != 1 or len(desktops) != 1:
        fault(f"want one metainfo and one desktop file, found {[m.name for m in metainfos + desktops]}")
        return None
    component = ET.parse(metainfos[0]).getroot()
    cid = component.findtext("id", "").strip()
    if metainfos[0].name != f"{cid}.metainfo.xml":
        fault(f"metainfo file {metainfos[0].name} is not named after its id {cid}")
    if desktops[0].name != f"{cid}.desktop":
        fault(f"desktop file {desktops[0].name} is not named after the id {cid}")
    launchables = [l.text.strip() for l in component.iter("launchable") if l.get("type") == "desktop-id"]
    if launchables != [f"{cid}.desktop"]:
        fault(f"metainfo launchables {launchables}, want [{cid}.desktop]")
    for binary in component.iter("binary"):
        f = installed(root, f"/usr/bin/{binary.text.strip()}")
        if f and not f.stat().st_mode & 0o111:
            fault(f"{f} is not executable")

    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(desktops[0], encoding="utf-8")
    fields = entry["Desktop Entry"]
    program = fields.get("Exec", "").split()[0:1]
    if not program:
        fault("desktop file has no Exec")
    else:
        f = installed(root, program[0] if program[0].startswith("/") else f"/usr/bin/{program[0]}")
        if f and not f.stat().st_mode & 0o111:
            fault(f"{f} is not executable")
    icon = fields.get("Icon", "")
    sizes = sorted(p.parent.parent.name for p in (root / "usr/share/icons/hicolor").glob(f"*/apps/{icon}.png"))
    if "48x48" not in sizes or "256x256" not in sizes:
        fault(f"icon {icon!r} is installed at {sizes}; the menus want 48x48, software centres 256x256")

    check_screenshots(root, source, component)
    return cid


def check_screenshots(root, source, component):
    """Each screenshot URL ends in its path in the repository, and the
    package ships that very file in /usr/share/rebus/screenshots/."""
    images = [i.text.strip() for i in component.iter("image")]
    if not images:
        fault("metainfo names no screenshot")
    for url in images:
        m = re.fullmatch(r"https://\S+/(docs/screenshots/([^/]+\.png))", url)
        if not m:
            fault(f"screenshot {url} is not an https URL of a file in docs/screenshots/")
            continue
        original = source / m.group(1)
        if not original.is_file():
            fault(f"screenshot {url}: {m.group(1)} is not in the repository")
            continue
        shipped = installed(root, f"/usr/share/rebus/screenshots/{m.group(2)}")
        if shipped and shipped.read_bytes() != original.read_bytes():
            fault(f"{shipped} differs from {m.group(1)}")


def check_versions(root, source, cid, version):
    """The package, its changelog, the metainfo's newest release and the
    manual pages state the same version."""
    upstream = version.rpartition("-")[0]
    changelog = installed(root, "/usr/share/doc/rebus/changelog.Debian.gz")
    if changelog:
        first = gzip.decompress(changelog.read_bytes()).decode().partition("\n")[0]
        m = re.match(r"rebus \(([^)]+)\)", first)
        if not m or m.group(1) != version:
            fault(f"changelog.Debian.gz starts with {first!r}, the package is rebus {version}")
    if cid:
        component = ET.parse(root / f"usr/share/metainfo/{cid}.metainfo.xml").getroot()
        releases = [r.get("version") for r in component.iter("release")]
        if not releases or releases[0] != upstream:
            fault(f"metainfo releases {releases}: the newest must be {upstream}, the package's version")
    for page in ("/usr/share/man/man6/rebus.6.gz", "/usr/share/man/ru/man6/rebus.6.gz"):
        f = installed(root, page)
        if f:
            th = next((l for l in gzip.decompress(f.read_bytes()).decode().splitlines() if l.startswith(".TH ")), "")
            if f'"Rebus {upstream}"' not in th:
                fault(f"{page}: {th!r} does not name Rebus {upstream}")


def paragraphs(text):
    """DEP-5 paragraphs as dicts of field -> value (continuation lines kept)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, key = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and key:
                fields[key] += "\n" + line.strip()
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        result.append(fields)
    return result


def check_copyright(root, source):
    """Every licence named has its text; every Files pattern matches a file
    in the repository; every picture, glyph and icon has a paragraph of its
    own that names the fonts it was drawn with."""
    f = installed(root, "/usr/share/doc/rebus/copyright")
    if not f:
        return
    header, *rest = paragraphs(f.read_text(encoding="utf-8"))
    if header.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        fault(f"copyright: header Format is {header.get('Format')!r}")
    files = [p for p in rest if "Files" in p]
    texts = {p["License"].partition("\n")[0]: p["License"] for p in rest if "Files" not in p}
    used = set()
    for p in files:
        if "Copyright" not in p or "License" not in p:
            fault(f"copyright: Files: {p['Files']} lacks Copyright or License")
            continue
        first, _, text = p["License"].partition("\n")
        names = {n for n in re.split(r",?\s+(?:and|or)\s+", first) if n}
        used |= names
        if not text:
            for name in names:
                if name not in texts and not Path("/usr/share/common-licenses", name).exists():
                    fault(f"copyright: licence {name} has no text")
    for name in texts.keys() - used:
        fault(f"copyright: licence paragraph {name} is used by no Files paragraph")

    repo_files = []
    for top, dirs, names in os.walk(source):
        if Path(top) == source:  # leave out Git's store and the build directories
            dirs[:] = [d for d in dirs if not d.startswith((".git", "build"))]
        repo_files += [(Path(top) / n).relative_to(source).as_posix() for n in names]
    owner = {}  # the last paragraph that matches a file is the one that holds
    for index, p in enumerate(files):
        for pattern in p.get("Files", "").split():
            matched = fnmatch.filter(repo_files, pattern)
            if not matched:
                fault(f"copyright: Files pattern {pattern} matches nothing in the repository")
            for name in matched:
                owner[name] = (index, pattern)
    pictures = [n for n in repo_files
                if n.startswith(("assets/pictures/", "assets/glyphs/", "assets/icon/")) or n == "docs/contact-sheet.png"]
    for name in sorted(pictures):
        if owner.get(name, (None, "*"))[1] == "*":
            fault(f"copyright: {name} has no paragraph naming the fonts it was drawn with")


def main():
    root, source, version = Path(sys.argv[1]), Path(sys.argv[2]).resolve(), sys.argv[3]
    cid = check_names(root, source)
    check_versions(root, source, cid, version)
    check_copyright(root, source)
    for message in faults:
        print(f"package-check: {message}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
