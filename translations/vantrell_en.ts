<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CallerWindow</name>
    <message numerus="yes">
        <source>All %n numbers have been called.</source>
        <translation>
            <numerusform>All %n numbers have been called.</numerusform>
            <numerusform>All %n numbers have been called.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Start a new game? The %n numbers called so far will be cleared.</source>
        <translation>
            <numerusform>Start a new game? The %n number called so far will be cleared.</numerusform>
            <numerusform>Start a new game? The %n numbers called so far will be cleared.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n answers have been called.</source>
        <translation>
            <numerusform>The only answer has been called.</numerusform>
            <numerusform>All %n answers have been called.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Start a new game? The %n calls made so far will be cleared.</source>
        <translation>
            <numerusform>Start a new game? The call made so far will be cleared.</numerusform>
            <numerusform>Start a new game? The %n calls made so far will be cleared.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message numerus="yes">
        <source>Not yet: %n numbers are still to come.</source>
        <translation>
            <numerusform>Not yet: %n number is still to come.</numerusform>
            <numerusform>Not yet: %n numbers are still to come.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not yet: %n answers are still to come.</source>
        <translation>
            <numerusform>Not yet: %n answer is still to come.</numerusform>
            <numerusform>Not yet: %n answers are still to come.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedTransfer</name>
    <message numerus="yes">
        <source>Nothing came from the server for %n seconds.</source>
        <translation>
            <numerusform>Nothing came from the server for %n second.</numerusform>
            <numerusform>Nothing came from the server for %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameCardCheck</name>
    <message numerus="yes">
        <source>Of cards 1 to %1 of print job %2, %n hold &quot;%3&quot;:</source>
        <translation>
            <numerusform>Of cards 1 to %1 of print job %2, %n holds &quot;%3&quot;:</numerusform>
            <numerusform>Of cards 1 to %1 of print job %2, %n hold &quot;%3&quot;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
