#!/usr/bin/env python3
"""Builds the shipped master airport list HolliskML.OCX from the OurAirports
SQLite database (see data/README.md for the source and how to run this)."""

import argparse
import re
import sqlite3
import sys
import unicodedata
from collections import Counter
from contextlib import closing
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path
from typing import Iterable, NamedTuple

ENCODING = "cp1252"
MAX_LINES = 24000  # range of the loader's progress display
ENTRY_WIDTH = 35  # the airport file puts its comment after this width

# The three countries whose airports are listed by state or province; the
# loaders and the drop rules compare these exact names.
COUNTRIES_WITH_REGIONS = {"US": "United States", "CA": "Canada", "AU": "Australia"}

# "Add Airports" takes every line that begins with a dropped country's name, so
# no country may be named with the whole name of another in front.
COUNTRY_NAMES = {
    "UM": "U.S. Minor Outlying Islands",
    # Named so that they keep their place in the alphabet without beginning another's name.
    "NE": "Niger Republic",
    "GN": "Guinea (Conakry)",
    "DM": "Dominica (Commonwealth)",
}

REGION_NAMES = {
    "US-AL": "Alabama", "US-AK": "Alaska", "US-AZ": "Arizona", "US-AR": "Arkansas",
    "US-CA": "California", "US-CO": "Colorado", "US-CT": "Connecticut",
    "US-DE": "Delaware", "US-DC": "District of Columbia", "US-FL": "Florida",
    "US-GA": "Georgia", "US-HI": "Hawaii", "US-ID": "Idaho", "US-IL": "Illinois",
    "US-IN": "Indiana", "US-IA": "Iowa", "US-KS": "Kansas", "US-KY": "Kentucky",
    "US-LA": "Louisiana", "US-ME": "Maine", "US-MD": "Maryland",
    "US-MA": "Massachusetts", "US-MI": "Michigan", "US-MN": "Minnesota",
    "US-MS": "Mississippi", "US-MO": "Missouri", "US-MT": "Montana",
    "US-NE": "Nebraska", "US-NV": "Nevada", "US-NH": "New Hampshire",
    "US-NJ": "New Jersey", "US-NM": "New Mexico", "US-NY": "New York",
    "US-NC": "North Carolina", "US-ND": "North Dakota", "US-OH": "Ohio",
    "US-OK": "Oklahoma", "US-OR": "Oregon", "US-PA": "Pennsylvania",
    "US-RI": "Rhode Island", "US-SC": "South Carolina", "US-SD": "South Dakota",
    "US-TN": "Tennessee", "US-TX": "Texas", "US-UT": "Utah", "US-VT": "Vermont",
    "US-VA": "Virginia", "US-WA": "Washington", "US-WV": "West Virginia",
    "US-WI": "Wisconsin", "US-WY": "Wyoming",
    "CA-AB": "Alberta", "CA-BC": "British Columbia", "CA-MB": "Manitoba",
    "CA-NB": "New Brunswick", "CA-NL": "Newfoundland and Labrador",
    "CA-NS": "Nova Scotia", "CA-NT": "Northwest Territories", "CA-NU": "Nunavut",
    "CA-ON": "Ontario", "CA-PE": "Prince Edward Island", "CA-QC": "Quebec",
    "CA-SK": "Saskatchewan", "CA-YT": "Yukon",
    "AU-ACT": "Australian Capital Territory", "AU-NSW": "New South Wales",
    "AU-NT": "Northern Territory", "AU-QLD": "Queensland", "AU-SA": "South Australia",
    "AU-TAS": "Tasmania", "AU-VIC": "Victoria", "AU-WA": "Western Australia",
}

# Letters that have no decomposition to a base letter that cp1252 holds.
LETTER_SUBSTITUTES = {
    "ł": "l", "Ł": "L", "ı": "i", "đ": "d", "Đ": "D", "ħ": "h", "Ħ": "H",
    "ŀ": "l", "Ŀ": "L", "ŧ": "t", "Ŧ": "T", "ĸ": "k", "ŋ": "ng", "Ŋ": "NG",
    "ə": "e", "Ə": "E", "ſ": "s",
    "ʻ": "'", "ʼ": "'", "ʾ": "'", "ʿ": "'", "′": "'", "″": '"',
    "‐": "-", "‑": "-", "‒": "-", "―": "-", "−": "-",
}

ICAO_CODE = re.compile(r"[A-Z]{4}")
LONE_HYPHEN = re.compile(r"(?<!\S)-(?!\S)")
FOREIGN = "\x01"  # stands in for one letter of a script cp1252 cannot hold
FOREIGN_RUN = re.compile(r"\s*(?:[-–/,(]\s*)?\x01+(?:\s+\x01+)*(?:\s*\))?")


class UnencodableText(ValueError):
    pass


class Airport(NamedTuple):
    icao: str
    name: str
    kind: str
    country: str
    country_code: str
    region_code: str
    city: str
    latitude: float
    longitude: float
    elevation_ft: float


class MasterRecord(NamedTuple):
    country: str
    province: str
    city: str
    name: str
    icao: str
    entry: str

    def line(self) -> str:
        return "|".join(self)


def _half_up(value: float, scale: int) -> int:
    """value * scale rounded half away from zero, taken from the value as written."""
    return int((Decimal(repr(value)) * scale).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def format_coordinate(value: float, positive: str, negative: str) -> str:
    """Degrees as the airport file writes them: N33* 56.55'."""
    hundredths = abs(_half_up(value, 6000))  # hundredths of a minute
    degrees, rest = divmod(hundredths, 6000)
    hemisphere = negative if value < 0 and hundredths else positive
    return f"{hemisphere}{degrees}* {rest // 100}.{rest % 100:02d}'"


def airport_entry(icao: str, latitude: float, longitude: float, elevation_ft: float) -> str:
    """The airport's line for an airport text file: KLAX,N33* 56.55',W118* 24.48',125."""
    return ",".join((
        icao,
        format_coordinate(latitude, "N", "S"),
        format_coordinate(longitude, "E", "W"),
        str(_half_up(elevation_ft, 1)),
    ))


def _encodable(text: str) -> bool:
    try:
        text.encode(ENCODING)
    except UnicodeEncodeError:
        return False
    return True


def _is_foreign_letter(ch: str) -> bool:
    return (unicodedata.category(ch)[0] in "LM" and not _encodable(ch)
            and "LATIN" not in unicodedata.name(ch, ""))


def drop_foreign_script(text: str) -> str:
    """Removes parts written in a non-Latin script, such as a name repeated in
    Arabic after " - ", with the separator that introduces them."""
    masked = "".join(FOREIGN if _is_foreign_letter(ch) else ch for ch in text)
    kept, start = [], 0
    for run in FOREIGN_RUN.finditer(masked):
        kept.append(text[start:run.start()])
        start = run.end()
    kept.append(text[start:])
    return " ".join("".join(kept).split())


def transliterate_char(ch: str) -> str:
    if _encodable(ch):
        return ch
    if ch in LETTER_SUBSTITUTES:
        return LETTER_SUBSTITUTES[ch]
    base = "".join(c for c in unicodedata.normalize("NFKD", ch) if not unicodedata.combining(c))
    if base and _encodable(base):
        return base
    raise UnencodableText(f"no cp1252 form for {ch!r} (U+{ord(ch):04X})")


def tidy(text: str) -> str:
    """Keeps a field from breaking the line format or the loaders' " - " marker:
    no "|", no line breaks, single blanks, and a hyphen standing alone between
    blanks becomes an en dash."""
    text = " ".join(text.replace("|", "/").split())
    return LONE_HYPHEN.sub("–", text)


class TextCleaner:
    """Turns source text into cp1252 field text and tallies every change that
    loses letters, so none goes unreported."""

    def __init__(self) -> None:
        self.substitutions: Counter = Counter()
        self.transliterated_fields = 0
        self.dropped_script: list[tuple[str, str]] = []

    def clean(self, text: str) -> str:
        # invisible format characters (soft hyphens, zero-width spaces) go first
        text = "".join(ch for ch in unicodedata.normalize("NFC", text or "")
                       if unicodedata.category(ch) != "Cf")
        latin = drop_foreign_script(text)
        if latin != " ".join(text.split()):
            if not any(ch.isalpha() for ch in latin):
                raise UnencodableText(f"nothing left of {text!r} in Latin letters")
            self.dropped_script.append((text, latin))
        out = []
        for ch in latin:
            sub = transliterate_char(ch)
            if sub != ch:
                self.substitutions[(ch, sub)] += 1
            out.append(sub)
        if "".join(out) != latin:
            self.transliterated_fields += 1
        return tidy("".join(out))


def region_name(country_code: str, region_code: str) -> str:
    """Full state or province name for the three countries listed by region,
    empty for every other country."""
    if country_code not in COUNTRIES_WITH_REGIONS:
        return ""
    try:
        return REGION_NAMES[region_code]
    except KeyError:
        raise KeyError(f"no name for region {region_code!r} of {country_code}") from None


def master_record(airport: Airport, cleaner: TextCleaner) -> MasterRecord:
    country = (COUNTRIES_WITH_REGIONS.get(airport.country_code) or COUNTRY_NAMES.get(airport.country_code)
               or cleaner.clean(airport.country))
    return MasterRecord(
        country=country,
        province=region_name(airport.country_code, airport.region_code),
        city=cleaner.clean(airport.city),
        name=cleaner.clean(airport.name),
        icao=airport.icao,
        entry=airport_entry(airport.icao, airport.latitude, airport.longitude,
                            airport.elevation_ft),
    )


def ordered(records: Iterable[MasterRecord]) -> list[MasterRecord]:
    """Lines of a country together and, within it, lines of a state together:
    the loaders list a name once only while it repeats on the next line."""
    def key(r: MasterRecord):
        return (r.country.casefold(), r.country, r.province.casefold(), r.province,
                r.city.casefold(), r.name.casefold(), r.icao)
    return sorted(records, key=key)


def drop_reason(airport: Airport) -> str:
    """Why an airport stays out of the list, or empty when it is kept."""
    if airport.kind in ("closed", "heliport"):
        return airport.kind
    if not ICAO_CODE.fullmatch(airport.icao):
        return "no four-letter code"
    return ""


def read_airports(database: Path) -> list[Airport]:
    # The column named icao holds the airport's identifier, an ICAO code or a
    # local one; only four letters count as an ICAO code here.
    with closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as db:
        rows = db.execute(
            "SELECT icao, name, type, country, country_code, state, city,"
            " latitude, longitude, elevation_ft FROM airports ORDER BY icao").fetchall()
    return [Airport(*row) for row in rows]


def encode_lines(records: list[MasterRecord]) -> bytes:
    return "".join(r.line() + "\r\n" for r in records).encode(ENCODING)


def check_records(records: list[MasterRecord]) -> None:
    if len(records) > MAX_LINES:
        raise SystemExit(f"{len(records)} lines, more than the {MAX_LINES} the loader can show")
    too_wide = [r.entry for r in records if len(r.entry) > ENTRY_WIDTH]
    if too_wide:
        raise SystemExit(f"entries wider than {ENTRY_WIDTH} characters: {too_wide}")


def report(airports: list[Airport], dropped: Counter, records: list[MasterRecord],
           cleaner: TextCleaner) -> None:
    print(f"airports in the database: {len(airports)}")
    for reason, count in sorted(dropped.items()):
        print(f"  dropped, {reason}: {count}")
    kept_kinds = Counter(a.kind for a in airports if not drop_reason(a))
    for kind, count in sorted(kept_kinds.items()):
        print(f"  kept, {kind}: {count}")
    print(f"lines written: {len(records)}")
    print(f"lines without a city: {sum(1 for r in records if not r.city)}")
    print(f"fields transliterated: {cleaner.transliterated_fields}, "
          f"characters: {sum(cleaner.substitutions.values())}")
    for (ch, sub), count in sorted(cleaner.substitutions.items(), key=lambda i: -i[1]):
        print(f"  {ch} -> {sub}: {count}")
    for before, after in cleaner.dropped_script:
        print(f"non-Latin text dropped: {before!r} -> {after!r}")


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("database", type=Path, help="airports.sqlite of the OurAirports data")
    parser.add_argument("--output", type=Path,
                        default=Path(__file__).resolve().parent.parent / "data" / "HolliskML.OCX")
    args = parser.parse_args(argv)

    airports = read_airports(args.database)
    dropped = Counter(filter(None, map(drop_reason, airports)))
    cleaner = TextCleaner()
    records = ordered(master_record(a, cleaner) for a in airports if not drop_reason(a))
    check_records(records)
    args.output.write_bytes(encode_lines(records))
    report(airports, dropped, records, cleaner)
    return 0


if __name__ == "__main__":
    sys.exit(main())
