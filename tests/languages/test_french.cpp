#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours, "heure" after zero and one and "heures" after the rest,
// the minutes bare after it. Heure and minute are feminine: "une heure une",
// "vingt et une heures", "cinquante et une". Midnight and noon by name.
INSTANTIATE_TEST_SUITE_P(French, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"fr", "00:00", "ding-dong Il est minuit"},
                                           SpokenTime{"fr", "00:01", "Il est zéro heure une"},
                                           SpokenTime{"fr", "01:00", "ding-dong Il est une heure"},
                                           SpokenTime{"fr", "01:01", "Il est une heure une"},
                                           SpokenTime{"fr", "02:02", "Il est deux heures deux"},
                                           SpokenTime{"fr", "04:04", "Il est quatre heures quatre"},
                                           SpokenTime{"fr", "05:05", "Il est cinq heures cinq"},
                                           SpokenTime{"fr", "09:19", "Il est neuf heures dix-neuf"},
                                           SpokenTime{"fr", "11:11", "Il est onze heures onze"},
                                           SpokenTime{"fr", "12:00", "ding-dong Il est midi"},
                                           SpokenTime{"fr", "12:15", "Il est douze heures quinze"},
                                           SpokenTime{"fr", "12:30", "Il est douze heures trente"},
                                           SpokenTime{"fr", "13:00", "ding-dong Il est treize heures"},
                                           SpokenTime{"fr", "14:21", "Il est quatorze heures vingt et une"},
                                           SpokenTime{"fr", "17:17", "Il est dix-sept heures dix-sept"},
                                           SpokenTime{"fr", "20:22", "Il est vingt heures vingt-deux"},
                                           SpokenTime{"fr", "21:00", "ding-dong Il est vingt et une heures"},
                                           SpokenTime{"fr", "21:01", "Il est vingt et une heures une"},
                                           SpokenTime{"fr", "21:45", "Il est vingt et une heures quarante-cinq"},
                                           SpokenTime{"fr", "22:32", "Il est vingt-deux heures trente-deux"},
                                           SpokenTime{"fr", "23:51", "Il est vingt-trois heures cinquante et une"},
                                           SpokenTime{"fr", "23:59", "Il est vingt-trois heures cinquante-neuf"}));

// Without the whole numbers the tens, "et" and the ones stand in; without
// the names of midnight and noon the hour is said.
INSTANTIATE_TEST_SUITE_P(French, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"fr", "00:00", "zéro heure"},
                                           SpokenTime{"fr", "12:00", "douze heures"},
                                           SpokenTime{"fr", "14:21", "quatorze heures vingt et une"},
                                           SpokenTime{"fr", "21:01", "vingt et une heures une"},
                                           SpokenTime{"fr", "22:32", "vingt deux heures trente deux"},
                                           SpokenTime{"fr", "23:59", "vingt trois heures cinquante neuf"}));

} // namespace horavox::test
