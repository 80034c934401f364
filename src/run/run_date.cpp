/*
 * Reads the local clock into a RunDate and maps month numbers to the month names printed in the
 * date line.
 */
#include "run/run_date.h"

#include <ctime>

namespace korva::run {

RunDate LocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  RunDate date;
  // localtime_r fills the caller's tm rather than shared static storage. When it fails, every
  // field of the returned date stays 0.
  if (::localtime_r(&now, &local) == nullptr) return date;  // month 0: no date line is written
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  date.hour = local.tm_hour;
  date.minute = local.tm_min;
  date.second = local.tm_sec;
  return date;
}

const char* MonthName(int month) {
  static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  // Month 0, left by a failed clock read, yields the empty name here.
  if (month < 1 || month > 12) return "";
  return kMonths[month - 1];
}

}  // namespace korva::run
