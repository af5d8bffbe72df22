<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>To jest prosty program, który pokazuje
i wypowiada godzinę nagranym wcześniej głosem.
Można nagrać i używać trzech różnych głosów.
Dla każdego głosu trzeba utworzyć pliki WAV
o nazwach odpowiadających ich treści - 0, 1,
.., 9, 10, 11, ..., 20, 30, 40, 50. Godzina
jest wypowiadana przez odtworzenie wszystkich
potrzebnych plików wav. Inne liczby (21, 22,
23...) zostaną użyte, jeśli istnieją
odpowiednie pliki wav, co da nieco płynniejszą
wymowę. Poza tym, jeśli istnieje plik
&apos;ispred.wav&apos;, zostanie odtworzony przed
godziną, więc warto nagrać w nim coś w rodzaju
&apos;Jest teraz&apos;. Jeśli istnieje plik &apos;iza.wav&apos;,
zostanie odtworzony po godzinie. Jeśli istnieje
plik &apos;kuku.wav&apos;, zostanie odtworzony o każdej
pełnej godzinie. Jeśli istnieje plik
&apos;ponoc.wav&apos;, to w pierwszej godzinie po
północy plik &apos;0.wav&apos; zostanie pominięty,
zostaną odtworzone minuty, a potem plik
&apos;ponoc.wav&apos;, więc można nagrać w nim coś
w rodzaju &apos;Po północy&apos;. Dla każdego głosu
należy utworzyć osobny folder. Przy pierwszym
uruchomieniu programu zostanie utworzony plik
ini &apos;rivadado.ini&apos;. Trzeba go ręcznie
poprawić, wpisując właściwe ścieżki do plików
z głosami.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(ścieżka do pierwszego głosu)
Path2_Caption=(ścieżka do drugiego głosu)
Path3_Caption=(ścieżka do trzeciego głosu)</translation>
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
        <translation>Druga i trzecia ścieżka mogą nie istnieć. Jeśli
istnieją, zaznaczenie opcji &apos;Automatycznie&apos;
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
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox jest wolnym oprogramowaniem na
licencji GNU General Public License w wersji 3
lub późniejszej i nie ma żadnej gwarancji: nikt
nie odpowiada za źle podaną godzinę ani żadne
szkody. Błędy, głosy i pomysły są mile widziane
pod powyższym adresem.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Ikona Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Pierwsza (i pewnie ostatnia) wersja</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Twórcy Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Klawisze: Menu lub Shift+F10 otwiera menu,
a Ctrl+1, 2, 3 wybierają głos. Aby nagrać
własny głos, uruchom &apos;horavox --record-voice&apos;
lub wybierz &quot;Nagraj głos&quot; w pozycji menu
Horavox; &apos;horavox --check-voice&apos; (&quot;Sprawdź
głos&quot;) mówi, czy każda godzina jest
wypowiadana poprawnie. Jeśli folder głosu
nadal nazywa się Path1, Path2 lub Path3, a tam,
gdzie uruchomiono zegar, nie ma takiego
folderu, mówi zainstalowany głos domyślny
w języku pulpitu (lub po angielsku):
share/horavox/voices obok bin albo foldery
danych XDG. Folder ustawiony przez ciebie
zawsze ma pierwszeństwo. To, jakie głosy
oznaczają Path1 do Path3, ustala się przy
uruchomieniu zegara: folder, który później
zniknie, zostawia swój głos milczący, dopóki
nie wróci.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>„Ustawienia...” (Ctrl+,) w menu ustawia głosy,
godziny ciszy i tryb nie przeszkadzać. W
godzinach ciszy wiersz stanu podaje pierwszą
godzinę po nich; gdy tryb nie przeszkadzać
pulpitu wycisza zegar, wiersz stanu pokazuje
„cisza: nie przeszkadzać”.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Ten program jest udostępniany taki, jaki jest, bez żadnej gwarancji.
Można go swobodnie przekazywać dalej, w całości i bez zmian.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Polecenie &apos;%1 --help&apos; poda więcej informacji.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>nie można znaleźć katalogu domowego dla wpisu autostartu</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>nie można usunąć &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 nie będzie już uruchamiany po zalogowaniu.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>nie można wskazać programu w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>nie można utworzyć &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 będzie uruchamiany po zalogowaniu (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet wymaga HH:MM-HH:MM lub off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet przyjmuje HH:MM-HH:MM (24-godzinny) lub off, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: oba końce są takie same; użyj --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>użycie: %1 --check-voice KATALOG [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>opcji &apos;%1&apos; i &apos;%2&apos; nie można używać razem</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>opcja &apos;--autostart&apos; wymaga argumentu</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>nieprawidłowy argument &apos;%1&apos; dla &apos;--autostart&apos; (prawidłowe: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>opcja &apos;--only&apos; wymaga argumentu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcja &apos;%1&apos; wymaga argumentu</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>nieprawidłowa opcja -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>opcja &apos;--only&apos; działa tylko z &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>opcja &apos;--record-voice&apos; wymaga pulpitu (DISPLAY lub WAYLAND_DISPLAY)</translation>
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
        <translation>Użycie: %1 [OPCJA]...
Pokazuje godzinę i wypowiada ją na głos z nagrań, które zrobiłeś.

      --autostart=on|off  uruchamiać zegar przy każdym logowaniu lub już nie
                            (zapisuje lub usuwa %1.desktop w
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  sprawdza nagrania w folderze DIR:
                            każda pora dnia wypowiedziana w całości i co
                            brzmiałoby źle; kod wyjścia 0, gdy wszystko jest
                            wypowiadane poprawnie; bez DIR pyta o folder
                            i pokazuje raport w oknie
      --language list     wypisuje języki zegara, kod i nazwę
      --quiet=FROM-TO|off  milczy według planu codziennie od FROM do TO
                            (24-godzinne HH:MM, np. 22:00-07:00) lub już nie;
                            działający zegar stosuje to od razu
      --record-voice [DIR] [--language LL] [--only NAMES]  nagrywa twój
                            głos do folderu DIR w oknie, dźwięk po dźwięku,
                            od pierwszego jeszcze nienagranego; bez DIR pyta
                            o folder; LL (np. de) to język głosu, zapisywany
                            w DIR/voice.ini; NAMES (np. 30,sati) nagrywa
                            tylko te; kończy się raportem sprawdzenia i jego
                            kodem wyjścia
      --say HH:MM [--language LL | --voice DIR]  wypisuje słowa mówione
                            o HH:MM (24-godzinne): przez głos domyślny
                            w języku LL lub przez nagrania folderu DIR w jego
                            języku; bez żadnego z nich przez głos domyślny
                            języka pulpitu
  -h, --help              wyświetla tę pomoc i kończy działanie
      --version           wyświetla informacje o wersji i kończy działanie

Bez opcji uruchamia zegar; jeśli na tym ekranie już jakiś działa, zamiast
tego przenosi jego okno na wierzch.

Ustawienia są w $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Foldery głosów nadal nazwane Path1, Path2, Path3, których nie ma w bieżącym
katalogu, mówią zainstalowanym głosem domyślnym w języku pulpitu (LC_ALL,
LC_MESSAGES, LANG), jeśli zegar zna ten język, w przeciwnym razie po
angielsku.
Język folderu głosu jest podany w jego voice.ini ([Voice] Language=de);
bez niego głos jest chorwacki.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>opcja &apos;--say&apos; wymaga godziny, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say przyjmuje godzinę HH:MM (od 00:00 do 23:59), a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>opcja &apos;--language&apos; wymaga kodu języka lub list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>opcja &apos;--voice&apos; wymaga katalogu</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; nie działa z żadną inną opcją</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>opcja &apos;--language&apos; działa tylko z &apos;--say&apos; lub &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>nieznany język &quot;%1&quot; (&apos;--language list&apos; je wymienia)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>język %1 nie jest jeszcze obsługiwany (&apos;--language list&apos; wymienia języki)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>opcja &apos;--voice&apos; działa tylko z &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>nie można odczytać katalogu głosu %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>nieznany język &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>opcja &apos;--voice&apos; wymaga katalogu, a nie pustej nazwy</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>opcja &apos;--record-voice&apos; wymaga katalogu, a nie pustej nazwy</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogowy</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Pokaż</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>nie można otworzyć ekranu (%1): czy działa sesja pulpitu?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nie jest ustawiony</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubiony</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Pogrubiona kursywa</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podkreślenie</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Prz&amp;ekreślenie</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Styl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Tekst okna</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Odstęp mówienia</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>co %1 minut</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>chorwacki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>niderlandzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>słoweński</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>serbski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukraiński</translation>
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
        <translation>Kliknij prawym przyciskiem...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Tu ustawia się, jak często mówię</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;która godzina?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Kliknij tutaj, a coś ci powiem :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>Która &amp;godzina?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Godziny ciszy wyłączone</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Godziny ciszy %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Nagraj głos - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>wymagane</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Poziom wejścia</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Za&amp;chowaj</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Powtórz</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>W lewo lub B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>W prawo lub N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Zapisano. P odtwarza, Spacja nagrywa ponownie, N przechodzi dalej.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Naciśnij Spację, potem to powiedz.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Czekam na mowę: powiedz to teraz.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Nagrywanie...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Nagranie gotowe: Enter zachowuje, P odtwarza, R nagrywa ponownie.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nic nie słychać. Naciśnij Spację, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesja została zakończona.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Dźwięk %1 z %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, nagrano wymaganych: %1 z %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Powiedz: „%1”</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Powiedz: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalne</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Nie można nagrywać: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Nagrywanie przerwane: wejście dźwięku zawiodło. Czy mikrofon jest podłączony i działa serwer dźwięku?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Nagranie trwało za długo; odsłuchaj je przed zachowaniem.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Nie można zapisać: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Użyj jako głosu &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Użyj jako głosu %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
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
        <translation>Język głosu to teraz %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>nieistniejący wpis</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>pętla dowiązań</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>dowiązanie donikąd</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>coś innego niż plik</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Sprawdzenie głosu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Co %1 min, cisza: nie przeszkadzać</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Co %1 min, cisza przez cały dzień</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Co %1 min, następnie o  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Nie można znaleźć katalogu domowego, więc nie można zapisać pliku ustawień</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Nie można znaleźć katalogu domowego, więc ustawienia nie są ani odczytywane, ani zapisywane.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Nie można odczytać %1: %2. Ustawienia pozostają bez zmian; zmiany wprowadzone teraz nie zostaną zapisane.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Tego katalogu teraz nie ma; mimo to można go zachować.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>To jest plik, a nie katalog.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Nie można odczytać tego katalogu.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Ustawienia Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Głosy</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Głos &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Automatyczna zmiana głosu: po każdym zdaniu następny głos</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Automatyczna zmiana głosu</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Godziny ciszy</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Godziny ciszy</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Cisza od</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Cisza do</translation>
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
        <translation>Cisza, gdy włączony jest tryb &amp;nie przeszkadzać pulpitu</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Cisza, gdy włączony jest tryb nie przeszkadzać</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;luj</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Katalog głosu %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>zainstalowany głos</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Ka&amp;talog:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Wybierz katalog głosu %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Bierze &amp;udział w zmianie głosu</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Głos %1 bierze udział</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Posłuchaj głosu %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Szczegół&amp;y...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Szczegóły sprawdzenia głosu %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Nagra&amp;j...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Nagraj głos %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Sprawdzenie głosu %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Katalog głosu %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Sprawdzenie głosu jest niedostępne: narzędzia do głosów nie są zainstalowane.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Sprawdzenie głosu - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Język głosu %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>o %1 nic nie słychać</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 brzmi jak „%2”</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Nie można odczytać katalogu</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Każda minuta doby jest wypowiadana poprawnie</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>brakuje 1 nagrania: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>brakuje %n nagrania: %1</numerusform>
            <numerusform>brakuje %n nagrań: %1</numerusform>
            <numerusform>brakuje %n nagrań: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuta wypowiadana błędnie: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>krótki sygnał o każdej pełnej godzinie</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>wstęp mówiony przed każdym podaniem godziny; dowolne słowa</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>zakończenie mówione po każdym podaniu godziny; dowolne słowa</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>mówione o 00:00 zamiast godziny</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>mówione o 12:00 zamiast godziny</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>mówione po liczbie godzin o każdej pełnej godzinie</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>godzina razem ze swoim słowem w jednym nagraniu</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>minuty razem ze swoim słowem w jednym nagraniu</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>mówione po minutach w pierwszej godzinie po północy; z nim 00:xx jest wypowiadane bez godziny</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>jeden przed &quot;Uhr&quot; i przed &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>w rodzaju żeńskim, jak heure i minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>godzina razem ze swoim słowem w jednym nagraniu, z łączeniem (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>mówione o 00:00 zamiast &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>mówione o 12:00 zamiast &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>mówione o 00:00 zamiast &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>mówione o 12:00 zamiast &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>mówione o 00:00 zamiast &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>mówione o 12:00 zamiast &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, und, dziesiątki</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, en, dziesiątki</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>wypowiadane w całości, a nie jako jedności, in, dziesiątki</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki, e, jedności</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki, y, jedności</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>wypowiadane w całości, a nie jako dziesiątki i jedności</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>nie można zapisać wyjścia</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Katalogu, którego nazwa zawiera znak końca wiersza, nie można zapisać w pliku ustawień; najpierw zmień nazwę katalogu.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Katalogu, którego nazwa zaczyna się lub kończy odstępem, nie można zapisać w pliku ustawień; najpierw zmień nazwę katalogu.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>obcięty</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>częstotliwości próbkowania %1 Hz nie da się odtworzyć</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz to częstotliwość, której odtwarzacz nie obsługuje</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>brak kanałów: nie ma czego odtwarzać</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>kanałów: %1, więcej niż obsługuje odtwarzacz</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>nie jest dźwiękiem</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>nie jest zwykłym plikiem: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>każda minuta doby</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>każda minuta godzin %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>każda minuta godziny %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minuty %1 każdej godziny</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuta %1 każdej godziny</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> i jeszcze 1 minuta</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> i jeszcze %n minuta</numerusform>
            <numerusform> i jeszcze %n minuty</numerusform>
            <numerusform> i jeszcze %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 zawiera tylko ciszę</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 urywa się: plik kończy się przed końcem dźwięku</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 zaczyna się od %2 ciszy</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 kończy się %2 ciszy</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 trwa %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 brzmi o %2 dB ciszej niż pozostałe</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 brzmi o %2 dB głośniej niż pozostałe</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 ma format %2, a nagrań w formacie %4: %3</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 mają format %2, a nagrań w formacie %4: %3</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>brak liczby godzin</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>inna liczba godzin</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>brak słowa przy godzinie</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>brak liczby minut</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>inna liczba minut</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>brak słowa przy minutach</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>inne słowa niż właściwe dla tej godziny</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Język: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Język: %1, z pliku %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Wymagane dźwięki: odtwarzalnych %1 z %2</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Opcjonalne dźwięki: odtwarzalnych %1 z %2</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>odtwarzalne</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>nieodtwarzalne</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brakujące</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Katalog głosu: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Nie można odczytać katalogu.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Wypowiadane błędnie: %1 z 1440 minut</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>o %1 nic nie słychać</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 brzmi jak „%2”, a nie „%3”</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 brzmi jak „%2”</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Dźwięk: nic się nie wyróżnia</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Dźwięk: 1 uwaga</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Każda minuta doby jest wypowiadana w całości i poprawnie.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: nazwa katalogu głosu jest pusta</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: nie można odczytać katalogu głosu %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Dźwięk: %n uwaga</numerusform>
            <numerusform>Dźwięk: %n uwagi</numerusform>
            <numerusform>Dźwięk: %n uwag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuta doby nie jest wypowiadana poprawnie.</numerusform>
            <numerusform>%n minuty doby nie są wypowiadane poprawnie.</numerusform>
            <numerusform>%n minut doby nie jest wypowiadanych poprawnie.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>o %1 nic nie słychać zamiast „%2”</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Głos %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Głos %1 bierze udział</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Głos %1 zegara mówi teraz z %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Działający zegar nie odpowiedział; głos %1 bez zmian.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Głos %1 będzie mówił z %2 po uruchomieniu zegara.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Głos %1 bez zmian.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>nie można odczytać %1; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 nie podaje języka (Language= w [Voice]); głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 podaje język &quot;%2&quot;, którego Horavox nie zna; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 podaje język %2, którym Horavox jeszcze nie mówi; głos jest traktowany jako chorwacki</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 to %2, a nie plik; głos jest traktowany jako chorwacki</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>słychać w godzinach %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>słychać we wszystkich pozostałych minutach: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>słychać w minutach %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(twoje słowa na zakończenie)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(twoje własne słowa)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (lub sygnał)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalne</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>opcjonalne: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Nie można zapisywać w katalogu %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Nie można zapisać %1 w katalogu %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>nie udało się dokończyć pliku</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; nie jest nazwą dźwięku</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nie ma czego zapisać: nagranie nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Nie można odczytać katalogu %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 w katalogu %2 to %3, a nie nagranie; pozostaje bez zmian</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Nie można odczytać katalogu.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 uwaga o dźwięku.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Uwagi o dźwięku: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Wszystko jest wypowiadane poprawnie: każda minuta doby jest pełna i poprawna.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>brakuje 1 wymaganego nagrania lub nie da się go odtworzyć; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>brakujących lub nieodtwarzalnych wymaganych nagrań: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Jeszcze nie: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>Niepoprawnie wypowiadanych minut: %1 z 1440.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Sprawdzenie głosu - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Sprawdź głos</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Nagraj głos</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>nie można utworzyć katalogu głosu %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Inny rejestrator już nagrywa do %1; najpierw zakończ tamtą sesję.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>moduł dźwięku nie nadaje się do użycia</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>brak narzędzi głosu: %1</translation>
    </message>
</context>
</TS>
