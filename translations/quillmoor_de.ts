<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MoveListWords</name>
    <message>
        <source> (not moved: %1)</source>
        <translation> (nicht verschoben: %1)</translation>
    </message>
    <message>
        <source> (not put back: %1)</source>
        <translation> (nicht zurückgelegt: %1)</translation>
    </message>
    <message>
        <source>a file of that name is already there</source>
        <translation>dort liegt schon eine Datei dieses Namens</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>ihr Ordner fehlt</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>das Laufwerk ist nicht bereit</translation>
    </message>
    <message>
        <source>several files have that name in other letter cases</source>
        <translation>mehrere Dateien tragen diesen Namen in anderer Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>the name is not allowed</source>
        <translation>der Name ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the name is too long for the drive</source>
        <translation>der Name ist für das Laufwerk zu lang</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the move failed</source>
        <translation>das Verschieben schlug fehl</translation>
    </message>
    <message>
        <source>it is no longer where GO put it</source>
        <translation>sie liegt nicht mehr, wo LOS sie hingelegt hat</translation>
    </message>
    <message>
        <source>its old name is taken</source>
        <translation>ihr alter Name ist vergeben</translation>
    </message>
    <message>
        <source>its directory is missing</source>
        <translation>ihr Verzeichnis fehlt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>no program opens files of the type %1</source>
        <translation>kein Programm öffnet Dateien vom Typ %1</translation>
    </message>
    <message>
        <source>no program opens files here, as xdg-open is not installed</source>
        <translation>hier öffnet kein Programm Dateien, da xdg-open nicht installiert ist</translation>
    </message>
    <message>
        <source>the desktop could not start a program for it</source>
        <translation>die Arbeitsumgebung konnte kein Programm dafür starten</translation>
    </message>
</context>
<context>
    <name>UndoFaultWords</name>
    <message>
        <source>its directory has no place on the host</source>
        <translation>das Verzeichnis hat keinen Ort auf dem Rechner</translation>
    </message>
    <message>
        <source>the state folder is read-only</source>
        <translation>der Zustandsordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk of the state folder is full</source>
        <translation>der Datenträger des Zustandsordners ist voll</translation>
    </message>
    <message>
        <source>the state folder is not a directory</source>
        <translation>der Zustandsordner ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>the state folder belongs to another user</source>
        <translation>der Zustandsordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>a file it moved is missing from its record</source>
        <translation>eine verschobene Datei fehlt in der Aufzeichnung</translation>
    </message>
    <message>
        <source>there is no GO to undo</source>
        <translation>es gibt kein LOS zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>its directory %1 is on no drive</source>
        <translation>das Verzeichnis %1 liegt auf keinem Laufwerk</translation>
    </message>
    <message>
        <source>the state folder cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the fault, shown as it gives it.</extracomment>
        <translation>der Zustandsordner kann nicht beschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>WindowWords</name>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>testing: %1 would move into %2</source>
        <translation>Test: %1 kämen in %2</translation>
    </message>
    <message>
        <source>%1 moved into %2</source>
        <translation>%1 in %2 verschoben</translation>
    </message>
    <message>
        <source>, %1 not moved</source>
        <translation>, %1 nicht verschoben</translation>
    </message>
    <message>
        <source>, cannot be undone: %1</source>
        <translation>, nicht rückgängig zu machen: %1</translation>
    </message>
    <message>
        <source>put back %1 files</source>
        <translation>%1 Dateien zurückgelegt</translation>
    </message>
    <message>
        <source>, %1 not put back</source>
        <translation>, %1 nicht zurückgelegt</translation>
    </message>
    <message>
        <source>cannot undo: %1</source>
        <translation>Rückgängig nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::MainWindow</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Move List…</source>
        <translation>Verschiebeliste &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quillmoor</source>
        <translation>Ü&amp;ber Quillmoor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&apos;Quillmoor moves &apos;yyyy-MM-dd HHmm&apos;.txt&apos;</source>
        <extracomment>The suggested file name, a date and time format: words in quotes stay as they are.</extracomment>
        <translation>&apos;Quillmoor-Verschiebungen &apos;yyyy-MM-dd HHmm&apos;.txt&apos;</translation>
    </message>
    <message>
        <source>Save Move List</source>
        <translation>Verschiebeliste speichern</translation>
    </message>
    <message>
        <source>The move list could not be saved in %1: %2</source>
        <translation>Die Verschiebeliste ließ sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Über Quillmoor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmoor %1&lt;/h3&gt;&lt;p&gt;Moves pictures whose names end in a number into one folder for each name.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmoor %1&lt;/h3&gt;&lt;p&gt;Verschiebt Bilder, deren Namen auf eine Zahl enden, in einen Ordner je Name.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>quillmoor::frmMain</name>
    <message>
        <source>Working...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Start Drive/Directory set to %1 (default).</source>
        <translation>Startlaufwerk und -verzeichnis auf %1 gesetzt (Vorgabe).</translation>
    </message>
    <message>
        <source>&amp;Undo GO in %1 (%2 files)</source>
        <translation>LOS in %1 &amp;rückgängig machen (%2 Dateien)</translation>
    </message>
    <message>
        <source>&amp;GO!</source>
        <translation>&amp;LOS!</translation>
    </message>
    <message>
        <source>&amp;Uppercase 1st Letter, rest lowercase </source>
        <translation>&amp;Erster Buchstabe groß, Rest klein </translation>
    </message>
    <message>
        <source>Moved Files:</source>
        <translation>Verschoben:</translation>
    </message>
    <message>
        <source>Min # of files req. to make dirs:</source>
        <translation>Mind. Dateizahl für neue Ordner:</translation>
    </message>
    <message>
        <source>&amp;Refresh File List</source>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>No. of files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Just &amp;testing!</source>
        <translation>Nur &amp;testen!</translation>
    </message>
    <message>
        <source>Uppercase first letter, rest lowercase</source>
        <translation>Erster Buchstabe groß, Rest klein</translation>
    </message>
    <message>
        <source>Moved files</source>
        <translation>Verschobene Dateien</translation>
    </message>
    <message>
        <source>Minimum number of files to make a directory</source>
        <translation>Mindestzahl an Dateien für ein Verzeichnis</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Refresh file list</source>
        <translation>Dateiliste neu einlesen</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Number of picture files</source>
        <translation>Anzahl der Bilddateien</translation>
    </message>
    <message>
        <source>Just testing</source>
        <translation>Nur testen</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>IncOrReturnRootCount called with neither I nor R!</source>
        <translation>IncOrReturnRootCount weder mit I noch mit R aufgerufen!</translation>
    </message>
</context>
</TS>
