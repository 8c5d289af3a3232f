# -*- coding: utf-8 -*-
"""English texts of the program: EN[(context, source)] = plain English.

A source text that is not in the table is already plain, correct English and
is its own translation (fill_en.py writes it unchanged).  ('*', source) holds
for every context that has no entry of its own.

Keep: placeholders (%1, %n), leading and trailing line breaks, shortcut names
("Ctrl+N", "Del"), date formats, table names (Vek_...), file names and filter
patterns (debug.log, *.cpd), the yearly cash account prefix "CashFlows_",
and the log-file format lines of Logfile.
The product is named "Vek Personal Radired Plan" everywhere.
A message with plural forms (%n) takes a list [singular, plural].
"""

DEBUG_LOG = "\n See the file debug.log for the error messages"

EN = {
    # --- texts shared by several dialogs ------------------------------------
    ('*', 'Personnel'): 'Person',
    ('*', 'Capital Source'): 'Source of Funds',
    ('*', 'Auditor'): 'Checked by',
    ('*', 'Account Detail'): 'Account Details',
    ('*', 'Verification of account'): 'Account Verification',
    ('*', 'Select Account'): 'Select Accounts',
    ('*', 'In the account can not transfer...'): 'Cannot transfer within the same account...',
    ('*', '\nIn the account can not transfer...'): '\nCannot transfer within the same account...',
    ('*', '<html><head/><body><p><span style=" font-style:italic;">Difference as receipts and payments</span></p></body></html>'):
        '<html><head/><body><p><span style=" font-style:italic;">The difference is recorded as income or expense</span></p></body></html>',

    # --- About ----------------------------------------------------------------
    ('AbountDialog', '<b><font color = #aa0000>Vek Personal Radired Plan  %1</b></font>'):
        '<b><font color = #aa0000>Vek Personal Radired Plan %1</font></b>',

    # --- Verification -------------------------------------------------------
    ('Audit', 'Current Balance  0'): 'Current Balance: 0',
    ('Audit', 'Current Balance  %1'): 'Current Balance: %1',
    ('Audit', 'Available Balance'): 'Actual Balance',
    ('Audit', 'Do not adjust the Debit and Credit Account'): 'Debit and credit accounts are not adjusted',
    ('Audit', '\nThe available balance is empty!'): '\nThe actual balance is empty!',
    ('Audit', '\nMust specify the account!'): '\nPlease choose an account!',

    # --- Bank -----------------------------------------------------------------
    ('Bank', 'Image format must be PNG, size must be 1:1.'): 'The image must be a square PNG file (1:1).',
    ('Bank', 'Organization Logo'): 'Bank Logo',
    ('Bank', 'Logo file(*.png)'): 'Logo file (*.png)',
    ('Bank', '\nBank Name input field is empty!'): '\nThe bank name is empty!',
    ('Bank', '\nBank address input field is empty!'): '\nThe bank address is empty!',

    # --- Book session -------------------------------------------------------
    ('BookSession', 'the file can not be read (no permission).'): 'the file cannot be read (no permission).',

    # --- Book store messages (status bar and debug.log) ---------------------
    ('Database', 'The account name can not start with a digit.'): 'The account name cannot start with a digit.',
    ('Database', 'The account name can not start with "_": the account tree uses it to mark groups.'):
        'The account name cannot start with "_": the account tree uses it to mark groups.',
    ('Database', 'New Account command failedd:%1'): 'Creating the account failed: %1',
    ('Database', 'Rename the data sheet did not complete'): 'Renaming the account table did not complete',
    ('Database', 'account properties  update command failedd:%1'): 'Updating the account properties failed: %1',
    ('Database', 'Rename the data sheet was completed but did not update the account properties of the corresponding account name'):
        'The account table was renamed, but the properties of the account were not updated',
    ('Database', 'Rename the data sheet to complete and update the account properties  of the corresponding account name'):
        'The account table was renamed and the properties of the account were updated',
    ('Database', 'account name is NULL'): 'The account name is empty',
    ('Database', 'dected account is exist command failed:%1'): 'Checking whether the account exists failed: %1',
    ('Database', '%1 account no exist'): 'The account %1 does not exist',
    ('Database', 'get account ID command failed:%1'): 'Reading the account ID failed: %1',
    ('Database', 'get account last ID command failed:%1'): 'Reading the last account ID failed: %1',
    ('Database', 'get account owner ID error-->: %1'): 'Reading the ID of the account owner failed: %1',
    ('Database', 'get account owner error-->: %1'): 'Reading the account owner failed: %1',
    ('Database', 'Get account attribute information failedd:%1'): 'Reading the account properties failed: %1',
    ('Database', 'failedd to obtain property'): 'Reading the account properties failed',
    ('Database', 'Books attribute update command failedd:%1'): 'Updating the account properties in the book failed: %1',
    ('Database', 'Initial amount of %1 not changed: %2'): 'The initial amount of %1 was not changed: %2',
    ('Database', 'the book can not be written.'): 'the book cannot be written.',
    ('Database', 'Initial amount command failedd:%1'): 'Changing the initial amount failed: %1',
    ('Database', "the account's records can not be read."): "the account's records cannot be read.",
    ('Database', 'the opening record can not be written.'): 'the opening record cannot be written.',
    ('Database', 'the account properties can not be written.'): 'the account properties cannot be written.',
    ('Database', 'account:%1 error:%2'): 'Account %1: error: %2',
    ('Database', 'account :%1 bal:%2'): 'Account %1: balance %2',
    ('Database', 'Account the balance of the property and the last date of update failedd'):
        'Updating the balance and the date of the last record in the account properties failed',
    ('Database', 'account:%1 balance %2 is not a number'): 'Account %1: the balance %2 is not a number',
    ('Database', 'Add a category of income type failedd:%1'): 'Adding an income category failed: %1',
    ('Database', 'Add a category of income type of insert record failedd:%1'): 'Inserting the income category failed: %1',
    ('Database', 'Add a category type of expenditure failedd:%1'): 'Adding an expense category failed: %1',
    ('Database', 'Add a category type of expenditure item ID of income after the move failedd:%1'):
        'Adding an expense category: moving the income categories failed: %1',
    ('Database', 'Add a category type of expenditure insert record failedd:%1'): 'Inserting the expense category failed: %1',
    ('Database', 'Add a category subordinate type failedd:%1'): 'Adding a subcategory failed: %1',
    ('Database', 'Add a category subordinate type of insert records failedd:%1'): 'Inserting the subcategory failed: %1',
    ('Database', 'Repair category information failedd:%1'): 'Changing the category failed: %1',
    ('Database', 'Update categories failedd:%1'): 'Updating the categories failed: %1',
    ('Database', 'Access to categories of information failedd:%1'): 'Reading the categories failed: %1',
    ('Database', 'Get category name failedd:%1'): 'Reading the category name failed: %1',
    ('Database', 'Count the uses of a category failedd:%1'): 'Counting the uses of a category failed: %1',
    ('Database', 'Remove category %1 refused: it is a system built-in category'):
        'Removing category %1 refused: it is a built-in system category',
    ('Database', 'Remove category %1 refused: %2 records and %3 subcategories use it'):
        'Removing category %1 refused: %2 records and %3 subcategories use it',
    ('Database', 'Remove category failedd:%1'): 'Removing the category failed: %1',
    ('Database', 'get category id list error: %1'): 'Reading the category IDs failed: %1',
    ('Database', 'category id,heri,type get error:-->'): 'Reading the category ID, level and type failed: ',
    ('Database', 'get all Category error:: %1 '): 'Reading all categories failed: %1 ',
    ('Database', 'get Category error: %1 '): 'Reading the category failed: %1 ',
    ('Database', 'you have sucees link lib!'): 'Connected to the database!',
    ('Database', 'New staff records command failedd:%1'): 'Adding the person failed: %1',
    ('Database', 'Modify the personnel records of instruction failedd:%1'): 'Changing the person failed: %1',
    ('Database', 'Count the accounts of a person failedd:%1'): 'Counting the accounts of a person failed: %1',
    ('Database', 'delete personnel record %1 refused: %2 accounts belong to the person'):
        'Deleting person %1 refused: %2 accounts belong to the person',
    ('Database', 'delete personnel record command failed:%1'): 'Deleting the person failed: %1',
    ('Database', 'Back to personnel information failedd:%1'): 'Reading the people failed: %1',
    ('Database', 'New Banking Directive record instruction failedd:%1'): 'Adding the bank failed: %1',
    ('Database', 'Modify the Banking Directive record instruction failedd:%1'): 'Changing the bank failed: %1',
    ('Database', 'Count the accounts of a bank failedd:%1'): 'Counting the accounts of a bank failed: %1',
    ('Database', 'delete bank record %1 refused: %2 accounts use the branch'):
        'Deleting bank %1 refused: %2 accounts use the branch',
    ('Database', 'delete bank record command failed:%1'): 'Deleting the bank failed: %1',
    ('Database', 'Back to bank information recording instruction command failedd:%1'): 'Reading the banks failed: %1',
    ('Database', 'get logo ID error: %1 '): 'Reading the logo ID failed: %1 ',
    ('Database', 'insert logo error: %1 '): 'Adding the logo failed: %1 ',
    ('Database', 'modify logo error: %1 '): 'Changing the logo failed: %1 ',
    ('Database', 'read assiang record all information error:%1'): 'Reading the record failed: %1',
    ('Database', 'read buy assiang ID record information error:%1'): 'Reading the purchase details of the record failed: %1',
    ('Database', 'is ready?'): 'ready?',
    ('Database', 'read swipe the card ID information error:%1'): 'Reading the card slip of the record failed: %1',
    ('Database', 'Insert Record function, the parameters of the content is less than zero ... ...'):
        'Inserting a record: no fields were given ... ...',
    ('Database', 'Insert record failedd:%1'): 'Inserting the record failed: %1',
    ('Database', 'the amount %1 cannot be held to the cent'): 'the amount %1 cannot be held exactly to the cent',
    ('Database', 'current account:%1 record %2 is linked to %3 record %4, which does not link back: the stale link is ignored and that record is left alone'):
        'Account %1: record %2 is linked to %3 record %4, which does not link back: the stale link is ignored and that record is left alone',
    ('Database', 'Insert Record function, the parameters of the content is less than zero ...'):
        'Inserting a record: no fields were given ...',
    ('Database', 'current account:%1update %2 record failed'): 'Account %1: updating record %2 failed',
    ('Database', 'account update record failed:%1'): 'Updating the record failed: %1',
    ('Database', 'current account:%1 delete  %2 record failed'): 'Account %1: deleting record %2 failed',
    ('Database', 'delete record  %1 failed:%2'): 'Deleting record %1 failed: %2',
    ('Database', 'clear record failed:%1'): 'Clearing the records failed: %1',
    ('Database', 'How To Buy Get ID command failedd:%1'): 'Reading the ID of the purchase details failed: %1',
    ('Database', 'Purchase method in the table insert records command failedd:%1'): 'Inserting the purchase details failed: %1',
    ('Database', 'Credit card to obtain ID command failedd:%1'): 'Reading the ID of the card slip failed: %1',
    ('Database', 'Credit card records in the table insert command failedd:%1'): 'Inserting the card slip failed: %1',
    ('Database', 'Account property to obtain ID command failedd:%1'): 'Reading the ID of the account properties failed: %1',
    ('Database', 'Account attribute table to insert records command failedd:%1'): 'Inserting the account properties failed: %1',
    ('Database', 'Vek_PurchaseType Update faiile:%1'): 'Vek_PurchaseType: update failed: %1',
    ('Database', 'Vek_SwipeTheCard Update failed:%1'): 'Vek_SwipeTheCard: update failed: %1',
    ('Database', 'dected account is assia buy mode and swipe the card mode error:%1'):
        'Checking the purchase details and card slips of the account failed: %1',
    ('Database', 'Transfer function, the parameters of the contents of books is less than zero ... ...'):
        'Transfer: the details are incomplete ... ...',
    ('Database', 'Transfer amount is refused: %1'): 'The transfer amount was refused: %1',

    # --- Log file (only the message; the line formats stay) -----------------
    ('Logfile', 'log file can not open------>error'): 'log file cannot be opened------>error',

    # --- Main window --------------------------------------------------------
    ('MainWindow', 'Financial Ratio'): 'Financial Ratios',
    ('MainWindow', 'Add Transactions'): 'Add Transaction',
    ('MainWindow', 'Initial amount'): 'Initial Amount',
    ('MainWindow', 'Last Date'): 'Last Record Date',
    ('MainWindow', 'Interface settings'): 'Interface Settings',
    ('MainWindow', 'Personnel'): 'People',
    ('MainWindow', '\uff2donthly'): 'Monthly',
    ('MainWindow', 'Current ratio :'): 'Current ratio:',
    ('MainWindow', 'Total debit:'): 'Total debt:',
    ('MainWindow', 'New(&N)'): '&New',
    ('MainWindow', 'Open(&O)'): '&Open',
    ('MainWindow', 'Import(&I)'): '&Import',
    ('MainWindow', 'Quit(&Q)'): '&Quit',
    ('MainWindow', 'Find(&F)'): '&Find',
    ('MainWindow', 'Clear Transaction'): 'Clear All Transactions',
    ('MainWindow', 'Translate it'): 'Help Translate',
    ('MainWindow', '                  Quarterly'): '                  Quarter',
    ('MainWindow', '                  Annual'): '                  Year',
    ('MainWindow', 'Third Quater'): 'Third Quarter',
    ('MainWindow', 'Fourth Quater'): 'Fourth Quarter',
    ('MainWindow', '%1 Year'): 'Year %1',
    ('MainWindow', 'All Year'): 'Whole Year',
    ('MainWindow', 'accname is empty'): 'The account name is empty',
    ('MainWindow', 'category id action heriar get error'): 'Reading the category ID and level failed',
    ('MainWindow', 'Importing line %1 skipped:%2'): 'Import: line %1 skipped: %2',
    ('MainWindow', 'Importing data is empty'): 'The import data is empty',
    ('MainWindow', 'Importing data content problem:%1 size:%2'): 'Import: faulty line: %1 fields: %2',
    ('MainWindow', 'Inserting data problem:%1'): 'Inserting the data failed: %1',
    ('MainWindow', 'Importing data refused, line %1 is not UTF-8 text'): 'Import refused: line %1 is not UTF-8 text',
    ('MainWindow', 'Importing data could not read the file again:%1'): 'The import could not read the file again: %1',
    ('MainWindow', 'Importing data stopped at line %1, the book kept none of it:%2'):
        'The import stopped at line %1; the book kept none of it: %2',
    ('MainWindow', 'Importing data could not be committed:%1'): 'The imported data could not be committed: %1',
    ('MainWindow', 'show account data:'): 'Show account data:',
    ('MainWindow', 'account group:'): 'Account group:',
    ('MainWindow', 'Annual Returns'): 'Annual Report',
    ('MainWindow', 'Debt to Income ratio'): 'Debt-to-income ratio',
    ('MainWindow', 'Asset liability ratio'): 'Asset-liability ratio',
    ('MainWindow', 'Year Cash Flow Account'): ' Cash Account',
    ('MainWindow', '\nThe file already holds a book, please choose another name for the new book!'):
        '\nThe file already holds a book; please choose another name for the new book!',
    ('MainWindow', 'The new book could not be set up, nothing was written: %1'):
        'The new book could not be set up; nothing was written: %1',
    ('MainWindow', 'The file %1 holds no book, it was not opened'): 'The file %1 holds no book; it was not opened',
    ('MainWindow', '\nLine %1 of the file is not UTF-8 text, nothing was imported!\nSave the file as UTF-8 text and import it again.'):
        '\nLine %1 of the file is not UTF-8 text; nothing was imported!\nSave the file as UTF-8 text and import it again.',
    ('MainWindow', '\nThe book could not be written at line %1 (%2), nothing was imported!'):
        '\nThe book could not be written at line %1 (%2); nothing was imported!',
    ('MainWindow', '\nThe imported records could not be saved (%1), nothing was imported!'):
        '\nThe imported records could not be saved (%1); nothing was imported!',
    ('MainWindow', '\nNew book documents problems, please submit your question to the author!'):
        '\nThe new book could not be created. Please report the problem to the authors!',
    ('MainWindow', '\nOpen the book file problems, please submit your question to the author!'):
        '\nThe book file could not be opened. Please report the problem to the authors!',
    ('MainWindow', 'Open book'): 'Open Book',
    ('MainWindow', "\nThis year there is no corresponding cash account, the system will create the year's cash account..."):
        "\nThere is no cash account for this year yet; the program will create it now...",
    ('MainWindow', 'mailto:feedback@vekplan.org?subject=Questions or suggestions&body=Feedback questions or suggestions, thank you for your support!'):
        'mailto:feedback@vekplan.org?subject=Questions or suggestions&body=Your questions or suggestions. Thank you for your support!',
    ('MainWindow', '\nNeed to select account to import the data!'): '\nPlease choose the account to import the data into!',
    ('MainWindow', '\nOpen the book text file error!'): '\nThe text file could not be opened!',
    ('MainWindow', 'Importing data failed'): 'The import failed',
    ('MainWindow', 'Importing data to complete ...'): 'Import completed ...',
    ('MainWindow', '\nUpdate Account Properties failed! \n Please check program directory debug.log for error messages'):
        '\nThe account properties could not be updated!' + DEBUG_LOG,
    ('MainWindow', '\nUpdate Account name failed! \n%1'): '\nThe account name could not be changed! \n%1',
    ('MainWindow', '\nThe initial amount can not be changed: %1'): '\nThe initial amount cannot be changed: %1',
    ('MainWindow', '\nUpdate Account name failed! \n Please check program directory debug.log for error messages'):
        '\nThe account name could not be changed!' + DEBUG_LOG,
    ('MainWindow', '\nUpdate account balances failed! \n Please check program directory debug.log for error messages'):
        '\nThe account balances could not be updated!' + DEBUG_LOG,
    ('MainWindow', "Last year's cash flow accounts"): "Last year's cash accounts",
    ('MainWindow', '\nDid not select any account will not be of statistical ...'):
        '\nNo account was selected, so there are no statistics ...',
    ('MainWindow', "This calculation requires two sources of data: Total assets and last year's cash flow statement"):
        "This calculation needs two sources of data: your total assets and last year's cash accounts",
    ('MainWindow', "If there is no cash flow last year's accounts, enter last year's total expenditure in the <Annual Expenditure> text box. If you have cash flow last year's accounts, leave the box empty: the expenditure is then computed from the accounts you choose."):
        "If you have no cash accounts for last year, enter last year's total expenditure in the <Annual expenditure> box. If you have them, leave the box empty: the expenditure is then computed from the accounts you choose.",
    ('MainWindow', 'This calculation requires:Debit and Credit account.'): 'This calculation needs your debit and credit accounts.',
    ('MainWindow', 'If there is no Debit and Credit accounts, enter your total debit in the <Total debit> text box. If you have Debit and Credit accounts, leave the box empty: the debit is then computed from your accounts.'):
        'If you have no debit and credit accounts, enter your total debt in the <Total debt> box. If you have them, leave the box empty: the debt is then computed from your accounts.',
    ('MainWindow', 'Asset liability ratio :'): 'Asset-liability ratio:',
    ('MainWindow', "This calculation requires:last year's cash flow statement."): "This calculation needs last year's cash accounts.",
    ('MainWindow', "If there is no cash flow last year's accounts, enter last year's total income in the <Annual income> text box. If you have cash flow last year's accounts, leave the box empty: the income is then computed from the accounts you choose."):
        "If you have no cash accounts for last year, enter last year's total income in the <Annual income> box. If you have them, leave the box empty: the income is then computed from the accounts you choose.",
    ('MainWindow', 'Debt to Income ratio:'): 'Debt-to-income ratio:',
    ('MainWindow', 'Start calculating your total assets(Does not include funds of  Debit and Credit accounts)...'):
        'Calculating your total assets (without debit and credit accounts)...',
    ('MainWindow', "Calculate last year's cash flow statement ..."): "Calculating last year's cash accounts ...",
    ('MainWindow', "The annual expenditure is 0, so the current ratio can not be calculated. Enter last year's total expenditure in the <Annual Expenditure> text box, or record last year's expenses in your accounts and leave the box empty."):
        "The annual expenditure is 0, so the current ratio cannot be calculated. Enter last year's total expenditure in the <Annual expenditure> box, or record last year's expenses in your accounts and leave the box empty.",
    ('MainWindow', 'Your liquid assets can afford the cost of %1 months,The data is only for reference!'):
        'Your liquid assets cover the expenses of %1 months. The figure is only a guide!',
    ('MainWindow', ' (Month)'): ' (months)',
    ('MainWindow', 'Calculate total debit ...'): 'Calculating the total debt ...',
    ('MainWindow', 'Total debit'): 'Total debt',
    ('MainWindow', 'The total assets are 0, so the asset liability ratio can not be calculated. Record the balances of your cash, passbook, bank card or other accounts first.'):
        'The total assets are 0, so the asset-liability ratio cannot be calculated. Record the balances of your cash, passbook, bank card or other accounts first.',
    ('MainWindow', 'This value is smaller the better, I hope you at a later date where the value decreased. This also means that every dollar you have %1 debt'):
        'The smaller this value, the better; may it go down over time. It means that each unit of your assets carries %1 of debt.',
    ('MainWindow', 'Start calculating your total debit...'): 'Calculating your total debt...',
    ('MainWindow', 'Calculate Annual Income ...'): 'Calculating the annual income ...',
    ('MainWindow', "The annual income is 0, so the debt to income ratio can not be calculated. Enter last year's total income in the <Annual income> text box, or record last year's income in your accounts and leave the box empty."):
        "The annual income is 0, so the debt-to-income ratio cannot be calculated. Enter last year's total income in the <Annual income> box, or record last year's income in your accounts and leave the box empty.",
    ('MainWindow', 'Ratio is less than 0.3 means that your income enough to repay. When necessary, you can afford more debt!'):
        'A ratio below 0.3 means that your income is enough to repay your debts. If necessary, you can afford more debt!',
    ('MainWindow', 'Ratio greater than 0.3 means that your ability to repay debt less!'):
        'A ratio above 0.3 means that your ability to repay debts is limited!',
    ('MainWindow', '\nThe book could not be read or changed! \n Please check program directory debug.log for error messages'):
        '\nThe book could not be read or changed!' + DEBUG_LOG,
    ('MainWindow', '\nThe account could not be created! \n Please check program directory debug.log for error messages'):
        '\nThe account could not be created!' + DEBUG_LOG,
    ('MainWindow', 'Add Open Account Records'): 'Opening Record',
    ('MainWindow', '\nThe account could not be created: a debit and credit account can not be the source of funds.'):
        '\nThe account could not be created: a debit and credit account cannot be the source of funds.',
    ('MainWindow', 'add account failed'): 'Adding the account failed',
    ('MainWindow', 'add account success'): 'Account added',
    ('MainWindow', '\nCan not delete the system built-in categories'): '\nThe built-in system categories cannot be deleted',
    ('MainWindow', 'Delete Records Tips'): 'Confirm Deletion',
    ('MainWindow', '\nTo confirm the deletion of the Category records?'): '\nDelete this category?',
    ('MainWindow', 'Add Personnel'): 'Add Person',
    ('MainWindow', 'Modify Personnel'): 'Modify Person',
    ('MainWindow', '\nTo confirm the deletion of the personnel records?'): '\nDelete this person?',
    ('MainWindow', '\nTo confirm the deletion of the Bank records?'): '\nDelete this bank?',
    ('MainWindow', 'Add a record success'): 'Record added',
    ('MainWindow', 'Failed to add record'): 'No record was added',
    ('MainWindow', 'Transfer success ...'): 'Transfer done ...',
    ('MainWindow', 'Transfer Out Acc.  does not exist ...'): 'The source account does not exist ...',
    ('MainWindow', 'Transfer In Acc. does not exist ...'): 'The target account does not exist ...',
    ('MainWindow', 'Modify the record of %1 successful...'): 'The record of %1 was changed...',
    ('MainWindow', 'Modify the record of %1 failed...'): 'Changing the record of %1 failed...',
    ('MainWindow', 'The record of %1 was not changed; %n new record(s) added'):
        ['The record of %1 was not changed; %n new record added',
         'The record of %1 was not changed; %n new records added'],
    ('MainWindow', '%n scheduled occurrence(s) booked or skipped'):
        ['%n scheduled occurrence booked or skipped', '%n scheduled occurrences booked or skipped'],
    ('ScheduleTexts', ', %n time(s)'): [', %n time', ', %n times'],
    ('MainWindow', 'No choice need to modify transaction records'): 'No record is selected to modify',
    ('MainWindow', 'No choice need to modify transaction records...'): 'No record is selected to modify...',
    ('MainWindow', '\nThis will delete all records associated with the transaction records, as well as subsidiary information to confirm to continue?'):
        '\nThis deletes the record together with its linked records and details. Continue?',
    ('MainWindow', 'Currently does not specify any of you want to delete records, delete operation to give up ...'):
        'No record is selected to delete; nothing was deleted ...',
    ('MainWindow', 'table row:%1 ID: %2'): 'table row: %1 ID: %2',
    ('MainWindow', '\nThe record with the purchase method of information, whether associated deletion, or abandon the operation?'):
        '\nThis record has purchase details. Delete them too, or cancel?',
    ('MainWindow', '\nThis record has included credit card information, whether to remove, or abandon the delete operation?'):
        '\nThis record has a card slip. Delete it too, or cancel the deletion?',
    ('MainWindow', '\nThe record could not be deleted; the book is unchanged. \n Please check program directory debug.log for error messages'):
        '\nThe record could not be deleted; the book is unchanged.' + DEBUG_LOG,
    ('MainWindow', 'Delete the current record ...'): 'Deleting the current record ...',
    ('MainWindow', '\nThis will clear the ['): '\nThis deletes all records of the account [',
    ('MainWindow', '] accounts for all the records! ! !'): ']!',
    ('MainWindow', 'Account all the records have been cleared ......'): 'All records of the account were cleared ......',
    ('MainWindow', 'Clear failure ...'): 'Clearing failed ...',
    ('MainWindow', '\nThe records could not be cleared; the account is unchanged. \n Please check program directory debug.log for error messages'):
        '\nThe records could not be cleared; the account is unchanged.' + DEBUG_LOG,
    ('MainWindow', 'Empty record operation to give up ...'): 'Clearing cancelled ...',
    ('MainWindow', 'Abnormal! !'): 'Unexpected error!',
    ('MainWindow', 'Account balances be adjusted ...'): 'The account balance was adjusted ...',
    ('MainWindow', 'Account balance can not adjust...'): 'The account balance cannot be adjusted...',
    ('MainWindow', 'Debit and Credit account type can not adjust the balance...'):
        'The balance of a debit and credit account cannot be adjusted...',
    ('MainWindow', 'The book file can not be read: %1'): 'The book file cannot be read: %1',
    ('MainWindow', 'the file is not a database or can not be read.'): 'the file is not a database or cannot be read.',
    ('MainWindow', 'into main inital moduel'): 'Initializing the main module',
    ('MainWindow', '  Configuration file does not exist, create ....'): '  The configuration file does not exist; creating it ....',
    ('MainWindow', '  Configuration file exists, read .....'): '  The configuration file exists; reading it .....',
    ('MainWindow', '  Configuration file exists, books ineffective, creating books .....'):
        '  The configuration file exists, but its book is not valid; creating a book .....',
    ('MainWindow', 'The book %1 can not be reached, it was not opened'): 'The book %1 cannot be reached; it was not opened',
    ('MainWindow', ' Configuration file exists, books ineffective, creating books ....'):
        ' The configuration file exists, but its book is not valid; creating a book ....',
    ('MainWindow', ' Configuration file exists, books and effective, open the books .....'):
        ' The configuration file exists and its book is valid; opening the book .....',
    ('MainWindow', '\nBook files have questions, please submit your question to the author!  \n re-open a book!'):
        '\nThe book file has a problem; please report it to the authors!  \n Open a book again!',
    ('MainWindow', 'Exit the application ...'): 'Exiting the program ...',

    # --- Transaction dialog -------------------------------------------------
    ('NewInExp', 'Solid Shop'): 'Physical Shop',
    ('NewInExp', 'Network Shop'): 'Online Shop',
    ('NewInExp', 'Store Information'): 'Shop Details',
    ('NewInExp', 'Attitude'): 'Friendliness',
    ('NewInExp', 'Business Scope'): 'Range of Goods',
    ('NewInExp', 'Swipe The Card'): 'Card Payment',
    ('NewInExp', 'MerchantName'): 'Merchant Name',
    ('NewInExp', 'TerminalID'): 'Terminal ID',
    ('NewInExp', 'MerchantNO'): 'Merchant No.',
    ('NewInExp', 'TransType'): 'Transaction Type',
    ('NewInExp', 'ValidData'): 'Valid Until',
    ('NewInExp', 'ItemNO'): 'Reference No.',
    ('NewInExp', 'SerialNO'): 'Serial No.',
    ('NewInExp', 'BatchNO'): 'Batch No.',
    ('NewInExp', 'AuthNO'): 'Authorization No.',
    ('NewInExp', 'Save and Clolse'): 'Save and Close',
    ('NewInExp', 'category'): 'Category',
    ('NewInExp', '\ntransaction insert failed!'): '\nThe transaction could not be saved!',
    ('NewInExp', '\n The transaction record update failed!'): '\n The transaction could not be changed!',
    ('NewInExp', '\n transaction insert failed!'): '\n The transaction could not be saved!',
    ('NewInExp', '\nThe Swipe The Card record could not be saved, so the change was not saved either; the record is as it was.'):
        '\nThe card payment could not be saved, so the change was not saved either; the record is as it was.',
    ('NewInExp', '\nThe Swipe The Card record could not be saved, so the transaction was not saved either; nothing was written.'):
        '\nThe card payment could not be saved, so the transaction was not saved either; nothing was written.',
    ('NewInExp', '\n Please check program directory debug.log for error messages'): DEBUG_LOG,
    ('NewInExp', '\nPlease select the account in order to correctly add the transaction record!'):
        '\nPlease choose an account first to add a transaction!',
    ('NewInExp', '\nThe Personnel is empty!'): '\nNo person is given!',
    ('NewInExp', '\nThe Unit  is empty!'): '\nThe unit is empty!',
    ('NewInExp', 'The Service Charge is empty!'): 'The service charge is empty!',
    ('NewInExp', 'The Interest Rate is empty!'): 'The interest rate is empty!',
    ('NewInExp', '\nThe Item name is empty!'): '\nThe item name is empty!',
    ('NewInExp', '\nThe Trade Code is empty!'): '\nThe trade code is empty!',
    ('NewInExp', '\nThe Receiving Bank is empty!'): '\nThe receiving bank is empty!',
    ('NewInExp', '\nThe Purpose is empty!'): '\nThe purpose is empty!',
    ('NewInExp', '\nThe HostIndex is empty!'): '\nThe host index is empty!',
    ('NewInExp', '\nThe Shop Name is empty!'): '\nThe shop name is empty!',
    ('NewInExp', '\nThe MerchantName is empty!'): '\nThe merchant name is empty!',
    ('NewInExp', 'HostIndex'): 'Host Index',
    ('NewInExp', 'funds from'): 'Funds from',
    ('NewInExp', 'funds to'): 'Funds to',
    ('NewInExp', 'Source of funding'): 'Source of funds',
    # The account name follows the first and precedes the second.
    ('NewInExp', 'save money to'): 'Deposit to ',
    ('NewInExp', 'withdraw cash'): ': cash withdrawal',
    ('NewInExp', '\nCurrent account and Debit and Credit account does not have operations!'):
        '\nNo transaction is possible between this account and a debit and credit account!',
    ('NewInExp', '\nCapital Source and the current account for the same account!'):
        '\nThe source of funds is this account itself!',
    ('NewInExp', '\nCapital Source for the empty is not recommended to continue, whether to continue?'):
        '\nNo source of funds is given, which is not recommended. Continue anyway?',

    # --- Import file dialog -------------------------------------------------
    ('QObject', 'Book text file (*.txt)'): 'Text file (*.txt)',

    # --- Transfer -------------------------------------------------------------
    ('Transfer', 'Transfer Out Acc. '): 'From Account ',
    ('Transfer', 'Transfer In Acc. '): 'To Account ',
    ('Transfer', '\nDebit and Credit account can not transfer...'):
        '\nA debit and credit account cannot take part in a transfer...',

    # --- Add Account ----------------------------------------------------------
    ('addaccount', 'Before creating the account, create a good structure!'):
        'Before adding the account, add its owner and its bank under Structure!',
    ('addaccount', 'Account Open'): 'Bank',
    ('addaccount', 'Account name is empty  or  Not to start with a digital'):
        'The account name is empty or starts with a digit',
    ('addaccount', 'Account name already exists '): 'The account name already exists ',
    ('addaccount', 'Account detail is empty'): 'The account details are empty',
    ('addaccount', 'Account No. is empty'): 'The account number is empty',
    ('addaccount', 'Interest Rate is empty'): 'The interest rate is empty',
    ('addaccount', 'Initial amount is empty'): 'The initial amount is empty',
    ('addaccount', 'Operator is empty'): 'The operator is empty',
    ('addaccount', 'Trade Code is empty'): 'The trade code is empty',
    ('addaccount', '\nA debit and credit account can not be the source of funds of a new account.\nChoose another source of funds, or none.'):
        '\nA debit and credit account cannot be the source of funds of a new account.\nChoose another source of funds, or none.',

    # --- Find -------------------------------------------------------------------
    ('findaccount', 'Billing'): 'Records',
    ('findaccount', 'Personnel'): 'People',
    ('findaccount', '<p><span style=" font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;">Difference as receipts and payments</span></p>'):
        '<p><span style=" font-size:10pt; font-weight:600; font-style:italic; text-decoration: underline;">The difference is recorded as income or expense</span></p>',
    ('findaccount', 'Share of people'): 'People involved',
    ('findaccount', 'Deadline'): 'Period',
    ('findaccount', '\u4eba\u5458'): 'People',
    ('findaccount', '\u6536\u652f\u9879\u76ee'): 'Categories',
    ('findaccount', '\u94f6\u884c'): 'Banks',

    # --- Category dialog ----------------------------------------------------
    ('itemofinexp', 'Category Desc'): 'Description',
    ('itemofinexp', 'Subordinate'): 'Subcategory',
    ('itemofinexp', '\nCategory Name is empty'): '\nThe category name is empty',
    ('itemofinexp', '\nCategory Description is empty'): '\nThe category description is empty',
    ('itemofinexp', 'insert exp item failed'): 'Adding the expense category failed',
    ('itemofinexp', 'insert income item failed'): 'Adding the income category failed',
    ('itemofinexp', 'insert sub item failed'): 'Adding the subcategory failed',
    ('itemofinexp', 'modify item failed'): 'Changing the category failed',

    # --- Person dialog ------------------------------------------------------
    ('person', 'Relationships'): 'Relationship',
    ('person', '\nName input field can not be empty!'): '\nThe name cannot be empty!',
    ('person', '\nYou must specify the relationship between the person and you!'):
        '\nPlease say how the person is related to you!',
    ('person', ' \nTo have the same full name'): ' \nA person with this name already exists',

    # --- Book wizard --------------------------------------------------------
    ('zuvudizWizard', 'Financial Plan Wizard'): 'Book Wizard',
    ('zuvudizWizard', '<p><b>Dear user!</b></p><p>System does not detect the available data,May be the first time to run Vek Financial Plan Or is the configuration file is corrupted! <span style="font-weight:600;">Missing Book of accounts the correct path.</span></p><p>Now you will create the Book of accounts, or open the Book of accounts that already exists...</p>'):
        '<p><b>Welcome!</b></p><p>No book of accounts was found. This may be the first time you run Vek Personal Radired Plan, or the configuration file may be damaged. <span style="font-weight:600;">The path to the book of accounts is missing.</span></p><p>Now create a new book of accounts, or open one that already exists...</p>',
    ('zuvudizWizard', 'Creating Book of accounts'): 'Create a book of accounts',
    ('zuvudizWizard', 'Open the Book of accounts'): 'Open a book of accounts',
    ('zuvudizWizard', 'New / Open the Book of accounts'): 'New or Existing Book of Accounts',
    ('zuvudizWizard', 'For Creating Book of accounts or Open the  Book of accounts that already exist'):
        'Create a new book of accounts or open one that already exists',
    ('zuvudizWizard', 'A Book of accounts is a database file,You can create one or more of the book of accounts.Save the books there are no special requirements,I suggest that is not to stored together with the program files,To avoid when re-install the system, it will remove the book files.'):
        'A book of accounts is a database file; you can create one or more books. A book can be saved anywhere, but do not keep it with the program files, so that reinstalling the program does not remove it.',
    ('zuvudizWizard', 'Creating Book'): 'New Book',
    ('zuvudizWizard', 'Open the Book'): 'Open Book',
    ('zuvudizWizard', 'Personal File'): 'People',
    ('zuvudizWizard', 'Build your own personnel file information'): 'Enter the people whose money you keep',
    ('zuvudizWizard', '<p>Please create the <b>personal files</b> first: one for yourself and one for each person whose money you keep, for example the owner, the family, a colleague or a schoolmate.</p><p>The list of relations is built from what you enter. The wizard offers three entries now; more persons are added later under <u>Structure ---&gt; Personnel</u>.</p>'):
        '<p>Please enter the <b>people</b> first: yourself and each person whose money you keep, for example your family, a colleague or a schoolmate.</p><p>The list of relationships is built from what you enter. The wizard offers three entries now; more people are added later under <u>Structure &gt; People</u>.</p>',
    ('zuvudizWizard', '<b>Must</b>'): '<b>Required</b>',
    ('zuvudizWizard', 'Family name'): 'Family member',
    ('zuvudizWizard', 'Colleague name'): 'Colleague',
    ('zuvudizWizard', 'Organization Profile'): 'Bank',
    ('zuvudizWizard', 'Create your profile information of local banking institutions'): 'Enter the details of your bank',
    ('zuvudizWizard', '<p>Your bank card or passbook is a direct relationship with the banks,Therefore, we need to establish with your bank card or passbook corresponding bank information.Now the system must fill in the correct information of banking institutions,Of course, this information can be modify.In the future to add and modify bank information,In the <u>structure ---&gt; Organization</u> panels to operate.</p><p><b>Note that bank name can be the same name, but the bank address must be unique, the bank address of the equivalent Branch.</b></p>'):
        '<p>Your bank cards and passbooks belong to banks, so the book can keep the details of your bank. This page is optional: leave it empty if you have no bank account. Details can be changed later, and more banks added, under <u>Structure &gt; Bank</u>.</p><p><b>Several banks may share a name, but each bank address must be unique: the address stands for the branch.</b></p>',
    ('zuvudizWizard', 'Unknow'): 'Unknown',
    ('zuvudizWizard', 'Citibank. N.A.. Shanghai Branch'): 'Citibank N.A., Shanghai Branch',
    ('zuvudizWizard', "To create this year's cash flow statement"): "Create this year's cash account",
    ('zuvudizWizard', '<p>System needs to prepare <b>cash flow statement</b>.The cash flow statement is to show a certain period of time (generally based on years) of the Financial Action.This need to create a cash-books, a daily record of cash receipts and payments.</p><p><span style="font-weight:600;">Daily bookkeeping for you, it may be a tough challenge, Oh!</span></p>'):
        '<p>The program needs a <b>cash account</b> for the year: a cash book in which you record, day by day, the cash you receive and pay.</p><p><span style="font-weight:600;">Keeping books every day can be a real challenge!</span></p>',
    ('zuvudizWizard', 'Congratulations, you have to follow the wizard to complete the necessary information'):
        'Congratulations, you have entered everything the book needs',
    ('zuvudizWizard', '<p>See the panel, you have completed the wizard.For your bank accounts, equally important is to create a corresponding bank account.</p><p><b>Tips:</b> If you want to increase fixed deposit receipts; and do not want long-term savings funds are tied, can be considered to be staggered maturities.For example, you can separate the funds, respectively, for 3 months, six months, one year and biennial savings.This method is long-term savings that can get the high interest rates; but also ensures that the necessary capital mobility.</p><p>Adding other types of accounts,In <u>Account ---&gt; Add Account</u> to complete.</p>'):
        '<p>You have completed the wizard. Next, create an account in the book for each of your bank accounts.</p><p><b>Tip:</b> If you want fixed deposits without tying up all your savings for a long time, consider staggered maturities: split the money into deposits of, for example, three months, six months, one year and two years. This earns the higher interest of long-term savings and still keeps the money you need within reach.</p><p>Add other types of accounts under <u>Account &gt; Add Account</u>.</p>',
    ('zuvudizWizard', 'New Books'): 'New Book',
    ('zuvudizWizard', 'Open Books'): 'Open Book',
    ('zuvudizWizard', '\nYou must specify an existing books!'): '\nPlease choose an existing book!',
}


def english(context, source):
    """The English text of a source text: the table's, or the source itself."""
    return EN.get((context, source), EN.get(('*', source), source))


# The categories a new book starts with (store/schema.cpp, userCategories):
# ID -> (name, description) in plain English, for the rows whose words need
# mending. A new book takes them through the translation of its seed
# statements; fill_en.py writes those statements into the English file.
CATEGORIES = {
    17: ('food', 'Food category'),
    18: ('full meal', 'A full meal'),
    19: ('fast food', 'Quick meals to stave off hunger'),
    20: ('water', 'Drinking water'),
    21: ('snacks', 'Snacks between meals'),
    22: ('foodstuffs', 'Grains, beans, potatoes, etc.'),
    25: ('condiments', 'Seasonings and spices'),
    26: ('dried food', 'Dried foods and fruits'),
    27: ('daily life', 'Daily life category'),
    28: ('articles for daily use', 'Articles for daily use'),
    29: ('kitchenware', 'Kitchen utensils'),
    30: ('haircut', 'Haircuts, shampoo and styling'),
    31: ('bath', 'Bathing'),
    32: ('tobacco and alcohol', 'Tobacco, alcohol'),
    33: ('transport', 'Transport category'),
    34: ('taxi', 'A means of transport'),
    35: ('bus', 'A means of transport'),
    36: ('train', 'A means of transport'),
    37: ('airplane', 'A means of transport'),
    38: ('ship', 'A means of transport'),
    39: ('toll', 'Road and bridge tolls'),
    40: ('clothing', 'Clothing, footwear and headwear'),
    41: ("women's wear", "Women's clothing"),
    42: ("men's wear", "Men's clothing"),
    43: ("children's wear", "Children's clothing"),
    44: ('hat', 'Hats'),
    45: ('scarf', 'Scarves'),
    46: ('footwear', 'Shoes, socks'),
    47: ('belt', 'Belts'),
    49: ('rent', 'Rent for housing'),
    50: ('water bill', 'Water charges'),
    51: ('electricity', 'Electricity charges'),
    53: ('phone bill', 'Home landline charges'),
    54: ('mobile phone bill', 'Mobile phone charges'),
    55: ('gas bill', 'Gas charges'),
    56: ('social life', 'Gifts and gift money for relatives and friends'),
    57: ('weddings', 'Wedding gifts for relatives and friends'),
    58: ("baby's first month", "Gifts and feasts for a baby's first month"),
    59: ('birthday', 'Birthday parties of relatives and friends'),
    60: ('promotion', 'Celebrating a promotion'),
    61: ('moving', 'Moving house'),
    62: ('funeral', 'Funeral arrangements'),
    63: ('visiting', 'Visiting the sick'),
    64: ('party', 'Parties'),
    67: ('present', 'Gifts or money given to relatives, friends and others'),
    68: ('lent', 'Money lent to a friend'),
    69: ('internet', 'Internet category'),
    70: ('activation fee', 'Fees paid to an internet provider for opening an account'),
    71: ('monthly/annual fee', 'Monthly, quarterly or annual fees'),
    72: ('internet café', 'Visits to internet cafés'),
    73: ('electrical appliances', 'Electrical appliances category'),
    74: ('computers', 'Computer and peripheral equipment'),
    75: ('household appliances', 'Household appliances'),
    76: ('portable devices', 'Small portable devices, such as music players'),
    77: ('mobile phone', 'Mobile phones'),
    78: ('education', 'Education costs for yourself and your children'),
    79: ('holidays', 'Holiday costs'),
    80: ('virtual goods', 'Virtual goods bought online'),
    81: ('web hosting', 'Web space bought from a hosting provider'),
    82: ('domain names', 'Domain name fees'),
    83: ('dedicated IP address', 'Cost of a dedicated IP address from a hosting provider'),
    84: ('game cards', 'Game cards and points for online games'),
    85: ('support', 'Childcare and support for parents'),
    86: ('medical care', 'Medical treatment, beauty and health care'),
    87: ('insurance', 'Premiums paid to insurance companies'),
    91: ('postage', 'Letters and parcels'),
    92: ('savings', 'Cash paid into a savings account'),
    93: ('other expenses', 'Expenses of other kinds'),
    95: ('borrowing', 'Money borrowed from friends'),
    96: ('cash withdrawal', 'Money taken from an account into cash'),
    97: ('bonus', 'Bonuses'),
    98: ('allowance', 'An allowance received regularly'),
    99: ('awards', 'Prizes and awards'),
    101: ('business', 'Business income'),
    102: ('rental income', 'Rent received'),
    103: ('winnings', 'Lottery and other winnings'),
    104: ('scrap sales', 'Selling scrap and used goods'),
    105: ('donations received', 'Help received from others'),
    106: ('gift', 'Gifts received'),
    107: ('other income', 'Other income'),
}
