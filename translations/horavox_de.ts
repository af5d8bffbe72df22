<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Dies ist ein einfaches Programm, das die
Uhrzeit anzeigt und mit vorher aufgenommener
Stimme ansagt. Sie können drei verschiedene
Stimmen aufnehmen und verwenden. Für jede
Stimme müssen WAV-Dateien angelegt werden,
deren Namen ihrem Inhalt entsprechen - 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Die Zeit
wird angesagt, indem alle nötigen wav-Dateien
abgespielt werden. Andere Zahlen (21, 22,
23...) werden verwendet, wenn passende
wav-Dateien vorhanden sind; das ergibt eine
etwas flüssigere Aussprache. Außerdem: Gibt es
eine Datei namens &apos;ispred.wav&apos;, wird sie vor
der Zeit abgespielt, daher sollte man etwas
wie &apos;Es ist jetzt&apos; in diese Datei sprechen.
Gibt es eine Datei namens &apos;iza.wav&apos;, wird sie
nach der Zeit abgespielt. Gibt es eine Datei
namens &apos;kuku.wav&apos;, wird sie zu jeder vollen
Stunde abgespielt. Gibt es eine Datei namens
&apos;ponoc.wav&apos;, wird in der ersten Stunde nach
Mitternacht die Datei &apos;0.wav&apos; ausgelassen,
die Minuten werden abgespielt und danach die
Datei &apos;ponoc.wav&apos;, sodass man etwas wie &apos;Nach
Mitternacht&apos; hineinsprechen kann. Für jede
Stimme sollte ein eigener Ordner angelegt
werden. Beim ersten Start des Programms wird
die ini-Datei &apos;rivadado.ini&apos; angelegt. Sie
muss von Hand bearbeitet werden, damit die
Pfade zu den Sprachdateien stimmen.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(Pfad zur ersten Stimme)
Path2_Caption=(Pfad zur zweiten Stimme)
Path3_Caption=(Pfad zur dritten Stimme)</translation>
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
        <translation>Zweiter und dritter Pfad müssen nicht
vorhanden sein. Sind sie vorhanden, lässt die
Option &apos;Automatisch&apos; im Kontextmenü der
rechten Maustaste das Programm bei jeder
Ansage automatisch die Stimme wechseln. Dabei
rückt die blaue Schaltfläche weiter, die zeigt,
mit welcher Stimme die Zeit als Nächstes
angesagt wird. Das Kästchen in der
Schaltfläche entscheidet, ob sie verwendet
wird. Der Schieberegler links bestimmt, wie
oft (in Minuten) die Uhr spricht.</translation>
    </message>
    <message>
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
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Horavox-Symbol</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Erste (und wohl letzte) Version</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Die Horavox-Entwickler, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Tasten: Menu oder Shift+F10 öffnet das Menü,
Ctrl+1, 2, 3 wählen die Stimme. Um Ihre eigene
Stimme aufzunehmen, starten Sie &apos;horavox
--record-voice&apos; oder wählen Sie &quot;Stimme
aufnehmen&quot; im Menüeintrag von Horavox;
&apos;horavox --check-voice&apos; (&quot;Stimme prüfen&quot;)
sagt, ob jede Uhrzeit richtig gesprochen wird.
Heißt ein Stimmordner noch Path1, Path2 oder
Path3 und gibt es dort, wo die Uhr gestartet
wurde, keinen solchen Ordner, spricht die
installierte Standardstimme in der Sprache
des Desktops (oder Englisch):
share/horavox/voices neben bin oder die
XDG-Datenordner. Ein selbst gesetzter Ordner
hat immer Vorrang. Welche Stimme Path1 bis
Path3 bedeuten, wird beim Start der Uhr
entschieden: Verschwindet ein Ordner später,
bleibt seine Stimme still, bis er wieder da
ist.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>&quot;Einstellungen...&quot; (Strg+,) im Menü legt
Stimmen, Ruhezeiten und Nicht-stören fest. In
den Ruhezeiten nennt die Statuszeile die erste
Zeit danach; solange das Nicht-stören des
Desktops die Uhr still hält, zeigt die
Statuszeile &quot;still: nicht stören&quot;.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Dieses Programm wird so, wie es ist, ohne jede Gewährleistung überlassen.
Sie dürfen es frei weitergeben, vollständig und unverändert.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>&apos;%1 --help&apos; gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>Persönlicher Ordner für den Autostart-Eintrag nicht gefunden</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 startet nicht mehr bei der Anmeldung.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>Programm kann in &apos;%1&apos; nicht angegeben werden</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 startet bei der Anmeldung (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet braucht HH:MM-HH:MM oder off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet nimmt HH:MM-HH:MM (24 Stunden) oder off, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: Beginn und Ende sind gleich; --quiet off verwenden</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>Aufruf: %1 --check-voice ORDNER [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>Optionen &apos;%1&apos; und &apos;%2&apos; schließen einander aus</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>überzähliger Operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>Option &apos;--autostart&apos; braucht ein Argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>ungültiges Argument &apos;%1&apos; für &apos;--autostart&apos; (gültig: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>Option &apos;--only&apos; braucht ein Argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option &apos;%1&apos; braucht ein Argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>Option &apos;--only&apos; gehört zu &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>Option &apos;--record-voice&apos; braucht einen Desktop (DISPLAY oder WAYLAND_DISPLAY)</translation>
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
        <translation>Aufruf: %1 [OPTION]...
Zeigt die Uhrzeit an und sagt sie mit Ihren eigenen Aufnahmen laut an.

      --autostart=on|off  die Uhr bei jeder Anmeldung starten, oder nicht
                            mehr (schreibt oder entfernt %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  die Aufnahmen im Ordner DIR prüfen:
                            jede Tageszeit vollständig gesprochen, und was
                            schlecht klingen würde; Exit-Status 0, wenn alles
                            richtig gesprochen wird; ohne DIR nach dem Ordner
                            fragen und den Bericht in einem Fenster zeigen
      --language list     die Sprachen der Uhr auflisten, Code und Name
      --quiet=FROM-TO|off  nach Zeitplan täglich von FROM bis TO schweigen
                            (24 Stunden HH:MM, z. B. 22:00-07:00), oder nicht
                            mehr; eine laufende Uhr folgt sofort
      --record-voice [DIR] [--language LL] [--only NAMES]  die eigene
                            Stimme in einem Fenster in den Ordner DIR
                            aufnehmen, Laut für Laut, ab dem ersten noch nicht
                            aufgenommenen; ohne DIR nach dem Ordner fragen;
                            LL (z. B. de) ist die Sprache der Stimme, in
                            DIR/voice.ini geschrieben; NAMES (z. B. 30,sati)
                            nimmt nur diese auf; endet mit dem Bericht der
                            Prüfung und deren Exit-Status
      --say HH:MM [--language LL | --voice DIR]  die Wörter ausgeben, die
                            um HH:MM (24 Stunden) gesagt werden: von der
                            Standardstimme in Sprache LL oder von den
                            Aufnahmen des Ordners DIR in dessen Sprache; ohne
                            beides von der Standardstimme der Desktopsprache
  -h, --help              diese Hilfe anzeigen und beenden
      --version           Versionsinformation anzeigen und beenden

Ohne Option die Uhr starten; läuft auf diesem Display schon eine, wird
stattdessen ihr Fenster nach vorn geholt.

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
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>Option &apos;--say&apos; braucht eine Uhrzeit, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say nimmt eine Uhrzeit HH:MM (00:00 bis 23:59), nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>Option &apos;--language&apos; braucht einen Sprachcode oder list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>Option &apos;--voice&apos; braucht einen Ordner</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; lässt sich mit keiner anderen Option verbinden</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>Option &apos;--language&apos; gehört zu &apos;--say&apos; oder &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>unbekannte Sprache &quot;%1&quot; (&apos;--language list&apos; listet sie auf)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1 wird noch nicht gesprochen (&apos;--language list&apos; listet die Sprachen auf)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>Option &apos;--voice&apos; gehört zu &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>Stimmordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>unbekannte Sprache &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>Option &apos;--voice&apos; braucht einen Ordner, keinen leeren Namen</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>Option &apos;--record-voice&apos; braucht einen Ordner, keinen leeren Namen</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analog</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Bee&amp;nden</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>kein Bildschirm zu öffnen (%1): läuft eine Desktop-Sitzung?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Fenstertext</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Sprechabstand</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>alle %1 Minuten</translation>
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
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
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
        <translation>Mit rechts klicken...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Hier stellt man ein, wie oft ich spreche</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;wie spät ist es?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Hier klicken, und ich sage etwas :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Wie spät ist es?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Ruhezeiten aus</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Ruhezeiten %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Stimme aufnehmen - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Links oder B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Rechts oder N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Gespeichert. P spielt ab, Leertaste nimmt neu auf, N geht weiter.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Leertaste drücken, dann sprechen.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Warte auf Sprache: jetzt sprechen.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Aufnahme...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Aufnahme fertig: Eingabe behält sie, P spielt ab, R nimmt neu auf.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nichts gehört. Leertaste für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die Sitzung ist beendet.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Aufnahme %1 von %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 von %2 erforderlichen aufgenommen</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Sprechen Sie: „%1“</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Sprechen Sie: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Aufnahme nicht möglich: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Aufnahme abgebrochen: Der Toneingang ist ausgefallen. Ist ein Mikrofon angeschlossen und läuft der Sound-Server?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Die Aufnahme ist zu lang; vor dem Behalten anhören.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Als Stimme &amp;%1 verwenden</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Als Stimme %1 verwenden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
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
        <translation>Die Stimme ist jetzt auf %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>eine Schleife aus Verknüpfungen</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Stimmprüfung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Alle %1 Min., still: nicht stören</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Alle %1 Min., den ganzen Tag still</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Alle %1 Min., nächstes Mal  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Der persönliche Ordner ist nicht zu finden, daher kann die Einstellungsdatei nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Der persönliche Ordner ist nicht zu finden, daher werden die Einstellungen weder gelesen noch gespeichert.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>%1 kann nicht gelesen werden: %2. Die Einstellungen bleiben, wie sie sind; jetzt vorgenommene Änderungen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Dieser Ordner ist derzeit nicht vorhanden; er kann trotzdem beibehalten werden.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Dies ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Horavox-Einstellungen</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Stimme &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatischer Stimmwechsel: nach jedem Satz die nächste Stimme</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Automatischer Stimmwechsel</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Ruhezeiten</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ruhig ab</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Ruhig bis</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>b&amp;is</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Still bleiben, solange das Nicht-&amp;stören des Desktops an ist</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Still bleiben, solange Nicht-stören an ist</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Ordner der Stimme %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>die installierte Stimme</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Or&amp;dner:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Ordner für Stimme %1 wählen</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Nimmt am Stimmwechsel &amp;teil</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Stimme %1 nimmt teil</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>An&amp;hören</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Stimme %1 anhören</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>D&amp;etails...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Prüfdetails der Stimme %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Auf&amp;nehmen...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Stimme %1 aufnehmen</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Prüfung der Stimme %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Ordner der Stimme %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Die Stimmprüfung ist nicht verfügbar: Die Stimmwerkzeuge sind nicht installiert.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Stimmprüfung - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Sprache der Stimme %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>um %1 ist nichts zu hören</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 klingt wie „%2“</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Jede Minute des Tages wird richtig gesprochen</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>1 Aufnahme fehlt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>%n Aufnahme fehlt: %1</numerusform>
            <numerusform>%n Aufnahmen fehlen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 Minute falsch gesprochen: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>ein kurzes Signal zu jeder vollen Stunde</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>eine Einleitung vor jeder Zeitansage; beliebige Worte</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>ein Schluss nach jeder Zeitansage; beliebige Worte</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>um 00:00 statt der Stunde gesprochen</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>um 12:00 statt der Stunde gesprochen</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>zu jeder vollen Stunde nach der Stunde gesprochen</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>Stundenzahl und Stundenwort in einer Aufnahme</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>Minutenzahl und Minutenwort in einer Aufnahme</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>in der ersten Stunde nach Mitternacht nach den Minuten gesprochen; damit wird 00:xx ohne die Stunde gesprochen</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>Eins vor &quot;Uhr&quot; und vor &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>weiblich, wie heure und minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>Stundenzahl und Stundenwort in einer Aufnahme, mit der Liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>um 00:00 statt &quot;zéro heure&quot; gesprochen</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>um 12:00 statt &quot;douze heures&quot; gesprochen</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>um 00:00 statt &quot;São zero horas&quot; gesprochen</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>um 12:00 statt &quot;São doze horas&quot; gesprochen</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>um 00:00 statt &quot;Son las cero en punto&quot; gesprochen</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>um 12:00 statt &quot;Son las doce en punto&quot; gesprochen</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, und, Zehner</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, en, Zehner</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>als Ganzes gesprochen statt als Einer, in, Zehner</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>als Ganzes gesprochen statt als Zehner, e, Einer</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>als Ganzes gesprochen statt als Zehner, y, Einer</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>als Ganzes gesprochen statt als Zehner und Einer</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Ein Ordner, dessen Name einen Zeilenumbruch enthält, kann nicht in der Einstellungsdatei gespeichert werden; benennen Sie den Ordner zuerst um.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Ein Ordner, dessen Name mit einem Leerzeichen beginnt oder endet, kann nicht in der Einstellungsdatei gespeichert werden; benennen Sie den Ordner zuerst um.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>Abtastrate %1 Hz ist nicht abspielbar</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz ist keine Abtastrate, die die Wiedergabe annimmt</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>keine Kanäle: nichts abzuspielen</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 Kanäle: mehr, als die Wiedergabe annimmt</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>kein Audio</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>jede Minute des Tages</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>jede Minute der Stunden %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>jede Minute der Stunde %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>Minuten %1 jeder Stunde</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>Minute %1 jeder Stunde</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> und 1 weitere Uhrzeit</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> und %n weitere Uhrzeit</numerusform>
            <numerusform> und %n weitere Uhrzeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 enthält nur Stille</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 ist abgeschnitten: Die Datei endet vor dem Ende des Klangs</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 beginnt mit %2 Stille</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 endet mit %2 Stille</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 ist %2 lang</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 ist %2 dB leiser als die anderen</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 ist %2 dB lauter als die anderen</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 ist %2, während %3 Aufnahmen %4 sind</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 sind %2, während %3 Aufnahmen %4 sind</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>keine Stundenzahl</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>eine andere Stundenzahl</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>kein Stundenwort</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>keine Minutenzahl</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>eine andere Minutenzahl</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>kein Minutenwort</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>andere Wörter als die der Uhrzeit</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Sprache: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Sprache: %1, aus %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Erforderliche Aufnahmen: %1 von %2 abspielbar</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Optionale Aufnahmen: %1 von %2 abspielbar</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>abspielbar</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>nicht abspielbar</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Stimmordner: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Falsch gesprochen: %1 von 1440 Minuten</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>um %1 ist nichts zu hören</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 klingt wie „%2“, nicht wie „%3“</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 klingt wie „%2“</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Klang: nichts Auffälliges</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Klang: 1 Hinweis</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Jede Minute des Tages wird vollständig und richtig gesprochen.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: der Name des Stimmordners ist leer</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: der Stimmordner %1 kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Klang: %n Hinweis</numerusform>
            <numerusform>Klang: %n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n Minute des Tages wird nicht richtig gesprochen.</numerusform>
            <numerusform>%n Minuten des Tages werden nicht richtig gesprochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>um %1 ist nichts zu hören statt „%2“</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Stimme %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Stimme %1 nimmt teil</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Stimme %1 der Uhr spricht jetzt aus %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Die laufende Uhr hat nicht geantwortet; Stimme %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Stimme %1 spricht beim Start der Uhr aus %2.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Stimme %1 bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 kann nicht gelesen werden; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 nennt keine Sprache (Language= in [Voice]); die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 nennt die Sprache &quot;%2&quot;, die Horavox nicht kennt; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 nennt %2, eine Sprache, die Horavox noch nicht spricht; die Stimme wird als kroatisch behandelt</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 ist %2, keine Datei; die Stimme wird als kroatisch behandelt</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>zu hören nach %1 Uhr: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>zu hören nach allen übrigen Minuten: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>zu hören nach %1 Minuten: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(Ihre Schlussworte)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(Ihre eigenen Worte)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (oder ein Gong)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>optional: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>%1 kann nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>die Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; ist kein Aufnahmename</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nichts zu schreiben: Die Aufnahme enthält keinen Ton</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 ist %3, keine Aufnahme; es bleibt unverändert</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 Hinweis zum Klang.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 Hinweise zum Klang.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Alles wird richtig gesprochen: Jede Minute des Tages ist vollständig und korrekt.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 erforderliche Aufnahme fehlt oder ist nicht abspielbar; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>%1 erforderliche Aufnahmen fehlen oder sind nicht abspielbar; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Noch nicht: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 von 1440 Minuten werden nicht richtig gesprochen.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Stimmprüfung - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Stimme prüfen</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Stimme aufnehmen</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>der Stimmordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Ein anderer Rekorder nimmt bereits in %1 auf; beenden Sie zuerst diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>das Tonmodul ist nicht verwendbar</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>keine Stimmwerkzeuge: %1</translation>
    </message>
</context>
</TS>
