// Reading the airports of an airport text file and the block "Add Airports" appends.
#include <gtest/gtest.h>

#include "airport_text_file.h"
#include "app_error.h"
#include "text_file.h"

using namespace orvelle;

namespace {

// Read during static initialisation, so an exception from ReadLines here would end the program
// before a single test runs. The macro must be a string literal, because it is joined to the file
// name by literal concatenation.
const std::vector<std::string> kMasterList = ReadLines(AIRPORT_LOADER_FIXTURES "/HolliskML.OCX");
const DateStamp kStamp{"Wednesday", "December", 17, 2025, 14, 3, 22};
// Must stay in step with kStamp: day 17 is written as is, while minute 3 becomes 03.
const char* const kHeader = "//Airports Added - Wednesday, December 17, 2025 14:03:22";

struct AddRun {
  std::vector<std::string> block;
  // Indexes into the choices, in the order they were looked up.
  std::vector<std::size_t> looked;
  std::vector<std::string> traced;
  std::string errMsg;
};

AddRun Add(const std::vector<std::string>& masterLines, const std::vector<AirportChoice>& choices) {
  AddRun run;
  const AddAirportsProgress progress{[&run](std::size_t j) { run.looked.push_back(j); },
                                     [&run](const std::string& adding) { run.traced.push_back(adding); }};
  run.block = AddedAirportLines(masterLines, choices, kStamp, run.errMsg, progress);
  return run;
}

}  // namespace

// The code is the first four characters and the description starts at offset 42: 35 for the entry,
// 5 spaces and 2 slashes. An empty province still leaves its commas, as in the LFPG item.
TEST(AirportTextFile, ShowsEachEntryAsCodeAndDescription) {
  const std::vector<std::string> lines = ReadLines(AIRPORT_LOADER_FIXTURES "/airports_mine.txt");
  EXPECT_EQ(ExistingAirports(lines),
            (std::vector<std::string>{"CYYZ - Toronto Pearson International Airport, Ontario, Canada",
                                      "KLAX - Los Angeles International Airport, California, United States",
                                      "LFPG - Charles de Gaulle International Airport, , France"}));
  // A line shorter than 43 characters has no description; one shorter than four keeps what it has.
  EXPECT_EQ(ExistingAirports({"EGLL,N51* 28.65',W0* 27.68',83", "AB", "/ not a comment"}),
            (std::vector<std::string>{"EGLL - ", "AB - ", "/ no - "}));
}

TEST(AirportTextFile, EntryLinePadsTheEntryTo35Characters) {
  const std::string exactly35 = "KSFO,N37* 37.19',W122* 22.49',13   ";
  // Guards the literal above: its 32 characters of data need exactly three trailing spaces for the
  // padding check to mean anything.
  ASSERT_EQ(exactly35.size(), 35u);
  const std::string line = "United States|California|San Francisco|San Francisco International Airport|KSFO|" + exactly35;
  EXPECT_EQ(AirportEntryLine(SplitMasterLine(line)),
            exactly35 + "     //San Francisco International Airport, California, United States");
  // The six characters of the entry get 29 spaces to reach 35, then the five fixed ones before the
  // slashes.
  EXPECT_EQ(AirportEntryLine(SplitMasterLine("Niger||Niamey|Diori Hamani International Airport|DRRN|DRRN,x")),
            "DRRN,x" + std::string(29, ' ') + "     //Diori Hamani International Airport, , Niger");
  // A longer entry is not cut, so the description starts later.
  const std::string longer(40, 'E');
  // With 40 characters the description starts at offset 47. The lower-case c in the city field
  // does not appear in the result, which is built from name, province and country.
  EXPECT_EQ(AirportEntryLine(SplitMasterLine("C|P|c|N|EEEE|" + longer)), longer + "     //N, P, C");
}

TEST(AirportTextFile, AKeyAnywhereInALineThatBeginsWithTheCountry) {
  // A province matches its country's lines that hold its name anywhere: Virginia takes West Virginia's too.
  AddRun run = Add(kMasterList, {{"Virginia", "United States"}});
  ASSERT_EQ(run.block.size(), 4u);
  EXPECT_EQ(run.block[0], kHeader);
  EXPECT_EQ(run.block[1].substr(0, 4), "KCRW");
  EXPECT_EQ(run.block[2].substr(0, 4), "KIAD");
  EXPECT_EQ(run.block[3].substr(0, 4), "KRIC");

  // "Niger" begins every line of Nigeria too; a code is found in its own line only.
  EXPECT_EQ(Add(kMasterList, {{"Niger", "Niger"}}).block.size(), 4u);
  EXPECT_EQ(Add(kMasterList, {{"DRRN", "Niger"}}).block.size(), 2u);
  // The right code in the wrong country, or a key in no line, writes nothing, not even the header.
  EXPECT_TRUE(Add(kMasterList, {{"DRRN", "Nigeria"}, {"ZZZZ", "France"}}).block.empty());
}

TEST(AirportTextFile, OneSortedBlockForAllChoices) {
  const std::vector<AirportChoice> choices = {
      {"KLAX", "United States"},
      {"CYYZ - Toronto Pearson International Airport, Ontario, Canada", "CYYZ - Toronto Pearson"},  // existing
      {"Quebec", "Canada"},
      {"KLAX", "United States"},  // dropped twice, written twice
      {"CYOW", "Canada"}};
  const AddRun run = Add(kMasterList, choices);
  EXPECT_EQ(run.block,
            (std::vector<std::string>{
                kHeader,
                "CYOW,N45* 19.35',W75* 40.15',374        //Ottawa Macdonald-Cartier International Airport, Ontario, Canada",
                "CYUL,N45* 28.07',W73* 44.54',118        //Montreal / Pierre Elliott Trudeau International Airport, "
                "Quebec, Canada",
                "KLAX,N33* 56.55',W118* 24.48',125       //Los Angeles International Airport, California, United States",
                "KLAX,N33* 56.55',W118* 24.48',125       //Los Angeles International Airport, California, United States"}));
  EXPECT_EQ(run.looked, (std::vector<std::size_t>{0, 2, 3, 4}));
  ASSERT_EQ(run.traced.size(), 4u);
  EXPECT_EQ(run.traced[0], "Adding " + run.block[3]);  // in the order of the choices
  EXPECT_EQ(run.errMsg, "Adding " + run.block[1]);
}

TEST(AirportTextFile, OnlyAMatchingBadLineStopsTheRun) {
  const std::vector<std::string> lines = {"France|||Nice|LFMN|LFMN,N43", "France LFPG broken", "Spain broken"};
  EXPECT_EQ(Add(lines, {{"LFMN", "France"}}).block.size(), 2u);
  std::string errMsg;
  try {
    AddedAirportLines(lines, {{"LFPG", "France"}}, kStamp, errMsg, {[](std::size_t) {}, [](const std::string&) {}});
    FAIL() << "a line that cannot be split was taken";
  } catch (const AppError& error) {
    EXPECT_EQ(error.number(), err::kSubscriptOutOfRange);
  }
  EXPECT_EQ(errMsg, "Input Data");
}
