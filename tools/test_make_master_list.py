import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import make_master_list as ml  # noqa: E402

MASTER_LIST = Path(__file__).resolve().parent.parent / "data" / "HolliskML.OCX"
ENTRY = re.compile(r"([A-Z]{4}),[NS]\d{1,2}\* \d{1,2}\.\d\d',[EW]\d{1,3}\* \d{1,2}\.\d\d',-?\d+")


def airport(**changes):
    base = ml.Airport(icao="KLAX", name="Los Angeles International Airport",
                      kind="large_airport", country="United States", country_code="US",
                      region_code="US-CA", city="Los Angeles", latitude=33.942501,
                      longitude=-118.407997, elevation_ft=125)
    return base._replace(**changes)


def record(country, province="", city="C", name="N", icao="ZZZZ"):
    return ml.MasterRecord(country, province, city, name, icao, icao + ",N0* 0.00',E0* 0.00',0")


class CoordinateTest(unittest.TestCase):
    def test_format(self):
        cases = [
            (33.942501, "N", "S", "N33* 56.55'"),
            (-118.407997, "E", "W", "W118* 24.48'"),
            (-33.946098, "N", "S", "S33* 56.77'"),
            (5.0833334, "N", "S", "N5* 5.00'"),       # no zero padding
            (10.9999167, "N", "S", "N11* 0.00'"),     # 59.995 minutes carry a degree
            (-179.99999, "E", "W", "W180* 0.00'"),
            (0.00075, "N", "S", "N0* 0.05'"),         # 0.045 rounds half up
            (-0.00001, "N", "S", "N0* 0.00'"),        # rounds to zero: no south
            (0.0, "E", "W", "E0* 0.00'"),
        ]
        for value, pos, neg, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(ml.format_coordinate(value, pos, neg), expected)

    def test_entry(self):
        self.assertEqual(ml.airport_entry("KLAX", 33.942501, -118.407997, 125),
                         "KLAX,N33* 56.55',W118* 24.48',125")
        self.assertEqual(ml.airport_entry("LLMZ", -31.3, 35.4, -1266.5),
                         "LLMZ,S31* 18.00',E35* 24.00',-1267")


class TextTest(unittest.TestCase):
    def test_clean(self):
        cases = [
            ("Łódź Władysław Reymont", "Lódz Wladyslaw Reymont"),
            ("Şanlıurfa GAP", "Sanliurfa GAP"),
            ("Bacău  Straße Ørland Curaçao", "Bacau Straße Ørland Curaçao"),
            ("Hồ Chí Minh", "Ho Chí Minh"),
            ("Guemar Airport - مطار قمار بالوادي", "Guemar Airport"),
            ("Foo (機場) Field", "Foo Field"),
            ("King County - Boeing Field", "King County – Boeing Field"),
            ("- Lone -", "– Lone –"),
            ("Half-Moon Bay", "Half-Moon Bay"),
            ("A | B", "A / B"),
            ("  two\r\nlines\t", "two lines"),
            ("Güeppi\u00ad Airport", "Güeppi Airport"),
            ("Foo\u200bBar", "FooBar"),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(ml.TextCleaner().clean(source), expected)

    def test_counts_what_it_changes(self):
        cleaner = ml.TextCleaner()
        for text in ("Łódź", "Kraków", "Guemar - مطار"):
            cleaner.clean(text)
        self.assertEqual(cleaner.transliterated_fields, 1)
        self.assertEqual(cleaner.substitutions, {("Ł", "L"): 1, ("ź", "z"): 1})
        self.assertEqual(cleaner.dropped_script, [("Guemar - مطار", "Guemar")])

    def test_refuses_what_it_cannot_hold(self):
        for ch in "東\u200b":
            with self.subTest(ch=ch), self.assertRaises(ml.UnencodableText):
                ml.transliterate_char(ch)
        with self.assertRaises(ml.UnencodableText):
            ml.TextCleaner().clean("東京国際空港")


class RecordTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            (airport(),
             "United States|California|Los Angeles|Los Angeles International Airport|KLAX|"
             "KLAX,N33* 56.55',W118* 24.48',125"),
            (airport(icao="EPKK", name="Kraków John Paul II - Balice", country="Poland",
                     country_code="PL", region_code="PL-MA", city=None,
                     latitude=50.077702, longitude=19.7848, elevation_ft=791),
             "Poland|||Kraków John Paul II – Balice|EPKK|EPKK,N50* 4.66',E19* 47.09',791"),
            (airport(icao="PWAK", name="Wake Island Airfield",
                     country="United States Minor Outlying Islands", country_code="UM",
                     region_code="UM-79", city="Wake Island", latitude=19.282, longitude=166.636,
                     elevation_ft=14),
             "U.S. Minor Outlying Islands||Wake Island|Wake Island Airfield|PWAK|"
             "PWAK,N19* 16.92',E166* 38.16',14"),
            (airport(icao="YSSY", name="Sydney", country="Australia", country_code="AU",
                     region_code="AU-NSW", city="Sydney", latitude=-33.946098,
                     longitude=151.177002, elevation_ft=21),
             "Australia|New South Wales|Sydney|Sydney|YSSY|YSSY,S33* 56.77',E151* 10.62',21"),
        ]
        for source, expected in cases:
            with self.subTest(icao=source.icao):
                self.assertEqual(ml.master_record(source, ml.TextCleaner()).line(), expected)

    def test_unknown_region_fails(self):
        with self.assertRaises(KeyError):
            ml.master_record(airport(region_code="US-U-A"), ml.TextCleaner())

    def test_drop_reason(self):
        cases = [("KLAX", "small_airport", ""), ("KLAX", "seaplane_base", ""),
                 ("KLAX", "closed", "closed"), ("KJRB", "heliport", "heliport"),
                 ("00AA", "small_airport", "no four-letter code"),
                 ("US-0001", "small_airport", "no four-letter code"),
                 ("KLAXX", "small_airport", "no four-letter code")]
        for icao, kind, reason in cases:
            with self.subTest(icao=icao, kind=kind):
                self.assertEqual(ml.drop_reason(airport(icao=icao, kind=kind)), reason)

    def test_ordered_groups_countries_and_states(self):
        records = [record("United States", "Texas", icao="KDFW"), record("Canada", "Ontario"),
                   record("United States", "Alaska"), record("canada"),
                   record("United States", "Texas", icao="KAUS"), record("Canada", "Quebec"),
                   record("Canada", "Ontario")]
        got = [(r.country, r.province) for r in ml.ordered(records)]
        self.assertEqual(got, [("Canada", "Ontario"), ("Canada", "Ontario"), ("Canada", "Quebec"),
                               ("canada", ""), ("United States", "Alaska"),
                               ("United States", "Texas"), ("United States", "Texas")])

    def test_encoded_lines_end_in_cr_lf(self):
        data = ml.encode_lines([record("Curaçao"), record("Peru")])
        self.assertEqual(data, b"Cura\xe7ao||C|N|ZZZZ|ZZZZ,N0* 0.00',E0* 0.00',0\r\n"
                               b"Peru||C|N|ZZZZ|ZZZZ,N0* 0.00',E0* 0.00',0\r\n")


@unittest.skipUnless(MASTER_LIST.exists(), "master list not built")
class ShippedMasterListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.raw = MASTER_LIST.read_bytes()
        cls.lines = cls.raw.decode(ml.ENCODING).split("\r\n")[:-1]

    def test_format(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        self.assertLessEqual(len(self.lines), ml.MAX_LINES)
        codes = set()
        for number, line in enumerate(self.lines, 1):
            with self.subTest(line=number):
                self.assertNotIn("\r", line)
                self.assertNotIn("\n", line)
                fields = line.split("|")
                self.assertEqual(len(fields), 6, line)
                country, province, city, name, icao, entry = fields
                self.assertTrue(country)
                self.assertEqual(bool(province), country in ml.COUNTRIES_WITH_REGIONS.values())
                match = ENTRY.fullmatch(entry)
                self.assertTrue(match, entry)
                self.assertEqual(match.group(1), icao)
                self.assertLessEqual(len(entry), ml.ENTRY_WIDTH)
                # the loaders find the code after the first " - " of the name form
                self.assertEqual(f"{city}, {name} - {icao}".split(" - ", 1)[1], icao)
                self.assertNotIn(" - ", country + province)
                self.assertNotIn(icao, codes)
                codes.add(icao)

    def test_grouped(self):
        seen_countries, seen_provinces = set(), set()
        last_country = last_province = None
        for line in self.lines:
            country, province = line.split("|")[:2]
            if country != last_country:
                self.assertNotIn(country, seen_countries)
                seen_countries.add(country)
                last_province = None
            if province != last_province:
                self.assertNotIn((country, province), seen_provinces)
                seen_provinces.add((country, province))
            last_country, last_province = country, province
        self.assertTrue({"United States", "Canada", "Australia"} <= seen_countries)

    def test_no_country_name_begins_another(self):
        # A dropped country takes every line that begins with its name.
        countries = sorted({line.split("|")[0] for line in self.lines})
        clashes = [(a, b) for a, b in zip(countries, countries[1:]) if b.startswith(a)]
        self.assertEqual(clashes, [])


if __name__ == "__main__":
    unittest.main()
