#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours, "uur" after the hour and the minutes bare after it; the
// ones come before the tens, joined by "en", written "ën" after an e:
// "eenentwintig", "tweeëntwintig", "vijfenveertig".
INSTANTIATE_TEST_SUITE_P(Dutch, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"nl", "00:00", "ding-dong Het is nul uur"},
                                           SpokenTime{"nl", "00:01", "Het is nul uur één"},
                                           SpokenTime{"nl", "01:00", "ding-dong Het is één uur"},
                                           SpokenTime{"nl", "01:01", "Het is één uur één"},
                                           SpokenTime{"nl", "02:02", "Het is twee uur twee"},
                                           SpokenTime{"nl", "04:04", "Het is vier uur vier"},
                                           SpokenTime{"nl", "05:05", "Het is vijf uur vijf"},
                                           SpokenTime{"nl", "11:11", "Het is elf uur elf"},
                                           SpokenTime{"nl", "12:00", "ding-dong Het is twaalf uur"},
                                           SpokenTime{"nl", "12:15", "Het is twaalf uur vijftien"},
                                           SpokenTime{"nl", "12:30", "Het is twaalf uur dertig"},
                                           SpokenTime{"nl", "13:00", "ding-dong Het is dertien uur"},
                                           SpokenTime{"nl", "14:21", "Het is veertien uur eenentwintig"},
                                           SpokenTime{"nl", "18:18", "Het is achttien uur achttien"},
                                           SpokenTime{"nl", "20:22", "Het is twintig uur tweeëntwintig"},
                                           SpokenTime{"nl", "21:01", "Het is eenentwintig uur één"},
                                           SpokenTime{"nl", "21:45", "Het is eenentwintig uur vijfenveertig"},
                                           SpokenTime{"nl", "22:32", "Het is tweeëntwintig uur tweeëndertig"},
                                           SpokenTime{"nl", "23:33", "Het is drieëntwintig uur drieëndertig"},
                                           SpokenTime{"nl", "23:59", "Het is drieëntwintig uur negenenvijftig"}));

// Without the whole numbers the ones, "en" and the tens stand in.
INSTANTIATE_TEST_SUITE_P(Dutch, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"nl", "00:00", "nul uur"},
                                           SpokenTime{"nl", "10:50", "tien uur vijftig"},
                                           SpokenTime{"nl", "14:21", "veertien uur één en twintig"},
                                           SpokenTime{"nl", "22:32", "twee en twintig uur twee en dertig"},
                                           SpokenTime{"nl", "23:59", "drie en twintig uur negen en vijftig"}));

} // namespace horavox::test
