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
Potete registrare e usare tre voci diverse.
Per ogni voce vanno creati file WAV con nomi
corrispondenti al loro contenuto - 0, 1, ..,
9, 10, 11, ..., 20, 30, 40, 50. L&apos;ora viene
detta riproducendo tutti i file wav
necessari. Altri numeri (21, 22, 23...)
verranno usati se esistono i file wav
corrispondenti, il che dà una pronuncia un
po&apos; più scorrevole. Inoltre, se esiste un file
chiamato &apos;ispred.wav&apos;, verrà riprodotto prima
dell&apos;ora, quindi conviene metterci qualcosa
come &apos;Ora sono&apos;. Se esiste un file chiamato
&apos;iza.wav&apos;, verrà riprodotto dopo l&apos;ora. Se
esiste un file chiamato &apos;kuku.wav&apos;, verrà
riprodotto a ogni ora esatta. Se esiste un
file chiamato &apos;ponoc.wav&apos;, nella prima ora dopo
mezzanotte il file &apos;0.wav&apos; verrà ignorato,
verranno riprodotti i minuti e poi il file
&apos;ponoc.wav&apos;, così potete metterci qualcosa come
&apos;Dopo mezzanotte&apos;. Per ogni voce va creata una
cartella separata. Al primo avvio del programma
verrà creato un file ini chiamato
&apos;rivadado.ini&apos;. Va modificato a mano per
inserire i percorsi corretti dei file delle
voci.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(percorso della prima voce)
Path2_Caption=(percorso della seconda voce)
Path3_Caption=(percorso della terza voce)</translation>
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
        <translation>Il secondo e il terzo percorso possono non
esistere. Se esistono, attivando l&apos;opzione
&apos;Automatico&apos; nel menu a comparsa del tasto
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
        <translation>Tasti: Menu o Shift+F10 apre il menu, e
Ctrl+1, 2, 3 scelgono la voce. Per registrare
la vostra voce, avviate &apos;horavox
--record-voice&apos; o scegliete &quot;Registra una voce&quot;
nella voce di menu di Horavox; &apos;horavox
--check-voice&apos; (&quot;Verifica una voce&quot;) dice se
ogni ora viene pronunciata bene. Se una
cartella di voce si chiama ancora Path1, Path2
o Path3 e non c&apos;è una tale cartella dove è
stato avviato l&apos;orologio, parla la voce
predefinita installata nella lingua del
desktop (o in inglese): share/horavox/voices
accanto a bin, o le cartelle dati XDG. Una
cartella impostata da voi prevale sempre.
Quale voce indichino Path1-Path3 si decide
all&apos;avvio dell&apos;orologio: una cartella che
sparisce dopo lascia muta la sua voce finché
non torna.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>&quot;Impostazioni...&quot; (Ctrl+,) nel menu imposta le
voci, le ore di silenzio e il non disturbare.
Nelle ore di silenzio la riga di stato indica la
prima ora dopo di esse; mentre il non disturbare
del desktop tiene l&apos;orologio in silenzio, la
riga di stato dice &quot;non disturbare&quot;.</translation>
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
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Questo programma è fornito così com&apos;è, senza alcuna garanzia.
Potete distribuirlo liberamente, intero e senza modifiche.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Provare &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>impossibile trovare la cartella home per la voce di avvio automatico</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>impossibile rimuovere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 non si avvierà più all&apos;accesso.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>impossibile indicare il programma in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>impossibile creare &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 si avvierà all&apos;accesso (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet richiede HH:MM-HH:MM oppure off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet accetta HH:MM-HH:MM (24 ore) oppure off, non &quot;%1&quot;</translation>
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
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>le opzioni &apos;%1&apos; e &apos;%2&apos; non possono essere usate insieme</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando in eccesso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;--autostart&apos; richiede un argomento</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argomento &apos;%1&apos; non valido per &apos;--autostart&apos; (validi: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;--only&apos; richiede un argomento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un argomento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opzione non valida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>l&apos;opzione &apos;--only&apos; va con &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>l&apos;opzione &apos;--record-voice&apos; richiede un desktop (DISPLAY o WAYLAND_DISPLAY)</translation>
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
        <translation>Uso: %1 [OPZIONE]...
Mostra l&apos;ora e la dice ad alta voce con registrazioni fatte da voi.

      --autostart=on|off  avviare l&apos;orologio a ogni accesso, o non più
                            (scrive o rimuove %1.desktop in
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  verificare le registrazioni nella
                            cartella DIR: ogni ora del giorno detta per
                            intero, e cosa suonerebbe male; stato d&apos;uscita 0
                            quando tutto è detto bene; senza DIR, chiedere la
                            cartella e mostrare il rapporto in una finestra
      --language list     elencare le lingue dell&apos;orologio, codice e nome
      --quiet=FROM-TO|off  tacere secondo orario ogni giorno da FROM a TO
                            (HH:MM 24 ore, es. 22:00-07:00), o non più; un
                            orologio in funzione si adegua subito
      --record-voice [DIR] [--language LL] [--only NAMES]  registrare la
                            vostra voce nella cartella DIR in una finestra,
                            suono per suono, dal primo non ancora
                            registrato; senza DIR, chiedere la cartella; LL
                            (es. de) è la lingua della voce, scritta in
                            DIR/voice.ini; NAMES (es. 30,sati) registra solo
                            quelli; termina con il rapporto della verifica e
                            il suo stato d&apos;uscita
      --say HH:MM [--language LL | --voice DIR]  stampare le parole dette
                            alle HH:MM (24 ore): dalla voce predefinita nella
                            lingua LL, o dalle registrazioni della cartella
                            DIR nella sua lingua; senza nessuno dei due,
                            dalla voce predefinita della lingua del desktop
  -h, --help              mostrare questo aiuto e uscire
      --version           mostrare le informazioni sulla versione e uscire

Senza opzioni, avvia l&apos;orologio; se ne è già attivo uno su questo display,
porta invece in primo piano la sua finestra.

Le impostazioni sono in $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Le cartelle di voce ancora chiamate Path1, Path2, Path3 non trovate nella
directory corrente parlano con la voce predefinita installata nella lingua
del desktop (LC_ALL, LC_MESSAGES, LANG) se l&apos;orologio la parla, altrimenti
in inglese.
La lingua di una cartella di voce è indicata nel suo voice.ini
([Voice] Language=de); senza di esso, la voce è croata.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>l&apos;opzione &apos;--say&apos; richiede un orario, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say accetta un orario HH:MM (da 00:00 a 23:59), non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>l&apos;opzione &apos;--language&apos; richiede un codice di lingua, oppure list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>l&apos;opzione &apos;--voice&apos; richiede una cartella</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; non va con nessun&apos;altra opzione</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>l&apos;opzione &apos;--language&apos; va con &apos;--say&apos; o &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>lingua sconosciuta &quot;%1&quot; (&apos;--language list&apos; le elenca)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: lingua non ancora parlata (&apos;--language list&apos; elenca le lingue)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>l&apos;opzione &apos;--voice&apos; va con &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>impossibile leggere la cartella della voce %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>lingua sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;opzione &apos;--voice&apos; richiede una cartella, non un nome vuoto</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;opzione &apos;--record-voice&apos; richiede una cartella, non un nome vuoto</translation>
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
    <message>
        <source>&amp;Settings...</source>
        <translation>I&amp;mpostazioni...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>Mo&amp;stra</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>impossibile aprire un display (%1): è attiva una sessione desktop?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostato</translation>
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
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>croato</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portoghese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>olandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polacco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>ceco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>sloveno</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>serbo</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ucraino</translation>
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
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;che ore sono?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Clicca qui e ti dirò qualcosa :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Che ore sono?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Ore di silenzio disattivate</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Ore di silenzio %1-%2</translation>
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
        <translation>Di&apos;: «%1»</translation>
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
        <translation>%1, %2. Di&apos;: %3.</translation>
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
        <translation>Registrazione interrotta: l&apos;ingresso audio non funziona. C&apos;è un microfono e il server audio è attivo?</translation>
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
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Usa come voce &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Usa come voce %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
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
        <translation>La voce ora è in %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>inesistente</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>un ciclo di collegamenti</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un collegamento interrotto</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>qualcosa che non è un file</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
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
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Impossibile trovare la cartella home, quindi il file delle impostazioni non può essere scritto</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Impossibile trovare la cartella home, quindi le impostazioni non vengono né lette né salvate.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Impossibile leggere %1: %2. Le impostazioni restano come sono; le modifiche fatte ora non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Questa cartella ora non c&apos;è; può comunque essere mantenuta.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Questo è un file, non una cartella.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Impossibile leggere questa cartella.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Impostazioni di Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Voce &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Cambio a&amp;utomatico della voce: la voce successiva dopo ogni frase</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Cambio automatico della voce</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Ore di silenzio</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Ore di silenzio</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silenzio dalle</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silenzio alle</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;dalle</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;alle</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Silenzio mentre il &amp;non disturbare del desktop è attivo</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Silenzio mentre il non disturbare è attivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Cartella della voce %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>la voce installata</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Cartella:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Scegli la cartella della voce %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Partecipa al cam&amp;bio di voce</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voce %1 partecipa</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>A&amp;scolta</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Ascolta la voce %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>De&amp;ttagli...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Dettagli della verifica della voce %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Registra...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Registra la voce %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Verifica della voce %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Cartella della voce %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>La verifica della voce non è disponibile: gli strumenti per le voci non sono installati.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Verifica della voce - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Lingua della voce %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>alle %1 non si sente nulla</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 si sente come «%2»</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Impossibile leggere la cartella</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Ogni minuto del giorno è detto correttamente</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>manca 1 registrazione: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>manca %n registrazione: %1</numerusform>
            <numerusform>mancano %n registrazioni: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuto detto in modo errato: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>un breve segnale a ogni ora esatta</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>un&apos;introduzione detta prima di ogni orario; parole a scelta</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>una chiusura detta dopo ogni orario; parole a scelta</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>detto alle 00:00 al posto dell&apos;ora</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>detto alle 12:00 al posto dell&apos;ora</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>detto dopo l&apos;ora a ogni ora esatta</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>l&apos;ora e la sua parola in un&apos;unica registrazione</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>i minuti e la loro parola in un&apos;unica registrazione</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>detto dopo i minuti nella prima ora dopo la mezzanotte; con questa registrazione, le 00:xx vengono dette senza l&apos;ora</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>uno prima di &quot;Uhr&quot; e prima di &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>femminile, come heure e minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>l&apos;ora e la sua parola in un&apos;unica registrazione, con la liaison: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>detto alle 00:00 al posto di &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>detto alle 12:00 al posto di &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>detto alle 00:00 al posto di &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>detto alle 12:00 al posto di &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>detto alle 00:00 al posto di &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>detto alle 12:00 al posto di &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>detto per intero invece che come unità, und, decine</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>detto per intero invece che come unità, en, decine</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>detto per intero invece che come unità, in, decine</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>detto per intero invece che come decine, e, unità</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>detto per intero invece che come decine, y, unità</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>detto per intero invece che come decine e unità</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossibile scrivere l&apos;output</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una cartella il cui nome contiene un a capo non può essere conservata nel file delle impostazioni; rinominare prima la cartella.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una cartella il cui nome inizia o finisce con uno spazio non può essere conservata nel file delle impostazioni; rinominare prima la cartella.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>troncato</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>frequenza di campionamento di %1 Hz non riproducibile</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>il lettore non accetta una frequenza di %1 Hz</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>nessun canale: niente da riprodurre</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 canali: più di quanti ne accetti il lettore</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>non è audio</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>non è un file normale: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>ogni minuto del giorno</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>ogni minuto delle ore %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>ogni minuto dell&apos;ora %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minuti %1 di ogni ora</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuto %1 di ogni ora</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> e un altro orario</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> e %n altro orario</numerusform>
            <numerusform> e altri %n orari</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 contiene solo silenzio</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 è tagliato: il file finisce prima che il suono termini</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 inizia con %2 di silenzio</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 finisce con %2 di silenzio</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 dura %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 ha un volume più basso di %2 dB rispetto agli altri</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 ha un volume più alto di %2 dB rispetto agli altri</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 è in %2, mentre %3 registrazioni sono in %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 sono in %2, mentre %3 registrazioni sono in %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>manca il numero dell&apos;ora</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>un numero dell&apos;ora diverso</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>manca la parola dell&apos;ora</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>manca il numero dei minuti</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>un numero dei minuti diverso</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>manca la parola dei minuti</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>parole diverse da quelle dell&apos;orario</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Lingua: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Lingua: %1, indicata in %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Suoni obbligatori: %1 di %2 riproducibili</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Suoni facoltativi: %1 di %2 riproducibili</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>riproducibili</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>non riproducibili</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancanti</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Cartella della voce: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Detti in modo errato: %1 di 1440 minuti</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>alle %1 non si sente nulla</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 si sente come «%2», non «%3»</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 si sente come «%2»</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Suono: niente da segnalare</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Suono: 1 nota</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Ogni minuto del giorno è detto in modo completo e corretto.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: il nome della cartella della voce è vuoto</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: impossibile leggere la cartella della voce %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Suono: %n nota</numerusform>
            <numerusform>Suono: %n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuto del giorno non è detto correttamente.</numerusform>
            <numerusform>%n minuti del giorno non sono detti correttamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>alle %1 non si sente nulla invece di «%2»</translation>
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
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>La voce %1 dell&apos;orologio ora parla da %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>L&apos;orologio in esecuzione non ha risposto; la voce %1 resta invariata.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>La voce %1 parlerà da %2 all&apos;avvio dell&apos;orologio.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>La voce %1 resta invariata.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>impossibile leggere %1; la voce è considerata croata</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 non indica alcuna lingua (Language= in [Voice]); la voce è considerata croata</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indica la lingua &quot;%2&quot;, che Horavox non conosce; la voce è considerata croata</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indica %2, che Horavox non parla ancora; la voce è considerata croata</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 è %2, non un file; la voce è considerata croata</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>si sente dopo le ore %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>si sente dopo tutti gli altri minuti: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>si sente dopo i minuti %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(parole di chiusura a scelta)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(parole a scelta)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (o un rintocco)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativa</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>facoltativa: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Impossibile scrivere %1 in %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>non è stato possibile completare il file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; non è un nome di suono</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Niente da scrivere: la ripresa non contiene suoni</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 in %2 è %3, non una registrazione; viene lasciato com&apos;è</translation>
    </message>
    <message numerus="yes">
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
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>impossibile creare la cartella della voce %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Un altro registratore sta già registrando in %1; terminare prima quella sessione.</translation>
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
