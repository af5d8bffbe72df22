<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Dies ist ein einfaches Programm, das die
Uhrzeit anzeigt und mit vorher aufgenommener
Stimme ansagt. Sie können drei verschiedene
Stimmen aufnehmen und verwenden. Für jede
Stimme müssen WAV-Dateien angelegt werden,
deren Namen ihrem Inhalt entsprechen – 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Die Zeit
wird angesagt, indem alle nötigen WAV-Dateien
abgespielt werden. Andere Zahlen (21, 22,
23...) werden verwendet, wenn passende
WAV-Dateien vorhanden sind; das ergibt eine
etwas flüssigere Aussprache. Außerdem: Gibt es
eine Datei namens „ispred.wav“, wird sie vor
der Zeit abgespielt, daher sollte man etwas
wie „Es ist jetzt“ in diese Datei sprechen.
Gibt es eine Datei namens „iza.wav“, wird sie
nach der Zeit abgespielt. Gibt es eine Datei
namens „kuku.wav“, wird sie zu jeder vollen
Stunde abgespielt. Gibt es eine Datei namens
„ponoc.wav“, wird in der ersten Stunde nach
Mitternacht die Datei „0.wav“ ausgelassen,
die Minuten werden abgespielt und danach die
Datei „ponoc.wav“, sodass man etwas wie „Nach
Mitternacht“ hineinsprechen kann. Für jede
Stimme sollte ein eigener Ordner angelegt
werden. Beim ersten Start des Programms wird
die ini-Datei „rivadado.ini“ angelegt. Sie
muss von Hand bearbeitet werden, damit die
Pfade zu den Stimmdateien stimmen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(Pfad zur ersten Stimme)
Path2_Caption=(Pfad zur zweiten Stimme)
Path3_Caption=(Pfad zur dritten Stimme)</translation>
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
        <translation>Zweiter und dritter Pfad müssen nicht
vorhanden sein. Sind sie vorhanden, lässt die
Option „Automatisch“ im Kontextmenü der
rechten Maustaste das Programm bei jeder
Ansage automatisch die Stimme wechseln. Dabei
rückt die blaue Schaltfläche weiter, die zeigt,
mit welcher Stimme die Zeit als Nächstes
angesagt wird. Das Ankreuzfeld in der
Schaltfläche entscheidet, ob sie verwendet
wird. Der Schieberegler links bestimmt, wie
oft (in Minuten) die Uhr spricht.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox ist freie Software unter der GNU
General Public License, Version 3 oder später,
und kommt ohne jede Gewährleistung: Niemand
haftet für eine falsch angesagte Zeit oder
irgendeinen Schaden. Fehler, Stimmen und Ideen
sind unter der obigen Adresse willkommen.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Horavox-Symbol</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Erste (und wohl letzte) Version</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Die Horavox-Entwickler, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Tasten: Die Menütaste oder Umschalt+F10 öffnet
das Menü, Strg+1, 2, 3 wählen die Stimme. Um
Ihre eigene Stimme aufzunehmen, starten Sie
„horavox --record-voice“ oder wählen Sie beim
Horavox-Eintrag im Anwendungsmenü „Stimme
aufnehmen“; „horavox --check-voice“ („Stimme
prüfen“) zeigt, ob jede Uhrzeit richtig
gesprochen wird. Heißt ein Stimmordner noch
Path1, Path2 oder Path3 und gibt es dort, wo
die Uhr gestartet wurde, keinen solchen Ordner,
spricht die installierte Standardstimme in der
Sprache des Desktops (oder Englisch):
share/horavox/voices neben bin oder die
XDG-Datenordner. Ein selbst gesetzter Ordner
hat immer Vorrang. Welche Stimmen Path1 bis
Path3 bezeichnen, wird beim Start der Uhr
festgelegt: Verschwindet ein Ordner später,
bleibt seine Stimme still, bis er wieder da
ist.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Einstellungen...“ (Strg+,) im Menü legt die
Stimmen, die Ruhezeiten und „Nicht stören“
fest. In den Ruhezeiten nennt die Statuszeile
die erste Ansage nach ihrem Ende; solange
„Nicht stören“ am Desktop die Uhr schweigen
lässt, zeigt die Statuszeile „still: Nicht
stören“.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Uhr</translation>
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
        <translation>Aufruf: %1 [OPTION]...
Zeigt die Uhrzeit an und sagt sie mit Ihren eigenen Aufnahmen laut an.

      --autostart=on|off  die Uhr bei jeder Anmeldung starten (on) oder
                            nicht mehr starten (off); schreibt oder entfernt
                            %1.desktop in $XDG_CONFIG_HOME/autostart
      --check-voice [ORDNER] [--json]  die Aufnahmen im Ordner ORDNER
                            prüfen: jede Tageszeit vollständig gesprochen,
                            und was schlecht klingen würde; Exit-Status 0,
                            wenn alles richtig gesprochen wird; ohne ORDNER
                            nach dem Ordner fragen und den Bericht in einem
                            Fenster zeigen
      --language list     die Sprachen auflisten, die die Uhr spricht, mit
                            Code und Name
      --quiet=BEGINN-ENDE|off  nach Zeitplan täglich von BEGINN bis ENDE
                            schweigen (24-Stunden-Format HH:MM, z. B.
                            22:00-07:00) oder nicht mehr schweigen (off);
                            eine laufende Uhr übernimmt die Änderung sofort
      --record-voice [ORDNER] [--language LL] [--only NAMEN]  die eigene
                            Stimme in einem Fenster in den Ordner ORDNER
                            aufnehmen, Aufnahme für Aufnahme, ab der ersten
                            noch nicht aufgenommenen; ohne ORDNER nach dem
                            Ordner fragen; LL (z. B. de) ist die Sprache der
                            Stimme und wird in ORDNER/voice.ini geschrieben;
                            NAMEN (z. B. 30,sati) nimmt nur diese auf; endet
                            mit dem Bericht der Prüfung und deren Exit-Status
      --say HH:MM [--language LL | --voice ORDNER]  die Wörter ausgeben,
                            die um HH:MM (24-Stunden-Format) gesagt werden:
                            von der Standardstimme in der Sprache LL oder
                            von den Aufnahmen im Ordner ORDNER in dessen
                            Sprache; ohne eine dieser Optionen von der
                            Standardstimme der Desktopsprache
  -h, --help              diese Hilfe anzeigen und beenden
      --version           Versionsinformation anzeigen und beenden

Ohne Option wird die Uhr gestartet; läuft auf diesem Display schon eine,
wird stattdessen ihr Fenster nach vorn geholt.

Einstellungen liegen in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Stimmordner, die noch Path1, Path2, Path3 heißen und im aktuellen
Verzeichnis nicht gefunden werden, sprechen mit der installierten
Standardstimme in der Sprache des Desktops (LC_ALL, LC_MESSAGES, LANG),
wenn die Uhr sie spricht, sonst Englisch.
Die Sprache eines Stimmordners steht in seiner voice.ini
([Voice] Language=de); ohne sie ist die Stimme kroatisch.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>Persönlicher Ordner für den Autostart-Eintrag nicht gefunden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 startet nicht mehr bei der Anmeldung.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>das Programm kann nicht in „%1“ eingetragen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>„%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 startet bei der Anmeldung (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet erwartet HH:MM-HH:MM oder off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet erwartet HH:MM-HH:MM (24-Stunden-Format) oder off, nicht „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: Beginn und Ende sind gleich; --quiet off verwenden</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>Aufruf: %1 --check-voice ORDNER [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>Optionen „%1“ und „%2“ schließen einander aus</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>zusätzlicher Operand „%1“</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>Option „--autostart“ erfordert ein Argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>ungültiges Argument „%1“ für „--autostart“ (gültig: „on“, „off“)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>Option &apos;--voice&apos; braucht einen Ordner, keinen leeren Namen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>Option „--only“ erfordert ein Argument</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option „%1“ erfordert ein Argument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>Option &apos;--record-voice&apos; braucht einen Ordner, keinen leeren Namen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>Option „--only“ ist nur zusammen mit „--record-voice“ möglich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>Option „--record-voice“ erfordert eine Desktop-Sitzung (DISPLAY oder WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>Option „--say“ erfordert eine Uhrzeit, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say erwartet eine Uhrzeit HH:MM (00:00 bis 23:59), nicht „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>Option „--language“ erfordert einen Sprachcode oder list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>Option „--voice“ erfordert einen Ordner</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>„--language list“ lässt sich mit keiner anderen Option kombinieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>Option „--language“ ist nur zusammen mit „--say“ oder „--record-voice“ möglich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>unbekannte Sprache „%1“ („--language list“ listet sie auf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1 wird noch nicht gesprochen („--language list“ listet die Sprachen auf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>Option „--voice“ ist nur zusammen mit „--say“ möglich</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>im Stimmordner fehlen Aufnahmen: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>Stimmordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>unbekannte Sprache „%1“</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>Bee&amp;nden</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Anzeigen</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>Display kann nicht geöffnet werden (%1): Läuft eine Desktop-Sitzung?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Fenstertext</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Ansageintervall</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>alle %1 Minuten</translation>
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
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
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
        <translation>Mit der rechten Maustaste klicken...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Hier stellen Sie ein, wie oft ich spreche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;wie spät ist es?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Klicken Sie hier, dann sage ich Ihnen etwas :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>&amp;Wie spät ist es?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Ruhezeiten aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Ruhezeiten %1–%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Stimme aufnehmen – %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>erforderlich</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Links oder B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Rechts oder N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Gespeichert. P spielt ab, Leertaste nimmt neu auf, N geht weiter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Leertaste drücken, dann sprechen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Warten auf Sprache: jetzt sprechen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Aufnahme läuft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Aufnahme fertig: Eingabetaste behält sie, P spielt sie ab, R nimmt neu auf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nichts gehört. Leertaste für einen neuen Versuch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>Die Aufnahmesitzung ist beendet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Aufnahme %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 von %2 erforderlichen aufgenommen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Sprechen Sie: „%1“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Sprechen Sie: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>optional</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Aufnahme nicht möglich: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Aufnahme abgebrochen: Der Toneingang ist ausgefallen. Ist ein Mikrofon angeschlossen und läuft der Sound-Server?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Die Aufnahme ist zu lang geraten; bitte vor dem Behalten anhören.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Als Stimme &amp;%1 verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Als Stimme %1 verwenden</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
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
        <translation>Die Stimme ist jetzt auf %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>eine Schleife aus Verknüpfungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Stimmprüfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Alle %1 Min., still: Nicht stören</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Alle %1 Min., den ganzen Tag still</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Alle %1 Min., nächstes Mal  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Der persönliche Ordner ist nicht zu finden, daher kann die Einstellungsdatei nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Der persönliche Ordner ist nicht zu finden, daher werden die Einstellungen weder gelesen noch gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>%1 kann nicht gelesen werden: %2. Die Einstellungen bleiben, wie sie sind; jetzt vorgenommene Änderungen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Dies ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Horavox-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Stimme &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatischer Stimmwechsel: nach jedem Satz die nächste Stimme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Automatischer Stimmwechsel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Ruhezeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Ruhezeit ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Ruhezeit bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fro&amp;m</source>
        <translation>&amp;von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>b&amp;is</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Still bleiben, solange am Desktop „Nicht &amp;stören“ aktiv ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Still bleiben, solange „Nicht stören“ aktiv ist</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Ordner der Stimme %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>die installierte Stimme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>Or&amp;dner:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Ordner für Stimme %1 wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Nimmt am Stimmwechsel &amp;teil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Stimme %1 nimmt teil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>An&amp;hören</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Stimme %1 anhören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>D&amp;etails...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Prüfdetails der Stimme %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Auf&amp;nehmen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Stimme %1 aufnehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Prüfergebnis der Stimme %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Ordner der Stimme %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Die Stimmprüfung ist nicht verfügbar: Die Stimmwerkzeuge sind nicht installiert.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Stimmprüfung – %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Sprache der Stimme %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>um %1 ist nichts zu hören</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Dieser Ordner existiert derzeit nicht; Sie können ihn trotzdem beibehalten.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>um %1 ist „%2“ zu hören</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Jede Minute des Tages wird richtig gesprochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>1 Aufnahme fehlt: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>%n Aufnahme fehlt: %1</numerusform>
            <numerusform>%n Aufnahmen fehlen: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 Minute falsch gesprochen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n Minute falsch gesprochen: %1</numerusform>
            <numerusform>%n Minuten falsch gesprochen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>ein kurzes Signal zu jeder vollen Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>eine Einleitung vor jeder Zeitansage; beliebige Worte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>ein Schluss nach jeder Zeitansage; beliebige Worte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>um 00:00 statt der Stundenzahl gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>um 12:00 statt der Stundenzahl gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>zu jeder vollen Stunde nach der Stundenzahl gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>Stundenzahl und Stundenwort in einer Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>Minutenzahl und Minutenwort in einer Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>in der ersten Stunde nach Mitternacht nach den Minuten gesprochen; damit wird 00:xx ohne die Stundenzahl gesprochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>„ein“ vor „Uhr“ und vor „und“: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>weiblich, wie heure und minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>Stundenzahl und Stundenwort in einer Aufnahme, mit der Liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>um 00:00 statt „zéro heure“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>um 12:00 statt „douze heures“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>um 00:00 statt „São zero horas“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>um 12:00 statt „São doze horas“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>um 00:00 statt „Son las cero en punto“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>um 12:00 statt „Son las doce en punto“ gesprochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, und, Zehner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, en, Zehner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, in, Zehner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>als Ganzes gesprochen statt als Zehner, e, Einer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>als Ganzes gesprochen statt als Zehner, y, Einer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>als Ganzes gesprochen statt als Zehner und Einer</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Unfertige Stimme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Diesen Ordner trotzdem als Stimme %1 verwenden?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Trotzdem verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>&amp;Weiter aufnehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Ein Ordner, dessen Name einen Zeilenumbruch enthält, kann nicht in der Einstellungsdatei gespeichert werden; benennen Sie den Ordner zuerst um.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Ein Ordner, dessen Name mit einem Leerzeichen beginnt oder endet, kann nicht in der Einstellungsdatei gespeichert werden; benennen Sie den Ordner zuerst um.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>Abtastrate %1 Hz ist nicht abspielbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>keine Kanäle: nichts abzuspielen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: keine Abtastrate, die die Wiedergabe abspielen kann</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n Kanal: mehr, als die Wiedergabe unterstützt</numerusform>
            <numerusform>%n Kanäle: mehr, als die Wiedergabe unterstützt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>keine Audiodatei</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stereo</source>
        <translation>Stereo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>keine reguläre Datei: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>jede Minute des Tages</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>jede Minute der Stunden %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>jede Minute der Stunde %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>Minuten %1 jeder Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>Minute %1 jeder Stunde</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> und 1 weitere Uhrzeit</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> und %n weitere Uhrzeit</numerusform>
            <numerusform> und %n weitere Uhrzeiten</numerusform>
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
        <translation>%1 enthält nur Stille</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 ist abgeschnitten: Die Datei endet vor dem Ende des Klangs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 beginnt mit %2 Stille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 endet mit %2 Stille</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 ist %2 lang</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 ist %2 dB leiser als die anderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 ist %2 dB lauter als die anderen</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 ist %2, während %n Aufnahme %3 ist</numerusform>
            <numerusform>%1 ist %2, während %n Aufnahmen %3 sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 sind %2, während %n Aufnahme %3 ist</numerusform>
            <numerusform>%1 sind %2, während %n Aufnahmen %3 sind</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>keine Stundenzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>eine andere Stundenzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>kein Stundenwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>keine Minutenzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>eine andere Minutenzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>kein Minutenwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>andere Wörter als die der Uhrzeit</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Sprache: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Sprache: %1, aus %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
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
        <translation>Erforderliche Aufnahmen: %1 von %2 abspielbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Optionale Aufnahmen: %1 von %2 abspielbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>abspielbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>nicht abspielbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Stimmordner: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Falsch gesprochen: %n von 1440 Minuten</numerusform>
            <numerusform>Falsch gesprochen: %n von 1440 Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>um %1 ist nichts zu hören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>um %1 ist „%2“ zu hören statt „%3“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>um %1 ist „%2“ zu hören</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Klang: nichts Auffälliges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Klang: 1 Hinweis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Jede Minute des Tages wird vollständig und richtig gesprochen.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: der Name des Stimmordners ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: der Stimmordner %1 kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Klang: %n Hinweis</numerusform>
            <numerusform>Klang: %n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n Minute des Tages wird nicht richtig gesprochen.</numerusform>
            <numerusform>%n Minuten des Tages werden nicht richtig gesprochen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>um %1 ist nichts zu hören statt „%2“</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Stimme %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>Stimme %1 nimmt teil</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Stimme %1 bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Stimme %1 der Uhr verwendet jetzt die Aufnahmen aus %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Die laufende Uhr hat nicht geantwortet; Stimme %1 bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Stimme %1 verwendet beim Start der Uhr die Aufnahmen aus %2.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 kann nicht gelesen werden; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 ist %2, keine Datei; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 nennt keine Sprache (Language= in [Voice]); die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 nennt die Sprache „%2“, die Horavox nicht kennt; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 nennt %2, eine Sprache, die Horavox noch nicht spricht; die Stimme wird als kroatisch behandelt</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>zu hören nach allen übrigen Minutenzahlen: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>zu hören nach den Stundenzahlen %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>zu hören nach den Minutenzahlen %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(Ihre Schlussworte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(Ihre eigenen Worte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (oder ein Gong)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>optional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>optional: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>%1 kann nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>die Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>„%1“ ist kein Aufnahmename</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nichts zu schreiben: Die Aufnahme enthält keinen Ton</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 ist %3, keine Aufnahme; es bleibt unverändert</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>zu hören um %1 und zu %n weiteren Uhrzeit: %2</numerusform>
            <numerusform>zu hören um %1 und zu %n weiteren Uhrzeiten: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 Hinweis zum Klang.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n Hinweis zum Klang.</numerusform>
            <numerusform> %n Hinweise zum Klang.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n erforderliche Aufnahme fehlt oder ist nicht abspielbar; </numerusform>
            <numerusform>%n erforderliche Aufnahmen fehlen oder sind nicht abspielbar; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n von 1440 Minuten wird nicht richtig gesprochen.</numerusform>
            <numerusform>%n von 1440 Minuten werden nicht richtig gesprochen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Alles wird richtig gesprochen: Jede Minute des Tages ist vollständig und korrekt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 erforderliche Aufnahme fehlt oder ist nicht abspielbar; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Noch nicht: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Stimmprüfung – %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Stimme prüfen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Stimme aufnehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>der Stimmordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Ein anderer Rekorder nimmt bereits in %1 auf; beenden Sie zuerst diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>das Tonmodul ist nicht verwendbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>keine Stimmwerkzeuge: %1</translation>
    </message>
</context>
</TS>
