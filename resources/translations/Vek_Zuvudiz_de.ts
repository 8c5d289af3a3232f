<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Database</name>
    <message>
        <source>The account name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account name can not start with a digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account name is reserved for the book itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An account or table of that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Account command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the data sheet did not complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account properties  update command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the data sheet was completed but did not update the account properties of the corresponding account name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the data sheet to complete and update the account properties  of the corresponding account name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account name is NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dected account is exist command failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 account no exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get account ID command failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get account last ID command failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get account owner ID error--&gt;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get account owner error--&gt;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get account attribute information failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failedd to obtain property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books attribute update command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account:%1 error:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account :%1 bal:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account the balance of the property and the last date of update failedd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category of income type failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category of income type of insert record failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category type of expenditure failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category type of expenditure item ID of income after the move failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category type of expenditure insert record failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category subordinate type failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category subordinate type of insert records failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair category information failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update categories failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to categories of information failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get category name failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Can not delete the system built-in categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove category failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get category id list error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category id,heri,type get error:--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get all Category error:: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get Category error: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have sucees link lib!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New staff records command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the personnel records of instruction failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete personnel record command failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to personnel information failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Banking Directive record instruction failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the Banking Directive record instruction failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete bank record command failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to bank information recording instruction command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get logo ID error: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert logo error: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify logo error: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert record failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Buy Get ID command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase method in the table insert records command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit card to obtain ID command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit card records in the table insert command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account property to obtain ID command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account attribute table to insert records command failedd:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current account:%1 record %2 is linked to %3 record %4, which does not link back: the link is stale and the record is changed alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Record function, the parameters of the content is less than zero ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current account:%1update %2 record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account update record failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vek_PurchaseType Update faiile:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vek_SwipeTheCard Update failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current account:%1 delete  %2 record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete record  %1 failed:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dected account is assia buy mode and swipe the card mode error:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear record failed:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logfile</name>
    <message>
        <source>log file can not open------&gt;error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 :-------&gt;exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  start......</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vek Personal Radired Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookkeeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#550000;&quot;&gt;Balance Sheet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｍonthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total assets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual expenditure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current ratio :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total debit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual income:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification of account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vek Personal Radired Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file can not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>into main inital moduel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Configuration file does not exist, create ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Configuration file exists, read .....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Configuration file exists, books ineffective, creating books .....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Configuration file exists, books ineffective, creating books ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Configuration file exists, books and effective, open the books .....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Book files have questions, please submit your question to the author!  
 re-open a book!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
