<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
file named 'ispred.wav' it will be played
before the time, so it's good to put something
like 'It is now' in that file. If there is a
file named 'iza.wav' it'll be played after the
time. If there is a file named 'kuku.wav' it
will be played on each full hour. If there is
a file named 'ponoc.wav' than in the first hour
after midnight file '0.wav' will be ignored,
minutes will be played, and than file 'ponoc.wav'
so you can put something like 'After midnight'
in it. For each voice separate folder should be
created. First time you start the program, ini
file named 'rivadado.ini' will be created. It
must be edited manualy to correct paths to the
voice files.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Second and third path may not exist. If they do
exist, then checking the 'Automatic' option in
the right-click-mouse pop-up menu will make the
program automaticaly change the voice each time
it speaks. That will advance the blue button
which shows with what voice time will be spoken
next time. Checkbox inside button decides will it
be used or not. Slide on the left determines how
often (in minutes) the clock will speak.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keys: Menu or Shift+F10 opens the menu, and
Ctrl+1, 2, 3 pick the voice. To record your
own voice, start 'horavox --record-voice' or
pick "Record a voice" in the menu entry of
Horavox; 'horavox --check-voice' ("Check a
voice") tells whether every time is spoken
right. If a voice folder is still named Path1,
Path2 or Path3 and no such folder is where the
clock was started, the installed default voice
speaks: share/horavox/voice beside the
program's bin folder, or in the XDG data
folders. A folder you set always wins. Which
voice Path1 to Path3 mean is decided when the
clock starts: a folder that goes missing later
keeps its voice silent until it is back.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Icona di Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Prima (e probabilmente ultima) versione</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Realizzato da</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Gli sviluppatori di Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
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
      --quiet=FROM-TO|off  keep quiet by schedule daily from FROM to TO
                            (24-hour HH:MM, e.g. 22:00-07:00), or no longer;
                            a running clock follows at once
      --record-voice [DIR] [--only NAMES]  record your own voice into
                            folder DIR in a window, sound name by sound name,
                            starting at the first one not yet recorded;
                            without DIR, ask for the folder; NAMES (e.g.
                            30,sati) records just those; ends with the
                            check's report and its exit status
  -h, --help              display this help and exit
      --version           output version information and exit

With no option, start the clock; if one already runs on this display,
bring its window to the front instead.

Settings are kept in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Voice folders still named Path1, Path2, Path3 that are not found in the
current directory speak with the installed default voice.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try '%1 --help' for more information.
</source>
        <translation>Provare '%1 --help' per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>impossibile trovare la cartella home per la voce di avvio automatico</translation>
    </message>
    <message>
        <source>cannot remove '%1': %2</source>
        <translation>impossibile rimuovere '%1': %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 non si avvierà più all'accesso.
</translation>
    </message>
    <message>
        <source>cannot name the program in '%1'</source>
        <translation>impossibile indicare il programma in '%1'</translation>
    </message>
    <message>
        <source>cannot create '%1'</source>
        <translation>impossibile creare '%1'</translation>
    </message>
    <message>
        <source>cannot write '%1': %2</source>
        <translation>impossibile scrivere '%1': %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 si avvierà all'accesso (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet richiede HH:MM-HH:MM oppure off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not "%1"</source>
        <translation>--quiet accetta HH:MM-HH:MM (24 ore) oppure off, non "%1"</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: inizio e fine coincidono; usare --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uso: %1 --check-voice CARTELLA [--json]
</translation>
    </message>
    <message>
        <source>options '%1' and '%2' cannot be used together</source>
        <translation>le opzioni '%1' e '%2' non possono essere usate insieme</translation>
    </message>
    <message>
        <source>extra operand '%1'</source>
        <translation>operando in eccesso '%1'</translation>
    </message>
    <message>
        <source>option '--autostart' requires an argument</source>
        <translation>l'opzione '--autostart' richiede un argomento</translation>
    </message>
    <message>
        <source>invalid argument '%1' for '--autostart' (valid: 'on', 'off')</source>
        <translation>argomento '%1' non valido per '--autostart' (validi: 'on', 'off')</translation>
    </message>
    <message>
        <source>option '--only' requires an argument</source>
        <translation>l'opzione '--only' richiede un argomento</translation>
    </message>
    <message>
        <source>option '%1' requires an argument</source>
        <translation>l'opzione '%1' richiede un argomento</translation>
    </message>
    <message>
        <source>unrecognized option '%1'</source>
        <translation>opzione non riconosciuta '%1'</translation>
    </message>
    <message>
        <source>invalid option -- '%1'</source>
        <translation>opzione non valida -- '%1'</translation>
    </message>
    <message>
        <source>option '--only' goes with '--record-voice'</source>
        <translation>l'opzione '--only' va con '--record-voice'</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option '--record-voice' needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>l'opzione '--record-voice' richiede un desktop (DISPLAY o WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogico</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>impossibile aprire un display (%1): è attiva una sessione desktop?</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Grassetto corsivo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;olore:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Testo della finestra</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Intervallo di parola</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>ogni %1 minuti</translation>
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
        <translation>Clic destro...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Qui si imposta ogni quanto parlo</translation>
    </message>
    <message>
        <source>&amp;what's the time?</source>
        <translation>&amp;che ore sono?</translation>
    </message>
    <message>
        <source>Click here and I'll tell you something :)</source>
        <translation>Clicca qui e ti dirò qualcosa :)</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Registra una voce - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obbligatoria</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Tieni</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>R&amp;ifai</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Sinistra o B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Destra o N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Fi&amp;nisci</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Salvato. P lo ascolta, Spazio lo registra di nuovo, N va avanti.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Premi Spazio, poi dillo.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>In attesa della voce: dillo ora.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Registrazione...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Ripresa pronta: Invio la tiene, P la ascolta, R la rifà.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Non si sente nulla. Premi Spazio per riprovare.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Suono %1 di %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 di %2 obbligatori registrati</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Di': «%1»</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatoria</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativa</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Di': %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Impossibile registrare: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Registrazione interrotta: l'ingresso audio non funziona. C'è un microfono e il server audio è attivo?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>La ripresa è durata troppo; ascoltala prima di tenerla.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Ogni %1 min, non disturbare</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Ogni %1 min, muto tutto il giorno</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Ogni %1 min, poi alle  %2</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Voce %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voce %1 partecipa</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 nota sul suono.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 note sul suono.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Tutto è detto bene: ogni minuto del giorno è completo e corretto.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>manca 1 registrazione obbligatoria o non è riproducibile; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>mancano %1 registrazioni obbligatorie o non sono riproducibili; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Non ancora: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 dei 1440 minuti non sono detti bene.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Verifica della voce</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Verifica della voce - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Verifica una voce</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Registra una voce</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>il modulo audio non è utilizzabile</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>nessuno strumento per la voce: %1</translation>
    </message>
</context>
</TS>
