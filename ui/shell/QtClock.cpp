/*
 * Reads the system time afresh at each call, in UTC for the number and local time for the text.
 */
#include "ui/shell/QtClock.h"

#include <QDateTime>
#include <QLocale>

namespace kw::shell {

std::uint32_t QtClock::MillisecondsOfDayUtc() {
  // Ranges from 0 to 86399999, so the cast loses nothing.
  return static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

std::string QtClock::NowText() {
  return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
}

}  // namespace kw::shell
