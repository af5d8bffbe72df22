<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>horavox::AboutWindow</name>
    <message>
        <location filename="../app/about/AboutWindow.cpp" line="+52"/>
        <source>This is a simple program that shows
and speaks time with prerecorded voice.
You can record and use three different
voices. For each voice WAV files must be
created with filenames corresponding to
their content - 0, 1, .., 9, 10, 11, ...,
20, 30, 40, 50. Time will be spoken by playing
all needed wav files. Other numbers (21, 22,
23...) will be used if corresponding wav files
exist, which will provide little bit smoother
pronounciation. Besides that, if there is a
file named &apos;ispred.wav&apos; it will be played
before the time, so it&apos;s good to put something
like &apos;It is now&apos; in that file. If there is a
file named &apos;iza.wav&apos; it&apos;ll be played after the
time. If there is a file named &apos;kuku.wav&apos; it
will be played on each full hour. If there is
a file named &apos;ponoc.wav&apos; than in the first hour
after midnight file &apos;0.wav&apos; will be ignored,
minutes will be played, and than file &apos;ponoc.wav&apos;
so you can put something like &apos;After midnight&apos;
in it. For each voice separate folder should be
created. First time you start the program, ini
file named &apos;rivadado.ini&apos; will be created. It
must be edited manualy to correct paths to the
voice files.</source>
        <translation>Ovo je jednostavan program koji prikazuje
i izgovara vrijeme unaprijed snimljenim glasom.
Možete snimiti i koristiti tri različita
glasa. Za svaki glas treba stvoriti WAV
datoteke s imenima prema njihovu sadržaju
- 0, 1, .., 9, 10, 11, ..., 20, 30, 40, 50.
Vrijeme se izgovara reprodukcijom svih
potrebnih wav datoteka. Ostali brojevi (21,
22, 23...) koristit će se ako postoje
odgovarajuće wav datoteke, što daje nešto
glatkiji izgovor. Osim toga, ako postoji
datoteka &apos;ispred.wav&apos;, ona će se reproducirati
prije vremena, pa je dobro u nju snimiti nešto
poput „Sada je”. Ako postoji datoteka
&apos;iza.wav&apos;, reproducirat će se nakon vremena.
Ako postoji datoteka &apos;kuku.wav&apos;, reproducirat
će se u svaki puni sat. Ako postoji datoteka
&apos;ponoc.wav&apos;, onda će se u prvom satu nakon
ponoći datoteka &apos;0.wav&apos; zanemariti, reproducirat
će se minute, a zatim datoteka &apos;ponoc.wav&apos;,
pa u nju možete snimiti nešto poput „Iza
ponoći”. Za svaki glas treba stvoriti
zasebnu mapu. Pri prvom pokretanju programa
stvorit će se ini datoteka &apos;rivadado.ini&apos;.
Nju treba ručno urediti i upisati ispravne
putanje do datoteka s glasovima.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(putanja do prvog glasa)
Path2_Caption=(putanja do drugog glasa)
Path3_Caption=(putanja do trećeg glasa)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second and third path may not exist. If they do
exist, then checking the &apos;Automatic&apos; option in
the right-click-mouse pop-up menu will make the
program automaticaly change the voice each time
it speaks. That will advance the blue button
which shows with what voice time will be spoken
next time. Checkbox inside button decides will it
be used or not. Slide on the left determines how
often (in minutes) the clock will speak.</source>
        <translation>Druga i treća putanja ne moraju postojati. Ako
postoje, uključivanjem opcije „Automatski” u
izborniku desnog klika mišem program će pri
svakom izgovaranju automatski mijenjati glas.
Time se pomiče plavi gumb koji pokazuje kojim
će se glasom vrijeme izgovoriti sljedeći put.
Kvačica u gumbu određuje hoće li se taj glas
koristiti. Klizač s lijeve strane određuje
koliko često (u minutama) sat govori.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox je slobodan softver pod licencom GNU
General Public License, verzija 3 ili novija,
i dolazi bez ikakvog jamstva: nitko ne odgovara
za pogrešno izgovoreno vrijeme ni za bilo kakvu
štetu. Greške, glasovi i ideje dobrodošli su
na gornjoj adresi.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Ikona Horavoxa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Prva (i vjerojatno zadnja) verzija</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Autori</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Razvijatelji Horavoxa, 2026.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Keys: Menu or Shift+F10 opens the menu, and
Ctrl+1, 2, 3 pick the voice. To record your
own voice, start &apos;horavox --record-voice&apos; or
pick &quot;Record a voice&quot; in the menu entry of
Horavox; &apos;horavox --check-voice&apos; (&quot;Check a
voice&quot;) tells whether every time is spoken
right. If a voice folder is still named Path1,
Path2 or Path3 and no such folder is where the
clock was started, the installed default voice
speaks in the desktop&apos;s language (or English):
share/horavox/voices beside bin, or XDG data
folders. A folder you set always wins. Which
voice Path1 to Path3 mean is decided when the
clock starts: a folder that goes missing later
keeps its voice silent until it is back.</source>
        <translation>Tipke: Menu ili Shift+F10 otvara izbornik, a
Ctrl+1, 2, 3 biraju glas. Za snimanje vlastitog
glasa pokrenite &apos;horavox --record-voice&apos; ili
odaberite „Snimanje glasa” u izborniku stavke
Horavox; &apos;horavox --check-voice&apos; („Provjera
glasa”) kaže izgovara li se svako vrijeme
ispravno. Ako se mapa glasa još zove Path1,
Path2 ili Path3, a takve mape nema ondje gdje
je sat pokrenut, govori instalirani zadani
glas na jeziku radnog okruženja (ili na
engleskom): share/horavox/voices pokraj bin
ili XDG mape podataka. Mapa koju postavite
uvijek ima prednost. Koji glas znače Path1 do
Path3, odlučuje se pri pokretanju sata: glas
čija mapa kasnije nestane šuti dok se ona ne
vrati.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Postavke...” (Ctrl+,) u izborniku postavljaju
glasove, tihe sate i način „Ne uznemiravaj”. U
tihim satima statusni redak navodi prvo vrijeme
izgovaranja nakon njih; dok način „Ne
uznemiravaj” radnog okruženja utišava sat,
statusni redak kaže „tiho: ne uznemiravaj”.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Nepoznata pogreška</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Sat</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <location filename="../app/startup/CommandLine.cpp" line="+44"/>
        <source>Usage: %1 [OPTION]...
Show the time and speak it aloud with recordings you made.

      --autostart=on|off  start the clock at every login (on), or stop
                            doing so (off)
                            (writes or removes %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  check the recordings in folder DIR:
                            every time of day spoken in full, and what would
                            sound bad; exit status 0 when all is spoken
                            right; without DIR, ask for the folder and show
                            the report in a window
      --language list     list the languages the clock speaks, code and name
      --quiet=FROM-TO|off  keep quiet by schedule daily from FROM to TO
                            (24-hour HH:MM, e.g. 22:00-07:00), or stop keeping
                            quiet (off); a running clock takes the change at
                            once
      --record-voice [DIR] [--language LL] [--only NAMES]  record your own
                            voice into folder DIR in a window, sound name by
                            sound name, starting at the first one not yet
                            recorded; without DIR, ask for the folder; LL
                            (e.g. de) is the voice&apos;s language, written to
                            DIR/voice.ini; NAMES (e.g. 30,sati) records just
                            those; ends with the check&apos;s report and its exit
                            status
      --say HH:MM [--language LL | --voice DIR]  print the words said at
                            HH:MM (24-hour): by the default voice in language
                            LL, or by the recordings of folder DIR in its
                            language; with neither, by the default voice of
                            the desktop&apos;s language
  -h, --help              display this help and exit
      --version           output version information and exit

With no option, start the clock; if one already runs on this display,
bring its window to the front instead.

Settings are kept in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Voice folders still named Path1, Path2, Path3 that are not found in the
current directory speak with the installed default voice in the desktop&apos;s
language (LC_ALL, LC_MESSAGES, LANG) when the clock speaks it, else English.
A voice folder&apos;s language is named in its voice.ini ([Voice] Language=de);
without one, the voice is Croatian.
</source>
        <translation>Uporaba: %1 [OPCIJA]...
Prikazuje vrijeme i izgovara ga naglas vašim snimkama.

      --autostart=on|off  uključuje (on) ili isključuje (off) pokretanje
                            sata pri svakoj prijavi (piše ili uklanja
                            %1.desktop u $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  provjerava snimke u mapi DIR:
                            je li svako vrijeme u danu izgovoreno u cijelosti
                            i što bi loše zvučalo; izlazni status 0 kad je
                            sve ispravno izgovoreno; bez DIR pita za mapu i
                            prikazuje izvješće u prozoru
      --language list     ispisuje jezike kojima sat govori (kod i naziv)
      --quiet=FROM-TO|off  šuti po rasporedu svaki dan od FROM do TO
                            (24-satni zapis HH:MM, npr. 22:00-07:00) ili
                            isključuje tihe sate (off); sat koji radi odmah
                            primjenjuje promjenu
      --record-voice [DIR] [--language LL] [--only NAMES]  snima vaš glas
                            u mapu DIR u prozoru, zvuk po zvuk, počevši od
                            prvog koji još nije snimljen; bez DIR pita za
                            mapu; LL (npr. de) je jezik glasa, upisan u
                            DIR/voice.ini; NAMES (npr. 30,sati) snima samo
                            te zvukove; završava izvješćem provjere i
                            njegovim izlaznim statusom
      --say HH:MM [--language LL | --voice DIR]  ispisuje riječi izgovorene
                            u HH:MM (24-satni zapis): zadanim glasom na
                            jeziku LL ili snimkama mape DIR na njezinu
                            jeziku; bez ijedne od tih opcija zadanim glasom
                            na jeziku radnog okruženja
  -h, --help              prikazuje ovu pomoć i izlazi
      --version           ispisuje podatke o verziji i izlazi

Bez opcije pokreće sat; ako na ovom zaslonu sat već radi, umjesto toga
njegov prozor dovodi u prvi plan.

Postavke se čuvaju u $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Mape glasova koje se još zovu Path1, Path2, Path3, a nisu pronađene u
trenutačnom direktoriju, govore instaliranim zadanim glasom na jeziku radnog
okruženja (LC_ALL, LC_MESSAGES, LANG) ako sat govori taj jezik, inače engleski.
Jezik mape glasa navodi se u njezinoj datoteci voice.ini ([Voice] Language=de);
bez nje glas je hrvatski.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Upišite &apos;%1 --help&apos; za više podataka.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nije moguće pronaći osobnu mapu za stavku automatskog pokretanja</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nije moguće ukloniti &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se više neće pokretati pri prijavi.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>nije moguće navesti program u &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nije moguće stvoriti &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nije moguće zapisati &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 će se pokretati pri prijavi (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet zahtijeva HH:MM-HH:MM ili off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet prima HH:MM-HH:MM (24-satni zapis) ili off, a ne „%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba su kraja jednaka; upotrijebite --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uporaba: %1 --check-voice MAPA [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opcije &apos;%1&apos; i &apos;%2&apos; ne mogu se koristiti zajedno</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>suvišan operand &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>opcija &apos;--autostart&apos; zahtijeva argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neispravan argument &apos;%1&apos; za &apos;--autostart&apos; (ispravno: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>opcija &apos;--voice&apos; zahtijeva mapu, a ne prazno ime</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>opcija &apos;--only&apos; zahtijeva argument</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcija &apos;%1&apos; zahtijeva argument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nepoznata opcija &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neispravna opcija -- &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>opcija &apos;--record-voice&apos; zahtijeva mapu, a ne prazno ime</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>opcija &apos;--only&apos; koristi se samo uz &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>opcija &apos;--record-voice&apos; zahtijeva grafičko radno okruženje (DISPLAY ili WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>opcija &apos;--say&apos; zahtijeva vrijeme, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencija GPLv3+: GNU GPL inačica 3 ili novija &lt;https://gnu.org/licenses/gpl.html&gt;.
Ovo je slobodan softver: slobodno ga mijenjajte i dijelite dalje.
NEMA JAMSTVA, u mjeri u kojoj to dopušta zakon.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say prima vrijeme HH:MM (00:00 do 23:59), a ne „%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>opcija &apos;--language&apos; zahtijeva kod jezika ili list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>opcija &apos;--voice&apos; zahtijeva mapu</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; ne koristi se ni s jednom drugom opcijom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>opcija &apos;--language&apos; koristi se samo uz &apos;--say&apos; ili &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>nepoznat jezik „%1” (&apos;--language list&apos; ih ispisuje)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: sat još ne govori tim jezikom (&apos;--language list&apos; ispisuje jezike)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>opcija &apos;--voice&apos; koristi se samo uz &apos;--say&apos;</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>u mapi glasa nedostaju snimke: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>nije moguće pročitati mapu glasa %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>nepoznat jezik „%1”</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Postavke...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Izlaz</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>Pri&amp;kaži</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nije moguće otvoriti zaslon (%1): radi li sesija radnog okruženja?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nije postavljen</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Crna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kestenjasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Maslinasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Tamnoplava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Ljubičasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Tirkizna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Siva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Srebrna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Crvena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Svijetlozelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Žuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Plava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuksija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cijan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bijela</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Obično</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Podebljani kurziv</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Podcrtano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>P&amp;recrtano</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Efekti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Boja:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Primjer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Veličina:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Tekst prozora</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Razmak između najava vremena</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>svakih %1 minuta</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>hrvatski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>engleski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>njemački</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>španjolski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>talijanski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>nizozemski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>poljski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>češki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>slovenski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>srpski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>ruski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ukrajinski</translation>
    </message>
</context>
<context>
    <name>horavox::MainWindow</name>
    <message>
        <location filename="../app/MainWindow.cpp" line="+87"/>
        <source>Horavox...</source>
        <translation>Horavox...</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the right button...</source>
        <translation>Kliknite desnom tipkom...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Ovdje se podešava koliko često govorim</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;koliko je sati?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknite ovdje i nešto ću vam reći :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>Koliko je &amp;sati?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Tihi sati isključeni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Tihi sati %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Snimanje glasa - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>obvezan</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Razina ulaznog signala</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Snimi</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Razmaknica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>Za&amp;drži</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Ponov&amp;i</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>&amp;Poslušaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Natrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Lijeva strelica ili B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>Da&amp;lje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Desna strelica ili N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>Zavr&amp;ši</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Spremljeno. P je pušta, razmaknica snima ponovno, N ide dalje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Pritisnite razmaknicu, zatim to izgovorite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Čekam govor: izgovorite sada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Snimanje...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Snimka je gotova: Enter je zadržava, P je pušta, R snima ponovno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Ništa se nije čulo. Pritisnite razmaknicu za novi pokušaj.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>Snimanje je završeno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Zvuk %1 od %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, snimljeno obveznih: %1 od %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Recite: „%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Obvezan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Neobvezan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Recite: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>neobvezan</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Zaustavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Snimanje nije moguće: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Snimanje je prekinuto: zvučni ulaz je zakazao. Je li mikrofon priključen i radi li zvučni poslužitelj?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Snimka je predugačka; poslušajte je prije nego što je zadržite.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Spremanje nije moguće: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>Spremljeno: %1.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Koristi kao glas &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Koristi kao glas %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>&amp;Jezik:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>The voice is now in %1.</source>
        <translation>Jezik glasa sada je %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>nepostojeća stavka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>petlja poveznica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>poveznica koja ne vodi nikamo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>mapa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>utičnica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>uređaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>datoteka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>nešto što nije datoteka</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Provjera glasa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Svakih %1 min, tiho: ne uznemiravaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Svakih %1 min, tiho cijeli dan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Svakih %1 min, sljedeće u  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Nije moguće pisati u %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nije moguće pronaći osobnu mapu pa se datoteka postavki ne može zapisati</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nije moguće pronaći osobnu mapu pa se postavke niti čitaju niti spremaju.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nije moguće pročitati %1: %2. Postavke ostaju kakve jesu; promjene napravljene sada neće se spremiti.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Ovo je datoteka, a ne mapa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Ovu mapu nije moguće pročitati.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Postavke Horavoxa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Glasovi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Glas &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatska promjena glasa: sljedeći glas nakon svake rečenice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Automatska promjena glasa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Tišina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Tihi sati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Tihi sati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Tiho od</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Tiho do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fro&amp;m</source>
        <translation>&amp;od</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>&amp;do</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Tiho dok je u radnom okruženju uključeno „Ne u&amp;znemiravaj”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Tiho dok je uključeno „Ne uznemiravaj”</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>&amp;Primijeni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Odusta&amp;ni</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Mapa glasa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>instalirani glas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Pr&amp;egledaj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Odaberi mapu glasa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Sudjeluje u promjeni &amp;glasa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sudjeluje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>Pos&amp;lušaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Poslušaj glas %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>Detal&amp;ji...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Detalji provjere glasa %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Sn&amp;imi...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Snimi glas %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Provjera glasa %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Provjeravam...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Mapa glasa %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Provjera glasa nije dostupna: alati za glasove nisu instalirani.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Provjera glasa - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Jezik glasa %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>ništa se ne čuje u %1</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Ova mapa trenutačno ne postoji; svejedno je možete zadržati.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>u %1 čuje se „%2”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Mapa se ne može pročitati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Svaka minuta dana izgovara se ispravno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>Nedostaje 1 snimka: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>Nedostaje %n snimka: %1</numerusform>
            <numerusform>Nedostaju %n snimke: %1</numerusform>
            <numerusform>Nedostaje %n snimki: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta izgovorena pogrešno: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuta izgovorena pogrešno: %1</numerusform>
            <numerusform>%n minute izgovorene pogrešno: %1</numerusform>
            <numerusform>%n minuta izgovoreno pogrešno: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>kratak signal u svaki puni sat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uvod prije svake najave vremena; riječi po želji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>završetak nakon svake najave vremena; riječi po želji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>izgovara se u 00:00 umjesto broja sati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>izgovara se u 12:00 umjesto broja sati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>izgovara se nakon broja sati u svaki puni sat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>broj sati i riječ za sat u jednoj snimci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>broj minuta i riječ za minute u jednoj snimci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>izgovara se nakon minuta u prvom satu nakon ponoći; uz ovu snimku 00:xx izgovara se bez broja sati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>jedan ispred „Uhr” i ispred „und”: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>u ženskom rodu, kao heure i minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>broj sati i riječ za sat u jednoj snimci, s vezanim izgovorom: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>izgovara se u 00:00 umjesto „zéro heure”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>izgovara se u 12:00 umjesto „douze heures”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>izgovara se u 00:00 umjesto „São zero horas”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>izgovara se u 12:00 umjesto „São doze horas”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>izgovara se u 00:00 umjesto „Son las cero en punto”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>izgovara se u 12:00 umjesto „Son las doce en punto”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, und, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, en, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, in, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice, e, jedinice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice, y, jedinice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice i jedinice</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>nije moguće zapisati izlaz: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>nije moguće zapisati izlaz</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Nedovršeni glas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Ipak koristiti ovu mapu kao glas %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Ipak koristi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>Nas&amp;tavi snimanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Odusta&amp;ni</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mapa čije ime sadrži prijelom retka ne može se zadržati u datoteci postavki; najprije preimenujte mapu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mapa čije ime počinje ili završava razmakom ne može se zadržati u datoteci postavki; najprije preimenujte mapu.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>nečitljiva</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>prazna</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>okrnjena</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>frekvencija uzorkovanja %1 Hz ne može se reproducirati</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>nema kanala: nema se što reproducirati</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: reprodukcija ne podržava tu frekvenciju uzorkovanja</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n kanal: više nego što reprodukcija podržava</numerusform>
            <numerusform>%n kanala: više nego što reprodukcija podržava</numerusform>
            <numerusform>%n kanala: više nego što reprodukcija podržava</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>nije zvučna datoteka</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanal</numerusform>
            <numerusform>%n kanala</numerusform>
            <numerusform>%n kanala</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>nije obična datoteka: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>svaka minuta dana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>svaka minuta u satima %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>svaka minuta u satu %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minute %1 svakog sata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 svakog sata</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> i još 1 minuta</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> i još %n minuta</numerusform>
            <numerusform> i još %n minute</numerusform>
            <numerusform> i još %n minuta</numerusform>
        </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 holds nothing but silence</source>
        <translation>%1 sadrži samo tišinu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 je odrezana: datoteka završava prije kraja zvuka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 na početku ima %2 tišine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 na kraju ima %2 tišine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 traje %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zvuči %2 dB tiše od ostalih</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zvuči %2 dB glasnije od ostalih</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 ima format %2, a %n snimka ima format %3</numerusform>
            <numerusform>%1 ima format %2, a %n snimke imaju format %3</numerusform>
            <numerusform>%1 ima format %2, a %n snimki ima format %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 imaju format %2, a %n snimka ima format %3</numerusform>
            <numerusform>%1 imaju format %2, a %n snimke imaju format %3</numerusform>
            <numerusform>%1 imaju format %2, a %n snimki ima format %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>nema broja sati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>drugačiji broj sati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>nema riječi za sat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>nema broja minuta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>drugačiji broj minuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>nema riječi za minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>riječi koje ne odgovaraju vremenu</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Jezik: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Jezik: %1, iz %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1:</source>
        <extracomment>A label before its list (&quot;playable: 0.WAV 1.WAV ...&quot;), punctuated as the language does.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Obvezni zvukovi: %1 od %2 može se reproducirati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Neobvezni zvukovi: %1 od %2 može se reproducirati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>mogu se reproducirati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>ne mogu se reproducirati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>nedostaju</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Mapa glasa: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Mapu nije moguće pročitati.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Pogrešno izgovoreno: %n od 1440 minuta</numerusform>
            <numerusform>Pogrešno izgovoreno: %n od 1440 minuta</numerusform>
            <numerusform>Pogrešno izgovoreno: %n od 1440 minuta</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>ništa se ne čuje u %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>u %1 čuje se „%2”, a ne „%3”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>u %1 čuje se „%2”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Zvuk: ništa se ne ističe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Zvuk: 1 napomena</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Svaka minuta dana izgovara se potpuno i ispravno.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: naziv mape glasa je prazan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nije moguće pročitati mapu glasa %1</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvuk: %n napomena</numerusform>
            <numerusform>Zvuk: %n napomene</numerusform>
            <numerusform>Zvuk: %n napomena</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dana ne izgovara se ispravno.</numerusform>
            <numerusform>%n minute dana ne izgovaraju se ispravno.</numerusform>
            <numerusform>%n minuta dana ne izgovara se ispravno.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>ništa se ne čuje u %1 umjesto „%2”</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Glas %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sudjeluje</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Glas %1 je nepromijenjen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Glas %1 sada govori snimkama iz mape %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Sat koji radi nije odgovorio; glas %1 je nepromijenjen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Glas %1 govorit će snimkama iz mape %2 kad se sat pokrene.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 nije moguće pročitati; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, a ne datoteka; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 ne navodi jezik (Language= u [Voice]); glas se smatra hrvatskim</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 navodi jezik „%2”, koji Horavox ne poznaje; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 navodi jezik %2, koji Horavox još ne govori; glas se smatra hrvatskim</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>čuje se nakon svih ostalih brojeva minuta: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>čuje se nakon brojeva sati %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>čuje se nakon brojeva minuta %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(vaše završne riječi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(vaše vlastite riječi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (ili zvuk zvona)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>neobvezan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>neobvezan: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Nije moguće pisati u %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nije moguće zapisati %1 u %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>datoteku nije bilo moguće dovršiti</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>„%1” nije naziv zvuka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nema se što zapisati: snimka ne sadrži zvuk</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Nije moguće pročitati mapu %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 u %2 je %3, a ne snimka; ništa se ne mijenja</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>čuje se u %1 i još %n minutu: %2</numerusform>
            <numerusform>čuje se u %1 i još %n minute: %2</numerusform>
            <numerusform>čuje se u %1 i još %n minuta: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Mapu nije moguće pročitati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 napomena o zvuku.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n napomena o zvuku.</numerusform>
            <numerusform> %n napomene o zvuku.</numerusform>
            <numerusform> %n napomena o zvuku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>nedostaje %n obvezna snimka ili se ne može reproducirati; </numerusform>
            <numerusform>nedostaju %n obvezne snimke ili se ne mogu reproducirati; </numerusform>
            <numerusform>nedostaje %n obveznih snimki ili se ne mogu reproducirati; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n od 1440 minuta ne izgovara se ispravno.</numerusform>
            <numerusform>%n od 1440 minuta ne izgovaraju se ispravno.</numerusform>
            <numerusform>%n od 1440 minuta ne izgovara se ispravno.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Sve se izgovara ispravno: svaka minuta u danu potpuna je i točna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>nedostaje 1 obvezna snimka ili se ne može reproducirati; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Glas još nije gotov: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Provjera glasa - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Provjera glasa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Snimanje glasa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>nije moguće stvoriti mapu glasa %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Drugi snimač već snima u %1; najprije završite tu sesiju.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>zvučni modul nije upotrebljiv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>nema alata za glasove: %1</translation>
    </message>
</context>
</TS>
