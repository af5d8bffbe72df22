<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Este é um programa simples que mostra e diz
as horas com uma voz pré-gravada. Pode gravar
e usar três vozes diferentes. Para cada voz
devem ser criados ficheiros WAV com nomes que
correspondam ao seu conteúdo - 0, 1, .., 9,
10, 11, ..., 20, 30, 40, 50. As horas são
ditas reproduzindo todos os ficheiros wav
necessários. Outros números (21, 22, 23...)
serão usados se existirem os ficheiros wav
correspondentes, o que dá uma pronúncia um
pouco mais fluida. Além disso, se existir um
ficheiro chamado «ispred.wav», será reproduzido
antes das horas, por isso convém gravar nele
algo como «Agora são». Se existir um ficheiro
chamado «iza.wav», será reproduzido depois das
horas. Se existir um ficheiro chamado
«kuku.wav», será reproduzido a cada hora
certa. Se existir um ficheiro chamado
«ponoc.wav», então na primeira hora depois da
meia-noite o ficheiro «0.wav» será ignorado,
serão reproduzidos os minutos e depois o
ficheiro «ponoc.wav», para que possa gravar
nele algo como «Depois da meia-noite». Para
cada voz deve ser criada uma pasta separada.
Na primeira vez que iniciar o programa, será
criado um ficheiro ini chamado «rivadado.ini».
Tem de ser editado à mão para corrigir os
caminhos para os ficheiros de voz.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(caminho para a primeira voz)
Path2_Caption=(caminho para a segunda voz)
Path3_Caption=(caminho para a terceira voz)</translation>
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
        <translation>O segundo e o terceiro caminho podem não
existir. Se existirem, marcar a opção
«Automático» no menu de contexto do botão
direito do rato fará o programa mudar de voz
automaticamente cada vez que fala. Isso faz
avançar o botão azul que mostra com que voz as
horas serão ditas da próxima vez. A caixa
dentro do botão decide se será usada ou não.
O controlo deslizante à esquerda determina com
que frequência (em minutos) o relógio fala.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>O Horavox é software livre sob a GNU General
Public License, versão 3 ou posterior, e não
tem qualquer garantia: ninguém responde por
horas mal ditas nem por qualquer dano. Erros,
vozes e ideias são bem-vindos no endereço
acima.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horavox icon</source>
        <translation>Ícone do Horavox</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>First (and probably the last) version</source>
        <translation>Primeira (e provavelmente última) versão</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made by</source>
        <translation>Feito por</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Horavox developers, 2026</source>
        <translation>Os programadores do Horavox, 2026</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Teclas: Menu ou Shift+F10 abre o menu, e
Ctrl+1, 2, 3 escolhem a voz. Para gravar a sua
própria voz, inicie «horavox --record-voice»
ou escolha «Gravar uma voz» na entrada de menu
do Horavox; «horavox --check-voice»
(«Verificar uma voz») diz se todas as horas
são ditas corretamente. Se uma pasta de voz
ainda se chamar Path1, Path2 ou Path3 e não
houver tal pasta onde o relógio foi iniciado,
fala a voz predefinida instalada no idioma do
ambiente de trabalho (ou inglês):
share/horavox/voices ao lado de bin, ou as
pastas de dados XDG. Uma pasta que definir
tem sempre prioridade. A voz que Path1 a Path3
designam é decidida quando o relógio arranca:
uma pasta que desapareça mais tarde deixa a
sua voz em silêncio até voltar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>«Definições...» (Ctrl+,) no menu define as
vozes, as horas de silêncio e o modo «Não
incomodar». Nas horas de silêncio, a linha de
estado indica a primeira hora depois delas;
enquanto o modo «Não incomodar» do ambiente de
trabalho mantém o relógio calado, a linha de
estado diz «não incomodar».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <location filename="../app/base/Application.cpp" line="+36"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+33"/>
        <source>Clock</source>
        <translation>Relógio</translation>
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
        <translation>Utilização: %1 [OPÇÃO]...
Mostra as horas e diz-as em voz alta com gravações feitas por si.

      --autostart=on|off  iniciar o relógio em cada sessão (on), ou deixar
                            de o fazer (off)
                            (escreve ou remove %1.desktop em
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  verificar as gravações na pasta DIR:
                            todas as horas do dia ditas por inteiro, e o que
                            soaria mal; estado de saída 0 quando tudo é dito
                            corretamente; sem DIR, pedir a pasta e mostrar o
                            relatório numa janela
      --language list     listar os idiomas do relógio, código e nome
      --quiet=FROM-TO|off  ficar em silêncio todos os dias de FROM a TO
                            (HH:MM, formato de 24 horas, p. ex.
                            22:00-07:00), ou deixar de ficar em silêncio
                            (off); um relógio em execução aplica a
                            alteração de imediato
      --record-voice [DIR] [--language LL] [--only NAMES]  gravar a sua
                            voz na pasta DIR numa janela, som a som, a começar
                            pelo primeiro ainda não gravado; sem DIR, pedir
                            a pasta; LL (p. ex. de) é o idioma da voz,
                            escrito em DIR/voice.ini; NAMES (p. ex. 30,sati)
                            grava só esses; termina com o relatório da
                            verificação e o seu estado de saída
      --say HH:MM [--language LL | --voice DIR]  mostrar as palavras ditas
                            às HH:MM (formato de 24 horas): pela voz
                            predefinida no idioma LL, ou pelas gravações da
                            pasta DIR no seu idioma; sem nenhuma das duas,
                            pela voz predefinida do idioma do ambiente de
                            trabalho
  -h, --help              mostrar esta ajuda e sair
      --version           mostrar informação da versão e sair

Sem opções, inicia o relógio; se já houver um a correr neste ecrã, traz a
sua janela para a frente.

As definições ficam em $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
As pastas de voz ainda chamadas Path1, Path2, Path3 que não se encontram na
pasta atual falam com a voz predefinida instalada no idioma do ambiente
de trabalho (LC_ALL, LC_MESSAGES, LANG) se o relógio o falar, senão em inglês.
O idioma de uma pasta de voz é indicado no seu voice.ini
([Voice] Language=de); sem ele, a voz é croata.
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Experimente «%1 --help» para mais informações.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>não foi possível encontrar a pasta pessoal para a entrada de arranque automático</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>não foi possível remover «%1»: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 deixará de ser iniciado no início de sessão.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot name the program in &apos;%1&apos;</source>
        <extracomment>The program&apos;s own path cannot be written into the autostart file %1.</extracomment>
        <translation>não foi possível escrever o caminho do programa em «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create &apos;%1&apos;</source>
        <translation>não foi possível criar «%1»</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>não foi possível escrever «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 será iniciado no início de sessão (%2).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet precisa de HH:MM-HH:MM ou off</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet aceita HH:MM-HH:MM (formato de 24 horas) ou off, não «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: o início e o fim são iguais; use --quiet off</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uso: %1 --check-voice DIR [--json]
</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+175"/>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>as opções «%1» e «%2» não podem ser usadas juntas</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+104"/>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando a mais «%1»</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>a opção «--autostart» requer um argumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argumento «%1» inválido para «--autostart» (válidos: «on», «off»)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>a opção &apos;--voice&apos; requer uma pasta, não um nome vazio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>a opção «--only» requer um argumento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção «%1» requer um argumento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opção inválida -- «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>a opção &apos;--record-voice&apos; requer uma pasta, não um nome vazio</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>a opção «--only» só pode ser usada com «--record-voice»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>a opção «--record-voice» precisa de um ambiente de trabalho (DISPLAY ou WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>a opção «--say» requer uma hora, HH:MM</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Isto é software livre: é livre de o alterar e redistribuir.
NÃO HÁ QUALQUER GARANTIA, na medida permitida pela lei.
</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say aceita uma hora HH:MM (00:00 a 23:59), não «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>a opção «--language» requer um código de idioma, ou list</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>a opção «--voice» requer uma pasta</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>«--language list» não pode ser usada com outras opções</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>a opção «--language» só pode ser usada com «--say» ou «--record-voice»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>idioma desconhecido «%1» («--language list» enumera-os)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: idioma ainda não falado («--language list» enumera os idiomas)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>a opção «--voice» só pode ser usada com «--say»</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>recordings missing from the voice folder: %1</source>
        <translation>faltam gravações na pasta da voz: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot read the voice folder %1</source>
        <translation>não foi possível ler a pasta da voz %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unknown language &quot;%1&quot;</source>
        <translation>idioma desconhecido «%1»</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <location filename="../app/ContextMenu.cpp" line="+19"/>
        <source>&amp;Analogue</source>
        <translation>&amp;Analógico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Tipo de letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ab&amp;out...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Definições...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <location filename="../app/desktop/DesktopIntegration.cpp" line="+32"/>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <location filename="../app/startup/Display.cpp" line="+107"/>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>não foi possível abrir um ecrã (%1): há uma sessão gráfica a correr?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definido</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <location filename="../app/FontDialog.cpp" line="+24"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Grená</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Verde-azeitona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Prateado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Verde-lima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Negrito itálico</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Rasurado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Color:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Window text</source>
        <translation>Texto da janela</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <location filename="../app/clock/ClockAccessible.cpp" line="+69"/>
        <source>Speaking interval</source>
        <extracomment>The slider&apos;s name for screen readers: how often the clock announces the time.</extracomment>
        <translation>Intervalo entre anúncios da hora</translation>
    </message>
    <message>
        <location filename="../app/clock/IntervalSlider.cpp" line="+133"/>
        <source>every %1 minutes</source>
        <translation>a cada %1 minutos</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <location filename="../i18n/LanguageNames.cpp" line="+12"/>
        <source>Croatian</source>
        <translation>croata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>inglês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>alemão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>português</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dutch</source>
        <translation>neerlandês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>polaco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>checo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>esloveno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serbian</source>
        <translation>sérvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>russo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>ucraniano</translation>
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
        <translation>Clique com o botão direito...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here we set how often should I talk</source>
        <translation>Aqui define-se de quanto em quanto falo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;que horas são?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Clique aqui e digo-lhe uma coisa :)</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>&amp;What&apos;s the time?</source>
        <extracomment>The tray menu&apos;s item for the main window&apos;s &quot;what&apos;s the time?&quot; button: the same words, as a menu writes them.</extracomment>
        <translation>&amp;Que horas são?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <location filename="../settings/QuietSettings.cpp" line="+122"/>
        <source>Quiet hours off</source>
        <translation>Horas de silêncio desativadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quiet hours %1-%2</source>
        <translation>Horas de silêncio %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <location filename="../app/recorder/RecorderWindow.cpp" line="+66"/>
        <source>Record a voice - %1</source>
        <translation>Gravar uma voz - %1</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>required</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>obrigatório</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+158"/>
        <source>Re&amp;cord</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left or B</source>
        <translation>Esquerda ou B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right or N</source>
        <translation>Direita ou N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Guardado. P reproduz, Espaço grava de novo, N continua.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space, then say it.</source>
        <translation>Prima Espaço e depois diga-o.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for speech: say it now.</source>
        <translation>À espera da fala: diga-o agora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording...</source>
        <translation>A gravar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Gravação pronta: Enter mantém, P reproduz, R grava de novo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Não se ouviu nada. Prima Espaço para tentar de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session has ended.</source>
        <extracomment>The recording session in this window has ended (not a login session).</extracomment>
        <translation>A sessão de gravação terminou.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound %1 of %2</source>
        <translation>Som %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 de %2 obrigatórios gravados</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Say: “%1”</source>
        <translation>Diga: «%1»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required</source>
        <extracomment>Said of the sound being recorded: the voice cannot speak every time without it.</extracomment>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>Opcional</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2. Say: %3.</source>
        <extracomment>For screen readers: %1 the sound&apos;s name, %2 &quot;required&quot; or &quot;optional&quot;, %3 what to say.</extracomment>
        <translation>%1, %2. Diga: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded, within &quot;%1, %2. Say: %3.&quot;</extracomment>
        <translation>opcional</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cannot record: %1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Gravação interrompida: a entrada de som falhou. Há um microfone e o servidor de som está a correr?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>A gravação durou demasiado; ouça-a antes de a manter.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save: %1</source>
        <translation>Não é possível guardar: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Use as voice &amp;%1</source>
        <translation>Usar como voz &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as voice %1</source>
        <translation>Usar como voz %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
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
        <translation>A voz está agora em %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <location filename="../speech/Recordings.cpp" line="+96"/>
        <source>not there</source>
        <extracomment>A path that does not exist; fills &quot;%1 in %2 is %3, not a recording&quot; and &quot;not a regular file: %1&quot;.</extracomment>
        <translation>inexistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a loop of links</source>
        <translation>um ciclo de ligações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a link to nothing</source>
        <translation>uma ligação quebrada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file</source>
        <translation>um ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a file</source>
        <translation>algo que não é um ficheiro</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <location filename="../app/widgets/ReportPage.cpp" line="+13"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice check</source>
        <translation>Verificação da voz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <location filename="../schedule/Schedule.cpp" line="+169"/>
        <source>    Every %1 min, quiet: do not disturb</source>
        <extracomment>The status line has little room: keep each of these as short as the English.</extracomment>
        <translation>    Cada %1 min, não incomodar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Cada %1 min, calado todo o dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Cada %1 min, depois às  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+16"/>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Não foi possível encontrar a pasta pessoal, por isso o ficheiro de definições não pode ser escrito</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Não foi possível encontrar a pasta pessoal, por isso as definições não são lidas nem guardadas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Não é possível ler %1: %2. As definições ficam como estão; as alterações feitas agora não são guardadas.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <location filename="../app/settingswindow/SettingsWindow.cpp" line="+59"/>
        <source>This is a file, not a folder.</source>
        <translation>Isto é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder cannot be read.</source>
        <translation>Não é possível ler esta pasta.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Horavox Settings</source>
        <translation>Definições do Horavox</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voices</source>
        <translation>Vozes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice &amp;%1</source>
        <translation>Voz &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Mudança a&amp;utomática de voz: a voz seguinte após cada frase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic voice change</source>
        <translation>Mudança automática de voz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Horas de silêncio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet hours</source>
        <translation>Horas de silêncio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet from</source>
        <translation>Silêncio a partir de</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiet to</source>
        <translation>Silêncio até</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fro&amp;m</source>
        <translation>&amp;das</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <translation>à&amp;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Silêncio durante o modo «&amp;Não incomodar» do ambiente de trabalho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Silêncio durante o modo «Não incomodar»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Voice %1 folder</source>
        <translation>Pasta da voz %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the installed voice</source>
        <translation>a voz instalada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Folder:</source>
        <translation>P&amp;asta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Procu&amp;rar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Escolher a pasta da voz %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes &amp;part in the voice change</source>
        <translation>Participa na mudança de vo&amp;z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voice %1 takes part</source>
        <translation>A voz %1 participa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen</source>
        <translation>Ouv&amp;ir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen to voice %1</source>
        <translation>Ouvir a voz %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Details...</source>
        <translation>De&amp;talhes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice %1 check details</source>
        <translation>Detalhes da verificação da voz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record...</source>
        <translation>&amp;Gravar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record voice %1</source>
        <translation>Gravar a voz %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voice %1 check</source>
        <translation>Verificação da voz %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+38"/>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Voice %1&apos;s folder</source>
        <translation>Pasta da voz %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>A verificação da voz não está disponível: as ferramentas de voz não estão instaladas.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voice check - %1</source>
        <translation>Verificação da voz - %1</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Voice %1 language</source>
        <translation>Idioma da voz %1</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>nothing is heard at %1</source>
        <translation>às %1 não se ouve nada</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>This folder does not exist now; you can keep it anyway.</source>
        <translation>Esta pasta não existe agora; pode mantê-la mesmo assim.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 ouve-se como «%2»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be read</source>
        <translation>Não é possível ler a pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Cada minuto do dia é dito corretamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 recording missing: %1</source>
        <translation>falta 1 gravação: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>falta %n gravação: %1</numerusform>
            <numerusform>faltam %n gravações: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuto dito de forma errada: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minuto dito de forma errada: %1</numerusform>
            <numerusform>%n minutos ditos de forma errada: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <location filename="../voicetools/SoundNotes.cpp" line="+12"/>
        <source>a short signal at every full hour</source>
        <translation>um sinal curto a cada hora certa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uma introdução dita antes de cada hora; as palavras que quiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a closing said after every time; any words you like</source>
        <translation>um fecho dito depois de cada hora; as palavras que quiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of the hour</source>
        <translation>dito às 00:00 em vez da hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of the hour</source>
        <translation>dito às 12:00 em vez da hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the hour at every full hour</source>
        <translation>dito depois da hora a cada hora certa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one</source>
        <translation>a hora e a sua palavra numa só gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the minutes and their word in one</source>
        <translation>os minutos e a sua palavra numa só gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>dito depois dos minutos na primeira hora após a meia-noite; com esta gravação, as 00:xx são ditas sem a hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>um antes de «Uhr» e antes de «und»: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>feminino, como heure e minute: une heure une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>a hora e a sua palavra numa só gravação, com a ligação: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>dito às 00:00 em vez de «zéro heure»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>dito às 12:00 em vez de «douze heures»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>dito às 00:00 em vez de «São zero horas»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>dito às 12:00 em vez de «São doze horas»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>dito às 00:00 em vez de «Son las cero en punto»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>dito às 12:00 em vez de «Son las doce en punto»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, und, tens</source>
        <translation>dito por inteiro e não como unidades, und, dezenas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, en, tens</source>
        <translation>dito por inteiro e não como unidades, en, dezenas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as ones, in, tens</source>
        <translation>dito por inteiro e não como unidades, in, dezenas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, e, ones</source>
        <translation>dito por inteiro e não como dezenas, e, unidades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens, y, ones</source>
        <translation>dito por inteiro e não como dezenas, y, unidades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>said whole rather than as tens and ones</source>
        <translation>dito por inteiro e não como dezenas e unidades</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <location filename="../app/startup/StandardOutput.cpp" line="+17"/>
        <source>cannot write the output: %1</source>
        <translation>não é possível escrever a saída: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write the output</source>
        <translation>não é possível escrever a saída</translation>
    </message>
</context>
<context>
    <name>horavox::UnfinishedVoice</name>
    <message>
        <location filename="../app/widgets/UnfinishedVoice.cpp" line="+11"/>
        <source>Unfinished voice</source>
        <translation>Voz incompleta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this folder as voice %1 all the same?</source>
        <translation>Usar mesmo assim esta pasta como voz %1?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Usar mesmo assim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep recording</source>
        <translation>Continuar a &amp;gravar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <location filename="../settings/UserSettings.cpp" line="+65"/>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Uma pasta cujo nome contém uma quebra de linha não pode ser guardada no ficheiro de definições; mude primeiro o nome da pasta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Uma pasta cujo nome começa ou acaba com um espaço não pode ser guardada no ficheiro de definições; mude primeiro o nome da pasta.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <location filename="../voicetools/VoiceCheck.cpp" line="+111"/>
        <source>not a regular file</source>
        <translation>não é um ficheiro regular</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>truncated</source>
        <translation>truncado</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>sample rate %1 Hz is not playable</source>
        <translation>a frequência de amostragem de %1 Hz não é reproduzível</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no channels: nothing to play</source>
        <translation>sem canais: nada para reproduzir</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 Hz: not a sample rate the player can play</source>
        <translation>%1 Hz: frequência de amostragem que o leitor não consegue reproduzir</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n channels: more than the player takes</source>
        <translation>
            <numerusform>%n canal: mais do que o leitor aceita</numerusform>
            <numerusform>%n canais: mais do que o leitor aceita</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not audio</source>
        <translation>não é áudio</translation>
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
        <translation>estéreo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message>
        <location line="+80"/>
        <source>not a regular file: %1</source>
        <translation>não é um ficheiro regular: %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+58"/>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="+136"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>every minute of the day</source>
        <translation>cada minuto do dia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every minute of hours %1</source>
        <translation>cada minuto das horas %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every minute of hour %1</source>
        <translation>cada minuto da hora %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minutes %1 of every hour</source>
        <translation>minutos %1 de cada hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute %1 of every hour</source>
        <translation>minuto %1 de cada hora</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> and 1 more time</source>
        <translation> e mais 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> and %n more times</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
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
        <translation>%1 contém apenas silêncio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 está cortado: o ficheiro termina antes de o som acabar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 começa com %2 de silêncio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 termina com %2 de silêncio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 long</source>
        <translation>%1 dura %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 está %2 dB mais baixo do que os outros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 está %2 dB mais alto do que os outros</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1 is %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 está em %2, enquanto %n gravação está em %3</numerusform>
            <numerusform>%1 está em %2, enquanto %n gravações estão em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 are %2, while %n recordings are %3</source>
        <translation>
            <numerusform>%1 estão em %2, enquanto %n gravação está em %3</numerusform>
            <numerusform>%1 estão em %2, enquanto %n gravações estão em %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no hour number</source>
        <translation>falta o número da hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a different hour number</source>
        <translation>um número da hora diferente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hour word</source>
        <translation>falta a palavra da hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute number</source>
        <translation>falta o número dos minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a different minute number</source>
        <translation>um número dos minutos diferente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no minute word</source>
        <translation>falta a palavra dos minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other words than the time&apos;s</source>
        <translation>palavras diferentes das da hora</translation>
    </message>
    <message>
        <location filename="../voicetools/VoiceCheckReport.cpp" line="-61"/>
        <source>Language: %1: %2</source>
        <translation>Idioma: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1, from %2</source>
        <translation>Idioma: %1, indicado em %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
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
        <translation>Sons obrigatórios: %1 de %2 reproduzíveis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Sons opcionais: %1 de %2 reproduzíveis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>playable</source>
        <translation>reproduzíveis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not playable</source>
        <translation>não reproduzíveis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing</source>
        <translation>em falta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voice folder: %1</source>
        <translation>Pasta da voz: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder cannot be read.</source>
        <translation>Não é possível ler a pasta.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Wrongly spoken: %n of 1440 minutes</source>
        <translation>
            <numerusform>Minutos ditos de forma errada: %n de 1440</numerusform>
            <numerusform>Minutos ditos de forma errada: %n de 1440</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nothing is heard at %1</source>
        <translation>às %1 não se ouve nada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 ouve-se como «%2», não «%3»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 ouve-se como «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound: nothing stands out</source>
        <translation>Som: nada a assinalar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound: 1 note</source>
        <translation>Som: 1 nota</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Cada minuto do dia é dito de forma completa e correta.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: o nome da pasta da voz está vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: não foi possível ler a pasta da voz %1</translation>
    </message>
    <message numerus="yes">
        <location line="-141"/>
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Som: %n nota</numerusform>
            <numerusform>Som: %n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuto do dia não é dito corretamente.</numerusform>
            <numerusform>%n minutos do dia não são ditos corretamente.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>às %1 não se ouve nada em vez de «%2»</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <location filename="../app/VoiceControls.cpp" line="+30"/>
        <source>Voice %1</source>
        <translation>Voz %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voice %1 takes part</source>
        <translation>A voz %1 participa</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <location filename="../app/recorder/VoiceHandOver.cpp" line="+35"/>
        <source>Voice %1 is unchanged.</source>
        <translation>A voz %1 fica inalterada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it now plays.</extracomment>
        <translation>A voz %1 do relógio usa agora as gravações de %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>O relógio em execução não respondeu; a voz %1 fica inalterada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <extracomment>%1: the voice number (1 to 3); %2: the folder whose recordings it will play.</extracomment>
        <translation>A voz %1 usará as gravações de %2 quando o relógio iniciar.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <location filename="../speech/VoiceLanguage.cpp" line="+50"/>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>não é possível ler %1; a voz é considerada croata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 é %2, não um ficheiro; a voz é considerada croata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 não indica nenhum idioma (Language= em [Voice]); a voz é considerada croata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indica o idioma «%2», que o Horavox não conhece; a voz é considerada croata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indica %2, que o Horavox ainda não fala; a voz é considerada croata</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <location filename="../voicetools/VoiceRecording.cpp" line="+48"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>heard after every other minute: %1</source>
        <extracomment>After every minute number not listed elsewhere (not after alternate minutes); %1: an example.</extracomment>
        <translation>ouve-se depois de todos os outros minutos: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>heard after the hour numbers %1: %2</source>
        <extracomment>%1: a list of hour numbers (&quot;1 and 21&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>ouve-se depois dos números das horas %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>heard after the minute numbers %1: %2</source>
        <extracomment>%1: a list of minute numbers (&quot;1, 21 and 31&quot;), after which this word is heard; %2: an example.</extracomment>
        <translation>ouve-se depois dos números dos minutos %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>(your closing words)</source>
        <translation>(as suas palavras finais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your own words)</source>
        <translation>(as suas próprias palavras)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (or a chime)</source>
        <translation>%1 (ou uma badalada)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>optional</source>
        <extracomment>Said of the sound being recorded: the voice speaks without it.</extracomment>
        <translation>opcional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>optional: %1</source>
        <translation>opcional: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cannot write in %1: %2</source>
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Não é possível escrever %1 em %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the file could not be finished</source>
        <translation>não foi possível concluir o ficheiro</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>«%1» não é um nome de som</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nada para escrever: a gravação não contém som</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read the folder %1</source>
        <translation>Não é possível ler a pasta %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 em %2 é %3, não uma gravação; fica como está</translation>
    </message>
    <message numerus="yes">
        <location line="-323"/>
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>ouve-se às %1 e em mais %n momento: %2</numerusform>
            <numerusform>ouve-se às %1 e em mais %n momentos: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <location filename="../app/recorder/VoiceReportPage.cpp" line="+19"/>
        <source>The folder cannot be read.</source>
        <translation>Não é possível ler a pasta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> 1 note on the sound.</source>
        <translation> 1 nota sobre o som.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n notes on the sound.</source>
        <translation>
            <numerusform> %n nota sobre o som.</numerusform>
            <numerusform> %n notas sobre o som.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n required recordings are missing or not playable; </source>
        <translation>
            <numerusform>%n gravação obrigatória em falta ou não reproduzível; </numerusform>
            <numerusform>%n gravações obrigatórias em falta ou não reproduzíveis; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n of 1440 minutes are not spoken right.</source>
        <translation>
            <numerusform>hora dita de forma errada em %n dos 1440 minutos.</numerusform>
            <numerusform>hora dita de forma errada em %n dos 1440 minutos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Tudo é dito corretamente: cada minuto do dia está completo e certo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 gravação obrigatória em falta ou não reproduzível; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not yet: </source>
        <extracomment>Opens the summary of an unfinished voice, followed by what is missing and how many minutes are wrong.</extracomment>
        <translation>Voz ainda incompleta: </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <location line="+18"/>
        <source>Voice check - %1</source>
        <translation>Verificação da voz - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <location filename="../app/recorder/VoiceTools.cpp" line="+29"/>
        <source>Check a voice</source>
        <translation>Verificar uma voz</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Record a voice</source>
        <translation>Gravar uma voz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot create the voice folder %1</source>
        <translation>não é possível criar a pasta de voz %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Outro gravador já está a gravar em %1; termine primeiro essa sessão.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <location filename="../app/main.cpp" line="+94"/>
        <source>the sound module is not usable</source>
        <translation>o módulo de som não pode ser usado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no voice tools: %1</source>
        <translation>sem ferramentas de voz: %1</translation>
    </message>
</context>
</TS>
