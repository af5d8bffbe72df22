<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Це проста програма, яка показує і вимовляє
час заздалегідь записаним голосом. Можна
записати й використовувати три різні голоси.
Для кожного голосу треба створити файли WAV
з іменами за їхнім вмістом - 0, 1, .., 9, 10,
11, ..., 20, 30, 40, 50. Час вимовляється
відтворенням усіх потрібних файлів wav. Інші
числа (21, 22, 23...) використовуватимуться,
якщо є відповідні файли wav, що дає трохи
плавнішу вимову. Крім того, якщо є файл
&apos;ispred.wav&apos;, його буде відтворено перед
часом, тож у нього добре записати щось на
кшталт &apos;Зараз&apos;. Якщо є файл &apos;iza.wav&apos;, його
буде відтворено після часу. Якщо є файл
&apos;kuku.wav&apos;, він звучатиме щоразу о повній
годині. Якщо є файл &apos;ponoc.wav&apos;, то в першу
годину після півночі файл &apos;0.wav&apos; буде
пропущено, буде відтворено хвилини, а потім
файл &apos;ponoc.wav&apos;, тож у нього можна записати
щось на кшталт &apos;Після півночі&apos;. Для кожного
голосу слід створити окрему теку. Під час
першого запуску програми буде створено
ini-файл &apos;rivadado.ini&apos;. Його треба вручну
відредагувати, вказавши правильні шляхи до
файлів голосів.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(шлях до першого голосу)
Path2_Caption=(шлях до другого голосу)
Path3_Caption=(шлях до третього голосу)</translation>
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
        <translation>Другого і третього шляху може не бути. Якщо
вони є, то ввімкнення параметра
&apos;Автоматично&apos; у спливному меню правої кнопки
миші змусить програму автоматично змінювати
голос щоразу, коли вона говорить. При цьому
зсувається синя кнопка, яка показує, яким
голосом час буде вимовлено наступного разу.
Прапорець у кнопці вирішує, чи буде голос
використано. Повзунок ліворуч визначає, як
часто (у хвилинах) говорить годинник.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox — вільна програма за ліцензією GNU
General Public License версії 3 або новішої
і надається без жодних гарантій: ніхто не
відповідає за неправильно названий час чи
будь-яку шкоду. Помилки, голоси та ідеї
приймаються за адресою вище.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Значок Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Перша (і, мабуть, остання) версія</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Автори</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Розробники Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Клавіші: Menu або Shift+F10 відкриває меню,
а Ctrl+1, 2, 3 вибирають голос. Щоб записати
власний голос, запустіть &apos;horavox
--record-voice&apos; або виберіть &quot;Записати голос&quot;
у пункті меню Horavox; &apos;horavox
--check-voice&apos; (&quot;Перевірити голос&quot;) повідомляє,
чи правильно вимовляється кожен час. Якщо
тека голосу досі називається Path1, Path2 або
Path3, а там, де запущено годинник, такої
теки немає, говорить встановлений типовий
голос мовою робочого столу (або англійською):
share/horavox/voices поруч із bin або теки
даних XDG. Задана вами тека завжди має
перевагу. Який голос означають Path1–Path3,
вирішується під час запуску годинника: тека,
що зникла пізніше, залишає свій голос німим,
доки не повернеться.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>«Налаштування...» (Ctrl+,) у меню задає голоси,
години тиші та режим «Не турбувати». У години
тиші рядок стану називає перший час після них;
поки режим «Не турбувати» стільниці тримає
годинник у тиші, рядок стану показує «тихо: не
турбувати».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Годинник</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Ця програма надається як є, без жодних гарантій.
Її можна вільно передавати далі, цілою і без змін.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Спробуйте &apos;%1 --help&apos; для довідки.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>не вдається знайти домашню теку для запису автозапуску</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>не вдається вилучити &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 більше не запускатиметься під час входу.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>не вдається вказати програму в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>не вдається створити &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не вдається записати &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 запускатиметься під час входу (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet потребує HH:MM-HH:MM або off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet приймає HH:MM-HH:MM (24 години) або off, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: початок і кінець збігаються; використайте --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>використання: %1 --check-voice ТЕКА [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>параметри &apos;%1&apos; і &apos;%2&apos; не можна використовувати разом</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>зайвий операнд &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>параметр &apos;--autostart&apos; потребує аргументу</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>неприпустимий аргумент &apos;%1&apos; для &apos;--autostart&apos; (припустимі: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>параметр &apos;--only&apos; потребує аргументу</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметр &apos;%1&apos; потребує аргументу</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нерозпізнаний параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>неприпустимий параметр -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>параметр &apos;--only&apos; використовується з &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>параметр &apos;--record-voice&apos; потребує стільниці (DISPLAY або WAYLAND_DISPLAY)</translation>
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
        <translation>Використання: %1 [ПАРАМЕТР]...
Показує час і вимовляє його вголос вашими власними записами.

      --autostart=on|off  запускати годинник під час кожного входу або вже
                            ні (записує або вилучає %1.desktop у
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  перевірити записи в теці DIR: кожен
                            час доби вимовлено повністю, і що звучало б
                            погано; код виходу 0, якщо все вимовляється
                            правильно; без DIR запитати теку і показати
                            звіт у вікні
      --language list     перелічити мови годинника, код і назву
      --quiet=FROM-TO|off  мовчати за розкладом щодня з FROM до TO
                            (24-годинний HH:MM, напр. 22:00-07:00) або вже
                            ні; запущений годинник виконує це одразу
      --record-voice [DIR] [--language LL] [--only NAMES]  записати свій
                            голос у теку DIR у вікні, звук за звуком,
                            починаючи з першого ще не записаного; без DIR
                            запитати теку; LL (напр. de) — мова голосу,
                            записується в DIR/voice.ini; NAMES (напр.
                            30,sati) записує лише їх; завершується звітом
                            перевірки та її кодом виходу
      --say HH:MM [--language LL | --voice DIR]  вивести слова, сказані
                            о HH:MM (24-годинний): типовим голосом мовою LL
                            або записами теки DIR її мовою; без жодного з
                            них — типовим голосом мови робочого столу
  -h, --help              показати цю довідку і вийти
      --version           показати відомості про версію і вийти

Без параметрів запустити годинник; якщо на цьому дисплеї він уже працює,
натомість вивести його вікно на передній план.

Налаштування зберігаються в $XDG_CONFIG_HOME/rivadado.ini
(~/.config/rivadado.ini).
Теки голосів, що досі називаються Path1, Path2, Path3 і яких немає в
поточному каталозі, говорять встановленим типовим голосом мовою робочого
столу (LC_ALL, LC_MESSAGES, LANG), якщо годинник нею говорить, інакше
англійською.
Мову теки голосу вказано в її voice.ini ([Voice] Language=de);
без нього голос хорватський.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>параметр &apos;--say&apos; потребує часу, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say приймає час HH:MM (від 00:00 до 23:59), а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>параметр &apos;--language&apos; потребує коду мови або list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>параметр &apos;--voice&apos; потребує теки</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; не поєднується з іншими параметрами</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>параметр &apos;--language&apos; використовується з &apos;--say&apos; або &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>невідома мова &quot;%1&quot; (&apos;--language list&apos; виводить їх список)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: цією мовою годинник ще не говорить (&apos;--language list&apos; виводить список мов)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>параметр &apos;--voice&apos; використовується з &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>не вдається прочитати теку голосу %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>невідома мова &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>параметр &apos;--voice&apos; потребує теки, а не порожньої назви</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>параметр &apos;--record-voice&apos; потребує теки, а не порожньої назви</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Аналоговий</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Налаштування...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показати</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>не вдається відкрити дисплей (%1): чи запущено сеанс стільниці?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не задано</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Жирний курсив</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Закреслений</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Накреслення:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Текст вікна</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Інтервал озвучення</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>кожні %1 хвилин</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>хорватська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>німецька</translation>
    </message>
    <message>
        <source>French</source>
        <translation>французька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>іспанська</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>італійська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>португальська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>нідерландська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>польська</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>чеська</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>словенська</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>сербська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>українська</translation>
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
        <translation>Клацніть правою кнопкою...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Тут задається, як часто я говорю</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;котра година?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Натисніть тут, і я дещо скажу :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Котра година?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Години тиші вимкнено</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Години тиші %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Запис голосу - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>обов’язковий</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Рівень входу</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Записати</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>За&amp;лишити</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Відтворити</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Ліворуч або B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Праворуч або N</translation>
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
        <translation>Збережено. P відтворює, пропуск записує знову, N — далі.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Натисніть пропуск і промовте.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Очікування мовлення: говоріть зараз.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Запис...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Дубль готовий: Enter залишає, P відтворює, R записує знову.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Нічого не чути. Натисніть пропуск, щоб повторити.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Звук %1 з %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, записано обов’язкових: %1 з %2</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Скажіть: «%1»</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов’язковий</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язковий</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Скажіть: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необов’язковий</translation>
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
        <translation>Записати</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Запис неможливий: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Запис перервано: звуковий вхід відмовив. Чи підключено мікрофон і чи працює звуковий сервер?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>Дубль задовгий; прослухайте його, перш ніж залишити.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Не вдається зберегти: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Збережено: %1.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Використати як голос &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Використати як голос %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Мова:</translation>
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
        <translation>Тепер мова голосу: %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>неіснуючий елемент</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>петля посилань</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>посилання в нікуди</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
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
        <translation>пристрій</translation>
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
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Перевірка голосу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Кожні %1 хв, тихо: не турбувати</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Кожні %1 хв, увесь день тихо</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Кожні %1 хв, далі о  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Не вдається знайти домашню теку, тому файл налаштувань не можна записати</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Не вдається знайти домашню теку, тому налаштування не читаються й не зберігаються.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Не вдається прочитати %1: %2. Налаштування залишаються як є; зміни, зроблені зараз, не зберігаються.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Цієї теки зараз немає; її все одно можна залишити.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Це файл, а не тека.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Цю теку не вдається прочитати.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Налаштування Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Голоси</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Голос &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>&amp;Автоматична зміна голосу: після кожної фрази наступний голос</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Автоматична зміна голосу</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тиша</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>Години &amp;тиші</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Години тиші</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Тиша з</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Тиша до</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;з</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;до</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Мовчати, поки ввімкнено режим «&amp;Не турбувати» стільниці</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Мовчати, поки ввімкнено режим «Не турбувати»</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>За&amp;стосувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Скас&amp;увати</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Тека голосу %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>встановлений голос</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Т&amp;ека:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Вибрати теку голосу %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Бере участь у з&amp;міні голосу</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>Голос %1 бере участь</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Прослу&amp;хати</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Прослухати голос %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Подробиці...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Подробиці перевірки голосу %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Зап&amp;исати...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Записати голос %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Перевірка голосу %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Тека голосу %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>Перевірка голосу недоступна: інструменти для голосів не встановлено.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Перевірка голосу - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Мова голосу %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Мова: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>о %1 нічого не чути</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 чути як «%2»</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Теку не вдається прочитати</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Кожна хвилина доби вимовляється правильно</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>бракує 1 запису: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>бракує %n запису: %1</numerusform>
            <numerusform>бракує %n записів: %1</numerusform>
            <numerusform>бракує %n записів: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 хвилина вимовляється неправильно: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n хвилина вимовляється неправильно: %1</numerusform>
            <numerusform>%n хвилини вимовляються неправильно: %1</numerusform>
            <numerusform>%n хвилин вимовляються неправильно: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <source>a short signal at every full hour</source>
        <translation>короткий сигнал на початку кожної години</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>вступ перед кожним оголошенням часу; будь-які слова</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>завершення після кожного оголошення часу; будь-які слова</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>вимовляється о 00:00 замість години</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>вимовляється о 12:00 замість години</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>вимовляється після числа годин на початку кожної години</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>година разом зі своїм словом одним записом</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>хвилини разом зі своїм словом одним записом</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>вимовляється після хвилин у першу годину після півночі; з цим записом 00:xx вимовляється без години</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>один перед &quot;Uhr&quot; і перед &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>у жіночому роді, як heure і minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>година разом зі своїм словом одним записом, зі зв’язуванням (liaison): deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>вимовляється о 00:00 замість &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>вимовляється о 12:00 замість &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>вимовляється о 00:00 замість &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>вимовляється о 12:00 замість &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>вимовляється о 00:00 замість &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>вимовляється о 12:00 замість &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>вимовляється цілком, а не як одиниці, und, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>вимовляється цілком, а не як одиниці, en, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>вимовляється цілком, а не як одиниці, in, десятки</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>вимовляється цілком, а не як десятки, e, одиниці</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>вимовляється цілком, а не як десятки, y, одиниці</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>вимовляється цілком, а не як десятки й одиниці</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не вдається записати вивід: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>не вдається записати вивід</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Теку, назва якої містить розрив рядка, не можна зберегти у файлі налаштувань; спершу перейменуйте теку.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Теку, назва якої починається або закінчується пробілом, не можна зберегти у файлі налаштувань; спершу перейменуйте теку.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожній</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>обрізаний</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>частота дискретизації %1 Hz не відтворюється</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz — частота, якої програвач не приймає</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>немає каналів: нічого відтворювати</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>каналів: %1 — більше, ніж приймає програвач</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>не аудіо</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>не звичайний файл: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>з %1 по %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>кожна хвилина доби</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>кожна хвилина годин %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>кожна хвилина години %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>хвилини %1 кожної години</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>хвилина %1 кожної години</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> і ще 1 хвилина</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> і ще %n хвилина</numerusform>
            <numerusform> і ще %n хвилини</numerusform>
            <numerusform> і ще %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 містить лише тишу</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 обривається: файл закінчується раніше за звук</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 починається з %2 тиші</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 закінчується %2 тиші</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 триває %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 звучить на %2 dB тихіше за інші</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 звучить на %2 dB гучніше за інші</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 у форматі %2, тоді як записів у форматі %4: %3</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 у форматі %2, тоді як записів у форматі %4: %3</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>немає числа годин</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>інше число годин</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>немає слова для годин</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>немає числа хвилин</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>інше число хвилин</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>немає слова для хвилин</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>не ті слова, що потрібні для цього часу</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Мова: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Мова: %1, з файлу %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Мова: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Обов’язкові звуки: відтворюваних %1 з %2</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Необов’язкові звуки: відтворюваних %1 з %2</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>відтворювані</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>невідтворювані</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>відсутні</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Тека голосу: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Теку не вдається прочитати.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Вимовляється неправильно: %1 з 1440 хвилин</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>о %1 нічого не чути</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 чути як «%2», а не «%3»</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 чути як «%2»</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Звук: нічого не вирізняється</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Звук: 1 зауваження</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Кожна хвилина доби вимовляється повністю й правильно.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: назва теки голосу порожня</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: не вдається прочитати теку голосу %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Звук: %n зауваження</numerusform>
            <numerusform>Звук: %n зауваження</numerusform>
            <numerusform>Звук: %n зауважень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n хвилина доби вимовляється неправильно.</numerusform>
            <numerusform>%n хвилини доби вимовляються неправильно.</numerusform>
            <numerusform>%n хвилин доби вимовляються неправильно.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>о %1 нічого не чути замість «%2»</translation>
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
        <translation>Голос %1 бере участь</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>Голос %1 годинника тепер звучить із %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>Запущений годинник не відповів; голос %1 не змінено.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>Голос %1 звучатиме з %2 після запуску годинника.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>Голос %1 не змінено.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 не вдається прочитати; голос вважається хорватським</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 не вказує мову (Language= у [Voice]); голос вважається хорватським</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 вказує мову &quot;%2&quot;, якої Horavox не знає; голос вважається хорватським</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 вказує мову %2, якою Horavox ще не розмовляє; голос вважається хорватським</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 — це %2, а не файл; голос вважається хорватським</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>з %1 по %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>звучить у години %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>звучить в усі інші хвилини: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>звучить у хвилини %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(ваші завершальні слова)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(ваші власні слова)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (або сигнал)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необов’язковий</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>необов’язковий: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Не вдається записати в теку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Не вдається записати %1 у теку %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>не вдалося завершити файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; — не назва звуку</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Нічого записувати: у дублі немає звуку</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Не вдається прочитати теку %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 у теці %2 — це %3, а не запис; залишено як є</translation>
    </message>
    <message numerus="yes">
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>звучить о %1 і ще в %n хвилину: %2</numerusform>
            <numerusform>звучить о %1 і ще в %n хвилини: %2</numerusform>
            <numerusform>звучить о %1 і ще в %n хвилин: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Теку не вдається прочитати.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 зауваження щодо звуку.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> Зауважень щодо звуку: %1.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Усе вимовляється правильно: кожна хвилина доби повна й правильна.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 обов’язковий запис відсутній або не відтворюється; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>відсутніх або невідтворюваних обов’язкових записів: %1; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Ще ні: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>Неправильно вимовлених хвилин: %1 з 1440.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Перевірка голосу - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Перевірити голос</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Записати голос</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>не вдається створити теку голосу %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>До %1 уже записує інший записувач; спершу завершіть той сеанс.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>звуковий модуль непридатний</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>немає інструментів для голосу: %1</translation>
    </message>
</context>
</TS>
