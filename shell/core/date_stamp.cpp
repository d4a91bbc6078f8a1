#include "date_stamp.h"

#include <cstdio>

#include "trace_log.h"

namespace orvelle {

std::string DateStampText(const DateStamp& stamp) {
  char dayAndYear[32];
  std::snprintf(dayAndYear, sizeof dayAndYear, " %02d, %04d ", stamp.day, stamp.year);
  return stamp.weekdayName + ", " + stamp.monthName + dayAndYear +
         TimeOfDayText(stamp.hour, stamp.minute, stamp.second);
}

}  // namespace orvelle
