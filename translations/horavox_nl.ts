<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Dit is een eenvoudig programma dat de tijd
toont en uitspreekt met een vooraf opgenomen
stem. U kunt drie verschillende stemmen
opnemen en gebruiken. Voor elke stem moeten
WAV-bestanden worden gemaakt met namen die
overeenkomen met hun inhoud – 0, 1, .., 9,
10, 11, ..., 20, 30, 40, 50. De tijd wordt
uitgesproken door alle benodigde WAV-bestanden
af te spelen. Andere getallen (21, 22, 23...)
worden gebruikt als de bijbehorende
WAV-bestanden bestaan, wat een iets vloeiendere
uitspraak geeft. Verder: als er een bestand
‘ispred.wav’ is, wordt het vóór de tijd
afgespeeld, dus het is goed om daar iets als
‘Het is nu’ in te spreken. Als er een bestand
‘iza.wav’ is, wordt het na de tijd afgespeeld.
Als er een bestand ‘kuku.wav’ is, wordt het
elk heel uur afgespeeld. Als er een bestand
‘ponoc.wav’ is, wordt in het eerste uur na
middernacht het bestand ‘0.wav’ overgeslagen,
worden de minuten afgespeeld en daarna het
bestand ‘ponoc.wav’, zodat u daar iets als
‘Na middernacht’ in kunt spreken. Voor elke
stem moet een aparte map worden gemaakt. De
eerste keer dat u het programma start, wordt
een ini-bestand ‘rivadado.ini’ gemaakt. Dat
moet met de hand worden bewerkt om de paden
naar de stembestanden goed te zetten.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(pad naar de eerste stem)
Path2_Caption=(pad naar de tweede stem)
Path3_Caption=(pad naar de derde stem)</translation>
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
        <translation>Het tweede en derde pad hoeven niet te
bestaan. Als ze bestaan, laat de optie
‘Automatisch’ in het pop-upmenu van de
rechtermuisknop het programma bij elke keer
spreken automatisch van stem wisselen. Dat
schuift de blauwe knop op die laat zien met
welke stem de tijd de volgende keer wordt
uitgesproken. Het aankruisvakje in de knop
bepaalt of die gebruikt wordt of niet. De
schuifregelaar links bepaalt hoe vaak (in
minuten) de klok spreekt.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox is vrije software onder de GNU General
Public License, versie 3 of later, en komt
zonder enige garantie: niemand is aansprakelijk
voor een verkeerd uitgesproken tijd of enige
schade. Fouten, stemmen en ideeën zijn welkom
op het adres hierboven.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Horavox-pictogram</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Eerste (en waarschijnlijk laatste) versie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>De ontwikkelaars van Horavox, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Toetsen: de Menutoets of Shift+F10 opent het
menu, Ctrl+1, 2, 3 kiezen de stem. Om uw eigen
stem op te nemen, start u
‘horavox --record-voice’ of kiest u bij het
Horavox-item in het toepassingenmenu
‘Stem opnemen’; ‘horavox --check-voice’
(‘Stem controleren’) meldt of elk tijdstip
goed wordt uitgesproken. Heet een stemmap nog
Path1, Path2 of Path3 en is er geen map met
die naam waar de klok gestart is, dan spreekt
de geïnstalleerde standaardstem in de taal van
het bureaublad (of Engels):
share/horavox/voices naast bin, of de
XDG-datamappen. Een map die u zelf instelt,
gaat altijd voor. Welke stemmen Path1 tot
Path3 aanduiden, wordt bepaald bij het starten
van de klok: een map die later verdwijnt,
laat zijn stem zwijgen tot hij terug is.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>‘Instellingen...’ (Ctrl+,) in het menu stelt de
stemmen, de stille uren en ‘Niet storen’ in.
Tijdens de stille uren noemt de statusregel het
eerste tijdstip erna; zolang ‘Niet storen’ van
het bureaublad de klok stilhoudt, toont de
statusregel ‘stil: Niet storen’.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Klok</translation>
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
        <translation>Gebruik: %1 [OPTIE]...
Toont de tijd en spreekt die hardop uit met opnamen die u zelf hebt gemaakt.

      --autostart=on|off  de klok bij elke aanmelding starten (on) of niet
                            meer starten (off); schrijft of verwijdert
                            %1.desktop in $XDG_CONFIG_HOME/autostart
      --check-voice [MAP] [--json]  de opnamen in map MAP controleren:
                            elk tijdstip van de dag volledig uitgesproken, en
                            wat slecht zou klinken; afsluitstatus 0 als alles
                            goed wordt uitgesproken; zonder MAP naar de map
                            vragen en het rapport in een venster tonen
      --language list     de talen tonen die de klok spreekt, met code en naam
      --quiet=BEGIN-EIND|off  volgens schema dagelijks stil zijn van BEGIN
                            tot EIND (24-uursnotatie HH:MM, bijv.
                            22:00-07:00) of niet meer stil zijn (off); een
                            draaiende klok neemt de wijziging meteen over
      --record-voice [MAP] [--language LL] [--only NAMEN]  uw eigen stem
                            in een venster opnemen in map MAP, opname voor
                            opname, vanaf de eerste die nog niet is
                            opgenomen; zonder MAP naar de map vragen; LL
                            (bijv. de) is de taal van de stem en wordt
                            geschreven naar MAP/voice.ini; NAMEN (bijv.
                            30,sati) neemt alleen die op; eindigt met het
                            rapport van de controle en de afsluitstatus
                            daarvan
      --say HH:MM [--language LL | --voice MAP]  de woorden tonen die om
                            HH:MM (24-uursnotatie) worden gezegd: door de
                            standaardstem in taal LL, of door de opnamen van
                            map MAP in de taal daarvan; zonder een van beide
                            door de standaardstem van de taal van het
                            bureaublad
  -h, --help              deze hulptekst tonen en afsluiten
      --version           versie-informatie tonen en afsluiten

Zonder optie wordt de klok gestart; draait er al een op dit scherm, dan
wordt in plaats daarvan het venster ervan naar voren gehaald.

Instellingen staan in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Stemmappen die nog Path1, Path2, Path3 heten en niet in de huidige map
gevonden worden, spreken met de geïnstalleerde standaardstem in de taal van
het bureaublad (LC_ALL, LC_MESSAGES, LANG) als de klok die spreekt, anders
Engels.
De taal van een stemmap staat in zijn voice.ini ([Voice] Language=de);
zonder dat bestand is de stem Kroatisch.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Typ ‘%1 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>kan de persoonlijke map voor het autostart-item niet vinden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet verwijderen: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 start niet meer bij het aanmelden.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>kan het programma niet vermelden in ‘%1’</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>kan ‘%1’ niet aanmaken</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 start bij het aanmelden (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet verwacht HH:MM-HH:MM of off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet verwacht HH:MM-HH:MM (24-uursnotatie) of off, niet ‘%1’</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: begin en einde zijn gelijk; gebruik --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>gebruik: %1 --check-voice MAP [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opties ‘%1’ en ‘%2’ kunnen niet samen gebruikt worden</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>extra operand ‘%1’</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>optie ‘--autostart’ vereist een argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>ongeldig argument ‘%1’ voor ‘--autostart’ (geldig: ‘on’, ‘off’)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>optie &apos;--voice&apos; vereist een map, geen lege naam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>optie ‘--only’ vereist een argument</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>optie ‘%1’ vereist een argument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ongeldige optie -- ‘%1’</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>optie &apos;--record-voice&apos; vereist een map, geen lege naam</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>optie ‘--only’ werkt alleen samen met ‘--record-voice’</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>optie ‘--record-voice’ vereist een bureaubladsessie (DISPLAY of WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>optie ‘--say’ vereist een tijd, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: u mag het vrijelijk wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say verwacht een tijd HH:MM (00:00 t/m 23:59), niet ‘%1’</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>optie ‘--language’ vereist een taalcode of list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>optie ‘--voice’ vereist een map</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>‘--language list’ kan niet met andere opties worden gecombineerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>optie ‘--language’ werkt alleen samen met ‘--say’ of ‘--record-voice’</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>onbekende taal ‘%1’ (‘--language list’ somt ze op)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1 wordt nog niet gesproken (‘--language list’ somt de talen op)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>optie ‘--voice’ werkt alleen samen met ‘--say’</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>opnamen ontbreken in de stemmap: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>kan de stemmap %1 niet lezen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>onbekende taal ‘%1’</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analoog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Tonen</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>kan geen scherm openen (%1): draait er een bureaubladsessie?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limoengroen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Vet cursief</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Doorgehaald</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Venstertekst</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Interval tussen tijdmeldingen</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>elke %1 minuten</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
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
        <translation>Klik met de rechtermuisknop...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Hier stelt u in hoe vaak ik spreek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;hoe laat is het?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Klik hier, dan vertel ik u iets :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>&amp;Hoe laat is het?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Stille uren uit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Stille uren %1–%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Stem opnemen – %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>verplicht</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Invoerniveau</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Bewaren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Links of B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Rechts of N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Opgeslagen. P speelt af, Spatie neemt opnieuw op, N gaat verder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Druk op Spatie en zeg het.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Wachten op spraak: zeg het nu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Bezig met opnemen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Opname klaar: Enter bewaart, P speelt af, R neemt opnieuw op.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Niets gehoord. Druk op Spatie om het opnieuw te proberen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>De opnamesessie is afgelopen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Opname %1 van %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 van %2 verplichte opgenomen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Zeg: ‘%1’</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Verplicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Optioneel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Zeg: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>optioneel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Kan niet opnemen: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Opname gestopt: de geluidsinvoer is uitgevallen. Is er een microfoon en draait de geluidsserver?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>De opname duurde te lang; luister ernaar voordat u die bewaart.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Kan niet opslaan: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Als stem &amp;%1 gebruiken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Als stem %1 gebruiken</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>Taa&amp;l:</translation>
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
        <translation>De stem is nu in het %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>niet aanwezig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>een lus van koppelingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>een koppeling naar niets</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>een apparaatbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>een bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Stemcontrole</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Elke %1 min, stil: Niet storen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Elke %1 min, de hele dag stil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Elke %1 min, volgende om  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Uw persoonlijke map is niet gevonden, dus het instellingenbestand kan niet worden geschreven</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Uw persoonlijke map is niet gevonden, dus uw instellingen worden niet gelezen en niet opgeslagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Kan %1 niet lezen: %2. Uw instellingen blijven zoals ze zijn; wijzigingen die u nu maakt, worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Dit is een bestand, geen map.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Deze map kan niet gelezen worden.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Horavox-instellingen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Stemmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Stem &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>A&amp;utomatisch van stem wisselen: na elke zin de volgende stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Automatisch van stem wisselen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Stilte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Stille uren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Stille uren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Stille uren vanaf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Stille uren tot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fro&amp;m</source>
        <translation>&amp;van</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>&amp;tot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Stil blijven zolang ‘&amp;Niet storen’ van het bureaublad aanstaat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Stil blijven zolang ‘Niet storen’ aanstaat</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>Toe&amp;passen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Map van stem %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>de geïnstalleerde stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Map voor stem %1 kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Doet mee aan de stem&amp;wisseling</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Stem %1 doet mee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>&amp;Luisteren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Naar stem %1 luisteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Controledetails van stem %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Opn&amp;emen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Stem %1 opnemen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Controleresultaat van stem %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Bezig met controleren...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Map van stem %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>De stemcontrole is niet beschikbaar: de stemhulpmiddelen zijn niet geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Stemcontrole – %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Taal van stem %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>om %1 is niets te horen</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Deze map bestaat momenteel niet; u kunt hem toch behouden.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>om %1 is ‘%2’ te horen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>De map kan niet worden gelezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Elke minuut van de dag wordt juist uitgesproken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>1 opname ontbreekt: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>%n opname ontbreekt: %1</numerusform>
            <numerusform>%n opnamen ontbreken: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuut verkeerd uitgesproken: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuut verkeerd uitgesproken: %1</numerusform>
            <numerusform>%n minuten verkeerd uitgesproken: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>een kort signaal bij elk heel uur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>een inleiding die vóór elke tijd wordt gezegd; woorden naar keuze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>een afsluiting die na elke tijd wordt gezegd; woorden naar keuze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>om 00:00 gezegd in plaats van het uurgetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>om 12:00 gezegd in plaats van het uurgetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>bij elk heel uur na het uurgetal gezegd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>uurgetal en uurwoord in één opname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>minutengetal en minutenwoord in één opname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>in het eerste uur na middernacht na de minuten gezegd; daarmee wordt 00:xx zonder het uurgetal uitgesproken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>‘ein’ vóór ‘Uhr’ en vóór ‘und’: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>vrouwelijk, zoals heure en minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>uurgetal en uurwoord in één opname, met de liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>om 00:00 gezegd in plaats van ‘zéro heure’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>om 12:00 gezegd in plaats van ‘douze heures’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>om 00:00 gezegd in plaats van ‘São zero horas’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>om 12:00 gezegd in plaats van ‘São doze horas’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>om 00:00 gezegd in plaats van ‘Son las cero en punto’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>om 12:00 gezegd in plaats van ‘Son las doce en punto’</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, und, tientallen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, en, tientallen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, in, tientallen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen, e, eenheden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen, y, eenheden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen en eenheden</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>kan de uitvoer niet schrijven: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>kan de uitvoer niet schrijven</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Onvoltooide stem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Deze map toch gebruiken als stem %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Toch gebruiken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>&amp;Verder opnemen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Een map waarvan de naam een regeleinde bevat, kan niet in het instellingenbestand bewaard worden; geef de map eerst een andere naam.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Een map waarvan de naam met een spatie begint of eindigt, kan niet in het instellingenbestand bewaard worden; geef de map eerst een andere naam.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>afgekapt</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>samplefrequentie %1 Hz is niet afspeelbaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>geen kanalen: niets om af te spelen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: geen samplefrequentie die de speler kan afspelen</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n kanaal: meer dan de speler ondersteunt</numerusform>
            <numerusform>%n kanalen: meer dan de speler ondersteunt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>geen audiobestand</translation>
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
            <numerusform>%n kanaal</numerusform>
            <numerusform>%n kanalen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>geen gewoon bestand: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>elke minuut van de dag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>elke minuut van de uren %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>elke minuut van uur %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minuten %1 van elk uur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuut %1 van elk uur</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> en nog 1 tijdstip</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> en nog %n tijdstip</numerusform>
            <numerusform> en nog %n tijdstippen</numerusform>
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
        <translation>%1 bevat alleen stilte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 is afgekapt: het bestand houdt op voordat het geluid voorbij is</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 begint met %2 stilte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 eindigt met %2 stilte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 duurt %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 is %2 dB zachter dan de andere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 is %2 dB luider dan de andere</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 is %2, terwijl %n opname %3 is</numerusform>
            <numerusform>%1 is %2, terwijl %n opnamen %3 zijn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 zijn %2, terwijl %n opname %3 is</numerusform>
            <numerusform>%1 zijn %2, terwijl %n opnamen %3 zijn</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>geen uurgetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>een ander uurgetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>geen uurwoord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>geen minutengetal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>een ander minutengetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>geen minutenwoord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>andere woorden dan die van de tijd</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Taal: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Taal: %1, uit %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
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
        <translation>Verplichte opnamen: %1 van %2 afspeelbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Optionele opnamen: %1 van %2 afspeelbaar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>afspeelbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>niet afspeelbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>ontbrekend</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Stemmap: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>De map kan niet gelezen worden.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Verkeerd uitgesproken: %n van de 1440 minuten</numerusform>
            <numerusform>Verkeerd uitgesproken: %n van de 1440 minuten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>om %1 is niets te horen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>om %1 is ‘%2’ te horen, niet ‘%3’</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>om %1 is ‘%2’ te horen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Geluid: niets opvallends</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Geluid: 1 opmerking</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Elke minuut van de dag wordt volledig en juist uitgesproken.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: de naam van de stemmap is leeg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: kan de stemmap %1 niet lezen</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Geluid: %n opmerking</numerusform>
            <numerusform>Geluid: %n opmerkingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuut van de dag wordt niet juist uitgesproken.</numerusform>
            <numerusform>%n minuten van de dag worden niet juist uitgesproken.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>om %1 is niets te horen in plaats van ‘%2’</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Stem %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>Stem %1 doet mee</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Stem %1 is ongewijzigd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Stem %1 van de klok gebruikt nu de opnamen uit %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>De actieve klok reageerde niet; stem %1 blijft ongewijzigd.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Stem %1 gebruikt de opnamen uit %2 zodra de klok start.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 kan niet gelezen worden; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 is %2, geen bestand; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 noemt geen taal (Language= in [Voice]); de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 noemt de taal ‘%2’, die Horavox niet kent; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 noemt %2, een taal die Horavox nog niet spreekt; de stem wordt als Kroatisch behandeld</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>te horen na de overige minutengetallen: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>te horen na de uurgetallen %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>te horen na de minutengetallen %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(uw slotwoorden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(uw eigen woorden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (of een belsignaal)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>optioneel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>optioneel: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Kan niet schrijven in %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Kan %1 niet schrijven in %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>het bestand kon niet worden afgerond</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>‘%1’ is geen opnamenaam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Niets te schrijven: de opname bevat geen geluid</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Kan de map %1 niet lezen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 is %3, geen opname; het blijft ongewijzigd</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>te horen om %1 en op %n ander tijdstip: %2</numerusform>
            <numerusform>te horen om %1 en op %n andere tijdstippen: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>De map kan niet gelezen worden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 opmerking over het geluid.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n opmerking over het geluid.</numerusform>
            <numerusform> %n opmerkingen over het geluid.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n verplichte opname ontbreekt of is niet afspeelbaar; </numerusform>
            <numerusform>%n verplichte opnamen ontbreken of zijn niet afspeelbaar; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n van de 1440 minuten wordt niet goed uitgesproken.</numerusform>
            <numerusform>%n van de 1440 minuten worden niet goed uitgesproken.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Alles wordt goed uitgesproken: elke minuut van de dag is volledig en juist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 verplichte opname ontbreekt of is niet afspeelbaar; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Nog niet: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Stemcontrole – %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Stem controleren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Stem opnemen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>kan de stemmap %1 niet aanmaken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Een andere recorder neemt al op in %1; rond eerst die sessie af.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>de geluidsmodule is niet bruikbaar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>geen stemhulpmiddelen: %1</translation>
    </message>
</context>
</TS>
