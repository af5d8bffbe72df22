#include "SpokenTime.h"

namespace horavox::test {

// The hour is a feminine ordinal with "година": "перша година", "двадцять
// третя година"; the minutes feminine cardinals: "одна хвилина", "дві
// хвилини", 5-20 and the teens "хвилин", and from 21 on as the last digit says.
INSTANTIATE_TEST_SUITE_P(
    Ukrainian, DefaultVoiceSays,
    ::testing::Values(SpokenTime{"uk", "00:00", "ку-ку Зараз північ"},
                      SpokenTime{"uk", "00:01", "Зараз нульова година одна хвилина"},
                      SpokenTime{"uk", "01:00", "ку-ку Зараз перша година"},
                      SpokenTime{"uk", "01:01", "Зараз перша година одна хвилина"},
                      SpokenTime{"uk", "02:02", "Зараз друга година дві хвилини"},
                      SpokenTime{"uk", "03:12", "Зараз третя година дванадцять хвилин"},
                      SpokenTime{"uk", "04:04", "Зараз четверта година чотири хвилини"},
                      SpokenTime{"uk", "05:05", "Зараз п'ята година п'ять хвилин"},
                      SpokenTime{"uk", "11:11", "Зараз одинадцята година одинадцять хвилин"},
                      SpokenTime{"uk", "12:00", "ку-ку Зараз полудень"},
                      SpokenTime{"uk", "12:15", "Зараз дванадцята година п'ятнадцять хвилин"},
                      SpokenTime{"uk", "12:30", "Зараз дванадцята година тридцять хвилин"},
                      SpokenTime{"uk", "13:00", "ку-ку Зараз тринадцята година"},
                      SpokenTime{"uk", "14:21", "Зараз чотирнадцята година двадцять одна хвилина"},
                      SpokenTime{"uk", "19:14", "Зараз дев'ятнадцята година чотирнадцять хвилин"},
                      SpokenTime{"uk", "20:00", "ку-ку Зараз двадцята година"},
                      SpokenTime{"uk", "20:22", "Зараз двадцята година двадцять дві хвилини"},
                      SpokenTime{"uk", "21:01", "Зараз двадцять перша година одна хвилина"},
                      SpokenTime{"uk", "21:45", "Зараз двадцять перша година сорок п'ять хвилин"},
                      SpokenTime{"uk", "22:32", "Зараз двадцять друга година тридцять дві хвилини"},
                      SpokenTime{"uk", "23:24", "Зараз двадцять третя година двадцять чотири хвилини"},
                      SpokenTime{"uk", "23:59", "Зараз двадцять третя година п'ятдесят дев'ять хвилин"}));

// Without the whole numbers the tens and the ordinal or the feminine ones stand
// in; without "північ" and "полудень" the hour is said.
INSTANTIATE_TEST_SUITE_P(Ukrainian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"uk", "00:00", "нульова година"},
                                           SpokenTime{"uk", "12:00", "дванадцята година"},
                                           SpokenTime{"uk", "14:21", "чотирнадцята година двадцять одна хвилина"},
                                           SpokenTime{"uk", "21:01", "двадцять перша година одна хвилина"},
                                           SpokenTime{"uk", "23:52", "двадцять третя година п'ятдесят дві хвилини"}));

} // namespace horavox::test
