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
        <translation>Upišite '%1 --help' za više podataka.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nije moguće pronaći osobnu mapu za unos automatskog pokretanja</translation>
    </message>
    <message>
        <source>cannot remove '%1': %2</source>
        <translation>nije moguće ukloniti '%1': %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se više neće pokretati pri prijavi.
</translation>
    </message>
    <message>
        <source>cannot name the program in '%1'</source>
        <translation>nije moguće navesti program u '%1'</translation>
    </message>
    <message>
        <source>cannot create '%1'</source>
        <translation>nije moguće stvoriti '%1'</translation>
    </message>
    <message>
        <source>cannot write '%1': %2</source>
        <translation>nije moguće zapisati '%1': %2</translation>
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
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not "%1"</source>
        <translation>--quiet prima HH:MM-HH:MM (24 sata) ili off, a ne "%1"</translation>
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
        <source>options '%1' and '%2' cannot be used together</source>
        <translation>opcije '%1' i '%2' ne mogu se koristiti zajedno</translation>
    </message>
    <message>
        <source>extra operand '%1'</source>
        <translation>suvišan operand '%1'</translation>
    </message>
    <message>
        <source>option '--autostart' requires an argument</source>
        <translation>opcija '--autostart' zahtijeva argument</translation>
    </message>
    <message>
        <source>invalid argument '%1' for '--autostart' (valid: 'on', 'off')</source>
        <translation>neispravan argument '%1' za '--autostart' (ispravno: 'on', 'off')</translation>
    </message>
    <message>
        <source>option '--only' requires an argument</source>
        <translation>opcija '--only' zahtijeva argument</translation>
    </message>
    <message>
        <source>option '%1' requires an argument</source>
        <translation>opcija '%1' zahtijeva argument</translation>
    </message>
    <message>
        <source>unrecognized option '%1'</source>
        <translation>nepoznata opcija '%1'</translation>
    </message>
    <message>
        <source>invalid option -- '%1'</source>
        <translation>neispravna opcija -- '%1'</translation>
    </message>
    <message>
        <source>option '--only' goes with '--record-voice'</source>
        <translation>opcija '--only' ide uz '--record-voice'</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option '--record-voice' needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>opcija '--record-voice' treba radnu površinu (DISPLAY ili WAYLAND_DISPLAY)</translation>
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
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nije moguće otvoriti zaslon (%1): radi li sesija radne površine?</translation>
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
        <source>&amp;what's the time?</source>
        <translation>&amp;koliko je sati?</translation>
    </message>
    <message>
        <source>Click here and I'll tell you something :)</source>
        <translation>Kliknite ovdje i nešto ću vam reći :)</translation>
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
