#include "SpokenTime.h"

namespace horavox::test {

// The hour a feminine ordinal after "godzina" ("pierwsza", "dwudziesta
// pierwsza"), the hour after midnight "zero"; the minutes a bare number, with
// "zero" before one to nine.
INSTANTIATE_TEST_SUITE_P(
    Polish, DefaultVoiceSays,
    ::testing::Values(SpokenTime{"pl", "00:00", "kuku Jest północ"},
                      SpokenTime{"pl", "00:01", "Jest godzina zero zero jeden"},
                      SpokenTime{"pl", "00:30", "Jest godzina zero trzydzieści"},
                      SpokenTime{"pl", "01:00", "kuku Jest godzina pierwsza"},
                      SpokenTime{"pl", "01:01", "Jest godzina pierwsza zero jeden"},
                      SpokenTime{"pl", "02:02", "Jest godzina druga zero dwa"},
                      SpokenTime{"pl", "04:04", "Jest godzina czwarta zero cztery"},
                      SpokenTime{"pl", "05:05", "Jest godzina piąta zero pięć"},
                      SpokenTime{"pl", "09:10", "Jest godzina dziewiąta dziesięć"},
                      SpokenTime{"pl", "11:11", "Jest godzina jedenasta jedenaście"},
                      SpokenTime{"pl", "12:00", "kuku Jest południe"},
                      SpokenTime{"pl", "12:15", "Jest godzina dwunasta piętnaście"},
                      SpokenTime{"pl", "12:30", "Jest godzina dwunasta trzydzieści"},
                      SpokenTime{"pl", "13:00", "kuku Jest godzina trzynasta"},
                      SpokenTime{"pl", "14:21", "Jest godzina czternasta dwadzieścia jeden"},
                      SpokenTime{"pl", "20:22", "Jest godzina dwudziesta dwadzieścia dwa"},
                      SpokenTime{"pl", "21:01", "Jest godzina dwudziesta pierwsza zero jeden"},
                      SpokenTime{"pl", "21:45", "Jest godzina dwudziesta pierwsza czterdzieści pięć"},
                      SpokenTime{"pl", "22:32", "Jest godzina dwudziesta druga trzydzieści dwa"},
                      SpokenTime{"pl", "23:59", "Jest godzina dwudziesta trzecia pięćdziesiąt dziewięć"}));

// Without the whole numbers the tens and ones stand in, ordinals both; without
// "północ" and "południe" the hour is said.
INSTANTIATE_TEST_SUITE_P(
    Polish, MinimalVoiceSays,
    ::testing::Values(SpokenTime{"pl", "00:00", "godzina zero"}, SpokenTime{"pl", "00:05", "godzina zero zero pięć"},
                      SpokenTime{"pl", "12:00", "godzina dwunasta"},
                      SpokenTime{"pl", "21:45", "godzina dwudziesta pierwsza czterdzieści pięć"},
                      SpokenTime{"pl", "23:59", "godzina dwudziesta trzecia pięćdziesiąt dziewięć"}));

} // namespace horavox::test
