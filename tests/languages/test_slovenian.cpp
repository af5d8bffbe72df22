#include "SpokenTime.h"

namespace horavox::test {

// "ura" and "minuta" with singular, dual, plural and genitive plural: "ena
// ura", "dve uri", "tri ure", "pet ur"; the teens and the compounds
// ("enaindvajset") take "ur", "minut"; "in" joins the hours and the minutes.
INSTANTIATE_TEST_SUITE_P(
    Slovenian, DefaultVoiceSays,
    ::testing::Values(SpokenTime{"sl", "00:00", "kuku Točen čas je polnoč"},
                      SpokenTime{"sl", "00:01", "Točen čas je nič ur in ena minuta"},
                      SpokenTime{"sl", "01:00", "kuku Točen čas je ena ura"},
                      SpokenTime{"sl", "01:01", "Točen čas je ena ura in ena minuta"},
                      SpokenTime{"sl", "02:02", "Točen čas je dve uri in dve minuti"},
                      SpokenTime{"sl", "03:03", "Točen čas je tri ure in tri minute"},
                      SpokenTime{"sl", "04:04", "Točen čas je štiri ure in štiri minute"},
                      SpokenTime{"sl", "05:05", "Točen čas je pet ur in pet minut"},
                      SpokenTime{"sl", "11:11", "Točen čas je enajst ur in enajst minut"},
                      SpokenTime{"sl", "12:00", "kuku Točen čas je poldne"},
                      SpokenTime{"sl", "12:02", "Točen čas je dvanajst ur in dve minuti"},
                      SpokenTime{"sl", "12:15", "Točen čas je dvanajst ur in petnajst minut"},
                      SpokenTime{"sl", "12:30", "Točen čas je dvanajst ur in trideset minut"},
                      SpokenTime{"sl", "13:00", "kuku Točen čas je trinajst ur"},
                      SpokenTime{"sl", "14:21", "Točen čas je štirinajst ur in enaindvajset minut"},
                      SpokenTime{"sl", "20:22", "Točen čas je dvajset ur in dvaindvajset minut"},
                      SpokenTime{"sl", "21:01", "Točen čas je enaindvajset ur in ena minuta"},
                      SpokenTime{"sl", "21:45", "Točen čas je enaindvajset ur in petinštirideset minut"},
                      SpokenTime{"sl", "22:32", "Točen čas je dvaindvajset ur in dvaintrideset minut"},
                      SpokenTime{"sl", "23:24", "Točen čas je triindvajset ur in štiriindvajset minut"},
                      SpokenTime{"sl", "23:59", "Točen čas je triindvajset ur in devetinpetdeset minut"}));

// Without the whole numbers the ones, "in" and the tens stand in, the ones as
// counted ("dva"); two alone stays "dve"; without "polnoč" and "poldne" the
// hour is said.
INSTANTIATE_TEST_SUITE_P(Slovenian, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"sl", "00:00", "nič ur"}, SpokenTime{"sl", "02:00", "dve uri"},
                                           SpokenTime{"sl", "12:00", "dvanajst ur"},
                                           SpokenTime{"sl", "14:21", "štirinajst ur in ena in dvajset minut"},
                                           SpokenTime{"sl", "22:32", "dva in dvajset ur in dva in trideset minut"},
                                           SpokenTime{"sl", "23:03", "tri in dvajset ur in tri minute"}));

} // namespace horavox::test
