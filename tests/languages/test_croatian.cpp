#include "SpokenTime.h"

namespace horavox::test {

// The hour word follows the number's last word: "jedan sat", "dva sata",
// "pet sati", "dvadeset jedan sat"; "minut" after every number whose last
// digit is one, eleven too: the clock has always said "jedanaest minut".
INSTANTIATE_TEST_SUITE_P(Croatian, DefaultVoiceSays,
                         ::testing::Values(SpokenTime{"hr", "00:00", "ku-ku Sada je poslije ponoći"},
                                           SpokenTime{"hr", "00:01", "Sada je jedan minut poslije ponoći"},
                                           SpokenTime{"hr", "01:00", "ku-ku Sada je jedan sat"},
                                           SpokenTime{"hr", "01:01", "Sada je jedan sat jedan minut"},
                                           SpokenTime{"hr", "02:02", "Sada je dva sata dva minuta"},
                                           SpokenTime{"hr", "04:04", "Sada je četiri sata četiri minuta"},
                                           SpokenTime{"hr", "05:05", "Sada je pet sati pet minuta"},
                                           SpokenTime{"hr", "11:11", "Sada je jedanaest sati jedanaest minut"},
                                           SpokenTime{"hr", "12:00", "ku-ku Sada je dvanaest sati"},
                                           SpokenTime{"hr", "12:30", "Sada je dvanaest sati trideset minuta"},
                                           SpokenTime{"hr", "14:21", "Sada je četrnaest sati dvadeset jedan minut"},
                                           SpokenTime{"hr", "20:22", "Sada je dvadeset sati dvadeset dva minuta"},
                                           SpokenTime{"hr", "21:01", "Sada je dvadeset jedan sat jedan minut"},
                                           SpokenTime{"hr", "22:32", "Sada je dvadeset dva sata trideset dva minuta"},
                                           SpokenTime{"hr", "23:59",
                                                      "Sada je dvadeset tri sata pedeset devet minuta"}));

// Without the whole numbers the tens and ones stand in; without the
// after-midnight phrase the hour is said.
INSTANTIATE_TEST_SUITE_P(Croatian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"hr", "00:00", "nula sata"},
                                           SpokenTime{"hr", "00:31", "nula sata trideset jedan minut"},
                                           SpokenTime{"hr", "13:00", "trinaest sati"},
                                           SpokenTime{"hr", "21:45", "dvadeset jedan sat četrdeset pet minuta"},
                                           SpokenTime{"hr", "23:59", "dvadeset tri sata pedeset devet minuta"}));

} // namespace horavox::test
