<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Ceci est un programme simple qui affiche
et prononce l&apos;heure avec une voix
préenregistrée. Vous pouvez enregistrer et
utiliser trois voix différentes. Pour chaque
voix, il faut créer des fichiers WAV dont le
nom correspond à leur contenu - 0, 1, .., 9,
10, 11, ..., 20, 30, 40, 50. L&apos;heure est dite
en jouant tous les fichiers wav nécessaires.
D&apos;autres nombres (21, 22, 23...) seront
utilisés si les fichiers wav correspondants
existent, ce qui donne une prononciation un
peu plus fluide. En outre, s&apos;il existe un
fichier nommé &apos;ispred.wav&apos;, il sera joué avant
l&apos;heure ; il est donc bon d&apos;y mettre quelque
chose comme &apos;Il est maintenant&apos;. S&apos;il existe
un fichier nommé &apos;iza.wav&apos;, il sera joué après
l&apos;heure. S&apos;il existe un fichier nommé
&apos;kuku.wav&apos;, il sera joué à chaque heure pile.
S&apos;il existe un fichier nommé &apos;ponoc.wav&apos;, alors
dans la première heure après minuit le fichier
&apos;0.wav&apos; sera ignoré, les minutes seront jouées,
puis le fichier &apos;ponoc.wav&apos; ; vous pouvez donc
y mettre quelque chose comme &apos;Après minuit&apos;.
Il faut créer un dossier séparé pour chaque
voix. Au premier lancement du programme, un
fichier ini nommé &apos;rivadado.ini&apos; sera créé.
Il doit être modifié à la main pour indiquer
les bons chemins des fichiers de voix.</translation>
    </message>
    <message>
        <source>Path1_Caption=(path to the first voice)
Path2_Caption=(path to the second voice)
Path3_Caption=(path to the third voice)</source>
        <translation>Path1_Caption=(chemin de la première voix)
Path2_Caption=(chemin de la deuxième voix)
Path3_Caption=(chemin de la troisième voix)</translation>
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
        <translation>Les deuxième et troisième chemins peuvent ne
pas exister. S&apos;ils existent, cocher l&apos;option
&apos;Automatique&apos; dans le menu contextuel du clic
droit fera changer automatiquement de voix au
programme chaque fois qu&apos;il parle. Cela fait
avancer le bouton bleu qui indique avec quelle
voix l&apos;heure sera dite la prochaine fois. La
case dans le bouton décide si la voix sera
utilisée ou non. Le curseur à gauche détermine
à quelle fréquence (en minutes) l&apos;horloge
parle.</translation>
    </message>
    <message>
        <source>Horavox is free software under the GNU General
Public License, version 3 or later, and comes
with no warranty: no one answers for a wrong
time told or any damage. Bugs, voices and ideas
are welcome at the address above.</source>
        <translation>Horavox est un logiciel libre sous licence GNU
General Public License, version 3 ou
ultérieure, et n&apos;est fourni avec aucune
garantie : personne ne répond d&apos;une heure mal
annoncée ni d&apos;aucun dommage. Bogues, voix et
idées sont les bienvenus à l&apos;adresse ci-dessus.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Horavox icon</source>
        <translation>Icône de Horavox</translation>
    </message>
    <message>
        <source>First (and probably the last) version</source>
        <translation>Première (et sans doute dernière) version</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>The Horavox developers, 2026</source>
        <translation>Les développeurs de Horavox, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Touches : Menu ou Shift+F10 ouvre le menu, et
Ctrl+1, 2, 3 choisissent la voix. Pour
enregistrer votre propre voix, lancez &apos;horavox
--record-voice&apos; ou choisissez &quot;Enregistrer une
voix&quot; dans l&apos;entrée de menu de Horavox ;
&apos;horavox --check-voice&apos; (&quot;Vérifier une voix&quot;)
indique si chaque heure est bien prononcée. Si
un dossier de voix s&apos;appelle encore Path1,
Path2 ou Path3 et qu&apos;aucun dossier de ce nom
ne se trouve là où l&apos;horloge a été lancée, la
voix par défaut installée parle dans la langue
du bureau (ou en anglais) :
share/horavox/voices à côté de bin, ou les
dossiers de données XDG. Un dossier que vous
indiquez l&apos;emporte toujours. La voix que
désignent Path1 à Path3 est décidée au
lancement de l&apos;horloge : un dossier qui
disparaît ensuite laisse sa voix muette
jusqu&apos;à son retour.</translation>
    </message>
    <message>
        <source>&quot;Settings...&quot; (Ctrl+,) in the menu sets the
voices, quiet hours and do-not-disturb. In
quiet hours the status line names the first
time after them; while the desktop&apos;s do-not-
disturb keeps the clock quiet, the status line
says &quot;quiet: do not disturb&quot;.</source>
        <translation>« Paramètres... » (Ctrl+,) dans le menu règle
les voix, les heures de silence et le mode ne
pas déranger. Pendant les heures de silence, la
ligne d&apos;état indique la première heure qui les
suit ; tant que le mode ne pas déranger du
bureau fait taire l&apos;horloge, la ligne d&apos;état
affiche « ne pas déranger ».</translation>
    </message>
</context>
<context>
    <name>horavox::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>horavox::ClockWidget</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>horavox::CommandLine</name>
    <message>
        <source>This program is given as it is, without any warranty.
You may pass it on freely, whole and unchanged.
</source>
        <translation>Ce programme est fourni tel quel, sans aucune garantie.
Vous pouvez le redistribuer librement, entier et sans modification.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>cannot find the home folder for the autostart entry</source>
        <translation>impossible de trouver le dossier personnel pour l&apos;entrée de démarrage automatique</translation>
    </message>
    <message>
        <source>cannot remove &apos;%1&apos;: %2</source>
        <translation>impossible de supprimer « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 will no longer start at login.
</source>
        <translation>%1 ne démarrera plus à l&apos;ouverture de session.
</translation>
    </message>
    <message>
        <source>cannot name the program in &apos;%1&apos;</source>
        <translation>impossible d&apos;indiquer le programme dans « %1 »</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;</source>
        <translation>impossible de créer « %1 »</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 will start at login (%2).
</source>
        <translation>%1 démarrera à l&apos;ouverture de session (%2).
</translation>
    </message>
    <message>
        <source>--quiet needs HH:MM-HH:MM or off</source>
        <translation>--quiet attend HH:MM-HH:MM ou off</translation>
    </message>
    <message>
        <source>--quiet takes HH:MM-HH:MM (24-hour) or off, not &quot;%1&quot;</source>
        <translation>--quiet accepte HH:MM-HH:MM (24 heures) ou off, pas « %1 »</translation>
    </message>
    <message>
        <source>--quiet %1: both ends are the same; use --quiet off</source>
        <translation>--quiet %1 : le début et la fin sont identiques ; utilisez --quiet off</translation>
    </message>
    <message>
        <source>usage: %1 --check-voice DIR [--json]
</source>
        <translation>usage : %1 --check-voice DOSSIER [--json]
</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>les options « %1 » et « %2 » sont incompatibles</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>opérande en trop « %1 »</translation>
    </message>
    <message>
        <source>option &apos;--autostart&apos; requires an argument</source>
        <translation>l&apos;option « --autostart » nécessite un argument</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--autostart&apos; (valid: &apos;on&apos;, &apos;off&apos;)</source>
        <translation>argument « %1 » non valable pour « --autostart » (valables : « on », « off »)</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; requires an argument</source>
        <translation>l&apos;option « --only » nécessite un argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option « %1 » nécessite un argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue « %1 »</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option non valable -- « %1 »</translation>
    </message>
    <message>
        <source>option &apos;--only&apos; goes with &apos;--record-voice&apos;</source>
        <translation>l&apos;option « --only » va avec « --record-voice »</translation>
    </message>
    <message>
        <source>--only: %1</source>
        <translation>--only : %1</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; needs a desktop (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>l&apos;option « --record-voice » nécessite un bureau (DISPLAY ou WAYLAND_DISPLAY)</translation>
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
        <translation>Utilisation : %1 [OPTION]...
Affiche l&apos;heure et la dit à voix haute avec vos propres enregistrements.

      --autostart=on|off  lancer l&apos;horloge à chaque connexion, ou plus
                            (écrit ou supprime %1.desktop dans
                            $XDG_CONFIG_HOME/autostart)
      --check-voice [DIR] [--json]  vérifier les enregistrements du
                            dossier DIR : chaque heure du jour dite en
                            entier, et ce qui sonnerait mal ; code de sortie 0
                            quand tout est bien dit ; sans DIR, demander le
                            dossier et afficher le rapport dans une fenêtre
      --language list     lister les langues de l&apos;horloge, code et nom
      --quiet=FROM-TO|off  se taire chaque jour de FROM à TO selon
                            l&apos;horaire (HH:MM sur 24 h, p. ex. 22:00-07:00),
                            ou plus ; une horloge en marche suit aussitôt
      --record-voice [DIR] [--language LL] [--only NAMES]  enregistrer
                            votre voix dans le dossier DIR dans une fenêtre,
                            son par son, en commençant par le premier pas
                            encore enregistré ; sans DIR, demander le
                            dossier ; LL (p. ex. de) est la langue de la
                            voix, écrite dans DIR/voice.ini ; NAMES (p. ex.
                            30,sati) n&apos;enregistre que ceux-là ; finit par
                            le rapport de vérification et son code de sortie
      --say HH:MM [--language LL | --voice DIR]  afficher les mots dits à
                            HH:MM (sur 24 h) : par la voix par défaut dans la
                            langue LL, ou par les enregistrements du dossier
                            DIR dans sa langue ; sans l&apos;un ni l&apos;autre, par la
                            voix par défaut de la langue du bureau
  -h, --help              afficher cette aide et quitter
      --version           afficher les informations de version et quitter

Sans option, lancer l&apos;horloge ; si une horloge tourne déjà sur cet écran,
amener plutôt sa fenêtre au premier plan.

Les réglages sont dans $XDG_CONFIG_HOME/rivadado.ini (~/.config/rivadado.ini).
Les dossiers de voix encore nommés Path1, Path2, Path3 et absents du
répertoire courant parlent avec la voix par défaut installée dans la langue
du bureau (LC_ALL, LC_MESSAGES, LANG) si l&apos;horloge la parle, sinon anglais.
La langue d&apos;un dossier de voix est indiquée dans son voice.ini
([Voice] Language=de) ; sans lui, la voix est croate.
</translation>
    </message>
    <message>
        <source>option &apos;--say&apos; requires a time, HH:MM</source>
        <translation>l&apos;option &apos;--say&apos; nécessite une heure, HH:MM</translation>
    </message>
    <message>
        <source>--say takes a time HH:MM (00:00 to 23:59), not &quot;%1&quot;</source>
        <translation>--say accepte une heure HH:MM (00:00 à 23:59), pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; requires a language code, or list</source>
        <translation>l&apos;option &apos;--language&apos; nécessite un code de langue, ou list</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder</source>
        <translation>l&apos;option &apos;--voice&apos; nécessite un dossier</translation>
    </message>
    <message>
        <source>&apos;--language list&apos; goes with no other option</source>
        <translation>&apos;--language list&apos; ne s&apos;emploie avec aucune autre option</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; goes with &apos;--say&apos; or &apos;--record-voice&apos;</source>
        <translation>l&apos;option &apos;--language&apos; va avec &apos;--say&apos; ou &apos;--record-voice&apos;</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (&apos;--language list&apos; lists them)</source>
        <translation>langue inconnue &quot;%1&quot; (&apos;--language list&apos; les liste)</translation>
    </message>
    <message>
        <source>%1 is not spoken yet (&apos;--language list&apos; lists the languages)</source>
        <translation>%1 : langue pas encore parlée (&apos;--language list&apos; liste les langues)</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; goes with &apos;--say&apos;</source>
        <translation>l&apos;option &apos;--voice&apos; va avec &apos;--say&apos;</translation>
    </message>
    <message>
        <source>cannot read the voice folder %1</source>
        <translation>impossible de lire le dossier de la voix %1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;</source>
        <translation>langue inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &apos;--voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;option &apos;--voice&apos; nécessite un dossier, pas un nom vide</translation>
    </message>
    <message>
        <source>option &apos;--record-voice&apos; requires a folder, not an empty name</source>
        <translation>l&apos;option &apos;--record-voice&apos; nécessite un dossier, pas un nom vide</translation>
    </message>
</context>
<context>
    <name>horavox::ContextMenu</name>
    <message>
        <source>&amp;Analogue</source>
        <translation>&amp;Analogique</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Ab&amp;out...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Pa&amp;ramètres...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>horavox::DesktopIntegration</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
</context>
<context>
    <name>horavox::Display</name>
    <message>
        <source>cannot open a display (%1): is a desktop session running?</source>
        <translation>impossible d&apos;ouvrir un affichage (%1) : une session de bureau est-elle ouverte ?</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>horavox::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Texte de la fenêtre</translation>
    </message>
</context>
<context>
    <name>horavox::IntervalSlider</name>
    <message>
        <source>Speaking interval</source>
        <translation>Intervalle de parole</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>toutes les %1 minutes</translation>
    </message>
</context>
<context>
    <name>horavox::Languages</name>
    <message>
        <source>Croatian</source>
        <translation>croate</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>néerlandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonais</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tchèque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>slovène</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>serbe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrainien</translation>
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
        <translation>Clic droit...</translation>
    </message>
    <message>
        <source>Here we set how often should I talk</source>
        <translation>Ici, on règle la fréquence à laquelle je parle</translation>
    </message>
    <message>
        <source>&amp;what&apos;s the time?</source>
        <translation>&amp;quelle heure ?</translation>
    </message>
    <message>
        <source>Click here and I&apos;ll tell you something :)</source>
        <translation>Cliquez ici et je vous dirai quelque chose :)</translation>
    </message>
    <message>
        <source>&amp;What&apos;s the time?</source>
        <translation>Quelle &amp;heure est-il ?</translation>
    </message>
</context>
<context>
    <name>horavox::QuietSettings</name>
    <message>
        <source>Quiet hours off</source>
        <translation>Heures de silence désactivées</translation>
    </message>
    <message>
        <source>Quiet hours %1-%2</source>
        <translation>Heures de silence %1-%2</translation>
    </message>
</context>
<context>
    <name>horavox::RecorderWindow</name>
    <message>
        <source>Record a voice - %1</source>
        <translation>Enregistrer une voix - %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatoire</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Left or B</source>
        <translation>Gauche ou B</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Right or N</source>
        <translation>Droite ou N</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Saved. P plays it, Space records it again, N goes on.</source>
        <translation>Enregistré. P l&apos;écoute, Espace l&apos;enregistre à nouveau, N continue.</translation>
    </message>
    <message>
        <source>Press Space, then say it.</source>
        <translation>Appuyez sur Espace, puis dites-le.</translation>
    </message>
    <message>
        <source>Waiting for speech: say it now.</source>
        <translation>En attente de parole : dites-le maintenant.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Take ready: Enter keeps it, P plays it, R records it again.</source>
        <translation>Prise prête : Entrée la garde, P l&apos;écoute, R la refait.</translation>
    </message>
    <message>
        <source>Nothing heard. Press Space to try again.</source>
        <translation>Rien entendu. Appuyez sur Espace pour réessayer.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La séance est terminée.</translation>
    </message>
    <message>
        <source>Sound %1 of %2</source>
        <translation>Son %1 sur %2</translation>
    </message>
    <message>
        <source>, %1 of %2 required recorded</source>
        <translation>, %1 sur %2 obligatoires enregistrés</translation>
    </message>
    <message>
        <source>Say: “%1”</source>
        <translation>Dites : « %1 »</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>%1, %2. Say: %3.</source>
        <translation>%1, %2. Dites : %3.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Impossible d&apos;enregistrer : %1</translation>
    </message>
    <message>
        <source>Recording stopped: the sound input failed. Is a microphone there and the sound server running?</source>
        <translation>Enregistrement interrompu : l&apos;entrée audio a échoué. Un micro est-il branché et le serveur de son en marche ?</translation>
    </message>
    <message>
        <source>The take went on too long; listen to it before you keep it.</source>
        <translation>La prise a duré trop longtemps ; écoutez-la avant de la garder.</translation>
    </message>
    <message>
        <source>Cannot save: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Use as voice &amp;%1</source>
        <translation>Utiliser comme voix &amp;%1</translation>
    </message>
    <message>
        <source>Use as voice %1</source>
        <translation>Utiliser comme voix %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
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
        <translation>La voix est maintenant en %1.</translation>
    </message>
</context>
<context>
    <name>horavox::Recordings</name>
    <message>
        <source>not there</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>une boucle de liens</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un lien sans cible</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
</context>
<context>
    <name>horavox::ReportPage</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Voice check</source>
        <translation>Vérification de la voix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>horavox::Schedule</name>
    <message>
        <source>    Every %1 min, quiet: do not disturb</source>
        <translation>    Toutes les %1 min, ne pas déranger</translation>
    </message>
    <message>
        <source>    Every %1 min, quiet all day</source>
        <translation>    Toutes les %1 min, muet tout le jour</translation>
    </message>
    <message>
        <source>    Every %1 min, next time at  %2</source>
        <translation>    Toutes les %1 min, puis à  %2</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so the settings file cannot be written</source>
        <translation>Impossible de trouver votre dossier personnel : le fichier des paramètres ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Unable to find your home folder, so your settings are neither read nor saved.</source>
        <translation>Impossible de trouver votre dossier personnel : vos paramètres ne sont ni lus ni enregistrés.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.</source>
        <translation>Impossible de lire %1 : %2. Vos paramètres restent tels quels ; les changements faits maintenant ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>horavox::SettingsWindow</name>
    <message>
        <source>This folder is not there now; it can be kept all the same.</source>
        <translation>Ce dossier n&apos;existe pas pour l&apos;instant ; il peut tout de même être conservé.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Ceci est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Ce dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Horavox Settings</source>
        <translation>Paramètres de Horavox</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Voice &amp;%1</source>
        <translation>Voix &amp;%1</translation>
    </message>
    <message>
        <source>A&amp;utomatic voice change: the next voice after each sentence</source>
        <translation>Changement a&amp;utomatique de voix : la voix suivante après chaque phrase</translation>
    </message>
    <message>
        <source>Automatic voice change</source>
        <translation>Changement automatique de voix</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Heures de silence</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Heures de silence</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silence à partir de</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silence jusqu&apos;à</translation>
    </message>
    <message>
        <source>fro&amp;m</source>
        <translation>&amp;de</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;à</translation>
    </message>
    <message>
        <source>Keep quiet while the desktop&apos;s do-&amp;not-disturb is on</source>
        <translation>Rester silencieux quand le mode &amp;ne pas déranger du bureau est actif</translation>
    </message>
    <message>
        <source>Keep quiet while do-not-disturb is on</source>
        <translation>Rester silencieux quand ne pas déranger est actif</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Voice %1 folder</source>
        <translation>Dossier de la voix %1</translation>
    </message>
    <message>
        <source>the installed voice</source>
        <translation>la voix installée</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Do&amp;ssier :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Choose voice %1&apos;s folder</source>
        <translation>Choisir le dossier de la voix %1</translation>
    </message>
    <message>
        <source>Takes &amp;part in the voice change</source>
        <translation>Partic&amp;ipe au changement de voix</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voix %1 participe</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Listen to voice %1</source>
        <translation>Écouter la voix %1</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>Dé&amp;tails...</translation>
    </message>
    <message>
        <source>Voice %1 check details</source>
        <translation>Détails de la vérification de la voix %1</translation>
    </message>
    <message>
        <source>&amp;Record...</source>
        <translation>Enre&amp;gistrer...</translation>
    </message>
    <message>
        <source>Record voice %1</source>
        <translation>Enregistrer la voix %1</translation>
    </message>
    <message>
        <source>Voice %1 check</source>
        <translation>Vérification de la voix %1</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Voice %1&apos;s folder</source>
        <translation>Dossier de la voix %1</translation>
    </message>
    <message>
        <source>The voice check is not available: the voice tools are not installed.</source>
        <translation>La vérification de la voix n&apos;est pas disponible : les outils vocaux ne sont pas installés.</translation>
    </message>
    <message>
        <source>Voice check - %1</source>
        <translation>Vérification de la voix - %1</translation>
    </message>
    <message>
        <source>Voice %1 language</source>
        <translation>Langue de la voix %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>rien n’est entendu à %1</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>%1 s’entend « %2 »</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken correctly</source>
        <translation>Chaque minute de la journée est dite correctement</translation>
    </message>
    <message>
        <source>1 recording missing: %1</source>
        <translation>1 enregistrement manquant : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recordings missing: %1</source>
        <translation>
            <numerusform>%n enregistrement manquant : %1</numerusform>
            <numerusform>%n enregistrements manquants : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute spoken wrongly: %1</source>
        <translation>1 minute mal dite : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes spoken wrongly: %1</source>
        <translation>
            <numerusform>%n minute mal dite : %1</numerusform>
            <numerusform>%n minutes mal dites : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::SoundNote</name>
    <message>
        <source>a short signal at every full hour</source>
        <translation>un court signal à chaque heure pile</translation>
    </message>
    <message>
        <source>a lead-in said before every time; any words you like</source>
        <translation>une introduction dite avant chaque heure ; les mots de votre choix</translation>
    </message>
    <message>
        <source>a closing said after every time; any words you like</source>
        <translation>une conclusion dite après chaque heure ; les mots de votre choix</translation>
    </message>
    <message>
        <source>said at 00:00 instead of the hour</source>
        <translation>dit à 00:00 au lieu de l&apos;heure</translation>
    </message>
    <message>
        <source>said at 12:00 instead of the hour</source>
        <translation>dit à 12:00 au lieu de l&apos;heure</translation>
    </message>
    <message>
        <source>said after the hour at every full hour</source>
        <translation>dit après l&apos;heure à chaque heure pile</translation>
    </message>
    <message>
        <source>the hour and its word in one</source>
        <translation>l&apos;heure et son mot en un seul enregistrement</translation>
    </message>
    <message>
        <source>the minutes and their word in one</source>
        <translation>les minutes et leur mot en un seul enregistrement</translation>
    </message>
    <message>
        <source>said after the minutes in the first hour after midnight; with it, 00:xx is spoken without the hour</source>
        <translation>dit après les minutes pendant la première heure après minuit ; avec lui, 00:xx est dit sans l&apos;heure</translation>
    </message>
    <message>
        <source>one before &quot;Uhr&quot; and before &quot;und&quot;: ein Uhr, einundzwanzig</source>
        <translation>un devant &quot;Uhr&quot; et devant &quot;und&quot; : ein Uhr, einundzwanzig</translation>
    </message>
    <message>
        <source>feminine, as heure and minute are: une heure une</source>
        <translation>au féminin, comme heure et minute : une heure une</translation>
    </message>
    <message>
        <source>the hour and its word in one, with the liaison: deux‿heures, neuf‿heures</source>
        <translation>l&apos;heure et son mot en un seul enregistrement, avec la liaison : deux‿heures, neuf‿heures</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;zéro heure&quot;</source>
        <translation>dit à 00:00 au lieu de &quot;zéro heure&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;douze heures&quot;</source>
        <translation>dit à 12:00 au lieu de &quot;douze heures&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;São zero horas&quot;</source>
        <translation>dit à 00:00 au lieu de &quot;São zero horas&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;São doze horas&quot;</source>
        <translation>dit à 12:00 au lieu de &quot;São doze horas&quot;</translation>
    </message>
    <message>
        <source>said at 00:00 instead of &quot;Son las cero en punto&quot;</source>
        <translation>dit à 00:00 au lieu de &quot;Son las cero en punto&quot;</translation>
    </message>
    <message>
        <source>said at 12:00 instead of &quot;Son las doce en punto&quot;</source>
        <translation>dit à 12:00 au lieu de &quot;Son las doce en punto&quot;</translation>
    </message>
    <message>
        <source>said whole rather than as ones, und, tens</source>
        <translation>dit en entier plutôt qu&apos;en unités, und, dizaines</translation>
    </message>
    <message>
        <source>said whole rather than as ones, en, tens</source>
        <translation>dit en entier plutôt qu&apos;en unités, en, dizaines</translation>
    </message>
    <message>
        <source>said whole rather than as ones, in, tens</source>
        <translation>dit en entier plutôt qu&apos;en unités, in, dizaines</translation>
    </message>
    <message>
        <source>said whole rather than as tens, e, ones</source>
        <translation>dit en entier plutôt qu&apos;en dizaines, e, unités</translation>
    </message>
    <message>
        <source>said whole rather than as tens, y, ones</source>
        <translation>dit en entier plutôt qu&apos;en dizaines, y, unités</translation>
    </message>
    <message>
        <source>said whole rather than as tens and ones</source>
        <translation>dit en entier plutôt qu&apos;en dizaines et unités</translation>
    </message>
</context>
<context>
    <name>horavox::StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d&apos;écrire la sortie</translation>
    </message>
</context>
<context>
    <name>horavox::UserSettings</name>
    <message>
        <source>A folder whose name holds a line break cannot be kept in the settings file; rename the folder first.</source>
        <translation>Un dossier dont le nom contient un saut de ligne ne peut pas être conservé dans le fichier de réglages ; renommez d&apos;abord le dossier.</translation>
    </message>
    <message>
        <source>A folder whose name starts or ends with a blank cannot be kept in the settings file; rename the folder first.</source>
        <translation>Un dossier dont le nom commence ou finit par un blanc ne peut pas être conservé dans le fichier de réglages ; renommez d&apos;abord le dossier.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceCheck</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>tronqué</translation>
    </message>
    <message>
        <source>sample rate %1 Hz is not playable</source>
        <translation>la fréquence d&apos;échantillonnage de %1 Hz n&apos;est pas lisible</translation>
    </message>
    <message>
        <source>%1 Hz is not a rate the player takes</source>
        <translation>%1 Hz n&apos;est pas une fréquence acceptée par le lecteur</translation>
    </message>
    <message>
        <source>no channels: nothing to play</source>
        <translation>aucun canal : rien à lire</translation>
    </message>
    <message>
        <source>%1 channels: more than the player takes</source>
        <translation>%1 canaux : plus que le lecteur n&apos;en accepte</translation>
    </message>
    <message>
        <source>not audio</source>
        <translation>pas du son</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>pas un fichier ordinaire : %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>every minute of the day</source>
        <translation>chaque minute de la journée</translation>
    </message>
    <message>
        <source>every minute of hours %1</source>
        <translation>chaque minute des heures %1</translation>
    </message>
    <message>
        <source>every minute of hour %1</source>
        <translation>chaque minute de l&apos;heure %1</translation>
    </message>
    <message>
        <source>minutes %1 of every hour</source>
        <translation>les minutes %1 de chaque heure</translation>
    </message>
    <message>
        <source>minute %1 of every hour</source>
        <translation>la minute %1 de chaque heure</translation>
    </message>
    <message>
        <source> and 1 more time</source>
        <translation> et 1 autre heure</translation>
    </message>
    <message numerus="yes">
        <source> and %n more times</source>
        <translation>
            <numerusform> et %n autre heure</numerusform>
            <numerusform> et %n autres heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds nothing but silence</source>
        <translation>%1 ne contient que du silence</translation>
    </message>
    <message>
        <source>%1 is cut short: the file ends before its sound</source>
        <translation>%1 est coupé : le fichier s&apos;arrête avant la fin du son</translation>
    </message>
    <message>
        <source>%1 starts with %2 of silence</source>
        <translation>%1 commence par %2 de silence</translation>
    </message>
    <message>
        <source>%1 ends with %2 of silence</source>
        <translation>%1 se termine par %2 de silence</translation>
    </message>
    <message>
        <source>%1 is %2 long</source>
        <translation>%1 dure %2</translation>
    </message>
    <message>
        <source>%1 is %2 dB quieter than the others</source>
        <translation>%1 est %2 dB moins fort que les autres</translation>
    </message>
    <message>
        <source>%1 is %2 dB louder than the others</source>
        <translation>%1 est %2 dB plus fort que les autres</translation>
    </message>
    <message>
        <source>%1 is %2, while %3 recordings are %4</source>
        <translation>%1 est en %2, alors que %3 enregistrements sont en %4</translation>
    </message>
    <message>
        <source>%1 are %2, while %3 recordings are %4</source>
        <translation>%1 sont en %2, alors que %3 enregistrements sont en %4</translation>
    </message>
    <message>
        <source>no hour number</source>
        <translation>pas de nombre pour l&apos;heure</translation>
    </message>
    <message>
        <source>a different hour number</source>
        <translation>un autre nombre pour l&apos;heure</translation>
    </message>
    <message>
        <source>no hour word</source>
        <translation>pas de mot pour l&apos;heure</translation>
    </message>
    <message>
        <source>no minute number</source>
        <translation>pas de nombre pour les minutes</translation>
    </message>
    <message>
        <source>a different minute number</source>
        <translation>un autre nombre pour les minutes</translation>
    </message>
    <message>
        <source>no minute word</source>
        <translation>pas de mot pour les minutes</translation>
    </message>
    <message>
        <source>other words than the time&apos;s</source>
        <translation>d&apos;autres mots que ceux de l&apos;heure</translation>
    </message>
    <message>
        <source>Language: %1: %2</source>
        <translation>Langue : %1 : %2</translation>
    </message>
    <message>
        <source>Language: %1, from %2</source>
        <translation>Langue : %1, selon %2</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>Required sounds: %1 of %2 playable</source>
        <translation>Enregistrements obligatoires : %1 sur %2 lisibles</translation>
    </message>
    <message>
        <source>Optional sounds: %1 of %2 playable</source>
        <translation>Enregistrements facultatifs : %1 sur %2 lisibles</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>lisibles</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>illisibles</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquants</translation>
    </message>
    <message>
        <source>Voice folder: %1</source>
        <translation>Dossier de la voix : %1</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Wrongly spoken: %1 of 1440 minutes</source>
        <translation>Mal dites : %1 des 1440 minutes</translation>
    </message>
    <message>
        <source>nothing is heard at %1</source>
        <translation>à %1, on n&apos;entend rien</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>à %1, on entend « %2 » et non « %3 »</translation>
    </message>
    <message>
        <source>%1 is heard as &quot;%2&quot;</source>
        <translation>à %1, on entend « %2 »</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1 : %2 ; %3</translation>
    </message>
    <message>
        <source>Sound: nothing stands out</source>
        <translation>Son : rien à signaler</translation>
    </message>
    <message>
        <source>Sound: 1 note</source>
        <translation>Son : 1 remarque</translation>
    </message>
    <message>
        <source>Every minute of the day is spoken completely and correctly.</source>
        <translation>Chaque minute de la journée est dite en entier et correctement.</translation>
    </message>
    <message>
        <source>horavox: the voice folder name is empty</source>
        <translation>horavox: le nom du dossier de la voix est vide</translation>
    </message>
    <message>
        <source>horavox: cannot read the voice folder %1</source>
        <translation>horavox: impossible de lire le dossier de la voix %1</translation>
    </message>
    <message numerus="yes">
        <source>Sound: %n notes</source>
        <translation>
            <numerusform>Son : %n remarque</numerusform>
            <numerusform>Son : %n remarques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of the day are not spoken correctly.</source>
        <translation>
            <numerusform>%n minute de la journée n&apos;est pas dite correctement.</numerusform>
            <numerusform>%n minutes de la journée ne sont pas dites correctement.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing is heard at %1, not &quot;%2&quot;</source>
        <translation>à %1, on n&apos;entend rien au lieu de « %2 »</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceControls</name>
    <message>
        <source>Voice %1</source>
        <translation>Voix %1</translation>
    </message>
    <message>
        <source>Voice %1 takes part</source>
        <translation>La voix %1 participe</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceHandOver</name>
    <message>
        <source>Voice %1 of the clock now speaks from %2.</source>
        <translation>La voix %1 de l&apos;horloge parle maintenant depuis %2.</translation>
    </message>
    <message>
        <source>The running clock did not answer; voice %1 is unchanged.</source>
        <translation>L&apos;horloge en cours n&apos;a pas répondu ; la voix %1 reste inchangée.</translation>
    </message>
    <message>
        <source>Voice %1 will speak from %2 when the clock starts.</source>
        <translation>La voix %1 parlera depuis %2 au démarrage de l&apos;horloge.</translation>
    </message>
    <message>
        <source>Voice %1 is unchanged.</source>
        <translation>La voix %1 reste inchangée.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceLanguage</name>
    <message>
        <source>%1 cannot be read; the voice is taken as Croatian</source>
        <translation>%1 ne peut pas être lu ; la voix est considérée comme croate</translation>
    </message>
    <message>
        <source>%1 names no language (Language= in [Voice]); the voice is taken as Croatian</source>
        <translation>%1 n&apos;indique aucune langue (Language= dans [Voice]) ; la voix est considérée comme croate</translation>
    </message>
    <message>
        <source>%1 names the language &quot;%2&quot;, which Horavox does not know; the voice is taken as Croatian</source>
        <translation>%1 indique la langue &quot;%2&quot;, que Horavox ne connaît pas ; la voix est considérée comme croate</translation>
    </message>
    <message>
        <source>%1 names %2, which Horavox does not speak yet; the voice is taken as Croatian</source>
        <translation>%1 indique %2, une langue que Horavox ne parle pas encore ; la voix est considérée comme croate</translation>
    </message>
    <message>
        <source>%1 is %2, not a file; the voice is taken as Croatian</source>
        <translation>%1 est %2, pas un fichier ; la voix est considérée comme croate</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceRecording</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>heard after %1 o&apos;clock: %2</source>
        <translation>entendu après %1 h : %2</translation>
    </message>
    <message>
        <source>heard after every other minute: %1</source>
        <translation>entendu après toutes les autres minutes : %1</translation>
    </message>
    <message>
        <source>heard after %1 minutes: %2</source>
        <translation>entendu après %1 min : %2</translation>
    </message>
    <message>
        <source>(your closing words)</source>
        <translation>(vos mots de conclusion)</translation>
    </message>
    <message>
        <source>(your own words)</source>
        <translation>(vos propres mots)</translation>
    </message>
    <message>
        <source>%1 (or a chime)</source>
        <translation>%1 (ou un carillon)</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>optional: %1</source>
        <translation>facultatif : %1</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1 in %2: %3</source>
        <translation>Impossible d&apos;écrire %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>the file could not be finished</source>
        <translation>le fichier n&apos;a pas pu être finalisé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound name</source>
        <translation>&quot;%1&quot; n&apos;est pas un nom d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Nothing to write: the take holds no sound</source>
        <translation>Rien à écrire : la prise ne contient aucun son</translation>
    </message>
    <message>
        <source>Cannot read the folder %1</source>
        <translation>Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a recording; it is left as it is</source>
        <translation>%1 dans %2 est %3, pas un enregistrement ; il est laissé tel quel</translation>
    </message>
    <message numerus="yes">
        <source>heard at %1 and %n other times: %2</source>
        <translation>
            <numerusform>entendu à %1 et à %n autre moment : %2</numerusform>
            <numerusform>entendu à %1 et à %n autres moments : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportPage</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source> 1 note on the sound.</source>
        <translation> 1 remarque sur le son.</translation>
    </message>
    <message>
        <source> %1 notes on the sound.</source>
        <translation> %1 remarques sur le son.</translation>
    </message>
    <message>
        <source>All is spoken right: every minute of the day is complete and correct.</source>
        <translation>Tout est bien dit : chaque minute de la journée est complète et correcte.</translation>
    </message>
    <message>
        <source>1 required recording is missing or not playable; </source>
        <translation>1 enregistrement obligatoire manque ou est illisible ; </translation>
    </message>
    <message>
        <source>%1 required recordings are missing or not playable; </source>
        <translation>%1 enregistrements obligatoires manquent ou sont illisibles ; </translation>
    </message>
    <message>
        <source>Not yet: </source>
        <translation>Pas encore : </translation>
    </message>
    <message>
        <source>%1 of 1440 minutes are not spoken right.</source>
        <translation>%1 des 1440 minutes ne sont pas bien dites.</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceReportWindow</name>
    <message>
        <source>Voice check - %1</source>
        <translation>Vérification de la voix - %1</translation>
    </message>
</context>
<context>
    <name>horavox::VoiceTools</name>
    <message>
        <source>Check a voice</source>
        <translation>Vérifier une voix</translation>
    </message>
    <message>
        <source>Record a voice</source>
        <translation>Enregistrer une voix</translation>
    </message>
    <message>
        <source>cannot create the voice folder %1</source>
        <translation>impossible de créer le dossier de voix %1</translation>
    </message>
    <message>
        <source>Another recorder is recording into %1; finish that session first.</source>
        <translation>Un autre enregistreur enregistre déjà dans %1 ; terminez d&apos;abord cette séance.</translation>
    </message>
</context>
<context>
    <name>horavox::main</name>
    <message>
        <source>the sound module is not usable</source>
        <translation>le module audio est inutilisable</translation>
    </message>
    <message>
        <source>no voice tools: %1</source>
        <translation>pas d&apos;outils de voix : %1</translation>
    </message>
</context>
</TS>
