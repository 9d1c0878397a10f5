<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallerBoard</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <source>Bingo Caller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls in Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Next Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say each number aloud as it is called.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voice is available on this computer: it has no speech engine, or no sound output. Numbers cannot be spoken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n numbers have been called.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Start a new game? The %n numbers called so far will be cleared.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The saved game could not be read, so a new game has started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedTransfer</name>
    <message>
        <source>The answer is larger than an update feed can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing came from the server for %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 and no page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Vantrell is a simple application to help teachers play bingo with their students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are three simple steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1.  Select the number of students using the up/down Class Size control (the range is 25 to 99).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  2.  Click on the &quot;Prepare List&quot; button to generate several sets of bingo numbers.  To print this information, click &quot;Make Screenshot&quot; from the menu bar and select &quot;Do It Now&quot;.  A screenshot titled &quot;Vantrell Numbers.jpg&quot; will be placed on the desktop and then opened in Preview, ready for printing.  The teacher can use this printout to call the Bingo numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  3.  Select the number of Bingo Cards (four unique cards per sheet) from the &quot;Batch Size&quot; menu bar and select &quot;Print Bingo Card Batch&quot; from the File menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To call the numbers on the screen or a projector instead, select &quot;Bingo Caller&quot; from the File menu bar.  Press the space bar to call the next number and Backspace to take the last call back.  Press F11 to fill the screen for the class to see, and Escape to return.  The game is kept, even when the computer is switched off, and goes on where it stopped the next time the Bingo Caller is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrell settings are saved between sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application icon artwork by the Vantrell team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrell Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help text could not be printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>1 Bingo Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Bingo Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Bingo Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Bingo Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Bingo Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Bingo Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Bingo Card Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo Caller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Numbers Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do It Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>A call list can be made for a class size from %1 to %2; the class size is now %3. Set it with the arrows (%4 to %5).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumbersPage</name>
    <message>
        <source>This page shows scrambled Bingo Numbers for a Class of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Bingo cards can be printed only for a class size from %1 to %2; the class size is now %3. Set the class size in the main window and print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A batch of bingo cards must have at least 1 sheet; the batch size is now %1. Choose a batch size in the &quot;Batch Size&quot; menu and print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bingo cards could not be printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start the job.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpDownArrows</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Class Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Tovek</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <source>Bingo Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrell Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers page could not be printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers page could not be saved as &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop folder is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop folder &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefModule</name>
    <message>
        <source>Vantrell could not save its settings. The class size and batch size you chose will not be kept for the next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the file, the reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no preferences folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page that came (HTTP status %1) holds no update feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
