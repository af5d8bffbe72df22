<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Dit is een eenvoudig programma dat de tijd
toont en uitspreekt met een vooraf opgenomen
stem. U kunt drie verschillende stemmen
opnemen en gebruiken. Voor elke stem moeten
WAV-bestanden worden gemaakt met namen die
overeenkomen met hun inhoud - 0, 1, .., 9,
10, 11, ..., 20, 30, 40, 50. De tijd wordt
uitgesproken door alle benodigde wav-bestanden
af te spelen. Andere getallen (21, 22, 23...)
worden gebruikt als de bijbehorende
wav-bestanden bestaan, wat een iets vloeiendere
uitspraak geeft. Verder: als er een bestand
&apos;ispred.wav&apos; is, wordt het vóór de tijd
afgespeeld, dus het is goed om daar iets als
&apos;Het is nu&apos; in te zetten. Als er een bestand
&apos;iza.wav&apos; is, wordt het na de tijd afgespeeld.
Als er een bestand &apos;kuku.wav&apos; is, wordt het
elk heel uur afgespeeld. Als er een bestand
&apos;ponoc.wav&apos; is, wordt in het eerste uur na
middernacht het bestand &apos;0.wav&apos; overgeslagen,
worden de minuten afgespeeld en daarna het
bestand &apos;ponoc.wav&apos;, zodat u daar iets als
&apos;Na middernacht&apos; in kunt zetten. Voor elke
stem moet een aparte map worden gemaakt. De
eerste keer dat u het programma start, wordt
een ini-bestand &apos;rivadado.ini&apos; gemaakt. Dat
moet met de hand worden bewerkt om de paden
naar de stembestanden goed te zetten.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(pad naar de eerste stem)
Path2_Caption=(pad naar de tweede stem)
Path3_Caption=(pad naar de derde stem)</translation>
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
        <translation>Het tweede en derde pad hoeven niet te
bestaan. Als ze bestaan, laat de optie
&apos;Automatisch&apos; in het pop-upmenu van de rechter
muisknop het programma bij elke keer spreken
automatisch van stem wisselen. Dat schuift de
blauwe knop op die laat zien met welke stem de
tijd de volgende keer wordt uitgesproken. Het
vakje in de knop bepaalt of die gebruikt wordt
of niet. De schuifregelaar links bepaalt hoe
vaak (in minuten) de klok spreekt.</translation>
    </message>
    <message>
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
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Horavox-pictogram</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Eerste (en waarschijnlijk laatste) versie</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>De ontwikkelaars van Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Toetsen: Menu of Shift+F10 opent het menu, en
Ctrl+1, 2, 3 kiezen de stem. Om uw eigen stem
op te nemen, start u &apos;horavox --record-voice&apos;
of kiest u &quot;Stem opnemen&quot; in het menu-item van
Horavox; &apos;horavox --check-voice&apos; (&quot;Stem
controleren&quot;) zegt of elke tijd goed wordt
uitgesproken. Heet een stemmap nog Path1,
Path2 of Path3 en is er geen zulke map waar de
klok gestart is, dan spreekt de geïnstalleerde
standaardstem in de taal van het bureaublad
(of Engels): share/horavox/voices naast bin,
of de XDG-datamappen. Een map die u instelt
gaat altijd voor. Welke stem Path1 tot Path3
betekenen, wordt beslist bij het starten van
de klok: een map die later verdwijnt, houdt
zijn stem stil tot hij terug is.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>&quot;Instellingen...&quot; (Ctrl+,) in het menu stelt de
stemmen, de stille uren en niet storen in.
Tijdens de stille uren noemt de statusregel de
eerste tijd erna; zolang niet storen van het
bureaublad de klok stil houdt, toont de
statusregel &quot;stil: niet storen&quot;.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Dit programma wordt gegeven zoals het is, zonder enige garantie.
U mag het vrij doorgeven, volledig en ongewijzigd.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>persoonlijke map voor het autostart-item niet gevonden</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>kan &apos;%1&apos; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 start niet meer bij het aanmelden.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>kan het programma niet opgeven in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>kan &apos;%1&apos; niet aanmaken</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 start bij het aanmelden (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet verwacht HH:MM-HH:MM of off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet neemt HH:MM-HH:MM (24 uur) of off, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: begin en einde zijn gelijk; gebruik --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>gebruik: %1 --check-voice MAP [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opties &apos;%1&apos; en &apos;%2&apos; kunnen niet samen gebruikt worden</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>extra operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>optie &apos;--autostart&apos; vereist een argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>ongeldig argument &apos;%1&apos; voor &apos;--autostart&apos; (geldig: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>optie &apos;--only&apos; vereist een argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>optie &apos;%1&apos; vereist een argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ongeldige optie -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>optie &apos;--only&apos; hoort bij &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>optie &apos;--record-voice&apos; vereist een bureaublad (DISPLAY of WAYLAND_DISPLAY)</translation>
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
        <translation>Gebruik: %1 [OPTIE]...
Toont de tijd en spreekt die hardop uit met opnamen die u zelf maakte.

      --autostart=on|off  de klok bij elke aanmelding starten, of niet meer
                            (schrijft of verwijdert %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  de opnamen in map DIR controleren:
                            elk tijdstip van de dag volledig uitgesproken, en
                            wat slecht zou klinken; afsluitstatus 0 als alles
                            goed wordt uitgesproken; zonder DIR naar de map
                            vragen en het rapport in een venster tonen
      --language list     de talen van de klok tonen, code en naam
      --quiet=FROM-TO|off  volgens schema dagelijks stil zijn van FROM tot
                            TO (24-uurs HH:MM, bijv. 22:00-07:00), of niet
                            meer; een lopende klok volgt meteen
      --record-voice [DIR] [--language LL] [--only NAMES]  uw eigen stem
                            in een venster opnemen in map DIR, klank voor
                            klank, vanaf de eerste die nog niet is opgenomen;
                            zonder DIR naar de map vragen; LL (bijv. de) is
                            de taal van de stem, geschreven naar
                            DIR/voice.ini; NAMES (bijv. 30,sati) neemt alleen
                            die op; eindigt met het rapport van de controle
                            en de afsluitstatus daarvan
      --say HH:MM [--language LL | --voice DIR]  de woorden tonen die om
                            HH:MM (24-uurs) worden gezegd: door de
                            standaardstem in taal LL, of door de opnamen van
                            map DIR in diens taal; zonder beide door de
                            standaardstem van de taal van het bureaublad
  -h, --help              deze hulp tonen en afsluiten
      --version           versie-informatie tonen en afsluiten

Zonder optie de klok starten; draait er al een op dit scherm, dan komt
in plaats daarvan het venster daarvan naar voren.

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
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>optie &apos;--say&apos; vereist een tijd, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say neemt een tijd HH:MM (00:00 tot 23:59), niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>optie &apos;--language&apos; vereist een taalcode, of list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>optie &apos;--voice&apos; vereist een map</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; gaat met geen andere optie samen</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>optie &apos;--language&apos; hoort bij &apos;--say&apos; of &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>onbekende taal &quot;%1&quot; (&apos;--language list&apos; somt ze op)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1 wordt nog niet gesproken (&apos;--language list&apos; somt de talen op)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>optie &apos;--voice&apos; hoort bij &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>kan de stemmap %1 niet lezen</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>onbekende taal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>optie &apos;--voice&apos; vereist een map, geen lege naam</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>optie &apos;--record-voice&apos; vereist een map, geen lege naam</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analoog</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>kan geen scherm openen (%1): draait er een bureaubladsessie?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijf</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Vet cursief</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Doorgehaald</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Venstertekst</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Spreekinterval</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>elke %1 minuten</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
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
        <translation>Klik met rechts...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Hier stel je in hoe vaak ik praat</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;hoe laat is het?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Klik hier en ik vertel je iets :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Hoe laat is het?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Stille uren uit</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Stille uren %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Stem opnemen - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>verplicht</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Invoerniveau</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Bewaren</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Links of B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Rechts of N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Bewaard. P speelt af, Spatie neemt opnieuw op, N gaat verder.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Druk op Spatie en zeg het.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Wacht op spraak: zeg het nu.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Opnemen...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Opname klaar: Enter bewaart, P speelt af, R neemt opnieuw op.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Niets gehoord. Druk op Spatie om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>De sessie is afgelopen.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Opname %1 van %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 van %2 verplichte opgenomen</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Zeg: ‘%1’</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Verplicht</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Zeg: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Kan niet opnemen: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Opname gestopt: de geluidsinvoer is uitgevallen. Is er een microfoon en draait de geluidsserver?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>De opname duurde te lang; luister ernaar voordat je hem bewaart.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Kan niet opslaan: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 bewaard.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Gebruiken als stem &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Gebruiken als stem %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Taa&amp;l:</translation>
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
        <translation>De stem is nu in het %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>niet aanwezig</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>een lus van koppelingen</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>een koppeling naar niets</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaatbestand</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>een bestand</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Stemcontrole</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Elke %1 min, stil: niet storen</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Elke %1 min, de hele dag stil</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Elke %1 min, volgende om  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Uw persoonlijke map is niet gevonden, dus het instellingenbestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Uw persoonlijke map is niet gevonden, dus uw instellingen worden niet gelezen en niet opgeslagen.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Kan %1 niet lezen: %2. Uw instellingen blijven zoals ze zijn; wijzigingen die u nu maakt, worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Deze map bestaat nu niet; hij kan toch behouden blijven.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Dit is een bestand, geen map.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Deze map kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Horavox-instellingen</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Stemmen</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Stem &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>A&amp;utomatisch van stem wisselen: na elke zin de volgende stem</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Automatisch van stem wisselen</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stilte</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Stille uren</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Stille uren</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Stil vanaf</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Stil tot</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;van</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;tot</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Stil blijven zolang &amp;niet storen van het bureaublad aan staat</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Stil blijven zolang niet storen aan staat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Toe&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Map van stem %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>de geïnstalleerde stem</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Map voor stem %1 kiezen</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Doet mee aan de stem&amp;wisseling</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Stem %1 doet mee</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Luisteren</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Naar stem %1 luisteren</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Controledetails van stem %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Opn&amp;emen...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Stem %1 opnemen</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Controle van stem %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Bezig met controleren...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Map van stem %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>De stemcontrole is niet beschikbaar: de stemhulpmiddelen zijn niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Stemcontrole - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Taal van stem %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>om %1 is niets te horen</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 klinkt als „%2”</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>De map kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Elke minuut van de dag wordt juist uitgesproken</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>1 opname ontbreekt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>%n opname ontbreekt: %1</numerusform>
            <numerusform>%n opnamen ontbreken: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuut verkeerd uitgesproken: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>een kort signaal bij elk heel uur</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>een inleiding die vóór elke tijd wordt gezegd; woorden naar keuze</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>een afsluiting die na elke tijd wordt gezegd; woorden naar keuze</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>om 00:00 gezegd in plaats van het uur</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>om 12:00 gezegd in plaats van het uur</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>bij elk heel uur na het uur gezegd</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>uurgetal en uurwoord in één opname</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>minutengetal en minutenwoord in één opname</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>in het eerste uur na middernacht na de minuten gezegd; daarmee wordt 00:xx zonder het uur uitgesproken</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>één vóór &quot;Uhr&quot; en vóór &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>vrouwelijk, zoals heure en minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>uurgetal en uurwoord in één opname, met de liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>om 00:00 gezegd in plaats van &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>om 12:00 gezegd in plaats van &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>om 00:00 gezegd in plaats van &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>om 12:00 gezegd in plaats van &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>om 00:00 gezegd in plaats van &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>om 12:00 gezegd in plaats van &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, und, tientallen</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, en, tientallen</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>in zijn geheel gezegd in plaats van als eenheden, in, tientallen</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen, e, eenheden</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen, y, eenheden</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>in zijn geheel gezegd in plaats van als tientallen en eenheden</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>kan de uitvoer niet schrijven: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>kan de uitvoer niet schrijven</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Een map waarvan de naam een regeleinde bevat, kan niet in het instellingenbestand bewaard worden; geef de map eerst een andere naam.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Een map waarvan de naam met een spatie begint of eindigt, kan niet in het instellingenbestand bewaard worden; geef de map eerst een andere naam.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>afgekapt</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>samplefrequentie %1 Hz is niet afspeelbaar</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz is geen samplefrequentie die de speler aanneemt</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>geen kanalen: niets om af te spelen</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 kanalen: meer dan de speler aanneemt</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>geen audio</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>geen gewoon bestand: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>elke minuut van de dag</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>elke minuut van de uren %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>elke minuut van uur %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minuten %1 van elk uur</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuut %1 van elk uur</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> en nog 1 tijdstip</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> en nog %n tijdstip</numerusform>
            <numerusform> en nog %n tijdstippen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 bevat alleen stilte</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 is afgekapt: het bestand houdt op voordat het geluid voorbij is</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 begint met %2 stilte</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 eindigt met %2 stilte</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 duurt %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 is %2 dB zachter dan de andere</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 is %2 dB luider dan de andere</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 is %2, terwijl %3 opnamen %4 zijn</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 zijn %2, terwijl %3 opnamen %4 zijn</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>geen uurgetal</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>een ander uurgetal</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>geen uurwoord</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>geen minutengetal</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>een ander minutengetal</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>geen minutenwoord</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>andere woorden dan die van de tijd</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Taal: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Taal: %1, uit %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Verplichte opnamen: %1 van %2 afspeelbaar</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Optionele opnamen: %1 van %2 afspeelbaar</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>afspeelbaar</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>niet afspeelbaar</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ontbrekend</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Map van de stem: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>De map kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Verkeerd uitgesproken: %1 van de 1440 minuten</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>om %1 is niets te horen</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 klinkt als „%2”, niet als „%3”</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 klinkt als „%2”</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Geluid: niets opvallends</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Geluid: 1 opmerking</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Elke minuut van de dag wordt volledig en juist uitgesproken.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: de naam van de stemmap is leeg</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: kan de stemmap %1 niet lezen</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Geluid: %n opmerking</numerusform>
            <numerusform>Geluid: %n opmerkingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuut van de dag wordt niet juist uitgesproken.</numerusform>
            <numerusform>%n minuten van de dag worden niet juist uitgesproken.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>om %1 is niets te horen in plaats van „%2”</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Stem %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Stem %1 doet mee</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Stem %1 van de klok spreekt nu vanuit %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>De draaiende klok gaf geen antwoord; stem %1 is ongewijzigd.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Stem %1 spreekt vanuit %2 zodra de klok start.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Stem %1 is ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 kan niet gelezen worden; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 noemt geen taal (Language= in [Voice]); de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 noemt de taal &quot;%2&quot;, die Horavox niet kent; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 noemt %2, een taal die Horavox nog niet spreekt; de stem wordt als Kroatisch behandeld</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 is %2, geen bestand; de stem wordt als Kroatisch behandeld</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>te horen na %1 uur: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>te horen na alle andere minuten: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>te horen na %1 minuten: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(uw slotwoorden)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(uw eigen woorden)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (of een belsignaal)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>optioneel: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Kan niet schrijven in %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Kan %1 niet schrijven in %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>het bestand kon niet worden afgerond</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; is geen opnamenaam</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Niets te schrijven: de opname bevat geen geluid</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Kan de map %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 is %3, geen opname; het blijft ongewijzigd</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>De map kan niet gelezen worden.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 opmerking over het geluid.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 opmerkingen over het geluid.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Alles wordt goed uitgesproken: elke minuut van de dag is volledig en juist.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 verplichte opname ontbreekt of is niet afspeelbaar; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>%1 verplichte opnamen ontbreken of zijn niet afspeelbaar; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Nog niet: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 van de 1440 minuten worden niet goed uitgesproken.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Stemcontrole - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Stem controleren</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Stem opnemen</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>kan de stemmap %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Een andere recorder neemt al op in %1; rond eerst die sessie af.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>de geluidsmodule is niet bruikbaar</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>geen stemgereedschap: %1</translation>
    </message>
</context>
</TS>
