<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>To jest prosty program, który pokazuje
i wypowiada godzinę nagranym wcześniej głosem.
Można nagrać i używać trzech różnych głosów.
Dla każdego głosu trzeba utworzyć pliki WAV
o nazwach odpowiadających ich treści – 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Godzina
jest wypowiadana przez odtworzenie wszystkich
potrzebnych plików wav. Inne liczby (21, 22,
23...) zostaną użyte, jeśli istnieją
odpowiednie pliki wav, co da nieco płynniejszą
wymowę. Poza tym, jeśli istnieje plik
„ispred.wav”, zostanie odtworzony przed
godziną, więc warto nagrać w nim coś w rodzaju
„Jest teraz”. Jeśli istnieje plik „iza.wav”,
zostanie odtworzony po godzinie. Jeśli istnieje
plik „kuku.wav”, zostanie odtworzony o każdej
pełnej godzinie. Jeśli istnieje plik
„ponoc.wav”, to w pierwszej godzinie po
północy plik „0.wav” zostanie pominięty,
zostaną odtworzone minuty, a potem plik
„ponoc.wav”, więc można nagrać w nim coś
w rodzaju „Po północy”. Dla każdego głosu
należy utworzyć osobny katalog. Przy pierwszym
uruchomieniu programu zostanie utworzony plik
ini „rivadado.ini”. Trzeba go ręcznie
poprawić, wpisując właściwe ścieżki do plików
z głosami.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(ścieżka do pierwszego głosu)
Path2_Caption=(ścieżka do drugiego głosu)
Path3_Caption=(ścieżka do trzeciego głosu)</translation>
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
        <translation>Druga i trzecia ścieżka mogą nie istnieć. Jeśli
istnieją, zaznaczenie opcji „Automatycznie”
w menu podręcznym prawego przycisku myszy
sprawi, że program będzie automatycznie
zmieniał głos za każdym razem, gdy mówi.
Przesuwa to niebieski przycisk, który pokazuje,
jakim głosem godzina zostanie wypowiedziana
następnym razem. Pole wyboru w przycisku
decyduje, czy głos będzie używany. Suwak po
lewej określa, jak często (w minutach) zegar
mówi.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox jest wolnym oprogramowaniem na licencji
GNU General Public License w wersji 3 lub
późniejszej, rozpowszechnianym bez żadnej
gwarancji: nikt nie odpowiada za źle podaną
godzinę ani za jakiekolwiek szkody. Zgłoszenia
błędów, głosy i pomysły są mile widziane pod
powyższym adresem.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Ikona programu Horavox</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Pierwsza (i pewnie ostatnia) wersja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Twórcy programu Horavox, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Klawisze: Menu lub Shift+F10 otwiera menu,
a Ctrl+1, 2, 3 wybierają głos. Aby nagrać
własny głos, uruchom „horavox --record-voice”
lub wybierz „Nagraj głos” przy pozycji Horavox
w menu programów. „horavox --check-voice”
(„Sprawdź głos”) sprawdza, czy każda godzina
jest wypowiadana poprawnie. Jeśli katalog
głosu nadal nazywa się Path1, Path2 lub Path3,
a tam, gdzie uruchomiono zegar, nie ma takiego
katalogu, mówi zainstalowany głos domyślny
w języku środowiska graficznego (lub po
angielsku): share/horavox/voices obok bin albo
katalogi danych XDG. Katalog wskazany
w ustawieniach zawsze ma pierwszeństwo. To,
które głosy oznaczają Path1, Path2 i Path3,
ustala się przy uruchomieniu zegara: jeśli
katalog później zniknie, jego głos milczy,
dopóki katalog się nie pojawi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Ustawienia...” (Ctrl+,) w menu ustawia głosy,
godziny ciszy i tryb „Nie przeszkadzać”.
W godzinach ciszy wiersz stanu podaje pierwszą
godzinę po nich; gdy systemowy tryb „Nie
przeszkadzać” wycisza zegar, wiersz stanu
pokazuje „cisza: nie przeszkadzać”.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Zegar</translation>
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
        <translation>Użycie: %1 [OPCJA]...
Pokazuje godzinę i wypowiada ją na głos, odtwarzając własne nagrania.

      --autostart=on|off  włącza (on) lub wyłącza (off) uruchamianie zegara
                            przy każdym logowaniu (zapisuje lub usuwa
                            %1.desktop w $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  sprawdza nagrania w katalogu DIR:
                            czy każda pora dnia jest wypowiadana w całości
                            i co brzmiałoby źle; kod wyjścia 0, gdy wszystko
                            jest wypowiadane poprawnie; bez DIR pyta
                            o katalog i pokazuje raport w oknie
      --language list     wypisuje języki zegara (kod i nazwę)
      --quiet=FROM-TO|off  codziennie wycisza zegar od FROM do TO (HH:MM
                            w formacie 24-godzinnym, np. 22:00-07:00); off
                            wyłącza wyciszanie; działający zegar stosuje
                            zmianę od razu
      --record-voice [DIR] [--language LL] [--only NAMES]  nagrywa własny
                            głos do katalogu DIR w oknie, dźwięk po dźwięku,
                            od pierwszego jeszcze nienagranego; bez DIR pyta
                            o katalog; LL (np. de) to język głosu, zapisywany
                            w DIR/voice.ini; NAMES (np. 30,sati) nagrywa
                            tylko te dźwięki; kończy się raportem sprawdzenia
                            i jego kodem wyjścia
      --say HH:MM [--language LL | --voice DIR]  wypisuje słowa wypowiadane
                            o HH:MM (format 24-godzinny): głosem domyślnym
                            w języku LL lub nagraniami z katalogu DIR w jego
                            języku; bez żadnej z tych opcji głosem domyślnym
                            w języku środowiska graficznego
  -h, --help              wyświetla tę pomoc i kończy działanie
      --version           wyświetla informacje o wersji i kończy działanie

Bez opcji uruchamia zegar; jeśli na tym ekranie już jakiś działa, zamiast
tego przenosi jego okno na wierzch.

Ustawienia są w $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Katalogi głosów nadal nazwane Path1, Path2, Path3, których nie ma w bieżącym
katalogu, mówią zainstalowanym głosem domyślnym w języku środowiska
graficznego (LC_ALL, LC_MESSAGES, LANG), jeśli zegar mówi w tym języku,
a w przeciwnym razie po angielsku.
Język głosu z danego katalogu podaje plik voice.ini w tym katalogu
([Voice] Language=de); bez tego pliku głos jest traktowany jako chorwacki.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nie można znaleźć katalogu domowego dla wpisu autostartu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nie można usunąć „%1”: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 nie będzie już uruchamiany po zalogowaniu.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>nie można wpisać polecenia programu do „%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nie można utworzyć „%1”</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 będzie uruchamiany po zalogowaniu (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet wymaga HH:MM-HH:MM lub off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet przyjmuje HH:MM-HH:MM (w formacie 24-godzinnym) lub off, a nie „%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: początek i koniec są takie same; użyj --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>użycie: %1 --check-voice KATALOG [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opcji „%1” i „%2” nie można używać razem</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument „%1”</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>opcja „--autostart” wymaga argumentu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>nieprawidłowy argument „%1” dla „--autostart” (prawidłowe: „on”, „off”)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>opcja &apos;--voice&apos; wymaga katalogu, a nie pustej nazwy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>opcja „--only” wymaga argumentu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcja „%1” wymaga argumentu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja „%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>nieprawidłowa opcja -- „%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>opcja &apos;--record-voice&apos; wymaga katalogu, a nie pustej nazwy</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>opcja „--only” działa tylko z „--record-voice”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>opcja „--record-voice” wymaga środowiska graficznego (DISPLAY lub WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>opcja „--say” wymaga godziny w formacie HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w zakresie dopuszczalnym przez prawo.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say przyjmuje godzinę HH:MM (od 00:00 do 23:59), a nie „%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>opcja „--language” wymaga kodu języka lub słowa „list”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>opcja „--voice” wymaga katalogu</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>opcji „--language list” nie można łączyć z innymi opcjami</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>opcja „--language” działa tylko z „--say” lub „--record-voice”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>nieznany język „%1” (listę podaje „--language list”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>język %1 nie jest jeszcze obsługiwany (listę języków podaje „--language list”)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>opcja „--voice” działa tylko z „--say”</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>w katalogu głosu brakuje nagrań: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>nie można odczytać katalogu głosu %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>nieznany język „%1”</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Pokaż</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nie można otworzyć ekranu (%1): czy działa sesja graficzna?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Pogrubiony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Pogrubiona kursywa</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Podkreślenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>Prz&amp;ekreślenie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Styl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Tekst okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Częstotliwość podawania godziny</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>co %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>chorwacki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>niderlandzki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>słoweński</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>serbski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>rosyjski</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ukraiński</translation>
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
        <translation>Kliknij prawym przyciskiem...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Tu ustawia się, jak często mam mówić</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;która godzina?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknij tutaj, a coś ci powiem :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>Która &amp;godzina?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Godziny ciszy wyłączone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Godziny ciszy %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Nagraj głos - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>wymagany</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Poziom wejścia</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>Za&amp;chowaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Powtó&amp;rz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Strzałka w lewo lub B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Strzałka w prawo lub N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Zapisano. P odtwarza, Spacja nagrywa ponownie, N przechodzi dalej.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Naciśnij Spację, potem to powiedz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>Czekam na mowę: powiedz to teraz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>Nagrywanie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Nagranie gotowe: Enter zachowuje, P odtwarza, R nagrywa ponownie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nic nie słychać. Naciśnij Spację, aby spróbować ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>Nagrywanie zakończone.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Dźwięk %1 z %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, nagrano wymaganych: %1 z %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Powiedz: „%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Wymagany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Opcjonalny</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Powiedz: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>opcjonalny</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Nie można nagrywać: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Nagrywanie przerwane: błąd wejścia dźwięku. Czy mikrofon jest podłączony i działa serwer dźwięku?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Nagranie trwało za długo; odsłuchaj je przed zachowaniem.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Nie można zapisać: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Użyj jako głosu &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Użyj jako głosu %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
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
        <translation>Język głosu to teraz %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>nieistniejący wpis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>pętla dowiązań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>dowiązanie donikąd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>coś innego niż plik</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Sprawdzenie głosu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Co %1 min, cisza: nie przeszkadzać</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Co %1 min, cisza przez cały dzień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Co %1 min, następnie o  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nie można znaleźć katalogu domowego, więc nie można zapisać pliku ustawień</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nie można znaleźć katalogu domowego, więc ustawienia nie są ani odczytywane, ani zapisywane.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nie można odczytać %1: %2. Ustawienia pozostają bez zmian; zmiany wprowadzone teraz nie zostaną zapisane.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>To jest plik, a nie katalog.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Nie można odczytać tego katalogu.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Ustawienia programu Horavox</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Głosy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Głos &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatyczna zmiana głosu: po każdym zdaniu następny głos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Automatyczna zmiana głosu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Godziny ciszy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Godziny ciszy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Cisza od</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Cisza do</translation>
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
        <translation>Cisza, gdy włączony jest systemowy tryb „&amp;Nie przeszkadzać”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Cisza, gdy włączony jest tryb „Nie przeszkadzać”</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;luj</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Katalog głosu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>zainstalowany głos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>Ka&amp;talog:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Wybierz katalog głosu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Bierze &amp;udział w zmianie głosu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>Głos %1 bierze udział</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>Odsłu&amp;chaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Odsłuchaj głos %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>Szczegół&amp;y...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Szczegóły sprawdzenia głosu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>Nagra&amp;j...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Nagraj głos %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Sprawdzenie głosu %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Katalog głosu %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Sprawdzenie głosu jest niedostępne: narzędzia do głosów nie są zainstalowane.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Sprawdzenie głosu - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Język głosu %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>o %1 nic nie słychać</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Ten katalog teraz nie istnieje; mimo to można go zachować.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 brzmi jak „%2”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Nie można odczytać katalogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Każda minuta doby jest wypowiadana poprawnie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>brakuje 1 nagrania: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>brakuje %n nagrania: %1</numerusform>
            <numerusform>brakuje %n nagrań: %1</numerusform>
            <numerusform>brakuje %n nagrań: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta wypowiadana błędnie: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuta wypowiadana błędnie: %1</numerusform>
            <numerusform>%n minuty wypowiadane błędnie: %1</numerusform>
            <numerusform>%n minut wypowiadanych błędnie: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>krótki sygnał o każdej pełnej godzinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>wstęp wypowiadany przed każdym podaniem godziny; dowolne słowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>zakończenie wypowiadane po każdym podaniu godziny; dowolne słowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>wypowiadane o 00:00 zamiast godziny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>wypowiadane o 12:00 zamiast godziny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>wypowiadane po liczbie godzin o każdej pełnej godzinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>godzina razem ze swoim słowem w jednym nagraniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>minuty razem ze swoim słowem w jednym nagraniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>wypowiadane po minutach w pierwszej godzinie po północy; jeśli istnieje, 00:xx jest podawane bez godziny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>forma „jeden” przed „Uhr” i przed „und”: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>w rodzaju żeńskim, jak heure i minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>godzina razem ze swoim słowem w jednym nagraniu, z łączeniem (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>wypowiadane o 00:00 zamiast „zéro heure”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>wypowiadane o 12:00 zamiast „douze heures”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>wypowiadane o 00:00 zamiast „São zero horas”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>wypowiadane o 12:00 zamiast „São doze horas”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>wypowiadane o 00:00 zamiast „Son las cero en punto”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>wypowiadane o 12:00 zamiast „Son las doce en punto”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, und, dziesiątki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, en, dziesiątki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, in, dziesiątki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki, e, jedności</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki, y, jedności</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki i jedności</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>nie można zapisać wyjścia</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Niedokończony głos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Mimo to użyć tego katalogu jako głosu %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Użyj mimo to</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>&amp;Nagrywaj dalej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;luj</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Katalogu, którego nazwa zawiera znak końca wiersza, nie można zapisać w pliku ustawień; najpierw zmień nazwę katalogu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Katalogu, którego nazwa zaczyna się lub kończy odstępem, nie można zapisać w pliku ustawień; najpierw zmień nazwę katalogu.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>obcięty</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>częstotliwości próbkowania %1 Hz nie da się odtworzyć</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>brak kanałów: nie ma czego odtwarzać</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: odtwarzacz nie obsługuje tej częstotliwości próbkowania</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n kanał: więcej niż obsługuje odtwarzacz</numerusform>
            <numerusform>%n kanały: więcej niż obsługuje odtwarzacz</numerusform>
            <numerusform>%n kanałów: więcej niż obsługuje odtwarzacz</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>nie jest dźwiękiem</translation>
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
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>nie jest zwykłym plikiem: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>każda minuta doby</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>każda minuta godzin %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>każda minuta godziny %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minuty %1 każdej godziny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 każdej godziny</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> i jeszcze 1 minuta</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> i jeszcze %n minuta</numerusform>
            <numerusform> i jeszcze %n minuty</numerusform>
            <numerusform> i jeszcze %n minut</numerusform>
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
        <translation>%1 zawiera tylko ciszę</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 urywa się: plik kończy się przed końcem dźwięku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 zaczyna się od ciszy trwającej %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 kończy się ciszą trwającą %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 trwa %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 brzmi o %2 dB ciszej niż pozostałe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 brzmi o %2 dB głośniej niż pozostałe</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 ma format %2, a %n nagranie ma format %3</numerusform>
            <numerusform>%1 ma format %2, a %n nagrania mają format %3</numerusform>
            <numerusform>%1 ma format %2, a %n nagrań ma format %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 mają format %2, a %n nagranie ma format %3</numerusform>
            <numerusform>%1 mają format %2, a %n nagrania mają format %3</numerusform>
            <numerusform>%1 mają format %2, a %n nagrań ma format %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>brak liczby godzin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>inna liczba godzin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>brak słowa przy godzinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>brak liczby minut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>inna liczba minut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>brak słowa przy minutach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>inne słowa niż właściwe dla tej godziny</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Język: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Język: %1, z pliku %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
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
        <translation>Wymagane dźwięki: odtwarzalnych %1 z %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Opcjonalne dźwięki: odtwarzalnych %1 z %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>odtwarzalne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>nieodtwarzalne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>brakujące</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Katalog głosu: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Nie można odczytać katalogu.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Wypowiadane błędnie: %n z 1440 minut</numerusform>
            <numerusform>Wypowiadane błędnie: %n z 1440 minut</numerusform>
            <numerusform>Wypowiadane błędnie: %n z 1440 minut</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>o %1 nic nie słychać</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 brzmi jak „%2”, a nie „%3”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 brzmi jak „%2”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Dźwięk: nic się nie wyróżnia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Dźwięk: 1 uwaga</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Każda minuta doby jest wypowiadana w całości i poprawnie.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: nazwa katalogu głosu jest pusta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nie można odczytać katalogu głosu %1</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Dźwięk: %n uwaga</numerusform>
            <numerusform>Dźwięk: %n uwagi</numerusform>
            <numerusform>Dźwięk: %n uwag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta doby nie jest wypowiadana poprawnie.</numerusform>
            <numerusform>%n minuty doby nie są wypowiadane poprawnie.</numerusform>
            <numerusform>%n minut doby nie jest wypowiadanych poprawnie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>o %1 nic nie słychać zamiast „%2”</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Głos %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>Głos %1 bierze udział</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>Głos %1 bez zmian.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>Głos nr %1 zegara odtwarza teraz nagrania z katalogu %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Działający zegar nie odpowiedział; głos nr %1 pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>Po uruchomieniu zegara głos nr %1 będzie odtwarzał nagrania z katalogu %2.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>nie można odczytać %1; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 to %2, a nie plik; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 nie podaje języka (Language= w [Voice]); głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 podaje język „%2”, którego Horavox nie zna; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 podaje język %2, którym Horavox jeszcze nie mówi; głos jest traktowany jako chorwacki</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>słychać we wszystkich pozostałych minutach: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>słychać po liczbach godzin %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>słychać po liczbach minut %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(własne słowa na zakończenie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(własne słowa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (lub sygnał)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>opcjonalny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>opcjonalny: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Nie można zapisywać w katalogu %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nie można zapisać %1 w katalogu %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>nie udało się dokończyć pliku</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>„%1” nie jest nazwą dźwięku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nie ma czego zapisać: nagranie nie zawiera dźwięku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Nie można odczytać katalogu %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 w katalogu %2 to %3, a nie nagranie; pozostaje bez zmian</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>słychać o %1 i w %n innej minucie: %2</numerusform>
            <numerusform>słychać o %1 i w %n innych minutach: %2</numerusform>
            <numerusform>słychać o %1 i w %n innych minutach: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Nie można odczytać katalogu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 uwaga o dźwięku.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n uwaga o dźwięku.</numerusform>
            <numerusform> %n uwagi o dźwięku.</numerusform>
            <numerusform> %n uwag o dźwięku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>brakuje %n wymaganego nagrania lub nie da się go odtworzyć; </numerusform>
            <numerusform>brakuje %n wymaganych nagrań lub nie da się ich odtworzyć; </numerusform>
            <numerusform>brakuje %n wymaganych nagrań lub nie da się ich odtworzyć; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>%n z 1440 minut nie jest wypowiadana poprawnie.</numerusform>
            <numerusform>%n z 1440 minut nie są wypowiadane poprawnie.</numerusform>
            <numerusform>%n z 1440 minut nie jest wypowiadanych poprawnie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Wszystko jest wypowiadane poprawnie: każda minuta doby jest pełna i poprawna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>brakuje 1 wymaganego nagrania lub nie da się go odtworzyć; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Jeszcze nie: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Sprawdzenie głosu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Sprawdź głos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Nagraj głos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>nie można utworzyć katalogu głosu %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Inny rejestrator już nagrywa do %1; najpierw zakończ tamtą sesję.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>moduł dźwięku nie nadaje się do użycia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>brak narzędzi do głosów: %1</translation>
    </message>
</context>
</TS>
