#include "SpokenTime.h"

namespace horavox::test {

// Twenty-four hours as Portugal reads them: "É uma hora", "São" and
// "horas" for the rest, "e" and the minutes with "minuto(s)". Hora is
// feminine (uma, duas, vinte e uma), minuto masculine (um, dois, vinte e
// um). Midnight and noon by name.
INSTANTIATE_TEST_SUITE_P(
    Portuguese, DefaultVoiceSays,
    ::testing::Values(
        SpokenTime{"pt", "00:00", "ding-dong É meia-noite"}, SpokenTime{"pt", "00:01", "São zero horas e um minuto"},
        SpokenTime{"pt", "01:00", "ding-dong É uma hora"}, SpokenTime{"pt", "01:01", "É uma hora e um minuto"},
        SpokenTime{"pt", "02:02", "São duas horas e dois minutos"},
        SpokenTime{"pt", "04:04", "São quatro horas e quatro minutos"},
        SpokenTime{"pt", "05:05", "São cinco horas e cinco minutos"},
        SpokenTime{"pt", "11:11", "São onze horas e onze minutos"}, SpokenTime{"pt", "12:00", "ding-dong É meio-dia"},
        SpokenTime{"pt", "12:12", "São doze horas e doze minutos"},
        SpokenTime{"pt", "12:15", "São doze horas e quinze minutos"},
        SpokenTime{"pt", "12:30", "São doze horas e trinta minutos"},
        SpokenTime{"pt", "13:00", "ding-dong São treze horas"},
        SpokenTime{"pt", "14:21", "São catorze horas e vinte e um minutos"},
        SpokenTime{"pt", "16:17", "São dezasseis horas e dezassete minutos"},
        SpokenTime{"pt", "20:22", "São vinte horas e vinte e dois minutos"},
        SpokenTime{"pt", "21:01", "São vinte e uma horas e um minuto"},
        SpokenTime{"pt", "21:45", "São vinte e uma horas e quarenta e cinco minutos"},
        SpokenTime{"pt", "22:32", "São vinte e duas horas e trinta e dois minutos"},
        SpokenTime{"pt", "23:59", "São vinte e três horas e cinquenta e nove minutos"}));

// Without the whole numbers the tens, "e" and the ones stand in, in the
// hour's gender; without the names of midnight and noon the hour is said.
INSTANTIATE_TEST_SUITE_P(
    Portuguese, MinimalVoiceSays,
    ::testing::Values(SpokenTime{"pt", "00:00", "São zero horas"}, SpokenTime{"pt", "12:00", "São doze horas"},
                      SpokenTime{"pt", "21:21", "São vinte e uma horas e vinte e um minutos"},
                      SpokenTime{"pt", "22:52", "São vinte e duas horas e cinquenta e dois minutos"}));

} // namespace horavox::test
