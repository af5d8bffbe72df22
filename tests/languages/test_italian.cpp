#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours: "Sono le" and the hour, "È l'una", and for the hours of
// midnight and noon their names, minutes and all; the minutes after "e". The
// tens drop their vowel before uno and otto: ventuno, trentotto.
INSTANTIATE_TEST_SUITE_P(
    Italian, DefaultVoiceSays,
    ::testing::Values(
        SpokenTime{"it", "00:00", "ding-dong È mezzanotte"}, SpokenTime{"it", "00:01", "È mezzanotte e uno"},
        SpokenTime{"it", "00:30", "È mezzanotte e trenta"}, SpokenTime{"it", "01:00", "ding-dong È l'una"},
        SpokenTime{"it", "01:01", "È l'una e uno"}, SpokenTime{"it", "02:02", "Sono le due e due"},
        SpokenTime{"it", "04:04", "Sono le quattro e quattro"}, SpokenTime{"it", "05:05", "Sono le cinque e cinque"},
        SpokenTime{"it", "11:11", "Sono le undici e undici"}, SpokenTime{"it", "12:00", "ding-dong È mezzogiorno"},
        SpokenTime{"it", "12:15", "È mezzogiorno e quindici"}, SpokenTime{"it", "12:30", "È mezzogiorno e trenta"},
        SpokenTime{"it", "13:00", "ding-dong Sono le tredici"},
        SpokenTime{"it", "14:21", "Sono le quattordici e ventuno"},
        SpokenTime{"it", "17:38", "Sono le diciassette e trentotto"},
        SpokenTime{"it", "19:19", "Sono le diciannove e diciannove"},
        SpokenTime{"it", "20:22", "Sono le venti e ventidue"}, SpokenTime{"it", "21:01", "Sono le ventuno e uno"},
        SpokenTime{"it", "21:45", "Sono le ventuno e quarantacinque"},
        SpokenTime{"it", "22:32", "Sono le ventidue e trentadue"},
        SpokenTime{"it", "23:33", "Sono le ventitré e trentatré"},
        SpokenTime{"it", "23:51", "Sono le ventitré e cinquantuno"},
        SpokenTime{"it", "23:59", "Sono le ventitré e cinquantanove"}));

// Without the whole numbers the tens and ones stand in, but for those that
// drop a vowel, which every voice records.
INSTANTIATE_TEST_SUITE_P(Italian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"it", "00:00", "È mezzanotte"},
                                           SpokenTime{"it", "14:21", "Sono le quattordici e ventuno"},
                                           SpokenTime{"it", "18:48", "Sono le diciotto e quarantotto"},
                                           SpokenTime{"it", "22:32", "Sono le venti due e trenta due"},
                                           SpokenTime{"it", "23:58", "Sono le venti tre e cinquantotto"}));

} // namespace horavox::test
