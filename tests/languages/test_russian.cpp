#include "SpokenTime.h"

namespace horavox::test {

// Cardinals; "час" masculine, "минута" feminine: 1 "один час", "одна минута";
// 2-4 "два часа", "две минуты"; 5-20 and the teens "часов", "минут". The last
// digit rules from 21 on: "двадцать одна минута", "тридцать две минуты".
INSTANTIATE_TEST_SUITE_P(Russian, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"ru", "00:00", "ку-ку Сейчас полночь"},
                                           SpokenTime{"ru", "00:01", "Сейчас ноль часов одна минута"},
                                           SpokenTime{"ru", "00:41", "Сейчас ноль часов сорок одна минута"},
                                           SpokenTime{"ru", "01:00", "ку-ку Сейчас один час ровно"},
                                           SpokenTime{"ru", "01:01", "Сейчас один час одна минута"},
                                           SpokenTime{"ru", "02:02", "Сейчас два часа две минуты"},
                                           SpokenTime{"ru", "02:14", "Сейчас два часа четырнадцать минут"},
                                           SpokenTime{"ru", "03:12", "Сейчас три часа двенадцать минут"},
                                           SpokenTime{"ru", "04:04", "Сейчас четыре часа четыре минуты"},
                                           SpokenTime{"ru", "05:05", "Сейчас пять часов пять минут"},
                                           SpokenTime{"ru", "11:11", "Сейчас одиннадцать часов одиннадцать минут"},
                                           SpokenTime{"ru", "12:00", "ку-ку Сейчас полдень"},
                                           SpokenTime{"ru", "12:01", "Сейчас двенадцать часов одна минута"},
                                           SpokenTime{"ru", "12:15", "Сейчас двенадцать часов пятнадцать минут"},
                                           SpokenTime{"ru", "12:30", "Сейчас двенадцать часов тридцать минут"},
                                           SpokenTime{"ru", "13:00", "ку-ку Сейчас тринадцать часов ровно"},
                                           SpokenTime{"ru", "14:21", "Сейчас четырнадцать часов двадцать одна минута"},
                                           SpokenTime{"ru", "20:22", "Сейчас двадцать часов двадцать две минуты"},
                                           SpokenTime{"ru", "21:01", "Сейчас двадцать один час одна минута"},
                                           SpokenTime{"ru", "21:45", "Сейчас двадцать один час сорок пять минут"},
                                           SpokenTime{"ru", "22:32", "Сейчас двадцать два часа тридцать две минуты"},
                                           SpokenTime{"ru", "23:24", "Сейчас двадцать три часа двадцать четыре минуты"},
                                           SpokenTime{"ru", "23:25", "Сейчас двадцать три часа двадцать пять минут"},
                                           SpokenTime{"ru", "23:59",
                                                      "Сейчас двадцать три часа пятьдесят девять минут"}));

// Without the whole numbers the tens and the right form of the ones stand in;
// without "полночь" and "полдень" the hour is said.
INSTANTIATE_TEST_SUITE_P(Russian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"ru", "00:00", "ноль часов"},
                                           SpokenTime{"ru", "12:00", "двенадцать часов"},
                                           SpokenTime{"ru", "14:21", "четырнадцать часов двадцать одна минута"},
                                           SpokenTime{"ru", "21:01", "двадцать один час одна минута"},
                                           SpokenTime{"ru", "22:52", "двадцать два часа пятьдесят две минуты"},
                                           SpokenTime{"ru", "23:59", "двадцать три часа пятьдесят девять минут"}));

} // namespace horavox::test
