#include "SpokenTime.h"

namespace horavox::test {

// Masculine "čas" and "minut" after the last digit: one "čas", "minut"; two to
// four "časa", "minuta"; the rest and the teens "časova", "minuta"; "i" joins
// the hours and the minutes.
INSTANTIATE_TEST_SUITE_P(
    Serbian, DefaultVoiceSays,
    ::testing::Values(SpokenTime{"sr", "00:00", "ku-ku Sada je ponoć"},
                      SpokenTime{"sr", "00:01", "Sada je nula časova i jedan minut"},
                      SpokenTime{"sr", "01:00", "ku-ku Sada je jedan čas"},
                      SpokenTime{"sr", "01:01", "Sada je jedan čas i jedan minut"},
                      SpokenTime{"sr", "02:02", "Sada je dva časa i dva minuta"},
                      SpokenTime{"sr", "03:12", "Sada je tri časa i dvanaest minuta"},
                      SpokenTime{"sr", "04:04", "Sada je četiri časa i četiri minuta"},
                      SpokenTime{"sr", "05:05", "Sada je pet časova i pet minuta"},
                      SpokenTime{"sr", "11:11", "Sada je jedanaest časova i jedanaest minuta"},
                      SpokenTime{"sr", "12:00", "ku-ku Sada je podne"},
                      SpokenTime{"sr", "12:15", "Sada je dvanaest časova i petnaest minuta"},
                      SpokenTime{"sr", "12:30", "Sada je dvanaest časova i trideset minuta"},
                      SpokenTime{"sr", "13:00", "ku-ku Sada je trinaest časova"},
                      SpokenTime{"sr", "14:21", "Sada je četrnaest časova i dvadeset jedan minut"},
                      SpokenTime{"sr", "20:22", "Sada je dvadeset časova i dvadeset dva minuta"},
                      SpokenTime{"sr", "21:01", "Sada je dvadeset jedan čas i jedan minut"},
                      SpokenTime{"sr", "21:45", "Sada je dvadeset jedan čas i četrdeset pet minuta"},
                      SpokenTime{"sr", "22:32", "Sada je dvadeset dva časa i trideset dva minuta"},
                      SpokenTime{"sr", "23:59", "Sada je dvadeset tri časa i pedeset devet minuta"}));

// Without the whole numbers the tens and ones stand in; without "ponoć" and
// "podne" the hour is said.
INSTANTIATE_TEST_SUITE_P(Serbian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"sr", "00:00", "nula časova"},
                                           SpokenTime{"sr", "12:00", "dvanaest časova"},
                                           SpokenTime{"sr", "21:31", "dvadeset jedan čas i trideset jedan minut"},
                                           SpokenTime{"sr", "23:59", "dvadeset tri časa i pedeset devet minuta"}));

} // namespace horavox::test
