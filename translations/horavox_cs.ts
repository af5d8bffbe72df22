<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Toto je jednoduchý program, který ukazuje
a vyslovuje čas předem nahraným hlasem.
Můžete nahrát a používat tři různé hlasy.
Pro každý hlas je třeba vytvořit soubory WAV
s názvy odpovídajícími jejich obsahu – 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Čas se
vyslovuje přehráním všech potřebných souborů
wav. Další čísla (21, 22, 23...) se použijí,
pokud existují odpovídající soubory wav, což
dá o něco plynulejší výslovnost. Kromě toho,
pokud existuje soubor „ispred.wav“, přehraje
se před časem, takže je dobré do něj nahrát
něco jako „Právě je“. Pokud existuje soubor
„iza.wav“, přehraje se po čase. Pokud existuje
soubor „kuku.wav“, přehraje se každou celou
hodinu. Pokud existuje soubor „ponoc.wav“,
pak se v první hodině po půlnoci soubor
„0.wav“ vynechá, přehrají se minuty a potom
soubor „ponoc.wav“, takže do něj můžete nahrát
něco jako „Po půlnoci“. Pro každý hlas je
třeba vytvořit samostatnou složku. Při prvním
spuštění programu se vytvoří soubor ini
„rivadado.ini“. Ten je nutné ručně upravit
a zapsat do něj správné cesty k souborům
hlasů.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(cesta k prvnímu hlasu)
Path2_Caption=(cesta k druhému hlasu)
Path3_Caption=(cesta ke třetímu hlasu)</translation>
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
        <translation>Druhá a třetí cesta nemusí existovat. Pokud
existují, zaškrtnutím volby „Automaticky“
v místní nabídce pravého tlačítka myši bude
program automaticky měnit hlas pokaždé, když
promluví. Tím se posune modré tlačítko, které
ukazuje, jakým hlasem se čas vysloví příště.
Zaškrtávací políčko v tlačítku rozhoduje, zda
se hlas použije. Posuvník vlevo určuje, jak
často (v minutách) hodiny mluví.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox je svobodný software šířený pod licencí
GNU General Public License verze 3 nebo novější
bez jakékoli záruky: nikdo neodpovídá za špatně
ohlášený čas ani za žádné škody. Hlášení chyb,
hlasy a nápady uvítáme na adrese výše.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Ikona Horavoxu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>První (a asi poslední) verze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Vytvořili</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Vývojáři Horavoxu, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Nápověda</translation>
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
        <translation>Klávesy: Menu nebo Shift+F10 otevře nabídku
a Ctrl+1, 2, 3 vybírají hlas. Chcete-li nahrát
vlastní hlas, spusťte „horavox --record-voice“
nebo zvolte „Nahrát hlas“ u položky Horavox
v nabídce aplikací. „horavox --check-voice“
(„Zkontrolovat hlas“) zjistí, zda se každý čas
vyslovuje správně. Jmenuje-li se složka hlasu
stále Path1, Path2 nebo Path3 a tam, kde byly
hodiny spuštěny, taková složka není, mluví
nainstalovaný výchozí hlas v jazyce pracovního
prostředí (nebo anglicky): share/horavox/voices
vedle bin nebo datové složky XDG. Složka,
kterou nastavíte, má vždy přednost. Které hlasy
znamenají Path1, Path2 a Path3, se určí při
spuštění hodin: pokud složka později zmizí,
její hlas mlčí, dokud se složka nevrátí.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Nastavení...“ (Ctrl+,) v nabídce nastavuje
hlasy, hodiny ticha a režim „Nerušit“.
V hodinách ticha uvádí stavový řádek první
čas po nich; dokud režim „Nerušit“ pracovního
prostředí drží hodiny potichu, stavový řádek
ukazuje „ticho: nerušit“.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Hodiny</translation>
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
        <translation>Použití: %1 [VOLBA]...
Ukazuje čas a vyslovuje ho nahlas vašimi vlastními nahrávkami.

      --autostart=on|off  zapnout (on) nebo vypnout (off) spouštění hodin
                            při každém přihlášení (zapíše nebo odstraní
                            %1.desktop v $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  zkontrolovat nahrávky ve složce DIR:
                            zda se každý čas dne vysloví celý a co by znělo
                            špatně; návratový kód 0, když je vše vysloveno
                            správně; bez DIR se zeptat na složku a ukázat
                            zprávu v okně
      --language list     vypsat jazyky hodin (kód a název)
      --quiet=FROM-TO|off  denně mlčet od FROM do TO (HH:MM ve 24hodinovém
                            formátu, např. 22:00-07:00); off ticho vypne;
                            běžící hodiny změnu převezmou hned
      --record-voice [DIR] [--language LL] [--only NAMES]  nahrát vlastní
                            hlas do složky DIR v okně, zvuk po zvuku, od
                            prvního dosud nenahraného; bez DIR se zeptat na
                            složku; LL (např. de) je jazyk hlasu, zapsaný do
                            DIR/voice.ini; NAMES (např. 30,sati) nahraje jen
                            tyto zvuky; končí zprávou kontroly a jejím
                            návratovým kódem
      --say HH:MM [--language LL | --voice DIR]  vypsat slova řečená
                            v HH:MM (24hodinový formát): výchozím hlasem
                            v jazyce LL, nebo nahrávkami složky DIR v jejím
                            jazyce; bez obou voleb výchozím hlasem v jazyce
                            pracovního prostředí
  -h, --help              zobrazit tuto nápovědu a skončit
      --version           vypsat informace o verzi a skončit

Bez voleb se spustí hodiny; pokud na tomto displeji už nějaké běží, místo
toho se jejich okno přenese do popředí.

Nastavení se ukládá do $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Složky hlasů stále pojmenované Path1, Path2, Path3, které nejsou v aktuální
složce, mluví nainstalovaným výchozím hlasem v jazyce pracovního prostředí
(LC_ALL, LC_MESSAGES, LANG), pokud jím hodiny mluví, jinak anglicky.
Jazyk hlasu ve složce uvádí soubor voice.ini v této složce
([Voice] Language=de); bez něj se hlas považuje za chorvatský.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nelze najít domovskou složku pro položku automatického spuštění</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nelze odstranit „%1“: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se již nebude spouštět při přihlášení.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>nelze zapsat příkaz programu do „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nelze vytvořit „%1“</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nelze zapsat „%1“: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 se bude spouštět při přihlášení (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet vyžaduje HH:MM-HH:MM nebo off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet přijímá HH:MM-HH:MM (24hodinový formát) nebo off, ne „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: začátek a konec jsou stejné; použijte --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>použití: %1 --check-voice SLOŽKA [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>volby „%1“ a „%2“ nelze použít společně</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadbytečný operand „%1“</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>volba „--autostart“ vyžaduje argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neplatný argument „%1“ pro „--autostart“ (platné: „on“, „off“)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>volba &apos;--voice&apos; vyžaduje složku, ne prázdný název</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>volba „--only“ vyžaduje argument</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>volba „%1“ vyžaduje argument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nerozpoznaná volba „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neplatná volba -- „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>volba &apos;--record-voice&apos; vyžaduje složku, ne prázdný název</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>volbu „--only“ lze použít jen s „--record-voice“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>volba „--record-voice“ vyžaduje pracovní prostředí (DISPLAY nebo WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>volba „--say“ vyžaduje čas ve formátu HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: smíte jej měnit a šířit.
NENÍ POSKYTOVÁNA ŽÁDNÁ ZÁRUKA, v rozsahu povoleném zákonem.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say přijímá čas HH:MM (00:00 až 23:59), ne „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>volba „--language“ vyžaduje kód jazyka nebo „list“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>volba „--voice“ vyžaduje složku</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>„--language list“ nelze kombinovat s žádnou jinou volbou</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>volbu „--language“ lze použít jen s „--say“ nebo „--record-voice“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>neznámý jazyk „%1“ (seznam vypíše „--language list“)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: tímto jazykem hodiny zatím nemluví (seznam jazyků vypíše „--language list“)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>volbu „--voice“ lze použít jen s „--say“</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>ve složce hlasu chybí nahrávky: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>nelze přečíst složku hlasu %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>neznámý jazyk „%1“</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogové</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Písmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Nastavení...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Zobrazit</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nelze otevřít displej (%1): běží relace pracovního prostředí?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>proměnná DISPLAY není nastavena</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Obyčejné</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Tučná kurzíva</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>Po&amp;dtržení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>Přešk&amp;rtnutí</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Ukázka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Řez:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Text okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Interval hlášení</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>každých %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>chorvatština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>němčina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francouzština</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>španělština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>italština</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portugalština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>nizozemština</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>polština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>čeština</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>slovinština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>srbština</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>ruština</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ukrajinština</translation>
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
        <translation>Klikněte pravým tlačítkem...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Zde se nastavuje, jak často mám mluvit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;kolik je hodin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Klikněte sem a něco vám řeknu :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>Kolik je &amp;hodin?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Hodiny ticha vypnuty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Hodiny ticha %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Nahrát hlas - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>povinný</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Úroveň vstupu</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Nahrát</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>Pře&amp;hrát</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>Zpě&amp;t</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Šipka vlevo nebo B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Šipka vpravo nebo N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>Do&amp;končit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Uloženo. P přehraje, mezerník nahraje znovu, N pokračuje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Stiskněte mezerník a pak to řekněte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Čekám na řeč: řekněte to teď.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Nahrávání...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Záznam je hotový: Enter ho ponechá, P přehraje, R nahraje znovu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nic není slyšet. Stiskněte mezerník a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>Nahrávání skončilo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Zvuk %1 z %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, nahráno povinných: %1 z %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Řekněte: „%1“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Povinný</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Nepovinný</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Řekněte: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>nepovinný</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Zastavit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Nelze nahrávat: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Nahrávání přerušeno: zvukový vstup selhal. Je připojen mikrofon a běží zvukový server?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Záznam byl příliš dlouhý; poslechněte si ho, než ho ponecháte.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Nelze uložit: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>Uloženo %1.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Použít jako hlas &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Použít jako hlas %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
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
        <translation>Jazyk hlasu je nyní %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>neexistující položka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>smyčka odkazů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>odkaz nikam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>složka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>roura FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>něco jiného než soubor</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Kontrola hlasu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Každých %1 min, ticho: nerušit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Každých %1 min, celý den ticho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Každých %1 min, příště v  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nelze najít domovskou složku, proto nelze zapsat soubor nastavení</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nelze najít domovskou složku, proto se nastavení nenačítá ani neukládá.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nelze přečíst %1: %2. Nastavení zůstává beze změny; změny provedené nyní se neuloží.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Toto je soubor, ne složka.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Tuto složku nelze přečíst.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Nastavení Horavoxu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Hlasy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Hlas &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatická změna hlasu: po každé větě další hlas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Automatická změna hlasu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Ticho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Hodiny ticha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Hodiny ticha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Ticho od</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Ticho do</translation>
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
        <translation>Mlčet, když je v pracovním prostředí zapnutý režim „&amp;Nerušit“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Mlčet, když je zapnutý režim „Nerušit“</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Složka hlasu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>nainstalovaný hlas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Složka:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Vybrat složku hlasu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Účastní se změn&amp;y hlasu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Hlas %1 se účastní</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>Pos&amp;lechnout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Poslechnout hlas %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>Podro&amp;bnosti...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Podrobnosti kontroly hlasu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Nahrá&amp;t...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Nahrát hlas %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Kontrola hlasu %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Probíhá kontrola...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Složka hlasu %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Kontrola hlasu není k dispozici: nástroje pro hlasy nejsou nainstalovány.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Kontrola hlasu - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Jazyk hlasu %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Jazyk: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>v %1 není nic slyšet</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Tato složka teď neexistuje; přesto ji můžete ponechat.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 zní jako „%2“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Složku nelze přečíst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Každá minuta dne se vyslovuje správně</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>chybí 1 nahrávka: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>chybí %n nahrávka: %1</numerusform>
            <numerusform>chybí %n nahrávky: %1</numerusform>
            <numerusform>chybí %n nahrávek: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta se vyslovuje špatně: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuta se vyslovuje špatně: %1</numerusform>
            <numerusform>%n minuty se vyslovují špatně: %1</numerusform>
            <numerusform>%n minut se vyslovuje špatně: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>krátký signál při každé celé hodině</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>úvod před každým ohlášením času; libovolná slova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>závěr po každém ohlášení času; libovolná slova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>říká se v 00:00 místo hodiny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>říká se ve 12:00 místo hodiny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>říká se po čísle hodiny při každé celé hodině</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>hodina i se svým slovem v jedné nahrávce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>minuty i se svým slovem v jedné nahrávce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>říká se po minutách v první hodině po půlnoci; je-li tento zvuk nahraný, vyslovuje se 00:xx bez hodiny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>tvar čísla jedna před „Uhr“ a před „und“: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>v ženském rodě, stejně jako heure a minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>hodina i se svým slovem v jedné nahrávce, s vázáním (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>říká se v 00:00 místo „zéro heure“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>říká se ve 12:00 místo „douze heures“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>říká se v 00:00 místo „São zero horas“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>říká se ve 12:00 místo „São doze horas“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>říká se v 00:00 místo „Son las cero en punto“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>říká se ve 12:00 místo „Son las doce en punto“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>říká se vcelku, ne jako jednotky, und, desítky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>říká se vcelku, ne jako jednotky, en, desítky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>říká se vcelku, ne jako jednotky, in, desítky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>říká se vcelku, ne jako desítky, e, jednotky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>říká se vcelku, ne jako desítky, y, jednotky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>říká se vcelku, ne jako desítky a jednotky</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>nelze zapsat výstup: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>nelze zapsat výstup</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Nedokončený hlas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Přesto použít tuto složku jako hlas %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Přesto použít</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>Pokračovat v &amp;nahrávání</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Složku, jejíž název obsahuje zalomení řádku, nelze uložit do souboru nastavení; nejprve složku přejmenujte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Složku, jejíž název začíná nebo končí mezerou, nelze uložit do souboru nastavení; nejprve složku přejmenujte.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>nečitelný</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>zkrácený</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>vzorkovací frekvenci %1 Hz nelze přehrát</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>žádné kanály: není co přehrát</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: přehrávač tuto vzorkovací frekvenci nepodporuje</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n kanál: víc, než přehrávač podporuje</numerusform>
            <numerusform>%n kanály: víc, než přehrávač podporuje</numerusform>
            <numerusform>%n kanálů: víc, než přehrávač podporuje</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>není zvuk</translation>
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
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>není běžný soubor: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>každá minuta dne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>každá minuta hodin %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>každá minuta hodiny %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minuty %1 každé hodiny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 každé hodiny</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> a ještě 1 minuta</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> a ještě %n minuta</numerusform>
            <numerusform> a ještě %n minuty</numerusform>
            <numerusform> a ještě %n minut</numerusform>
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
        <translation>%1 obsahuje jen ticho</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 končí předčasně: soubor skončí dřív než jeho zvuk</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 začíná tichem o délce %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 končí tichem o délce %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 trvá %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zní o %2 dB tišeji než ostatní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zní o %2 dB hlasitěji než ostatní</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 má formát %2, kdežto %n nahrávka má formát %3</numerusform>
            <numerusform>%1 má formát %2, kdežto %n nahrávky mají formát %3</numerusform>
            <numerusform>%1 má formát %2, kdežto %n nahrávek má formát %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 mají formát %2, kdežto %n nahrávka má formát %3</numerusform>
            <numerusform>%1 mají formát %2, kdežto %n nahrávky mají formát %3</numerusform>
            <numerusform>%1 mají formát %2, kdežto %n nahrávek má formát %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>chybí číslo hodiny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>jiné číslo hodiny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>chybí slovo k hodině</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>chybí číslo minut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>jiné číslo minut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>chybí slovo k minutám</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>jiná slova, než patří k tomuto času</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Jazyk: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Jazyk: %1, ze souboru %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Jazyk: %1</translation>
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
        <translation>Povinné zvuky: přehratelných %1 z %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Nepovinné zvuky: přehratelných %1 z %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>přehratelné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>nepřehratelné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>chybějící</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Složka hlasu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Složku nelze přečíst.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Vyslovováno špatně: %n z 1440 minut</numerusform>
            <numerusform>Vyslovováno špatně: %n z 1440 minut</numerusform>
            <numerusform>Vyslovováno špatně: %n z 1440 minut</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>v %1 není nic slyšet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 zní jako „%2“, ne „%3“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 zní jako „%2“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Zvuk: nic nevybočuje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Zvuk: 1 poznámka</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Každá minuta dne se vyslovuje úplně a správně.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: název složky hlasu je prázdný</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nelze přečíst složku hlasu %1</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvuk: %n poznámka</numerusform>
            <numerusform>Zvuk: %n poznámky</numerusform>
            <numerusform>Zvuk: %n poznámek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dne se nevyslovuje správně.</numerusform>
            <numerusform>%n minuty dne se nevyslovují správně.</numerusform>
            <numerusform>%n minut dne se nevyslovuje správně.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>v %1 není nic slyšet místo „%2“</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Hlas %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>Hlas %1 se účastní</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Hlas %1 zůstává beze změny.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Hodiny nyní pro hlas č. %1 používají nahrávky ze složky %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Spuštěné hodiny neodpověděly; hlas č. %1 zůstává beze změny.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Po spuštění hodin bude hlas č. %1 používat nahrávky ze složky %2.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 nelze přečíst; hlas se považuje za chorvatský</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, ne soubor; hlas se bere jako chorvatský</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 neuvádí žádný jazyk (Language= v [Voice]); hlas se považuje za chorvatský</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 uvádí jazyk „%2“, který Horavox nezná; hlas se považuje za chorvatský</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 uvádí jazyk %2, kterým Horavox zatím nemluví; hlas se považuje za chorvatský</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>zazní ve všech ostatních minutách: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>zazní po číslech hodin %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>zazní po číslech minut %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(vaše závěrečná slova)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(vaše vlastní slova)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (nebo signál)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>nepovinný</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>nepovinný: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Nelze zapisovat do složky %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nelze zapsat %1 do složky %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>soubor se nepodařilo dokončit</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>„%1“ není název zvuku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Není co zapsat: záznam neobsahuje žádný zvuk</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Nelze přečíst složku %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 ve složce %2 je %3, ne nahrávka; zůstává beze změny</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>zazní v %1 a v %n další minutě: %2</numerusform>
            <numerusform>zazní v %1 a v %n dalších minutách: %2</numerusform>
            <numerusform>zazní v %1 a v %n dalších minutách: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Složku nelze přečíst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 poznámka ke zvuku.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n poznámka ke zvuku.</numerusform>
            <numerusform> %n poznámky ke zvuku.</numerusform>
            <numerusform> %n poznámek ke zvuku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n povinná nahrávka chybí nebo ji nelze přehrát; </numerusform>
            <numerusform>%n povinné nahrávky chybí nebo je nelze přehrát; </numerusform>
            <numerusform>%n povinných nahrávek chybí nebo je nelze přehrát; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n z 1440 minut se nevyslovuje správně.</numerusform>
            <numerusform>%n z 1440 minut se nevyslovují správně.</numerusform>
            <numerusform>%n z 1440 minut se nevyslovuje správně.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Vše se vyslovuje správně: každá minuta dne je úplná a správná.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 povinná nahrávka chybí nebo ji nelze přehrát; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Ještě ne: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Kontrola hlasu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Zkontrolovat hlas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Nahrát hlas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>nelze vytvořit složku hlasu %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Do %1 už nahrává jiný záznamník; nejprve tu relaci dokončete.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>zvukový modul nelze použít</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>nástroje pro hlasy nejsou k dispozici: %1</translation>
    </message>
</context>
</TS>
