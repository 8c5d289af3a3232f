<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>&lt;b&gt;&lt;font color = #aa0000&gt;Vek Personal Radired Plan %1&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Built on %1 with Qt %2.

Copyright (C) 2010-%3 the Vek Personal Radired Plan authors.

Vek Personal Radired Plan keeps the books of a person or a household: cash, bank and card accounts, income and expenses, loans and reports.
</source>
        <translation>Built on %1 with Qt %2.

Copyright (C) 2010-%3 the Vek Personal Radired Plan authors.

Vek Personal Radired Plan keeps the books of a person or a household: cash, bank and card accounts, income and expenses, loans and reports.
</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Verification of account</source>
        <translation>Account Verification</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Current Balance  0</source>
        <translation>Current Balance: 0</translation>
    </message>
    <message>
        <source>Available Balance</source>
        <translation>Actual Balance</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Difference as receipts and payments&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;The difference is recorded as income or expense&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Do not adjust the Debit and Credit Account</source>
        <translation>Debit and credit accounts are not adjusted</translation>
    </message>
    <message>
        <source>Current Balance  %1</source>
        <translation>Current Balance: %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
The available balance is empty!</source>
        <translation>
The actual balance is empty!</translation>
    </message>
    <message>
        <source>
Must specify the account!</source>
        <translation>
Please choose an account!</translation>
    </message>
    <message>
        <source>Balance Adjustment</source>
        <translation>Balance Adjustment</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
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
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bank Address</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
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
        <translation>The image must be a square PNG file (1:1).</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Organization Logo</source>
        <translation>Bank Logo</translation>
    </message>
    <message>
        <source>Logo file(*.png)</source>
        <translation>Logo file (*.png)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
Bank Name input field is empty!</source>
        <translation>
The bank name is empty!</translation>
    </message>
    <message>
        <source>
Bank address input field is empty!</source>
        <translation>
The bank address is empty!</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>no amount</source>
        <translation>no amount</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than two decimals</source>
        <translation>%1 &quot;%2&quot; has more than two decimals</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is larger than the book holds exactly</source>
        <translation>%1 &quot;%2&quot; is larger than the book holds exactly</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; is not an amount</translation>
    </message>
    <message>
        <source>The file is neither a bank statement (CSV, OFX, QIF) nor the program&apos;s own text format.</source>
        <translation>The file is neither a bank statement (CSV, OFX, QIF) nor the program&apos;s own text format.</translation>
    </message>
    <message>
        <source>The book cannot be read: %1</source>
        <translation>The book cannot be read: %1</translation>
    </message>
    <message>
        <source>The book has no account &quot;%1&quot;.</source>
        <translation>The book has no account &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Records cannot be imported into the account &quot;%1&quot;.</source>
        <translation>Records cannot be imported into the account &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; cannot be read: %2</source>
        <translation>The account &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>the amount is larger than the book holds exactly</source>
        <translation>the amount is larger than the book holds exactly</translation>
    </message>
    <message>
        <source>the book has no category for rows without one</source>
        <translation>the book has no category for rows without one</translation>
    </message>
    <message>
        <source>the book has no category &quot;%1&quot;</source>
        <translation>the book has no category &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Import of %1 records</source>
        <translation>Import of %1 records</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>The import was cancelled.</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>not chosen</translation>
    </message>
    <message>
        <source>the book could not be written</source>
        <translation>the book could not be written</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>Choose the columns of the date, the amount (or debit and credit) and the payee.</source>
        <translation>Choose the columns of the date, the amount (or debit and credit) and the payee.</translation>
    </message>
    <message>
        <source>The dates of the file are in none of the forms the import knows.</source>
        <translation>The dates of the file are in none of the forms the import knows.</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not of the form %2</source>
        <translation>the date &quot;%1&quot; is not of the form %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file holds no bank statement the import can read.</source>
        <translation>The file holds no bank statement the import can read.</translation>
    </message>
    <message>
        <source>The file holds no bank, cash or credit-card transactions.</source>
        <translation>The file holds no bank, cash or credit-card transactions.</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>the date &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Split amount</translation>
    </message>
    <message>
        <source>the splits add up to %1, not to the total %2</source>
        <translation>the splits add up to %1, not to the total %2</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8 text; the file is not imported</source>
        <translation>Line %1 is not UTF-8 text; the file is not imported</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>the line is empty</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 fields instead of 48</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</source>
        <translation>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>the line could not be read</source>
        <translation>the line could not be read</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>the book is busy</source>
        <translation>the book is busy</translation>
    </message>
    <message>
        <source>the backup file could not be closed</source>
        <translation>the backup file could not be closed</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be created.</source>
        <translation>The backup folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>The backup %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: the finished copy cannot be renamed.</source>
        <translation>The backup %1 could not be written: the finished copy cannot be renamed.</translation>
    </message>
    <message>
        <source>The book %1 could not be copied to %2.</source>
        <translation>The book %1 could not be copied to %2.</translation>
    </message>
    <message>
        <source>The book %1 is not open.</source>
        <translation>The book %1 is not open.</translation>
    </message>
    <message>
        <source>%1: the file does not exist</source>
        <translation>%1: the file does not exist</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: the file is empty</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>The book %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1: the file is not a book</source>
        <translation>%1: the file is not a book</translation>
    </message>
    <message>
        <source>The backup %1 does not pass the check: %2</source>
        <translation>The backup %1 does not pass the check: %2</translation>
    </message>
    <message>
        <source>Nothing was restored. %1</source>
        <translation>Nothing was restored. %1</translation>
    </message>
    <message>
        <source>Nothing was restored: the current book could not be saved first. %1</source>
        <translation>Nothing was restored: the current book could not be saved first. %1</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>The backup %1 cannot be read.</translation>
    </message>
    <message>
        <source>Nothing was restored: the book %1 cannot be written.</source>
        <translation>Nothing was restored: the book %1 cannot be written.</translation>
    </message>
    <message>
        <source>Nothing was restored: the copy to %1 failed.</source>
        <translation>Nothing was restored: the copy to %1 failed.</translation>
    </message>
</context>
<context>
    <name>BookLock</name>
    <message>
        <source>an unknown process</source>
        <translation>an unknown process</translation>
    </message>
    <message>
        <source>process %1 (%2) on %3</source>
        <translation>process %1 (%2) on %3</translation>
    </message>
    <message>
        <source>The book %1 is open in %2.</source>
        <translation>The book %1 is open in %2.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created: no permission.</source>
        <translation>The lock file %1 cannot be created: no permission.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created.</source>
        <translation>The lock file %1 cannot be created.</translation>
    </message>
</context>
<context>
    <name>BookSafety</name>
    <message>
        <source>%1: the file does not exist</source>
        <translation>%1: the file does not exist</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <translation>%1: not a file</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: the file is empty</translation>
    </message>
    <message>
        <source>%1: the file cannot be read</source>
        <translation>%1: the file cannot be read</translation>
    </message>
    <message>
        <source>the book is busy: %1</source>
        <translation>the book is busy: %1</translation>
    </message>
    <message>
        <source>%1: a change was interrupted; opening the book in the program completes its recovery</source>
        <translation>%1: a change was interrupted; opening the book in the program completes its recovery</translation>
    </message>
    <message>
        <source>table %1 row %2: no row %3 for its foreign key</source>
        <translation>table %1 row %2: no row %3 for its foreign key</translation>
    </message>
    <message>
        <source>%1: the file is not a book</source>
        <translation>%1: the file is not a book</translation>
    </message>
</context>
<context>
    <name>BookSession</name>
    <message>
        <source> [read-only]</source>
        <translation> [read-only]</translation>
    </message>
    <message>
        <source>%1

Only one program at a time may change a book. Open it read-only?</source>
        <translation>%1

Only one program at a time may change a book. Open it read-only?</translation>
    </message>
    <message>
        <source>%1

The book cannot be changed. Open it read-only?</source>
        <translation>%1

The book cannot be changed. Open it read-only?</translation>
    </message>
    <message>
        <source>Book in use</source>
        <translation>Book in use</translation>
    </message>
    <message>
        <source>The book %1 or its folder cannot be written. Open it read-only?</source>
        <translation>The book %1 or its folder cannot be written. Open it read-only?</translation>
    </message>
    <message>
        <source>The book %1 is busy in another program; try again in a moment.
%2</source>
        <translation>The book %1 is busy in another program; try again in a moment.
%2</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2

Restore the newest backup that passes the check (Yes), open the book read-only (No), or cancel?</source>
        <translation>The book %1 did not pass the integrity check:
%2

Restore the newest backup that passes the check (Yes), open the book read-only (No), or cancel?</translation>
    </message>
    <message>
        <source>Check Book</source>
        <translation>Check Book</translation>
    </message>
    <message>
        <source>Read-only book</source>
        <translation>Read-only book</translation>
    </message>
    <message>
        <source>The book %1 is open read-only: nothing can be changed.</source>
        <translation>The book %1 is open read-only: nothing can be changed.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist (a drive or folder that is missing).</source>
        <translation>the folder %1 does not exist (a drive or folder that is missing).</translation>
    </message>
    <message>
        <source>it is a folder, not a book file.</source>
        <translation>it is a folder, not a book file.</translation>
    </message>
    <message>
        <source>the file can not be read (no permission).</source>
        <translation>the file cannot be read (no permission).</translation>
    </message>
    <message>
        <source>No backup before the first change: %1</source>
        <translation>No backup before the first change: %1</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation>The backup of %1 was restored.</translation>
    </message>
    <message>
        <source>There is no backup of %1 that passes the check.</source>
        <translation>There is no backup of %1 that passes the check.</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2

Nothing was changed in it. Restore the newest backup that passes the check (Yes), or keep the book open read-only (No)?</source>
        <translation>The book %1 did not pass the integrity check:
%2

Nothing was changed in it. Restore the newest backup that passes the check (Yes), or keep the book open read-only (No)?</translation>
    </message>
    <message>
        <source>Checking the book %1 in the background; changes wait until the check has passed.</source>
        <translation>Checking the book %1 in the background; changes wait until the check has passed.</translation>
    </message>
    <message>
        <source>The book %1 is busy in another program; its check runs again.</source>
        <translation>The book %1 is busy in another program; its check runs again.</translation>
    </message>
    <message>
        <source>The book %1 passed the integrity check.</source>
        <translation>The book %1 passed the integrity check.</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check: %2</source>
        <translation>The book %1 did not pass the integrity check: %2</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check; nothing is written to it.</source>
        <translation>The book %1 did not pass the integrity check; nothing is written to it.</translation>
    </message>
    <message>
        <source>The book is still being checked; the change follows when the check has passed...</source>
        <translation>The book is still being checked; the change follows when the check has passed...</translation>
    </message>
</context>
<context>
    <name>BudgetDialog</name>
    <message>
        <source>Empty budget cells</source>
        <translation>Empty budget cells</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Year:</translation>
    </message>
    <message>
        <source>&amp;Same every month</source>
        <translation>&amp;Same every month</translation>
    </message>
    <message>
        <source>&amp;Copy last year&apos;s actuals</source>
        <translation>&amp;Copy last year&apos;s actuals</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Type an amount into a cell; Tab moves right, Enter down, Delete empties a cell. Grey figures follow from others: a group&apos;s sum of its members, or a year&apos;s amount spread over its months. Every change is saved at once and can be undone.</source>
        <translation>Type an amount into a cell; Tab moves right, Enter down, Delete empties a cell. Grey figures follow from others: a group&apos;s sum of its members, or a year&apos;s amount spread over its months. Every change is saved at once and can be undone.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1, year</source>
        <translation>%1, year</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>
The budget could not be saved: %1</source>
        <translation>
The budget could not be saved: %1</translation>
    </message>
    <message>
        <source>Same every month</source>
        <translation>Same every month</translation>
    </message>
    <message>
        <source>
Choose a category&apos;s month first.</source>
        <translation>
Choose a category&apos;s month first.</translation>
    </message>
    <message>
        <source>
The chosen cells hold no budget yet.</source>
        <translation>
The chosen cells hold no budget yet.</translation>
    </message>
    <message>
        <source>Same budget every month</source>
        <translation>Same budget every month</translation>
    </message>
    <message>
        <source>Copy last year&apos;s actuals</source>
        <translation>Copy last year&apos;s actuals</translation>
    </message>
    <message>
        <source>
There is no income or expense in %1 to copy.</source>
        <translation>
There is no income or expense in %1 to copy.</translation>
    </message>
    <message>
        <source>
Replace the budget of each category used in %1 with its actual figures?</source>
        <translation>
Replace the budget of each category used in %1 with its actual figures?</translation>
    </message>
    <message>
        <source>Budget %1 from the actuals of %2</source>
        <translation>Budget %1 from the actuals of %2</translation>
    </message>
</context>
<context>
    <name>BudgetReport</name>
    <message>
        <source>Budgeted</source>
        <translation>Budgeted</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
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
        <translation>Total expense</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total income</translation>
    </message>
    <message>
        <source>Accounts: %1</source>
        <translation>Accounts: %1</translation>
    </message>
    <message>
        <source>Left out (another currency): %1</source>
        <translation>Left out (another currency): %1</translation>
    </message>
    <message>
        <source>Marked red: spent more than budgeted.</source>
        <translation>Marked red: spent more than budgeted.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
</context>
<context>
    <name>BudgetStore</name>
    <message>
        <source>the book could not be written</source>
        <translation>the book could not be written</translation>
    </message>
    <message>
        <source>the book could not be read</source>
        <translation>the book could not be read</translation>
    </message>
    <message>
        <source>the book holds an account named %1, so it can keep no budget</source>
        <translation>the book holds an account named %1, so it can keep no budget</translation>
    </message>
    <message>
        <source>Budget %1 of %2, %3</source>
        <translation>Budget %1 of %2, %3</translation>
    </message>
    <message>
        <source>Budget %1 for %2</source>
        <translation>Budget %1 for %2</translation>
    </message>
    <message>
        <source>Remove budget %1 for %2</source>
        <translation>Remove budget %1 for %2</translation>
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
        <translation>%1 (income)</translation>
    </message>
    <message>
        <source>%1 (expense)</source>
        <translation>%1 (expense)</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Expenses by category</source>
        <translation>Expenses by category</translation>
    </message>
    <message>
        <source>Income and expenses per month</source>
        <translation>Income and expenses per month</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>Save Chart...</source>
        <translation>Save Chart...</translation>
    </message>
    <message>
        <source>Nothing to chart yet.
Add income and expense records, then choose the year and press Statistics on the Report tab.</source>
        <translation>Nothing to chart yet.
Add income and expense records, then choose the year and press Statistics on the Report tab.</translation>
    </message>
    <message>
        <source>No expenses in %1.</source>
        <translation>No expenses in %1.</translation>
    </message>
    <message>
        <source>No income or expenses in %1.</source>
        <translation>No income or expenses in %1.</translation>
    </message>
    <message>
        <source>No month of %1 has ended yet.</source>
        <translation>No month of %1 has ended yet.</translation>
    </message>
    <message>
        <source>Expenses by category, %1</source>
        <translation>Expenses by category, %1</translation>
    </message>
    <message>
        <source>%1: expenses, %2</source>
        <translation>%1: expenses, %2</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Net %1: %2</source>
        <translation>Net %1: %2</translation>
    </message>
    <message>
        <source>Income and expenses per month, %1</source>
        <translation>Income and expenses per month, %1</translation>
    </message>
    <message>
        <source>Net worth at each month end, %1</source>
        <translation>Net worth at each month end, %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>The chart could not be saved to %1.</translation>
    </message>
    <message>
        <source>Budget and actual expenses</source>
        <translation>Budget and actual expenses</translation>
    </message>
    <message>
        <source>No budget report shown yet.
Choose Budget &gt; Budget Report.</source>
        <translation>No budget report shown yet.
Choose Budget &gt; Budget Report.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Projected</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Budget and actual expenses per month, %1</source>
        <translation>Budget and actual expenses per month, %1</translation>
    </message>
</context>
<context>
    <name>ChartSeries</name>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ConfirmByName</name>
    <message>
        <source>Type the name of the account, %1, to confirm:</source>
        <translation>Type the name of the account, %1, to confirm:</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>into</source>
        <translation>into</translation>
    </message>
    <message>
        <source>Currencies:</source>
        <translation>Currencies:</translation>
    </message>
    <message>
        <source>Exchange Rate:</source>
        <translation>Exchange Rate:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Exchange Rate: nothing was entered.</source>
        <translation>Exchange Rate: nothing was entered.</translation>
    </message>
    <message>
        <source>Exchange Rate: enter a plain number such as 1.085 (digits and a point).</source>
        <translation>Exchange Rate: enter a plain number such as 1.085 (digits and a point).</translation>
    </message>
    <message>
        <source>Exchange Rate: the rate must be greater than zero.</source>
        <translation>Exchange Rate: the rate must be greater than zero.</translation>
    </message>
    <message>
        <source>Exchange Rate: the rate is at most 1,000,000.</source>
        <translation>Exchange Rate: the rate is at most 1,000,000.</translation>
    </message>
    <message>
        <source>Exchange Rate: a rate has at most six decimals.</source>
        <translation>Exchange Rate: a rate has at most six decimals.</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Units of %1 for one unit of %2</source>
        <translation>Units of %1 for one unit of %2</translation>
    </message>
    <message>
        <source>Choose two different currencies.</source>
        <translation>Choose two different currencies.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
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
        <translation>The account name is empty.</translation>
    </message>
    <message>
        <source>The account name can not start with a digit.</source>
        <translation>The account name cannot start with a digit.</translation>
    </message>
    <message>
        <source>The account name can not start with &quot;_&quot;: the account tree uses it to mark groups.</source>
        <translation>The account name cannot start with &quot;_&quot;: the account tree uses it to mark groups.</translation>
    </message>
    <message>
        <source>The account name is reserved for the book itself.</source>
        <translation>The account name is reserved for the book itself.</translation>
    </message>
    <message>
        <source>An account or table of that name already exists.</source>
        <translation>An account or table of that name already exists.</translation>
    </message>
    <message>
        <source>New Account command failedd:%1</source>
        <translation>Creating the account failed: %1</translation>
    </message>
    <message>
        <source>Rename the data sheet did not complete</source>
        <translation>Renaming the account table did not complete</translation>
    </message>
    <message>
        <source>account properties  update command failedd:%1</source>
        <translation>Updating the account properties failed: %1</translation>
    </message>
    <message>
        <source>Rename the data sheet was completed but did not update the account properties of the corresponding account name</source>
        <translation>The account table was renamed, but the properties of the account were not updated</translation>
    </message>
    <message>
        <source>Rename the data sheet to complete and update the account properties  of the corresponding account name</source>
        <translation>The account table was renamed and the properties of the account were updated</translation>
    </message>
    <message>
        <source>account name is NULL</source>
        <translation>The account name is empty</translation>
    </message>
    <message>
        <source>dected account is exist command failed:%1</source>
        <translation>Checking whether the account exists failed: %1</translation>
    </message>
    <message>
        <source>%1 account no exist</source>
        <translation>The account %1 does not exist</translation>
    </message>
    <message>
        <source>get account ID command failed:%1</source>
        <translation>Reading the account ID failed: %1</translation>
    </message>
    <message>
        <source>get account last ID command failed:%1</source>
        <translation>Reading the last account ID failed: %1</translation>
    </message>
    <message>
        <source>get account owner ID error--&gt;: %1</source>
        <translation>Reading the ID of the account owner failed: %1</translation>
    </message>
    <message>
        <source>get account owner error--&gt;: %1</source>
        <translation>Reading the account owner failed: %1</translation>
    </message>
    <message>
        <source>Get account attribute information failedd:%1</source>
        <translation>Reading the account properties failed: %1</translation>
    </message>
    <message>
        <source>failedd to obtain property</source>
        <translation>Reading the account properties failed</translation>
    </message>
    <message>
        <source>Books attribute update command failedd:%1</source>
        <translation>Updating the account properties in the book failed: %1</translation>
    </message>
    <message>
        <source>Initial amount of %1 not changed: %2</source>
        <translation>The initial amount of %1 was not changed: %2</translation>
    </message>
    <message>
        <source>the account has no properties.</source>
        <translation>the account has no properties.</translation>
    </message>
    <message>
        <source>a debit and credit account has no initial amount.</source>
        <translation>a debit and credit account has no initial amount.</translation>
    </message>
    <message>
        <source>the book can not be written.</source>
        <translation>the book cannot be written.</translation>
    </message>
    <message>
        <source>Initial amount command failedd:%1</source>
        <translation>Changing the initial amount failed: %1</translation>
    </message>
    <message>
        <source>the account&apos;s records can not be read.</source>
        <translation>the account&apos;s records cannot be read.</translation>
    </message>
    <message>
        <source>the account has no opening record of its own (it was opened from another account or without one); change its opening record in the ledger instead.</source>
        <translation>the account has no opening record of its own (it was opened from another account or without one); change its opening record in the ledger instead.</translation>
    </message>
    <message>
        <source>the opening record can not be written.</source>
        <translation>the opening record cannot be written.</translation>
    </message>
    <message>
        <source>the account properties can not be written.</source>
        <translation>the account properties cannot be written.</translation>
    </message>
    <message>
        <source>no such account</source>
        <translation>no such account</translation>
    </message>
    <message>
        <source>account:%1 error:%2</source>
        <translation>Account %1: error: %2</translation>
    </message>
    <message>
        <source>account :%1 bal:%2</source>
        <translation>Account %1: balance %2</translation>
    </message>
    <message>
        <source>Account the balance of the property and the last date of update failedd</source>
        <translation>Updating the balance and the date of the last record in the account properties failed</translation>
    </message>
    <message>
        <source>account:%1 balance %2 is not a number</source>
        <translation>Account %1: the balance %2 is not a number</translation>
    </message>
    <message>
        <source>Add a category of income type failedd:%1</source>
        <translation>Adding an income category failed: %1</translation>
    </message>
    <message>
        <source>Add a category of income type of insert record failedd:%1</source>
        <translation>Inserting the income category failed: %1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure failedd:%1</source>
        <translation>Adding an expense category failed: %1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure item ID of income after the move failedd:%1</source>
        <translation>Adding an expense category: moving the income categories failed: %1</translation>
    </message>
    <message>
        <source>Add a category type of expenditure insert record failedd:%1</source>
        <translation>Inserting the expense category failed: %1</translation>
    </message>
    <message>
        <source>Add a category subordinate type failedd:%1</source>
        <translation>Adding a subcategory failed: %1</translation>
    </message>
    <message>
        <source>Add a category subordinate type of insert records failedd:%1</source>
        <translation>Inserting the subcategory failed: %1</translation>
    </message>
    <message>
        <source>Repair category information failedd:%1</source>
        <translation>Changing the category failed: %1</translation>
    </message>
    <message>
        <source>Update categories failedd:%1</source>
        <translation>Updating the categories failed: %1</translation>
    </message>
    <message>
        <source>Access to categories of information failedd:%1</source>
        <translation>Reading the categories failed: %1</translation>
    </message>
    <message>
        <source>Get category name failedd:%1</source>
        <translation>Reading the category name failed: %1</translation>
    </message>
    <message>
        <source>Count the uses of a category failedd:%1</source>
        <translation>Counting the uses of a category failed: %1</translation>
    </message>
    <message>
        <source>Remove category %1 refused: it is a system built-in category</source>
        <translation>Removing category %1 refused: it is a built-in system category</translation>
    </message>
    <message>
        <source>Remove category %1 refused: %2 records and %3 subcategories use it</source>
        <translation>Removing category %1 refused: %2 records and %3 subcategories use it</translation>
    </message>
    <message>
        <source>Remove category failedd:%1</source>
        <translation>Removing the category failed: %1</translation>
    </message>
    <message>
        <source>get category id list error: %1</source>
        <translation>Reading the category IDs failed: %1</translation>
    </message>
    <message>
        <source>category id,heri,type get error:--&gt;</source>
        <translation>Reading the category ID, level and type failed: </translation>
    </message>
    <message>
        <source>get all Category error:: %1 </source>
        <translation>Reading all categories failed: %1 </translation>
    </message>
    <message>
        <source>get Category error: %1 </source>
        <translation>Reading the category failed: %1 </translation>
    </message>
    <message>
        <source>you have sucees link lib!</source>
        <translation>Connected to the database!</translation>
    </message>
    <message>
        <source>
SQLite&apos;s reason: %1</source>
        <translation>
SQLite&apos;s reason: %1</translation>
    </message>
    <message>
        <source>New staff records command failedd:%1</source>
        <translation>Adding the person failed: %1</translation>
    </message>
    <message>
        <source>Modify the personnel records of instruction failedd:%1</source>
        <translation>Changing the person failed: %1</translation>
    </message>
    <message>
        <source>Count the accounts of a person failedd:%1</source>
        <translation>Counting the accounts of a person failed: %1</translation>
    </message>
    <message>
        <source>delete personnel record %1 refused: %2 accounts belong to the person</source>
        <translation>Deleting person %1 refused: %2 accounts belong to the person</translation>
    </message>
    <message>
        <source>delete personnel record command failed:%1</source>
        <translation>Deleting the person failed: %1</translation>
    </message>
    <message>
        <source>Back to personnel information failedd:%1</source>
        <translation>Reading the people failed: %1</translation>
    </message>
    <message>
        <source>New Banking Directive record instruction failedd:%1</source>
        <translation>Adding the bank failed: %1</translation>
    </message>
    <message>
        <source>Modify the Banking Directive record instruction failedd:%1</source>
        <translation>Changing the bank failed: %1</translation>
    </message>
    <message>
        <source>Count the accounts of a bank failedd:%1</source>
        <translation>Counting the accounts of a bank failed: %1</translation>
    </message>
    <message>
        <source>delete bank record %1 refused: %2 accounts use the branch</source>
        <translation>Deleting bank %1 refused: %2 accounts use the branch</translation>
    </message>
    <message>
        <source>delete bank record command failed:%1</source>
        <translation>Deleting the bank failed: %1</translation>
    </message>
    <message>
        <source>Back to bank information recording instruction command failedd:%1</source>
        <translation>Reading the banks failed: %1</translation>
    </message>
    <message>
        <source>get logo ID error: %1 </source>
        <translation>Reading the logo ID failed: %1 </translation>
    </message>
    <message>
        <source>insert logo error: %1 </source>
        <translation>Adding the logo failed: %1 </translation>
    </message>
    <message>
        <source>modify logo error: %1 </source>
        <translation>Changing the logo failed: %1 </translation>
    </message>
    <message>
        <source>read assiang record all information error:%1</source>
        <translation>Reading the record failed: %1</translation>
    </message>
    <message>
        <source>read buy assiang ID record information error:%1</source>
        <translation>Reading the purchase details of the record failed: %1</translation>
    </message>
    <message>
        <source>is ready?</source>
        <translation>ready?</translation>
    </message>
    <message>
        <source>read swipe the card ID information error:%1</source>
        <translation>Reading the card slip of the record failed: %1</translation>
    </message>
    <message>
        <source>Insert Record function, the parameters of the content is less than zero ... ...</source>
        <translation>Inserting a record: no fields were given ... ...</translation>
    </message>
    <message>
        <source>Insert record failedd:%1</source>
        <translation>Inserting the record failed: %1</translation>
    </message>
    <message>
        <source>the amount %1 cannot be held to the cent</source>
        <translation>the amount %1 cannot be held exactly to the cent</translation>
    </message>
    <message>
        <source>current account:%1 record %2 is linked to %3 record %4, which does not link back: the stale link is ignored and that record is left alone</source>
        <translation>Account %1: record %2 is linked to %3 record %4, which does not link back: the stale link is ignored and that record is left alone</translation>
    </message>
    <message>
        <source>Insert Record function, the parameters of the content is less than zero ...</source>
        <translation>Inserting a record: no fields were given ...</translation>
    </message>
    <message>
        <source>current account:%1update %2 record failed</source>
        <translation>Account %1: updating record %2 failed</translation>
    </message>
    <message>
        <source>account update record failed:%1</source>
        <translation>Updating the record failed: %1</translation>
    </message>
    <message>
        <source>current account:%1 delete  %2 record failed</source>
        <translation>Account %1: deleting record %2 failed</translation>
    </message>
    <message>
        <source>delete record  %1 failed:%2</source>
        <translation>Deleting record %1 failed: %2</translation>
    </message>
    <message>
        <source>clear record failed:%1</source>
        <translation>Clearing the records failed: %1</translation>
    </message>
    <message>
        <source>How To Buy Get ID command failedd:%1</source>
        <translation>Reading the ID of the purchase details failed: %1</translation>
    </message>
    <message>
        <source>Purchase method in the table insert records command failedd:%1</source>
        <translation>Inserting the purchase details failed: %1</translation>
    </message>
    <message>
        <source>Credit card to obtain ID command failedd:%1</source>
        <translation>Reading the ID of the card slip failed: %1</translation>
    </message>
    <message>
        <source>Credit card records in the table insert command failedd:%1</source>
        <translation>Inserting the card slip failed: %1</translation>
    </message>
    <message>
        <source>Account property to obtain ID command failedd:%1</source>
        <translation>Reading the ID of the account properties failed: %1</translation>
    </message>
    <message>
        <source>Account attribute table to insert records command failedd:%1</source>
        <translation>Inserting the account properties failed: %1</translation>
    </message>
    <message>
        <source>Vek_PurchaseType Update faiile:%1</source>
        <translation>Vek_PurchaseType: update failed: %1</translation>
    </message>
    <message>
        <source>Vek_SwipeTheCard Update failed:%1</source>
        <translation>Vek_SwipeTheCard: update failed: %1</translation>
    </message>
    <message>
        <source>dected account is assia buy mode and swipe the card mode error:%1</source>
        <translation>Checking the purchase details and card slips of the account failed: %1</translation>
    </message>
    <message>
        <source>Transfer function, the parameters of the contents of books is less than zero ... ...</source>
        <translation>Transfer: the details are incomplete ... ...</translation>
    </message>
    <message>
        <source>In the account can not transfer...</source>
        <translation>Cannot transfer within the same account...</translation>
    </message>
    <message>
        <source>Transfer amount is refused: %1</source>
        <translation>The transfer amount was refused: %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>read earlier record texts error: %1</source>
        <translation>read earlier record texts error: %1</translation>
    </message>
    <message>
        <source>search sums error:%1</source>
        <translation>search sums error:%1</translation>
    </message>
    <message>
        <source>account:%1 kept balance differs from its records; the records are summed</source>
        <translation>account:%1 kept balance differs from its records; the records are summed</translation>
    </message>
</context>
<context>
    <name>FeedbackBox</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Problems and suggestions are welcome on the project&apos;s issue tracker.

Please say what you did, what you expected and what happened instead, and attach the diagnostic log, which names each step that failed:
%1

The log may hold account names and amounts: read it before you send it.</source>
        <translation>Problems and suggestions are welcome on the project&apos;s issue tracker.

Please say what you did, what you expected and what happened instead, and attach the diagnostic log, which names each step that failed:
%1

The log may hold account names and amounts: read it before you send it.</translation>
    </message>
    <message>
        <source>Copy Version and Log Path</source>
        <translation>Copy Version and Log Path</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Version: %1
Qt: %2
Log: %3
</source>
        <translation>Version: %1
Qt: %2
Log: %3
</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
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
%1: enter a number such as %2.</translation>
    </message>
    <message>
        <source>
%1: enter a number such as %2 or %3.</source>
        <translation>
%1: enter a number such as %2 or %3.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Show All Records</source>
        <translation>Show All Records</translation>
    </message>
    <message>
        <source>Show the whole account again (Esc)</source>
        <translation>Show the whole account again (Esc)</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>Filter on: %1 of %2 found; income %3, expense %4</source>
        <translation>Filter on: %1 of %2 found; income %3, expense %4</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>Search the guide</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>The user guide could not be read.</source>
        <translation>The user guide could not be read.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Match %1 of %2</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Already in the account</source>
        <translation>Already in the account</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <source>This transaction is already in the account; tick it to import it again.</source>
        <translation>This transaction is already in the account; tick it to import it again.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Payee / remark</source>
        <translation>Payee / remark</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>ImportWizard</name>
    <message>
        <source>Import Data</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Cancelling the import ...</source>
        <translation>Cancelling the import ...</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>File to import</translation>
    </message>
    <message>
        <source>A CSV file downloaded from your bank, an OFX or QFX statement, a QIF file, or a book text file. The kind of file is recognised from its content.</source>
        <translation>A CSV file downloaded from your bank, an OFX or QFX statement, a QIF file, or a book text file. The kind of file is recognised from its content.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Choose the file to import.</source>
        <translation>Choose the file to import.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>The file is none of the kinds the import reads: a CSV file, an OFX or QFX statement, a QIF file or a book text file.</source>
        <translation>The file is none of the kinds the import reads: a CSV file, an OFX or QFX statement, a QIF file or a book text file.</translation>
    </message>
    <message>
        <source>A book text file: one record per line, 48 fields separated by &quot;|&quot;.</source>
        <translation>A book text file: one record per line, 48 fields separated by &quot;|&quot;.</translation>
    </message>
    <message>
        <source>A CSV file: you choose which column holds what on the next pages.</source>
        <translation>A CSV file: you choose which column holds what on the next pages.</translation>
    </message>
    <message>
        <source>An OFX or QFX statement.</source>
        <translation>An OFX or QFX statement.</translation>
    </message>
    <message>
        <source>A QIF file.</source>
        <translation>A QIF file.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>The account the transactions of the file are recorded in.</source>
        <translation>The account the transactions of the file are recorded in.</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Account:</translation>
    </message>
    <message>
        <source>Choose the account the transactions go to.</source>
        <translation>Choose the account the transactions go to.</translation>
    </message>
    <message>
        <source>How the file is written</source>
        <translation>How the file is written</translation>
    </message>
    <message>
        <source>These settings were guessed from the file; correct them if the columns or the letters do not look right.</source>
        <translation>These settings were guessed from the file; correct them if the columns or the letters do not look right.</translation>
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
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text throughout. Choose the encoding in which the names read right:</source>
        <translation>The file is not UTF-8 text throughout. Choose the encoding in which the names read right:</translation>
    </message>
    <message>
        <source>As UTF-8:</source>
        <translation>As UTF-8:</translation>
    </message>
    <message>
        <source>As Windows-1252:</source>
        <translation>As Windows-1252:</translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation>Comma ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation>Semicolon ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>The first row holds the &amp;names of the columns</source>
        <translation>The first row holds the &amp;names of the columns</translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation>&amp;Dates:</translation>
    </message>
    <message>
        <source>The dates of the file read in more than one way. Choose the one your bank uses: is 03/04 the 3rd of April or the 4th of March?</source>
        <translation>The dates of the file read in more than one way. Choose the one your bank uses: is 03/04 the 3rd of April or the 4th of March?</translation>
    </message>
    <message>
        <source>Point: 1,234.56</source>
        <translation>Point: 1,234.56</translation>
    </message>
    <message>
        <source>Comma: 1.234,56</source>
        <translation>Comma: 1.234,56</translation>
    </message>
    <message>
        <source>Decimal &amp;sign:</source>
        <translation>Decimal &amp;sign:</translation>
    </message>
    <message>
        <source>No form of date reads every date of the file; rows whose date cannot be read will be refused. Choose the form your bank uses.</source>
        <translation>No form of date reads every date of the file; rows whose date cannot be read will be refused. Choose the form your bank uses.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Tell which column holds the date, the amount and the payee. The first rows of the file are shown below.</source>
        <translation>Tell which column holds the date, the amount and the payee. The first rows of the file are shown below.</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>A&amp;mount:</translation>
    </message>
    <message>
        <source>Money &amp;out (debit):</source>
        <translation>Money &amp;out (debit):</translation>
    </message>
    <message>
        <source>Money &amp;in (credit):</source>
        <translation>Money &amp;in (credit):</translation>
    </message>
    <message>
        <source>&amp;Payee / remark:</source>
        <translation>&amp;Payee / remark:</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ca&amp;tegory:</translation>
    </message>
    <message>
        <source>M&amp;emo:</source>
        <translation>M&amp;emo:</translation>
    </message>
    <message>
        <source>One column with the amount (money out negative)</source>
        <translation>One column with the amount (money out negative)</translation>
    </message>
    <message>
        <source>Separate columns for money out and money in</source>
        <translation>Separate columns for money out and money in</translation>
    </message>
    <message>
        <source>&amp;Remember these columns for files from this bank, as:</source>
        <translation>&amp;Remember these columns for files from this bank, as:</translation>
    </message>
    <message>
        <source>Choose the column with the date.</source>
        <translation>Choose the column with the date.</translation>
    </message>
    <message>
        <source>Choose the column with the amount.</source>
        <translation>Choose the column with the amount.</translation>
    </message>
    <message>
        <source>Choose the columns with the money going out and coming in.</source>
        <translation>Choose the columns with the money going out and coming in.</translation>
    </message>
    <message>
        <source>Choose the column with the payee or remark.</source>
        <translation>Choose the column with the payee or remark.</translation>
    </message>
    <message>
        <source>Give the columns a name to remember them by (the bank&apos;s name, for instance).</source>
        <translation>Give the columns a name to remember them by (the bank&apos;s name, for instance).</translation>
    </message>
    <message>
        <source>The columns saved as &quot;%1&quot; were chosen for this file.</source>
        <translation>The columns saved as &quot;%1&quot; were chosen for this file.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>&amp;Stop reading</source>
        <translation>&amp;Stop reading</translation>
    </message>
    <message>
        <source>&amp;Read again</source>
        <translation>&amp;Read again</translation>
    </message>
    <message>
        <source>
Line %1 of the file is not UTF-8 text, nothing was imported!
Save the file as UTF-8 text and import it again.</source>
        <translation>
Line %1 of the file is not UTF-8 text, nothing was imported!
Save the file as UTF-8 text and import it again.</translation>
    </message>
    <message>
        <source>
The file cannot be imported: %1</source>
        <translation>
The file cannot be imported: %1</translation>
    </message>
    <message>
        <source>Reading the file ... %p%</source>
        <translation>Reading the file ... %p%</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>The file names categories. Those the book does not have are listed here: choose the book&apos;s category each one goes to, or create it.</source>
        <translation>The file names categories. Those the book does not have are listed here: choose the book&apos;s category each one goes to, or create it.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>In the book</source>
        <translation>In the book</translation>
    </message>
    <message>
        <source>Reading the file ...</source>
        <translation>Reading the file ...</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <translation>The file cannot be imported: %1</translation>
    </message>
    <message>
        <source>Reading the file was stopped.</source>
        <translation>Reading the file was stopped.</translation>
    </message>
    <message>
        <source>Every category of the file is one of the book&apos;s categories.</source>
        <translation>Every category of the file is one of the book&apos;s categories.</translation>
    </message>
    <message>
        <source>Categories of the file that the book does not have: %1. Rows left without a category are refused.</source>
        <translation>Categories of the file that the book does not have: %1. Rows left without a category are refused.</translation>
    </message>
    <message>
        <source>(none: its rows are refused)</source>
        <translation>(none: its rows are refused)</translation>
    </message>
    <message>
        <source>Create &quot;%1&quot; as an income category</source>
        <translation>Create &quot;%1&quot; as an income category</translation>
    </message>
    <message>
        <source>Create &quot;%1&quot; as an expense category</source>
        <translation>Create &quot;%1&quot; as an expense category</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>
The category &quot;%1&quot; could not be created.</source>
        <translation>
The category &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Every row as it will be recorded. Rows in red are refused, with the reason; rows already in the account are not ticked. Untick a row to leave it out (Space ticks and unticks).</source>
        <translation>Every row as it will be recorded. Rows in red are refused, with the reason; rows already in the account are not ticked. Untick a row to leave it out (Space ticks and unticks).</translation>
    </message>
    <message>
        <source>No row is ticked for import.</source>
        <translation>No row is ticked for import.</translation>
    </message>
    <message>
        <source>%1 rows: %2 ticked for import, %3 already in the account, %4 refused.</source>
        <translation>%1 rows: %2 ticked for import, %3 already in the account, %4 refused.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Recording ... %p%</source>
        <translation>Recording ... %p%</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Save refused rows...</source>
        <translation>&amp;Save refused rows...</translation>
    </message>
    <message>
        <source>Recording ...</source>
        <translation>Recording ...</translation>
    </message>
    <message>
        <source>Recording the transactions in %1 ...</source>
        <translation>Recording the transactions in %1 ...</translation>
    </message>
    <message>
        <source>Imported into %1: %2
Skipped as already in the account: %3
Refused or left out: %4

Edit &gt; Undo takes the whole import back.</source>
        <translation>Imported into %1: %2
Skipped as already in the account: %3
Refused or left out: %4

Edit &gt; Undo takes the whole import back.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported; the book is as it was before.</source>
        <translation>The import was cancelled. Nothing was imported; the book is as it was before.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nothing was imported: %1</translation>
    </message>
    <message>
        <source>
The imported records could not be saved (%1), nothing was imported!</source>
        <translation>
The imported records could not be saved (%1), nothing was imported!</translation>
    </message>
    <message>
        <source>Save refused rows</source>
        <translation>Save refused rows</translation>
    </message>
    <message>
        <source>-refused.csv</source>
        <translation>-refused.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>
The file %1 could not be written: %2</source>
        <translation>
The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The refused rows were saved to %1.</source>
        <translation>The refused rows were saved to %1.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Column %1</translation>
    </message>
</context>
<context>
    <name>ImportWorker</name>
    <message>
        <source>the book could not be prepared for writing</source>
        <translation>the book could not be prepared for writing</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>the file could not be opened</translation>
    </message>
</context>
<context>
    <name>Logfile</name>
    <message>
        <source>log file can not open------&gt;error</source>
        <translation>log file cannot be opened------&gt;error</translation>
    </message>
    <message>
        <source>%1 :-------&gt;exit</source>
        <translation>%1 :-------&gt;exit</translation>
    </message>
    <message>
        <source>  start......</source>
        <translation>  start......</translation>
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
        <translation>Account</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Add Account</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Financial Ratio</source>
        <translation>Financial Ratios</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Bookkeeping</source>
        <translation>Bookkeeping</translation>
    </message>
    <message>
        <source>Add Transactions</source>
        <translation>Add Transaction</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Account Properties</source>
        <translation>Account Properties</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Account Name</translation>
    </message>
    <message>
        <source>Close Account</source>
        <translation>Close Account</translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation>Account Details</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Account No.</translation>
    </message>
    <message>
        <source>Account Type</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Exchange Rate</source>
        <translation>Exchange Rate</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bank Address</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Interest Rate</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Initial amount</source>
        <translation>Initial Amount</translation>
    </message>
    <message>
        <source>Open Date</source>
        <translation>Open Date</translation>
    </message>
    <message>
        <source>Last Date</source>
        <translation>Last Record Date</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Account Group</source>
        <translation>Account Group</translation>
    </message>
    <message>
        <source>Update Properties</source>
        <translation>Update Properties</translation>
    </message>
    <message>
        <source>Interface settings</source>
        <translation>Interface Settings</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Interface Style</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Category</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Balance Sheet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Balance Sheet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Ｍonthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Annual</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Current Ratio</source>
        <translation>Current Ratio</translation>
    </message>
    <message>
        <source>Total assets:</source>
        <translation>Total assets:</translation>
    </message>
    <message>
        <source>Annual expenditure:</source>
        <translation>Annual expenditure:</translation>
    </message>
    <message>
        <source>Current ratio :</source>
        <translation>Current ratio:</translation>
    </message>
    <message>
        <source>computed from your accounts</source>
        <translation>computed from your accounts</translation>
    </message>
    <message>
        <source>Total debit:</source>
        <translation>Total debt:</translation>
    </message>
    <message>
        <source>Annual income:</source>
        <translation>Annual income:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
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
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Verification of account</source>
        <translation>Account Verification</translation>
    </message>
    <message>
        <source>Add Transaction</source>
        <translation>Add Transaction</translation>
    </message>
    <message>
        <source>Ctrl+Alt+N</source>
        <translation>Ctrl+Alt+N</translation>
    </message>
    <message>
        <source>Modify Transaction</source>
        <translation>Modify Transaction</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Delete Transaction</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Clear Transaction</source>
        <translation>Clear All Transactions</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Add Category</translation>
    </message>
    <message>
        <source>Modify Category</source>
        <translation>Modify Category</translation>
    </message>
    <message>
        <source>Remove Category</source>
        <translation>Remove Category</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Add Person</translation>
    </message>
    <message>
        <source>Modify Person</source>
        <translation>Modify Person</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Remove Person</translation>
    </message>
    <message>
        <source>Add Bank</source>
        <translation>Add Bank</translation>
    </message>
    <message>
        <source>Modify Bank</source>
        <translation>Modify Bank</translation>
    </message>
    <message>
        <source>Remove Bank</source>
        <translation>Remove Bank</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Translate it</source>
        <translation>Help Translate</translation>
    </message>
    <message>
        <source>About Vek Personal Radired Plan</source>
        <translation>About Vek Personal Radired Plan</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Balance Sheet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Liabilities</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation>Net Worth</translation>
    </message>
    <message>
        <source>Total Assets</source>
        <translation>Total Assets</translation>
    </message>
    <message>
        <source>Total Liabilities</source>
        <translation>Total Liabilities</translation>
    </message>
    <message>
        <source>                     Month</source>
        <translation>                     Month</translation>
    </message>
    <message>
        <source>                  Quarterly</source>
        <translation>                  Quarter</translation>
    </message>
    <message>
        <source>                  Annual</source>
        <translation>                  Year</translation>
    </message>
    <message>
        <source>
            Category</source>
        <translation>
            Category</translation>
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
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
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
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>First Quarter</translation>
    </message>
    <message>
        <source>Second Quarter</source>
        <translation>Second Quarter</translation>
    </message>
    <message>
        <source>Third Quater</source>
        <translation>Third Quarter</translation>
    </message>
    <message>
        <source>Fourth Quater</source>
        <translation>Fourth Quarter</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>All Year</source>
        <translation>Whole Year</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Opening balances</translation>
    </message>
    <message>
        <source>Transfers between accounts</source>
        <translation>Transfers between accounts</translation>
    </message>
    <message>
        <source>Credit card repayments</source>
        <translation>Credit card repayments</translation>
    </message>
    <message>
        <source>Loans lent and collected</source>
        <translation>Loans lent and collected</translation>
    </message>
    <message>
        <source>Loans borrowed and repaid</source>
        <translation>Loans borrowed and repaid</translation>
    </message>
    <message>
        <source>accname is empty</source>
        <translation>The account name is empty</translation>
    </message>
    <message>
        <source>category id action heriar get error</source>
        <translation>Reading the category ID and level failed</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total income</translation>
    </message>
    <message>
        <source>Total expense</source>
        <translation>Total expense</translation>
    </message>
    <message>
        <source>Transfers and loans</source>
        <translation>Transfers and loans</translation>
    </message>
    <message>
        <source>Total transfers and loans</source>
        <translation>Total transfers and loans</translation>
    </message>
    <message>
        <source>Change in balances</source>
        <translation>Change in balances</translation>
    </message>
    <message>
        <source>Importing line %1 skipped:%2</source>
        <translation>Import: line %1 skipped: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Importing data is empty</source>
        <translation>The import data is empty</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>the line is empty</translation>
    </message>
    <message>
        <source>Importing data content problem:%1 size:%2</source>
        <translation>Import: faulty line: %1 fields: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 fields instead of 48</translation>
    </message>
    <message>
        <source>Inserting data problem:%1</source>
        <translation>Inserting the data failed: %1</translation>
    </message>
    <message>
        <source>the book has no category &quot;%1&quot;</source>
        <translation>the book has no category &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; could not be looked up</source>
        <translation>the category &quot;%1&quot; could not be looked up</translation>
    </message>
    <message>
        <source>Importing data refused, line %1 is not UTF-8 text</source>
        <translation>Import refused: line %1 is not UTF-8 text</translation>
    </message>
    <message>
        <source>Importing data could not be committed:%1</source>
        <translation>The imported data could not be committed: %1</translation>
    </message>
    <message>
        <source>show account data:</source>
        <translation>Show account data:</translation>
    </message>
    <message>
        <source>account group:</source>
        <translation>Account group:</translation>
    </message>
    <message>
        <source>Annual Returns</source>
        <translation>Annual Report</translation>
    </message>
    <message>
        <source>Debt to Income ratio</source>
        <translation>Debt-to-income ratio</translation>
    </message>
    <message>
        <source>Asset liability ratio</source>
        <translation>Asset-liability ratio</translation>
    </message>
    <message>
        <source>Current ratio</source>
        <translation>Current ratio</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>Year Cash Flow Account</source>
        <translation> Cash Account</translation>
    </message>
    <message>
        <source>Myself</source>
        <translation>Myself</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Colleague</source>
        <translation>Colleague</translation>
    </message>
    <message>
        <source>CashFlows_</source>
        <translation>CashFlows_</translation>
    </message>
    <message>
        <source>New book</source>
        <translation>New book</translation>
    </message>
    <message>
        <source>
The file already holds a book, please choose another name for the new book!</source>
        <translation>
The file already holds a book; please choose another name for the new book!</translation>
    </message>
    <message>
        <source>
New book documents problems, please submit your question to the author!</source>
        <translation>
The new book could not be created. Please report the problem to the authors!</translation>
    </message>
    <message>
        <source>The new book could not be set up, nothing was written: %1</source>
        <translation>The new book could not be set up; nothing was written: %1</translation>
    </message>
    <message>
        <source>
Open the book file problems, please submit your question to the author!</source>
        <translation>
The book file could not be opened. Please report the problem to the authors!</translation>
    </message>
    <message>
        <source>The file %1 holds no book, it was not opened</source>
        <translation>The file %1 holds no book; it was not opened</translation>
    </message>
    <message>
        <source>Open book</source>
        <translation>Open Book</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
This year there is no corresponding cash account, the system will create the year&apos;s cash account...</source>
        <translation>
There is no cash account for this year yet; the program will create it now...</translation>
    </message>
    <message>
        <source>The cash account %1 could not be created</source>
        <translation>The cash account %1 could not be created</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>
Open the book text file error!</source>
        <translation>
The text file could not be opened!</translation>
    </message>
    <message>
        <source>Importing data failed</source>
        <translation>The import failed</translation>
    </message>
    <message>
        <source>Importing data to complete ...</source>
        <translation>Import completed ...</translation>
    </message>
    <message>
        <source>No owner</source>
        <translation>No owner</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>
Update Account Properties failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
The account properties could not be updated!
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>
Update Account name failed! 
%1</source>
        <translation>
The account name could not be changed! 
%1</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Credit Limit</translation>
    </message>
    <message>
        <source>Initial Amount</source>
        <translation>Initial Amount</translation>
    </message>
    <message>
        <source>
The initial amount can not be changed: %1</source>
        <translation>
The initial amount cannot be changed: %1</translation>
    </message>
    <message>
        <source>
Update Account name failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
The account name could not be changed!
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>
Update account balances failed! 
 Please check program directory debug.log for error messages</source>
        <translation>
The account balances could not be updated!
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>Your accounts are kept in several currencies (%1); their amounts are not added into one figure.</source>
        <translation>Your accounts are kept in several currencies (%1); their amounts are not added into one figure.</translation>
    </message>
    <message>
        <source>The two amounts are in different currencies (%1 and %2): no ratio can be formed.</source>
        <translation>The two amounts are in different currencies (%1 and %2): no ratio can be formed.</translation>
    </message>
    <message>
        <source>Last year&apos;s cash flow accounts</source>
        <translation>Last year&apos;s cash accounts</translation>
    </message>
    <message>
        <source>Select Account</source>
        <translation>Select Accounts</translation>
    </message>
    <message>
        <source>
Did not select any account will not be of statistical ...</source>
        <translation>
No account was selected, so there are no statistics ...</translation>
    </message>
    <message>
        <source>This calculation requires two sources of data: Total assets and last year&apos;s cash flow statement</source>
        <translation>This calculation needs two sources of data: your total assets and last year&apos;s cash accounts</translation>
    </message>
    <message>
        <source>If there is no cash flow last year&apos;s accounts, enter last year&apos;s total expenditure in the &lt;Annual Expenditure&gt; text box. If you have cash flow last year&apos;s accounts, leave the box empty: the expenditure is then computed from the accounts you choose.</source>
        <translation>If you have no cash accounts for last year, enter last year&apos;s total expenditure in the &lt;Annual expenditure&gt; box. If you have them, leave the box empty: the expenditure is then computed from the accounts you choose.</translation>
    </message>
    <message>
        <source>This calculation requires:Debit and Credit account.</source>
        <translation>This calculation needs your debit and credit accounts.</translation>
    </message>
    <message>
        <source>If there is no Debit and Credit accounts, enter your total debit in the &lt;Total debit&gt; text box. If you have Debit and Credit accounts, leave the box empty: the debit is then computed from your accounts.</source>
        <translation>If you have no debit and credit accounts, enter your total debt in the &lt;Total debt&gt; box. If you have them, leave the box empty: the debt is then computed from your accounts.</translation>
    </message>
    <message>
        <source>Asset liability ratio :</source>
        <translation>Asset-liability ratio:</translation>
    </message>
    <message>
        <source>This calculation requires:last year&apos;s cash flow statement.</source>
        <translation>This calculation needs last year&apos;s cash accounts.</translation>
    </message>
    <message>
        <source>If there is no cash flow last year&apos;s accounts, enter last year&apos;s total income in the &lt;Annual income&gt; text box. If you have cash flow last year&apos;s accounts, leave the box empty: the income is then computed from the accounts you choose.</source>
        <translation>If you have no cash accounts for last year, enter last year&apos;s total income in the &lt;Annual income&gt; box. If you have them, leave the box empty: the income is then computed from the accounts you choose.</translation>
    </message>
    <message>
        <source>Debt to Income ratio:</source>
        <translation>Debt-to-income ratio:</translation>
    </message>
    <message>
        <source>Start calculating your total assets(Does not include funds of  Debit and Credit accounts)...</source>
        <translation>Calculating your total assets (without debit and credit accounts)...</translation>
    </message>
    <message>
        <source>Calculate last year&apos;s cash flow statement ...</source>
        <translation>Calculating last year&apos;s cash accounts ...</translation>
    </message>
    <message>
        <source>Annual expenditure</source>
        <translation>Annual expenditure</translation>
    </message>
    <message>
        <source>The annual expenditure is 0, so the current ratio can not be calculated. Enter last year&apos;s total expenditure in the &lt;Annual Expenditure&gt; text box, or record last year&apos;s expenses in your accounts and leave the box empty.</source>
        <translation>The annual expenditure is 0, so the current ratio cannot be calculated. Enter last year&apos;s total expenditure in the &lt;Annual expenditure&gt; box, or record last year&apos;s expenses in your accounts and leave the box empty.</translation>
    </message>
    <message>
        <source>Your liquid assets can afford the cost of %1 months,The data is only for reference!</source>
        <translation>Your liquid assets cover the expenses of %1 months. The figure is only a guide!</translation>
    </message>
    <message>
        <source> (Month)</source>
        <translation> (months)</translation>
    </message>
    <message>
        <source>Calculate total debit ...</source>
        <translation>Calculating the total debt ...</translation>
    </message>
    <message>
        <source>Total debit</source>
        <translation>Total debt</translation>
    </message>
    <message>
        <source>The total assets are 0, so the asset liability ratio can not be calculated. Record the balances of your cash, passbook, bank card or other accounts first.</source>
        <translation>The total assets are 0, so the asset-liability ratio cannot be calculated. Record the balances of your cash, passbook, bank card or other accounts first.</translation>
    </message>
    <message>
        <source>This value is smaller the better, I hope you at a later date where the value decreased. This also means that every dollar you have %1 debt</source>
        <translation>The smaller this value, the better; may it go down over time. It means that each unit of your assets carries %1 of debt.</translation>
    </message>
    <message>
        <source>Start calculating your total debit...</source>
        <translation>Calculating your total debt...</translation>
    </message>
    <message>
        <source>Calculate Annual Income ...</source>
        <translation>Calculating the annual income ...</translation>
    </message>
    <message>
        <source>Annual income</source>
        <translation>Annual income</translation>
    </message>
    <message>
        <source>The annual income is 0, so the debt to income ratio can not be calculated. Enter last year&apos;s total income in the &lt;Annual income&gt; text box, or record last year&apos;s income in your accounts and leave the box empty.</source>
        <translation>The annual income is 0, so the debt-to-income ratio cannot be calculated. Enter last year&apos;s total income in the &lt;Annual income&gt; box, or record last year&apos;s income in your accounts and leave the box empty.</translation>
    </message>
    <message>
        <source>Ratio is less than 0.3 means that your income enough to repay. When necessary, you can afford more debt!</source>
        <translation>A ratio below 0.3 means that your income is enough to repay your debts. If necessary, you can afford more debt!</translation>
    </message>
    <message>
        <source>Ratio greater than 0.3 means that your ability to repay debt less!</source>
        <translation>A ratio above 0.3 means that your ability to repay debts is limited!</translation>
    </message>
    <message>
        <source>Check Book</source>
        <translation>Check Book</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restore from Backup...</translation>
    </message>
    <message>
        <source>The book %1 did not pass the integrity check:
%2</source>
        <translation>The book %1 did not pass the integrity check:
%2</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>
The book could not be read or changed! 
 Please check program directory debug.log for error messages</source>
        <translation>
The book could not be read or changed!
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>
The account could not be created! 
 Please check program directory debug.log for error messages</source>
        <translation>
The account could not be created!
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>Add Open Account Records</source>
        <translation>Opening Record</translation>
    </message>
    <message>
        <source>
The account could not be created: the source of funds %1 does not exist.</source>
        <translation>
The account could not be created: the source of funds %1 does not exist.</translation>
    </message>
    <message>
        <source>
The account could not be created: a debit and credit account can not be the source of funds.</source>
        <translation>
The account could not be created: a debit and credit account cannot be the source of funds.</translation>
    </message>
    <message>
        <source>add account failed</source>
        <translation>Adding the account failed</translation>
    </message>
    <message>
        <source>add account success</source>
        <translation>Account added</translation>
    </message>
    <message>
        <source>
Select the category to modify in the category list first.</source>
        <translation>
Select the category to modify in the category list first.</translation>
    </message>
    <message>
        <source>
Select the category to delete in the category list first.</source>
        <translation>
Select the category to delete in the category list first.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>
Can not delete the system built-in categories</source>
        <translation>
The built-in system categories cannot be deleted</translation>
    </message>
    <message>
        <source>Delete Records Tips</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <source>
%1 records use this category. Give them another category first (Modify Transaction).</source>
        <translation>
%1 records use this category. Give them another category first (Modify Transaction).</translation>
    </message>
    <message>
        <source>
%1 subcategories belong to this category. Move them to another category first (Modify Category).</source>
        <translation>
%1 subcategories belong to this category. Move them to another category first (Modify Category).</translation>
    </message>
    <message>
        <source>
The category is in use and cannot be deleted.</source>
        <translation>
The category is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the Category records?</source>
        <translation>
Delete this category?</translation>
    </message>
    <message>
        <source>Add Personnel</source>
        <translation>Add Person</translation>
    </message>
    <message>
        <source>
Select the person to modify in the person list first.</source>
        <translation>
Select the person to modify in the person list first.</translation>
    </message>
    <message>
        <source>Modify Personnel</source>
        <translation>Modify Person</translation>
    </message>
    <message>
        <source>
Select the person to delete in the person list first.</source>
        <translation>
Select the person to delete in the person list first.</translation>
    </message>
    <message>
        <source>
%1 accounts belong to this person, so the person cannot be deleted.
Choose another owner in their Account Properties first.</source>
        <translation>
%1 accounts belong to this person, so the person cannot be deleted.
Choose another owner in their Account Properties first.</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the personnel records?</source>
        <translation>
Delete this person?</translation>
    </message>
    <message>
        <source>
Select the bank to modify in the bank list first.</source>
        <translation>
Select the bank to modify in the bank list first.</translation>
    </message>
    <message>
        <source>
Select the bank to delete in the bank list first.</source>
        <translation>
Select the bank to delete in the bank list first.</translation>
    </message>
    <message>
        <source>
%1 accounts use this bank branch, so it cannot be deleted.
Choose another branch in their Account Properties first.</source>
        <translation>
%1 accounts use this bank branch, so it cannot be deleted.
Choose another branch in their Account Properties first.</translation>
    </message>
    <message>
        <source>
To confirm the deletion of the Bank records?</source>
        <translation>
Delete this bank?</translation>
    </message>
    <message>
        <source>Add a record success</source>
        <translation>Record added</translation>
    </message>
    <message>
        <source>%1 records added</source>
        <translation>%1 records added</translation>
    </message>
    <message>
        <source>Failed to add record</source>
        <translation>No record was added</translation>
    </message>
    <message>
        <source>Transfer success ...</source>
        <translation>Transfer done ...</translation>
    </message>
    <message>
        <source>Transfer failed ...</source>
        <translation>Transfer failed ...</translation>
    </message>
    <message>
        <source>
The transfer could not be saved; the book is unchanged.</source>
        <translation>
The transfer could not be saved; the book is unchanged.</translation>
    </message>
    <message>
        <source>Transfer Out Acc.  does not exist ...</source>
        <translation>The source account does not exist ...</translation>
    </message>
    <message>
        <source>Transfer In Acc. does not exist ...</source>
        <translation>The target account does not exist ...</translation>
    </message>
    <message>
        <source>Modify the record of %1 successful...</source>
        <translation>The record of %1 was changed...</translation>
    </message>
    <message>
        <source>Modify the record of %1 failed...</source>
        <translation>Changing the record of %1 failed...</translation>
    </message>
    <message numerus="yes">
        <source>The record of %1 was not changed; %n new record(s) added</source>
        <translation>
            <numerusform>The record of %1 was not changed; %n new record added</numerusform>
            <numerusform>The record of %1 was not changed; %n new records added</numerusform>
        </translation>
    </message>
    <message>
        <source>No choice need to modify transaction records</source>
        <translation>No record is selected to modify</translation>
    </message>
    <message>
        <source>No choice need to modify transaction records...</source>
        <translation>No record is selected to modify...</translation>
    </message>
    <message>
        <source>
This will delete all records associated with the transaction records, as well as subsidiary information to confirm to continue?</source>
        <translation>
This deletes the record together with its linked records and details. Continue?</translation>
    </message>
    <message>
        <source>Currently does not specify any of you want to delete records, delete operation to give up ...</source>
        <translation>No record is selected to delete; nothing was deleted ...</translation>
    </message>
    <message>
        <source>table row:%1 ID: %2</source>
        <translation>table row: %1 ID: %2</translation>
    </message>
    <message>
        <source>
The record with the purchase method of information, whether associated deletion, or abandon the operation?</source>
        <translation>
This record has purchase details. Delete them too, or cancel?</translation>
    </message>
    <message>
        <source>
This record has included credit card information, whether to remove, or abandon the delete operation?</source>
        <translation>
This record has a card slip. Delete it too, or cancel the deletion?</translation>
    </message>
    <message>
        <source>Deleting the record of %1 failed ...</source>
        <translation>Deleting the record of %1 failed ...</translation>
    </message>
    <message>
        <source>
The record could not be deleted; the book is unchanged. 
 Please check program directory debug.log for error messages</source>
        <translation>
The record could not be deleted; the book is unchanged.
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>Delete the current record ...</source>
        <translation>Deleting the current record ...</translation>
    </message>
    <message>
        <source>
This will clear the [</source>
        <translation>
This deletes all records of the account [</translation>
    </message>
    <message>
        <source>] accounts for all the records! ! !</source>
        <translation>]!</translation>
    </message>
    <message>
        <source>Account all the records have been cleared ......</source>
        <translation>All records of the account were cleared ......</translation>
    </message>
    <message>
        <source>Clear failure ...</source>
        <translation>Clearing failed ...</translation>
    </message>
    <message>
        <source>
The records could not be cleared; the account is unchanged. 
 Please check program directory debug.log for error messages</source>
        <translation>
The records could not be cleared; the account is unchanged.
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>Empty record operation to give up ...</source>
        <translation>Clearing cancelled ...</translation>
    </message>
    <message>
        <source>Account balances be adjusted ...</source>
        <translation>The account balance was adjusted ...</translation>
    </message>
    <message>
        <source>Account balance can not adjust...</source>
        <translation>The account balance cannot be adjusted...</translation>
    </message>
    <message>
        <source>Debit and Credit account type can not adjust the balance...</source>
        <translation>The balance of a debit and credit account cannot be adjusted...</translation>
    </message>
    <message>
        <source>MainWindow module</source>
        <translation>MainWindow module</translation>
    </message>
    <message>
        <source>The book file can not be read: %1</source>
        <translation>The book file cannot be read: %1</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>the file is a database of something else.</source>
        <translation>the file is a database of something else.</translation>
    </message>
    <message>
        <source>the file is not a database or can not be read.</source>
        <translation>the file is not a database or cannot be read.</translation>
    </message>
    <message>
        <source>
The file %1 holds no book: %2
The file was left as it is; please open a book or create a new one.</source>
        <translation>
The file %1 holds no book: %2
The file was left as it is; please open a book or create a new one.</translation>
    </message>
    <message>
        <source>into main inital moduel</source>
        <translation>Initializing the main module</translation>
    </message>
    <message>
        <source>  Configuration file does not exist, create ....</source>
        <translation>  The configuration file does not exist; creating it ....</translation>
    </message>
    <message>
        <source>  Configuration file exists, read .....</source>
        <translation>  The configuration file exists; reading it .....</translation>
    </message>
    <message>
        <source>  Configuration file exists, books ineffective, creating books .....</source>
        <translation>  The configuration file exists, but its book is not valid; creating a book .....</translation>
    </message>
    <message>
        <source>The book %1 can not be reached, it was not opened</source>
        <translation>The book %1 cannot be reached; it was not opened</translation>
    </message>
    <message>
        <source> Configuration file exists, books ineffective, creating books ....</source>
        <translation> The configuration file exists, but its book is not valid; creating a book ....</translation>
    </message>
    <message>
        <source> Configuration file exists, books and effective, open the books .....</source>
        <translation> The configuration file exists and its book is valid; opening the book .....</translation>
    </message>
    <message>
        <source>
Book files have questions, please submit your question to the author!  
 re-open a book!</source>
        <translation>
The book file has a problem; please report it to the authors!  
 Open a book again!</translation>
    </message>
    <message>
        <source>Exit the application ...</source>
        <translation>Exiting the program ...</translation>
    </message>
    <message>
        <source>The book %1 could not be opened again read-only.</source>
        <translation>The book %1 could not be opened again read-only.</translation>
    </message>
    <message>
        <source>The book %1 passed the integrity check: every page and index is sound, no foreign key is broken, and it holds %2 records.</source>
        <translation>The book %1 passed the integrity check: every page and index is sound, no foreign key is broken, and it holds %2 records.</translation>
    </message>
    <message>
        <source>Nothing was restored. %1</source>
        <translation>Nothing was restored. %1</translation>
    </message>
    <message>
        <source>The backup %1 was restored; the book as it was is kept as %2 beside it.</source>
        <translation>The backup %1 was restored; the book as it was is kept as %2 beside it.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>The file no longer exists.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Open Book</translation>
    </message>
    <message>
        <source>Book files (*.cpd)</source>
        <translation>Book files (*.cpd)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>The book %1 is open already.</source>
        <translation>The book %1 is open already.</translation>
    </message>
    <message>
        <source>No book is open: create one with File &gt; New or open one with File &gt; Open.</source>
        <translation>No book is open: create one with File &gt; New or open one with File &gt; Open.</translation>
    </message>
    <message>
        <source>The program&apos;s texts are translated in the folder resources/translations/ of its source code, one file for each language, such as Vek_Zuvudiz_de.ts for German.

To improve a translation, open its file in Qt Linguist, correct or complete the texts and save the file. To add a language, copy Vek_Zuvudiz_en.ts to a file named with the language&apos;s code (for example Vek_Zuvudiz_fr.ts for French) and translate the texts there.

Then send the file to the project&apos;s issue tracker, attached to a new issue that names the language.</source>
        <translation>The program&apos;s texts are translated in the folder resources/translations/ of its source code, one file for each language, such as Vek_Zuvudiz_de.ts for German.

To improve a translation, open its file in Qt Linguist, correct or complete the texts and save the file. To add a language, copy Vek_Zuvudiz_en.ts to a file named with the language&apos;s code (for example Vek_Zuvudiz_fr.ts for French) and translate the texts there.

Then send the file to the project&apos;s issue tracker, attached to a new issue that names the language.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>There is nothing to export here. Show an account&apos;s records, search results or a report (press Statistics) first.</source>
        <translation>There is nothing to export here. Show an account&apos;s records, search results or a report (press Statistics) first.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;CSV file (*.csv)</source>
        <translation>PDF document (*.pdf);;CSV file (*.csv)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <translation>Could not export to %1: %2</translation>
    </message>
    <message>
        <source>Exporting records...</source>
        <translation>Exporting records...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>no report is shown.</source>
        <translation>no report is shown.</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistics: %1</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>the file could not be written.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>There is no report to print here. Show a report (press Statistics) first.</source>
        <translation>There is no report to print here. Show a report (press Statistics) first.</translation>
    </message>
    <message>
        <source>Change properties of %1</source>
        <translation>Change properties of %1</translation>
    </message>
    <message>
        <source>New account %1</source>
        <translation>New account %1</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation>Modify category</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Delete category</translation>
    </message>
    <message>
        <source>New person</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>Modify person</source>
        <translation>Modify person</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Delete person</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>New bank</translation>
    </message>
    <message>
        <source>Modify bank</source>
        <translation>Modify bank</translation>
    </message>
    <message>
        <source>Delete bank</source>
        <translation>Delete bank</translation>
    </message>
    <message>
        <source>Delete record in %1</source>
        <translation>Delete record in %1</translation>
    </message>
    <message>
        <source>Transfer from %1 to %2</source>
        <translation>Transfer from %1 to %2</translation>
    </message>
    <message>
        <source>Clear account %1</source>
        <translation>Clear account %1</translation>
    </message>
    <message>
        <source>Balance adjustment in %1</source>
        <translation>Balance adjustment in %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>History...</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>
&quot;%1&quot; can no longer be undone: the book has changed since. Nothing was changed; the steps before it were removed from the history.</source>
        <translation>
&quot;%1&quot; can no longer be undone: the book has changed since. Nothing was changed; the steps before it were removed from the history.</translation>
    </message>
    <message>
        <source>
&quot;%1&quot; can no longer be redone: the book has changed since. Nothing was changed; the steps after it were removed from the history.</source>
        <translation>
&quot;%1&quot; can no longer be redone: the book has changed since. Nothing was changed; the steps after it were removed from the history.</translation>
    </message>
    <message>
        <source>
The book could not be changed; it is as it was.</source>
        <translation>
The book could not be changed; it is as it was.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Choose the step to go back to: it and every later step are undone.</source>
        <translation>Choose the step to go back to: it and every later step are undone.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Undo to Here</source>
        <translation>Undo to Here</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Financial Ratio: %1</source>
        <translation>Financial Ratio: %1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;Budget</source>
        <translation>&amp;Budget</translation>
    </message>
    <message>
        <source>Edit Budget...</source>
        <translation>Edit Budget...</translation>
    </message>
    <message>
        <source>Budget Report...</source>
        <translation>Budget Report...</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Accounts...</source>
        <translation>Accounts...</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>
The book is open read-only: its budget cannot be changed.</source>
        <translation>
The book is open read-only: its budget cannot be changed.</translation>
    </message>
    <message>
        <source>Importing data refused:%1</source>
        <translation>Importing data refused:%1</translation>
    </message>
    <message>
        <source>Schedules...</source>
        <translation>Schedules...</translation>
    </message>
    <message>
        <source>Due Schedules...</source>
        <translation>Due Schedules...</translation>
    </message>
    <message>
        <source>Add Record as Schedule...</source>
        <translation>Add Record as Schedule...</translation>
    </message>
    <message>
        <source>Upcoming (next 30 days)</source>
        <translation>Upcoming (next 30 days)</translation>
    </message>
    <message>
        <source>Projected balances</source>
        <translation>Projected balances</translation>
    </message>
    <message>
        <source>
Please choose the record to repeat in the ledger first.</source>
        <translation>
Please choose the record to repeat in the ledger first.</translation>
    </message>
    <message>
        <source>Schedule %1 added</source>
        <translation>Schedule %1 added</translation>
    </message>
    <message>
        <source>The schedule %1 was not booked for %2: %3</source>
        <translation>The schedule %1 was not booked for %2: %3</translation>
    </message>
    <message>
        <source>Due Schedules</source>
        <translation>Due Schedules</translation>
    </message>
    <message>
        <source>
No scheduled records are due.</source>
        <translation>
No scheduled records are due.</translation>
    </message>
    <message numerus="yes">
        <source>%n scheduled occurrence(s) booked or skipped</source>
        <translation>
            <numerusform>%n scheduled occurrence booked or skipped</numerusform>
            <numerusform>%n scheduled occurrences booked or skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>nothing was entered.</source>
        <translation>nothing was entered.</translation>
    </message>
    <message>
        <source>enter a plain number such as 1234.56 (digits, an optional minus sign and a point; no letters or grouping signs).</source>
        <translation>enter a plain number such as 1234.56 (digits, an optional minus sign and a point; no letters or grouping signs).</translation>
    </message>
    <message>
        <source>an amount has at most two decimals (cents).</source>
        <translation>an amount has at most two decimals (cents).</translation>
    </message>
    <message>
        <source>the amount is larger than the program can hold exactly (at most 1,000,000,000,000.00).</source>
        <translation>the amount is larger than the program can hold exactly (at most 1,000,000,000,000.00).</translation>
    </message>
    <message>
        <source>the amount must be greater than zero.</source>
        <translation>the amount must be greater than zero.</translation>
    </message>
    <message>
        <source>enter a whole number, without decimals.</source>
        <translation>enter a whole number, without decimals.</translation>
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
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Item Name</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Funder</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Transaction details</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Solid Shop</source>
        <translation>Physical Shop</translation>
    </message>
    <message>
        <source>Network Shop</source>
        <translation>Online Shop</translation>
    </message>
    <message>
        <source>Store Information</source>
        <translation>Shop Details</translation>
    </message>
    <message>
        <source>Shop Name</source>
        <translation>Shop Name</translation>
    </message>
    <message>
        <source>Shopkeeper</source>
        <translation>Shopkeeper</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Credit rating</source>
        <translation>Credit rating</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Attitude</source>
        <translation>Friendliness</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Business Scope</source>
        <translation>Range of Goods</translation>
    </message>
    <message>
        <source>Swipe The Card</source>
        <translation>Card Payment</translation>
    </message>
    <message>
        <source>MerchantName</source>
        <translation>Merchant Name</translation>
    </message>
    <message>
        <source>TerminalID</source>
        <translation>Terminal ID</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>MerchantNO</source>
        <translation>Merchant No.</translation>
    </message>
    <message>
        <source>TransType</source>
        <translation>Transaction Type</translation>
    </message>
    <message>
        <source>ValidData</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <source>ItemNO</source>
        <translation>Reference No.</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>BatchNO</source>
        <translation>Batch No.</translation>
    </message>
    <message>
        <source>AuthNO</source>
        <translation>Authorization No.</translation>
    </message>
    <message>
        <source>Save and Add</source>
        <translation>Save and Add</translation>
    </message>
    <message>
        <source>Save and Clolse</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
transaction insert failed!</source>
        <translation>
The transaction could not be saved!</translation>
    </message>
    <message>
        <source>
 The transaction record update failed!</source>
        <translation>
 The transaction could not be changed!</translation>
    </message>
    <message>
        <source>
 transaction insert failed!</source>
        <translation>
 The transaction could not be saved!</translation>
    </message>
    <message>
        <source>
The transaction details could not be saved, so the change was not saved either; the record is as it was.</source>
        <translation>
The transaction details could not be saved, so the change was not saved either; the record is as it was.</translation>
    </message>
    <message>
        <source>
The Swipe The Card record could not be saved, so the change was not saved either; the record is as it was.</source>
        <translation>
The card payment could not be saved, so the change was not saved either; the record is as it was.</translation>
    </message>
    <message>
        <source>
The transaction details could not be saved, so the transaction was not saved either; nothing was written.</source>
        <translation>
The transaction details could not be saved, so the transaction was not saved either; nothing was written.</translation>
    </message>
    <message>
        <source>
The Swipe The Card record could not be saved, so the transaction was not saved either; nothing was written.</source>
        <translation>
The card payment could not be saved, so the transaction was not saved either; nothing was written.</translation>
    </message>
    <message>
        <source>
 Please check program directory debug.log for error messages</source>
        <translation>
 See the file debug.log for the error messages</translation>
    </message>
    <message>
        <source>
Please select the account in order to correctly add the transaction record!</source>
        <translation>
Please choose an account first to add a transaction!</translation>
    </message>
    <message>
        <source>
The amount is empty!</source>
        <translation>
The amount is empty!</translation>
    </message>
    <message>
        <source>
Please choose the category of the record.</source>
        <translation>
Please choose the category of the record.</translation>
    </message>
    <message>
        <source>Capital Source</source>
        <translation>Source of Funds</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Trade Code</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Service Charge</translation>
    </message>
    <message>
        <source>Receiving Bank No.</source>
        <translation>Receiving Bank No.</translation>
    </message>
    <message>
        <source>HostIndex</source>
        <translation>Host Index</translation>
    </message>
    <message>
        <source>Transaction No.</source>
        <translation>Transaction No.</translation>
    </message>
    <message>
        <source>Operator/ATM ID</source>
        <translation>Operator/ATM ID</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Interest Rate</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>funds from</source>
        <translation>Funds from</translation>
    </message>
    <message>
        <source>funds to</source>
        <translation>Funds to</translation>
    </message>
    <message>
        <source>Funds transfer</source>
        <translation>Funds transfer</translation>
    </message>
    <message>
        <source>Source of funding</source>
        <translation>Source of funds</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Reputation</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>save money to</source>
        <translation>Deposit to </translation>
    </message>
    <message>
        <source>withdraw cash</source>
        <translation>: cash withdrawal</translation>
    </message>
    <message>
        <source>
Current account and Debit and Credit account does not have operations!</source>
        <translation>
No transaction is possible between this account and a debit and credit account!</translation>
    </message>
    <message>
        <source>
Capital Source and the current account for the same account!</source>
        <translation>
The source of funds is this account itself!</translation>
    </message>
    <message>
        <source>
Capital Source for the empty is not recommended to continue, whether to continue?</source>
        <translation>
No source of funds is given, which is not recommended. Continue anyway?</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Saves the record and starts the next one (Ctrl+Enter)</source>
        <translation>Saves the record and starts the next one (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Saves the record and closes the window (Enter)</source>
        <translation>Saves the record and closes the window (Enter)</translation>
    </message>
    <message>
        <source>
Discard what was typed for this record?</source>
        <translation>
Discard what was typed for this record?</translation>
    </message>
    <message>
        <source>There is no account named &quot;%1&quot;.</source>
        <translation>There is no account named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Enter the date, for example %1 or %2.</source>
        <translation>Enter the date, for example %1 or %2.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>There is no category named &quot;%1&quot;.</source>
        <translation>There is no category named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Several categories are named &quot;%1&quot;; choose one from the list.</source>
        <translation>Several categories are named &quot;%1&quot;; choose one from the list.</translation>
    </message>
    <message>
        <source>New record in %1</source>
        <translation>New record in %1</translation>
    </message>
    <message>
        <source>Modify record in %1</source>
        <translation>Modify record in %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Import Data</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>Bank and book files (*.csv *.txt *.ofx *.qfx *.qif);;All files (*)</source>
        <translation>Bank and book files (*.csv *.txt *.ofx *.qfx *.qif);;All files (*)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(17,1,&apos;food&apos;,0,&apos;Food Category&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(17,1,&apos;food&apos;,0,&apos;Food category&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(18,1,&apos;full meal&apos;,0,&apos;a full meal&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(18,1,&apos;full meal&apos;,0,&apos;A full meal&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(19,1,&apos;fast food&apos;,0,&apos;Stave off hunger potluck&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(19,1,&apos;fast food&apos;,0,&apos;Quick meals to stave off hunger&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(20,1,&apos;water&apos;,0,&apos;drinking water&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(20,1,&apos;water&apos;,0,&apos;Drinking water&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(21,1,&apos;snacks&apos;,0,&apos;Meals outside the snack&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(21,1,&apos;snacks&apos;,0,&apos;Snacks between meals&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(22,1,&apos;foodstuffs&apos;,0,&apos;food grains, beans and potato, etc.&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(22,1,&apos;foodstuffs&apos;,0,&apos;Grains, beans, potatoes, etc.&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(25,1,&apos;condiment&apos;,0,&apos;Ingredients; Seasoning&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(25,1,&apos;condiments&apos;,0,&apos;Seasonings and spices&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(26,1,&apos;dried food&apos;,0,&apos;dried foods and fruits&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(26,1,&apos;dried food&apos;,0,&apos;Dried foods and fruits&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(27,2,&apos;life&apos;,0,&apos;Life Category&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(27,2,&apos;daily life&apos;,0,&apos;Daily life category&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(28,2,&apos;articles for daily use&apos;,0,&apos;articles for daily use&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(28,2,&apos;articles for daily use&apos;,0,&apos;Articles for daily use&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(29,2,&apos;kitchenware&apos;,0,&apos;kitchen utilities&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(29,2,&apos;kitchenware&apos;,0,&apos;Kitchen utensils&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(30,2,&apos;haircut&apos;,0,&apos;haircuts, shampoo, or modeling&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(30,2,&apos;haircut&apos;,0,&apos;Haircuts, shampoo and styling&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(31,2,&apos;bath&apos;,0,&apos;scouring bath&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(31,2,&apos;bath&apos;,0,&apos;Bathing&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(32,2,&apos;tobacco and wine&apos;,0,&apos;Tobacco, alcohol&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(32,2,&apos;tobacco and alcohol&apos;,0,&apos;Tobacco, alcohol&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(33,3,&apos;traffic&apos;,0,&apos;traffic category&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(33,3,&apos;transport&apos;,0,&apos;Transport category&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(34,3,&apos;taxi&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(34,3,&apos;taxi&apos;,0,&apos;A means of transport&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(35,3,&apos;bus&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(35,3,&apos;bus&apos;,0,&apos;A means of transport&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(36,3,&apos;train&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(36,3,&apos;train&apos;,0,&apos;A means of transport&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(37,3,&apos;airplane&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(37,3,&apos;airplane&apos;,0,&apos;A means of transport&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(38,3,&apos;ship&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(38,3,&apos;ship&apos;,0,&apos;A means of transport&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(39,3,&apos;toll&apos;,0,&apos;One of means of transport&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(39,3,&apos;toll&apos;,0,&apos;Road and bridge tolls&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(40,4,&apos;trappings&apos;,0,&apos;Underwear footwear and headwear&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(40,4,&apos;clothing&apos;,0,&apos;Clothing, footwear and headwear&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(41,4,&apos;suit-dress&apos;,0,&apos;Women&apos;&apos;s underwear&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(41,4,&apos;women&apos;&apos;s wear&apos;,0,&apos;Women&apos;&apos;s clothing&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(42,4,&apos;mans&apos;&apos;wear&apos;,0,&apos;Men&apos;&apos;s underwear&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(42,4,&apos;men&apos;&apos;s wear&apos;,0,&apos;Men&apos;&apos;s clothing&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(43,4,&apos;children&apos;&apos;s wear&apos;,0,&apos;Children&apos;&apos;s underwear&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(43,4,&apos;children&apos;&apos;s wear&apos;,0,&apos;Children&apos;&apos;s clothing&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(44,4,&apos;hat&apos;,0,&apos;hat&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(44,4,&apos;hat&apos;,0,&apos;Hats&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(45,4,&apos;muffler&apos;,0,&apos;muffler&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(45,4,&apos;scarf&apos;,0,&apos;Scarves&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(46,4,&apos;footgear&apos;,0,&apos;Shoes, socks&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(46,4,&apos;footwear&apos;,0,&apos;Shoes, socks&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(47,4,&apos;belt&apos;,0,&apos;belt&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(47,4,&apos;belt&apos;,0,&apos;Belts&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(49,5,&apos;rent&apos;,0,&apos;The amount of rental housing&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(49,5,&apos;rent&apos;,0,&apos;Rent for housing&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(50,5,&apos;water rate&apos;,0,&apos;The cost  water of living&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(50,5,&apos;water bill&apos;,0,&apos;Water charges&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(51,5,&apos;electricity&apos;,0,&apos;Electricity cost of living&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(51,5,&apos;electricity&apos;,0,&apos;Electricity charges&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(53,5,&apos;phone bil&apos;,0,&apos;Family fixed-line telephone charges&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(53,5,&apos;phone bill&apos;,0,&apos;Home landline charges&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(54,5,&apos;cell-phone fee&apos;,0,&apos;Mobile phone charges&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(54,5,&apos;mobile phone bill&apos;,0,&apos;Mobile phone charges&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(55,5,&apos;gas Fee&apos;,0,&apos;Gas Fee&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(55,5,&apos;gas bill&apos;,0,&apos;Gas charges&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(56,6,&apos;social relationship&apos;,0,&apos;Relatives and friends of the gift, gift money&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(56,6,&apos;social life&apos;,0,&apos;Gifts and gift money for relatives and friends&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(57,6,&apos;marry&apos;,0,&apos;Cash gifts given to relatives and friends&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(57,6,&apos;weddings&apos;,0,&apos;Wedding gifts for relatives and friends&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(58,6,&apos;teem/feast for baby plenilune&apos;,0,&apos;teem/feast for baby plenilune&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(58,6,&apos;baby&apos;&apos;s first month&apos;,0,&apos;Gifts and feasts for a baby&apos;&apos;s first month&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(59,6,&apos;birthday&apos;,0,&apos;Relatives and friends birthday party&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(59,6,&apos;birthday&apos;,0,&apos;Birthday parties of relatives and friends&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(60,6,&apos;promotion&apos;,0,&apos;promotion&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(60,6,&apos;promotion&apos;,0,&apos;Celebrating a promotion&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(61,6,&apos;moving&apos;,0,&apos;moving to a better place&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(61,6,&apos;moving&apos;,0,&apos;Moving house&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(62,6,&apos;funeral&apos;,0,&apos;funeral arrangements&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(62,6,&apos;funeral&apos;,0,&apos;Funeral arrangements&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(63,6,&apos;visiting&apos;,0,&apos;visit the sick man&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(63,6,&apos;visiting&apos;,0,&apos;Visiting the sick&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(64,6,&apos;party&apos;,0,&apos;a large-scale party&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(64,6,&apos;party&apos;,0,&apos;Parties&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(67,6,&apos;present&apos;,0,&apos;To the relatives and friends, bosses, officials are sending a gift or gifts of money&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(67,6,&apos;present&apos;,0,&apos;Gifts or money given to relatives, friends and others&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(68,6,&apos;lent&apos;,0,&apos;The money loaned to a friend&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(68,6,&apos;lent&apos;,0,&apos;Money lent to a friend&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(69,7,&apos;network&apos;,0,&apos;network category&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(69,7,&apos;internet&apos;,0,&apos;Internet category&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(70,7,&apos;activation Fee&apos;,0,&apos;Internet service providers to pay the cost of account opening&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(70,7,&apos;activation fee&apos;,0,&apos;Fees paid to an internet provider for opening an account&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(71,7,&apos;monthly/annual fee&apos;,0,&apos;Monthly, quarterly, annual fees paid by&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(71,7,&apos;monthly/annual fee&apos;,0,&apos;Monthly, quarterly or annual fees&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(72,7,&apos;Internet bar&apos;,0,&apos;Go to Internet cafes&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(72,7,&apos;internet café&apos;,0,&apos;Visits to internet cafés&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(73,8,&apos;electric appliances&apos;,0,&apos;electric appliances category&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(73,8,&apos;electrical appliances&apos;,0,&apos;Electrical appliances category&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(74,8,&apos;computer product&apos;,0,&apos;Computer and peripheral equipment&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(74,8,&apos;computers&apos;,0,&apos;Computer and peripheral equipment&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(75,8,&apos;household appliances&apos;,0,&apos;household appliances&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(75,8,&apos;household appliances&apos;,0,&apos;Household appliances&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(76,8,&apos;portable electrical appliances&apos;,0,&apos;Carried a small portable appliances, such as MP3, etc.&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(76,8,&apos;portable devices&apos;,0,&apos;Small portable devices, such as music players&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(77,8,&apos;cellphone&apos;,0,&apos;Portable mobile phone&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(77,8,&apos;mobile phone&apos;,0,&apos;Mobile phones&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(78,9,&apos;education&apos;,0,&apos;Themselves, their children&apos;&apos;s education costs&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(78,9,&apos;education&apos;,0,&apos;Education costs for yourself and your children&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(79,10,&apos;vacation tour&apos;,0,&apos;The cost of holiday&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(79,10,&apos;holidays&apos;,0,&apos;Holiday costs&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(80,11,&apos;Virtual Items&apos;,0,&apos;Virtual objects on the network class&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(80,11,&apos;virtual goods&apos;,0,&apos;Virtual goods bought online&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(81,11,&apos;host&apos;,0,&apos;Purchase of hosting service providers the cost of space&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(81,11,&apos;web hosting&apos;,0,&apos;Web space bought from a hosting provider&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(82,11,&apos;domain&apos;,0,&apos;Domain name service provider to purchase the domain name fees&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(82,11,&apos;domain names&apos;,0,&apos;Domain name fees&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(83,11,&apos;Independent IP&apos;,0,&apos;Purchase of space services provider independent IP address of the costs&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(83,11,&apos;dedicated IP address&apos;,0,&apos;Cost of a dedicated IP address from a hosting provider&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(84,11,&apos;card of game&apos;,0,&apos;Play online games need card of game points&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(84,11,&apos;game cards&apos;,0,&apos;Game cards and points for online games&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(85,12,&apos;support&apos;,0,&apos;Childcare and support parents&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(85,12,&apos;support&apos;,0,&apos;Childcare and support for parents&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(86,13,&apos;medical care&apos;,0,&apos;Medical treatment, medical treatment, beauty, health care&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(86,13,&apos;medical care&apos;,0,&apos;Medical treatment, beauty and health care&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(87,14,&apos;insurance&apos;,0,&apos;The fees paid to insurance companies&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(87,14,&apos;insurance&apos;,0,&apos;Premiums paid to insurance companies&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(91,18,&apos;to post&apos;,0,&apos;Mail letters and cost of objects&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(91,18,&apos;postage&apos;,0,&apos;Letters and parcels&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(92,19,&apos;save&apos;,0,&apos;From the cash account a portion or all of the amounts credited to account&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(92,19,&apos;savings&apos;,0,&apos;Cash paid into a savings account&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(93,20,&apos;other expenditure&apos;,0,&apos;Other unknown types of expenditures&apos;,&apos;0&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(93,20,&apos;other expenses&apos;,0,&apos;Expenses of other kinds&apos;,&apos;0&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(95,22,&apos;borrow&apos;,1,&apos;I borrowed money from friends&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(95,22,&apos;borrowing&apos;,1,&apos;Money borrowed from friends&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(96,23,&apos;withdraw cash&apos;,1,&apos;Collect the money from the account to cash account&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(96,23,&apos;cash withdrawal&apos;,1,&apos;Money taken from an account into cash&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(97,24,&apos;bonus&apos;,1,&apos;bonus&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(97,24,&apos;bonus&apos;,1,&apos;Bonuses&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(98,25,&apos;allowance&apos;,1,&apos;A monetary allowance, wage, or payment made or received quarterly.&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(98,25,&apos;allowance&apos;,1,&apos;An allowance received regularly&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(99,26,&apos;award a bonus&apos;,1,&apos;award a bonus&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(99,26,&apos;awards&apos;,1,&apos;Prizes and awards&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(101,28,&apos;business&apos;,1,&apos;business&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(101,28,&apos;business&apos;,1,&apos;Business income&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(102,29,&apos;lease&apos;,1,&apos;business&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(102,29,&apos;rental income&apos;,1,&apos;Rent received&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(103,30,&apos;winning&apos;,1,&apos;business&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(103,30,&apos;winnings&apos;,1,&apos;Lottery and other winnings&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(104,31,&apos;sell scrap&apos;,1,&apos;business&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(104,31,&apos;scrap sales&apos;,1,&apos;Selling scrap and used goods&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(105,32,&apos;by donor&apos;,1,&apos;Others to help themselves&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(105,32,&apos;donations received&apos;,1,&apos;Help received from others&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(106,33,&apos;gift&apos;,1,&apos;gift&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(106,33,&apos;gift&apos;,1,&apos;Gifts received&apos;,&apos;1&apos;,0)</translation>
    </message>
    <message>
        <source>insert into Vek_ItemOfInExp values(107,34,&apos;other income&apos;,1,&apos;other income&apos;,&apos;1&apos;,0)</source>
        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>
        <translation>insert into Vek_ItemOfInExp values(107,34,&apos;other income&apos;,1,&apos;Other income&apos;,&apos;1&apos;,0)</translation>
    </message>
</context>
<context>
    <name>RecordBatch</name>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is larger than the book holds exactly</source>
        <translation>%1 &quot;%2&quot; is larger than the book holds exactly</translation>
    </message>
    <message>
        <source>the transaction was rolled back before this row</source>
        <translation>the transaction was rolled back before this row</translation>
    </message>
    <message>
        <source>%1 fields instead of 48</source>
        <translation>%1 fields instead of 48</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</source>
        <translation>Date &quot;%1&quot; is not a time stamp of the form yyyy-MM-dd HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>ReportPaper</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>There are no backups of this book yet.</source>
        <translation>There are no backups of this book yet.</translation>
    </message>
    <message>
        <source>Choose the backup to restore. The book as it is now is backed up first.</source>
        <translation>Choose the backup to restore. The book as it is now is backed up first.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>ScheduleDue</name>
    <message>
        <source>Book Occurrence</source>
        <translation>Book Occurrence</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Due Schedules</source>
        <translation>Due Schedules</translation>
    </message>
    <message>
        <source>Change and Book...</source>
        <translation>Change and Book...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Leaves the rest due; they are listed again next time.</source>
        <translation>Leaves the rest due; they are listed again next time.</translation>
    </message>
    <message>
        <source>Booked automatically:</source>
        <translation>Booked automatically:</translation>
    </message>
    <message>
        <source>Due up to %1:</source>
        <translation>Due up to %1:</translation>
    </message>
    <message>
        <source>Nothing is due any more.</source>
        <translation>Nothing is due any more.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
The occurrence was not booked: %1</source>
        <translation>
The occurrence was not booked: %1</translation>
    </message>
    <message>
        <source>
The occurrence was not skipped: %1</source>
        <translation>
The occurrence was not skipped: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleEdit</name>
    <message>
        <source>New Schedule</source>
        <translation>New Schedule</translation>
    </message>
    <message>
        <source>Change Schedule</source>
        <translation>Change Schedule</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Books:</source>
        <translation>Books:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Transfer to:</source>
        <translation>Transfer to:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Every N weeks</source>
        <translation>Every N weeks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <translation>Monthly on the last day</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> weeks</translation>
    </message>
    <message>
        <source>Follow month ends</source>
        <translation>Follow month ends</translation>
    </message>
    <message>
        <source>A schedule on the last day of a month stays on the last day of every month.</source>
        <translation>A schedule on the last day of a month stays on the last day of every month.</translation>
    </message>
    <message>
        <source>Recurrence:</source>
        <translation>Recurrence:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>No end</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Number of times</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Ends:</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Remind me</translation>
    </message>
    <message>
        <source>Book automatically</source>
        <translation>Book automatically</translation>
    </message>
    <message>
        <source>When due:</source>
        <translation>When due:</translation>
    </message>
    <message>
        <source>Next date:</source>
        <translation>Next date:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
Please give the schedule a name.</source>
        <translation>
Please give the schedule a name.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>
The schedule was not saved: %1</source>
        <translation>
The schedule was not saved: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleList</name>
    <message>
        <source>Schedules</source>
        <translation>Schedules</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Delete schedule</translation>
    </message>
    <message>
        <source>
Delete the schedule &quot;%1&quot;? The records it booked stay.</source>
        <translation>
Delete the schedule &quot;%1&quot;? The records it booked stay.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
The schedule was not deleted: %1</source>
        <translation>
The schedule was not deleted: %1</translation>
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
        <translation>Account</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
</context>
<context>
    <name>ScheduleOccurrenceModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>ScheduleProjectionModel</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>The schedules table could not be made: %1</source>
        <translation>The schedules table could not be made: %1</translation>
    </message>
    <message>
        <source>The schedules could not be read: %1</source>
        <translation>The schedules could not be read: %1</translation>
    </message>
    <message>
        <source>The schedule needs a name.</source>
        <translation>The schedule needs a name.</translation>
    </message>
    <message>
        <source>There is no account named &quot;%1&quot;.</source>
        <translation>There is no account named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The amount must be more than zero.</source>
        <translation>The amount must be more than zero.</translation>
    </message>
    <message>
        <source>The first date, the end date or the recurrence is not valid.</source>
        <translation>The first date, the end date or the recurrence is not valid.</translation>
    </message>
    <message>
        <source>A transfer needs two different accounts.</source>
        <translation>A transfer needs two different accounts.</translation>
    </message>
    <message>
        <source>A debit and credit account takes no transfers.</source>
        <translation>A debit and credit account takes no transfers.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; offers no such category.</source>
        <translation>The account &quot;%1&quot; offers no such category.</translation>
    </message>
    <message>
        <source>New schedule %1</source>
        <translation>New schedule %1</translation>
    </message>
    <message>
        <source>Change schedule %1</source>
        <translation>Change schedule %1</translation>
    </message>
    <message>
        <source>The schedule %1 could not be saved: %2</source>
        <translation>The schedule %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>There is no such schedule.</source>
        <translation>There is no such schedule.</translation>
    </message>
    <message>
        <source>Delete schedule %1</source>
        <translation>Delete schedule %1</translation>
    </message>
    <message>
        <source>The transfer from %1 to %2 could not be written.</source>
        <translation>The transfer from %1 to %2 could not be written.</translation>
    </message>
    <message>
        <source>The record in %1 could not be written.</source>
        <translation>The record in %1 could not be written.</translation>
    </message>
    <message>
        <source>The schedule %1 could not be moved on: %2</source>
        <translation>The schedule %1 could not be moved on: %2</translation>
    </message>
    <message>
        <source>Only the next occurrence of a schedule can be booked.</source>
        <translation>Only the next occurrence of a schedule can be booked.</translation>
    </message>
    <message>
        <source>The date or the amount is not valid.</source>
        <translation>The date or the amount is not valid.</translation>
    </message>
    <message>
        <source>Scheduled transfer from %1 to %2</source>
        <translation>Scheduled transfer from %1 to %2</translation>
    </message>
    <message>
        <source>Scheduled record in %1</source>
        <translation>Scheduled record in %1</translation>
    </message>
    <message>
        <source>Schedule %1 booked for %2</source>
        <translation>Schedule %1 booked for %2</translation>
    </message>
    <message>
        <source>Only the next occurrence of a schedule can be skipped.</source>
        <translation>Only the next occurrence of a schedule can be skipped.</translation>
    </message>
    <message>
        <source>Skip schedule %1</source>
        <translation>Skip schedule %1</translation>
    </message>
    <message>
        <source>The schedules of %1 could not follow its new name: %2</source>
        <translation>The schedules of %1 could not follow its new name: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>Once</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Every %1 weeks</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <translation>Monthly on the last day</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <translation>Monthly on day %1</translation>
    </message>
    <message>
        <source>Quarterly on the last day</source>
        <translation>Quarterly on the last day</translation>
    </message>
    <message>
        <source>Quarterly on day %1</source>
        <translation>Quarterly on day %1</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>, until %1</source>
        <translation>, until %1</translation>
    </message>
    <message numerus="yes">
        <source>, %n time(s)</source>
        <translation>
            <numerusform>, %n time</numerusform>
            <numerusform>, %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Book automatically</source>
        <translation>Book automatically</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
</context>
<context>
    <name>Selectaccount</name>
    <message>
        <source>Select Account</source>
        <translation>Select Accounts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SqlQueryModelBill</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Funder</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Purchase channel</source>
        <translation>Purchase channel</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Trade code</source>
        <translation>Trade code</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Receiving bank</source>
        <translation>Receiving bank</translation>
    </message>
    <message>
        <source>Transaction no.</source>
        <translation>Transaction no.</translation>
    </message>
    <message>
        <source>Operator / ATM</source>
        <translation>Operator / ATM</translation>
    </message>
    <message>
        <source>Transferred to</source>
        <translation>Transferred to</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Amount owed</translation>
    </message>
    <message>
        <source>Card payment</source>
        <translation>Card payment</translation>
    </message>
    <message>
        <source>Host reference</source>
        <translation>Host reference</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Interest rate</translation>
    </message>
    <message>
        <source>Source of funds</source>
        <translation>Source of funds</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Receivable</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>Payable</source>
        <translation>Payable</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Transfer Amount </source>
        <translation>Transfer Amount </translation>
    </message>
    <message>
        <source>Transfer Out Acc. </source>
        <translation>From Account </translation>
    </message>
    <message>
        <source>Transfer In Acc. </source>
        <translation>To Account </translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>In the account can not transfer...</source>
        <translation>Cannot transfer within the same account...</translation>
    </message>
    <message>
        <source>
In the account can not transfer...</source>
        <translation>
Cannot transfer within the same account...</translation>
    </message>
    <message>
        <source>
Debit and Credit account can not transfer...</source>
        <translation>
A debit and credit account cannot take part in a transfer...</translation>
    </message>
    <message>
        <source>
The amount is empty!</source>
        <translation>
The amount is empty!</translation>
    </message>
</context>
<context>
    <name>addaccount</name>
    <message>
        <source>Add Account</source>
        <translation>Add Account</translation>
    </message>
    <message>
        <source>Before creating the account, create a good structure!</source>
        <translation>Before adding the account, add its owner and its bank under Structure!</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Account Name</translation>
    </message>
    <message>
        <source>Account Type</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation>Account Details</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Account No.</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Trade Code</translation>
    </message>
    <message>
        <source>Account Open</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bank Address</translation>
    </message>
    <message>
        <source>Initial Amount</source>
        <translation>Initial Amount</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Interest Rate</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Capital Source</source>
        <translation>Source of Funds</translation>
    </message>
    <message>
        <source>Open Date</source>
        <translation>Open Date</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Account Group</source>
        <translation>Account Group</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No owner</source>
        <translation>No owner</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Credit Limit</translation>
    </message>
    <message>
        <source>A passbook only records deposits and withdrawals; the money comes from and goes to cash.</source>
        <translation>A passbook only records deposits and withdrawals; the money comes from and goes to cash.</translation>
    </message>
    <message>
        <source>A bank card records every operation made with the card: deposits, withdrawals, transfers, payments and their fees.</source>
        <translation>A bank card records every operation made with the card: deposits, withdrawals, transfers, payments and their fees.</translation>
    </message>
    <message>
        <source>A credit card spends first and repays within the agreed period; its initial amount is the credit limit.</source>
        <translation>A credit card spends first and repays within the agreed period; its initial amount is the credit limit.</translation>
    </message>
    <message>
        <source>A debit and credit account only records who lent how much to whom. It has no savings function and is funded from other accounts.</source>
        <translation>A debit and credit account only records who lent how much to whom. It has no savings function and is funded from other accounts.</translation>
    </message>
    <message>
        <source>Cash is the money in hand: the most basic account, which every book must have.</source>
        <translation>Cash is the money in hand: the most basic account, which every book must have.</translation>
    </message>
    <message>
        <source>Account name is empty  or  Not to start with a digital</source>
        <translation>The account name is empty or starts with a digit</translation>
    </message>
    <message>
        <source>Account name already exists </source>
        <translation>The account name already exists </translation>
    </message>
    <message>
        <source>Account detail is empty</source>
        <translation>The account details are empty</translation>
    </message>
    <message>
        <source>Account No. is empty</source>
        <translation>The account number is empty</translation>
    </message>
    <message>
        <source>Interest Rate is empty</source>
        <translation>The interest rate is empty</translation>
    </message>
    <message>
        <source>Initial amount is empty</source>
        <translation>The initial amount is empty</translation>
    </message>
    <message>
        <source>Trade Code is empty</source>
        <translation>The trade code is empty</translation>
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
A debit and credit account cannot be the source of funds of a new account.
Choose another source of funds, or none.</translation>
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
        <translation>Find</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>People</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Category</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;Difference as receipts and payments&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;&quot;&gt;The difference is recorded as income or expense&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Funder</source>
        <translation>Funder</translation>
    </message>
    <message>
        <source>Share of people</source>
        <translation>People involved</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source> Before</source>
        <translation> Before</translation>
    </message>
    <message>
        <source> After</source>
        <translation> After</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Day</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Week</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Month</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Year</translation>
    </message>
    <message>
        <source>人员</source>
        <translation>People</translation>
    </message>
    <message>
        <source>收支项目</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>银行</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Trade Code</source>
        <translation>Trade Code</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source> Receiving Bank No.</source>
        <translation> Receiving Bank No.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Transaction No.</source>
        <translation>Transaction No.</translation>
    </message>
    <message>
        <source> Description</source>
        <translation> Description</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Interest Rate</translation>
    </message>
    <message>
        <source>
The interest rate must be a number!</source>
        <translation>
The interest rate must be a number!</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>All dates</translation>
    </message>
    <message>
        <source>
Choose the account to search in.</source>
        <translation>
Choose the account to search in.</translation>
    </message>
</context>
<context>
    <name>itemofinexp</name>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Category Name</translation>
    </message>
    <message>
        <source>Category Desc</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Subordinate</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>Save and Add</source>
        <translation>Save and Add</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
Category Name is empty</source>
        <translation>
The category name is empty</translation>
    </message>
    <message>
        <source>
Category Description is empty</source>
        <translation>
The category description is empty</translation>
    </message>
    <message>
        <source>insert exp item failed</source>
        <translation>Adding the expense category failed</translation>
    </message>
    <message>
        <source>insert income item failed</source>
        <translation>Adding the income category failed</translation>
    </message>
    <message>
        <source>insert sub item failed</source>
        <translation>Adding the subcategory failed</translation>
    </message>
    <message>
        <source>modify item failed</source>
        <translation>Changing the category failed</translation>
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
        <translation>Relationship</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>
Name input field can not be empty!</source>
        <translation>
The name cannot be empty!</translation>
    </message>
    <message>
        <source>
You must specify the relationship between the person and you!</source>
        <translation>
Please say how the person is related to you!</translation>
    </message>
    <message>
        <source> 
To have the same full name</source>
        <translation> 
A person with this name already exists</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelItem</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Defined by</source>
        <translation>Defined by</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelOrgan</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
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
        <translation>Address</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>sqlQueryModelPerson</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Relationship</translation>
    </message>
</context>
<context>
    <name>zuvudizWizard</name>
    <message>
        <source>Financial Plan Wizard</source>
        <translation>Book Wizard</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Creating Book of accounts</source>
        <translation>Create a book of accounts</translation>
    </message>
    <message>
        <source>Open the Book of accounts</source>
        <translation>Open a book of accounts</translation>
    </message>
    <message>
        <source>New / Open the Book of accounts</source>
        <translation>New or Existing Book of Accounts</translation>
    </message>
    <message>
        <source>For Creating Book of accounts or Open the  Book of accounts that already exist</source>
        <translation>Create a new book of accounts or open one that already exists</translation>
    </message>
    <message>
        <source>A Book of accounts is a database file,You can create one or more of the book of accounts.Save the books there are no special requirements,I suggest that is not to stored together with the program files,To avoid when re-install the system, it will remove the book files.</source>
        <translation>A book of accounts is a database file; you can create one or more books. A book can be saved anywhere, but do not keep it with the program files, so that reinstalling the program does not remove it.</translation>
    </message>
    <message>
        <source>Creating Book</source>
        <translation>New Book</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open the Book</source>
        <translation>Open Book</translation>
    </message>
    <message>
        <source>Personal File</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Build your own personnel file information</source>
        <translation>Enter the people whose money you keep</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please create the &lt;b&gt;personal files&lt;/b&gt; first: one for yourself and one for each person whose money you keep, for example the owner, the family, a colleague or a schoolmate.&lt;/p&gt;&lt;p&gt;The list of relations is built from what you enter. The wizard offers three entries now; more persons are added later under &lt;u&gt;Structure ---&amp;gt; Personnel&lt;/u&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the &lt;b&gt;people&lt;/b&gt; first: yourself and each person whose money you keep, for example your family, a colleague or a schoolmate.&lt;/p&gt;&lt;p&gt;The list of relationships is built from what you enter. The wizard offers three entries now; more people are added later under &lt;u&gt;Structure &amp;gt; People&lt;/u&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>&lt;b&gt;Must&lt;/b&gt;</source>
        <translation>&lt;b&gt;Required&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Family member</translation>
    </message>
    <message>
        <source>&lt;i&gt;Optional&lt;/i&gt;</source>
        <translation>&lt;i&gt;Optional&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Colleague name</source>
        <translation>Colleague</translation>
    </message>
    <message>
        <source>Organization Profile</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Create your profile information of local banking institutions</source>
        <translation>Enter the details of your bank</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your bank card or passbook is a direct relationship with the banks,Therefore, we need to establish with your bank card or passbook corresponding bank information.Now the system must fill in the correct information of banking institutions,Of course, this information can be modify.In the future to add and modify bank information,In the &lt;u&gt;structure ---&amp;gt; Organization&lt;/u&gt; panels to operate.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Note that bank name can be the same name, but the bank address must be unique, the bank address of the equivalent Branch.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Your bank cards and passbooks belong to banks, so the book can keep the details of your bank. This page is optional: leave it empty if you have no bank account. Details can be changed later, and more banks added, under &lt;u&gt;Structure &amp;gt; Bank&lt;/u&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Several banks may share a name, but each bank address must be unique: the address stands for the branch.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bank Name</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation>Bank Address</translation>
    </message>
    <message>
        <source>Cash Account</source>
        <translation>Cash Account</translation>
    </message>
    <message>
        <source>To create this year&apos;s cash flow statement</source>
        <translation>Create this year&apos;s cash account</translation>
    </message>
    <message>
        <source>&lt;p&gt;System needs to prepare &lt;b&gt;cash flow statement&lt;/b&gt;.The cash flow statement is to show a certain period of time (generally based on years) of the Financial Action.This need to create a cash-books, a daily record of cash receipts and payments.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Daily bookkeeping for you, it may be a tough challenge, Oh!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;The program needs a &lt;b&gt;cash account&lt;/b&gt; for the year: a cash book in which you record, day by day, the cash you receive and pay.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Keeping books every day can be a real challenge!&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Congratulations, you have to follow the wizard to complete the necessary information</source>
        <translation>Congratulations, you have entered everything the book needs</translation>
    </message>
    <message>
        <source>&lt;p&gt;See the panel, you have completed the wizard.For your bank accounts, equally important is to create a corresponding bank account.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tips:&lt;/b&gt; If you want to increase fixed deposit receipts; and do not want long-term savings funds are tied, can be considered to be staggered maturities.For example, you can separate the funds, respectively, for 3 months, six months, one year and biennial savings.This method is long-term savings that can get the high interest rates; but also ensures that the necessary capital mobility.&lt;/p&gt;&lt;p&gt;Adding other types of accounts,In &lt;u&gt;Account ---&amp;gt; Add Account&lt;/u&gt; to complete.&lt;/p&gt;</source>
        <translation>&lt;p&gt;You have completed the wizard. Next, create an account in the book for each of your bank accounts.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; If you want fixed deposits without tying up all your savings for a long time, consider staggered maturities: split the money into deposits of, for example, three months, six months, one year and two years. This earns the higher interest of long-term savings and still keeps the money you need within reach.&lt;/p&gt;&lt;p&gt;Add other types of accounts under &lt;u&gt;Account &amp;gt; Add Account&lt;/u&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New Books</source>
        <translation>New Book</translation>
    </message>
    <message>
        <source>Book files (*.cpd)</source>
        <translation>Book files (*.cpd)</translation>
    </message>
    <message>
        <source>Open Books</source>
        <translation>Open Book</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>
You must specify an existing books!</source>
        <translation>
Please choose an existing book!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is the first start of the program on this computer, so there is no book of accounts yet.&lt;/p&gt;&lt;p&gt;A book of accounts is one file that keeps your accounts and their records. Create a new book now, or open a book that you already have. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Welcome!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is the first start of the program on this computer, so there is no book of accounts yet.&lt;/p&gt;&lt;p&gt;A book of accounts is one file that keeps your accounts and their records. Create a new book now, or open a book that you already have. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The book of accounts used last time could not be opened.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Open another book of accounts, or create a new one. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The book of accounts used last time could not be opened.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Open another book of accounts, or create a new one. You can also press Cancel and do this later from the File menu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create a new book of accounts, or open one that you already have.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Create a new book of accounts, or open one that you already have.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>Example: Ann Miller</source>
        <translation>Example: Ann Miller</translation>
    </message>
    <message>
        <source>Example: Ben Miller</source>
        <translation>Example: Ben Miller</translation>
    </message>
    <message>
        <source>Example: Chris Baker</source>
        <translation>Example: Chris Baker</translation>
    </message>
    <message>
        <source>Example: Riverside Savings Bank</source>
        <translation>Example: Riverside Savings Bank</translation>
    </message>
    <message>
        <source>Example: 0123 456789</source>
        <translation>Example: 0123 456789</translation>
    </message>
    <message>
        <source>Example: Customer service</source>
        <translation>Example: Customer service</translation>
    </message>
    <message>
        <source>Example: Main Street branch</source>
        <translation>Example: Main Street branch</translation>
    </message>
    <message>
        <source>Name the file of the new book, or choose it with the button beside the field.</source>
        <translation>Name the file of the new book, or choose it with the button beside the field.</translation>
    </message>
    <message>
        <source>Choose the book to open with the button beside the field.</source>
        <translation>Choose the book to open with the button beside the field.</translation>
    </message>
    <message>
        <source>Your name is needed: it becomes the first person of the book.</source>
        <translation>Your name is needed: it becomes the first person of the book.</translation>
    </message>
    <message>
        <source>Give the bank&apos;s name, or leave all bank fields empty.</source>
        <translation>Give the bank&apos;s name, or leave all bank fields empty.</translation>
    </message>
    <message>
        <source>The year needs four digits, for example %1.</source>
        <translation>The year needs four digits, for example %1.</translation>
    </message>
</context>
</TS>
