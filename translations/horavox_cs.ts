<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Toto je jednoduchý program, který ukazuje
a vyslovuje čas předem nahraným hlasem.
Můžete nahrát a používat tři různé hlasy.
Pro každý hlas je třeba vytvořit soubory WAV
s názvy odpovídajícími jejich obsahu - 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Čas se
vyslovuje přehráním všech potřebných souborů
wav. Další čísla (21, 22, 23...) se použijí,
pokud existují odpovídající soubory wav, což
dá o něco plynulejší výslovnost. Kromě toho,
pokud existuje soubor &apos;ispred.wav&apos;, přehraje
se před časem, takže je dobré do něj nahrát
něco jako &apos;Právě je&apos;. Pokud existuje soubor
&apos;iza.wav&apos;, přehraje se po čase. Pokud existuje
soubor &apos;kuku.wav&apos;, přehraje se každou celou
hodinu. Pokud existuje soubor &apos;ponoc.wav&apos;,
pak se v první hodině po půlnoci soubor
&apos;0.wav&apos; vynechá, přehrají se minuty a potom
soubor &apos;ponoc.wav&apos;, takže do něj můžete nahrát
něco jako &apos;Po půlnoci&apos;. Pro každý hlas je
třeba vytvořit samostatnou složku. Při prvním
spuštění programu se vytvoří ini soubor
&apos;rivadado.ini&apos;. Ten je nutné ručně upravit
a zapsat do něj správné cesty k souborům
hlasů.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(cesta k prvnímu hlasu)
Path2_Caption=(cesta k druhému hlasu)
Path3_Caption=(cesta ke třetímu hlasu)</translation>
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
        <translation>Druhá a třetí cesta nemusí existovat. Pokud
existují, zaškrtnutím volby &apos;Automaticky&apos;
v místní nabídce pravého tlačítka myši bude
program automaticky měnit hlas pokaždé, když
promluví. Tím se posune modré tlačítko, které
ukazuje, jakým hlasem se čas vysloví příště.
Zaškrtávací políčko v tlačítku rozhoduje, zda
se hlas použije. Posuvník vlevo určuje, jak
často (v minutách) hodiny mluví.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox je svobodný software pod licencí GNU
General Public License verze 3 nebo novější
a je bez jakékoli záruky: nikdo neodpovídá za
špatně řečený čas ani za žádnou škodu. Chyby,
hlasy a nápady jsou vítány na adrese výše.</translation>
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
        <translation>První (a asi poslední) verze</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Vytvořili</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Vývojáři Horavoxu, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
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
        <translation>Klávesy: Menu nebo Shift+F10 otevře nabídku
a Ctrl+1, 2, 3 vybírají hlas. Chcete-li nahrát
vlastní hlas, spusťte &apos;horavox --record-voice&apos;
nebo zvolte &quot;Nahrát hlas&quot; v položce nabídky
Horavox; &apos;horavox --check-voice&apos;
(&quot;Zkontrolovat hlas&quot;) řekne, zda se každý čas
vyslovuje správně. Jmenuje-li se složka hlasu
stále Path1, Path2 nebo Path3 a tam, kde byly
hodiny spuštěny, taková složka není, mluví
nainstalovaný výchozí hlas v jazyce pracovní
plochy (nebo anglicky): share/horavox/voices
vedle bin nebo datové složky XDG. Složka,
kterou nastavíte, má vždy přednost. Jaký hlas
znamenají Path1 až Path3, se rozhodne při
spuštění hodin: složka, která později zmizí,
nechá svůj hlas mlčet, dokud se nevrátí.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Nastavení...“ (Ctrl+,) v nabídce nastavuje
hlasy, hodiny ticha a režim nerušit. V hodinách
ticha uvádí stavový řádek první čas po nich;
dokud režim nerušit pracovní plochy udržuje
hodiny potichu, stavový řádek ukazuje „ticho:
nerušit“.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Tento program se poskytuje tak, jak je, bez jakékoli záruky.
Smíte jej volně šířit dál, celý a nezměněný.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Více informací získáte příkazem &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nelze najít domovskou složku pro položku automatického spuštění</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nelze odstranit &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 se již nebude spouštět při přihlášení.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>nelze uvést program v &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nelze vytvořit &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nelze zapsat &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 se bude spouštět při přihlášení (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet vyžaduje HH:MM-HH:MM nebo off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet přijímá HH:MM-HH:MM (24 hodin) nebo off, ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba konce jsou stejné; použijte --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>použití: %1 --check-voice SLOŽKA [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>volby &apos;%1&apos; a &apos;%2&apos; nelze použít společně</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadbytečný operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>volba &apos;--autostart&apos; vyžaduje argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>neplatný argument &apos;%1&apos; pro &apos;--autostart&apos; (platné: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>volba &apos;--only&apos; vyžaduje argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>volba &apos;%1&apos; vyžaduje argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nerozpoznaná volba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neplatná volba -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>volba &apos;--only&apos; patří k &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>volba &apos;--record-voice&apos; vyžaduje pracovní plochu (DISPLAY nebo WAYLAND_DISPLAY)</translation>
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
        <translation>Použití: %1 [VOLBA]...
Ukazuje čas a vyslovuje ho nahlas vašimi vlastními nahrávkami.

      --autostart=on|off  spouštět hodiny při každém přihlášení, nebo už ne
                            (zapíše nebo odstraní %1.desktop v
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  zkontrolovat nahrávky ve složce DIR:
                            každý čas dne vyslovený celý a co by znělo
                            špatně; návratový kód 0, když je vše vysloveno
                            správně; bez DIR se zeptat na složku a ukázat
                            zprávu v okně
      --language list     vypsat jazyky hodin, kód a název
      --quiet=FROM-TO|off  podle rozvrhu denně mlčet od FROM do TO
                            (24hodinový HH:MM, např. 22:00-07:00), nebo už
                            ne; běžící hodiny se řídí hned
      --record-voice [DIR] [--language LL] [--only NAMES]  nahrát vlastní
                            hlas do složky DIR v okně, zvuk po zvuku, od
                            prvního dosud nenahraného; bez DIR se zeptat na
                            složku; LL (např. de) je jazyk hlasu, zapsaný do
                            DIR/voice.ini; NAMES (např. 30,sati) nahraje jen
                            ty; končí zprávou kontroly a jejím návratovým
                            kódem
      --say HH:MM [--language LL | --voice DIR]  vypsat slova řečená
                            v HH:MM (24hodinově): výchozím hlasem v jazyce
                            LL, nebo nahrávkami složky DIR v jejím jazyce;
                            bez obojího výchozím hlasem jazyka pracovní
                            plochy
  -h, --help              zobrazit tuto nápovědu a skončit
      --version           vypsat informace o verzi a skončit

Bez volby spustit hodiny; pokud na tomto displeji už nějaké běží, místo
toho přenést jejich okno do popředí.

Nastavení jsou v $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Složky hlasů stále pojmenované Path1, Path2, Path3, které nejsou nalezeny
v aktuálním adresáři, mluví nainstalovaným výchozím hlasem v jazyce pracovní
plochy (LC_ALL, LC_MESSAGES, LANG), pokud jím hodiny mluví, jinak anglicky.
Jazyk složky hlasu je uveden v jejím voice.ini ([Voice] Language=de);
bez něj je hlas chorvatský.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>volba &apos;--say&apos; vyžaduje čas, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say přijímá čas HH:MM (00:00 až 23:59), ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>volba &apos;--language&apos; vyžaduje kód jazyka nebo list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>volba &apos;--voice&apos; vyžaduje složku</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; nelze použít s žádnou jinou volbou</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>volba &apos;--language&apos; patří k &apos;--say&apos; nebo &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>neznámý jazyk &quot;%1&quot; (&apos;--language list&apos; je vypíše)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: tímto jazykem hodiny zatím nemluví (&apos;--language list&apos; vypíše jazyky)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>volba &apos;--voice&apos; patří k &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>nelze přečíst složku hlasu %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>neznámý jazyk &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>volba &apos;--voice&apos; vyžaduje složku, ne prázdný název</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>volba &apos;--record-voice&apos; vyžaduje složku, ne prázdný název</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogové</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Písmo</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Nastavení...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zobrazit</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nelze otevřít displej (%1): běží relace pracovní plochy?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY není nastaven</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Obyčejné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Tučná kurzíva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dtržení</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Přešk&amp;rtnutí</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ukázka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Řez:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Text okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Interval hlášení</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>každých %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>chorvatština</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>němčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francouzština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>španělština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>nizozemština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>čeština</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>slovinština</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>srbština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruština</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrajinština</translation>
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
        <translation>Klikněte pravým tlačítkem...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Zde se nastavuje, jak často mluvím</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;kolik je hodin?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Klikněte sem a něco vám řeknu :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Kolik je hodin?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Hodiny ticha vypnuty</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Hodiny ticha %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Nahrát hlas - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>povinná</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Úroveň vstupu</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Nahrát</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Pře&amp;hrát</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zpě&amp;t</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Vlevo nebo B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Vpravo nebo N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Uloženo. P přehraje, mezerník nahraje znovu, N pokračuje.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Stiskněte mezerník a pak to řekněte.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Čekám na řeč: řekněte to teď.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Nahrávání...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Záznam hotov: Enter ponechá, P přehraje, R nahraje znovu.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nic není slyšet. Stiskněte mezerník a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relace skončila.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Zvuk %1 z %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, nahráno povinných: %1 z %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Řekněte: „%1“</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Povinná</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Nepovinná</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Řekněte: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>nepovinná</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Nelze nahrávat: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Nahrávání přerušeno: zvukový vstup selhal. Je připojen mikrofon a běží zvukový server?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Záznam byl příliš dlouhý; poslechněte si ho, než ho ponecháte.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Nelze uložit: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Uloženo %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Použít jako hlas &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Použít jako hlas %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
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
        <translation>Jazyk hlasu je nyní %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>neexistující položka</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>smyčka odkazů</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>odkaz nikam</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>roura FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>něco jiného než soubor</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Kontrola hlasu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Každých %1 min, ticho: nerušit</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Každých %1 min, celý den ticho</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Každých %1 min, příště v  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nelze najít domovskou složku, proto nelze zapsat soubor nastavení</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nelze najít domovskou složku, proto se nastavení nenačítá ani neukládá.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nelze přečíst %1: %2. Nastavení zůstává beze změny; změny provedené nyní se neuloží.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Tato složka teď neexistuje; přesto ji lze ponechat.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Toto je soubor, ne složka.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Tuto složku nelze přečíst.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Nastavení Horavoxu</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Hlasy</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Hlas &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatická změna hlasu: po každé větě další hlas</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Automatická změna hlasu</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Ticho</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Hodiny ticha</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Hodiny ticha</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ticho od</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Ticho do</translation>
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
        <translation>Mlčet, dokud je zapnutý režim &amp;nerušit pracovní plochy</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Mlčet, dokud je zapnutý režim nerušit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Složka hlasu %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>nainstalovaný hlas</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Složka:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Vybrat složku hlasu %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Účastní se změn&amp;y hlasu</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Hlas %1 se účastní</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Pos&amp;lechnout</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Poslechnout hlas %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Podro&amp;bnosti...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Podrobnosti kontroly hlasu %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Nahrá&amp;t...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Nahrát hlas %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Kontrola hlasu %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Probíhá kontrola...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Složka hlasu %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Kontrola hlasu není k dispozici: nástroje pro hlasy nejsou nainstalovány.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Kontrola hlasu - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Jazyk hlasu %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Jazyk: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>v %1 není nic slyšet</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 zní jako „%2“</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Složku nelze přečíst</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Každá minuta dne se vyslovuje správně</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>chybí 1 nahrávka: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>chybí %n nahrávka: %1</numerusform>
            <numerusform>chybí %n nahrávky: %1</numerusform>
            <numerusform>chybí %n nahrávek: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta se vyslovuje špatně: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>krátký signál při každé celé hodině</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>úvod před každým ohlášením času; libovolná slova</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>závěr po každém ohlášení času; libovolná slova</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>říká se v 00:00 místo hodiny</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>říká se ve 12:00 místo hodiny</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>říká se po čísle hodiny při každé celé hodině</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>hodina i se svým slovem v jedné nahrávce</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>minuty i se svým slovem v jedné nahrávce</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>říká se po minutách v první hodině po půlnoci; s ní se 00:xx vyslovuje bez hodiny</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>jedna před &quot;Uhr&quot; a před &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>v ženském rodě, stejně jako heure a minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>hodina i se svým slovem v jedné nahrávce, s vázáním (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>říká se v 00:00 místo &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>říká se ve 12:00 místo &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>říká se v 00:00 místo &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>říká se ve 12:00 místo &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>říká se v 00:00 místo &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>říká se ve 12:00 místo &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>říká se vcelku, ne jako jednotky, und, desítky</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>říká se vcelku, ne jako jednotky, en, desítky</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>říká se vcelku, ne jako jednotky, in, desítky</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>říká se vcelku, ne jako desítky, e, jednotky</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>říká se vcelku, ne jako desítky, y, jednotky</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>říká se vcelku, ne jako desítky a jednotky</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nelze zapsat výstup: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>nelze zapsat výstup</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Složku, jejíž název obsahuje zalomení řádku, nelze uložit do souboru nastavení; nejprve složku přejmenujte.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Složku, jejíž název začíná nebo končí mezerou, nelze uložit do souboru nastavení; nejprve složku přejmenujte.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nečitelný</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>zkrácený</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>vzorkovací frekvenci %1 Hz nelze přehrát</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz není frekvence, kterou přehrávač přijímá</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>žádné kanály: není co přehrát</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>počet kanálů %1: víc, než přehrávač přijímá</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>není zvuk</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>není běžný soubor: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>každá minuta dne</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>každá minuta hodin %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>každá minuta hodiny %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minuty %1 každé hodiny</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 každé hodiny</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> a ještě 1 minuta</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> a ještě %n minuta</numerusform>
            <numerusform> a ještě %n minuty</numerusform>
            <numerusform> a ještě %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 obsahuje jen ticho</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 končí předčasně: soubor skončí dřív než jeho zvuk</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 začíná %2 ticha</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 končí %2 ticha</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 trvá %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 zní o %2 dB tišeji než ostatní</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 zní o %2 dB hlasitěji než ostatní</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 má formát %2, kdežto nahrávek ve formátu %4: %3</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 mají formát %2, kdežto nahrávek ve formátu %4: %3</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>chybí číslo hodiny</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>jiné číslo hodiny</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>chybí slovo k hodině</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>chybí číslo minut</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>jiné číslo minut</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>chybí slovo k minutám</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>jiná slova, než patří k tomuto času</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Jazyk: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Jazyk: %1, ze souboru %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Jazyk: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Povinné zvuky: přehratelných %1 z %2</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Nepovinné zvuky: přehratelných %1 z %2</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>přehratelné</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>nepřehratelné</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>chybějící</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Složka hlasu: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Složku nelze přečíst.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Vyslovováno špatně: %1 z 1440 minut</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>v %1 není nic slyšet</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 zní jako „%2“, ne „%3“</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 zní jako „%2“</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Zvuk: nic nevybočuje</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Zvuk: 1 poznámka</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Každá minuta dne se vyslovuje úplně a správně.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: název složky hlasu je prázdný</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nelze přečíst složku hlasu %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Zvuk: %n poznámka</numerusform>
            <numerusform>Zvuk: %n poznámky</numerusform>
            <numerusform>Zvuk: %n poznámek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta dne se nevyslovuje správně.</numerusform>
            <numerusform>%n minuty dne se nevyslovují správně.</numerusform>
            <numerusform>%n minut dne se nevyslovuje správně.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>v %1 není nic slyšet místo „%2“</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Hlas %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Hlas %1 se účastní</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Hlas %1 hodin nyní mluví ze složky %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Spuštěné hodiny neodpověděly; hlas %1 zůstává beze změny.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Hlas %1 bude mluvit ze složky %2 po spuštění hodin.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Hlas %1 zůstává beze změny.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 nelze přečíst; hlas se bere jako chorvatský</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 neuvádí žádný jazyk (Language= v [Voice]); hlas se bere jako chorvatský</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 uvádí jazyk &quot;%2&quot;, který Horavox nezná; hlas se bere jako chorvatský</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 uvádí jazyk %2, kterým Horavox zatím nemluví; hlas se bere jako chorvatský</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 je %2, ne soubor; hlas se bere jako chorvatský</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>zazní v hodinách %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>zazní ve všech ostatních minutách: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>zazní v minutách %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(vaše závěrečná slova)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(vaše vlastní slova)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (nebo signál)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>nepovinná</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>nepovinná: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Nelze zapisovat do složky %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nelze zapsat %1 do složky %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>soubor se nepodařilo dokončit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; není název zvuku</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Není co zapsat: záznam neobsahuje žádný zvuk</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Nelze přečíst složku %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 ve složce %2 je %3, ne nahrávka; zůstává beze změny</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Složku nelze přečíst.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 poznámka ke zvuku.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Poznámky ke zvuku: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Vše se vyslovuje správně: každá minuta dne je úplná a správná.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 povinná nahrávka chybí nebo ji nelze přehrát; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>chybějících nebo nepřehratelných povinných nahrávek: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Ještě ne: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>Nesprávně vyslovených minut: %1 z 1440.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Kontrola hlasu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Zkontrolovat hlas</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Nahrát hlas</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>nelze vytvořit složku hlasu %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Do %1 už nahrává jiný záznamník; nejprve tu relaci dokončete.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>zvukový modul nelze použít</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>nástroje pro hlas nejsou k dispozici: %1</translation>
    </message>
</context>
</TS>
