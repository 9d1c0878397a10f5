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
    <name>CallerBoard</name>
    <message>
        <source>Board</source>
        <translation>Zahlentafel</translation>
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
        <source>Batch Size</source>
        <translation>Bogenanzahl</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Hilfe</translation>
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
        <source>Check for Update</source>
        <translation>Updates</translation>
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
        <source>Make Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Do It Now</source>
        <translation>Jetzt erstellen</translation>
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
        <source>the desktop folder is not known</source>
        <translation>der Schreibtischordner ist nicht bekannt</translation>
    </message>
    <message>
        <source>the desktop folder &quot;%1&quot; does not exist</source>
        <translation>den Schreibtischordner „%1“ gibt es nicht</translation>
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
        <source>Vantrell could not save its settings. The class size and batch size you chose will not be kept for the next time.</source>
        <translation>Vantrell konnte seine Einstellungen nicht speichern. Die gewählte Klassengröße und Bogenanzahl bleiben für den nächsten Start nicht erhalten.</translation>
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
</TS>
