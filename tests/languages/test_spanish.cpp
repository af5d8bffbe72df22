#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours: "Es la una", "Son las" every other hour, the minutes
// after "y", "en punto" on the full hour. The hour is feminine ("una",
// "veintiuna"), the minutes are not ("uno", "veintiuno"); 21 to 29 are one
// word, from 31 on tens "y" ones. Midnight and noon by name.
INSTANTIATE_TEST_SUITE_P(Spanish, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"es", "00:00", "ding-dong Es medianoche"},
                                           SpokenTime{"es", "00:01", "Son las cero y uno"},
                                           SpokenTime{"es", "01:00", "ding-dong Es la una en punto"},
                                           SpokenTime{"es", "01:01", "Es la una y uno"},
                                           SpokenTime{"es", "02:02", "Son las dos y dos"},
                                           SpokenTime{"es", "04:04", "Son las cuatro y cuatro"},
                                           SpokenTime{"es", "05:05", "Son las cinco y cinco"},
                                           SpokenTime{"es", "11:11", "Son las once y once"},
                                           SpokenTime{"es", "12:00", "ding-dong Es mediodía"},
                                           SpokenTime{"es", "12:15", "Son las doce y quince"},
                                           SpokenTime{"es", "12:30", "Son las doce y treinta"},
                                           SpokenTime{"es", "13:00", "ding-dong Son las trece en punto"},
                                           SpokenTime{"es", "14:21", "Son las catorce y veintiuno"},
                                           SpokenTime{"es", "16:16", "Son las dieciséis y dieciséis"},
                                           SpokenTime{"es", "20:22", "Son las veinte y veintidós"},
                                           SpokenTime{"es", "21:00", "ding-dong Son las veintiuna en punto"},
                                           SpokenTime{"es", "21:01", "Son las veintiuna y uno"},
                                           SpokenTime{"es", "21:45", "Son las veintiuna y cuarenta y cinco"},
                                           SpokenTime{"es", "22:32", "Son las veintidós y treinta y dos"},
                                           SpokenTime{"es", "23:31", "Son las veintitrés y treinta y uno"},
                                           SpokenTime{"es", "23:59", "Son las veintitrés y cincuenta y nueve"}));

// Without the names of midnight and noon the full hour is said; without the
// whole numbers from 31 on, the tens, "y" and the ones.
INSTANTIATE_TEST_SUITE_P(Spanish, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"es", "00:00", "Son las cero en punto"},
                                           SpokenTime{"es", "01:59", "Es la una y cincuenta y nueve"},
                                           SpokenTime{"es", "12:00", "Son las doce en punto"},
                                           SpokenTime{"es", "21:21", "Son las veintiuna y veintiuno"},
                                           SpokenTime{"es", "23:41", "Son las veintitrés y cuarenta y uno"}));

} // namespace horavox::test
