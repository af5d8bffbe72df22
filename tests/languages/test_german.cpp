#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours, "Uhr" after the hour and the minutes bare after it. One
// is "ein" before "Uhr" ("ein Uhr", "einundzwanzig Uhr") and "eins" alone
// ("null Uhr eins"); the ones come before the tens: "fünfundvierzig".
INSTANTIATE_TEST_SUITE_P(
    German, DefaultVoiceSays,
    ::testing::Values(
        SpokenTime{"de", "00:00", "ding-dong Es ist null Uhr"}, SpokenTime{"de", "00:01", "Es ist null Uhr eins"},
        SpokenTime{"de", "01:00", "ding-dong Es ist ein Uhr"}, SpokenTime{"de", "01:01", "Es ist ein Uhr eins"},
        SpokenTime{"de", "02:02", "Es ist zwei Uhr zwei"}, SpokenTime{"de", "04:04", "Es ist vier Uhr vier"},
        SpokenTime{"de", "05:05", "Es ist fünf Uhr fünf"}, SpokenTime{"de", "07:17", "Es ist sieben Uhr siebzehn"},
        SpokenTime{"de", "11:11", "Es ist elf Uhr elf"}, SpokenTime{"de", "12:00", "ding-dong Es ist zwölf Uhr"},
        SpokenTime{"de", "12:15", "Es ist zwölf Uhr fünfzehn"}, SpokenTime{"de", "12:30", "Es ist zwölf Uhr dreißig"},
        SpokenTime{"de", "13:00", "ding-dong Es ist dreizehn Uhr"},
        SpokenTime{"de", "14:21", "Es ist vierzehn Uhr einundzwanzig"},
        SpokenTime{"de", "16:16", "Es ist sechzehn Uhr sechzehn"},
        SpokenTime{"de", "18:36", "Es ist achtzehn Uhr sechsunddreißig"},
        SpokenTime{"de", "19:57", "Es ist neunzehn Uhr siebenundfünfzig"},
        SpokenTime{"de", "20:22", "Es ist zwanzig Uhr zweiundzwanzig"},
        SpokenTime{"de", "21:01", "Es ist einundzwanzig Uhr eins"},
        SpokenTime{"de", "21:45", "Es ist einundzwanzig Uhr fünfundvierzig"},
        SpokenTime{"de", "22:32", "Es ist zweiundzwanzig Uhr zweiunddreißig"},
        SpokenTime{"de", "23:51", "Es ist dreiundzwanzig Uhr einundfünfzig"},
        SpokenTime{"de", "23:59", "Es ist dreiundzwanzig Uhr neunundfünfzig"}));

// Without the whole numbers the ones, "und" and the tens stand in.
INSTANTIATE_TEST_SUITE_P(German, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"de", "00:00", "null Uhr"}, SpokenTime{"de", "01:00", "ein Uhr"},
                                           SpokenTime{"de", "10:40", "zehn Uhr vierzig"},
                                           SpokenTime{"de", "14:21", "vierzehn Uhr ein und zwanzig"},
                                           SpokenTime{"de", "21:01", "ein und zwanzig Uhr eins"},
                                           SpokenTime{"de", "23:59", "drei und zwanzig Uhr neun und fünfzig"}));

} // namespace horavox::test
