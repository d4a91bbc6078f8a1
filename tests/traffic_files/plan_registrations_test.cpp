#include "traffic_files/plan_registrations.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/error_number.h"
#include "tests/support/temp_folder_test.h"
#include "traffic_files/flight_plans_file.h"

namespace orvelle {
namespace {

using PlanRegistrationsTest = TempFolderTest;

PlanRegistrations OfWholeFile(const std::string& bytes) {
  PlanRegistrations registrations;
  for (const FlightPlan& plan : ReadFlightPlans(bytes).plans) {
    registrations.try_emplace(std::string(plan.registration), plan.line);
  }
  return registrations;
}

// Read a piece at a time, wherever the pieces end, a file gives the registrations and first lines
// that the whole file read at once gives.
TEST_F(PlanRegistrationsTest, APieceAtATimeGivesWhatTheWholeFileGives) {
  const std::string plan = "AC#1,N1,100%,WEEK,IFR,0/06:00:00,0/07:00:00,330,F,100,KAAA";
  const std::string inputs[] = {
      plan + "\r\n" + "// a comment\r\nAC#2,N2,50%,24Hr,IFR\r\n" + plan + "\r\nAC#3,N3,100%,WEEK,VFR",
      "\xEF\xBB\xBF" + plan + "\nAC#2,N2,100%,WEEK,IFR\n\nAC#2,N9,100%,WEEK,IFR\n",
      plan + "\r" + "AC#2,N2,100%,WEEK,IFR\r" + "AC#x,N4\r" + "  AC#4,N4,100%,WEEK,IFR\r",
      "junk\r\n" + plan + "\r\n\xEF\xBB\xBF" + "AC#5,N5,100%,WEEK,IFR\r\nAC#6,N6,100%,WEEK,IFR\r\n",
      "\r\n\r\n\n\r" + plan,
      "",
  };
  for (const std::string& bytes : inputs) {
    const std::string path = Write("FlightPlans_X.txt", bytes);
    const PlanRegistrations expected = OfWholeFile(bytes);
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}, kRegistrationPiece}) {
      SCOPED_TRACE(::testing::PrintToString(bytes) + " in pieces of " + std::to_string(piece));
      EXPECT_EQ(ReadPlanRegistrations(path, piece), expected);
    }
  }
}

TEST_F(PlanRegistrationsTest, AFileThatCannotBeReadRaisesAsAnyRead) {
  EXPECT_EQ(ErrorNumberOf([&] { ReadPlanRegistrations(PathOf("FlightPlans_Gone.txt")); }), 53);
}

}  // namespace
}  // namespace orvelle
