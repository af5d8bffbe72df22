<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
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
&apos;Zdaj je&apos;. Če obstaja datoteka &apos;iza.wav&apos;, se
predvaja po času. Če obstaja datoteka
&apos;kuku.wav&apos;, se predvaja ob vsaki polni uri. Če
obstaja datoteka &apos;ponoc.wav&apos;, se v prvi uri po
polnoči datoteka &apos;0.wav&apos; izpusti, predvajajo
se minute in nato datoteka &apos;ponoc.wav&apos;, tako
da lahko vanjo posnamete nekaj takega kot &apos;Po
polnoči&apos;. Za vsak glas je treba ustvariti
ločeno mapo. Ob prvem zagonu programa se
ustvari datoteka ini &apos;rivadado.ini&apos;. Treba jo
je ročno urediti in vpisati pravilne poti do
datotek z glasovi.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(pot do prvega glasu)
Path2_Caption=(pot do drugega glasu)
Path3_Caption=(pot do tretjega glasu)</translation>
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
        <translation>Druga in tretja pot morda ne obstajata. Če
obstajata, bo program ob izbiri možnosti
&apos;Samodejno&apos; v pojavnem meniju desnega klika
miške ob vsakem govorjenju samodejno zamenjal
glas. To premakne modri gumb, ki kaže, s
katerim glasom bo čas izgovorjen naslednjič.
Potrditveno polje v gumbu določa, ali bo glas
uporabljen ali ne. Drsnik na levi določa, kako
pogosto (v minutah) ura govori.</translation>
    </message>
    <message>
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
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Ikona Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Prva (in verjetno zadnja) različica</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Avtorji</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Razvijalci Horavoxa, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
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
        <translation>Tipke: Menu ali Shift+F10 odpre meni,
Ctrl+1, 2, 3 pa izberejo glas. Za snemanje
lastnega glasu zaženite &apos;horavox
--record-voice&apos; ali izberite &quot;Posnemi glas&quot;
v meniju programa Horavox; &apos;horavox
--check-voice&apos; (&quot;Preveri glas&quot;) pove, ali je
vsak čas izgovorjen pravilno. Če se mapa glasu
še vedno imenuje Path1, Path2 ali Path3 in
take mape ni tam, kjer je bila ura zagnana,
govori nameščeni privzeti glas v jeziku
namizja (ali angleško): share/horavox/voices
poleg bin ali podatkovne mape XDG. Mapa, ki jo
nastavite, ima vedno prednost. Kateri glas
pomenijo Path1 do Path3, se odloči ob zagonu
ure: mapa, ki kasneje izgine, pusti svoj glas
tiho, dokler se ne vrne.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>»Nastavitve...« (Ctrl+,) v meniju nastavi
glasove, tihe ure in način ne moti. V tihih urah
vrstica stanja navede prvi čas po njih; dokler
način ne moti namizja ohranja uro tiho, vrstica
stanja kaže »tiho: ne moti«.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Ura</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Ta program je na voljo tak, kakršen je, brez kakršnega koli jamstva.
Prosto ga lahko delite naprej, celega in nespremenjenega.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Za več podatkov poskusite &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>domače mape za vnos samodejnega zagona ni mogoče najti</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; ni mogoče odstraniti: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se ob prijavi ne bo več zagnal.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>programa ni mogoče navesti v &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>&apos;%1&apos; ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 se bo zagnal ob prijavi (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet zahteva HH:MM-HH:MM ali off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet sprejme HH:MM-HH:MM (24 ur) ali off, ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba konca sta enaka; uporabite --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uporaba: %1 --check-voice MAPA [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>možnosti &apos;%1&apos; in &apos;%2&apos; ni mogoče uporabiti skupaj</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>odvečen operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>možnost &apos;--autostart&apos; zahteva argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neveljaven argument &apos;%1&apos; za &apos;--autostart&apos; (veljavna: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>možnost &apos;--only&apos; zahteva argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>možnost &apos;%1&apos; zahteva argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>neprepoznana možnost &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neveljavna možnost -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>možnost &apos;--only&apos; sodi k &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>možnost &apos;--record-voice&apos; potrebuje namizje (DISPLAY ali WAYLAND_DISPLAY)</translation>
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
        <translation>Uporaba: %1 [MOŽNOST]...
Prikazuje čas in ga izgovarja na glas z vašimi lastnimi posnetki.

      --autostart=on|off  zaganjati uro ob vsaki prijavi ali ne več
                            (zapiše ali odstrani %1.desktop v
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  preveri posnetke v mapi DIR: vsak čas
                            dneva izgovorjen v celoti in kaj bi zvenelo
                            slabo; izhodno stanje 0, ko je vse pravilno
                            izgovorjeno; brez DIR vpraša za mapo in pokaže
                            poročilo v oknu
      --language list     izpiše jezike ure, kodo in ime
      --quiet=FROM-TO|off  po urniku vsak dan molči od FROM do TO
                            (24-urni HH:MM, npr. 22:00-07:00) ali ne več;
                            delujoča ura to upošteva takoj
      --record-voice [DIR] [--language LL] [--only NAMES]  posname vaš
                            glas v mapo DIR v oknu, zvok za zvokom, od
                            prvega še neposnetega; brez DIR vpraša za mapo;
                            LL (npr. de) je jezik glasu, zapisan v
                            DIR/voice.ini; NAMES (npr. 30,sati) posname le
                            te; konča s poročilom preverjanja in njegovim
                            izhodnim stanjem
      --say HH:MM [--language LL | --voice DIR]  izpiše besede, izrečene
                            ob HH:MM (24-urno): s privzetim glasom v jeziku
                            LL ali s posnetki mape DIR v njenem jeziku; brez
                            obojega s privzetim glasom jezika namizja
  -h, --help              prikaže to pomoč in konča
      --version           izpiše podatke o različici in konča

Brez možnosti zažene uro; če na tem zaslonu ena že teče, namesto tega
prinese njeno okno v ospredje.

Nastavitve so v $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Mape glasov, ki se še imenujejo Path1, Path2, Path3 in jih ni v trenutni
mapi, govorijo z nameščenim privzetim glasom v jeziku namizja (LC_ALL,
LC_MESSAGES, LANG), če ura ta jezik govori, sicer angleško.
Jezik mape glasu je naveden v njeni voice.ini ([Voice] Language=de);
brez nje je glas hrvaški.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>možnost &apos;--say&apos; zahteva čas, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say sprejme čas HH:MM (od 00:00 do 23:59), ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>možnost &apos;--language&apos; zahteva kodo jezika ali list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>možnost &apos;--voice&apos; zahteva mapo</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; se ne uporablja z nobeno drugo možnostjo</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>možnost &apos;--language&apos; sodi k &apos;--say&apos; ali &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>neznan jezik &quot;%1&quot; (&apos;--language list&apos; jih izpiše)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: v tem jeziku ura še ne govori (&apos;--language list&apos; izpiše jezike)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>možnost &apos;--voice&apos; sodi k &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>mape glasu %1 ni mogoče prebrati</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>neznan jezik &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>možnost &apos;--voice&apos; zahteva mapo, ne praznega imena</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>možnost &apos;--record-voice&apos; zahteva mapo, ne praznega imena</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Pisava</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Nastavitve...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Končaj</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Prikaži</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>zaslona ni mogoče odpreti (%1): ali teče seja namizja?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ni nastavljen</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Črna</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kostanjeva</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivna</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Mornarsko modra</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Vijolična</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelena</translation>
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
        <translation>Rdeča</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetna</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Rumena</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modra</translation>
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
        <translation>Bela</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Navadno</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Krepko ležeče</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Pod&amp;črtano</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>P&amp;rečrtano</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Učinki</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Pisava:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Slog:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Besedilo okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Presledek govora</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>vsakih %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>hrvaščina</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angleščina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>nemščina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francoščina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>španščina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italijanščina</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalščina</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>nizozemščina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>poljščina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>češčina</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>slovenščina</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>srbščina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruščina</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrajinščina</translation>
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
        <translation>Kliknite z desno tipko...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Tu se nastavi, kako pogosto govorim</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;koliko je ura?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknite tukaj in nekaj vam povem :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>Koliko je &amp;ura?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Tihe ure izklopljene</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Tihe ure %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Posnemi glas - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obvezna</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Raven vhoda</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Snemaj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Preslednica</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Obdrži</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Pre&amp;dvajaj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Nazaj</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Levo ali B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Nap&amp;rej</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Desno ali N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Shranjeno. P predvaja, preslednica posname znova, N nadaljuje.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Pritisnite preslednico, nato to izgovorite.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Čakam na govor: izgovorite zdaj.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Snemanje...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Posnetek pripravljen: Enter ga obdrži, P predvaja, R posname znova.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nič se ne sliši. Pritisnite preslednico za nov poskus.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Seja je končana.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Zvok %1 od %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, posnetih obveznih: %1 od %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Recite: »%1«</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obvezna</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Neobvezna</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Recite: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>neobvezna</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ustavi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Snemanje ni mogoče: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Snemanje ustavljeno: zvočni vhod je odpovedal. Ali je mikrofon priključen in ali teče zvočni strežnik?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Posnetek je predolg; poslušajte ga, preden ga obdržite.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Shranjevanje ni mogoče: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Shranjeno: %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Uporabi kot glas &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Uporabi kot glas %1</translation>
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
        <translation>Jezik glasu je zdaj %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>neobstoječ vnos</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>zanka povezav</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>povezava, ki ne kaže nikamor</translation>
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
        <translation>vtičnica</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>naprava</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>datoteka</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nekaj, kar ni datoteka</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Preverjanje glasu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Vsakih %1 min, tiho: ne moti</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Vsakih %1 min, ves dan tiho</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Vsakih %1 min, nato ob  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>V %1 ni mogoče pisati</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Domače mape ni mogoče najti, zato datoteke z nastavitvami ni mogoče zapisati</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Domače mape ni mogoče najti, zato se nastavitve ne berejo in ne shranjujejo.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>%1 ni mogoče prebrati: %2. Nastavitve ostanejo, kot so; zdaj narejene spremembe se ne shranijo.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Te mape zdaj ni; vseeno jo je mogoče obdržati.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>To je datoteka, ne mapa.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Te mape ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Nastavitve Horavox</translation>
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
        <translation>&amp;Samodejna menjava glasu: po vsakem stavku naslednji glas</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Samodejna menjava glasu</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Tišina</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Tihe ure</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Tihe ure</translation>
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
        <translation>o&amp;d</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>d&amp;o</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Tiho, dokler je vklopljen način &amp;ne moti namizja</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Tiho, dokler je vklopljen način ne moti</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>V &amp;redu</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uporabi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Prekliči</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Mapa glasu %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>nameščeni glas</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pre&amp;brskaj...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Izberi mapo glasu %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Sodeluje pri menjavi &amp;glasu</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Glas %1 sodeluje</translation>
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
        <translation>Podrobnost&amp;i...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Podrobnosti preverjanja glasu %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Posn&amp;ami...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Posnami glas %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Preverjanje glasu %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Preverjanje...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Mapa glasu %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Preverjanje glasu ni na voljo: orodja za glasove niso nameščena.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Preverjanje glasu - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Jezik glasu %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Jezik: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>ob %1 se nič ne sliši</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 se sliši kot »%2«</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Mape ni mogoče prebrati</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Vsaka minuta dneva je izgovorjena pravilno</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>manjka 1 posnetek: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>manjka %n posnetek: %1</numerusform>
            <numerusform>manjkata %n posnetka: %1</numerusform>
            <numerusform>manjkajo %n posnetki: %1</numerusform>
            <numerusform>manjka %n posnetkov: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta je izgovorjena napačno: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>kratek signal ob vsaki polni uri</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uvod pred vsako napovedjo časa; poljubne besede</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>zaključek po vsaki napovedi časa; poljubne besede</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>izgovori se ob 00:00 namesto ure</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>izgovori se ob 12:00 namesto ure</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>ob vsaki polni uri se izgovori za navedbo ure</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>število ur in beseda za uro v enem posnetku</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>število minut in beseda za minute v enem posnetku</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>izgovori se za minutami v prvi uri po polnoči; s tem posnetkom se 00:xx izgovori brez ure</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>ena pred &quot;Uhr&quot; in pred &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>v ženskem spolu, kot heure in minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>število ur in beseda za uro v enem posnetku, z vezavo: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>izgovori se ob 00:00 namesto &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>izgovori se ob 12:00 namesto &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>izgovori se ob 00:00 namesto &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>izgovori se ob 12:00 namesto &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>izgovori se ob 00:00 namesto &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>izgovori se ob 12:00 namesto &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>izgovori se v celoti, ne kot enice, und, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>izgovori se v celoti, ne kot enice, en, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>izgovori se v celoti, ne kot enice, in, desetice</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>izgovori se v celoti, ne kot desetice, e, enice</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>izgovori se v celoti, ne kot desetice, y, enice</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>izgovori se v celoti, ne kot desetice in enice</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>izhoda ni mogoče zapisati: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>izhoda ni mogoče zapisati</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mape, katere ime vsebuje prelom vrstice, ni mogoče shraniti v datoteko nastavitev; najprej preimenujte mapo.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Mape, katere ime se začne ali konča s presledkom, ni mogoče shraniti v datoteko nastavitev; najprej preimenujte mapo.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>ni navadna datoteka</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>neberljiva</translation>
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
        <translation>frekvence vzorčenja %1 Hz ni mogoče predvajati</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>predvajalnik ne podpira frekvence %1 Hz</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>ni kanalov: ni česa predvajati</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>število kanalov %1: več, kot jih predvajalnik podpira</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>ni zvočna datoteka</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>ni navadna datoteka: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>vsaka minuta dneva</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>vsaka minuta v urah %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>vsaka minuta v uri %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minute %1 vsake ure</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 vsake ure</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> in še 1 minuta</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> in še %n minuta</numerusform>
            <numerusform> in še %n minuti</numerusform>
            <numerusform> in še %n minute</numerusform>
            <numerusform> in še %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 vsebuje samo tišino</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 je odrezana: datoteka se konča pred koncem zvoka</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 ima na začetku %2 tišine</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 ima na koncu %2 tišine</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 traja %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zveni %2 dB tiše od drugih</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zveni %2 dB glasneje od drugih</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 ima format %2, največ posnetkov (%3) pa ima format %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1: format %2, največ posnetkov (%3) pa ima format %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>ni števila ur</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>drugačno število ur</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>ni besede za uro</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>ni števila minut</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>drugačno število minut</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>ni besede za minute</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>besede, ki ne ustrezajo času</translation>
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
        <translation>Obvezni zvoki: predvajljivih %1 od %2</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Neobvezni zvoki: predvajljivih %1 od %2</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>predvajljivi</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>nepredvajljivi</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manjkajo</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Mapa glasu: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Mape ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Napačno izgovorjeno: %1 od 1440 minut</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>ob %1 se nič ne sliši</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 se sliši kot »%2«, ne »%3«</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 se sliši kot »%2«</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Zvok: nič ne izstopa</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Zvok: 1 opomba</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Vsaka minuta dneva je izgovorjena v celoti in pravilno.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: ime mape glasu je prazno</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: mape glasu %1 ni mogoče prebrati</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvok: %n opomba</numerusform>
            <numerusform>Zvok: %n opombi</numerusform>
            <numerusform>Zvok: %n opombe</numerusform>
            <numerusform>Zvok: %n opomb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dneva ni izgovorjena pravilno.</numerusform>
            <numerusform>%n minuti dneva nista izgovorjeni pravilno.</numerusform>
            <numerusform>%n minute dneva niso izgovorjene pravilno.</numerusform>
            <numerusform>%n minut dneva ni izgovorjenih pravilno.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>ob %1 se nič ne sliši namesto »%2«</translation>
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
        <translation>Glas %1 sodeluje</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Glas %1 ure zdaj govori iz %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Zagnana ura ni odgovorila; glas %1 ostaja nespremenjen.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Glas %1 bo govoril iz %2, ko se ura zažene.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Glas %1 ostaja nespremenjen.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 ni mogoče prebrati; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 ne navaja jezika (Language= v [Voice]); glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 navaja jezik &quot;%2&quot;, ki ga Horavox ne pozna; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 navaja jezik %2, ki ga Horavox še ne govori; glas se obravnava kot hrvaški</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, ne datoteka; glas se obravnava kot hrvaški</translation>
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
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>sliši se za številom ur %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>sliši se za vsemi drugimi števili minut: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>sliši se za številom minut %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(vaše zaključne besede)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(vaše lastne besede)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (ali zvok zvonca)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>neobvezna</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>neobvezna: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>V %1 ni mogoče pisati: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>%1 ni mogoče zapisati v %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>datoteke ni bilo mogoče dokončati</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; ni ime zvoka</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Ni česa zapisati: posnetek ne vsebuje zvoka</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Mape %1 ni mogoče prebrati</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 v %2 je %3, ne posnetek; nič se ne spremeni</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Mape ni mogoče prebrati.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 opomba o zvoku.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Opombe o zvoku: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Vse je izgovorjeno pravilno: vsaka minuta dneva je popolna in pravilna.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 obvezni posnetek manjka ali ga ni mogoče predvajati; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>manjkajočih ali nepredvajljivih obveznih posnetkov: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Še ne: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>Nepravilno izgovorjenih minut: %1 od 1440.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Preverjanje glasu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Preveri glas</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Posnemi glas</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>mape glasu %1 ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Drug snemalnik že snema v %1; najprej končajte tisto sejo.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>zvočnega modula ni mogoče uporabiti</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>ni orodij za glas: %1</translation>
    </message>
</context>
</TS>
