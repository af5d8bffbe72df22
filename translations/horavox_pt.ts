<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
ficheiro chamado &apos;ispred.wav&apos;, será reproduzido
antes das horas, por isso convém gravar nele
algo como &apos;Agora são&apos;. Se existir um ficheiro
chamado &apos;iza.wav&apos;, será reproduzido depois das
horas. Se existir um ficheiro chamado
&apos;kuku.wav&apos;, será reproduzido a cada hora
certa. Se existir um ficheiro chamado
&apos;ponoc.wav&apos;, então na primeira hora depois da
meia-noite o ficheiro &apos;0.wav&apos; será ignorado,
serão reproduzidos os minutos e depois o
ficheiro &apos;ponoc.wav&apos;, para que possa gravar
nele algo como &apos;Depois da meia-noite&apos;. Para
cada voz deve ser criada uma pasta separada.
Na primeira vez que iniciar o programa, será
criado um ficheiro ini chamado &apos;rivadado.ini&apos;.
Tem de ser editado à mão para corrigir os
caminhos para os ficheiros de voz.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(caminho para a primeira voz)
Path2_Caption=(caminho para a segunda voz)
Path3_Caption=(caminho para a terceira voz)</translation>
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
        <translation>O segundo e o terceiro caminho podem não
existir. Se existirem, marcar a opção
&apos;Automático&apos; no menu de contexto do botão
direito do rato fará o programa mudar de voz
automaticamente cada vez que fala. Isso faz
avançar o botão azul que mostra com que voz as
horas serão ditas da próxima vez. A caixa
dentro do botão decide se será usada ou não.
O controlo deslizante à esquerda determina com
que frequência (em minutos) o relógio fala.</translation>
    </message>
    <message>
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
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Ícone do Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Primeira (e provavelmente última) versão</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Feito por</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Os desenvolvedores do Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Teclas: Menu ou Shift+F10 abre o menu, e
Ctrl+1, 2, 3 escolhem a voz. Para gravar a sua
própria voz, inicie &apos;horavox --record-voice&apos;
ou escolha &quot;Gravar uma voz&quot; na entrada de menu
do Horavox; &apos;horavox --check-voice&apos;
(&quot;Verificar uma voz&quot;) diz se todas as horas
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
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>&quot;Definições...&quot; (Ctrl+,) no menu define as
vozes, as horas de silêncio e o não incomodar.
Nas horas de silêncio, a linha de estado indica
a primeira hora depois delas; enquanto o não
incomodar do ambiente de trabalho mantém o
relógio calado, a linha de estado diz &quot;não
incomodar&quot;.</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Este programa é fornecido tal como está, sem qualquer garantia.
Pode distribuí-lo livremente, completo e sem alterações.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Experimente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>não foi possível encontrar a pasta pessoal para a entrada de arranque automático</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>não foi possível remover &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 já não será iniciado ao entrar na sessão.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>não foi possível indicar o programa em &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>não foi possível criar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>não foi possível escrever &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 será iniciado ao entrar na sessão (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet precisa de HH:MM-HH:MM ou off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet aceita HH:MM-HH:MM (24 horas) ou off, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1: o início e o fim são iguais; use --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>uso: %1 --check-voice PASTA [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>as opções &apos;%1&apos; e &apos;%2&apos; não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando a mais &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>a opção &apos;--autostart&apos; requer um argumento</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argumento &apos;%1&apos; inválido para &apos;--autostart&apos; (válidos: &apos;on&apos;, &apos;off&apos;)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>a opção &apos;--only&apos; requer um argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção &apos;%1&apos; requer um argumento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opção inválida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>a opção &apos;--only&apos; acompanha &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only: %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>a opção &apos;--record-voice&apos; precisa de um ambiente de trabalho (DISPLAY ou WAYLAND_DISPLAY)</translation>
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
        <translation>Utilização: %1 [OPÇÃO]...
Mostra as horas e diz-as em voz alta com gravações feitas por si.

      --autostart=on|off  iniciar o relógio em cada sessão, ou deixar de o
                            fazer (escreve ou remove %1.desktop em
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  verificar as gravações na pasta DIR:
                            todas as horas do dia ditas por inteiro, e o que
                            soaria mal; estado de saída 0 quando tudo é dito
                            corretamente; sem DIR, pedir a pasta e mostrar o
                            relatório numa janela
      --language list     listar os idiomas do relógio, código e nome
      --quiet=FROM-TO|off  ficar calado por horário todos os dias de FROM a
                            TO (HH:MM de 24 horas, p. ex. 22:00-07:00), ou
                            deixar de o fazer; um relógio ativo segue logo
      --record-voice [DIR] [--language LL] [--only NAMES]  gravar a sua
                            voz na pasta DIR numa janela, som a som, a começar
                            pelo primeiro ainda não gravado; sem DIR, pedir
                            a pasta; LL (p. ex. de) é o idioma da voz,
                            escrito em DIR/voice.ini; NAMES (p. ex. 30,sati)
                            grava só esses; termina com o relatório da
                            verificação e o seu estado de saída
      --say HH:MM [--language LL | --voice DIR]  mostrar as palavras ditas
                            às HH:MM (24 horas): pela voz predefinida no
                            idioma LL, ou pelas gravações da pasta DIR no seu
                            idioma; sem nenhum, pela voz predefinida do
                            idioma do ambiente de trabalho
  -h, --help              mostrar esta ajuda e sair
      --version           mostrar informação da versão e sair

Sem opções, inicia o relógio; se já houver um a correr neste ecrã, traz a
sua janela para a frente.

As definições ficam em $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
As pastas de voz ainda chamadas Path1, Path2, Path3 que não se encontram no
diretório atual falam com a voz predefinida instalada no idioma do ambiente
de trabalho (LC_ALL, LC_MESSAGES, LANG) se o relógio o falar, senão inglês.
O idioma de uma pasta de voz é indicado no seu voice.ini
([Voice] Language=de); sem ele, a voz é croata.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>a opção &apos;--say&apos; requer uma hora, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say aceita uma hora HH:MM (00:00 a 23:59), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>a opção &apos;--language&apos; requer um código de língua, ou list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>a opção &apos;--voice&apos; requer uma pasta</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; não acompanha nenhuma outra opção</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>a opção &apos;--language&apos; acompanha &apos;--say&apos; ou &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>língua desconhecida &quot;%1&quot; (&apos;--language list&apos; enumera-as)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1: língua ainda não falada (&apos;--language list&apos; enumera as línguas)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>a opção &apos;--voice&apos; acompanha &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>não foi possível ler a pasta da voz %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>língua desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>a opção &apos;--voice&apos; requer uma pasta, não um nome vazio</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>a opção &apos;--record-voice&apos; requer uma pasta, não um nome vazio</translation>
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
        <translation>&amp;Tipo de letra</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Definições...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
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
        <translation>não foi possível abrir um ecrã (%1): há uma sessão gráfica a correr?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definido</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Azeitona</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prateado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrito itálico</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Rasurado</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Texto da janela</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Intervalo de fala</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>a cada %1 minutos</translation>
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
        <translation>inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>neerlandês</translation>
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
        <translation>sérvio</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russo</translation>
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
        <translation>Clique com o botão direito...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Aqui define-se de quanto em quanto falo</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;que horas são?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Clique aqui e digo-lhe uma coisa :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>&amp;Que horas são?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Horas de silêncio desativadas</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Horas de silêncio %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Gravar uma voz - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obrigatória</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Esquerda ou B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Direita ou N</translation>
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
        <translation>Guardado. P reproduz, Espaço grava de novo, N continua.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Prima Espaço e depois diga-o.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>À espera da fala: diga-o agora.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>A gravar...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Gravação pronta: Enter mantém, P reproduz, R grava de novo.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Nada ouvido. Prima Espaço para tentar de novo.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A sessão terminou.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Som %1 de %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 de %2 obrigatórios gravados</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Diga: «%1»</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatória</translation>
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
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Gravação interrompida: a entrada de som falhou. Há um microfone e o servidor de som está a correr?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>A gravação durou demasiado; ouça-a antes de a manter.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Não é possível guardar: %1</translation>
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
        <translation>Língua</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Língua:</translation>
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
        <translation>A voz está agora em %1.</translation>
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
        <translation>um ciclo de ligações</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>uma ligação quebrada</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um ficheiro</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo que não é um ficheiro</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Verificação da voz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Cada %1 min, não incomodar</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Cada %1 min, calado todo o dia</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Cada %1 min, depois às  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Não foi possível encontrar a pasta pessoal, por isso o ficheiro de definições não pode ser escrito</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Não foi possível encontrar a pasta pessoal, por isso as definições não são lidas nem guardadas.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Não é possível ler %1: %2. As definições ficam como estão; as alterações feitas agora não são guardadas.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Esta pasta não existe agora; pode ser mantida mesmo assim.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Isto é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Não é possível ler esta pasta.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Definições do Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Vozes</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Voz &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Mudança a&amp;utomática de voz: a voz seguinte após cada frase</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Mudança automática de voz</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Horas de silêncio</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Horas de silêncio</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silêncio a partir de</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silêncio até</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;das</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>à&amp;s</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Silêncio enquanto o &amp;não incomodar do ambiente de trabalho estiver ativo</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Silêncio enquanto o não incomodar estiver ativo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Pasta da voz %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>a voz instalada</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>P&amp;asta:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Na&amp;vegar...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Escolher a pasta da voz %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Participa na mudança de vo&amp;z</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>A voz %1 participa</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Ouv&amp;ir</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Ouvir a voz %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>De&amp;talhes...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Detalhes da verificação da voz %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>&amp;Gravar...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Gravar a voz %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Verificação da voz %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Pasta da voz %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>A verificação da voz não está disponível: as ferramentas de voz não estão instaladas.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Verificação da voz - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Língua da voz %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Língua: %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>às %1 não se ouve nada</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 ouve-se como «%2»</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Não é possível ler a pasta</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Cada minuto do dia é dito corretamente</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>falta 1 gravação: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>falta %n gravação: %1</numerusform>
            <numerusform>faltam %n gravações: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minuto dito de forma errada: %1</translation>
    </message>
    <message numerus="yes">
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
        <source>a short signal at every full hour</source>
        <translation>um sinal curto a cada hora certa</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>uma introdução dita antes de cada hora; as palavras que quiser</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>um fecho dito depois de cada hora; as palavras que quiser</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>dito às 00:00 em vez da hora</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>dito às 12:00 em vez da hora</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>dito depois da hora a cada hora certa</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>a hora e a sua palavra numa só gravação</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>os minutos e a sua palavra numa só gravação</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>dito depois dos minutos na primeira hora após a meia-noite; com esta gravação, as 00:xx são ditas sem a hora</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>um antes de &quot;Uhr&quot; e antes de &quot;und&quot;: ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>feminino, como heure e minute: une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>a hora e a sua palavra numa só gravação, com a ligação: deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>dito às 00:00 em vez de &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>dito às 12:00 em vez de &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>dito às 00:00 em vez de &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>dito às 12:00 em vez de &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>dito às 00:00 em vez de &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>dito às 12:00 em vez de &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>dito por inteiro em vez de como unidades, und, dezenas</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>dito por inteiro em vez de como unidades, en, dezenas</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>dito por inteiro em vez de como unidades, in, dezenas</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>dito por inteiro em vez de como dezenas, e, unidades</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>dito por inteiro em vez de como dezenas, y, unidades</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>dito por inteiro em vez de como dezenas e unidades</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>não é possível escrever a saída: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>não é possível escrever a saída</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Uma pasta cujo nome contém uma quebra de linha não pode ser guardada no ficheiro de definições; mude primeiro o nome da pasta.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Uma pasta cujo nome começa ou acaba com um espaço não pode ser guardada no ficheiro de definições; mude primeiro o nome da pasta.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>truncado</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>a frequência de amostragem de %1 Hz não é reproduzível</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>o leitor não aceita a frequência de %1 Hz</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>sem canais: nada para reproduzir</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 canais: mais do que o leitor aceita</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>não é áudio</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>não é um ficheiro normal: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>cada minuto do dia</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>cada minuto das horas %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>cada minuto da hora %1</translation>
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
        <translation> e mais 1</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 contém apenas silêncio</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 está cortado: o ficheiro termina antes de o som acabar</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 começa com %2 de silêncio</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 termina com %2 de silêncio</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 dura %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 está %2 dB mais baixo do que os outros</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 está %2 dB mais alto do que os outros</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 está em %2, enquanto %3 gravações estão em %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 estão em %2, enquanto %3 gravações estão em %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>falta o número da hora</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>um número da hora diferente</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>falta a palavra da hora</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>falta o número dos minutos</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>um número dos minutos diferente</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>falta a palavra dos minutos</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>palavras diferentes das da hora</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Língua: %1: %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Língua: %1, indicada em %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Língua: %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Sons obrigatórios: %1 de %2 reproduzíveis</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Sons opcionais: %1 de %2 reproduzíveis</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>reproduzíveis</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>não reproduzíveis</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>em falta</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Pasta da voz: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Não é possível ler a pasta.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Ditos de forma errada: %1 de 1440 minutos</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>às %1 não se ouve nada</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 ouve-se como «%2», não «%3»</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 ouve-se como «%2»</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Som: nada a assinalar</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Som: 1 nota</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Cada minuto do dia é dito de forma completa e correta.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: o nome da pasta da voz está vazio</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: não foi possível ler a pasta da voz %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Som: %n nota</numerusform>
            <numerusform>Som: %n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minuto do dia não é dito corretamente.</numerusform>
            <numerusform>%n minutos do dia não são ditos corretamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>às %1 não se ouve nada em vez de «%2»</translation>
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
        <translation>A voz %1 participa</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>A voz %1 do relógio fala agora a partir de %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>O relógio em execução não respondeu; a voz %1 fica inalterada.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>A voz %1 falará a partir de %2 quando o relógio iniciar.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>A voz %1 fica inalterada.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>não é possível ler %1; a voz é considerada croata</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 não indica nenhum idioma (Language= em [Voice]); a voz é considerada croata</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indica o idioma &quot;%2&quot;, que o Horavox não conhece; a voz é considerada croata</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indica %2, que o Horavox ainda não fala; a voz é considerada croata</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 é %2, não um ficheiro; a voz é considerada croata</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>ouve-se depois das horas %1: %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>ouve-se depois de todos os outros minutos: %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>ouve-se depois dos minutos %1: %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(as suas palavras finais)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(as suas próprias palavras)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (ou uma badalada)</translation>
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
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Não é possível escrever %1 em %2: %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>não foi possível concluir o ficheiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; não é um nome de som</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Nada para escrever: a gravação não contém som</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Não é possível ler a pasta %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 em %2 é %3, não uma gravação; fica como está</translation>
    </message>
    <message numerus="yes">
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
        <source>The folder cannot be read.</source>
        <translation>Não é possível ler a pasta.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 nota sobre o som.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 notas sobre o som.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Tudo é dito corretamente: cada minuto do dia está completo e certo.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>falta 1 gravação obrigatória ou não é reproduzível; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>faltam %1 gravações obrigatórias ou não são reproduzíveis; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Ainda não: </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 dos 1440 minutos não são ditos corretamente.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Verificação da voz - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Verificar uma voz</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Gravar uma voz</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>não é possível criar a pasta de voz %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Outro gravador já está a gravar em %1; termine primeiro essa sessão.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>o módulo de som não pode ser usado</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>sem ferramentas de voz: %1</translation>
    </message>
</context>
</TS>
