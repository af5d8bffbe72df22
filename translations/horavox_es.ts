<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Este es un programa sencillo que muestra y
dice la hora con una voz grabada de antemano.
Puede grabar y usar tres voces distintas.
Para cada voz hay que crear archivos WAV con
nombres que correspondan a su contenido - 0,
1, .., 9, 10, 11, ..., 20, 30, 40, 50. La hora
se dice reproduciendo todos los archivos wav
necesarios. Otros números (21, 22, 23...) se
usarán si existen los archivos wav
correspondientes, lo que dará una
pronunciación algo más fluida. Además, si hay
un archivo llamado &apos;ispred.wav&apos;, se reproducirá
antes de la hora, así que conviene grabar en él
algo como &apos;Ahora son&apos;. Si hay un archivo
llamado &apos;iza.wav&apos;, se reproducirá después de la
hora. Si hay un archivo llamado &apos;kuku.wav&apos;, se
reproducirá en cada hora en punto. Si hay un
archivo llamado &apos;ponoc.wav&apos;, en la primera hora
después de medianoche se ignorará el archivo
&apos;0.wav&apos;, se reproducirán los minutos y luego el
archivo &apos;ponoc.wav&apos;, así que puede grabar en
él algo como &apos;Pasada la medianoche&apos;. Para cada
voz debe crearse una carpeta aparte. La
primera vez que inicie el programa se creará
un archivo ini llamado &apos;rivadado.ini&apos;. Hay que
editarlo a mano para poner las rutas correctas
a los archivos de voz.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(ruta a la primera voz)
Path2_Caption=(ruta a la segunda voz)
Path3_Caption=(ruta a la tercera voz)</translation>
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
        <translation>Puede que la segunda y la tercera ruta no
existan. Si existen, al marcar la opción
&apos;Automático&apos; del menú emergente del botón
derecho del ratón, el programa cambiará de voz
automáticamente cada vez que hable. Eso hace
avanzar el botón azul que indica con qué voz se
dirá la hora la próxima vez. La casilla dentro
del botón decide si se usará o no. El
deslizador de la izquierda determina cada
cuánto (en minutos) habla el reloj.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox es software libre bajo la Licencia
Pública General de GNU, versión 3 o posterior,
y no tiene ninguna garantía: nadie responde de
una hora mal dicha ni de ningún daño. Errores,
voces e ideas son bienvenidos en la dirección
de arriba.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Icono de Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Primera (y probablemente última) versión</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Hecho por</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Los desarrolladores de Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Teclas: Menu o Shift+F10 abre el menú, y
Ctrl+1, 2, 3 eligen la voz. Para grabar su
propia voz, inicie &apos;horavox --record-voice&apos; o
elija &quot;Grabar una voz&quot; en la entrada del menú
de Horavox; &apos;horavox --check-voice&apos;
(&quot;Comprobar una voz&quot;) indica si cada hora se
dice bien. Si una carpeta de voz aún se llama
Path1, Path2 o Path3 y no hay tal carpeta
donde se inició el reloj, habla la voz
predeterminada instalada en el idioma del
escritorio (o en inglés):
share/horavox/voices junto a bin, o las
carpetas de datos XDG. Una carpeta que usted
indique siempre tiene prioridad. Qué voz
significan Path1 a Path3 se decide al iniciar
el reloj: una carpeta que desaparece después
deja su voz en silencio hasta que vuelve.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>«Configuración...» (Ctrl+,) en el menú ajusta
las voces, las horas de silencio y el modo no
molestar. En las horas de silencio la línea de
estado indica la primera hora después de ellas;
mientras el modo no molestar del escritorio
mantiene callado el reloj, la línea de estado
dice «no molestar».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Este programa se entrega tal cual, sin ninguna garantía.
Puede distribuirlo libremente, completo y sin cambios.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>no se encuentra la carpeta personal para la entrada de inicio automático</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>no se puede eliminar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 ya no se iniciará al entrar en la sesión.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>no se puede indicar el programa en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>no se puede crear &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 se iniciará al entrar en la sesión (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet necesita HH:MM-HH:MM u off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet acepta HH:MM-HH:MM (24 horas) u off, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: el inicio y el final son iguales; use --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uso: %1 --check-voice CARPETA [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>las opciones &apos;%1&apos; y &apos;%2&apos; no se pueden usar juntas</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando adicional &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>la opción &apos;--autostart&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argumento &apos;%1&apos; no válido para &apos;--autostart&apos; (válidos: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>la opción &apos;--only&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción &apos;%1&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>la opción &apos;--only&apos; va con &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>la opción &apos;--record-voice&apos; necesita un escritorio (DISPLAY o WAYLAND_DISPLAY)</translation>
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
        <translation>Uso: %1 [OPCIÓN]...
Muestra la hora y la dice en voz alta con grabaciones hechas por usted.

      --autostart=on|off  iniciar el reloj en cada inicio de sesión, o ya no
                            (escribe o elimina %1.desktop en
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  comprobar las grabaciones de la
                            carpeta DIR: cada hora del día dicha completa, y
                            lo que sonaría mal; estado de salida 0 cuando todo
                            se dice bien; sin DIR, pedir la carpeta y mostrar
                            el informe en una ventana
      --language list     listar los idiomas del reloj, código y nombre
      --quiet=FROM-TO|off  callar según horario cada día de FROM a TO
                            (HH:MM de 24 horas, p. ej. 22:00-07:00), o ya no;
                            un reloj en marcha lo sigue al instante
      --record-voice [DIR] [--language LL] [--only NAMES]  grabar su voz
                            en la carpeta DIR en una ventana, sonido a
                            sonido, empezando por el primero aún no grabado;
                            sin DIR, pedir la carpeta; LL (p. ej. de) es el
                            idioma de la voz, escrito en DIR/voice.ini; NAMES
                            (p. ej. 30,sati) graba solo esos; termina con el
                            informe de la comprobación y su estado de salida
      --say HH:MM [--language LL | --voice DIR]  mostrar las palabras dichas
                            a las HH:MM (24 horas): por la voz predeterminada
                            en el idioma LL, o por las grabaciones de la
                            carpeta DIR en su idioma; sin ninguno, por la voz
                            predeterminada del idioma del escritorio
  -h, --help              mostrar esta ayuda y salir
      --version           mostrar la información de versión y salir

Sin opciones, inicia el reloj; si ya hay uno en marcha en esta pantalla,
trae su ventana al frente.

La configuración se guarda en $XDG_CONFIG_HOME/rivadado.ini
(~/.config/rivadado.ini).
Las carpetas de voz que aún se llaman Path1, Path2, Path3 y no se encuentran
en el directorio actual hablan con la voz predeterminada instalada en el
idioma del escritorio (LC_ALL, LC_MESSAGES, LANG) si el reloj lo habla; si
no, en inglés.
El idioma de una carpeta de voz se indica en su voice.ini
([Voice] Language=de); sin él, la voz es croata.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>la opción &apos;--say&apos; requiere una hora, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say acepta una hora HH:MM (00:00 a 23:59), no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>la opción &apos;--language&apos; requiere un código de idioma, o list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>la opción &apos;--voice&apos; requiere una carpeta</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; no va con ninguna otra opción</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>la opción &apos;--language&apos; va con &apos;--say&apos; o &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>idioma desconocido &quot;%1&quot; (&apos;--language list&apos; los enumera)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: idioma que aún no se habla (&apos;--language list&apos; enumera los idiomas)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>la opción &apos;--voice&apos; va con &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>no se puede leer la carpeta de la voz %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>idioma desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>la opción &apos;--voice&apos; requiere una carpeta, no un nombre vacío</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>la opción &apos;--record-voice&apos; requiere una carpeta, no un nombre vacío</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analógico</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>no se puede abrir una pantalla (%1): ¿hay una sesión de escritorio en marcha?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Texto de la ventana</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Intervalo de habla</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>cada %1 minutos</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>croata</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>neerlandés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polaco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>checo</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>esloveno</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>serbio</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ucraniano</translation>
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
        <translation>Haga clic derecho...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Aquí se ajusta cada cuánto hablo</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>¿&amp;qué hora es?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Haga clic aquí y le diré algo :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>¿&amp;Qué hora es?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Horas de silencio desactivadas</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Horas de silencio %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Grabar una voz - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatoria</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Izquierda o B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Derecha o N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Guardado. P lo reproduce, Espacio lo vuelve a grabar, N sigue.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Pulse Espacio y dígalo.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>Esperando la voz: dígalo ahora.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Toma lista: Intro la conserva, P la reproduce, R la repite.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>No se oye nada. Pulse Espacio para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sesión ha terminado.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Sonido %1 de %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 de %2 obligatorios grabados</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Diga: «%1»</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoria</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Diga: %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>No se puede grabar: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Grabación detenida: falló la entrada de sonido. ¿Hay un micrófono y está en marcha el servidor de sonido?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>La toma ha durado demasiado; escúchela antes de conservarla.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>No se puede guardar: %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Usar como voz &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Usar como voz %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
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
        <translation>La voz está ahora en %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>inexistente</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>un bucle de enlaces</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un enlace roto</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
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
        <translation>un archivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo que no es un archivo</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Comprobación de la voz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Cada %1 min, no molestar</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Cada %1 min, callado todo el día</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Cada %1 min, luego a las  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>No se encuentra su carpeta personal, así que no se puede escribir el archivo de configuración</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>No se encuentra su carpeta personal, así que la configuración no se lee ni se guarda.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>No se puede leer %1: %2. La configuración se queda como está; los cambios que haga ahora no se guardan.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Esta carpeta no existe ahora; aun así se puede conservar.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Esto es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>No se puede leer esta carpeta.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Configuración de Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voces</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Voz &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Cambio a&amp;utomático de voz: la voz siguiente tras cada frase</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Cambio automático de voz</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Horas de silencio</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Horas de silencio</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silencio desde</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silencio hasta</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;desde</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>has&amp;ta</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Guardar silencio mientras el modo &amp;no molestar del escritorio esté activo</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Guardar silencio mientras no molestar esté activo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Apl&amp;icar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Carpeta de la voz %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>la voz instalada</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Car&amp;peta:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Elegir la carpeta de la voz %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Participa en el ca&amp;mbio de voz</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voz %1 participa</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>E&amp;scuchar</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Escuchar la voz %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Detal&amp;les...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Detalles de la comprobación de la voz %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Grabar...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Grabar la voz %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Comprobación de la voz %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Carpeta de la voz %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>La comprobación de la voz no está disponible: las herramientas de voz no están instaladas.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Comprobación de la voz - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Idioma de la voz %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>a las %1 no se oye nada</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 se oye como «%2»</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>No se puede leer la carpeta</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Cada minuto del día se dice correctamente</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>falta 1 grabación: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>falta %n grabación: %1</numerusform>
            <numerusform>faltan %n grabaciones: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuto dicho mal: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuto dicho mal: %1</numerusform>
            <numerusform>%n minutos dichos mal: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <source>a short signal at every full hour</source>
        <translation>una señal breve a cada hora en punto</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>una entrada que se dice antes de cada hora; las palabras que quiera</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>un cierre que se dice después de cada hora; las palabras que quiera</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>se dice a las 00:00 en lugar de la hora</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>se dice a las 12:00 en lugar de la hora</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>se dice después de la hora en cada hora en punto</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>la hora y su palabra en una sola grabación</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>los minutos y su palabra en una sola grabación</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>se dice después de los minutos en la primera hora tras la medianoche; con ella, las 00:xx se dicen sin la hora</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>uno delante de &quot;Uhr&quot; y delante de &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>femenino, como heure y minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>la hora y su palabra en una sola grabación, con el enlace: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>se dice a las 00:00 en lugar de &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>se dice a las 12:00 en lugar de &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>se dice a las 00:00 en lugar de &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>se dice a las 12:00 en lugar de &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>se dice a las 00:00 en lugar de &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>se dice a las 12:00 en lugar de &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>se dice entero en vez de como unidades, und, decenas</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>se dice entero en vez de como unidades, en, decenas</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>se dice entero en vez de como unidades, in, decenas</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>se dice entero en vez de como decenas, e, unidades</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>se dice entero en vez de como decenas, y, unidades</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>se dice entero en vez de como decenas y unidades</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>no se puede escribir la salida</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una carpeta cuyo nombre contiene un salto de línea no se puede guardar en el archivo de ajustes; cambie antes el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Una carpeta cuyo nombre empieza o termina con un espacio no se puede guardar en el archivo de ajustes; cambie antes el nombre de la carpeta.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>truncado</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>la frecuencia de muestreo de %1 Hz no se puede reproducir</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>el reproductor no admite %1 Hz</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>sin canales: nada que reproducir</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 canales: más de los que admite el reproductor</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>no es audio</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>cada minuto del día</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>cada minuto de las horas %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>cada minuto de la hora %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>minutos %1 de cada hora</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>minuto %1 de cada hora</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> y 1 más</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 solo contiene silencio</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 está cortado: el archivo termina antes de que acabe su sonido</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 empieza con %2 de silencio</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 termina con %2 de silencio</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 dura %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 suena %2 dB más bajo que los demás</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 suena %2 dB más alto que los demás</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 está en %2, mientras que %3 grabaciones están en %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 están en %2, mientras que %3 grabaciones están en %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>falta el número de la hora</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>un número de hora distinto</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>falta la palabra de la hora</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>falta el número de los minutos</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>un número de minutos distinto</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>falta la palabra de los minutos</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>palabras distintas de las de la hora</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Idioma: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Idioma: %1, indicado en %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Sonidos obligatorios: %1 de %2 reproducibles</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Sonidos opcionales: %1 de %2 reproducibles</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>reproducibles</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>no reproducibles</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>faltan</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Carpeta de la voz: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>No se puede leer la carpeta.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Dichos mal: %1 de 1440 minutos</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>a las %1 no se oye nada</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 se oye como «%2», no «%3»</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 se oye como «%2»</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Sonido: nada que destacar</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Sonido: 1 observación</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Cada minuto del día se dice de forma completa y correcta.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: el nombre de la carpeta de la voz está vacío</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: no se puede leer la carpeta de la voz %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Sonido: %n observación</numerusform>
            <numerusform>Sonido: %n observaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuto del día no se dice correctamente.</numerusform>
            <numerusform>%n minutos del día no se dicen correctamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>a las %1 no se oye nada en lugar de «%2»</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Voz %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voz %1 participa</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>La voz %1 del reloj habla ahora desde %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>El reloj en marcha no respondió; la voz %1 no cambia.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>La voz %1 hablará desde %2 cuando se inicie el reloj.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>La voz %1 no cambia.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>no se puede leer %1; la voz se considera croata</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 no indica ningún idioma (Language= en [Voice]); la voz se considera croata</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indica el idioma &quot;%2&quot;, que Horavox no conoce; la voz se considera croata</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indica %2, que Horavox aún no habla; la voz se considera croata</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 es %2, no un archivo; la voz se considera croata</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>se oye tras las horas %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>se oye tras todos los demás minutos: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>se oye tras los minutos %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(sus palabras finales)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(sus propias palabras)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (o una campanada)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>opcional: %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>No se puede escribir %1 en %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>no se pudo terminar el archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; no es un nombre de sonido</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nada que escribir: la toma no contiene sonido</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>No se puede leer la carpeta %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 en %2 es %3, no una grabación; se deja como está</translation>
    </message>
    <message numerus="yes">
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>se oye a las %1 y en %n momento más: %2</numerusform>
            <numerusform>se oye a las %1 y en %n momentos más: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>No se puede leer la carpeta.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 observación sobre el sonido.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 observaciones sobre el sonido.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Todo se dice bien: cada minuto del día está completo y es correcto.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>falta 1 grabación obligatoria o no se puede reproducir; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>faltan %1 grabaciones obligatorias o no se pueden reproducir; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Todavía no: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 de los 1440 minutos no se dicen bien.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Comprobación de la voz - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Comprobar una voz</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Grabar una voz</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>no se puede crear la carpeta de voz %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Otra grabadora ya está grabando en %1; termine antes esa sesión.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>el módulo de sonido no se puede usar</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>no hay herramientas de voz: %1</translation>
    </message>
</context>
</TS>
