#include "SpokenTime.h"

namespace horavox::test {

// Feminine "hodina" and "minuta": "jedna hodina", "dvě hodiny", "čtyři
// minuty", five and on and the teens "hodin", "minut"; a compound number takes
// "hodin", "minut" with its ones as counted: "dvacet jedna", "dvacet dva".
INSTANTIATE_TEST_SUITE_P(
    Czech, DefaultVoiceSays,
    ::testing::Values(SpokenTime{"cs", "00:00", "kuku Přesný čas je půlnoc"},
                      SpokenTime{"cs", "00:01", "Přesný čas je nula hodin jedna minuta"},
                      SpokenTime{"cs", "01:00", "kuku Přesný čas je jedna hodina"},
                      SpokenTime{"cs", "01:01", "Přesný čas je jedna hodina jedna minuta"},
                      SpokenTime{"cs", "02:02", "Přesný čas je dvě hodiny dvě minuty"},
                      SpokenTime{"cs", "03:03", "Přesný čas je tři hodiny tři minuty"},
                      SpokenTime{"cs", "04:04", "Přesný čas je čtyři hodiny čtyři minuty"},
                      SpokenTime{"cs", "05:05", "Přesný čas je pět hodin pět minut"},
                      SpokenTime{"cs", "11:11", "Přesný čas je jedenáct hodin jedenáct minut"},
                      SpokenTime{"cs", "12:00", "kuku Přesný čas je poledne"},
                      SpokenTime{"cs", "12:12", "Přesný čas je dvanáct hodin dvanáct minut"},
                      SpokenTime{"cs", "12:15", "Přesný čas je dvanáct hodin patnáct minut"},
                      SpokenTime{"cs", "12:30", "Přesný čas je dvanáct hodin třicet minut"},
                      SpokenTime{"cs", "13:00", "kuku Přesný čas je třináct hodin"},
                      SpokenTime{"cs", "14:21", "Přesný čas je čtrnáct hodin dvacet jedna minut"},
                      SpokenTime{"cs", "20:22", "Přesný čas je dvacet hodin dvacet dva minut"},
                      SpokenTime{"cs", "21:01", "Přesný čas je dvacet jedna hodin jedna minuta"},
                      SpokenTime{"cs", "21:45", "Přesný čas je dvacet jedna hodin čtyřicet pět minut"},
                      SpokenTime{"cs", "22:32", "Přesný čas je dvacet dva hodin třicet dva minut"},
                      SpokenTime{"cs", "23:24", "Přesný čas je dvacet tři hodin dvacet čtyři minut"},
                      SpokenTime{"cs", "23:59", "Přesný čas je dvacet tři hodin padesát devět minut"}));

// Without the whole numbers the tens and the counted ones stand in; two alone
// stays "dvě"; without "půlnoc" and "poledne" the hour is said.
INSTANTIATE_TEST_SUITE_P(Czech, MinimalVoiceSays,
                         ::testing::Values(SpokenTime{"cs", "00:00", "nula hodin"},
                                           SpokenTime{"cs", "02:22", "dvě hodiny dvacet dva minut"},
                                           SpokenTime{"cs", "12:00", "dvanáct hodin"},
                                           SpokenTime{"cs", "21:01", "dvacet jedna hodin jedna minuta"},
                                           SpokenTime{"cs", "23:59", "dvacet tři hodin padesát devět minut"}));

} // namespace horavox::test
