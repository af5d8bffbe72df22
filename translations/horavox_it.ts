<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Questo è un semplice programma che mostra e
pronuncia l&apos;ora con una voce preregistrata.
Si possono registrare e usare tre voci diverse.
Per ogni voce vanno creati file WAV con nomi
corrispondenti al loro contenuto - 0, 1, ..,
9, 10, 11, ..., 20, 30, 40, 50. L&apos;ora viene
detta riproducendo tutti i file wav
necessari. Altri numeri (21, 22, 23...)
verranno usati se esistono i file wav
corrispondenti, il che dà una pronuncia un
po&apos; più scorrevole. Inoltre, se esiste un file
chiamato «ispred.wav», verrà riprodotto prima
dell&apos;ora, quindi conviene registrarvi qualcosa
come «Sono le ore». Se esiste un file chiamato
«iza.wav», verrà riprodotto dopo l&apos;ora. Se
esiste un file chiamato «kuku.wav», verrà
riprodotto a ogni ora esatta. Se esiste un
file chiamato «ponoc.wav», nella prima ora dopo
mezzanotte il file «0.wav» verrà ignorato,
verranno riprodotti i minuti e poi il file
«ponoc.wav», in cui si può quindi registrare
qualcosa come «Dopo mezzanotte». Per ogni voce
va creata una cartella separata. Al primo avvio
del programma verrà creato un file ini chiamato
«rivadado.ini», che va modificato a mano per
inserire i percorsi corretti dei file delle
voci.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(percorso della prima voce)
Path2_Caption=(percorso della seconda voce)
Path3_Caption=(percorso della terza voce)</translation>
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
        <translation>Il secondo e il terzo percorso possono non
esistere. Se esistono, attivando l&apos;opzione
«Automatico» nel menu a comparsa del tasto
destro del mouse il programma cambierà voce
automaticamente ogni volta che parla. Questo
fa avanzare il pulsante blu che mostra con
quale voce sarà detta l&apos;ora la volta
successiva. La casella nel pulsante decide se
la voce sarà usata o no. Il cursore a sinistra
stabilisce ogni quanto (in minuti) l&apos;orologio
parla.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox è software libero sotto la GNU General
Public License, versione 3 o successiva, e non
ha alcuna garanzia: nessuno risponde di un&apos;ora
detta male o di qualsiasi danno. Errori, voci e
idee sono benvenuti all&apos;indirizzo qui sopra.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Icona di Horavox</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Prima (e probabilmente ultima) versione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Realizzato da</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Gli sviluppatori di Horavox, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Tasti: Menu o Maiusc+F10 apre il menu, e
Ctrl+1, 2, 3 scelgono la voce. Per registrare
la propria voce, avviare «horavox
--record-voice» o scegliere «Registra una voce»
tra le azioni di Horavox nel menu delle
applicazioni; «horavox --check-voice»
(«Verifica una voce») dice se ogni orario viene
pronunciato bene. Se una cartella di voce si
chiama ancora Path1, Path2 o Path3 e non c&apos;è
una tale cartella dove è stato avviato
l&apos;orologio, parla la voce predefinita
installata nella lingua del desktop (o in
inglese): share/horavox/voices accanto a bin,
o le cartelle dati XDG. Una cartella impostata
dall&apos;utente prevale sempre. Quale voce
indichino Path1-Path3 si decide all&apos;avvio
dell&apos;orologio: una cartella che sparisce dopo
lascia muta la sua voce finché non torna.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>«Impostazioni...» (Ctrl+,) nel menu imposta le
voci, le ore di silenzio e la modalità «Non
disturbare». Nelle ore di silenzio la riga di
stato indica il primo orario dopo di esse;
mentre la modalità «Non disturbare» del desktop
tiene l&apos;orologio in silenzio, la riga di stato
dice «non disturbare».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Orologio</translation>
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
        <translation>Uso: %1 [OPZIONE]...
Mostra l&apos;ora e la dice ad alta voce con registrazioni fatte dall&apos;utente.

      --autostart=on|off  avviare l&apos;orologio a ogni accesso (on), o
                            smettere di farlo (off)
                            (scrive o rimuove %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  verificare le registrazioni nella
                            cartella DIR: ogni orario del giorno detto per
                            intero, e cosa suonerebbe male; stato d&apos;uscita 0
                            quando tutto è detto bene; senza DIR, chiedere la
                            cartella e mostrare il rapporto in una finestra
      --language list     elencare le lingue dell&apos;orologio, codice e nome
      --quiet=FROM-TO|off  tacere secondo orario ogni giorno da FROM a TO
                            (HH:MM, formato 24 ore, es. 22:00-07:00), o
                            smettere di tacere (off); un orologio in
                            funzione applica subito la modifica
      --record-voice [DIR] [--language LL] [--only NAMES]  registrare la
                            propria voce nella cartella DIR in una finestra,
                            suono per suono, dal primo non ancora
                            registrato; senza DIR, chiedere la cartella; LL
                            (es. de) è la lingua della voce, scritta in
                            DIR/voice.ini; NAMES (es. 30,sati) registra solo
                            quelli; termina con il rapporto della verifica e
                            il suo stato d&apos;uscita
      --say HH:MM [--language LL | --voice DIR]  stampare le parole dette
                            alle HH:MM (formato 24 ore): dalla voce
                            predefinita nella lingua LL, o dalle
                            registrazioni della cartella DIR nella sua
                            lingua; senza nessuno dei due, dalla voce
                            predefinita della lingua del desktop
  -h, --help              mostrare questo aiuto e uscire
      --version           mostrare le informazioni sulla versione e uscire

Senza opzioni, avvia l&apos;orologio; se ne è già attivo uno su questo display,
porta invece in primo piano la sua finestra.

Le impostazioni sono in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Le cartelle di voce ancora chiamate Path1, Path2, Path3 non trovate nella
cartella corrente parlano con la voce predefinita installata nella lingua
del desktop (LC_ALL, LC_MESSAGES, LANG) se l&apos;orologio la parla, altrimenti
in inglese.
La lingua di una cartella di voce è indicata nel suo voice.ini
([Voice] Language=de); senza di esso, la voce è croata.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Provare «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>impossibile trovare la cartella home per il file di avvio automatico</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>impossibile rimuovere «%1»: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 non si avvierà più all&apos;accesso.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>impossibile scrivere il percorso del programma in «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>impossibile creare «%1»</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 si avvierà all&apos;accesso (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet richiede HH:MM-HH:MM oppure off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet accetta HH:MM-HH:MM (formato 24 ore) oppure off, non «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: inizio e fine coincidono; usare --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uso: %1 --check-voice DIR [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>le opzioni «%1» e «%2» non possono essere usate insieme</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando in eccesso «%1»</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>l&apos;opzione «--autostart» richiede un argomento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argomento «%1» non valido per «--autostart» (validi: «on», «off»)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;opzione &apos;--voice&apos; richiede una cartella, non un nome vuoto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>l&apos;opzione «--only» richiede un argomento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;opzione «%1» richiede un argomento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opzione non valida -- «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;opzione &apos;--record-voice&apos; richiede una cartella, non un nome vuoto</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>l&apos;opzione «--only» va usata con «--record-voice»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>l&apos;opzione «--record-voice» richiede un desktop (DISPLAY o WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>l&apos;opzione «--say» richiede un orario, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successive &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: si è liberi di modificarlo e ridistribuirlo.
NON c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say accetta un orario HH:MM (da 00:00 a 23:59), non «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>l&apos;opzione «--language» richiede un codice di lingua, oppure list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>l&apos;opzione «--voice» richiede una cartella</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>«--language list» non va usata con altre opzioni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>l&apos;opzione «--language» va usata con «--say» o «--record-voice»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>lingua sconosciuta «%1» («--language list» le elenca)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: lingua non ancora parlata («--language list» elenca le lingue)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>l&apos;opzione «--voice» va usata con «--say»</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>registrazioni mancanti nella cartella della voce: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>impossibile leggere la cartella della voce %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>lingua sconosciuta «%1»</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>I&amp;mpostazioni...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>Mo&amp;stra</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>impossibile aprire un display (%1): è attiva una sessione desktop?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostato</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Grassetto corsivo</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>C&amp;olore:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Testo della finestra</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Intervallo tra gli annunci dell&apos;ora</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>ogni %1 minuti</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>croato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portoghese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>olandese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>polacco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>ceco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>sloveno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>serbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>russo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ucraino</translation>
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
        <translation>Clic destro...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Qui si imposta ogni quanto parlo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;che ore sono?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Fare clic qui e dirò qualcosa :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>&amp;Che ore sono?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Ore di silenzio disattivate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Ore di silenzio %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Registra una voce - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>obbligatorio</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>R&amp;ifai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Sinistra o B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Destra o N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>Fi&amp;ne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Salvato. P lo ascolta, Spazio lo registra di nuovo, N va avanti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Premere Spazio, poi pronunciarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>In attesa della voce: parlare ora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Registrazione in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Registrazione pronta: Invio la mantiene, P la ascolta, R la rifà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Non si sente nulla. Premere Spazio per riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>La sessione di registrazione è terminata.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Suono %1 di %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 di %2 obbligatori registrati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Pronunciare: «%1»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Pronunciare: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>facoltativo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Impossibile registrare: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Registrazione interrotta: l&apos;ingresso audio non funziona. C&apos;è un microfono e il server audio è attivo?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>La registrazione è durata troppo; ascoltarla prima di mantenerla.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Usa come voce &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Usa come voce %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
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
        <translation>La voce ora è in %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>inesistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>un ciclo di collegamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>un collegamento interrotto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>qualcosa che non è un file</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Verifica della voce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Ogni %1 min, non disturbare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Ogni %1 min, muto tutto il giorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Ogni %1 min, poi alle  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Impossibile trovare la cartella home, quindi il file delle impostazioni non può essere scritto</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Impossibile trovare la cartella home, quindi le impostazioni non vengono né lette né salvate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Impossibile leggere %1: %2. Le impostazioni restano come sono; le modifiche fatte ora non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Questo è un file, non una cartella.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Impossibile leggere questa cartella.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Impostazioni di Horavox</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Voci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Voce &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Cambio a&amp;utomatico della voce: la voce successiva dopo ogni frase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Cambio automatico della voce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Ore di silenzio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Ore di silenzio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Silenzio dalle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Silenzio fino alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fro&amp;m</source>
        <translation>&amp;dalle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>&amp;alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Silenzio durante la modalità «&amp;Non disturbare» del desktop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Silenzio durante la modalità «Non disturbare»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Cartella della voce %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>la voce installata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Cartella:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Scegli la cartella della voce %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Partecipa al cam&amp;bio di voce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>La voce %1 partecipa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>A&amp;scolta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Ascolta la voce %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>De&amp;ttagli...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Dettagli della verifica della voce %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>&amp;Registra...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Registra la voce %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Verifica della voce %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Cartella della voce %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>La verifica della voce non è disponibile: gli strumenti per le voci non sono installati.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Verifica della voce - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Lingua della voce %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>alle %1 non si sente nulla</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Questa cartella al momento non esiste; è comunque possibile mantenerla.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 si sente come «%2»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Impossibile leggere la cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Ogni minuto del giorno è detto correttamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>manca 1 registrazione: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>manca %n registrazione: %1</numerusform>
            <numerusform>mancano %n registrazioni: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuto detto in modo errato: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuto detto in modo errato: %1</numerusform>
            <numerusform>%n minuti detti in modo errato: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>un breve segnale a ogni ora esatta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>un&apos;introduzione detta prima di ogni orario; parole a scelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>una chiusura detta dopo ogni orario; parole a scelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>detto alle 00:00 al posto dell&apos;ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>detto alle 12:00 al posto dell&apos;ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>detto dopo l&apos;ora a ogni ora esatta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>l&apos;ora e la sua parola in un&apos;unica registrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>i minuti e la loro parola in un&apos;unica registrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>detto dopo i minuti nella prima ora dopo la mezzanotte; con questa registrazione, le 00:xx vengono dette senza l&apos;ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>uno prima di «Uhr» e prima di «und»: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>femminile, come heure e minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>l&apos;ora e la sua parola in un&apos;unica registrazione, con la liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>detto alle 00:00 al posto di «zéro heure»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>detto alle 12:00 al posto di «douze heures»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>detto alle 00:00 al posto di «São zero horas»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>detto alle 12:00 al posto di «São doze horas»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>detto alle 00:00 al posto di «Son las cero en punto»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>detto alle 12:00 al posto di «Son las doce en punto»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>detto per intero invece che come unità, und, decine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>detto per intero invece che come unità, en, decine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>detto per intero invece che come unità, in, decine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>detto per intero invece che come decine, e, unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>detto per intero invece che come decine, y, unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>detto per intero invece che come decine e unità</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>impossibile scrivere l&apos;output</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Voce incompleta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Usare comunque questa cartella come voce %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Usa comunque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>Continua a &amp;registrare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una cartella il cui nome contiene un a capo non può essere conservata nel file delle impostazioni; rinominare prima la cartella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una cartella il cui nome inizia o finisce con uno spazio non può essere conservata nel file delle impostazioni; rinominare prima la cartella.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>troncato</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>frequenza di campionamento di %1 Hz non riproducibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>nessun canale: niente da riprodurre</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: frequenza di campionamento che il lettore non può riprodurre</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n canale: più di quanti ne accetti il lettore</numerusform>
            <numerusform>%n canali: più di quanti ne accetti il lettore</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>non è audio</translation>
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
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>non è un file regolare: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>ogni minuto del giorno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>ogni minuto delle ore %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>ogni minuto dell&apos;ora %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minuti %1 di ogni ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuto %1 di ogni ora</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> e un altro orario</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> e %n altro orario</numerusform>
            <numerusform> e altri %n orari</numerusform>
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
        <translation>%1 contiene solo silenzio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 è tagliato: il file finisce prima che il suono termini</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 inizia con %2 di silenzio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 finisce con %2 di silenzio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 dura %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 ha un volume più basso di %2 dB rispetto agli altri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 ha un volume più alto di %2 dB rispetto agli altri</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 è in %2, mentre %n registrazione è in %3</numerusform>
            <numerusform>%1 è in %2, mentre %n registrazioni sono in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 sono in %2, mentre %n registrazione è in %3</numerusform>
            <numerusform>%1 sono in %2, mentre %n registrazioni sono in %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>manca il numero dell&apos;ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>un numero dell&apos;ora diverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>manca la parola dell&apos;ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>manca il numero dei minuti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>un numero dei minuti diverso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>manca la parola dei minuti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>parole diverse da quelle dell&apos;orario</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Lingua: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Lingua: %1, indicata in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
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
        <translation>Suoni obbligatori: %1 di %2 riproducibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Suoni facoltativi: %1 di %2 riproducibili</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>riproducibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>non riproducibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>mancanti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Cartella della voce: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Minuti detti in modo errato: %n su 1440</numerusform>
            <numerusform>Minuti detti in modo errato: %n su 1440</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>alle %1 non si sente nulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 si sente come «%2», non «%3»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 si sente come «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Suono: niente da segnalare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Suono: 1 nota</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Ogni minuto del giorno è detto in modo completo e corretto.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: il nome della cartella della voce è vuoto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: impossibile leggere la cartella della voce %1</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Suono: %n nota</numerusform>
            <numerusform>Suono: %n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuto del giorno non è detto correttamente.</numerusform>
            <numerusform>%n minuti del giorno non sono detti correttamente.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>alle %1 non si sente nulla invece di «%2»</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Voce %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>La voce %1 partecipa</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>La voce %1 resta invariata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>La voce %1 dell&apos;orologio ora usa le registrazioni di %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>L&apos;orologio in esecuzione non ha risposto; la voce %1 resta invariata.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>La voce %1 userà le registrazioni di %2 all&apos;avvio dell&apos;orologio.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>impossibile leggere %1; la voce è considerata croata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 è %2, non un file; la voce è considerata croata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 non indica alcuna lingua (Language= in [Voice]); la voce è considerata croata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indica la lingua «%2», che Horavox non conosce; la voce è considerata croata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indica %2, che Horavox non parla ancora; la voce è considerata croata</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>si sente dopo tutti gli altri minuti: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>si sente dopo i numeri delle ore %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>si sente dopo i numeri dei minuti %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(parole di chiusura a scelta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(parole a scelta)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (o un rintocco)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>facoltativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>facoltativo: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Impossibile scrivere %1 in %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>non è stato possibile completare il file</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>«%1» non è un nome di suono</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Niente da scrivere: la registrazione non contiene suoni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 è %3, non una registrazione; viene lasciato com&apos;è</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>si sente alle %1 e in %n altro orario: %2</numerusform>
            <numerusform>si sente alle %1 e in altri %n orari: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 nota sul suono.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n nota sul suono.</numerusform>
            <numerusform> %n note sul suono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n registrazione obbligatoria mancante o non riproducibile; </numerusform>
            <numerusform>%n registrazioni obbligatorie mancanti o non riproducibili; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>ora detta in modo errato in %n dei 1440 minuti.</numerusform>
            <numerusform>ora detta in modo errato in %n dei 1440 minuti.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Tutto è detto bene: ogni minuto del giorno è completo e corretto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 registrazione obbligatoria mancante o non riproducibile; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Voce non ancora completa: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Verifica della voce - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Verifica una voce</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Registra una voce</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>impossibile creare la cartella della voce %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Un altro registratore sta già registrando in %1; terminare prima quella sessione.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>il modulo audio non è utilizzabile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>strumenti per le voci non disponibili: %1</translation>
    </message>
</context>
</TS>
