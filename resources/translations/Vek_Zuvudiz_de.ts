<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbountDialog</name>
    <message>
        <source>&lt;b&gt;&lt;font color = #aa0000&gt;Vek Personal Radired Plan&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color = #aa0000&gt;Vek Personal Radired Plan&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.vekplan.org/&quot;&gt;https://www.vekplan.org/&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.vekplan.org/&quot;&gt;https://www.vekplan.org/&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color = #aa0000&gt;Vek Personal Radired Plan  %1&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font color = #aa0000&gt;Vek Personal Radired Plan  %1&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Built on %1 with Qt %2.

Copyright (C) 2010-%3 the Vek Personal Radired Plan authors.

Vek Personal Radired Plan keeps the books of a person or a household: cash, bank and card accounts, income and expenses, loans and reports.
</source>
        <translation>Erstellt am %1 mit Qt %2.

Copyright (C) 2010-%3 die Autoren von Vek Personal Radired Plan.

Vek Personal Radired Plan führt die Bücher einer Person oder eines Haushalts: Bargeld-, Bank- und Kartenkonten, Einnahmen und Ausgaben, Darlehen und Berichte.
</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Verification of account</source>
        <translation>Kontoabgleich</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Current Balance  0</source>
        <translation>Aktueller Saldo  0</translation>
    </message>
    <message>
        <source>Available Balance</source>
        <translation>Tatsächlicher Saldo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do not adjust the Debit and Credit Account</source>
        <translation>Darlehen/Kredit-Konten werden nicht abgeglichen</translation>
    </message>
    <message>
        <source>Current Balance  %1</source>
        <translation>Aktueller Saldo  %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
The available balance is empty!</source>
        <translation>
Der tatsächliche Saldo ist leer!</translation>
    </message>
    <message>
        <source>
Must specify the account!</source>
        <translation>
Sie müssen ein Konto angeben!</translation>
    </message>
    <message>
        <source>Balance Adjustment</source>
        <translation>Saldokorrektur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Difference as receipts and payments&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Die Differenz wird als Einnahme oder Ausgabe gebucht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>Bankname</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bankanschrift</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Image format must be PNG, size must be 1:1.</source>
        <translation>Das Bild muss im PNG-Format und quadratisch (1:1) sein.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Organization Logo</source>
        <translation>Logo der Bank</translation>
    </message>
    <message>
        <source>Logo file(*.png)</source>
        <translation>Logo-Datei(*.png)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
Bank Name input field is empty!</source>
        <translation>
Das Feld Bankname ist leer!</translation>
    </message>
    <message>
        <source>
Bank address input field is empty!</source>
        <translation>
Das Feld Bankanschrift ist leer!</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>no amount</source>
        <translation>kein Betrag</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than two decimals</source>
        <translation>%1 „%2“ hat mehr als zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is larger than the book holds exactly</source>
        <translation>%1 „%2“ ist größer, als das Buch genau halten kann</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an amount</source>
        <translation>%1 „%2“ ist kein Betrag</translation>
    </message>
    <message>
        <source>The file is neither a bank statement (CSV, OFX, QIF) nor the program&apos;s own text format.</source>
        <translation>Die Datei ist weder ein Kontoauszug (CSV, OFX, QIF) noch im eigenen Textformat des Programms.</translation>
    </message>
    <message>
        <source>The book cannot be read: %1</source>
        <translation>Das Buch kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The book has no account &quot;%1&quot;.</source>
        <translation>Das Buch hat kein Konto „%1“.</translation>
    </message>
    <message>
        <source>Records cannot be imported into the account &quot;%1&quot;.</source>
        <translation>In das Konto „%1“ können keine Buchungen importiert werden.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Konto „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>the amount is larger than the book holds exactly</source>
        <translation>der Betrag ist größer, als das Buch genau halten kann</translation>
    </message>
    <message>
        <source>the book has no category for rows without one</source>
        <translation>das Buch hat keine Kategorie für Zeilen ohne Kategorie</translation>
    </message>
    <message>
        <source>the book has no category &quot;%1&quot;</source>
        <translation>das Buch hat keine Kategorie „%1“</translation>
    </message>
    <message>
        <source>Import of %1 records</source>
        <translation>Import von %1 Buchungen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>the book could not be written</source>
        <translation>das Buch konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Choose the columns of the date, the amount (or debit and credit) and the payee.</source>
        <translation>Wählen Sie die Spalten für Datum, Betrag (oder Soll und Haben) und Empfänger.</translation>
    </message>
    <message>
        <source>The dates of the file are in none of the forms the import knows.</source>
        <translation>Die Datumsangaben der Datei haben keine der Formen, die der Import kennt.</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not of the form %2</source>
        <translation>das Datum „%1“ hat nicht die Form %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file holds no bank statement the import can read.</source>
        <translation>Die Datei enthält keinen Kontoauszug, den der Import lesen kann.</translation>
    </message>
    <message>
        <source>The file holds no bank, cash or credit-card transactions.</source>
        <translation>Die Datei enthält keine Bank-, Bargeld- oder Kreditkartenumsätze.</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>das Datum „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Teilbetrag</translation>
    </message>
    <message>
        <source>the splits add up to %1, not to the total %2</source>
        <translation>die Teilbeträge ergeben zusammen %1, nicht die Summe %2</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text; the file is not imported</source>
        <translation>Zeile %1 ist kein UTF-8-Text; die Datei wird nicht importiert</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 Felder statt 48</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</source>
        <translation>Datum „%1“ ist kein Zeitstempel der Form yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the line could not be read</source>
        <translation>die Zeile konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>The backup folder %1 cannot be created.</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Die Sicherung %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: the finished copy cannot be renamed.</source>
        <translation>Die Sicherung %1 konnte nicht geschrieben werden: Die fertige Kopie kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>The book %1 could not be copied to %2.</source>
        <translation>Das Buch %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The book %1 is not open.</source>
        <translation>Das Buch %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1: the file does not exist</source>
        <translation>%1: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Das Buch %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: the file is not a book</source>
        <translation>%1: Die Datei ist kein Buch</translation>
    </message>
    <message>
        <source>The backup %1 does not pass the check: %2</source>
        <translation>Die Sicherung %1 besteht die Prüfung nicht: %2</translation>
    </message>
    <message>
        <source>Nothing was restored. %1</source>
        <translation>Es wurde nichts wiederhergestellt. %1</translation>
    </message>
    <message>
        <source>Nothing was restored: the current book could not be saved first. %1</source>
        <translation>Es wurde nichts wiederhergestellt: Das aktuelle Buch konnte vorher nicht gesichert werden. %1</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was restored: the book %1 cannot be written.</source>
        <translation>Es wurde nichts wiederhergestellt: Das Buch %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Nothing was restored: the copy to %1 failed.</source>
        <translation>Es wurde nichts wiederhergestellt: Das Kopieren nach %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher frei</translation>
    </message>
    <message>
        <source>the book is busy</source>
        <translation>das Buch ist belegt</translation>
    </message>
    <message>
        <source>the backup file could not be closed</source>
        <translation>die Sicherungsdatei konnte nicht geschlossen werden</translation>
    </message>
</context>
<context>
    <name>BookLock</name>
    <message>
        <source>an unknown process</source>
        <translation>einem unbekannten Prozess</translation>
    </message>
    <message>
        <source>process %1 (%2) on %3</source>
        <translation>Prozess %1 (%2) auf %3</translation>
    </message>
    <message>
        <source>The book %1 is open in %2.</source>
        <translation>Das Buch %1 ist geöffnet in %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created: no permission.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: keine Berechtigung.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>BookSafety</name>
    <message>
        <source>%1: the file does not exist</source>
        <translation>%1: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <translation>%1: keine Datei</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>%1: the file cannot be read</source>
        <translation>%1: Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the book is busy: %1</source>
        <translation>das Buch ist belegt: %1</translation>
    </message>
    <message>
        <source>%1: a change was interrupted; opening the book in the program completes its recovery</source>
        <translation>%1: Eine Änderung wurde unterbrochen; das Öffnen des Buchs im Programm schließt die Wiederherstellung ab</translation>
    </message>
    <message>
        <source>table %1 row %2: no row %3 for its foreign key</source>
        <translation>Tabelle %1 Zeile %2: keine Zeile %3 für ihren Fremdschlüssel</translation>
    </message>
    <message>
        <source>%1: the file is not a book</source>
        <translation>%1: Die Datei ist kein Buch</translation>
    </message>
</context>
<context>
    <name>BookSession</name>
    <message>
        <source> [read-only]</source>
        <translation> [schreibgeschützt]</translation>
    </message>
    <message>
        <source>%1

Only one program at a time may change a book. Open it read-only?</source>
        <translation>%1

Nur ein Programm zur Zeit darf ein Buch ändern. Schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>%1

The book cannot be changed. Open it read-only?</source>
        <translation>%1

Das Buch kann nicht geändert werden. Schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>Book in use</source>
        <translation>Buch in Gebrauch</translation>
    </message>
    <message>
        <source>The book %1 or its folder cannot be written. Open it read-only?</source>
        <translation>Das Buch %1 oder sein Ordner kann nicht geschrieben werden. Schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>The book %1 is busy in another program; try again in a moment.
%2</source>
        <translation>Das Buch %1 ist in einem anderen Programm belegt; versuchen Sie es gleich noch einmal.
%2</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2

Restore the newest backup that passes the check (Yes), open the book read-only (No), or cancel?</source>
        <translation>Das Buch %1 hat die Integritätsprüfung nicht bestanden:
%2

Die neueste Sicherung wiederherstellen, die die Prüfung besteht (Ja), das Buch schreibgeschützt öffnen (Nein) oder abbrechen?</translation>
    </message>
    <message>
        <source>Check Book</source>
        <translation>Buch prüfen</translation>
    </message>
    <message>
        <source>No backup before the first change: %1</source>
        <translation>Keine Sicherung vor der ersten Änderung: %1</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation>Die Sicherung von %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>There is no backup of %1 that passes the check.</source>
        <translation>Es gibt keine Sicherung von %1, die die Prüfung besteht.</translation>
    </message>
    <message>
        <source>The book %1 is open read-only: nothing can be changed.</source>
        <translation>Das Buch %1 ist schreibgeschützt geöffnet: Es kann nichts geändert werden.</translation>
    </message>
    <message>
        <source>Read-only book</source>
        <translation>Schreibgeschütztes Buch</translation>
    </message>
    <message>
        <source>the folder %1 does not exist (a drive or folder that is missing).</source>
        <translation>der Ordner %1 existiert nicht (ein fehlendes Laufwerk oder ein fehlender Ordner).</translation>
    </message>
    <message>
        <source>it is a folder, not a book file.</source>
        <translation>es ist ein Ordner, keine Buchdatei.</translation>
    </message>
    <message>
        <source>the file can not be read (no permission).</source>
        <translation>die Datei kann nicht gelesen werden (keine Berechtigung).</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2

Nothing was changed in it. Restore the newest backup that passes the check (Yes), or keep the book open read-only (No)?</source>
        <translation>Das Buch %1 hat die Integritätsprüfung nicht bestanden:
%2

Es wurde nichts darin geändert. Die neueste Sicherung wiederherstellen, die die Prüfung besteht (Ja), oder das Buch schreibgeschützt geöffnet lassen (Nein)?</translation>
    </message>
    <message>
        <source>Checking the book %1 in the background; changes wait until the check has passed.</source>
        <translation>Das Buch %1 wird im Hintergrund geprüft; Änderungen warten, bis die Prüfung bestanden ist.</translation>
    </message>
    <message>
        <source>The book %1 is busy in another program; its check runs again.</source>
        <translation>Das Buch %1 ist in einem anderen Programm beschäftigt; die Prüfung läuft erneut.</translation>
    </message>
    <message>
        <source>The book %1 passed the integrity check.</source>
        <translation>Das Buch %1 hat die Integritätsprüfung bestanden.</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check: %2</source>
        <translation>Das Buch %1 hat die Integritätsprüfung nicht bestanden: %2</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check; nothing is written to it.</source>
        <translation>Das Buch %1 hat die Integritätsprüfung nicht bestanden; es wird nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>The book is still being checked; the change follows when the check has passed...</source>
        <translation>Das Buch wird noch geprüft; die Änderung folgt, sobald die Prüfung bestanden ist...</translation>
    </message>
</context>
<context>
    <name>BudgetDialog</name>
    <message>
        <source>Empty budget cells</source>
        <translation>Budgetzellen leeren</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Same every month</source>
        <translation>Jeden Monat &amp;gleich</translation>
    </message>
    <message>
        <source>&amp;Copy last year&apos;s actuals</source>
        <translation>Ist-Werte des &amp;Vorjahres übernehmen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Type an amount into a cell; Tab moves right, Enter down, Delete empties a cell. Grey figures follow from others: a group&apos;s sum of its members, or a year&apos;s amount spread over its months. Every change is saved at once and can be undone.</source>
        <translation>Geben Sie einen Betrag in eine Zelle ein; Tab geht nach rechts, Enter nach unten, Delete leert eine Zelle. Graue Zahlen ergeben sich aus anderen: die Summe einer Gruppe aus ihren Mitgliedern oder ein auf die Monate verteilter Jahresbetrag. Jede Änderung wird sofort gespeichert und kann rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1, year</source>
        <translation>%1, Jahr</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>
The budget could not be saved: %1</source>
        <translation>
Das Budget konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Same every month</source>
        <translation>Jeden Monat gleich</translation>
    </message>
    <message>
        <source>
Choose a category&apos;s month first.</source>
        <translation>
Wählen Sie zuerst einen Monat einer Kategorie.</translation>
    </message>
    <message>
        <source>
The chosen cells hold no budget yet.</source>
        <translation>
Die gewählten Zellen enthalten noch kein Budget.</translation>
    </message>
    <message>
        <source>Same budget every month</source>
        <translation>Gleiches Budget jeden Monat</translation>
    </message>
    <message>
        <source>Copy last year&apos;s actuals</source>
        <translation>Ist-Werte des Vorjahres übernehmen</translation>
    </message>
    <message>
        <source>
There is no income or expense in %1 to copy.</source>
        <translation>
In %1 gibt es keine Einnahmen oder Ausgaben zum Übernehmen.</translation>
    </message>
    <message>
        <source>
Replace the budget of each category used in %1 with its actual figures?</source>
        <translation>
Das Budget jeder in %1 verwendeten Kategorie durch ihre Ist-Werte ersetzen?</translation>
    </message>
    <message>
        <source>Budget %1 from the actuals of %2</source>
        <translation>Budget %1 aus den Ist-Werten von %2</translation>
    </message>
</context>
<context>
    <name>BudgetReport</name>
    <message>
        <source>Budgeted</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Budget %1</source>
        <translation>Budget %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Total expense</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Einnahmen gesamt</translation>
    </message>
    <message>
        <source>Accounts: %1</source>
        <translation>Konten: %1</translation>
    </message>
    <message>
        <source>Left out (another currency): %1</source>
        <translation>Ausgelassen (andere Währung): %1</translation>
    </message>
    <message>
        <source>Marked red: spent more than budgeted.</source>
        <translation>Rot markiert: mehr ausgegeben als geplant.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>BudgetStore</name>
    <message>
        <source>the book could not be written</source>
        <translation>das Buch konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the book could not be read</source>
        <translation>das Buch konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the book holds an account named %1, so it can keep no budget</source>
        <translation>das Buch enthält ein Konto namens %1, daher kann es kein Budget führen</translation>
    </message>
    <message>
        <source>Budget %1 of %2, %3</source>
        <translation>Budget %1 für %2 %3</translation>
    </message>
    <message>
        <source>Budget %1 for %2</source>
        <translation>Budget %1 für %2</translation>
    </message>
    <message>
        <source>Remove budget %1 for %2</source>
        <translation>Budget %1 für %2 entfernen</translation>
    </message>
</context>
<context>
    <name>CategoryPicker</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (income)</source>
        <translation>%1 (Einnahme)</translation>
    </message>
    <message>
        <source>%1 (expense)</source>
        <translation>%1 (Ausgabe)</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Expenses by category</source>
        <translation>Ausgaben nach Kategorie</translation>
    </message>
    <message>
        <source>Income and expenses per month</source>
        <translation>Einnahmen und Ausgaben pro Monat</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Reinvermögen</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Save Chart...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>Nothing to chart yet.
Add income and expense records, then choose the year and press Statistics on the Report tab.</source>
        <translation>Noch nichts darzustellen.
Erfassen Sie Einnahmen und Ausgaben, wählen Sie dann das Jahr und drücken Sie auf der Registerkarte Bericht auf Statistik.</translation>
    </message>
    <message>
        <source>No expenses in %1.</source>
        <translation>Keine Ausgaben in %1.</translation>
    </message>
    <message>
        <source>No income or expenses in %1.</source>
        <translation>Keine Einnahmen oder Ausgaben in %1.</translation>
    </message>
    <message>
        <source>No month of %1 has ended yet.</source>
        <translation>Noch kein Monat von %1 ist zu Ende.</translation>
    </message>
    <message>
        <source>Expenses by category, %1</source>
        <translation>Ausgaben nach Kategorie, %1</translation>
    </message>
    <message>
        <source>%1: expenses, %2</source>
        <translation>%1: Ausgaben, %2</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Net %1: %2</source>
        <translation>Saldo %1: %2</translation>
    </message>
    <message>
        <source>Income and expenses per month, %1</source>
        <translation>Einnahmen und Ausgaben pro Monat, %1</translation>
    </message>
    <message>
        <source>Net worth at each month end, %1</source>
        <translation>Reinvermögen am Ende jedes Monats, %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Budget and actual expenses</source>
        <translation>Budget und tatsächliche Ausgaben</translation>
    </message>
    <message>
        <source>No budget report shown yet.
Choose Budget &gt; Budget Report.</source>
        <translation>Noch kein Budgetbericht angezeigt.
Wählen Sie Budget &gt; Budgetbericht.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Budget and actual expenses per month, %1</source>
        <translation>Budget und tatsächliche Ausgaben pro Monat, %1</translation>
    </message>
</context>
<context>
    <name>ChartSeries</name>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>ConfirmByName</name>
    <message>
        <source>Type the name of the account, %1, to confirm:</source>
        <translation>Geben Sie zur Bestätigung den Namen des Kontos ein, %1:</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Item</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Exchange</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>into</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Currencies:</source>
        <translation>Währungen:</translation>
    </message>
    <message>
        <source>Exchange Rate:</source>
        <translation>Wechselkurs:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Exchange Rate: nothing was entered.</source>
        <translation>Wechselkurs: Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Exchange Rate: enter a plain number such as 1.085 (digits and a point).</source>
        <translation>Wechselkurs: Geben Sie eine einfache Zahl wie 1.085 ein (Ziffern und ein Punkt).</translation>
    </message>
    <message>
        <source>Exchange Rate: the rate must be greater than zero.</source>
        <translation>Wechselkurs: Der Kurs muss größer als null sein.</translation>
    </message>
    <message>
        <source>Exchange Rate: the rate is at most 1,000,000.</source>
        <translation>Wechselkurs: Der Kurs beträgt höchstens 1.000.000.</translation>
    </message>
    <message>
        <source>Exchange Rate: a rate has at most six decimals.</source>
        <translation>Wechselkurs: Ein Kurs hat höchstens sechs Nachkommastellen.</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Units of %1 for one unit of %2</source>
        <translation>Einheiten %1 für eine Einheit %2</translation>
    </message>
    <message>
        <source>Choose two different currencies.</source>
        <translation>Wählen Sie zwei verschiedene Währungen.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The account name is empty.</source>
        <translation>Der Kontoname ist leer.</translation>
    </message>
    <message>
        <source>The account name can not start with a digit.</source>
        <translation>Der Kontoname darf nicht mit einer Ziffer beginnen.</translation>
    </message>
    <message>
        <source>The account name is reserved for the book itself.</source>
        <translation>Dieser Kontoname ist für das Haushaltsbuch selbst reserviert.</translation>
    </message>
    <message>
        <source>An account or table of that name already exists.</source>
        <translation>Ein Konto oder eine Tabelle mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>New Account command failedd:%1</source>
        <translation>Anlegen des Kontos fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Rename the data sheet did not complete</source>
        <translation>Umbenennen der Kontotabelle nicht abgeschlossen</translation>
    </message>
    <message>
        <source>account properties  update command failedd:%1</source>
        <translation>Aktualisieren der Kontoeigenschaften fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Rename the data sheet was completed but did not update the account properties of the corresponding account name</source>
        <translation>Kontotabelle umbenannt, die Kontoeigenschaften zu diesem Kontonamen wurden aber nicht aktualisiert</translation>
    </message>
    <message>
        <source>Rename the data sheet to complete and update the account properties  of the corresponding account name</source>
        <translation>Kontotabelle umbenannt und Kontoeigenschaften zu diesem Kontonamen aktualisiert</translation>
    </message>
    <message>
        <source>account name is NULL</source>
        <translation>Kontoname ist leer</translation>
    </message>
    <message>
        <source>dected account is exist command failed:%1</source>
        <translation>Prüfen, ob das Konto existiert, fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>%1 account no exist</source>
        <translation>Konto %1 existiert nicht</translation>
    </message>
    <message>
        <source>get account ID command failed:%1</source>
        <translation>Abfragen der Konto-ID fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>get account last ID command failed:%1</source>
        <translation>Abfragen der letzten Konto-ID fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>get account owner ID error--&gt;: %1</source>
        <translation>Fehler beim Abfragen der Kontoinhaber-ID--&gt;: %1</translation>
    </message>
    <message>
        <source>get account owner error--&gt;: %1</source>
        <translation>Fehler beim Abfragen des Kontoinhabers--&gt;: %1</translation>
    </message>
    <message>
        <source>Get account attribute information failedd:%1</source>
        <translation>Lesen der Kontoeigenschaften fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>failedd to obtain property</source>
        <translation>Kontoeigenschaften konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Books attribute update command failedd:%1</source>
        <translation>Aktualisieren der Eigenschaften im Haushaltsbuch fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>account:%1 error:%2</source>
        <translation>Konto:%1 Fehler:%2</translation>
    </message>
    <message>
        <source>no such account</source>
        <translation>Konto nicht vorhanden</translation>
    </message>
    <message>
        <source>account :%1 bal:%2</source>
        <translation>Konto :%1 Saldo:%2</translation>
    </message>
    <message>
        <source>Account the balance of the property and the last date of update failedd</source>
        <translation>Aktualisieren von Saldo und letztem Buchungsdatum in den Kontoeigenschaften fehlgeschlagen</translation>
    </message>
    <message>
        <source>Add a category of income type failedd:%1</source>
        <translation>Hinzufügen einer Einnahmenkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category of income type of insert record failedd:%1</source>
        <translation>Einfügen der Einnahmenkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure failedd:%1</source>
        <translation>Hinzufügen einer Ausgabenkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure item ID of income after the move failedd:%1</source>
        <translation>Hinzufügen einer Ausgabenkategorie: Verschieben der Einnahmenkategorien fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure insert record failedd:%1</source>
        <translation>Einfügen der Ausgabenkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category subordinate type failedd:%1</source>
        <translation>Hinzufügen einer Unterkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Add a category subordinate type of insert records failedd:%1</source>
        <translation>Einfügen der Unterkategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Repair category information failedd:%1</source>
        <translation>Ändern der Kategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Update categories failedd:%1</source>
        <translation>Aktualisieren der Kategorien fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Access to categories of information failedd:%1</source>
        <translation>Lesen der Kategoriedaten fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Get category name failedd:%1</source>
        <translation>Lesen des Kategorienamens fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Remove category failedd:%1</source>
        <translation>Löschen der Kategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>get category id list error: %1</source>
        <translation>Fehler beim Lesen der Kategorie-IDs: %1</translation>
    </message>
    <message>
        <source>category id,heri,type get error:--&gt;</source>
        <translation>Fehler beim Lesen von Kategorie-ID, Hierarchie und Art:--&gt;</translation>
    </message>
    <message>
        <source>get all Category error:: %1 </source>
        <translation>Fehler beim Lesen aller Kategorien:: %1 </translation>
    </message>
    <message>
        <source>get Category error: %1 </source>
        <translation>Fehler beim Lesen der Kategorie: %1 </translation>
    </message>
    <message>
        <source>you have sucees link lib!</source>
        <translation>Verbindung zur Datenbank hergestellt!</translation>
    </message>
    <message>
        <source>New staff records command failedd:%1</source>
        <translation>Anlegen der Person fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Modify the personnel records of instruction failedd:%1</source>
        <translation>Ändern der Person fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>delete personnel record command failed:%1</source>
        <translation>Löschen der Person fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Back to personnel information failedd:%1</source>
        <translation>Lesen der Personendaten fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>New Banking Directive record instruction failedd:%1</source>
        <translation>Anlegen der Bank fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Modify the Banking Directive record instruction failedd:%1</source>
        <translation>Ändern der Bank fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>delete bank record command failed:%1</source>
        <translation>Löschen der Bank fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Back to bank information recording instruction command failedd:%1</source>
        <translation>Lesen der Bankdaten fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>get logo ID error: %1 </source>
        <translation>Fehler beim Lesen der Logo-ID: %1 </translation>
    </message>
    <message>
        <source>insert logo error: %1 </source>
        <translation>Fehler beim Einfügen des Logos: %1 </translation>
    </message>
    <message>
        <source>modify logo error: %1 </source>
        <translation>Fehler beim Ändern des Logos: %1 </translation>
    </message>
    <message>
        <source>Insert record failedd:%1</source>
        <translation>Einfügen der Buchung fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>How To Buy Get ID command failedd:%1</source>
        <translation>Lesen der ID des Einkaufsbelegs fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Purchase method in the table insert records command failedd:%1</source>
        <translation>Einfügen des Einkaufsbelegs fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Credit card to obtain ID command failedd:%1</source>
        <translation>Lesen der ID des Kartenbelegs fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Credit card records in the table insert command failedd:%1</source>
        <translation>Einfügen des Kartenbelegs fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Account property to obtain ID command failedd:%1</source>
        <translation>Lesen der ID der Kontoeigenschaften fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Account attribute table to insert records command failedd:%1</source>
        <translation>Einfügen der Kontoeigenschaften fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Insert Record function, the parameters of the content is less than zero ...</source>
        <translation>Datensatz einfügen: keine Felder übergeben ...</translation>
    </message>
    <message>
        <source>current account:%1update %2 record failed</source>
        <translation>Aktuelles Konto:%1 Ändern von Datensatz %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>account update record failed:%1</source>
        <translation>Ändern des Datensatzes fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Vek_PurchaseType Update faiile:%1</source>
        <translation>Vek_PurchaseType: Aktualisieren fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Vek_SwipeTheCard Update failed:%1</source>
        <translation>Vek_SwipeTheCard: Aktualisieren fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>current account:%1 delete  %2 record failed</source>
        <translation>Aktuelles Konto:%1 Löschen von Datensatz %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>delete record  %1 failed:%2</source>
        <translation>Löschen von Datensatz %1 fehlgeschlagen:%2</translation>
    </message>
    <message>
        <source>dected account is assia buy mode and swipe the card mode error:%1</source>
        <translation>Fehler beim Prüfen der Einkaufs- und Kartenbelege des Kontos:%1</translation>
    </message>
    <message>
        <source>clear record failed:%1</source>
        <translation>Leeren des Kontos fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Insert Record function, the parameters of the content is less than zero ... ...</source>
        <translation>Datensatz einfügen: keine Felder übergeben ... ...</translation>
    </message>
    <message>
        <source>current account:%1 record %2 is linked to %3 record %4, which does not link back: the stale link is ignored and that record is left alone</source>
        <translation>Aktuelles Konto:%1 Datensatz %2 ist mit %3 Datensatz %4 verknüpft, der nicht zurückverweist: die veraltete Verknüpfung wird ignoriert, jener Datensatz bleibt unverändert</translation>
    </message>
    <message>
        <source>read assiang record all information error:%1</source>
        <translation>Fehler beim Lesen der Buchung:%1</translation>
    </message>
    <message>
        <source>read buy assiang ID record information error:%1</source>
        <translation>Fehler beim Lesen der Einkaufsangaben zur Buchung:%1</translation>
    </message>
    <message>
        <source>is ready?</source>
        <translation>bereit?</translation>
    </message>
    <message>
        <source>read swipe the card ID information error:%1</source>
        <translation>Fehler beim Lesen des Kartenbelegs zur Buchung:%1</translation>
    </message>
    <message>
        <source>Transfer function, the parameters of the contents of books is less than zero ... ...</source>
        <translation>Umbuchung: unvollständige Angaben ... ...</translation>
    </message>
    <message>
        <source>In the account can not transfer...</source>
        <translation>Umbuchung innerhalb desselben Kontos nicht möglich...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The account name can not start with &quot;_&quot;: the account tree uses it to mark groups.</source>
        <translation>Der Kontoname darf nicht mit &quot;_&quot; beginnen: Der Kontenbaum kennzeichnet damit Gruppen.</translation>
    </message>
    <message>
        <source>Initial amount of %1 not changed: %2</source>
        <translation>Anfangsbetrag von %1 nicht geändert: %2</translation>
    </message>
    <message>
        <source>the account has no properties.</source>
        <translation>das Konto hat keine Eigenschaften.</translation>
    </message>
    <message>
        <source>a debit and credit account has no initial amount.</source>
        <translation>ein Soll-und-Haben-Konto hat keinen Anfangsbetrag.</translation>
    </message>
    <message>
        <source>the book can not be written.</source>
        <translation>das Buch kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Initial amount command failedd:%1</source>
        <translation>Befehl für den Anfangsbetrag fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>the account&apos;s records can not be read.</source>
        <translation>die Buchungen des Kontos können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the account has no opening record of its own (it was opened from another account or without one); change its opening record in the ledger instead.</source>
        <translation>das Konto hat keine eigene Eröffnungsbuchung (es wurde aus einem anderen Konto oder ohne eine eröffnet); ändern Sie stattdessen seine Eröffnungsbuchung im Kontoblatt.</translation>
    </message>
    <message>
        <source>the opening record can not be written.</source>
        <translation>die Eröffnungsbuchung kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the account properties can not be written.</source>
        <translation>die Kontoeigenschaften können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>account:%1 balance %2 is not a number</source>
        <translation>Konto:%1 Saldo %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>Count the uses of a category failedd:%1</source>
        <translation>Zählen der Verwendungen einer Kategorie fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>Remove category %1 refused: it is a system built-in category</source>
        <translation>Löschen der Kategorie %1 abgelehnt: Sie ist eine eingebaute Systemkategorie</translation>
    </message>
    <message>
        <source>Remove category %1 refused: %2 records and %3 subcategories use it</source>
        <translation>Löschen der Kategorie %1 abgelehnt: %2 Buchungen und %3 Unterkategorien verwenden sie</translation>
    </message>
    <message>
        <source>Count the accounts of a person failedd:%1</source>
        <translation>Zählen der Konten einer Person fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>delete personnel record %1 refused: %2 accounts belong to the person</source>
        <translation>Löschen der Person %1 abgelehnt: %2 Konten gehören der Person</translation>
    </message>
    <message>
        <source>Count the accounts of a bank failedd:%1</source>
        <translation>Zählen der Konten einer Bank fehlgeschlagen:%1</translation>
    </message>
    <message>
        <source>delete bank record %1 refused: %2 accounts use the branch</source>
        <translation>Löschen der Bank %1 abgelehnt: %2 Konten verwenden die Filiale</translation>
    </message>
    <message>
        <source>the amount %1 cannot be held to the cent</source>
        <translation>der Betrag %1 kann nicht centgenau gehalten werden</translation>
    </message>
    <message>
        <source>Transfer amount is refused: %1</source>
        <translation>Überweisungsbetrag abgelehnt: %1</translation>
    </message>
    <message>
        <source>
SQLite&apos;s reason: %1</source>
        <translation>
Grund laut SQLite: %1</translation>
    </message>
    <message>
        <source>read earlier record texts error: %1</source>
        <translation>Fehler beim Lesen früherer Buchungstexte: %1</translation>
    </message>
    <message>
        <source>search sums error:%1</source>
        <translation>Fehler bei den Suchsummen:%1</translation>
    </message>
    <message>
        <source>account:%1 kept balance differs from its records; the records are summed</source>
        <translation>Konto:%1 gespeicherter Saldo weicht von seinen Buchungen ab; die Buchungen werden summiert</translation>
    </message>
</context>
<context>
    <name>FeedbackBox</name>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Problems and suggestions are welcome on the project&apos;s issue tracker.

Please say what you did, what you expected and what happened instead, and attach the diagnostic log, which names each step that failed:
%1

The log may hold account names and amounts: read it before you send it.</source>
        <translation>Probleme und Vorschläge sind im Issue-Tracker des Projekts willkommen.

Bitte schreiben Sie, was Sie getan haben, was Sie erwartet haben und was stattdessen geschah, und hängen Sie das Diagnoseprotokoll an, das jeden fehlgeschlagenen Schritt nennt:
%1

Das Protokoll kann Kontonamen und Beträge enthalten: Lesen Sie es, bevor Sie es senden.</translation>
    </message>
    <message>
        <source>Copy Version and Log Path</source>
        <translation>Version und Protokollpfad kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Version: %1
Qt: %2
Log: %3
</source>
        <translation>Version: %1
Qt: %2
Protokoll: %3
</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
%1: enter a number such as %2.</source>
        <translation>
%1: Geben Sie eine Zahl wie %2 ein.</translation>
    </message>
    <message>
        <source>
%1: enter a number such as %2 or %3.</source>
        <translation>
%1: Geben Sie eine Zahl wie %2 oder %3 ein.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Show All Records</source>
        <translation>Alle Buchungen zeigen</translation>
    </message>
    <message>
        <source>Show the whole account again (Esc)</source>
        <translation>Wieder das ganze Konto zeigen (Esc)</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Buchung</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Buchungen</translation>
    </message>
    <message>
        <source>Filter on: %1 of %2 found; income %3, expense %4</source>
        <translation>Filter aktiv: %1 in %2 gefunden; Einnahmen %3, Ausgaben %4</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The user guide could not be read.</source>
        <translation>Das Benutzerhandbuch konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Already in the account</source>
        <translation>Bereits im Konto</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>This transaction is already in the account; tick it to import it again.</source>
        <translation>Dieser Umsatz ist bereits im Konto; haken Sie ihn an, um ihn erneut zu importieren.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Payee / remark</source>
        <translation>Empfänger / Bemerkung</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>ImportWizard</name>
    <message>
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancelling the import ...</source>
        <translation>Import wird abgebrochen ...</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Zu importierende Datei</translation>
    </message>
    <message>
        <source>A CSV file downloaded from your bank, an OFX or QFX statement, a QIF file, or a book text file. The kind of file is recognised from its content.</source>
        <translation>Eine von Ihrer Bank heruntergeladene CSV-Datei, ein OFX- oder QFX-Kontoauszug, eine QIF-Datei oder eine Buch-Textdatei. Die Art der Datei wird an ihrem Inhalt erkannt.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Choose the file to import.</source>
        <translation>Wählen Sie die zu importierende Datei.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file is none of the kinds the import reads: a CSV file, an OFX or QFX statement, a QIF file or a book text file.</source>
        <translation>Die Datei ist keine der Arten, die der Import liest: eine CSV-Datei, ein OFX- oder QFX-Kontoauszug, eine QIF-Datei oder eine Buch-Textdatei.</translation>
    </message>
    <message>
        <source>A book text file: one record per line, 48 fields separated by &quot;|&quot;.</source>
        <translation>Eine Buch-Textdatei: eine Buchung pro Zeile, 48 durch „|“ getrennte Felder.</translation>
    </message>
    <message>
        <source>A CSV file: you choose which column holds what on the next pages.</source>
        <translation>Eine CSV-Datei: Auf den nächsten Seiten wählen Sie, welche Spalte was enthält.</translation>
    </message>
    <message>
        <source>An OFX or QFX statement.</source>
        <translation>Ein OFX- oder QFX-Kontoauszug.</translation>
    </message>
    <message>
        <source>A QIF file.</source>
        <translation>Eine QIF-Datei.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>The account the transactions of the file are recorded in.</source>
        <translation>Das Konto, in dem die Umsätze der Datei gebucht werden.</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <source>Choose the account the transactions go to.</source>
        <translation>Wählen Sie das Konto, in das die Umsätze gebucht werden.</translation>
    </message>
    <message>
        <source>How the file is written</source>
        <translation>Aufbau der Datei</translation>
    </message>
    <message>
        <source>These settings were guessed from the file; correct them if the columns or the letters do not look right.</source>
        <translation>Diese Einstellungen wurden aus der Datei erraten; korrigieren Sie sie, wenn die Spalten oder die Buchstaben nicht richtig aussehen.</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Windows-1252 (Latin-1)</source>
        <translation>Windows-1252 (Latin-1)</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text throughout. Choose the encoding in which the names read right:</source>
        <translation>Die Datei ist nicht durchgehend UTF-8-Text. Wählen Sie die Kodierung, in der die Namen richtig zu lesen sind:</translation>
    </message>
    <message>
        <source>As UTF-8:</source>
        <translation>Als UTF-8:</translation>
    </message>
    <message>
        <source>As Windows-1252:</source>
        <translation>Als Windows-1252:</translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation>Komma ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation>Semikolon ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>The first row holds the &amp;names of the columns</source>
        <translation>Die erste Zeile enthält die &amp;Namen der Spalten</translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation>&amp;Datumsangaben:</translation>
    </message>
    <message>
        <source>The dates of the file read in more than one way. Choose the one your bank uses: is 03/04 the 3rd of April or the 4th of March?</source>
        <translation>Die Datumsangaben der Datei lassen sich auf mehr als eine Weise lesen. Wählen Sie die, die Ihre Bank verwendet: Ist 03/04 der 3. April oder der 4. März?</translation>
    </message>
    <message>
        <source>Point: 1,234.56</source>
        <translation>Punkt: 1,234.56</translation>
    </message>
    <message>
        <source>Comma: 1.234,56</source>
        <translation>Komma: 1.234,56</translation>
    </message>
    <message>
        <source>Decimal &amp;sign:</source>
        <translation>Dezi&amp;malzeichen:</translation>
    </message>
    <message>
        <source>No form of date reads every date of the file; rows whose date cannot be read will be refused. Choose the form your bank uses.</source>
        <translation>Kein Datumsformat liest alle Datumsangaben der Datei; Zeilen, deren Datum nicht gelesen werden kann, werden abgelehnt. Wählen Sie das Format, das Ihre Bank verwendet.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Tell which column holds the date, the amount and the payee. The first rows of the file are shown below.</source>
        <translation>Geben Sie an, welche Spalte das Datum, den Betrag und den Empfänger enthält. Unten werden die ersten Zeilen der Datei angezeigt.</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>Money &amp;out (debit):</source>
        <translation>Geld&amp;ausgang (Soll):</translation>
    </message>
    <message>
        <source>Money &amp;in (credit):</source>
        <translation>Geld&amp;eingang (Haben):</translation>
    </message>
    <message>
        <source>&amp;Payee / remark:</source>
        <translation>Em&amp;pfänger / Bemerkung:</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>M&amp;emo:</source>
        <translation>&amp;Memo:</translation>
    </message>
    <message>
        <source>One column with the amount (money out negative)</source>
        <translation>Eine Spalte mit dem Betrag (Geldausgang negativ)</translation>
    </message>
    <message>
        <source>Separate columns for money out and money in</source>
        <translation>Getrennte Spalten für Geldausgang und Geldeingang</translation>
    </message>
    <message>
        <source>&amp;Remember these columns for files from this bank, as:</source>
        <translation>Diese Spalten für Dateien dieser Bank me&amp;rken, als:</translation>
    </message>
    <message>
        <source>Choose the column with the date.</source>
        <translation>Wählen Sie die Spalte mit dem Datum.</translation>
    </message>
    <message>
        <source>Choose the column with the amount.</source>
        <translation>Wählen Sie die Spalte mit dem Betrag.</translation>
    </message>
    <message>
        <source>Choose the columns with the money going out and coming in.</source>
        <translation>Wählen Sie die Spalten mit dem ausgehenden und dem eingehenden Geld.</translation>
    </message>
    <message>
        <source>Choose the column with the payee or remark.</source>
        <translation>Wählen Sie die Spalte mit dem Empfänger oder der Bemerkung.</translation>
    </message>
    <message>
        <source>Give the columns a name to remember them by (the bank&apos;s name, for instance).</source>
        <translation>Geben Sie den Spalten einen Namen, unter dem sie gemerkt werden (zum Beispiel den Namen der Bank).</translation>
    </message>
    <message>
        <source>The columns saved as &quot;%1&quot; were chosen for this file.</source>
        <translation>Die unter „%1“ gespeicherten Spalten wurden für diese Datei gewählt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>&amp;Stop reading</source>
        <translation>Lesen &amp;anhalten</translation>
    </message>
    <message>
        <source>&amp;Read again</source>
        <translation>&amp;Erneut lesen</translation>
    </message>
    <message>
        <source>
Line %1 of the file is not UTF-8 text, nothing was imported!
Save the file as UTF-8 text and import it again.</source>
        <translation>
Zeile %1 der Datei ist kein UTF-8-Text, es wurde nichts importiert!
Speichern Sie die Datei als UTF-8-Text und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>
The file cannot be imported: %1</source>
        <translation>
Die Datei kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Reading the file ... %p%</source>
        <translation>Datei wird gelesen ... %p%</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>The file names categories. Those the book does not have are listed here: choose the book&apos;s category each one goes to, or create it.</source>
        <translation>Die Datei nennt Kategorien. Die, die das Buch nicht hat, sind hier aufgeführt: Wählen Sie für jede die Kategorie des Buchs, zu der sie gehört, oder legen Sie sie an.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>In the book</source>
        <translation>Im Buch</translation>
    </message>
    <message>
        <source>Reading the file ...</source>
        <translation>Datei wird gelesen ...</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <translation>Die Datei kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Reading the file was stopped.</source>
        <translation>Das Lesen der Datei wurde angehalten.</translation>
    </message>
    <message>
        <source>Every category of the file is one of the book&apos;s categories.</source>
        <translation>Jede Kategorie der Datei ist eine Kategorie des Buchs.</translation>
    </message>
    <message>
        <source>Categories of the file that the book does not have: %1. Rows left without a category are refused.</source>
        <translation>Kategorien der Datei, die das Buch nicht hat: %1. Zeilen, die ohne Kategorie bleiben, werden abgelehnt.</translation>
    </message>
    <message>
        <source>(none: its rows are refused)</source>
        <translation>(keine: ihre Zeilen werden abgelehnt)</translation>
    </message>
    <message>
        <source>Create &quot;%1&quot; as an income category</source>
        <translation>„%1“ als Einnahmenkategorie anlegen</translation>
    </message>
    <message>
        <source>Create &quot;%1&quot; as an expense category</source>
        <translation>„%1“ als Ausgabenkategorie anlegen</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>
The category &quot;%1&quot; could not be created.</source>
        <translation>
Die Kategorie „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Every row as it will be recorded. Rows in red are refused, with the reason; rows already in the account are not ticked. Untick a row to leave it out (Space ticks and unticks).</source>
        <translation>Jede Zeile so, wie sie gebucht wird. Rote Zeilen werden abgelehnt, mit Angabe des Grundes; Zeilen, die bereits im Konto sind, sind nicht angehakt. Entfernen Sie das Häkchen einer Zeile, um sie auszulassen (die Leertaste setzt und entfernt das Häkchen).</translation>
    </message>
    <message>
        <source>No row is ticked for import.</source>
        <translation>Keine Zeile ist zum Import angehakt.</translation>
    </message>
    <message>
        <source>%1 rows: %2 ticked for import, %3 already in the account, %4 refused.</source>
        <translation>%1 Zeilen: %2 zum Import angehakt, %3 bereits im Konto, %4 abgelehnt.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Recording ... %p%</source>
        <translation>Buchen ... %p%</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save refused rows...</source>
        <translation>Abgelehnte Zeilen &amp;speichern...</translation>
    </message>
    <message>
        <source>Recording ...</source>
        <translation>Buchen ...</translation>
    </message>
    <message>
        <source>Recording the transactions in %1 ...</source>
        <translation>Die Umsätze werden in %1 gebucht ...</translation>
    </message>
    <message>
        <source>Imported into %1: %2
Skipped as already in the account: %3
Refused or left out: %4

Edit &gt; Undo takes the whole import back.</source>
        <translation>Importiert in %1: %2
Übersprungen, da bereits im Konto: %3
Abgelehnt oder ausgelassen: %4

Bearbeiten &gt; Rückgängig nimmt den gesamten Import zurück.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported; the book is as it was before.</source>
        <translation>Der Import wurde abgebrochen. Es wurde nichts importiert; das Buch ist wie zuvor.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>
The imported records could not be saved (%1), nothing was imported!</source>
        <translation>
Die importierten Buchungen konnten nicht gespeichert werden (%1), es wurde nichts importiert!</translation>
    </message>
    <message>
        <source>Save refused rows</source>
        <translation>Abgelehnte Zeilen speichern</translation>
    </message>
    <message>
        <source>-refused.csv</source>
        <translation>-abgelehnt.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>
The file %1 could not be written: %2</source>
        <translation>
Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The refused rows were saved to %1.</source>
        <translation>Die abgelehnten Zeilen wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
<context>
    <name>ImportWorker</name>
    <message>
        <source>the book could not be prepared for writing</source>
        <translation>das Buch konnte nicht zum Schreiben vorbereitet werden</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Logfile</name>
    <message>
        <source>log file can not open------&gt;error</source>
        <translation>Logdatei kann nicht geöffnet werden------&gt;Fehler</translation>
    </message>
    <message>
        <source>%1 :-------&gt;exit</source>
        <translation>%1 :-------&gt;Ende</translation>
    </message>
    <message>
        <source>  start......</source>
        <translation>  Start......</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vek Personal Radired Plan</source>
        <translation>Vek Personal Radired Plan</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Financial Ratio</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Bookkeeping</source>
        <translation>Buchführung</translation>
    </message>
    <message>
        <source>Add Transactions</source>
        <translation>Buchung erfassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Kontoabgleich</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Währungstausch</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Account Properties</source>
        <translation>Kontoeigenschaften</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>Close Account</source>
        <translation>Konto schließen</translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation>Kontodetails</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Account Type</source>
        <translation>Kontoart</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Exchange Rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bankanschrift</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Initial amount</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Open Date</source>
        <translation>Eröffnungsdatum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Last Date</source>
        <translation>Letzte Buchung</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Account Group</source>
        <translation>Kontogruppe</translation>
    </message>
    <message>
        <source>Update Properties</source>
        <translation>Eigenschaften speichern</translation>
    </message>
    <message>
        <source>Interface settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Stil der Oberfläche</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Kategorie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Ｍonthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Current Ratio</source>
        <translation>Liquiditätsgrad</translation>
    </message>
    <message>
        <source>Total assets:</source>
        <translation>Gesamtvermögen:</translation>
    </message>
    <message>
        <source>Annual expenditure:</source>
        <translation>Jahresausgaben:</translation>
    </message>
    <message>
        <source>Current ratio :</source>
        <translation>Liquiditätsgrad :</translation>
    </message>
    <message>
        <source>Total debit:</source>
        <translation>Gesamtschulden:</translation>
    </message>
    <message>
        <source>Annual income:</source>
        <translation>Jahreseinnahmen:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>Neu(&amp;N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Öffnen(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import(&amp;I)</source>
        <translation>Importieren(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Find(&amp;F)</source>
        <translation>Suchen(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Verification of account</source>
        <translation>Kontoabgleich</translation>
    </message>
    <message>
        <source>Add Transaction</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+N</source>
        <translation>Ctrl+Alt+N</translation>
    </message>
    <message>
        <source>Modify Transaction</source>
        <translation>Buchung ändern</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Clear Transaction</source>
        <translation>Alle Buchungen löschen</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Modify Category</source>
        <translation>Kategorie ändern</translation>
    </message>
    <message>
        <source>Remove Category</source>
        <translation>Kategorie entfernen</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Modify Person</source>
        <translation>Person ändern</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Person entfernen</translation>
    </message>
    <message>
        <source>Add Bank</source>
        <translation>Bank hinzufügen</translation>
    </message>
    <message>
        <source>Modify Bank</source>
        <translation>Bank ändern</translation>
    </message>
    <message>
        <source>Remove Bank</source>
        <translation>Bank entfernen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Translate it</source>
        <translation>Beim Übersetzen helfen</translation>
    </message>
    <message>
        <source>About Vek Personal Radired Plan</source>
        <translation>Über Vek Personal Radired Plan</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>MainWindow module</source>
        <translation>Modul Hauptfenster</translation>
    </message>
    <message>
        <source>The book file can not be read: %1</source>
        <translation>Die Datei des Haushaltsbuchs kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>into main inital moduel</source>
        <translation>Initialisierung des Hauptmoduls</translation>
    </message>
    <message>
        <source>  Configuration file does not exist, create ....</source>
        <translation>  Konfigurationsdatei fehlt, wird angelegt ....</translation>
    </message>
    <message>
        <source>  Configuration file exists, read .....</source>
        <translation>  Konfigurationsdatei vorhanden, wird gelesen .....</translation>
    </message>
    <message>
        <source>  Configuration file exists, books ineffective, creating books .....</source>
        <translation>  Konfigurationsdatei vorhanden, Haushaltsbuch ungültig, neues Haushaltsbuch wird angelegt .....</translation>
    </message>
    <message>
        <source> Configuration file exists, books ineffective, creating books ....</source>
        <translation> Konfigurationsdatei vorhanden, Haushaltsbuch ungültig, neues Haushaltsbuch wird angelegt ....</translation>
    </message>
    <message>
        <source> Configuration file exists, books and effective, open the books .....</source>
        <translation> Konfigurationsdatei vorhanden, Haushaltsbuch gültig, wird geöffnet .....</translation>
    </message>
    <message>
        <source>Open book</source>
        <translation>Haushaltsbuch öffnen</translation>
    </message>
    <message>
        <source>
Book files have questions, please submit your question to the author!  
 re-open a book!</source>
        <translation>
Die Datei des Haushaltsbuchs ist fehlerhaft, bitte melden Sie das Problem dem Autor!  
 Öffnen Sie erneut ein Haushaltsbuch!</translation>
    </message>
    <message>
        <source>Exit the application ...</source>
        <translation>Programm wird beendet ...</translation>
    </message>
    <message>
        <source>show account data:</source>
        <translation>Kontodaten anzeigen:</translation>
    </message>
    <message>
        <source>account group:</source>
        <translation>Kontogruppe:</translation>
    </message>
    <message>
        <source>Annual Returns</source>
        <translation>Jahresauswertung</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Debt to Income ratio</source>
        <translation>Schulden-Einkommens-Quote</translation>
    </message>
    <message>
        <source>Asset liability ratio</source>
        <translation>Verschuldungsgrad</translation>
    </message>
    <message>
        <source>Current ratio</source>
        <translation>Liquiditätsgrad</translation>
    </message>
    <message>
        <source>Year Cash Flow Account</source>
        <translation>-Bargeldkonto</translation>
    </message>
    <message>
        <source>Myself</source>
        <translation>Ich selbst</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Ehefrau</translation>
    </message>
    <message>
        <source>Colleague</source>
        <translation>Kollege</translation>
    </message>
    <message>
        <source>CashFlows_</source>
        <translation>CashFlows_</translation>
    </message>
    <message>
        <source>New book</source>
        <translation>Neues Haushaltsbuch</translation>
    </message>
    <message>
        <source>
The file already holds a book, please choose another name for the new book!</source>
        <translation>
Die Datei enthält bereits ein Haushaltsbuch, bitte wählen Sie einen anderen Namen für das neue Haushaltsbuch!</translation>
    </message>
    <message>
        <source>
New book documents problems, please submit your question to the author!</source>
        <translation>
Beim Anlegen des Haushaltsbuchs ist ein Fehler aufgetreten, bitte melden Sie das Problem dem Autor!</translation>
    </message>
    <message>
        <source>The new book could not be set up, nothing was written: %1</source>
        <translation>Das neue Haushaltsbuch konnte nicht eingerichtet werden, es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>
Open the book file problems, please submit your question to the author!</source>
        <translation>
Beim Öffnen des Haushaltsbuchs ist ein Fehler aufgetreten, bitte melden Sie das Problem dem Autor!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
This year there is no corresponding cash account, the system will create the year&apos;s cash account...</source>
        <translation>
Für dieses Jahr gibt es noch kein Bargeldkonto, das Programm legt das Bargeldkonto des Jahres jetzt an...</translation>
    </message>
    <message>
        <source>The cash account %1 could not be created</source>
        <translation>Das Bargeldkonto %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation>Reinvermögen</translation>
    </message>
    <message>
        <source>Total Assets</source>
        <translation>Summe Vermögen</translation>
    </message>
    <message>
        <source>Total Liabilities</source>
        <translation>Summe Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Select Account</source>
        <translation>Konten auswählen</translation>
    </message>
    <message>
        <source>
Did not select any account will not be of statistical ...</source>
        <translation>
Es wurde kein Konto ausgewählt, daher wird keine Statistik erstellt ...</translation>
    </message>
    <message>
        <source>Last year&apos;s cash flow accounts</source>
        <translation>Bargeldkonten des Vorjahres</translation>
    </message>
    <message>
        <source>category id action heriar get error</source>
        <translation>Fehler beim Lesen von Kategorie-ID und Hierarchie</translation>
    </message>
    <message>
        <source>accname is empty</source>
        <translation>Kontoname ist leer</translation>
    </message>
    <message>
        <source>This calculation requires two sources of data: Total assets and last year&apos;s cash flow statement</source>
        <translation>Diese Berechnung braucht zwei Datenquellen: das Gesamtvermögen und die Bargeldkonten des Vorjahres</translation>
    </message>
    <message>
        <source>This calculation requires:Debit and Credit account.</source>
        <translation>Diese Berechnung braucht: Darlehen/Kredit-Konten.</translation>
    </message>
    <message>
        <source>Asset liability ratio :</source>
        <translation>Verschuldungsgrad :</translation>
    </message>
    <message>
        <source>This calculation requires:last year&apos;s cash flow statement.</source>
        <translation>Diese Berechnung braucht: die Bargeldkonten des Vorjahres.</translation>
    </message>
    <message>
        <source>Debt to Income ratio:</source>
        <translation>Schulden-Einkommens-Quote:</translation>
    </message>
    <message>
        <source>Start calculating your total assets(Does not include funds of  Debit and Credit accounts)...</source>
        <translation>Berechnung Ihres Gesamtvermögens (ohne Darlehen/Kredit-Konten)...</translation>
    </message>
    <message>
        <source>Calculate last year&apos;s cash flow statement ...</source>
        <translation>Berechnung der Bargeldkonten des Vorjahres ...</translation>
    </message>
    <message>
        <source>Your liquid assets can afford the cost of %1 months,The data is only for reference!</source>
        <translation>Ihre liquiden Mittel decken die Ausgaben von %1 Monaten. Der Wert dient nur zur Orientierung!</translation>
    </message>
    <message>
        <source> (Month)</source>
        <translation> (Monate)</translation>
    </message>
    <message>
        <source>Calculate total debit ...</source>
        <translation>Berechnung der Gesamtschulden ...</translation>
    </message>
    <message>
        <source>The total assets are 0, so the asset liability ratio can not be calculated. Record the balances of your cash, passbook, bank card or other accounts first.</source>
        <translation>Das Gesamtvermögen beträgt 0, daher kann der Verschuldungsgrad nicht berechnet werden. Erfassen Sie zuerst die Salden Ihrer Bargeld-, Sparbuch-, Bankkarten- oder sonstigen Konten.</translation>
    </message>
    <message>
        <source>This value is smaller the better, I hope you at a later date where the value decreased. This also means that every dollar you have %1 debt</source>
        <translation>Je kleiner dieser Wert, desto besser; hoffentlich sinkt er in Zukunft. Er bedeutet auch, dass auf jeden Euro Ihres Vermögens %1 Schulden kommen</translation>
    </message>
    <message>
        <source>Start calculating your total debit...</source>
        <translation>Berechnung Ihrer Gesamtschulden...</translation>
    </message>
    <message>
        <source>Calculate Annual Income ...</source>
        <translation>Berechnung der Jahreseinnahmen ...</translation>
    </message>
    <message>
        <source>Ratio is less than 0.3 means that your income enough to repay. When necessary, you can afford more debt!</source>
        <translation>Eine Quote unter 0,3 bedeutet, dass Ihr Einkommen für die Tilgung ausreicht. Bei Bedarf können Sie sich weitere Schulden leisten!</translation>
    </message>
    <message>
        <source>Ratio greater than 0.3 means that your ability to repay debt less!</source>
        <translation>Eine Quote über 0,3 bedeutet, dass Sie Schulden nur schwer tilgen können!</translation>
    </message>
    <message>
        <source>                     Month</source>
        <translation>                     Monat</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>                  Quarterly</source>
        <translation>                  Quartal</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>1. Quartal</translation>
    </message>
    <message>
        <source>Second Quarter</source>
        <translation>2. Quartal</translation>
    </message>
    <message>
        <source>Third Quater</source>
        <translation>3. Quartal</translation>
    </message>
    <message>
        <source>Fourth Quater</source>
        <translation>4. Quartal</translation>
    </message>
    <message>
        <source>                  Annual</source>
        <translation>                  Jahr</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>
            Category</source>
        <translation>
            Kategorie</translation>
    </message>
    <message>
        <source>All Year</source>
        <translation>Gesamtjahr</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Summe Einnahmen</translation>
    </message>
    <message>
        <source>Total expense</source>
        <translation>Summe Ausgaben</translation>
    </message>
    <message>
        <source>Add Open Account Records</source>
        <translation>Eröffnungsbuchung</translation>
    </message>
    <message>
        <source>add account failed</source>
        <translation>Konto anlegen fehlgeschlagen</translation>
    </message>
    <message>
        <source>
The account could not be created! 
 Please check program directory debug.log for error messages</source>
        <translation>
Das Konto konnte nicht angelegt werden! 
 Fehlermeldungen stehen in der Datei debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>add account success</source>
        <translation>Konto erfolgreich angelegt</translation>
    </message>
    <message>
        <source>Delete Records Tips</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the Category records?</source>
        <translation>
Soll die Kategorie wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Add Personnel</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Modify Personnel</source>
        <translation>Person ändern</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the personnel records?</source>
        <translation>
Soll die Person wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the Bank records?</source>
        <translation>
Soll die Bank wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>
Update Account name failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
Der Kontoname konnte nicht geändert werden! 
 Fehlermeldungen stehen in der Datei debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>
Update Account Properties failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
Die Kontoeigenschaften konnten nicht gespeichert werden! 
 Fehlermeldungen stehen in der Datei debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>
Update account balances failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
Die Kontosalden konnten nicht aktualisiert werden! 
 Fehlermeldungen stehen in der Datei debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>Add a record success</source>
        <translation>Buchung erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Failed to add record</source>
        <translation>Es wurde keine Buchung hinzugefügt</translation>
    </message>
    <message>
        <source>Transfer success ...</source>
        <translation>Umbuchung erfolgreich ...</translation>
    </message>
    <message>
        <source>Transfer failed ...</source>
        <translation>Umbuchung fehlgeschlagen ...</translation>
    </message>
    <message>
        <source>Transfer Out Acc.  does not exist ...</source>
        <translation>Das Quellkonto existiert nicht ...</translation>
    </message>
    <message>
        <source>Transfer In Acc. does not exist ...</source>
        <translation>Das Zielkonto existiert nicht ...</translation>
    </message>
    <message>
        <source>Modify the record of %1 successful...</source>
        <translation>Buchung %1 erfolgreich geändert...</translation>
    </message>
    <message>
        <source>Modify the record of %1 failed...</source>
        <translation>Ändern der Buchung %1 fehlgeschlagen...</translation>
    </message>
    <message>
        <source>No choice need to modify transaction records</source>
        <translation>Keine Buchung zum Ändern ausgewählt</translation>
    </message>
    <message>
        <source>No choice need to modify transaction records...</source>
        <translation>Keine Buchung zum Ändern ausgewählt...</translation>
    </message>
    <message>
        <source>
This will delete all records associated with the transaction records, as well as subsidiary information to confirm to continue?</source>
        <translation>
Damit werden die Buchung, die mit ihr verknüpften Buchungen und ihre Zusatzangaben gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Currently does not specify any of you want to delete records, delete operation to give up ...</source>
        <translation>Keine Buchung zum Löschen ausgewählt, Löschen abgebrochen ...</translation>
    </message>
    <message>
        <source>table row:%1 ID: %2</source>
        <translation>Tabellenzeile:%1 ID: %2</translation>
    </message>
    <message>
        <source>
The record with the purchase method of information, whether associated deletion, or abandon the operation?</source>
        <translation>
Zu dieser Buchung gibt es Einkaufsangaben. Sollen sie mitgelöscht werden, oder wollen Sie den Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>
This record has included credit card information, whether to remove, or abandon the delete operation?</source>
        <translation>
Zu dieser Buchung gibt es einen Kartenbeleg. Soll er mitgelöscht werden, oder wollen Sie das Löschen abbrechen?</translation>
    </message>
    <message>
        <source>Delete the current record ...</source>
        <translation>Aktuelle Buchung wird gelöscht ...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>
This will clear the [</source>
        <translation>
Damit werden alle Buchungen des Kontos [</translation>
    </message>
    <message>
        <source>] accounts for all the records! ! !</source>
        <translation>] gelöscht! ! !</translation>
    </message>
    <message>
        <source>Account all the records have been cleared ......</source>
        <translation>Alle Buchungen des Kontos wurden gelöscht ......</translation>
    </message>
    <message>
        <source>Clear failure ...</source>
        <translation>Leeren fehlgeschlagen ...</translation>
    </message>
    <message>
        <source>Empty record operation to give up ...</source>
        <translation>Leeren abgebrochen ...</translation>
    </message>
    <message>
        <source>Account balances be adjusted ...</source>
        <translation>Kontosaldo wurde abgeglichen ...</translation>
    </message>
    <message>
        <source>Account balance can not adjust...</source>
        <translation>Kontosaldo kann nicht abgeglichen werden...</translation>
    </message>
    <message>
        <source>Debit and Credit account type can not adjust the balance...</source>
        <translation>Bei Darlehen/Kredit-Konten kann der Saldo nicht abgeglichen werden...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>
Open the book text file error!</source>
        <translation>
Die Textdatei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Importing data to complete ...</source>
        <translation>Import abgeschlossen ...</translation>
    </message>
    <message>
        <source>Importing data is empty</source>
        <translation>Importdaten sind leer</translation>
    </message>
    <message>
        <source>Importing data content problem:%1 size:%2</source>
        <translation>Fehlerhafte Importzeile:%1 Felder:%2</translation>
    </message>
    <message>
        <source>Inserting data problem:%1</source>
        <translation>Fehler beim Einfügen:%1</translation>
    </message>
    <message>
        <source>Importing data could not be committed:%1</source>
        <translation>Importierte Daten konnten nicht festgeschrieben werden:%1</translation>
    </message>
    <message>
        <source>The file %1 holds no book, it was not opened</source>
        <translation>Die Datei %1 enthält kein Buch, sie wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>Importing data failed</source>
        <translation>Datenimport fehlgeschlagen</translation>
    </message>
    <message>
        <source>No owner</source>
        <translation>Kein Inhaber</translation>
    </message>
    <message>
        <source>
Update Account name failed! 
%1</source>
        <translation>
Ändern des Kontonamens fehlgeschlagen! 
%1</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Kreditrahmen</translation>
    </message>
    <message>
        <source>Initial Amount</source>
        <translation>Anfangsbetrag</translation>
    </message>
    <message>
        <source>
The initial amount can not be changed: %1</source>
        <translation>
Der Anfangsbetrag kann nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>
The book could not be read or changed! 
 Please check program directory debug.log for error messages</source>
        <translation>
Das Buch konnte nicht gelesen oder geändert werden! 
 Bitte prüfen Sie die Fehlermeldungen in debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>
The account could not be created: the source of funds %1 does not exist.</source>
        <translation>
Das Konto konnte nicht angelegt werden: Die Geldquelle %1 existiert nicht.</translation>
    </message>
    <message>
        <source>
The account could not be created: a debit and credit account can not be the source of funds.</source>
        <translation>
Das Konto konnte nicht angelegt werden: Ein Soll-und-Haben-Konto kann keine Geldquelle sein.</translation>
    </message>
    <message>
        <source>
Select the category to modify in the category list first.</source>
        <translation>
Wählen Sie zuerst die zu ändernde Kategorie in der Kategorienliste.</translation>
    </message>
    <message>
        <source>
Select the category to delete in the category list first.</source>
        <translation>
Wählen Sie zuerst die zu löschende Kategorie in der Kategorienliste.</translation>
    </message>
    <message>
        <source>
Can not delete the system built-in categories</source>
        <translation>
Die eingebauten Systemkategorien können nicht gelöscht werden</translation>
    </message>
    <message>
        <source>
%1 records use this category. Give them another category first (Modify Transaction).</source>
        <translation>
%1 Buchungen verwenden diese Kategorie. Geben Sie ihnen zuerst eine andere Kategorie (Buchung ändern).</translation>
    </message>
    <message>
        <source>
%1 subcategories belong to this category. Move them to another category first (Modify Category).</source>
        <translation>
%1 Unterkategorien gehören zu dieser Kategorie. Verschieben Sie sie zuerst in eine andere Kategorie (Kategorie ändern).</translation>
    </message>
    <message>
        <source>
The category is in use and cannot be deleted.</source>
        <translation>
Die Kategorie wird verwendet und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>
Select the person to modify in the person list first.</source>
        <translation>
Wählen Sie zuerst die zu ändernde Person in der Personenliste.</translation>
    </message>
    <message>
        <source>
Select the person to delete in the person list first.</source>
        <translation>
Wählen Sie zuerst die zu löschende Person in der Personenliste.</translation>
    </message>
    <message>
        <source>
%1 accounts belong to this person, so the person cannot be deleted.
Choose another owner in their Account Properties first.</source>
        <translation>
%1 Konten gehören dieser Person, daher kann sie nicht gelöscht werden.
Wählen Sie zuerst in deren Kontoeigenschaften einen anderen Inhaber.</translation>
    </message>
    <message>
        <source>
Select the bank to modify in the bank list first.</source>
        <translation>
Wählen Sie zuerst die zu ändernde Bank in der Bankenliste.</translation>
    </message>
    <message>
        <source>
Select the bank to delete in the bank list first.</source>
        <translation>
Wählen Sie zuerst die zu löschende Bank in der Bankenliste.</translation>
    </message>
    <message>
        <source>
%1 accounts use this bank branch, so it cannot be deleted.
Choose another branch in their Account Properties first.</source>
        <translation>
%1 Konten verwenden diese Filiale, daher kann sie nicht gelöscht werden.
Wählen Sie zuerst in deren Kontoeigenschaften eine andere Filiale.</translation>
    </message>
    <message>
        <source>%1 records added</source>
        <translation>%1 Buchungen hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>The record of %1 was not changed; %n new record(s) added</source>
        <translation>
            <numerusform>Die Buchung von %1 wurde nicht geändert; %n neue Buchung hinzugefügt</numerusform>
            <numerusform>Die Buchung von %1 wurde nicht geändert; %n neue Buchungen hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting the record of %1 failed ...</source>
        <translation>Löschen der Buchung von %1 fehlgeschlagen ...</translation>
    </message>
    <message>
        <source>
The record could not be deleted; the book is unchanged. 
 Please check program directory debug.log for error messages</source>
        <translation>
Die Buchung konnte nicht gelöscht werden; das Buch ist unverändert. 
 Bitte prüfen Sie die Fehlermeldungen in debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>
The records could not be cleared; the account is unchanged. 
 Please check program directory debug.log for error messages</source>
        <translation>
Die Buchungen konnten nicht geleert werden; das Konto ist unverändert. 
 Bitte prüfen Sie die Fehlermeldungen in debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>the file is a database of something else.</source>
        <translation>die Datei ist eine Datenbank von etwas anderem.</translation>
    </message>
    <message>
        <source>the file is not a database or can not be read.</source>
        <translation>die Datei ist keine Datenbank oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>
The file %1 holds no book: %2
The file was left as it is; please open a book or create a new one.</source>
        <translation>
Die Datei %1 enthält kein Buch: %2
Die Datei wurde unverändert gelassen; bitte öffnen Sie ein Buch oder legen Sie ein neues an.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Balance Sheet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Bilanz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>computed from your accounts</source>
        <translation>aus Ihren Konten berechnet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Eröffnungssalden</translation>
    </message>
    <message>
        <source>Transfers between accounts</source>
        <translation>Umbuchungen zwischen Konten</translation>
    </message>
    <message>
        <source>Credit card repayments</source>
        <translation>Kreditkartenrückzahlungen</translation>
    </message>
    <message>
        <source>Loans lent and collected</source>
        <translation>Verliehene und zurückerhaltene Darlehen</translation>
    </message>
    <message>
        <source>Loans borrowed and repaid</source>
        <translation>Aufgenommene und zurückgezahlte Darlehen</translation>
    </message>
    <message>
        <source>Transfers and loans</source>
        <translation>Umbuchungen und Darlehen</translation>
    </message>
    <message>
        <source>Total transfers and loans</source>
        <translation>Summe Umbuchungen und Darlehen</translation>
    </message>
    <message>
        <source>Change in balances</source>
        <translation>Veränderung der Salden</translation>
    </message>
    <message>
        <source>Importing line %1 skipped:%2</source>
        <translation>Importzeile %1 übersprungen:%2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 Felder statt 48</translation>
    </message>
    <message>
        <source>the book has no category &quot;%1&quot;</source>
        <translation>das Buch hat keine Kategorie „%1“</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; could not be looked up</source>
        <translation>die Kategorie „%1“ konnte nicht nachgeschlagen werden</translation>
    </message>
    <message>
        <source>Importing data refused, line %1 is not UTF-8 text</source>
        <translation>Datenimport abgelehnt, Zeile %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>Your accounts are kept in several currencies (%1); their amounts are not added into one figure.</source>
        <translation>Ihre Konten werden in mehreren Währungen geführt (%1); ihre Beträge werden nicht zu einer Zahl addiert.</translation>
    </message>
    <message>
        <source>The two amounts are in different currencies (%1 and %2): no ratio can be formed.</source>
        <translation>Die beiden Beträge sind in verschiedenen Währungen (%1 und %2): Es kann keine Kennzahl gebildet werden.</translation>
    </message>
    <message>
        <source>If there is no cash flow last year&apos;s accounts, enter last year&apos;s total expenditure in the &lt;Annual Expenditure&gt; text box. If you have cash flow last year&apos;s accounts, leave the box empty: the expenditure is then computed from the accounts you choose.</source>
        <translation>Wenn es keine Bargeldkonten des Vorjahres gibt, geben Sie im Feld &lt;Jahresausgaben&gt; die Gesamtausgaben des Vorjahres ein. Wenn es Bargeldkonten des Vorjahres gibt, lassen Sie das Feld leer: Die Ausgaben werden dann aus den gewählten Konten berechnet.</translation>
    </message>
    <message>
        <source>If there is no Debit and Credit accounts, enter your total debit in the &lt;Total debit&gt; text box. If you have Debit and Credit accounts, leave the box empty: the debit is then computed from your accounts.</source>
        <translation>Wenn es keine Darlehen/Kredit-Konten gibt, geben Sie im Feld &lt;Gesamtschulden&gt; die Summe Ihrer Schulden ein. Wenn es Darlehen/Kredit-Konten gibt, lassen Sie das Feld leer: Die Schulden werden dann aus Ihren Konten berechnet.</translation>
    </message>
    <message>
        <source>If there is no cash flow last year&apos;s accounts, enter last year&apos;s total income in the &lt;Annual income&gt; text box. If you have cash flow last year&apos;s accounts, leave the box empty: the income is then computed from the accounts you choose.</source>
        <translation>Wenn es keine Bargeldkonten des Vorjahres gibt, geben Sie im Feld &lt;Jahreseinnahmen&gt; die Gesamteinnahmen des Vorjahres ein. Wenn es Bargeldkonten des Vorjahres gibt, lassen Sie das Feld leer: Die Einnahmen werden dann aus den gewählten Konten berechnet.</translation>
    </message>
    <message>
        <source>Annual expenditure</source>
        <translation>Jahresausgaben</translation>
    </message>
    <message>
        <source>The annual expenditure is 0, so the current ratio can not be calculated. Enter last year&apos;s total expenditure in the &lt;Annual Expenditure&gt; text box, or record last year&apos;s expenses in your accounts and leave the box empty.</source>
        <translation>Die Jahresausgaben betragen 0, daher kann der Liquiditätsgrad nicht berechnet werden. Geben Sie im Feld &lt;Jahresausgaben&gt; die Gesamtausgaben des Vorjahres ein, oder erfassen Sie die Ausgaben des Vorjahres in Ihren Konten und lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>Total debit</source>
        <translation>Gesamtschulden</translation>
    </message>
    <message>
        <source>Annual income</source>
        <translation>Jahreseinnahmen</translation>
    </message>
    <message>
        <source>The annual income is 0, so the debt to income ratio can not be calculated. Enter last year&apos;s total income in the &lt;Annual income&gt; text box, or record last year&apos;s income in your accounts and leave the box empty.</source>
        <translation>Die Jahreseinnahmen betragen 0, daher kann die Schulden-Einkommens-Quote nicht berechnet werden. Geben Sie im Feld &lt;Jahreseinnahmen&gt; die Gesamteinnahmen des Vorjahres ein, oder erfassen Sie die Einnahmen des Vorjahres in Ihren Konten und lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>Check Book</source>
        <translation>Buch prüfen</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2</source>
        <translation>Das Buch %1 hat die Integritätsprüfung nicht bestanden:
%2</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>
The transfer could not be saved; the book is unchanged.</source>
        <translation>
Die Überweisung konnte nicht gespeichert werden; das Buch ist unverändert.</translation>
    </message>
    <message>
        <source>The book %1 can not be reached, it was not opened</source>
        <translation>Das Buch %1 ist nicht erreichbar, es wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>The book %1 could not be opened again read-only.</source>
        <translation>Das Buch %1 konnte nicht erneut schreibgeschützt geöffnet werden.</translation>
    </message>
    <message>
        <source>The book %1 passed the integrity check: every page and index is sound, no foreign key is broken, and it holds %2 records.</source>
        <translation>Das Buch %1 hat die Integritätsprüfung bestanden: Alle Seiten und Indizes sind in Ordnung, kein Fremdschlüssel ist verletzt, und es enthält %2 Buchungen.</translation>
    </message>
    <message>
        <source>Nothing was restored. %1</source>
        <translation>Es wurde nichts wiederhergestellt. %1</translation>
    </message>
    <message>
        <source>The backup %1 was restored; the book as it was is kept as %2 beside it.</source>
        <translation>Die Sicherung %1 wurde wiederhergestellt; das Buch im vorherigen Zustand liegt als %2 daneben.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Buch öffnen</translation>
    </message>
    <message>
        <source>Book files (*.cpd)</source>
        <translation>Buchdateien (*.cpd)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The book %1 is open already.</source>
        <translation>Das Buch %1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>No book is open: create one with File &gt; New or open one with File &gt; Open.</source>
        <translation>Kein Buch ist geöffnet: Legen Sie mit Datei &gt; Neu eines an oder öffnen Sie eines mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>The program&apos;s texts are translated in the folder resources/translations/ of its source code, one file for each language, such as Vek_Zuvudiz_de.ts for German.

To improve a translation, open its file in Qt Linguist, correct or complete the texts and save the file. To add a language, copy Vek_Zuvudiz_en.ts to a file named with the language&apos;s code (for example Vek_Zuvudiz_fr.ts for French) and translate the texts there.

Then send the file to the project&apos;s issue tracker, attached to a new issue that names the language.</source>
        <translation>Die Texte des Programms werden im Ordner resources/translations/ seines Quellcodes übersetzt, eine Datei je Sprache, etwa Vek_Zuvudiz_de.ts für Deutsch.

Um eine Übersetzung zu verbessern, öffnen Sie ihre Datei in Qt Linguist, korrigieren oder ergänzen Sie die Texte und speichern Sie die Datei. Um eine Sprache hinzuzufügen, kopieren Sie Vek_Zuvudiz_en.ts in eine Datei mit dem Code der Sprache (zum Beispiel Vek_Zuvudiz_fr.ts für Französisch) und übersetzen Sie die Texte dort.

Senden Sie die Datei dann an den Issue-Tracker des Projekts, als Anhang eines neuen Eintrags, der die Sprache nennt.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>There is nothing to export here. Show an account&apos;s records, search results or a report (press Statistics) first.</source>
        <translation>Hier gibt es nichts zu exportieren. Zeigen Sie zuerst die Buchungen eines Kontos, Suchergebnisse oder einen Bericht (Statistik drücken).</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;CSV file (*.csv)</source>
        <translation>PDF-Dokument (*.pdf);;CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <translation>Export nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Exporting records...</source>
        <translation>Buchungen werden exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>no report is shown.</source>
        <translation>es wird kein Bericht angezeigt.</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistik: %1</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>There is no report to print here. Show a report (press Statistics) first.</source>
        <translation>Hier gibt es keinen Bericht zu drucken. Zeigen Sie zuerst einen Bericht (Statistik drücken).</translation>
    </message>
    <message>
        <source>Change properties of %1</source>
        <translation>Eigenschaften von %1 ändern</translation>
    </message>
    <message>
        <source>New account %1</source>
        <translation>Neues Konto %1</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation>Kategorie ändern</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>New person</source>
        <translation>Neue Person</translation>
    </message>
    <message>
        <source>Modify person</source>
        <translation>Person ändern</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Person löschen</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Neue Bank</translation>
    </message>
    <message>
        <source>Modify bank</source>
        <translation>Bank ändern</translation>
    </message>
    <message>
        <source>Delete bank</source>
        <translation>Bank löschen</translation>
    </message>
    <message>
        <source>Delete record in %1</source>
        <translation>Buchung in %1 löschen</translation>
    </message>
    <message>
        <source>Transfer from %1 to %2</source>
        <translation>Überweisung von %1 nach %2</translation>
    </message>
    <message>
        <source>Clear account %1</source>
        <translation>Konto %1 leeren</translation>
    </message>
    <message>
        <source>Balance adjustment in %1</source>
        <translation>Saldoausgleich in %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>
&quot;%1&quot; can no longer be undone: the book has changed since. Nothing was changed; the steps before it were removed from the history.</source>
        <translation>
„%1“ kann nicht mehr rückgängig gemacht werden: Das Buch hat sich seitdem geändert. Es wurde nichts geändert; die Schritte davor wurden aus dem Verlauf entfernt.</translation>
    </message>
    <message>
        <source>
&quot;%1&quot; can no longer be redone: the book has changed since. Nothing was changed; the steps after it were removed from the history.</source>
        <translation>
„%1“ kann nicht mehr wiederholt werden: Das Buch hat sich seitdem geändert. Es wurde nichts geändert; die Schritte danach wurden aus dem Verlauf entfernt.</translation>
    </message>
    <message>
        <source>
The book could not be changed; it is as it was.</source>
        <translation>
Das Buch konnte nicht geändert werden; es ist unverändert.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Choose the step to go back to: it and every later step are undone.</source>
        <translation>Wählen Sie den Schritt, zu dem Sie zurückgehen möchten: Er und alle späteren Schritte werden rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Undo to Here</source>
        <translation>Bis hier rückgängig</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Financial Ratio: %1</source>
        <translation>Finanzkennzahl: %1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Budget</source>
        <translation>&amp;Budget</translation>
    </message>
    <message>
        <source>Edit Budget...</source>
        <translation>Budget bearbeiten...</translation>
    </message>
    <message>
        <source>Budget Report...</source>
        <translation>Budgetbericht...</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Accounts...</source>
        <translation>Konten...</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>
The book is open read-only: its budget cannot be changed.</source>
        <translation>
Das Buch ist schreibgeschützt geöffnet: Sein Budget kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Importing data refused:%1</source>
        <translation>Datenimport abgelehnt:%1</translation>
    </message>
    <message>
        <source>Schedules...</source>
        <translation>Terminbuchungen...</translation>
    </message>
    <message>
        <source>Due Schedules...</source>
        <translation>Fällige Terminbuchungen...</translation>
    </message>
    <message>
        <source>Add Record as Schedule...</source>
        <translation>Buchung als Terminbuchung hinzufügen...</translation>
    </message>
    <message>
        <source>Upcoming (next 30 days)</source>
        <translation>Anstehend (nächste 30 Tage)</translation>
    </message>
    <message>
        <source>Projected balances</source>
        <translation>Voraussichtliche Salden</translation>
    </message>
    <message>
        <source>
Please choose the record to repeat in the ledger first.</source>
        <translation>
Bitte wählen Sie zuerst im Kontoblatt die zu wiederholende Buchung.</translation>
    </message>
    <message>
        <source>Schedule %1 added</source>
        <translation>Terminbuchung %1 hinzugefügt</translation>
    </message>
    <message>
        <source>The schedule %1 was not booked for %2: %3</source>
        <translation>Die Terminbuchung %1 wurde für %2 nicht gebucht: %3</translation>
    </message>
    <message>
        <source>Due Schedules</source>
        <translation>Fällige Terminbuchungen</translation>
    </message>
    <message>
        <source>
No scheduled records are due.</source>
        <translation>
Es sind keine Terminbuchungen fällig.</translation>
    </message>
    <message numerus="yes">
        <source>%n scheduled occurrence(s) booked or skipped</source>
        <translation>
            <numerusform>%n geplanter Termin gebucht oder übersprungen</numerusform>
            <numerusform>%n geplante Termine gebucht oder übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>nothing was entered.</source>
        <translation>es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>enter a plain number such as 1234.56 (digits, an optional minus sign and a point; no letters or grouping signs).</source>
        <translation>geben Sie eine einfache Zahl wie 1234.56 ein (Ziffern, ein optionales Minuszeichen und ein Punkt; keine Buchstaben oder Tausendertrennzeichen).</translation>
    </message>
    <message>
        <source>an amount has at most two decimals (cents).</source>
        <translation>ein Betrag hat höchstens zwei Nachkommastellen (Cent).</translation>
    </message>
    <message>
        <source>the amount is larger than the program can hold exactly (at most 1,000,000,000,000.00).</source>
        <translation>der Betrag ist größer, als das Programm genau halten kann (höchstens 1.000.000.000.000,00).</translation>
    </message>
    <message>
        <source>the amount must be greater than zero.</source>
        <translation>der Betrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>enter a whole number, without decimals.</source>
        <translation>geben Sie eine ganze Zahl ohne Nachkommastellen ein.</translation>
    </message>
    <message>
        <source>
%1: %2</source>
        <translation>
%1: %2</translation>
    </message>
</context>
<context>
    <name>NewInExp</name>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Geldgeber</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Buchungsdetails</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Solid Shop</source>
        <translation>Ladengeschäft</translation>
    </message>
    <message>
        <source>Network Shop</source>
        <translation>Onlineshop</translation>
    </message>
    <message>
        <source>Store Information</source>
        <translation>Angaben zum Geschäft</translation>
    </message>
    <message>
        <source>Shop Name</source>
        <translation>Name des Geschäfts</translation>
    </message>
    <message>
        <source>Shopkeeper</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Credit rating</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Attitude</source>
        <translation>Freundlichkeit</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Eindruck</translation>
    </message>
    <message>
        <source>Business Scope</source>
        <translation>Sortiment</translation>
    </message>
    <message>
        <source>Swipe The Card</source>
        <translation>Kartenzahlung</translation>
    </message>
    <message>
        <source>MerchantName</source>
        <translation>Händlername</translation>
    </message>
    <message>
        <source>TerminalID</source>
        <translation>Terminal-ID</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>MerchantNO</source>
        <translation>Händlernr.</translation>
    </message>
    <message>
        <source>TransType</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>ValidData</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>ItemNO</source>
        <translation>Referenznr.</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>Belegnr.</translation>
    </message>
    <message>
        <source>BatchNO</source>
        <translation>Batch-Nr.</translation>
    </message>
    <message>
        <source>AuthNO</source>
        <translation>Genehmigungsnr.</translation>
    </message>
    <message>
        <source>Save and Add</source>
        <translation>Speichern und neu</translation>
    </message>
    <message>
        <source>Save and Clolse</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Capital Source</source>
        <translation>Herkunft des Geldes</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Buchungsschlüssel</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Receiving Bank No.</source>
        <translation>Empfängerbank-Nr.</translation>
    </message>
    <message>
        <source>HostIndex</source>
        <translation>Host-Index</translation>
    </message>
    <message>
        <source>Transaction No.</source>
        <translation>Buchungsnr.</translation>
    </message>
    <message>
        <source>Operator/ATM ID</source>
        <translation>Bearbeiter/Automaten-ID</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>funds from</source>
        <translation>Geld von</translation>
    </message>
    <message>
        <source>funds to</source>
        <translation>Geld an</translation>
    </message>
    <message>
        <source>Funds transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Source of funding</source>
        <translation>Herkunft des Geldes</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
The amount is empty!</source>
        <translation>
Der Betrag ist leer!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>save money to</source>
        <translation>Einzahlung auf </translation>
    </message>
    <message>
        <source>withdraw cash</source>
        <translation>: Barabhebung</translation>
    </message>
    <message>
        <source>
Capital Source for the empty is not recommended to continue, whether to continue?</source>
        <translation>
Es ist keine Herkunft des Geldes angegeben; das wird nicht empfohlen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>
Current account and Debit and Credit account does not have operations!</source>
        <translation>
Zwischen diesem Konto und einem Darlehen/Kredit-Konto ist keine Buchung möglich!</translation>
    </message>
    <message>
        <source>
Capital Source and the current account for the same account!</source>
        <translation>
Herkunft des Geldes und aktuelles Konto sind dasselbe Konto!</translation>
    </message>
    <message>
        <source>
transaction insert failed!</source>
        <translation>
Die Buchung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>
 transaction insert failed!</source>
        <translation>
 Die Buchung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>
 The transaction record update failed!</source>
        <translation>
 Die Buchung konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>
Please select the account in order to correctly add the transaction record!</source>
        <translation>
Bitte wählen Sie zuerst ein Konto aus, um eine Buchung hinzuzufügen!</translation>
    </message>
    <message>
        <source>
The transaction details could not be saved, so the change was not saved either; the record is as it was.</source>
        <translation>
Die Kaufangaben konnten nicht gespeichert werden, daher wurde auch die Änderung nicht gespeichert; die Buchung ist wie zuvor.</translation>
    </message>
    <message>
        <source>
The Swipe The Card record could not be saved, so the change was not saved either; the record is as it was.</source>
        <translation>
Der Kartenbeleg konnte nicht gespeichert werden, daher wurde auch die Änderung nicht gespeichert; die Buchung ist wie zuvor.</translation>
    </message>
    <message>
        <source>
The transaction details could not be saved, so the transaction was not saved either; nothing was written.</source>
        <translation>
Die Kaufangaben konnten nicht gespeichert werden, daher wurde auch die Buchung nicht gespeichert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>
The Swipe The Card record could not be saved, so the transaction was not saved either; nothing was written.</source>
        <translation>
Der Kartenbeleg konnte nicht gespeichert werden, daher wurde auch die Buchung nicht gespeichert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>
 Please check program directory debug.log for error messages</source>
        <translation>
 Bitte prüfen Sie die Fehlermeldungen in debug.log im Programmverzeichnis</translation>
    </message>
    <message>
        <source>
Please choose the category of the record.</source>
        <translation>
Bitte wählen Sie die Kategorie der Buchung.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Saves the record and starts the next one (Ctrl+Enter)</source>
        <translation>Speichert die Buchung und beginnt die nächste (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Saves the record and closes the window (Enter)</source>
        <translation>Speichert die Buchung und schließt das Fenster (Eingabe)</translation>
    </message>
    <message>
        <source>
Discard what was typed for this record?</source>
        <translation>
Das für diese Buchung Eingegebene verwerfen?</translation>
    </message>
    <message>
        <source>There is no account named &quot;%1&quot;.</source>
        <translation>Es gibt kein Konto namens „%1“.</translation>
    </message>
    <message>
        <source>Enter the date, for example %1 or %2.</source>
        <translation>Geben Sie das Datum ein, zum Beispiel %1 oder %2.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>There is no category named &quot;%1&quot;.</source>
        <translation>Es gibt keine Kategorie namens „%1“.</translation>
    </message>
    <message>
        <source>Several categories are named &quot;%1&quot;; choose one from the list.</source>
        <translation>Mehrere Kategorien heißen „%1“; wählen Sie eine aus der Liste.</translation>
    </message>
    <message>
        <source>New record in %1</source>
        <translation>Neue Buchung in %1</translation>
    </message>
    <message>
        <source>Modify record in %1</source>
        <translation>Buchung in %1 ändern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Bank and book files (*.csv *.txt *.ofx *.qfx *.qif);;All files (*)</source>
        <translation>Bank- und Buchdateien (*.csv *.txt *.ofx *.qfx *.qif);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>RecordBatch</name>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is larger than the book holds exactly</source>
        <translation>%1 „%2“ ist größer, als das Buch genau halten kann</translation>
    </message>
    <message>
        <source>the transaction was rolled back before this row</source>
        <translation>die Transaktion wurde vor dieser Zeile zurückgesetzt</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 Felder statt 48</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</source>
        <translation>Datum „%1“ ist kein Zeitstempel der Form yyyy-MM-dd HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>ReportPaper</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>There are no backups of this book yet.</source>
        <translation>Von diesem Buch gibt es noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>Choose the backup to restore. The book as it is now is backed up first.</source>
        <translation>Wählen Sie die wiederherzustellende Sicherung. Das Buch, wie es jetzt ist, wird zuerst gesichert.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ScheduleDue</name>
    <message>
        <source>Book Occurrence</source>
        <translation>Termin buchen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Due Schedules</source>
        <translation>Fällige Terminbuchungen</translation>
    </message>
    <message>
        <source>Change and Book...</source>
        <translation>Ändern und buchen...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Leaves the rest due; they are listed again next time.</source>
        <translation>Lässt die übrigen fällig; sie werden beim nächsten Mal wieder aufgeführt.</translation>
    </message>
    <message>
        <source>Booked automatically:</source>
        <translation>Automatisch gebucht:</translation>
    </message>
    <message>
        <source>Due up to %1:</source>
        <translation>Fällig bis %1:</translation>
    </message>
    <message>
        <source>Nothing is due any more.</source>
        <translation>Es ist nichts mehr fällig.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
The occurrence was not booked: %1</source>
        <translation>
Der Termin wurde nicht gebucht: %1</translation>
    </message>
    <message>
        <source>
The occurrence was not skipped: %1</source>
        <translation>
Der Termin wurde nicht übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleEdit</name>
    <message>
        <source>New Schedule</source>
        <translation>Neue Terminbuchung</translation>
    </message>
    <message>
        <source>Change Schedule</source>
        <translation>Terminbuchung ändern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Books:</source>
        <translation>Bucht:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Transfer to:</source>
        <translation>Umbuchung nach:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every N weeks</source>
        <translation>Alle N Wochen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <translation>Monatlich am letzten Tag</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> Wochen</translation>
    </message>
    <message>
        <source>Follow month ends</source>
        <translation>Am Monatsende bleiben</translation>
    </message>
    <message>
        <source>A schedule on the last day of a month stays on the last day of every month.</source>
        <translation>Eine Terminbuchung am letzten Tag eines Monats bleibt in jedem Monat am letzten Tag.</translation>
    </message>
    <message>
        <source>Recurrence:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Erster Termin:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Kein Ende</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Anzahl der Termine</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Endet:</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Book automatically</source>
        <translation>Automatisch buchen</translation>
    </message>
    <message>
        <source>When due:</source>
        <translation>Bei Fälligkeit:</translation>
    </message>
    <message>
        <source>Next date:</source>
        <translation>Nächster Termin:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
Please give the schedule a name.</source>
        <translation>
Bitte geben Sie der Terminbuchung einen Namen.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>
The schedule was not saved: %1</source>
        <translation>
Die Terminbuchung wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleList</name>
    <message>
        <source>Schedules</source>
        <translation>Terminbuchungen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Terminbuchung löschen</translation>
    </message>
    <message>
        <source>
Delete the schedule &quot;%1&quot;? The records it booked stay.</source>
        <translation>
Die Terminbuchung „%1“ löschen? Die mit ihr gebuchten Buchungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
The schedule was not deleted: %1</source>
        <translation>
Die Terminbuchung wurde nicht gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Termin</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
</context>
<context>
    <name>ScheduleOccurrenceModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>ScheduleProjectionModel</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>The schedules table could not be made: %1</source>
        <translation>Die Tabelle der Terminbuchungen konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The schedules could not be read: %1</source>
        <translation>Die Terminbuchungen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The schedule needs a name.</source>
        <translation>Die Terminbuchung braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is no account named &quot;%1&quot;.</source>
        <translation>Es gibt kein Konto namens „%1“.</translation>
    </message>
    <message>
        <source>The amount must be more than zero.</source>
        <translation>Der Betrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>The first date, the end date or the recurrence is not valid.</source>
        <translation>Der erste Termin, das Enddatum oder die Wiederholung ist ungültig.</translation>
    </message>
    <message>
        <source>A transfer needs two different accounts.</source>
        <translation>Eine Umbuchung braucht zwei verschiedene Konten.</translation>
    </message>
    <message>
        <source>A debit and credit account takes no transfers.</source>
        <translation>Ein Soll-und-Haben-Konto nimmt keine Umbuchungen an.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; offers no such category.</source>
        <translation>Das Konto „%1“ bietet keine solche Kategorie.</translation>
    </message>
    <message>
        <source>New schedule %1</source>
        <translation>Neue Terminbuchung %1</translation>
    </message>
    <message>
        <source>Change schedule %1</source>
        <translation>Terminbuchung %1 ändern</translation>
    </message>
    <message>
        <source>The schedule %1 could not be saved: %2</source>
        <translation>Die Terminbuchung %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>There is no such schedule.</source>
        <translation>Diese Terminbuchung gibt es nicht.</translation>
    </message>
    <message>
        <source>Delete schedule %1</source>
        <translation>Terminbuchung %1 löschen</translation>
    </message>
    <message>
        <source>The transfer from %1 to %2 could not be written.</source>
        <translation>Die Umbuchung von %1 nach %2 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The record in %1 could not be written.</source>
        <translation>Die Buchung in %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The schedule %1 could not be moved on: %2</source>
        <translation>Die Terminbuchung %1 konnte nicht auf den nächsten Termin gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Only the next occurrence of a schedule can be booked.</source>
        <translation>Nur der nächste Termin einer Terminbuchung kann gebucht werden.</translation>
    </message>
    <message>
        <source>The date or the amount is not valid.</source>
        <translation>Das Datum oder der Betrag ist ungültig.</translation>
    </message>
    <message>
        <source>Scheduled transfer from %1 to %2</source>
        <translation>Geplante Umbuchung von %1 nach %2</translation>
    </message>
    <message>
        <source>Scheduled record in %1</source>
        <translation>Geplante Buchung in %1</translation>
    </message>
    <message>
        <source>Schedule %1 booked for %2</source>
        <translation>Terminbuchung %1 für %2 gebucht</translation>
    </message>
    <message>
        <source>Only the next occurrence of a schedule can be skipped.</source>
        <translation>Nur der nächste Termin einer Terminbuchung kann übersprungen werden.</translation>
    </message>
    <message>
        <source>Skip schedule %1</source>
        <translation>Terminbuchung %1 überspringen</translation>
    </message>
    <message>
        <source>The schedules of %1 could not follow its new name: %2</source>
        <translation>Die Terminbuchungen von %1 konnten nicht an den neuen Namen angepasst werden: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Alle %1 Wochen</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <translation>Monatlich am letzten Tag</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <translation>Monatlich am %1.</translation>
    </message>
    <message>
        <source>Quarterly on the last day</source>
        <translation>Vierteljährlich am letzten Tag</translation>
    </message>
    <message>
        <source>Quarterly on day %1</source>
        <translation>Vierteljährlich am %1.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>, until %1</source>
        <translation>, bis %1</translation>
    </message>
    <message numerus="yes">
        <source>, %n time(s)</source>
        <translation>
            <numerusform>, %n Mal</numerusform>
            <numerusform>, %n Mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Book automatically</source>
        <translation>Automatisch buchen</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Erinnern</translation>
    </message>
</context>
<context>
    <name>Selectaccount</name>
    <message>
        <source>Select Account</source>
        <translation>Konten auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SqlQueryModelBill</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Geldgeber</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Purchase channel</source>
        <translation>Einkaufsweg</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Trade code</source>
        <translation>Buchungscode</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation>Geprüft von</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Receiving bank</source>
        <translation>Empfängerbank</translation>
    </message>
    <message>
        <source>Transaction no.</source>
        <translation>Transaktionsnr.</translation>
    </message>
    <message>
        <source>Operator / ATM</source>
        <translation>Bearbeiter / Automat</translation>
    </message>
    <message>
        <source>Transferred to</source>
        <translation>Überwiesen an</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>Card payment</source>
        <translation>Kartenzahlung</translation>
    </message>
    <message>
        <source>Host reference</source>
        <translation>Hostreferenz</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Source of funds</source>
        <translation>Geldquelle</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Receivable</source>
        <translation>Forderung</translation>
    </message>
    <message>
        <source>Payable</source>
        <translation>Verbindlichkeit</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Transfer Amount </source>
        <translation>Betrag </translation>
    </message>
    <message>
        <source>Transfer Out Acc. </source>
        <translation>Quellkonto </translation>
    </message>
    <message>
        <source>Transfer In Acc. </source>
        <translation>Zielkonto </translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>In the account can not transfer...</source>
        <translation>Umbuchung innerhalb desselben Kontos nicht möglich...</translation>
    </message>
    <message>
        <source>
In the account can not transfer...</source>
        <translation>
Umbuchung innerhalb desselben Kontos nicht möglich...</translation>
    </message>
    <message>
        <source>
Debit and Credit account can not transfer...</source>
        <translation>
Mit Darlehen/Kredit-Konten ist keine Umbuchung möglich...</translation>
    </message>
    <message>
        <source>
The amount is empty!</source>
        <translation>
Der Betrag ist leer!</translation>
    </message>
</context>
<context>
    <name>addaccount</name>
    <message>
        <source>Add Account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Before creating the account, create a good structure!</source>
        <translation>Legen Sie vor dem Konto die passende Struktur an (Personen, Banken)!</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>Account Type</source>
        <translation>Kontoart</translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation>Kontodetails</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Buchungsschlüssel</translation>
    </message>
    <message>
        <source>Account Open</source>
        <translation>Kontoführende Bank</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bankanschrift</translation>
    </message>
    <message>
        <source>Initial Amount</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Capital Source</source>
        <translation>Herkunft des Geldes</translation>
    </message>
    <message>
        <source>Open Date</source>
        <translation>Eröffnungsdatum</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Account Group</source>
        <translation>Kontogruppe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Kreditrahmen</translation>
    </message>
    <message>
        <source>A passbook only records deposits and withdrawals; the money comes from and goes to cash.</source>
        <translation>Ein Sparbuch verzeichnet nur Einzahlungen und Auszahlungen; das Geld kommt aus dem Bargeld und geht dorthin zurück.</translation>
    </message>
    <message>
        <source>A bank card records every operation made with the card: deposits, withdrawals, transfers, payments and their fees.</source>
        <translation>Eine Bankkarte verzeichnet jeden Vorgang mit der Karte: Einzahlungen, Auszahlungen, Überweisungen, Zahlungen und deren Gebühren.</translation>
    </message>
    <message>
        <source>A credit card spends first and repays within the agreed period; its initial amount is the credit limit.</source>
        <translation>Mit einer Kreditkarte zahlen Sie zuerst und begleichen den Betrag innerhalb der vereinbarten Frist; ihr Anfangsbestand ist der Kreditrahmen.</translation>
    </message>
    <message>
        <source>A debit and credit account only records who lent how much to whom. It has no savings function and is funded from other accounts.</source>
        <translation>Ein Darlehen/Kredit-Konto verzeichnet nur, wer wem wie viel geliehen hat. Es dient nicht zum Sparen und wird aus anderen Konten gespeist.</translation>
    </message>
    <message>
        <source>Cash is the money in hand: the most basic account, which every book must have.</source>
        <translation>Bargeld ist das Geld in der Hand: das grundlegende Konto, das jedes Haushaltsbuch haben muss.</translation>
    </message>
    <message>
        <source>Account name is empty  or  Not to start with a digital</source>
        <translation>Der Kontoname ist leer  oder  beginnt mit einer Ziffer</translation>
    </message>
    <message>
        <source>Account name already exists </source>
        <translation>Der Kontoname existiert bereits </translation>
    </message>
    <message>
        <source>Account detail is empty</source>
        <translation>Die Kontodetails sind leer</translation>
    </message>
    <message>
        <source>Account No. is empty</source>
        <translation>Die Kontonummer ist leer</translation>
    </message>
    <message>
        <source>Interest Rate is empty</source>
        <translation>Der Zinssatz ist leer</translation>
    </message>
    <message>
        <source>Initial amount is empty</source>
        <translation>Der Anfangsbestand ist leer</translation>
    </message>
    <message>
        <source>Trade Code is empty</source>
        <translation>Der Buchungsschlüssel ist leer</translation>
    </message>
    <message>
        <source>No owner</source>
        <translation>Kein Inhaber</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
A debit and credit account can not be the source of funds of a new account.
Choose another source of funds, or none.</source>
        <translation>
Ein Soll-und-Haben-Konto kann nicht die Geldquelle eines neuen Kontos sein.
Wählen Sie eine andere Geldquelle oder keine.</translation>
    </message>
</context>
<context>
    <name>custommodelmenu</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>findaccount</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Kategorie</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Geldgeber</translation>
    </message>
    <message>
        <source>Share of people</source>
        <translation>Beteiligte Personen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source> Before</source>
        <translation> Davor</translation>
    </message>
    <message>
        <source> After</source>
        <translation> Danach</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>人员</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>收支项目</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>银行</source>
        <translation>Banken</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Buchungsschlüssel</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source> Receiving Bank No.</source>
        <translation> Empfängerbank-Nr.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Transaction No.</source>
        <translation>Buchungsnr.</translation>
    </message>
    <message>
        <source> Description</source>
        <translation> Beschreibung</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>
The interest rate must be a number!</source>
        <translation>
Der Zinssatz muss eine Zahl sein!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Difference as receipts and payments&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Die Differenz wird als Einnahme oder Ausgabe gebucht&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Alle Daten</translation>
    </message>
    <message>
        <source>
Choose the account to search in.</source>
        <translation>
Wählen Sie das Konto, in dem gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>itemofinexp</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Category Desc</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Subordinate</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Save and Add</source>
        <translation>Speichern und neu</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
Category Name is empty</source>
        <translation>
Der Kategoriename ist leer</translation>
    </message>
    <message>
        <source>
Category Description is empty</source>
        <translation>
Die Kategoriebeschreibung ist leer</translation>
    </message>
    <message>
        <source>insert exp item failed</source>
        <translation>Anlegen der Ausgabenkategorie fehlgeschlagen</translation>
    </message>
    <message>
        <source>insert income item failed</source>
        <translation>Anlegen der Einnahmenkategorie fehlgeschlagen</translation>
    </message>
    <message>
        <source>insert sub item failed</source>
        <translation>Anlegen der Unterkategorie fehlgeschlagen</translation>
    </message>
    <message>
        <source>modify item failed</source>
        <translation>Ändern der Kategorie fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>person</name>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Beziehung</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>
Name input field can not be empty!</source>
        <translation>
Das Feld Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>
You must specify the relationship between the person and you!</source>
        <translation>
Sie müssen angeben, in welcher Beziehung die Person zu Ihnen steht!</translation>
    </message>
    <message>
        <source> 
To have the same full name</source>
        <translation> 
Eine Person mit diesem Namen existiert bereits</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelItem</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Defined by</source>
        <translation>Angelegt von</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelOrgan</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Ansprechpartner</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelPerson</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Beziehung</translation>
    </message>
</context>
<context>
    <name>zuvudizWizard</name>
    <message>
        <source>Financial Plan Wizard</source>
        <translation>Assistent für das Haushaltsbuch</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Creating Book of accounts</source>
        <translation>Haushaltsbuch anlegen</translation>
    </message>
    <message>
        <source>Open the Book of accounts</source>
        <translation>Haushaltsbuch öffnen</translation>
    </message>
    <message>
        <source>New / Open the Book of accounts</source>
        <translation>Haushaltsbuch anlegen / öffnen</translation>
    </message>
    <message>
        <source>For Creating Book of accounts or Open the  Book of accounts that already exist</source>
        <translation>Ein neues Haushaltsbuch anlegen oder ein vorhandenes öffnen</translation>
    </message>
    <message>
        <source>A Book of accounts is a database file,You can create one or more of the book of accounts.Save the books there are no special requirements,I suggest that is not to stored together with the program files,To avoid when re-install the system, it will remove the book files.</source>
        <translation>Ein Haushaltsbuch ist eine Datenbankdatei. Sie können ein oder mehrere Haushaltsbücher anlegen und sie an einem beliebigen Ort speichern. Legen Sie sie aber besser nicht zu den Programmdateien, damit sie bei einer Neuinstallation nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Creating Book</source>
        <translation>Haushaltsbuch anlegen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open the Book</source>
        <translation>Haushaltsbuch öffnen</translation>
    </message>
    <message>
        <source>Personal File</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Build your own personnel file information</source>
        <translation>Legen Sie die Personen an, deren Geld Sie verwalten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please create the &lt;b&gt;personal files&lt;/b&gt; first: one for yourself and one for each person whose money you keep, for example the owner, the family, a colleague or a schoolmate.&lt;/p&gt;&lt;p&gt;The list of relations is built from what you enter. The wizard offers three entries now; more persons are added later under &lt;u&gt;Structure ---&amp;gt; Personnel&lt;/u&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte legen Sie zuerst die &lt;b&gt;Personen&lt;/b&gt; an: eine für sich selbst und eine für jede Person, deren Geld Sie verwalten, zum Beispiel den Inhaber, die Familie, einen Kollegen oder einen Mitschüler.&lt;/p&gt;&lt;p&gt;Die Liste der Beziehungen ergibt sich aus Ihren Angaben. Der Assistent bietet jetzt drei Einträge an; weitere Personen fügen Sie später unter &lt;u&gt;Struktur ---&amp;gt; Personen&lt;/u&gt; hinzu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Familienmitglied</translation>
    </message>
    <message>
        <source>Colleague name</source>
        <translation>Kollege/Kollegin</translation>
    </message>
    <message>
        <source>Organization Profile</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Create your profile information of local banking institutions</source>
        <translation>Legen Sie die Daten Ihrer Bank an</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your bank card or passbook is a direct relationship with the banks,Therefore, we need to establish with your bank card or passbook corresponding bank information.Now the system must fill in the correct information of banking institutions,Of course, this information can be modify.In the future to add and modify bank information,In the &lt;u&gt;structure ---&amp;gt; Organization&lt;/u&gt; panels to operate.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Note that bank name can be the same name, but the bank address must be unique, the bank address of the equivalent Branch.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihre Bankkarte oder Ihr Sparbuch gehört zu einer Bank. Deshalb werden zu Ihrer Bankkarte oder Ihrem Sparbuch die passenden Bankdaten gebraucht. Tragen Sie jetzt die richtigen Daten Ihrer Bank ein; Sie können sie später ändern. Weitere Banken fügen Sie unter &lt;u&gt;Struktur ---&amp;gt; Bank&lt;/u&gt; hinzu und ändern sie dort.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Der Bankname darf mehrfach vorkommen, die Bankanschrift muss aber eindeutig sein: sie steht für die Filiale.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>Bankname</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bankanschrift</translation>
    </message>
    <message>
        <source>Cash Account</source>
        <translation>Bargeldkonto</translation>
    </message>
    <message>
        <source>To create this year&apos;s cash flow statement</source>
        <translation>Das Bargeldkonto für dieses Jahr anlegen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Congratulations, you have to follow the wizard to complete the necessary information</source>
        <translation>Herzlichen Glückwunsch, Sie haben mit dem Assistenten alle nötigen Angaben gemacht</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the panel, you have completed the wizard.For your bank accounts, equally important is to create a corresponding bank account.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tips:&lt;/b&gt; If you want to increase fixed deposit receipts; and do not want long-term savings funds are tied, can be considered to be staggered maturities.For example, you can separate the funds, respectively, for 3 months, six months, one year and biennial savings.This method is long-term savings that can get the high interest rates; but also ensures that the necessary capital mobility.&lt;/p&gt;&lt;p&gt;Adding other types of accounts,In &lt;u&gt;Account ---&amp;gt; Add Account&lt;/u&gt; to complete.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie haben den Assistenten abgeschlossen. Ebenso wichtig ist es, für jedes Ihrer Bankkonten ein passendes Konto anzulegen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tipp:&lt;/b&gt; Wenn Sie Festgeld anlegen, Ihr Erspartes aber nicht langfristig binden möchten, können Sie die Laufzeiten staffeln. Teilen Sie das Geld zum Beispiel auf Anlagen mit drei Monaten, sechs Monaten, einem Jahr und zwei Jahren Laufzeit auf. So erhalten Sie die höheren Zinsen langfristiger Anlagen und bleiben trotzdem flüssig.&lt;/p&gt;&lt;p&gt;Weitere Kontoarten fügen Sie unter &lt;u&gt;Konto ---&amp;gt; Konto hinzufügen&lt;/u&gt; hinzu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Books</source>
        <translation>Neues Haushaltsbuch</translation>
    </message>
    <message>
        <source>Book files (*.cpd)</source>
        <translation>Haushaltsbücher (*.cpd)</translation>
    </message>
    <message>
        <source>Open Books</source>
        <translation>Haushaltsbuch öffnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>
You must specify an existing books!</source>
        <translation>
Sie müssen ein vorhandenes Haushaltsbuch angeben!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Must&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pflichtfeld&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Optional&lt;/i&gt;</source>
        <translation>&lt;i&gt;Optional&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;System needs to prepare &lt;b&gt;cash flow statement&lt;/b&gt;.The cash flow statement is to show a certain period of time (generally based on years) of the Financial Action.This need to create a cash-books, a daily record of cash receipts and payments.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Daily bookkeeping for you, it may be a tough challenge, Oh!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Programm legt eine &lt;b&gt;Geldflussrechnung&lt;/b&gt; an. Sie zeigt die Geldbewegungen eines bestimmten Zeitraums (in der Regel eines Jahres). Dazu wird ein Kassenbuch angelegt, in dem Sie täglich Ihre Bareinnahmen und Barausgaben erfassen.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Tägliche Buchführung kann eine echte Herausforderung sein!&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is the first start of the program on this computer, so there is no book of accounts yet.&lt;/p&gt;&lt;p&gt;A book of accounts is one file that keeps your accounts and their records. Create a new book now, or open a book that you already have. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Willkommen!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Programm wird auf diesem Computer zum ersten Mal gestartet, daher gibt es noch kein Haushaltsbuch.&lt;/p&gt;&lt;p&gt;Ein Haushaltsbuch ist eine Datei, die Ihre Konten und deren Buchungen enthält. Legen Sie jetzt ein neues Buch an oder öffnen Sie ein vorhandenes. Sie können auch Abbrechen drücken und dies später über das Menü Datei erledigen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The book of accounts used last time could not be opened.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Open another book of accounts, or create a new one. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Das zuletzt verwendete Haushaltsbuch konnte nicht geöffnet werden.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Öffnen Sie ein anderes Haushaltsbuch oder legen Sie ein neues an. Sie können auch Abbrechen drücken und dies später über das Menü Datei erledigen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create a new book of accounts, or open one that you already have.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legen Sie ein neues Haushaltsbuch an oder öffnen Sie ein vorhandenes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Example: Ann Miller</source>
        <translation>Beispiel: Anna Müller</translation>
    </message>
    <message>
        <source>Example: Ben Miller</source>
        <translation>Beispiel: Ben Müller</translation>
    </message>
    <message>
        <source>Example: Chris Baker</source>
        <translation>Beispiel: Chris Becker</translation>
    </message>
    <message>
        <source>Example: Riverside Savings Bank</source>
        <translation>Beispiel: Sparkasse am Fluss</translation>
    </message>
    <message>
        <source>Example: 0123 456789</source>
        <translation>Beispiel: 0123 456789</translation>
    </message>
    <message>
        <source>Example: Customer service</source>
        <translation>Beispiel: Kundenservice</translation>
    </message>
    <message>
        <source>Example: Main Street branch</source>
        <translation>Beispiel: Filiale Hauptstraße</translation>
    </message>
    <message>
        <source>Name the file of the new book, or choose it with the button beside the field.</source>
        <translation>Benennen Sie die Datei des neuen Buchs oder wählen Sie sie mit der Schaltfläche neben dem Feld.</translation>
    </message>
    <message>
        <source>Choose the book to open with the button beside the field.</source>
        <translation>Wählen Sie das zu öffnende Buch mit der Schaltfläche neben dem Feld.</translation>
    </message>
    <message>
        <source>Your name is needed: it becomes the first person of the book.</source>
        <translation>Ihr Name wird benötigt: Er wird die erste Person des Buchs.</translation>
    </message>
    <message>
        <source>Give the bank&apos;s name, or leave all bank fields empty.</source>
        <translation>Geben Sie den Namen der Bank an oder lassen Sie alle Bankfelder leer.</translation>
    </message>
    <message>
        <source>The year needs four digits, for example %1.</source>
        <translation>Das Jahr braucht vier Ziffern, zum Beispiel %1.</translation>
    </message>
</context>
</TS>
