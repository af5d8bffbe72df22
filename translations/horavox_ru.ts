<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>Это простая программа, которая показывает
и произносит время заранее записанным
голосом. Можно записать и использовать три
разных голоса. Для каждого голоса нужно
создать файлы WAV с именами по их содержимому
- 0, 1, .., 9, 10, 11, ..., 20, 30, 40, 50.
Время произносится воспроизведением всех
нужных файлов wav. Другие числа (21, 22,
23...) будут использоваться, если есть
соответствующие файлы wav, что даёт чуть
более плавное произношение. Кроме того, если
есть файл &apos;ispred.wav&apos;, он будет проигран
перед временем, так что в него хорошо
записать что-нибудь вроде &apos;Сейчас&apos;. Если есть
файл &apos;iza.wav&apos;, он будет проигран после
времени. Если есть файл &apos;kuku.wav&apos;, он будет
проигрываться каждый полный час. Если есть
файл &apos;ponoc.wav&apos;, то в первый час после
полуночи файл &apos;0.wav&apos; будет пропущен, будут
проиграны минуты, а затем файл &apos;ponoc.wav&apos;,
так что в него можно записать что-нибудь
вроде &apos;После полуночи&apos;. Для каждого голоса
нужно создать отдельную папку. При первом
запуске программы будет создан ini-файл
&apos;rivadado.ini&apos;. Его нужно вручную
отредактировать, указав правильные пути
к файлам голосов.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(путь к первому голосу)
Path2_Caption=(путь ко второму голосу)
Path3_Caption=(путь к третьему голосу)</translation>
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
        <translation>Второго и третьего пути может не быть. Если
они есть, то включение параметра
&apos;Автоматически&apos; во всплывающем меню правой
кнопки мыши заставит программу автоматически
менять голос каждый раз, когда она говорит.
При этом сдвигается синяя кнопка, которая
показывает, каким голосом время будет
произнесено в следующий раз. Флажок в кнопке
решает, будет ли голос использоваться.
Ползунок слева определяет, как часто
(в минутах) говорят часы.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox — свободная программа под лицензией
GNU General Public License версии 3 или более
поздней и предоставляется без каких-либо
гарантий: никто не отвечает за неверно
названное время или любой ущерб. Ошибки,
голоса и идеи принимаются по адресу выше.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Значок Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Первая (и, видимо, последняя) версия</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Разработчики Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Клавиши: Menu или Shift+F10 открывает меню,
а Ctrl+1, 2, 3 выбирают голос. Чтобы записать
свой голос, запустите &apos;horavox
--record-voice&apos; или выберите &quot;Записать голос&quot;
в пункте меню Horavox; &apos;horavox
--check-voice&apos; (&quot;Проверить голос&quot;) сообщает,
правильно ли произносится каждое время. Если
папка голоса всё ещё называется Path1, Path2
или Path3, а там, где были запущены часы,
такой папки нет, говорит установленный голос
по умолчанию на языке рабочего стола (или
по-английски): share/horavox/voices рядом с
bin или папки данных XDG. Заданная вами папка
всегда имеет приоритет. Какой голос означают
Path1–Path3, решается при запуске часов:
папка, пропавшая позже, оставляет свой голос
немым, пока она не вернётся.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>«Настройка...» (Ctrl+,) в меню задаёт голоса,
часы тишины и режим «Не беспокоить». В часы
тишины строка состояния называет первое время
после них; пока режим «Не беспокоить» рабочего
стола держит часы в тишине, строка состояния
показывает «не беспокоить».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Эта программа предоставляется как есть, без каких-либо гарантий.
Её можно свободно передавать дальше, целиком и без изменений.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Попробуйте &apos;%1 --help&apos; для получения справки.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>не удаётся найти домашнюю папку для записи автозапуска</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>не удаётся удалить &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 больше не будет запускаться при входе в систему.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>не удаётся указать программу в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>не удаётся создать &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 будет запускаться при входе в систему (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet требует HH:MM-HH:MM или off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet принимает HH:MM-HH:MM (24 часа) или off, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: начало и конец совпадают; используйте --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>использование: %1 --check-voice ПАПКА [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>параметры &apos;%1&apos; и &apos;%2&apos; нельзя использовать вместе</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>лишний операнд &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>параметру &apos;--autostart&apos; нужен аргумент</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>недопустимый аргумент &apos;%1&apos; для &apos;--autostart&apos; (допустимы: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>параметру &apos;--only&apos; нужен аргумент</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметру &apos;%1&apos; нужен аргумент</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нераспознанный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>недопустимый параметр -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>параметр &apos;--only&apos; используется с &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>параметру &apos;--record-voice&apos; нужен рабочий стол (DISPLAY или WAYLAND_DISPLAY)</translation>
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
        <translation>Использование: %1 [ПАРАМЕТР]...
Показывает время и произносит его вслух вашими собственными записями.

      --autostart=on|off  запускать часы при каждом входе в систему или
                            больше нет (записывает или удаляет %1.desktop
                            в $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  проверить записи в папке DIR: каждое
                            время суток произнесено полностью, и что звучало
                            бы плохо; код выхода 0, если всё произносится
                            правильно; без DIR спросить папку и показать
                            отчёт в окне
      --language list     перечислить языки часов, код и название
      --quiet=FROM-TO|off  молчать по расписанию ежедневно с FROM до TO
                            (24-часовой HH:MM, напр. 22:00-07:00) или больше
                            нет; работающие часы следуют этому сразу
      --record-voice [DIR] [--language LL] [--only NAMES]  записать свой
                            голос в папку DIR в окне, звук за звуком, начиная
                            с первого ещё не записанного; без DIR спросить
                            папку; LL (напр. de) — язык голоса, записываемый
                            в DIR/voice.ini; NAMES (напр. 30,sati) записывает
                            только их; завершается отчётом проверки и её
                            кодом выхода
      --say HH:MM [--language LL | --voice DIR]  вывести слова, сказанные
                            в HH:MM (24-часовое): голосом по умолчанию на
                            языке LL или записями папки DIR на её языке; без
                            того и другого — голосом по умолчанию языка
                            рабочего стола
  -h, --help              показать эту справку и выйти
      --version           показать сведения о версии и выйти

Без параметров запустить часы; если на этом дисплее они уже работают,
вместо этого вывести их окно на передний план.

Настройки хранятся в $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Папки голосов, всё ещё названные Path1, Path2, Path3 и не найденные в
текущем каталоге, говорят установленным голосом по умолчанию на языке
рабочего стола (LC_ALL, LC_MESSAGES, LANG), если часы на нём говорят,
иначе по-английски.
Язык папки голоса указан в её voice.ini ([Voice] Language=de);
без него голос хорватский.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>параметру &apos;--say&apos; нужно время, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say принимает время HH:MM (от 00:00 до 23:59), а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>параметру &apos;--language&apos; нужен код языка или list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>параметру &apos;--voice&apos; нужна папка</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; не сочетается с другими параметрами</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>параметр &apos;--language&apos; используется с &apos;--say&apos; или &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>неизвестный язык &quot;%1&quot; (&apos;--language list&apos; выводит их список)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: на этом языке часы пока не говорят (&apos;--language list&apos; выводит список языков)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>параметр &apos;--voice&apos; используется с &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>не удаётся прочитать папку голоса %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>неизвестный язык &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>параметру &apos;--voice&apos; нужна папка, а не пустое имя</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>параметру &apos;--record-voice&apos; нужна папка, а не пустое имя</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Аналоговые</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройка...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>не удаётся открыть дисплей (%1): запущен ли сеанс рабочего стола?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не задан</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Полужирный курсив</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Подчёркнутый</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Зачёркнутый</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Текст окна</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Интервал озвучивания</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>каждые %1 минут</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>хорватский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>итальянский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>португальский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>нидерландский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>польский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>чешский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>словенский</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>сербский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>украинский</translation>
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
        <translation>Щёлкните правой кнопкой...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Здесь задаётся, как часто я говорю</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;который час?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Нажмите здесь, и я кое-что скажу :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Который час?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Часы тишины выключены</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Часы тишины %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Запись голоса - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>обязательная</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Уровень входа</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Влево или B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Вправо или N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Сохранено. P воспроизводит, пробел записывает заново, N — дальше.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Нажмите пробел и произнесите.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Ожидание речи: говорите сейчас.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Дубль готов: Enter оставляет, P воспроизводит, R записывает заново.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Ничего не слышно. Нажмите пробел, чтобы повторить.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Звук %1 из %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, записано обязательных: %1 из %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Скажите: «%1»</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательная</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательная</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Скажите: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательная</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Запись невозможна: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Запись прервана: звуковой вход отказал. Подключён ли микрофон и работает ли звуковой сервер?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Дубль слишком длинный; прослушайте его, прежде чем оставить.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Не удаётся сохранить: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Сохранено: %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Использовать как голос &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Использовать как голос %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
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
        <translation>Теперь язык голоса: %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>несуществующий элемент</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>петля ссылок</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>ссылка в никуда</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>канал FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>не файл</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Проверка голоса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Раз в %1 мин, не беспокоить</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Раз в %1 мин, весь день тихо</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Раз в %1 мин, далее в  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Не удаётся найти домашнюю папку, поэтому файл настроек нельзя записать</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Не удаётся найти домашнюю папку, поэтому настройки не читаются и не сохраняются.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Не удаётся прочитать %1: %2. Настройки остаются как есть; изменения, сделанные сейчас, не сохраняются.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Этой папки сейчас нет; её всё равно можно оставить.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Это файл, а не папка.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Эту папку не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Настройка Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Голоса</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Голос &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Автоматическая смена голоса: после каждой фразы следующий голос</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Автоматическая смена голоса</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тишина</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Часы тишины</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Часы тишины</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Тишина с</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Тишина до</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;с</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;до</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Молчать, пока включён режим «&amp;Не беспокоить» рабочего стола</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Молчать, пока включён режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Папка голоса %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>установленный голос</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Пап&amp;ка:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Выбрать папку голоса %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Участвует в с&amp;мене голоса</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Голос %1 участвует</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Просл&amp;ушать</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Прослушать голос %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Подробн&amp;ее...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Подробности проверки голоса %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Записать...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Записать голос %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Проверка голоса %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Папка голоса %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Проверка голоса недоступна: инструменты для голосов не установлены.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Проверка голоса - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Язык голоса %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>в %1 ничего не слышно</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 слышно как «%2»</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Папку не удаётся прочитать</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Каждая минута суток произносится правильно</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>не хватает 1 записи: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>не хватает %n записи: %1</numerusform>
            <numerusform>не хватает %n записей: %1</numerusform>
            <numerusform>не хватает %n записей: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 минута произносится неправильно: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n минута произносится неправильно: %1</numerusform>
            <numerusform>%n минуты произносятся неправильно: %1</numerusform>
            <numerusform>%n минут произносятся неправильно: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <source>a short signal at every full hour</source>
        <translation>короткий сигнал в начале каждого часа</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>вступление перед каждым объявлением времени; любые слова</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>завершение после каждого объявления времени; любые слова</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>произносится в 00:00 вместо часа</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>произносится в 12:00 вместо часа</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>произносится после числа часов в начале каждого часа</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>час вместе со своим словом одной записью</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>минуты вместе со своим словом одной записью</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>произносится после минут в первый час после полуночи; с этой записью 00:xx произносится без часа</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>один перед &quot;Uhr&quot; и перед &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>в женском роде, как heure и minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>час вместе со своим словом одной записью, со связыванием (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>произносится в 00:00 вместо &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>произносится в 12:00 вместо &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>произносится в 00:00 вместо &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>произносится в 12:00 вместо &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>произносится в 00:00 вместо &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>произносится в 12:00 вместо &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>произносится целиком, а не как единицы, und, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>произносится целиком, а не как единицы, en, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>произносится целиком, а не как единицы, in, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>произносится целиком, а не как десятки, e, единицы</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>произносится целиком, а не как десятки, y, единицы</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>произносится целиком, а не как десятки и единицы</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не удаётся записать вывод: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>не удаётся записать вывод</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Папку, в имени которой есть перевод строки, нельзя сохранить в файле настроек; сначала переименуйте папку.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Папку, имя которой начинается или заканчивается пробелом, нельзя сохранить в файле настроек; сначала переименуйте папку.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пустой</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>обрезан</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>частота дискретизации %1 Hz не воспроизводится</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz — частота, которую проигрыватель не принимает</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>нет каналов: нечего воспроизводить</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>каналов: %1 — больше, чем принимает проигрыватель</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>не аудио</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>не обычный файл: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>каждая минута суток</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>каждая минута часов %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>каждая минута часа %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>минуты %1 каждого часа</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>минута %1 каждого часа</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> и ещё 1 минута</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> и ещё %n минута</numerusform>
            <numerusform> и ещё %n минуты</numerusform>
            <numerusform> и ещё %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 содержит только тишину</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 обрывается: файл кончается раньше звука</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 начинается с %2 тишины</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 заканчивается %2 тишины</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 длится %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 звучит на %2 dB тише остальных</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 звучит на %2 dB громче остальных</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 в формате %2, тогда как записей в формате %4: %3</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 в формате %2, тогда как записей в формате %4: %3</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>нет числа часов</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>другое число часов</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>нет слова для часов</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>нет числа минут</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>другое число минут</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>нет слова для минут</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>не те слова, что нужны для этого времени</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Язык: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Язык: %1, из файла %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Обязательные звуки: воспроизводимых %1 из %2</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Необязательные звуки: воспроизводимых %1 из %2</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>воспроизводимые</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>невоспроизводимые</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствующие</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Папка голоса: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Папку не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Произносится неправильно: %1 из 1440 минут</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>в %1 ничего не слышно</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 слышно как «%2», а не «%3»</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 слышно как «%2»</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Звук: ничего не выделяется</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Звук: 1 замечание</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Каждая минута суток произносится полностью и правильно.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: имя папки голоса пустое</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: не удаётся прочитать папку голоса %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Звук: %n замечание</numerusform>
            <numerusform>Звук: %n замечания</numerusform>
            <numerusform>Звук: %n замечаний</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n минута суток произносится неправильно.</numerusform>
            <numerusform>%n минуты суток произносятся неправильно.</numerusform>
            <numerusform>%n минут суток произносятся неправильно.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>в %1 ничего не слышно вместо «%2»</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Голос %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Голос %1 участвует</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Голос %1 часов теперь звучит из %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Запущенные часы не ответили; голос %1 не изменён.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Голос %1 будет звучать из %2 после запуска часов.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Голос %1 не изменён.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 не удаётся прочитать; голос считается хорватским</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 не указывает язык (Language= в [Voice]); голос считается хорватским</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 указывает язык &quot;%2&quot;, которого Horavox не знает; голос считается хорватским</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 указывает язык %2, на котором Horavox пока не говорит; голос считается хорватским</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 — это %2, а не файл; голос считается хорватским</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>звучит в часы %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>звучит во все остальные минуты: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>звучит в минуты %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(ваши заключительные слова)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(ваши собственные слова)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (или сигнал)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательная</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>необязательная: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Не удаётся записать %1 в папку %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>не удалось завершить файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; — не имя звука</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Нечего записывать: в дубле нет звука</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Не удаётся прочитать папку %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 в папке %2 — это %3, а не запись; оставлено как есть</translation>
    </message>
    <message numerus="yes">
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>звучит в %1 и ещё в %n минуту: %2</numerusform>
            <numerusform>звучит в %1 и ещё в %n минуты: %2</numerusform>
            <numerusform>звучит в %1 и ещё в %n минут: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Папку не удаётся прочитать.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 замечание о звуке.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Замечаний о звуке: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Всё произносится верно: каждая минута суток полна и правильна.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 обязательная запись отсутствует или не воспроизводится; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>отсутствующих или невоспроизводимых обязательных записей: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Пока нет: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>Неверно произносимых минут: %1 из 1440.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Проверка голоса - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Проверить голос</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Записать голос</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>не удаётся создать папку голоса %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>В %1 уже записывает другой рекордер; сначала завершите тот сеанс.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>звуковой модуль непригоден</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>нет инструментов для голоса: %1</translation>
    </message>
</context>
</TS>
