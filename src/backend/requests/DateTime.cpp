#include "backend/requests/DateTime.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/base/Strings.h"

namespace engine {
namespace {

using namespace std::chrono;

// Takes a date's text apart from the left.
class DateText {
 public:
  explicit DateText(const Json& data) : _data(data), _rest(data.AsText()) {}

  bool Take(std::string_view mark) {
    bool found = _rest.starts_with(mark);
    if (found) _rest.remove_prefix(mark.size());
    return found;
  }

  unsigned Number(std::string_view mark, size_t digits, unsigned most) {
    Require(Take(mark) && _rest.size() >= digits);
    std::optional<unsigned> number = ParseNumber<unsigned>(_rest.substr(0, digits));
    Require(number && *number <= most);
    _rest.remove_prefix(digits);
    return *number;
  }

  minutes HoursAndMinutes() {
    hours whole(Number("", 2, 23));
    return whole + minutes(Number(":", 2, 59));
  }

  nanoseconds Fraction() {
    nanoseconds sum{}, place = 1s;
    while (!_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9') {
      sum += Number("", 1, 9) * (place /= 10);
    }
    return sum;
  }

  bool IsOver() const { return _rest.empty(); }
  void Require(bool condition) const {
    if (!condition) _data.Fail("expected a date such as 2030-01-02T03:04:05Z");
  }

 private:
  const Json& _data;
  std::string_view _rest;
};

}  // namespace

void Codec<formats::DateTime>::Read(formats::DateTime& value, const Json& data, DataReader&) {
  DateText text(data);
  year_month_day date{year(text.Number("", 4, 9999)), month(text.Number("-", 2, 12)),
                      day(text.Number("-", 2, 31))};
  formats::DateTime time = sys_days(date);
  if (text.Take("T")) {
    time += text.HoursAndMinutes();
    time += seconds(text.Number(":", 2, 60));
    if (text.Take(".")) time += floor<formats::DateTime::duration>(text.Fraction());
    if (text.Take("+")) {
      time -= text.HoursAndMinutes();
    } else if (text.Take("-")) {
      time += text.HoursAndMinutes();
    } else {
      text.Take("Z");
    }
  }
  text.Require(date.ok() && text.IsOver());
  value = time;
}

Json Codec<formats::DateTime>::Write(formats::DateTime value) {
  sys_days midnight = floor<days>(value);
  year_month_day date(midnight);
  hh_mm_ss time(floor<milliseconds>(value - midnight));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace engine
