#pragma once

namespace horavox {

// The word that follows an hour number: "sat" after 1 and 21, "sata" after
// 0, 2, 3, 4, 22 and 23, "sati" after 5 to 20.
const char* hourWord(int hour);
// The word that follows a minute number: "minut" when its last digit is 1.
const char* minuteWord(int minute);

} // namespace horavox
