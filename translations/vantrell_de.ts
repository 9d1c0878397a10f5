<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über Vantrell</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Betatest-Leitung</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Open Word List</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Wortlisten (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The word list was not opened.</source>
        <translation>Die Wortliste wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Times Tables</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Which times tables, from 1 to 12? For example 2-10, or 7.</source>
        <translation>Welche Einmaleins-Reihen, von 1 bis 12? Zum Beispiel 2-10 oder 7.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no times tables: type two numbers from 1 to 12 with a dash between them, or one.</source>
        <translation>„%1“ nennt keine Einmaleins-Reihen: Geben Sie zwei Zahlen von 1 bis 12 mit einem Bindestrich dazwischen ein, oder eine.</translation>
    </message>
    <message>
        <source>The times tables were not chosen.</source>
        <translation>Die Einmaleins-Reihen wurden nicht gewählt.</translation>
    </message>
</context>
<context>
    <name>CallerBoard</name>
    <message>
        <source>Board</source>
        <translation>Zahlentafel</translation>
    </message>
</context>
<context>
    <name>CallerGame</name>
    <message>
        <source>there is no preferences folder</source>
        <translation>es gibt keinen Ordner für Einstellungen</translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <source>Bingo Caller</source>
        <translation>Bingo-Ansage</translation>
    </message>
    <message>
        <source>Current Number</source>
        <translation>Aktuelle Zahl</translation>
    </message>
    <message>
        <source>Calls in Order</source>
        <translation>Ansagen der Reihe nach</translation>
    </message>
    <message>
        <source>Call Next Number</source>
        <translation>Nächste Zahl ansagen</translation>
    </message>
    <message>
        <source>Undo Last Call</source>
        <translation>Letzte Ansage zurücknehmen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Speak Numbers</source>
        <translation>Zahlen vorlesen</translation>
    </message>
    <message>
        <source>Say each number aloud as it is called.</source>
        <translation>Jede angesagte Zahl auch laut vorlesen.</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Ansage %1</translation>
    </message>
    <message>
        <source>Call %1 of %2</source>
        <translation>Ansage %1 von %2</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>Klasse mit %1</translation>
    </message>
    <message numerus="yes">
        <source>All %n numbers have been called.</source>
        <translation>
            <numerusform>Die einzige Zahl wurde angesagt.</numerusform>
            <numerusform>Alle %n Zahlen wurden angesagt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Start a new game? The %n numbers called so far will be cleared.</source>
        <translation>
            <numerusform>Ein neues Spiel beginnen? Die bisher angesagte Zahl wird gelöscht.</numerusform>
            <numerusform>Ein neues Spiel beginnen? Die %n bisher angesagten Zahlen werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The saved game could not be read, so a new game has started.</source>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden, deshalb hat ein neues Spiel begonnen.</translation>
    </message>
    <message>
        <source>This game cannot be saved: %1. Calls go on, but a restart will not find them.</source>
        <translation>Dieses Spiel kann nicht gespeichert werden: %1. Die Ansagen gehen weiter, aber nach einem Neustart sind sie verloren.</translation>
    </message>
    <message>
        <source>No number called yet</source>
        <translation>Noch keine Zahl angesagt</translation>
    </message>
    <message>
        <source>Auto Call</source>
        <translation>Automatisch ansagen</translation>
    </message>
    <message>
        <source>Call the next number on a timer, every so many seconds as set beside it (key A). A, or any key that calls, pauses it.</source>
        <translation>Die nächste Zahl nach Zeit ansagen, alle so viele Sekunden, wie daneben eingestellt sind (Taste A). A oder jede Taste, die ansagt, hält an.</translation>
    </message>
    <message>
        <source>Seconds between calls</source>
        <translation>Sekunden zwischen den Ansagen</translation>
    </message>
    <message>
        <source>The seconds from one call on a timer to the next.</source>
        <translation>Die Sekunden von einer automatischen Ansage zur nächsten.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Next call in %1 s</source>
        <translation>Nächste Ansage in %1 s</translation>
    </message>
    <message>
        <source>Speak Calls</source>
        <translation>Ansagen vorlesen</translation>
    </message>
    <message>
        <source>Say each clue aloud as it is called.</source>
        <translation>Jeden angesagten Hinweis auch laut vorlesen.</translation>
    </message>
    <message>
        <source>Call %1: %2</source>
        <translation>Ansage %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>All %n answers have been called.</source>
        <translation>
            <numerusform>Die einzige Antwort wurde angesagt.</numerusform>
            <numerusform>Alle %n Antworten wurden angesagt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Start a new game? The %n calls made so far will be cleared.</source>
        <translation>
            <numerusform>Ein neues Spiel beginnen? Die bisherige Ansage wird gelöscht.</numerusform>
            <numerusform>Ein neues Spiel beginnen? Die %n bisherigen Ansagen werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check Card…</source>
        <translation>Karte prüfen…</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Type the code of a card to see whether it holds the pattern, and since which call (key C).</source>
        <translation>Geben Sie den Code einer Karte ein, um zu sehen, ob sie das Muster hat und seit welcher Ansage (Taste C).</translation>
    </message>
    <message>
        <source>The pattern a card must show to win; the diagram above shows it to the class.</source>
        <translation>Das Muster, das eine Karte zeigen muss, um zu gewinnen; das Bild darüber zeigt es der Klasse.</translation>
    </message>
    <message>
        <source>The pattern to play for</source>
        <translation>Das Muster, um das gespielt wird</translation>
    </message>
    <message>
        <source>No voice: no speech engine is installed on this computer.</source>
        <translation>Keine Stimme: Auf diesem Computer ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>No voice: the speech engine has no voices installed.</source>
        <translation>Keine Stimme: Für die Sprachausgabe ist keine Stimme installiert.</translation>
    </message>
    <message>
        <source>No voice: there is no sound output (no sound device, or the sound server is not running).</source>
        <translation>Keine Stimme: Es gibt keinen Tonausgang (kein Audiogerät, oder der Sound-Server läuft nicht).</translation>
    </message>
    <message>
        <source>No voice: the speech engine could not be started. %1</source>
        <translation>Keine Stimme: Die Sprachausgabe konnte nicht gestartet werden. %1</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>The voice that says each call</source>
        <translation>Die Stimme, die jede Ansage vorliest</translation>
    </message>
    <message>
        <source>The voice that says each call, and the language it speaks.</source>
        <translation>Die Stimme, die jede Ansage vorliest, und die Sprache, die sie spricht.</translation>
    </message>
    <message>
        <source>The voice chosen before, %1, is not on this computer: %2 speaks instead.</source>
        <translation>Die zuvor gewählte Stimme, %1, ist auf diesem Computer nicht vorhanden: Stattdessen spricht %2.</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Standardstimme</translation>
    </message>
    <message>
        <source>Tick &quot;Speak Numbers&quot; to choose among the voices.</source>
        <translation>Kreuzen Sie „Zahlen vorlesen“ an, um unter den Stimmen zu wählen.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The code of the language of this translation (de for German): the caller&apos;s voice speaks it by default, and its voices come first in the list.</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 — %2 (%3)</source>
        <comment>a voice in the list of voices: its name, its language and its country, both in their own language</comment>
        <translation>%1 – %2 (%3)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a voice in the list of voices: its name and its language, in its own language</comment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message numerus="yes">
        <source>Not yet: %n numbers are still to come.</source>
        <translation>
            <numerusform>Noch nicht: %n Zahl steht noch aus.</numerusform>
            <numerusform>Noch nicht: %n Zahlen stehen noch aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not yet: %1 is still to come.</source>
        <translation>Noch nicht: %1 steht noch aus.</translation>
    </message>
    <message>
        <source>Not yet: %1 are still to come.</source>
        <translation>Noch nicht: %1 stehen noch aus.</translation>
    </message>
    <message>
        <source>Bingo! Row %1 is complete since call %2 (number %3).</source>
        <translation>Bingo! Reihe %1 ist seit Ansage %2 vollständig (Zahl %3).</translation>
    </message>
    <message>
        <source>Bingo! Column %1 is complete since call %2 (number %3).</source>
        <translation>Bingo! Spalte %1 ist seit Ansage %2 vollständig (Zahl %3).</translation>
    </message>
    <message>
        <source>Bingo! The diagonal from the top left to the bottom right is complete since call %1 (number %2).</source>
        <translation>Bingo! Die Diagonale von links oben nach rechts unten ist seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>Bingo! The diagonal from the bottom left to the top right is complete since call %1 (number %2).</source>
        <translation>Bingo! Die Diagonale von links unten nach rechts oben ist seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>Bingo! The four corners are complete since call %1 (number %2).</source>
        <translation>Bingo! Die vier Ecken sind seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>Bingo! The X is complete since call %1 (number %2).</source>
        <translation>Bingo! Das X ist seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>Bingo! The frame is complete since call %1 (number %2).</source>
        <translation>Bingo! Der Rahmen ist seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>Bingo! The full card is complete since call %1 (number %2).</source>
        <translation>Bingo! Die ganze Karte ist seit Ansage %1 vollständig (Zahl %2).</translation>
    </message>
    <message>
        <source>The card %1 was made for a class of %2, and this game is for a class of %3: it cannot be checked in this game.</source>
        <translation>Die Karte %1 wurde für eine Klasse mit %2 gemacht, dieses Spiel ist für eine Klasse mit %3: In diesem Spiel lässt sie sich nicht prüfen.</translation>
    </message>
    <message>
        <source>In a class of %1 every card holds all the numbers from 1 to %1: every card wins %2 with call %1, all at once.</source>
        <translation>In einer Klasse mit %1 trägt jede Karte alle Zahlen von 1 bis %1: Jede Karte gewinnt „%2“ mit Ansage %1, alle zugleich.</translation>
    </message>
    <message numerus="yes">
        <source>Not yet: %n answers are still to come.</source>
        <translation>
            <numerusform>Noch nicht: %n Antwort steht noch aus.</numerusform>
            <numerusform>Noch nicht: %n Antworten stehen noch aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bingo! Row %1 is complete since call %2 (%3).</source>
        <translation>Bingo! Reihe %1 ist seit Ansage %2 vollständig (%3).</translation>
    </message>
    <message>
        <source>Bingo! Column %1 is complete since call %2 (%3).</source>
        <translation>Bingo! Spalte %1 ist seit Ansage %2 vollständig (%3).</translation>
    </message>
    <message>
        <source>Bingo! The diagonal from the top left to the bottom right is complete since call %1 (%2).</source>
        <translation>Bingo! Die Diagonale von links oben nach rechts unten ist seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>Bingo! The diagonal from the bottom left to the top right is complete since call %1 (%2).</source>
        <translation>Bingo! Die Diagonale von links unten nach rechts oben ist seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>Bingo! The four corners are complete since call %1 (%2).</source>
        <translation>Bingo! Die vier Ecken sind seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>Bingo! The X is complete since call %1 (%2).</source>
        <translation>Bingo! Das X ist seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>Bingo! The frame is complete since call %1 (%2).</source>
        <translation>Bingo! Der Rahmen ist seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>Bingo! The full card is complete since call %1 (%2).</source>
        <translation>Bingo! Die ganze Karte ist seit Ansage %1 vollständig (%2).</translation>
    </message>
    <message>
        <source>The card %1 was made for a word list, and this game is played with the numbers 1 to %2: it cannot be checked in this game.</source>
        <translation>Die Karte %1 wurde für eine Wortliste gemacht, dieses Spiel wird mit den Zahlen 1 bis %2 gespielt: In diesem Spiel lässt sie sich nicht prüfen.</translation>
    </message>
    <message>
        <source>The card %1 was made for the numbers of a class of %2, and this game is played with the word list &quot;%3&quot;: it cannot be checked in this game.</source>
        <translation>Die Karte %1 wurde für die Zahlen einer Klasse mit %2 gemacht, dieses Spiel wird mit der Wortliste „%3“ gespielt: In diesem Spiel lässt sie sich nicht prüfen.</translation>
    </message>
    <message>
        <source>This card was made for another word list. The card %1 cannot be checked in this game, which is played with the list &quot;%2&quot;.</source>
        <translation>Diese Karte wurde für eine andere Wortliste gemacht. Die Karte %1 lässt sich in diesem Spiel, das mit der Liste „%2“ gespielt wird, nicht prüfen.</translation>
    </message>
    <message>
        <source>With a word list of %1 answers every card holds all of them: every card wins %2 with call %1, all at once.</source>
        <translation>Bei einer Wortliste mit %1 Antworten trägt jede Karte alle: Jede Karte gewinnt „%2“ mit Ansage %1, alle zugleich.</translation>
    </message>
</context>
<context>
    <name>CardCode</name>
    <message>
        <source>&quot;%1&quot; is not part of any card code: a code has digits and the letters A to Z except U. Compare the code %2 with the card.</source>
        <translation>„%1“ kommt in keinem Kartencode vor: Ein Code hat Ziffern und die Buchstaben A bis Z außer U. Vergleichen Sie den Code %2 mit der Karte.</translation>
    </message>
    <message>
        <source>Type the code printed at the top right of the card, such as K7M4X-12.</source>
        <translation>Geben Sie den Code ein, der oben rechts auf der Karte steht, zum Beispiel K7M4X-12.</translation>
    </message>
    <message>
        <source>The code %1 is too short for a card code, which has five characters, a dash and the card&apos;s number, such as K7M4X-12. Look for a character left out.</source>
        <translation>Der Code %1 ist zu kurz für einen Kartencode, der fünf Zeichen, einen Bindestrich und die Nummer der Karte hat, zum Beispiel K7M4X-12. Suchen Sie nach einem ausgelassenen Zeichen.</translation>
    </message>
    <message>
        <source>The code %1 is too long for a card code, which has five characters, a dash and the card&apos;s number, such as K7M4X-12. Look for a character typed twice.</source>
        <translation>Der Code %1 ist zu lang für einen Kartencode, der fünf Zeichen, einen Bindestrich und die Nummer der Karte hat, zum Beispiel K7M4X-12. Suchen Sie nach einem doppelt eingegebenen Zeichen.</translation>
    </message>
    <message>
        <source>The code %1 does not check out: a character is misread or two are swapped. Compare it with the card character by character.</source>
        <translation>Der Code %1 geht nicht auf: Ein Zeichen ist falsch gelesen, oder zwei sind vertauscht. Vergleichen Sie ihn Zeichen für Zeichen mit der Karte.</translation>
    </message>
    <message>
        <source>The code %1 is no card&apos;s code: after its dash comes the card&apos;s number, in digits. Compare it with the card.</source>
        <translation>Der Code %1 ist kein Kartencode: Nach dem Bindestrich steht die Nummer der Karte, in Ziffern. Vergleichen Sie ihn mit der Karte.</translation>
    </message>
    <message>
        <source>The code %1 belongs to a kind of card this version of Vantrell does not make, and cannot check.</source>
        <translation>Der Code %1 gehört zu einer Art von Karte, die diese Version von Vantrell nicht druckt und nicht prüfen kann.</translation>
    </message>
    <message>
        <source>The code %1 names no card Vantrell prints. Compare it with the card character by character.</source>
        <translation>Der Code %1 bezeichnet keine Karte, die Vantrell druckt. Vergleichen Sie ihn Zeichen für Zeichen mit der Karte.</translation>
    </message>
    <message>
        <source>The code %1 is too short for a word card&apos;s code, which has seven characters, a dash and the card&apos;s number. Look for a character left out.</source>
        <translation>Der Code %1 ist zu kurz für den Code einer Wortkarte, der sieben Zeichen, einen Bindestrich und die Nummer der Karte hat. Suchen Sie nach einem ausgelassenen Zeichen.</translation>
    </message>
    <message>
        <source>The code %1 is too long for a word card&apos;s code, which has seven characters, a dash and the card&apos;s number. Look for a character typed twice.</source>
        <translation>Der Code %1 ist zu lang für den Code einer Wortkarte, der sieben Zeichen, einen Bindestrich und die Nummer der Karte hat. Suchen Sie nach einem doppelt getippten Zeichen.</translation>
    </message>
</context>
<context>
    <name>CardPattern</name>
    <message>
        <source>Any Line</source>
        <translation>Beliebige Linie</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Vier Ecken</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Volle Karte</translation>
    </message>
</context>
<context>
    <name>CardSheet</name>
    <message>
        <source>Vantrell Bingo Cards</source>
        <translation>Vantrell-Bingokarten</translation>
    </message>
    <message>
        <source>Class of  %1</source>
        <translation>Klasse mit  %1</translation>
    </message>
</context>
<context>
    <name>CheckCardGrid</name>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
</context>
<context>
    <name>CheckCardWindow</name>
    <message>
        <source>Not called yet</source>
        <translation>Noch nicht angesagt</translation>
    </message>
    <message>
        <source>Called at call %1, part of the pattern</source>
        <translation>Angesagt mit Ansage %1, Teil des Musters</translation>
    </message>
    <message>
        <source>Called at call %1</source>
        <translation>Angesagt mit Ansage %1</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>Card code:</source>
        <translation>Kartencode:</translation>
    </message>
    <message>
        <source>Card Code</source>
        <translation>Kartencode</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Type the code printed at the top right of the card, such as K7M4X-12, and press Return.</source>
        <translation>Geben Sie den Code ein, der oben rechts auf der Karte steht, zum Beispiel K7M4X-12, und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Card %1, played for &quot;%2&quot;</source>
        <translation>Karte %1, gespielt wird „%2“</translation>
    </message>
</context>
<context>
    <name>CheckedSave</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file has no name</source>
        <translation>die Datei hat keinen Namen</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes were written</source>
        <translation>nur %1 von %2 Bytes wurden geschrieben</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vantrell</source>
        <translation>Vantrell</translation>
    </message>
    <message>
        <source>Classroom Bingo</source>
        <translation>Bingo für die Klasse</translation>
    </message>
    <message>
        <source>Prepare bingo call lists and print bingo card sheets for your class</source>
        <translation>Bingo-Listen vorbereiten und Bingokarten für die Klasse drucken</translation>
    </message>
    <message>
        <source>bingo;classroom;teacher;school;cards;numbers;call list;</source>
        <translation>Bingo;Klasse;Lehrer;Schule;Karten;Zahlen;Liste;</translation>
    </message>
    <message>
        <source>Play bingo with your class: call lists and printed card sheets</source>
        <translation>Bingo mit der Klasse: Auslosungslisten und gedruckte Kartenbögen</translation>
    </message>
    <message>
        <source>Vantrell helps a teacher play bingo with a class. Set the class size, from 25 to 99 students; it is also the highest number called, so every game uses the numbers from 1 to the class size.</source>
        <translation>Vantrell hilft Lehrerinnen und Lehrern, mit ihrer Klasse Bingo zu spielen. Stellen Sie die Klassengröße ein, von 25 bis 99 Schülern; sie ist zugleich die höchste ausgeloste Zahl, so dass jedes Spiel die Zahlen von 1 bis zur Klassengröße verwendet.</translation>
    </message>
    <message>
        <source>Prepare List opens a page of several freshly shuffled call lists and saves it as a picture on your desktop, ready to print. You call the numbers from the printout.</source>
        <translation>„Neue Listen“ öffnet eine Seite mit mehreren frisch gemischten Auslosungslisten und speichert sie als Bild auf Ihrem Schreibtisch, bereit zum Drucken. Sie lesen die Zahlen vom Ausdruck vor.</translation>
    </message>
    <message>
        <source>Print Bingo Card Batch prints 1 to 60 sheets of bingo cards, four cards of 5 by 5 numbers on every sheet, each card drawn afresh.</source>
        <translation>„Bingokarten drucken“ druckt 1 bis 60 Bögen mit Bingokarten, vier Karten mit 5 mal 5 Zahlen auf jedem Bogen, jede Karte neu ausgelost.</translation>
    </message>
    <message>
        <source>Bingo Caller calls the numbers on the screen or a projector, with a board of every number called so far, and can say each number aloud. The game is kept after every call.</source>
        <translation>„Bingo-Ansage“ sagt die Zahlen auf dem Bildschirm oder einem Beamer an, mit einer Tafel aller bisher angesagten Zahlen, und kann jede Zahl laut vorlesen. Das Spiel wird nach jeder Zahl gesichert.</translation>
    </message>
    <message>
        <source>Vantrell remembers between lessons what you chose: the class size or a word list, the batch size and how the caller calls, and its help text can be printed to keep beside the computer.</source>
        <translation>Vantrell merkt sich von einer Unterrichtsstunde zur nächsten, was Sie gewählt haben: die Klassengröße oder eine Wortliste, die Bogenanzahl und wie der Ausrufer aufruft, und sein Hilfetext lässt sich ausdrucken, um ihn neben den Computer zu legen.</translation>
    </message>
    <message>
        <source>The main window: the class size, Prepare List and the menus</source>
        <translation>Das Hauptfenster: Klassengröße, „Neue Listen“ und die Menüs</translation>
    </message>
    <message>
        <source>The numbers page: five shuffled call lists of the numbers 1 to 42</source>
        <translation>Die Zahlenseite: fünf gemischte Auslosungslisten der Zahlen 1 bis 42</translation>
    </message>
    <message>
        <source>A printed card sheet: four bingo cards of 5 by 5 numbers</source>
        <translation>Ein gedruckter Kartenbogen: vier Bingokarten mit 5 mal 5 Zahlen</translation>
    </message>
    <message>
        <source>Vantrell installs like any desktop application: a menu entry, an icon, a manual page and a Debian package.</source>
        <translation>Vantrell installiert sich wie jedes Desktop-Programm: ein Menüeintrag, ein Symbol, eine Handbuchseite und ein Debian-Paket.</translation>
    </message>
</context>
<context>
    <name>FeedTransfer</name>
    <message>
        <source>The answer is larger than an update feed can be.</source>
        <translation>Die Antwort ist größer, als Update-Informationen sein können.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing came from the server for %n seconds.</source>
        <translation>
            <numerusform>Vom Server kam %n Sekunde lang nichts.</numerusform>
            <numerusform>Vom Server kam %n Sekunden lang nichts.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 and no page.</source>
        <translation>Der Server antwortete mit HTTP-Status %1, aber ohne Seite.</translation>
    </message>
</context>
<context>
    <name>GameCardCheck</name>
    <message>
        <source>No card among cards 1 to %1 of print job %2 holds &quot;%3&quot; yet.</source>
        <translation>Keine der Karten 1 bis %1 des Druckauftrags %2 hat schon „%3“.</translation>
    </message>
    <message numerus="yes">
        <source>Of cards 1 to %1 of print job %2, %n hold &quot;%3&quot;:</source>
        <translation>
            <numerusform>Von den Karten 1 bis %1 des Druckauftrags %2 hat %n Karte „%3“:</numerusform>
            <numerusform>Von den Karten 1 bis %1 des Druckauftrags %2 haben %n Karten „%3“:</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 (this card) since call %2</source>
        <translation>Karte %1 (diese Karte) seit Ansage %2</translation>
    </message>
    <message>
        <source>Card %1 since call %2</source>
        <translation>Karte %1 seit Ansage %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vantrell is a simple application to help teachers play bingo with their students.</source>
        <translation>Vantrell ist ein einfaches Programm, mit dem Lehrerinnen und Lehrer mit ihrer Klasse Bingo spielen können.</translation>
    </message>
    <message>
        <source>There are three simple steps:</source>
        <translation>Es gibt drei einfache Schritte:</translation>
    </message>
    <message>
        <source>  1.  Select the number of students using the up/down Class Size control (the range is 25 to 99).</source>
        <translation>  1.  Stellen Sie mit den Pfeilen bei „Klassengröße“ die Zahl der Schülerinnen und Schüler ein (von 25 bis 99).</translation>
    </message>
    <message>
        <source>  2.  Click on the &quot;Prepare List&quot; button to generate several sets of bingo numbers.  To print this information, click &quot;Make Screenshot&quot; from the menu bar and select &quot;Do It Now&quot;.  A screenshot titled &quot;Vantrell Numbers.jpg&quot; will be placed on the desktop and then opened in Preview, ready for printing.  The teacher can use this printout to call the Bingo numbers.</source>
        <translation>  2.  Klicken Sie auf die Schaltfläche „Neue Listen“, um mehrere Reihen von Bingozahlen zu erzeugen.  Zum Drucken klicken Sie in der Menüleiste auf „Bildschirmfoto“ und wählen „Jetzt erstellen“.  Ein Bildschirmfoto namens „Vantrell Numbers.jpg“ wird auf dem Schreibtisch abgelegt und gleich geöffnet, bereit zum Drucken.  Nach diesem Ausdruck können Sie die Bingozahlen ansagen.</translation>
    </message>
    <message>
        <source>  3.  Select the number of Bingo Cards (four unique cards per sheet) from the &quot;Batch Size&quot; menu bar and select &quot;Print Bingo Card Batch&quot; from the File menu bar.</source>
        <translation>  3.  Wählen Sie im Menü „Bogenanzahl“, wie viele Bögen mit Bingokarten gedruckt werden (vier verschiedene Karten pro Bogen), und dann im Menü „Datei“ den Befehl „Bingokarten drucken“.</translation>
    </message>
    <message>
        <source>To call the numbers on the screen or a projector instead, select &quot;Bingo Caller&quot; from the File menu bar.  Press the space bar to call the next number and Backspace to take the last call back.  Press F11 to fill the screen for the class to see, and Escape to return.  The game is kept, even when the computer is switched off, and goes on where it stopped the next time the Bingo Caller is opened.</source>
        <translation>Um die Zahlen stattdessen auf dem Bildschirm oder mit einem Beamer anzusagen, wählen Sie im Menü „Datei“ den Befehl „Bingo-Ansage“.  Mit der Leertaste sagen Sie die nächste Zahl an, mit der Rücktaste nehmen Sie die letzte Ansage zurück.  Mit F11 füllt die Ansage den ganzen Bildschirm, damit die Klasse sie gut sieht, mit Esc kehren Sie zurück.  Das Spiel bleibt erhalten, auch wenn der Computer ausgeschaltet wird, und geht beim nächsten Öffnen der Bingo-Ansage dort weiter, wo es aufgehört hat.</translation>
    </message>
    <message>
        <source>Vantrell settings are saved between sessions.</source>
        <translation>Die Einstellungen von Vantrell bleiben von Sitzung zu Sitzung erhalten.</translation>
    </message>
    <message>
        <source>Application icon artwork by the Vantrell team.</source>
        <translation>Gestaltung des Programmsymbols: das Vantrell-Team.</translation>
    </message>
    <message>
        <source>Vantrell Help</source>
        <translation>Vantrell-Hilfe</translation>
    </message>
    <message>
        <source>The help text could not be printed. %1</source>
        <translation>Der Hilfetext konnte nicht gedruckt werden. %1</translation>
    </message>
    <message>
        <source>Every printed card carries a short code at its top right, such as K7M4X-12.  Its first four characters name the print job, the fifth is a check character that notices a misread or swapped character, and the number after the dash is the card&apos;s number in the job.  The code is all Vantrell needs to rebuild the card&apos;s numbers, on any computer and years later.  Typed in, capitals and small letters are alike, and O may stand for 0 and I or L for 1.</source>
        <translation>Jede gedruckte Karte trägt oben rechts einen kurzen Code, zum Beispiel K7M4X-12.  Die ersten vier Zeichen bezeichnen den Druckauftrag, das fünfte ist ein Prüfzeichen, das ein falsch gelesenes oder vertauschtes Zeichen bemerkt, und die Zahl nach dem Bindestrich ist die Nummer der Karte im Auftrag.  Mehr als diesen Code braucht Vantrell nicht, um die Zahlen der Karte wiederherzustellen, auf jedem Computer und noch nach Jahren.  Bei der Eingabe sind Groß- und Kleinbuchstaben gleich, und O darf für 0 stehen, I oder L für 1.</translation>
    </message>
    <message>
        <source>&quot;Auto Call&quot; (or the A key) calls a number at once and then one every few seconds, as many as are set beside it; with &quot;Speak Numbers&quot; checked, the seconds are counted from when the voice has said the number.  The time to the next call shows under the count.  Press A again, or any key that calls or takes a call back, to pause.  Calling stops by itself when every number has been called, and on &quot;New Game&quot;.</source>
        <translation>„Automatisch ansagen“ (oder die Taste A) sagt sofort eine Zahl an und dann alle paar Sekunden die nächste, so viele Sekunden, wie daneben eingestellt sind; ist „Zahlen vorlesen“ angekreuzt, zählen die Sekunden ab dem Moment, in dem die Stimme die Zahl gesagt hat.  Die Zeit bis zur nächsten Ansage steht unter dem Zähler.  Drücken Sie noch einmal A oder eine Taste, die ansagt oder eine Ansage zurücknimmt, um anzuhalten.  Das Ansagen endet von selbst, wenn alle Zahlen angesagt sind, und bei „Neues Spiel“.</translation>
    </message>
    <message>
        <source>In the Bingo Caller, Tab moves from one control to the next, and a white ring shows which one the keys reach: the space bar or Return then presses it.  With no ring showing, the space bar, Return and the right arrow call, and Backspace and the left arrow take the last call back.  Ctrl+N starts a new game (the caller asks first), S turns &quot;Speak Numbers&quot; on or off, F1 shows this help, Ctrl+W closes the Bingo Caller and Ctrl+Q quits Vantrell.</source>
        <translation>In der Bingo-Ansage springt die Tabulatortaste von einem Bedienelement zum nächsten, und ein weißer Ring zeigt, welches die Tasten erreichen: Leertaste oder Eingabetaste drücken es dann.  Ist kein Ring zu sehen, sagen Leertaste, Eingabetaste und Pfeil nach rechts die nächste Zahl an, Rücktaste und Pfeil nach links nehmen die letzte Ansage zurück.  Strg+N beginnt ein neues Spiel (die Ansage fragt vorher nach), S schaltet „Zahlen vorlesen“ ein oder aus, F1 zeigt diese Hilfe, Strg+W schließt die Bingo-Ansage und Strg+Q beendet Vantrell.</translation>
    </message>
    <message>
        <source>Vantrell can also play with words or facts: choose &quot;Open Word List...&quot; from the File menu and pick a text file with one entry a line, a clue for the caller, a bar and the answer for the cards, or a word alone, which is both; a first line &apos; title: names the list, and empty lines and other lines that begin with &apos; are left out:</source>
        <translation>Vantrell kann auch mit Wörtern oder Fakten spielen: Wählen Sie im Menü „Datei“ den Befehl „Wortliste öffnen...“ und dann eine Textdatei mit einem Eintrag je Zeile, einem Hinweis für die Ansage, einem senkrechten Strich und der Antwort für die Karten, oder einem Wort allein, das beides ist; eine erste Zeile &apos; title: benennt die Liste, leere Zeilen und andere Zeilen, die mit &apos; beginnen, werden übergangen:</translation>
    </message>
    <message>
        <source>    &apos; title: Animals</source>
        <translation>    &apos; title: Tiere</translation>
    </message>
    <message>
        <source>    It says moo | cow</source>
        <translation>    Sie macht Muh | Kuh</translation>
    </message>
    <message>
        <source>    dog</source>
        <translation>    Hund</translation>
    </message>
    <message>
        <source>A list needs at least 25 different answers and at most 999 entries; an answer may be up to 40 characters long, a clue up to 200.  Vantrell keeps a copy of it: a game and its cards stay as they were when the file changes.  &quot;Times Tables...&quot; makes a list of facts, such as 6 × 7 with the answer 42, and &quot;Use Numbers&quot; goes back to numbers.  With a list in use, Speak Numbers reads Speak Calls and says each clue, and a word card&apos;s code has two more characters, which tell its list.</source>
        <translation>Eine Liste braucht mindestens 25 verschiedene Antworten und höchstens 999 Einträge; eine Antwort darf bis zu 40 Zeichen lang sein, ein Hinweis bis zu 200.  Vantrell behält eine Kopie davon: Ein Spiel und seine Karten bleiben, wie sie waren, wenn sich die Datei ändert.  „Einmaleins...“ macht selbst eine Liste von Fakten, etwa 6 × 7 mit der Antwort 42, und „Zahlen verwenden“ kehrt zu den Zahlen zurück.  Ist eine Liste in Gebrauch, heißt Zahlen vorlesen dann Ansagen vorlesen und liest jeden Hinweis vor, und der Code einer Wortkarte hat zwei Zeichen mehr, die ihre Liste erkennen lassen.</translation>
    </message>
    <message>
        <source>Choose the pattern to play for under the small card beside the number: &quot;Any Line&quot; (a row, a column or a diagonal), &quot;Four Corners&quot;, &quot;X&quot;, &quot;Frame&quot; or &quot;Full Card&quot; (in a class of 25 every card would win it with the last call, so it is not offered there).  A new choice counts for the game under way.  When a student calls bingo, press C (&quot;Check Card&quot;) and type the card&apos;s code: Vantrell shows the card with the calls lit, says whether it holds the pattern and since which call, and lists the other cards of its print job that hold it too (as many cards as the &quot;Batch Size&quot; menu prints, or more copies where the card&apos;s number is higher).  Return or Escape goes back to calling.</source>
        <translation>Wählen Sie das Muster, um das gespielt wird, unter der kleinen Karte neben der Zahl: „Beliebige Linie“ (eine Reihe, eine Spalte oder eine Diagonale), „Vier Ecken“, „X“, „Rahmen“ oder „Volle Karte“ (in einer Klasse mit 25 gewänne sie jede Karte mit der letzten Ansage, deshalb steht sie dort nicht zur Wahl).  Eine neue Wahl gilt für das laufende Spiel.  Ruft jemand Bingo, drücken Sie C („Karte prüfen“) und geben Sie den Code der Karte ein: Vantrell zeigt die Karte mit den angesagten Zahlen hervorgehoben, sagt, ob sie das Muster hat und seit welcher Ansage, und nennt die anderen Karten ihres Druckauftrags, die es auch haben (so viele Karten, wie das Menü „Bogenanzahl“ druckt, oder mehr Kopien, wo die Nummer der Karte höher ist).  Eingabetaste oder Escape führen zurück zum Ansagen.</translation>
    </message>
    <message>
        <source>Beside &quot;Speak Numbers&quot;, choose the voice that says the numbers: the voices of Vantrell&apos;s own language come first, then those of the other languages on the computer, each with its language and country.  English and German voices say the numbers in words, the others in digits.  The list offers the voices once &quot;Speak Numbers&quot; has been checked, and the choice is kept; when the voice chosen is no longer on the computer, its own voice for Vantrell&apos;s language speaks instead.  While a list has the focus, other letters choose in it; A, S and C keep their meaning.</source>
        <translation>Neben „Zahlen vorlesen“ wählen Sie die Stimme, die die Zahlen vorliest: Zuerst stehen die Stimmen in Vantrells eigener Sprache, dann die der anderen Sprachen auf dem Computer, jede mit ihrer Sprache und ihrem Land.  Englische und deutsche Stimmen sagen die Zahlen in Worten, die anderen in Ziffern.  Die Liste bietet die Stimmen an, sobald „Zahlen vorlesen“ angekreuzt ist, und die Wahl bleibt erhalten; ist die gewählte Stimme nicht mehr auf dem Computer, spricht stattdessen dessen eigene Stimme für Vantrells Sprache.  Solange eine Liste den Fokus hat, wählen andere Buchstaben in ihr; A, S und C behalten ihre Bedeutung.</translation>
    </message>
</context>
<context>
    <name>ListSize</name>
    <message>
        <source>A call list can be made for a class size from %1 to %2; the class size is now %3. Set it with the arrows (%4 to %5).</source>
        <translation>Eine Zahlenliste lässt sich für eine Klassengröße von %1 bis %2 erstellen; die Klassengröße ist jetzt %3. Stellen Sie sie mit den Pfeilen ein (%4 bis %5).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Class Size</source>
        <translation>Klassengröße</translation>
    </message>
    <message>
        <source>Prepare List</source>
        <translation>Neue Listen</translation>
    </message>
    <message>
        <source>Support Tovek</source>
        <translation>Tovek-Support</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the class sizes the field takes</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Word list %1, %2 answers</source>
        <translation>Wortliste %1, %2 Antworten</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Wortliste: %1</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>1 Bingo Sheet</source>
        <translation>1 Bingobogen</translation>
    </message>
    <message>
        <source>5 Bingo Sheets</source>
        <translation>5 Bingobögen</translation>
    </message>
    <message>
        <source>10 Bingo Sheets</source>
        <translation>10 Bingobögen</translation>
    </message>
    <message>
        <source>20 Bingo Sheets</source>
        <translation>20 Bingobögen</translation>
    </message>
    <message>
        <source>40 Bingo Sheets</source>
        <translation>40 Bingobögen</translation>
    </message>
    <message>
        <source>60 Bingo Sheets</source>
        <translation>60 Bingobögen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Vantrell</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Print Bingo Card Batch</source>
        <translation>Bingokarten drucken</translation>
    </message>
    <message>
        <source>Bingo Caller</source>
        <translation>Bingo-Ansage</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Print Numbers Page...</source>
        <translation>Zahlenseite drucken...</translation>
    </message>
    <message>
        <source>Do It Now</source>
        <translation>Jetzt erstellen</translation>
    </message>
    <message>
        <source>&amp;Batch Size</source>
        <translation>Bogen&amp;anzahl</translation>
    </message>
    <message>
        <source>&amp;Help </source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>&amp;Updates</translation>
    </message>
    <message>
        <source>&amp;Make Screenshot</source>
        <translation>Bildschirm&amp;foto</translation>
    </message>
    <message>
        <source>Open Word List...</source>
        <translation>Wortliste öffnen...</translation>
    </message>
    <message>
        <source>Times Tables...</source>
        <translation>Einmaleins...</translation>
    </message>
    <message>
        <source>Use Numbers</source>
        <translation>Zahlen verwenden</translation>
    </message>
</context>
<context>
    <name>NumbersPage</name>
    <message>
        <source>This page shows scrambled Bingo Numbers for a Class of %1</source>
        <translation>Diese Seite zeigt gemischte Bingozahlen für eine Klasse mit %1</translation>
    </message>
    <message>
        <source>List %1: %2.</source>
        <translation>Liste %1: %2.</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>es gibt kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>This page shows the scrambled calls of &quot;%1&quot;</source>
        <translation>Diese Seite zeigt die gemischten Aufrufe von „%1“</translation>
    </message>
</context>
<context>
    <name>NumbersPageWindow</name>
    <message>
        <source>Bingo Numbers</source>
        <translation>Bingozahlen</translation>
    </message>
    <message>
        <source>Vantrell Numbers</source>
        <translation>Vantrell-Zahlen</translation>
    </message>
    <message>
        <source>The numbers page could not be printed. %1</source>
        <translation>Die Zahlenseite konnte nicht gedruckt werden. %1</translation>
    </message>
    <message>
        <source>The numbers page could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Die Zahlenseite konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The picture was saved as &quot;%1&quot;, but no program could open it.</source>
        <translation>Das Bild wurde als „%1“ gespeichert, aber kein Programm konnte es öffnen.</translation>
    </message>
    <message>
        <source>Save the Numbers Page</source>
        <translation>Zahlenseite speichern</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>PatternDiagram</name>
    <message>
        <source>Pattern Diagram</source>
        <translation>Musterbild</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Bingo cards can be printed only for a class size from %1 to %2; the class size is now %3. Set the class size in the main window and print again.</source>
        <translation>Bingokarten lassen sich nur für eine Klassengröße von %1 bis %2 drucken; die Klassengröße ist jetzt %3. Stellen Sie die Klassengröße im Hauptfenster ein und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>A batch of bingo cards must have at least 1 sheet; the batch size is now %1. Choose a batch size in the &quot;Batch Size&quot; menu and print again.</source>
        <translation>Ein Druckauftrag mit Bingokarten braucht mindestens 1 Bogen; die Bogenanzahl ist jetzt %1. Wählen Sie eine Bogenanzahl im Menü „Bogenanzahl“ und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The bingo cards could not be printed. %1</source>
        <translation>Die Bingokarten konnten nicht gedruckt werden. %1</translation>
    </message>
    <message>
        <source>The printer could not start the job.</source>
        <translation>Der Drucker konnte den Auftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>Print %1 sheets of bingo cards?</source>
        <translation>%1 Bögen mit Bingokarten drucken?</translation>
    </message>
    <message>
        <source>That is the batch size in Vantrell&apos;s settings file; the &quot;Batch Size&quot; menu offers at most %1 sheets. To print fewer, click Cancel and choose a batch size in the &quot;Batch Size&quot; menu.</source>
        <translation>So steht die Bogenanzahl in der Einstellungsdatei von Vantrell; das Menü „Bogenanzahl“ bietet höchstens %1 Bögen an. Um weniger zu drucken, klicken Sie auf „Abbrechen“ und wählen Sie im Menü „Bogenanzahl“ eine kleinere Bogenanzahl.</translation>
    </message>
    <message>
        <source>Printing sheet %1 of %2</source>
        <translation>Bogen %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>The printer did not take the job: %1</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen: %1</translation>
    </message>
    <message>
        <source>The bingo cards could not be printed: %1 sheets are too many for one print job.</source>
        <translation>Die Bingokarten konnten nicht gedruckt werden: %1 Bögen sind zu viele für einen Druckauftrag.</translation>
    </message>
    <message>
        <source>Their print file would take about %1, and a print file can hold at most %2. Print at most %3 sheets at a time: choose fewer copies or a smaller batch size.</source>
        <translation>Ihre Druckdatei würde etwa %1 groß werden, und eine Druckdatei kann höchstens %2 fassen. Drucken Sie höchstens %3 Bögen auf einmal: Wählen Sie weniger Exemplare oder eine kleinere Bogenanzahl.</translation>
    </message>
    <message>
        <source>The print job could not be prepared: %1.</source>
        <translation>Der Druckauftrag konnte nicht vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>its file came out cut short</source>
        <translation>seine Datei ist unvollständig geblieben</translation>
    </message>
    <message>
        <source>The printer could not be reached: the print service is not running or the printer was removed.</source>
        <translation>Der Drucker ist nicht erreichbar: Der Druckdienst läuft nicht, oder der Drucker wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Vantrell is already running, but it did not answer.</source>
        <translation>Vantrell läuft bereits, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>It runs as process %1 on the computer %2. Close it, or end that process, and start Vantrell again.</source>
        <translation>Es läuft als Prozess %1 auf dem Computer %2. Schließen Sie es oder beenden Sie diesen Prozess, und starten Sie Vantrell erneut.</translation>
    </message>
</context>
<context>
    <name>ServicesModule</name>
    <message>
        <source>not Vantrell&apos;s module.</source>
        <translation>kein Modul von Vantrell.</translation>
    </message>
    <message>
        <source>Vantrell&apos;s printing, network and speech module could not be loaded.</source>
        <translation>Das Druck-, Netzwerk- und Sprachmodul von Vantrell konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Vantrell could not save its settings. What you chose will not be kept for the next time.</source>
        <translation>Vantrell konnte seine Einstellungen nicht speichern. Was Sie gewählt haben, bleibt für den nächsten Start nicht erhalten.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the file, the reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no preferences folder</source>
        <translation>es gibt keinen Ordner für Einstellungen</translation>
    </message>
</context>
<context>
    <name>UpDownArrows</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) Dies ist ein kostenloses Update. Möchten Sie dieses Update jetzt automatisch herunterladen (über Ihren Webbrowser)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) Dies ist ein kostenpflichtiges Update. Möchten Sie die Testversion jetzt automatisch herunterladen (über Ihren Webbrowser)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuchen Sie es später noch einmal. (Code: %1)</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The page that came (HTTP status %1) holds no update feed.</source>
        <translation>Die erhaltene Seite (HTTP-Status %1) enthält keine Update-Informationen.</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 and an empty page.</source>
        <translation>Der Server antwortete mit HTTP-Status %1 und einer leeren Seite.</translation>
    </message>
    <message>
        <source>The page that came (HTTP status %1) is an error page, not the update feed.</source>
        <translation>Die erhaltene Seite (HTTP-Status %1) ist eine Fehlerseite, keine Update-Informationen.</translation>
    </message>
    <message>
        <source>The new version can be downloaded from %1, but no program could open that address.</source>
        <translation>Die neue Version kann unter %1 heruntergeladen werden, aber kein Programm konnte diese Adresse öffnen.</translation>
    </message>
    <message>
        <source>The web site is %1, but no program could open that address.</source>
        <translation>Die Website ist %1, aber kein Programm konnte diese Adresse öffnen.</translation>
    </message>
</context>
<context>
    <name>VersionWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>WordListInUse</name>
    <message>
        <source>there is no preferences folder</source>
        <translation>es gibt keinen Ordner für Einstellungen</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; could not be kept for the game: %2.</source>
        <translation>Die Wortliste „%1“ konnte nicht für das Spiel aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>The copy of the word list &quot;%1&quot; could not be read, so the game is played with numbers again. Open the list once more to use it.</source>
        <translation>Die Kopie der Wortliste „%1“ konnte nicht gelesen werden, daher wird wieder mit Zahlen gespielt. Öffnen Sie die Liste noch einmal, um sie zu verwenden.</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 is there twice (first on line %2).</source>
        <translation>%1 steht zweimal in der Liste (zuerst in Zeile %2).</translation>
    </message>
    <message>
        <source>the clue %1 has two answers, %2 and %3 (line %4): the class could not tell which is meant.</source>
        <translation>der Hinweis %1 hat zwei Antworten, %2 und %3 (Zeile %4): Die Klasse könnte nicht wissen, welche gemeint ist.</translation>
    </message>
    <message>
        <source>%1 repeats the answer %2 in other letters: a card would show the same word twice.</source>
        <translation>%1 wiederholt die Antwort %2 in anderer Schreibung: Eine Karte zeigte dasselbe Wort zweimal.</translation>
    </message>
    <message>
        <source>A card needs %1 different answers; the list has %2.</source>
        <translation>Eine Karte braucht %1 verschiedene Antworten; die Liste hat %2.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, too large for a word list.</source>
        <translation>Sie ist größer als %1 MiB, zu groß für eine Wortliste.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Sie ist keine Textdatei.</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <translation>Sie ist keine Textdatei in UTF-8.</translation>
    </message>
    <message>
        <source>%1 has no answer after its separator.</source>
        <translation>%1 hat nach dem Trennzeichen keine Antwort.</translation>
    </message>
    <message>
        <source>%1 has no clue before its separator.</source>
        <translation>%1 hat vor dem Trennzeichen keinen Hinweis.</translation>
    </message>
    <message>
        <source>%1 holds a tab or another control character.</source>
        <translation>%1 enthält einen Tabulator oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, too long for a card.</source>
        <translation>%1 ist länger als %2 Zeichen, zu lang für eine Karte.</translation>
    </message>
    <message>
        <source>the clue %1 is longer than %2 characters, too long to call.</source>
        <translation>der Hinweis %1 ist länger als %2 Zeichen, zu lang zum Aufrufen.</translation>
    </message>
    <message>
        <source>the list has more than %1 entries, more than a game can call.</source>
        <translation>die Liste hat mehr als %1 Einträge, mehr als ein Spiel aufrufen kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a word list. %2</source>
        <translation>„%1“ kann nicht als Wortliste verwendet werden. %2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Sie ist keine Datei.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Sie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Times tables can be chosen from 1 to 12.</source>
        <translation>Einmaleins-Reihen können von 1 bis 12 gewählt werden.</translation>
    </message>
    <message>
        <source>Times Table of %1</source>
        <translation>Einmaleins mit %1</translation>
    </message>
    <message>
        <source>Times Tables %1 to %2</source>
        <translation>Einmaleins %1 bis %2</translation>
    </message>
    <message>
        <source>A card needs %1 different answers; these tables make %2. Choose more tables.</source>
        <translation>Eine Karte braucht %1 verschiedene Antworten; diese Reihen ergeben %2. Wählen Sie mehr Reihen.</translation>
    </message>
</context>
</TS>
