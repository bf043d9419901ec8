#!/usr/bin/env python3
"""Checks the Debian package's files against one another and the repository.

    check_tree.py ROOT SOURCE VERSION [--homepage URL] [--screenshot-base URL] [--names-only]

ROOT is the package unpacked with `dpkg -x`, SOURCE the repository, VERSION
the package's Version field; the URLs are the build's REBUS_HOMEPAGE and
REBUS_SCREENSHOT_BASE_URL, absent when the build has none; --names-only
checks no more than the desktop file, the metainfo and what they name, for a
metainfo made again with other addresses. Prints every fault
found; exits 1 if any. lintian, appstreamcli and desktop-file-validate check
each file on its own; what they cannot see is here: the names that point from
one file to another, the web addresses the metainfo gives, the versions the
files state, the copyright file's coverage of the pictures, and the manual
pages as man lays them out at every width.
"""
import argparse
import collections
import concurrent.futures
import configparser
import fnmatch
import gzip
import os
import re
import subprocess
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


def check_names(root, source, homepage, screenshot_base):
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
    check_menu_names(fields, component)
    icon = fields.get("Icon", "")
    sizes = sorted(p.parent.parent.name for p in (root / "usr/share/icons/hicolor").glob(f"*/apps/{icon}.png"))
    if "48x48" not in sizes or "256x256" not in sizes:
        fault(f"icon {icon!r} is installed at {sizes}; the menus want 48x48, software centres 256x256")

    check_urls(component, homepage, screenshot_base)
    check_screenshots(root, source, component, screenshot_base)
    return cid


def check_menu_names(fields, component):
    """A menu shows the quiz under the name the metainfo gives it, in each
    language: every language the desktop file speaks has its Name."""
    names = {n.get("{http://www.w3.org/XML/1998/namespace}lang", ""): n.text.strip()
             for n in component.findall("name")}
    for lang, name in names.items():
        key = f"Name[{lang}]" if lang else "Name"
        if fields.get(key) != name:
            fault(f"desktop file {key}={fields.get(key)!r}, the metainfo's name is {name!r}")
    for lang in sorted({m.group(1) for key in fields for m in [re.fullmatch(r"\w+\[([^]]+)\]", key)] if m}):
        if f"Name[{lang}]" not in fields:
            fault(f"desktop file has fields in {lang} but no Name[{lang}]")


def placeholder(url):
    host = re.match(r"\w+://([^/:]*)", url)
    return bool(host) and re.fullmatch(r"(.+\.)?example\.(org|com|net)", host.group(1)) is not None


def check_urls(component, homepage, screenshot_base):
    """Every web address in the metainfo is one the build was given: the home
    page, or a file under the screenshots' folder; none at all when the
    build was given none. A placeholder domain is a link to nothing."""
    found = [(e.tag, e.get("type"), e.text.strip()) for e in component.iter()
             if e.text and re.match(r"\s*\w+://", e.text)]
    found += [(e.tag, name, value) for e in component.iter() for name, value in e.attrib.items()
              if re.match(r"\w+://", value)]
    for tag, kind, url in found:
        if placeholder(url):
            fault(f"metainfo <{tag}> points at the placeholder {url}")
        elif tag == "url" and kind == "homepage" and url == homepage:
            continue
        elif tag == "image" and screenshot_base and url.startswith(screenshot_base.rstrip("/") + "/"):
            continue
        else:
            fault(f"metainfo <{tag}> {url} is not an address the build was given "
                  f"(home page {homepage!r}, screenshots under {screenshot_base!r})")
    homepages = [u.text.strip() for u in component.iter("url") if u.get("type") == "homepage"]
    if homepages != ([homepage] if homepage else []):
        fault(f"metainfo home pages {homepages}, the build was given {homepage!r}")


def check_screenshots(root, source, component, screenshot_base):
    """With a folder for them, each screenshot is a file of docs/screenshots/
    in it; without one there is none. Either way the package ships every
    screenshot the metainfo can name, in /usr/share/rebus/screenshots/, as
    the repository has it: the manual pages point there."""
    images = [i.text.strip() for i in component.iter("image")]
    if screenshot_base and not images:
        fault(f"metainfo names no screenshot, though the build was given {screenshot_base}")
    shipped_dir = root / "usr/share/rebus/screenshots"
    shipped = sorted(shipped_dir.glob("*")) if shipped_dir.is_dir() else []
    if not shipped:
        fault("/usr/share/rebus/screenshots/ is empty or missing; the manual pages point there")
    for f in shipped:
        original = source / "docs/screenshots" / f.name
        if not original.is_file() or f.read_bytes() != original.read_bytes():
            fault(f"{f} is not docs/screenshots/{f.name}")
    for url in images:
        name = url.rpartition("/")[2]
        if not (shipped_dir / name).is_file():
            fault(f"screenshot {url}: the package has no /usr/share/rebus/screenshots/{name}")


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


def render_manual(page, width):
    """The page as man lays it out for a terminal WIDTH columns wide: plain
    UTF-8 text, hyphenation as groff does it by default."""
    return subprocess.run(
        ["groff", "-k", "-man", "-Tutf8", f"-rLL={width}n", f"-rLT={width}n", "-P-cbou"],
        input=page, capture_output=True, check=True).stdout.decode("utf-8")


def check_manual_widths(root):
    """The quiz's name stands whole at every width man may be given: neither
    hyphenated nor split from its quotes. Laid out at a width no line
    reaches, the page gives each form it takes; every narrower layout must
    show each form as often."""
    forms = re.compile(r"[“«]?Rebus[”»]?")
    for path in ("/usr/share/man/man6/rebus.6.gz", "/usr/share/man/ru/man6/rebus.6.gz"):
        f = installed(root, path)
        if not f:
            continue
        page = gzip.decompress(f.read_bytes())
        whole = collections.Counter(forms.findall(render_manual(page, 1000)))
        if not any(form[0] in "“«" and form[-1] in "”»" for form in whole):
            fault(f"{path}: no quoted Rebus to check")
        widths = range(40, 141)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
            laid_out = pool.map(lambda width: render_manual(page, width), widths)
            for width, text in zip(widths, laid_out):
                seen = collections.Counter(forms.findall(text))
                if seen != whole:
                    fault(f"{path} at {width} columns: Rebus broken, {dict(seen)} instead of {dict(whole)}")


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
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=Path)
    parser.add_argument("source", type=Path)
    parser.add_argument("version")
    parser.add_argument("--homepage", default="")
    parser.add_argument("--screenshot-base", default="")
    parser.add_argument("--names-only", action="store_true")
    args = parser.parse_args()
    root, source = args.root, args.source.resolve()
    cid = check_names(root, source, args.homepage, args.screenshot_base)
    if not args.names_only:
        check_versions(root, source, cid, args.version)
        check_copyright(root, source)
        check_manual_widths(root)
    for message in faults:
        print(f"package-check: {message}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
