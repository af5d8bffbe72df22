<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>horavox::AboutWindow</name>
    <message>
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
glasa. Za svaki glas treba napraviti WAV
datoteke s imenima prema njihovu sadržaju
- 0, 1, .., 9, 10, 11, ..., 20, 30, 40, 50.
Vrijeme se izgovara reprodukcijom svih
potrebnih wav datoteka. Ostali brojevi (21,
22, 23...) koristit će se ako postoje
odgovarajuće wav datoteke, što daje nešto
glatkiji izgovor. Osim toga, ako postoji
datoteka &apos;ispred.wav&apos;, ona će se reproducirati
prije vremena, pa je dobro u nju snimiti nešto
poput &apos;Sada je&apos;. Ako postoji datoteka
&apos;iza.wav&apos;, reproducirat će se nakon vremena.
Ako postoji datoteka &apos;kuku.wav&apos;, reproducirat
će se svaki puni sat. Ako postoji datoteka
&apos;ponoc.wav&apos;, onda će se u prvom satu nakon
ponoći datoteka &apos;0.wav&apos; zanemariti, reproducirat
će se minute, a zatim datoteka &apos;ponoc.wav&apos;,
pa u nju možete snimiti nešto poput &apos;Iza
ponoći&apos;. Za svaki glas treba napraviti
zasebnu mapu. Pri prvom pokretanju programa
napravit će se ini datoteka &apos;rivadado.ini&apos;.
Nju treba ručno urediti i upisati ispravne
putanje do datoteka s glasovima.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(putanja do prvog glasa)
Path2_Caption=(putanja do drugog glasa)
Path3_Caption=(putanja do trećeg glasa)</translation>
    </message>
    <message>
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
postoje, uključivanjem opcije &apos;Automatski&apos; u
skočnom izborniku desnog klika mišem program
će automatski mijenjati glas pri svakom
izgovaranju. Time se pomiče plavi gumb koji
pokazuje kojim će se glasom vrijeme izgovoriti
sljedeći put. Kvačica u gumbu određuje hoće li
se taj glas koristiti. Klizač s lijeve strane
određuje koliko često (u minutama) sat govori.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox je slobodan softver pod licencom GNU
General Public License, verzija 3 ili novija,
i dolazi bez ikakvog jamstva: nitko ne odgovara
za krivo izgovoreno vrijeme ni za bilo kakvu
štetu. Greške, glasovi i ideje dobrodošli su
na gornju adresu.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Ikona Horavoxa</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Prva (i vjerojatno zadnja) verzija</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Autori</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Razvijatelji Horavoxa, 2026.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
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
odaberite &quot;Snimanje glasa&quot; u izborniku
Horavox; &apos;horavox --check-voice&apos; (&quot;Provjera
glasa&quot;) kaže izgovara li se svako vrijeme
ispravno. Ako se mapa glasa još zove Path1,
Path2 ili Path3, a takve mape nema ondje gdje
je sat pokrenut, govori instalirani zadani
glas na jeziku radne površine (ili engleski):
share/horavox/voices pokraj bin ili XDG mape
podataka. Mapa koju postavite uvijek ima
prednost. Koji glas znače Path1 do Path3,
odlučuje se pri pokretanju sata: glas čija
mapa kasnije nestane šuti dok se ona ne vrati.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>&quot;Postavke...&quot; (Ctrl+,) u izborniku postavljaju
glasove, tihe sate i način ne smetaj. U tihim
satima statusni redak navodi prvo vrijeme nakon
njih; dok način ne smetaj radne površine drži
sat tihim, statusni redak kaže &quot;tiho: ne
smetaj&quot;.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nepoznata pogreška</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Sat</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Ovaj program daje se kakav jest, bez ikakvog jamstva.
Smijete ga slobodno dijeliti, cijelog i neizmijenjenog.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Upišite &apos;%1 --help&apos; za više podataka.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nije moguće pronaći osobnu mapu za unos automatskog pokretanja</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nije moguće ukloniti &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se više neće pokretati pri prijavi.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>nije moguće navesti program u &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nije moguće stvoriti &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nije moguće zapisati &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 će se pokretati pri prijavi (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet traži HH:MM-HH:MM ili off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet prima HH:MM-HH:MM (24 sata) ili off, a ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba su kraja jednaka; upotrijebite --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uporaba: %1 --check-voice MAPA [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opcije &apos;%1&apos; i &apos;%2&apos; ne mogu se koristiti zajedno</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>suvišan operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>opcija &apos;--autostart&apos; zahtijeva argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neispravan argument &apos;%1&apos; za &apos;--autostart&apos; (ispravno: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>opcija &apos;--only&apos; zahtijeva argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcija &apos;%1&apos; zahtijeva argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nepoznata opcija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neispravna opcija -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>opcija &apos;--only&apos; ide uz &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>opcija &apos;--record-voice&apos; treba radnu površinu (DISPLAY ili WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
Show the time and speak it aloud with recordings you made.

      --autostart=on|off  start the clock at every login, or no longer
                            (writes or removes %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  check the recordings in folder DIR:
                            every time of day spoken in full, and what would
                            sound bad; exit status 0 when all is spoken
                            right; without DIR, ask for the folder and show
                            the report in a window
      --language list     list the languages the clock speaks, code and name
      --quiet=FROM-TO|off  keep quiet by schedule daily from FROM to TO
                            (24-hour HH:MM, e.g. 22:00-07:00), or no longer;
                            a running clock follows at once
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

      --autostart=on|off  pokreće sat pri svakoj prijavi ili više ne
                            (piše ili uklanja %1.desktop u
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  provjerava snimke u mapi DIR:
                            je li svako doba dana izgovoreno cijelo i što bi
                            loše zvučalo; izlazni status 0 kad je sve
                            ispravno izgovoreno; bez DIR pita za mapu i
                            prikazuje izvještaj u prozoru
      --language list     ispisuje jezike kojima sat govori, kod i naziv
      --quiet=FROM-TO|off  šuti po rasporedu svaki dan od FROM do TO
                            (24-satni HH:MM, npr. 22:00-07:00) ili više ne;
                            sat koji radi odmah se ravna prema tome
      --record-voice [DIR] [--language LL] [--only NAMES]  snima vaš glas
                            u mapu DIR u prozoru, zvuk po zvuk, počevši od
                            prvog koji još nije snimljen; bez DIR pita za
                            mapu; LL (npr. de) je jezik glasa, upisan u
                            DIR/voice.ini; NAMES (npr. 30,sati) snima samo
                            te zvukove; završava izvještajem provjere i
                            njezinim izlaznim statusom
      --say HH:MM [--language LL | --voice DIR]  ispisuje riječi izgovorene
                            u HH:MM (24-satno): zadanim glasom na jeziku LL
                            ili snimkama mape DIR na njezinu jeziku; bez
                            obojeg zadanim glasom na jeziku radne površine
  -h, --help              prikazuje ovu pomoć i izlazi
      --version           ispisuje podatke o verziji i izlazi

Bez opcije pokreće sat; ako na ovom zaslonu jedan već radi, njegov prozor
dolazi u prvi plan.

Postavke se čuvaju u $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Mape glasova koje se još zovu Path1, Path2, Path3, a nisu pronađene u
trenutačnom direktoriju, govore instaliranim zadanim glasom na jeziku radne
površine (LC_ALL, LC_MESSAGES, LANG) ako sat govori taj jezik, inače engleski.
Jezik mape glasa navodi se u njezinoj voice.ini ([Voice] Language=de);
bez nje glas je hrvatski.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>opcija &apos;--say&apos; zahtijeva vrijeme, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say prima vrijeme HH:MM (00:00 do 23:59), a ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>opcija &apos;--language&apos; zahtijeva kod jezika ili list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>opcija &apos;--voice&apos; zahtijeva mapu</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; ne ide ni uz jednu drugu opciju</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>opcija &apos;--language&apos; ide uz &apos;--say&apos; ili &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>nepoznat jezik &quot;%1&quot; (&apos;--language list&apos; ih ispisuje)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: sat još ne govori tim jezikom (&apos;--language list&apos; ispisuje jezike)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>opcija &apos;--voice&apos; ide uz &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>nije moguće pročitati mapu glasa %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>nepoznat jezik &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>opcija &apos;--voice&apos; zahtijeva mapu, a ne prazno ime</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>opcija &apos;--record-voice&apos; zahtijeva mapu, a ne prazno ime</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogni</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Postavke...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Izlaz</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>Pri&amp;kaži</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nije moguće otvoriti zaslon (%1): radi li sesija radne površine?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nije postavljen</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Crna</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kestenjasta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Maslinasta</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Tamnoplava</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ljubičasta</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Tirkizna</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Siva</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrna</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Crvena</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Svijetlozelena</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žuta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Plava</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksija</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cijan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bijela</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Obično</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Podebljani kurziv</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podcrtano</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>P&amp;recrtano</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekti</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Boja:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Primjer</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Veličina:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Tekst prozora</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Razmak govora</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>svakih %1 minuta</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>hrvatski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>engleski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>njemački</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>španjolski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>talijanski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>nizozemski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>poljski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>češki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>slovenski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>srpski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrajinski</translation>
    </message>
</context>
<context>
    <name>horavox::MainWindow</name>
    <message>
        <source>Horavox...</source>
        <translation>Horavox...</translation>
    </message>
    <message>
        <source>Click the right button...</source>
        <translation>Kliknite desnom tipkom...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Ovdje se podešava koliko često govorim</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;koliko je sati?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknite ovdje i nešto ću vam reći :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>Koliko je &amp;sati?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Tihi sati isključeni</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Tihi sati %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Snimanje glasa - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obavezna</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Razina ulaza</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Snimi</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Razmaknica</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Za&amp;drži</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ponov&amp;i</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Poslušaj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Natrag</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Lijevo ili B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Da&amp;lje</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Desno ili N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Zavr&amp;ši</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Spremljeno. P je pušta, razmaknica snima ponovno, N ide dalje.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Pritisnite razmaknicu, zatim to izgovorite.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Čekam govor: izgovorite sada.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Snimanje...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Snimka je gotova: Enter je zadržava, P je pušta, R snima ponovno.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Ništa se ne čuje. Pritisnite razmaknicu za novi pokušaj.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Snimanje je završeno.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Zvuk %1 od %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, snimljeno obaveznih: %1 od %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Recite: „%1”</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obavezna</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Neobavezna</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Recite: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>neobavezna</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zaustavi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Snimanje nije moguće: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Snimanje je prekinuto: zvučni ulaz je zakazao. Je li mikrofon priključen i radi li zvučni poslužitelj?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Snimka je predugačka; poslušajte je prije nego što je zadržite.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Spremanje nije moguće: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Spremljeno: %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Koristi kao glas &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Koristi kao glas %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jezik:</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>The voice is now in %1.</source>
        <translation>Jezik glasa sada je %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>nepostojeća stavka</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>petlja poveznica</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>poveznica koja ne vodi nikamo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>utičnica</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>uređaj</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>datoteka</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nešto što nije datoteka</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Provjera glasa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Svakih %1 min, tiho: ne smetaj</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Svakih %1 min, tiho cijeli dan</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Svakih %1 min, sljedeće u  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nije moguće pisati u %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nije moguće pronaći osobnu mapu pa se datoteka postavki ne može zapisati</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nije moguće pronaći osobnu mapu pa se postavke niti čitaju niti spremaju.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nije moguće pročitati %1: %2. Postavke ostaju kakve jesu; promjene napravljene sada neće se spremiti.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Ova mapa trenutno ne postoji; svejedno se može zadržati.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Ovo je datoteka, a ne mapa.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Ovu mapu nije moguće pročitati.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Postavke Horavoxa</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Glasovi</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Glas &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatska promjena glasa: sljedeći glas nakon svake rečenice</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Automatska promjena glasa</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Tišina</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Tihi sati</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Tihi sati</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Tiho od</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Tiho do</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;od</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;do</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Tiho dok je uključen način ne &amp;smetaj radne površine</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Tiho dok je uključen način ne smetaj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primijeni</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Odusta&amp;ni</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Mapa glasa %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>instalirani glas</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pr&amp;egledaj...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Odaberi mapu glasa %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Sudjeluje u promjeni &amp;glasa</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sudjeluje</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Pos&amp;lušaj</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Poslušaj glas %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Detal&amp;ji...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Detalji provjere glasa %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Sn&amp;imi...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Snimi glas %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Provjera glasa %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Provjeravam...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Mapa glasa %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Provjera glasa nije dostupna: alati za glasove nisu instalirani.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Provjera glasa - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Jezik glasa %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>ništa se ne čuje u %1</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 čuje se kao „%2”</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Mapa se ne može pročitati</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Svaka minuta dana izgovara se ispravno</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>nedostaje 1 snimka: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>nedostaje %n snimka: %1</numerusform>
            <numerusform>nedostaju %n snimke: %1</numerusform>
            <numerusform>nedostaje %n snimki: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta izgovorena pogrešno: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>kratak signal u svaki puni sat</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uvod prije svake najave vremena; riječi po želji</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>završetak nakon svake najave vremena; riječi po želji</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>izgovara se u 00:00 umjesto sata</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>izgovara se u 12:00 umjesto sata</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>izgovara se nakon sata u svaki puni sat</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>broj sati i riječ za sat u jednoj snimci</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>broj minuta i riječ za minute u jednoj snimci</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>izgovara se nakon minuta u prvom satu nakon ponoći; uz ovu snimku 00:xx izgovara se bez sata</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>jedan ispred &quot;Uhr&quot; i ispred &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>u ženskom rodu, kao heure i minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>broj sati i riječ za sat u jednoj snimci, s vezanim izgovorom: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>izgovara se u 00:00 umjesto &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>izgovara se u 12:00 umjesto &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>izgovara se u 00:00 umjesto &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>izgovara se u 12:00 umjesto &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>izgovara se u 00:00 umjesto &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>izgovara se u 12:00 umjesto &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, und, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, en, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>izgovara se u cjelini, a ne kao jedinice, in, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice, e, jedinice</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice, y, jedinice</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>izgovara se u cjelini, a ne kao desetice i jedinice</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nije moguće zapisati izlaz: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>nije moguće zapisati izlaz</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mapa čije ime sadrži prijelom retka ne može se zadržati u datoteci postavki; najprije preimenujte mapu.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mapa čije ime počinje ili završava razmakom ne može se zadržati u datoteci postavki; najprije preimenujte mapu.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nečitljiva</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazna</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>okrnjena</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>frekvencija uzorkovanja %1 Hz ne može se reproducirati</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>reprodukcija ne podržava frekvenciju %1 Hz</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>nema kanala: nema se što reproducirati</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 kanala: više nego što reprodukcija podržava</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>nije zvučna datoteka</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>nije obična datoteka: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>svaka minuta dana</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>svaka minuta u satima %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>svaka minuta u satu %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minute %1 svakog sata</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 svakog sata</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> i još 1 minuta</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> i još %n minuta</numerusform>
            <numerusform> i još %n minute</numerusform>
            <numerusform> i još %n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 sadrži samo tišinu</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 je odrezana: datoteka završava prije kraja zvuka</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 na početku ima %2 tišine</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 na kraju ima %2 tišine</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 traje %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zvuči %2 dB tiše od ostalih</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zvuči %2 dB glasnije od ostalih</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 ima format %2, a najviše snimki (%3) ima format %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 imaju format %2, a najviše snimki (%3) ima format %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>nema broja sati</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>drugačiji broj sati</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>nema riječi za sat</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>nema broja minuta</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>drugačiji broj minuta</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>nema riječi za minute</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>riječi koje ne odgovaraju vremenu</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Jezik: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Jezik: %1, iz %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Obavezni zvukovi: %1 od %2 može se reproducirati</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Neobavezni zvukovi: %1 od %2 može se reproducirati</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>mogu se reproducirati</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>ne mogu se reproducirati</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nedostaju</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Mapa glasa: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Mapu nije moguće pročitati.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Pogrešno izgovoreno: %1 od 1440 minuta</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>ništa se ne čuje u %1</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 čuje se kao „%2”, a ne „%3”</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 čuje se kao „%2”</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Zvuk: ništa se ne ističe</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Zvuk: 1 napomena</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Svaka minuta dana izgovara se potpuno i ispravno.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: naziv mape glasa je prazan</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nije moguće pročitati mapu glasa %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvuk: %n napomena</numerusform>
            <numerusform>Zvuk: %n napomene</numerusform>
            <numerusform>Zvuk: %n napomena</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dana ne izgovara se ispravno.</numerusform>
            <numerusform>%n minute dana ne izgovaraju se ispravno.</numerusform>
            <numerusform>%n minuta dana ne izgovara se ispravno.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>ništa se ne čuje u %1 umjesto „%2”</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Glas %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sudjeluje</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Glas %1 sata sada govori iz %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Pokrenuti sat nije odgovorio; glas %1 je nepromijenjen.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Glas %1 govorit će iz %2 kad se sat pokrene.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Glas %1 je nepromijenjen.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 nije moguće pročitati; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 ne navodi jezik (Language= u [Voice]); glas se smatra hrvatskim</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 navodi jezik &quot;%2&quot;, koji Horavox ne poznaje; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 navodi jezik %2, koji Horavox još ne govori; glas se smatra hrvatskim</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, a ne datoteka; glas se smatra hrvatskim</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>čuje se nakon broja sati %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>čuje se nakon svih ostalih brojeva minuta: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>čuje se nakon broja minuta %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(vaše završne riječi)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(vaše vlastite riječi)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (ili zvuk zvona)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>neobavezna</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>neobavezna: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Nije moguće pisati u %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nije moguće zapisati %1 u %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>datoteku nije bilo moguće dovršiti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; nije naziv zvuka</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nema se što zapisati: snimka ne sadrži zvuk</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Nije moguće pročitati mapu %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 u %2 je %3, a ne snimka; ništa se ne mijenja</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Mapu nije moguće pročitati.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 napomena o zvuku.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Napomena o zvuku: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Sve se izgovara ispravno: svaka minuta u danu potpuna je i točna.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>nedostaje 1 obavezna snimka ili se ne može reproducirati; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>obaveznih snimki koje nedostaju ili se ne mogu reproducirati: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Još ne: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 od 1440 minuta ne izgovara se ispravno.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Provjera glasa - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Provjera glasa</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Snimanje glasa</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>nije moguće stvoriti mapu glasa %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Drugi snimač već snima u %1; najprije završite tu sesiju.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>zvučni modul nije upotrebljiv</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>nema alata za glas: %1</translation>
    </message>
</context>
</TS>
