#include "SpokenTime.h"

namespace horavox::test {

// Twelve-hour: the hour, then "o'clock", "oh" and a single digit, or the
// minutes as a number; then the part of the day: morning until noon,
// afternoon until six, evening after. Midnight and noon by name.
INSTANTIATE_TEST_SUITE_P(English, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"en", "00:00", "ding-dong It's midnight"},
                                           SpokenTime{"en", "00:01", "It's twelve oh one in the morning"},
                                           SpokenTime{"en", "00:13", "It's twelve thirteen in the morning"},
                                           SpokenTime{"en", "01:00", "ding-dong It's one o'clock in the morning"},
                                           SpokenTime{"en", "01:01", "It's one oh one in the morning"},
                                           SpokenTime{"en", "02:02", "It's two oh two in the morning"},
                                           SpokenTime{"en", "04:04", "It's four oh four in the morning"},
                                           SpokenTime{"en", "05:05", "It's five oh five in the morning"},
                                           SpokenTime{"en", "09:10", "It's nine ten in the morning"},
                                           SpokenTime{"en", "11:11", "It's eleven eleven in the morning"},
                                           SpokenTime{"en", "11:59", "It's eleven fifty-nine in the morning"},
                                           SpokenTime{"en", "12:00", "ding-dong It's noon"},
                                           SpokenTime{"en", "12:01", "It's twelve oh one in the afternoon"},
                                           SpokenTime{"en", "12:15", "It's twelve fifteen in the afternoon"},
                                           SpokenTime{"en", "12:30", "It's twelve thirty in the afternoon"},
                                           SpokenTime{"en", "13:00", "ding-dong It's one o'clock in the afternoon"},
                                           SpokenTime{"en", "14:21", "It's two twenty-one in the afternoon"},
                                           SpokenTime{"en", "17:59", "It's five fifty-nine in the afternoon"},
                                           SpokenTime{"en", "18:00", "ding-dong It's six o'clock in the evening"},
                                           SpokenTime{"en", "19:40", "It's seven forty in the evening"},
                                           SpokenTime{"en", "20:22", "It's eight twenty-two in the evening"},
                                           SpokenTime{"en", "21:01", "It's nine oh one in the evening"},
                                           SpokenTime{"en", "21:45", "It's nine forty-five in the evening"},
                                           SpokenTime{"en", "22:32", "It's ten thirty-two in the evening"},
                                           SpokenTime{"en", "23:59", "It's eleven fifty-nine in the evening"}));

// Without the whole numbers the tens and ones stand in.
INSTANTIATE_TEST_SUITE_P(English, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"en", "00:00", "midnight"},
                                           SpokenTime{"en", "00:05", "twelve oh five in the morning"},
                                           SpokenTime{"en", "10:00", "ten o'clock in the morning"},
                                           SpokenTime{"en", "12:00", "noon"},
                                           SpokenTime{"en", "14:21", "two twenty one in the afternoon"},
                                           SpokenTime{"en", "23:59", "eleven fifty nine in the evening"}));

} // namespace horavox::test
