<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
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
        <translation>To je preprost program, ki prikazuje in
izgovarja čas z vnaprej posnetim glasom.
Posnamete in uporabljate lahko tri različne
glasove. Za vsak glas je treba ustvariti
datoteke WAV z imeni, ki ustrezajo njihovi
vsebini - 0, 1, .., 9, 10, 11, ..., 20, 30,
40, 50. Čas se izgovori s predvajanjem vseh
potrebnih datotek wav. Druga števila (21, 22,
23...) bodo uporabljena, če obstajajo
ustrezne datoteke wav, kar da nekoliko bolj
tekočo izgovorjavo. Poleg tega: če obstaja
datoteka &apos;ispred.wav&apos;, se predvaja pred časom,
zato je dobro vanjo posneti nekaj takega kot
»Zdaj je«. Če obstaja datoteka &apos;iza.wav&apos;, se
predvaja po času. Če obstaja datoteka
&apos;kuku.wav&apos;, se predvaja ob vsaki polni uri. Če
obstaja datoteka &apos;ponoc.wav&apos;, se v prvi uri po
polnoči datoteka &apos;0.wav&apos; izpusti, predvajajo
se minute in nato datoteka &apos;ponoc.wav&apos;, tako
da lahko vanjo posnamete nekaj takega kot »Po
polnoči«. Za vsak glas je treba ustvariti
ločeno mapo. Ob prvem zagonu programa se
ustvari datoteka ini &apos;rivadado.ini&apos;. Treba jo
je ročno urediti in vpisati pravilne poti do
datotek z glasovi.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(pot do prvega glasu)
Path2_Caption=(pot do drugega glasu)
Path3_Caption=(pot do tretjega glasu)</translation>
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
        <translation>Ni nujno, da druga in tretja pot obstajata.
Če obstajata, bo program ob izbiri možnosti
»Samodejno« v meniju desnega klika miške ob
vsakem govorjenju samodejno zamenjal glas.
To premakne modri gumb, ki kaže, s katerim
glasom bo čas izgovorjen naslednjič.
Potrditveno polje v gumbu določa, ali bo glas
uporabljen ali ne. Drsnik na levi določa, kako
pogosto (v minutah) ura govori.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox je prosto programje pod licenco GNU
General Public License, različica 3 ali
novejša, in je brez kakršnega koli jamstva:
nihče ne odgovarja za napačno izgovorjen čas
ali kakršno koli škodo. Napake, glasovi in
zamisli so dobrodošli na zgornjem naslovu.</translation>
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
        <translation>Prva (in verjetno zadnja) različica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Avtorji</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Razvijalci Horavoxa, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Pomoč</translation>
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
        <translation>Tipke: Menu ali Shift+F10 odpre meni,
Ctrl+1, 2, 3 pa izberejo glas. Za snemanje
lastnega glasu zaženite &apos;horavox
--record-voice&apos; ali izberite »Posnemi glas«
v meniju vnosa Horavox; &apos;horavox
--check-voice&apos; (»Preveri glas«) pove, ali je
vsak čas izgovorjen pravilno. Če se mapa glasu
še vedno imenuje Path1, Path2 ali Path3 in
take mape ni tam, kjer je bila ura zagnana,
govori nameščeni privzeti glas v jeziku
namizja (ali v angleščini): share/horavox/voices
poleg bin ali podatkovne mape XDG. Mapa, ki jo
nastavite, ima vedno prednost. Kateri glas
pomenijo Path1 do Path3, se odloči ob zagonu
ure: glas, čigar mapa kasneje izgine, molči,
dokler se mapa ne vrne.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>Ukaz »Nastavitve...« (Ctrl+,) v meniju nastavi
glasove, tihe ure in način »Ne moti«. V tihih
urah vrstica stanja navede prvi čas govora po
njih; dokler način »Ne moti« namizja ohranja
uro tiho, vrstica stanja kaže »tiho: ne moti«.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Ura</translation>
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
        <translation>Uporaba: %1 [MOŽNOST]...
Prikazuje čas in ga izgovarja na glas z vašimi lastnimi posnetki.

      --autostart=on|off  vklopi (on) ali izklopi (off) zagon ure ob
                            vsaki prijavi (zapiše ali odstrani %1.desktop v
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  preveri posnetke v mapi DIR: ali je
                            vsak čas dneva izgovorjen v celoti in kaj bi
                            zvenelo slabo; izhodno stanje 0, ko je vse
                            pravilno izgovorjeno; brez DIR vpraša za mapo
                            in pokaže poročilo v oknu
      --language list     izpiše jezike, v katerih ura govori (kodo in ime)
      --quiet=FROM-TO|off  po urniku vsak dan molči od FROM do TO
                            (24-urni zapis HH:MM, npr. 22:00-07:00) ali
                            izklopi tihe ure (off); ura, ki teče, spremembo
                            takoj upošteva
      --record-voice [DIR] [--language LL] [--only NAMES]  posname vaš
                            glas v mapo DIR v oknu, zvok za zvokom, od
                            prvega še neposnetega; brez DIR vpraša za mapo;
                            LL (npr. de) je jezik glasu, zapisan v
                            DIR/voice.ini; NAMES (npr. 30,sati) posname le
                            te zvoke; konča s poročilom preverjanja in
                            njegovim izhodnim stanjem
      --say HH:MM [--language LL | --voice DIR]  izpiše besede, izrečene
                            ob HH:MM (24-urni zapis): s privzetim glasom v
                            jeziku LL ali s posnetki mape DIR v njenem
                            jeziku; brez teh dveh možnosti s privzetim
                            glasom jezika namizja
  -h, --help              prikaže to pomoč in konča
      --version           izpiše podatke o različici in konča

Brez možnosti zažene uro; če na tem zaslonu ura že teče, namesto tega
prinese njeno okno v ospredje.

Nastavitve so shranjene v $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Mape glasov, ki se še imenujejo Path1, Path2, Path3 in jih ni v trenutni
mapi, govorijo z nameščenim privzetim glasom v jeziku namizja (LC_ALL,
LC_MESSAGES, LANG), če ura ta jezik govori, sicer v angleščini.
Jezik mape glasu je naveden v njeni datoteki voice.ini ([Voice] Language=de);
brez nje je glas hrvaški.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Za več podatkov poskusite &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>domače mape za vnos samodejnega zagona ni mogoče najti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; ni mogoče odstraniti: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se ob prijavi ne bo več zagnal.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>programa ni mogoče navesti v &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>&apos;%1&apos; ni mogoče ustvariti</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 se bo zagnal ob prijavi (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet zahteva HH:MM-HH:MM ali off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet sprejme HH:MM-HH:MM (24-urni zapis) ali off, ne »%1«</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba konca sta enaka; uporabite --quiet off</translation>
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
        <translation>možnosti &apos;%1&apos; in &apos;%2&apos; ni mogoče uporabiti skupaj</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>odvečen operand &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>možnost &apos;--autostart&apos; zahteva argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neveljaven argument &apos;%1&apos; za &apos;--autostart&apos; (veljavni vrednosti: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>možnost &apos;--voice&apos; zahteva mapo, ne praznega imena</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>možnost &apos;--only&apos; zahteva argument</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>možnost &apos;%1&apos; zahteva argument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>neprepoznana možnost &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neveljavna možnost -- &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>možnost &apos;--record-voice&apos; zahteva mapo, ne praznega imena</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>možnost &apos;--only&apos; se uporablja le z &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>možnost &apos;--record-voice&apos; potrebuje namizje (DISPLAY ali WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>možnost &apos;--say&apos; zahteva čas, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenca GPLv3+: GNU GPL različica 3 ali novejša &lt;https://gnu.org/licenses/gpl.html&gt;.
To je prosto programje: lahko ga spreminjate in razširjate.
NI NOBENEGA JAMSTVA, v obsegu, ki ga dopušča zakon.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say sprejme čas HH:MM (od 00:00 do 23:59), ne »%1«</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>možnost &apos;--language&apos; zahteva kodo jezika ali list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>možnost &apos;--voice&apos; zahteva mapo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; se ne uporablja z nobeno drugo možnostjo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>možnost &apos;--language&apos; se uporablja le s &apos;--say&apos; ali z &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>neznan jezik »%1« (&apos;--language list&apos; jih izpiše)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: v tem jeziku ura še ne govori (&apos;--language list&apos; izpiše jezike)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>možnost &apos;--voice&apos; se uporablja le s &apos;--say&apos;</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>v mapi glasu manjkajo posnetki: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>mape glasu %1 ni mogoče prebrati</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>neznan jezik »%1«</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Pisava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Nastavitve...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Končaj</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Prikaži</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>zaslona ni mogoče odpreti (%1): ali teče seja namizja?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ni nastavljen</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Črna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kostanjeva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olivno zelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Mornarsko modra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Vijolična</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Modrozelena</translation>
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
        <translation>Rdeča</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limetno zelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Rumena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Modra</translation>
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
        <translation>Bela</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Navadno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Krepko ležeče</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>Pod&amp;črtano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>P&amp;rečrtano</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Učinki</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Pisava:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Slog:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Besedilo okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Razmik med napovedmi časa</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>vsakih %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>hrvaščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>angleščina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>nemščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francoščina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>španščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>italijanščina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portugalščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>nizozemščina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>poljščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>češčina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>slovenščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>srbščina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>ruščina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ukrajinščina</translation>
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
        <translation>Kliknite z desnim gumbom miške...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Tu se nastavi, kako pogosto govorim</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;koliko je ura?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknite tukaj in nekaj vam povem :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>Koliko je &amp;ura?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Tihe ure izklopljene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Tihe ure %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Posnemi glas - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>obvezen</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Raven vhodnega signala</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Snemaj</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Preslednica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Obdrži</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>Pre&amp;dvajaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Nazaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Puščica levo ali B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>Nap&amp;rej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Puščica desno ali N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Shranjeno. P predvaja, preslednica posname znova, N nadaljuje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Pritisnite preslednico, nato to izgovorite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Čakam na govor: izgovorite zdaj.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Snemanje...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Posnetek pripravljen: Enter ga obdrži, P predvaja, R posname znova.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nič ni bilo slišati. Pritisnite preslednico za nov poskus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>Snemanje je končano.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Zvok %1 od %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, posnetih obveznih: %1 od %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Recite: »%1«</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Obvezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Neobvezen</translation>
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
        <translation>neobvezen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Ustavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Snemanje ni mogoče: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Snemanje ustavljeno: zvočni vhod je odpovedal. Ali je mikrofon priključen in ali teče zvočni strežnik?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Posnetek je predolg; poslušajte ga, preden ga obdržite.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Shranjevanje ni mogoče: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>Shranjeno: %1.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Uporabi kot glas &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Uporabi kot glas %1</translation>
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
        <translation>Jezik glasu je zdaj %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>neobstoječ vnos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>zanka povezav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>povezava, ki ne kaže nikamor</translation>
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
        <translation>vtičnica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>naprava</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>datoteka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>nekaj, kar ni datoteka</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Preverjanje glasu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Vsakih %1 min, tiho: ne moti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Vsakih %1 min, ves dan tiho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Vsakih %1 min, nato ob  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>V %1 ni mogoče pisati</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Domače mape ni mogoče najti, zato datoteke z nastavitvami ni mogoče zapisati</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Domače mape ni mogoče najti, zato se nastavitve ne berejo in ne shranjujejo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>%1 ni mogoče prebrati: %2. Nastavitve ostanejo, kot so; zdaj narejene spremembe se ne shranijo.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>To je datoteka, ne mapa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Te mape ni mogoče prebrati.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Nastavitve Horavoxa</translation>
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
        <translation>&amp;Samodejna menjava glasu: po vsakem stavku naslednji glas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Samodejna menjava glasu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Tišina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Tihe ure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Tihe ure</translation>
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
        <translation>o&amp;d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>d&amp;o</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Tiho, dokler je na namizju vklopljen način »&amp;Ne moti«</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Tiho, dokler je vklopljen način »Ne moti«</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>V &amp;redu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>&amp;Uporabi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Prekliči</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Mapa glasu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>nameščeni glas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Pre&amp;brskaj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Izberi mapo glasu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Sodeluje pri menjavi &amp;glasu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sodeluje</translation>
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
        <translation>Podrobnost&amp;i...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Podrobnosti preverjanja glasu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Posn&amp;emi...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Posnemi glas %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Preverjanje glasu %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Preverjanje...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Mapa glasu %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Preverjanje glasu ni na voljo: orodja za glasove niso nameščena.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Preverjanje glasu - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Jezik glasu %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>ob %1 se nič ne sliši</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Ta mapa zdaj ne obstaja; vseeno jo lahko obdržite.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>ob %1 se sliši »%2«</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Mape ni mogoče prebrati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Vsaka minuta dneva je izgovorjena pravilno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>Manjka 1 posnetek: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>Manjka %n posnetek: %1</numerusform>
            <numerusform>Manjkata %n posnetka: %1</numerusform>
            <numerusform>Manjkajo %n posnetki: %1</numerusform>
            <numerusform>Manjka %n posnetkov: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta je izgovorjena napačno: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuta je izgovorjena napačno: %1</numerusform>
            <numerusform>%n minuti sta izgovorjeni napačno: %1</numerusform>
            <numerusform>%n minute so izgovorjene napačno: %1</numerusform>
            <numerusform>%n minut je izgovorjenih napačno: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>kratek signal ob vsaki polni uri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uvod pred vsako napovedjo časa; poljubne besede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>zaključek po vsaki napovedi časa; poljubne besede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>izgovori se ob 00:00 namesto števila ur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>izgovori se ob 12:00 namesto števila ur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>ob vsaki polni uri se izgovori za številom ur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>število ur in beseda za uro v enem posnetku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>število minut in beseda za minute v enem posnetku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>izgovori se za minutami v prvi uri po polnoči; s tem posnetkom se 00:xx izgovori brez števila ur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>ena pred »Uhr« in pred »und«: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>v ženskem spolu, kot heure in minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>število ur in beseda za uro v enem posnetku, z vezavo: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>izgovori se ob 00:00 namesto »zéro heure«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>izgovori se ob 12:00 namesto »douze heures«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>izgovori se ob 00:00 namesto »São zero horas«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>izgovori se ob 12:00 namesto »São doze horas«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>izgovori se ob 00:00 namesto »Son las cero en punto«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>izgovori se ob 12:00 namesto »Son las doce en punto«</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>izgovori se v celoti, ne kot enice, und, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>izgovori se v celoti, ne kot enice, en, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>izgovori se v celoti, ne kot enice, in, desetice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>izgovori se v celoti, ne kot desetice, e, enice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>izgovori se v celoti, ne kot desetice, y, enice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>izgovori se v celoti, ne kot desetice in enice</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>izhoda ni mogoče zapisati: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>izhoda ni mogoče zapisati</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Nedokončan glas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Želite to mapo vseeno uporabiti kot glas %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Vseeno uporabi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>&amp;Nadaljuj snemanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Prekliči</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mape, katere ime vsebuje prelom vrstice, ni mogoče shraniti v datoteko nastavitev; najprej preimenujte mapo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mape, katere ime se začne ali konča s presledkom, ni mogoče shraniti v datoteko nastavitev; najprej preimenujte mapo.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>ni navadna datoteka</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>neberljiva</translation>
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
        <translation>frekvence vzorčenja %1 Hz ni mogoče predvajati</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>ni kanalov: ni česa predvajati</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: predvajalnik ne podpira te frekvence vzorčenja</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n kanal: več, kot jih predvajalnik podpira</numerusform>
            <numerusform>%n kanala: več, kot jih predvajalnik podpira</numerusform>
            <numerusform>%n kanali: več, kot jih predvajalnik podpira</numerusform>
            <numerusform>%n kanalov: več, kot jih predvajalnik podpira</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>ni zvočna datoteka</translation>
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
            <numerusform>%n kanali</numerusform>
            <numerusform>%n kanalov</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>ni navadna datoteka: %1</translation>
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
        <translation>vsaka minuta dneva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>vsaka minuta v urah %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>vsaka minuta v uri %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minute %1 vsake ure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 vsake ure</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> in še 1 minuta</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> in še %n minuta</numerusform>
            <numerusform> in še %n minuti</numerusform>
            <numerusform> in še %n minute</numerusform>
            <numerusform> in še %n minut</numerusform>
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
        <translation>%1 vsebuje samo tišino</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 je odrezana: datoteka se konča pred koncem zvoka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 ima na začetku %2 tišine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 ima na koncu %2 tišine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 traja %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zveni %2 dB tiše od drugih</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zveni %2 dB glasneje od drugih</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 ima format %2, %n posnetek pa ima format %3</numerusform>
            <numerusform>%1 ima format %2, %n posnetka pa imata format %3</numerusform>
            <numerusform>%1 ima format %2, %n posnetki pa imajo format %3</numerusform>
            <numerusform>%1 ima format %2, %n posnetkov pa ima format %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1: format %2, %n posnetek pa ima format %3</numerusform>
            <numerusform>%1: format %2, %n posnetka pa imata format %3</numerusform>
            <numerusform>%1: format %2, %n posnetki pa imajo format %3</numerusform>
            <numerusform>%1: format %2, %n posnetkov pa ima format %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>ni števila ur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>drugačno število ur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>ni besede za uro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>ni števila minut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>drugačno število minut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>ni besede za minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>besede, ki ne ustrezajo času</translation>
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
        <translation>Obvezni zvoki: predvajljivih %1 od %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Neobvezni zvoki: predvajljivih %1 od %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>predvajljivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>nepredvajljivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>manjkajo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Mapa glasu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Mape ni mogoče prebrati.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Napačno izgovorjeno: %n od 1440 minut</numerusform>
            <numerusform>Napačno izgovorjeno: %n od 1440 minut</numerusform>
            <numerusform>Napačno izgovorjeno: %n od 1440 minut</numerusform>
            <numerusform>Napačno izgovorjeno: %n od 1440 minut</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>ob %1 se nič ne sliši</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>ob %1 se sliši »%2«, ne »%3«</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>ob %1 se sliši »%2«</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Zvok: nič ne izstopa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Zvok: 1 opomba</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Vsaka minuta dneva je izgovorjena v celoti in pravilno.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: ime mape glasu je prazno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: mape glasu %1 ni mogoče prebrati</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvok: %n opomba</numerusform>
            <numerusform>Zvok: %n opombi</numerusform>
            <numerusform>Zvok: %n opombe</numerusform>
            <numerusform>Zvok: %n opomb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dneva ni izgovorjena pravilno.</numerusform>
            <numerusform>%n minuti dneva nista izgovorjeni pravilno.</numerusform>
            <numerusform>%n minute dneva niso izgovorjene pravilno.</numerusform>
            <numerusform>%n minut dneva ni izgovorjenih pravilno.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>ob %1 se nič ne sliši namesto »%2«</translation>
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
        <translation>Glas %1 sodeluje</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Glas %1 ostaja nespremenjen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Glas %1 zdaj govori s posnetki iz mape %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Ura, ki teče, ni odgovorila; glas %1 ostaja nespremenjen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Glas %1 bo govoril s posnetki iz mape %2, ko se ura zažene.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 ni mogoče prebrati; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, ne datoteka; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 ne navaja jezika (Language= v [Voice]); glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 navaja jezik »%2«, ki ga Horavox ne pozna; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 navaja jezik %2, ki ga Horavox še ne govori; glas se obravnava kot hrvaški</translation>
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
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>sliši se za vsemi drugimi števili minut: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>sliši se za števili ur %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>sliši se za števili minut %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(vaše zaključne besede)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(vaše lastne besede)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (ali zvok zvonca)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>neobvezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>neobvezen: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>V %1 ni mogoče pisati: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>%1 ni mogoče zapisati v %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>datoteke ni bilo mogoče dokončati</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>»%1« ni ime zvoka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Ni česa zapisati: posnetek ne vsebuje zvoka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Mape %1 ni mogoče prebrati</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 v %2 je %3, ne posnetek; nič se ne spremeni</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>sliši se ob %1 in še v %n minuti: %2</numerusform>
            <numerusform>sliši se ob %1 in še v %n minutah: %2</numerusform>
            <numerusform>sliši se ob %1 in še v %n minutah: %2</numerusform>
            <numerusform>sliši se ob %1 in še v %n minutah: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Mape ni mogoče prebrati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 opomba o zvoku.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n opomba o zvoku.</numerusform>
            <numerusform> %n opombi o zvoku.</numerusform>
            <numerusform> %n opombe o zvoku.</numerusform>
            <numerusform> %n opomb o zvoku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n obvezni posnetek manjka ali ga ni mogoče predvajati; </numerusform>
            <numerusform>%n obvezna posnetka manjkata ali ju ni mogoče predvajati; </numerusform>
            <numerusform>%n obvezni posnetki manjkajo ali jih ni mogoče predvajati; </numerusform>
            <numerusform>%n obveznih posnetkov manjka ali jih ni mogoče predvajati; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n od 1440 minut ni izgovorjena pravilno.</numerusform>
            <numerusform>%n od 1440 minut nista izgovorjeni pravilno.</numerusform>
            <numerusform>%n od 1440 minut niso izgovorjene pravilno.</numerusform>
            <numerusform>%n od 1440 minut ni izgovorjenih pravilno.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Vse je izgovorjeno pravilno: vsaka minuta dneva je popolna in pravilna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 obvezni posnetek manjka ali ga ni mogoče predvajati; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Glas še ni dokončan: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Preverjanje glasu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Preveri glas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Posnemi glas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>mape glasu %1 ni mogoče ustvariti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Drug snemalnik že snema v %1; najprej končajte tisto sejo.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>zvočnega modula ni mogoče uporabiti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>ni orodij za glasove: %1</translation>
    </message>
</context>
</TS>
