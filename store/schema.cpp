// The system part of a new book: nine tables, their indexes and seed rows.
#include "store/database.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// One seeded user category: its ID, the hierarchy group it sits under, name, Type (1 income, 0
// expense) and description. Rows that share a hierarchy value form one group, such as IDs 17 to 26
// all under 1. The Other column is not stored here; seedStatements derives it from type.
struct Category {
    int id;
    int hierarchy;
    const char *name;
    int type;
    const char *description;
};

// Income rows carry Other '1', expense rows '0', except the system rows,
// whose Other is given explicitly below.
const Category userCategories[] = {
    {17, 1, "food", 0, "Food Category"},
    {18, 1, "full meal", 0, "a full meal"},
    {19, 1, "fast food", 0, "Stave off hunger potluck"},
    {20, 1, "water", 0, "drinking water"},
    {21, 1, "snacks", 0, "Meals outside the snack"},
    {22, 1, "foodstuffs", 0, "food grains, beans and potato, etc."},
    {23, 1, "vegetables and fruits", 0, "Vegetables, fruits"},
    {24, 1, "fish and meat", 0, "Fish, meat"},
    {25, 1, "condiment", 0, "Ingredients; Seasoning"},
    {26, 1, "dried food", 0, "dried foods and fruits"},
    {27, 2, "life", 0, "Life Category"},
    {28, 2, "articles for daily use", 0, "articles for daily use"},
    {29, 2, "kitchenware", 0, "kitchen utilities"},
    {30, 2, "haircut", 0, "haircuts, shampoo, or modeling"},
    {31, 2, "bath", 0, "scouring bath"},
    {32, 2, "tobacco and wine", 0, "Tobacco, alcohol"},
    {33, 3, "traffic", 0, "traffic category"},
    {34, 3, "taxi", 0, "One of means of transport"},
    {35, 3, "bus", 0, "One of means of transport"},
    {36, 3, "train", 0, "One of means of transport"},
    {37, 3, "airplane", 0, "One of means of transport"},
    {38, 3, "ship", 0, "One of means of transport"},
    {39, 3, "toll", 0, "One of means of transport"},
    {40, 4, "trappings", 0, "Underwear footwear and headwear"},
    {41, 4, "suit-dress", 0, "Women's underwear"},
    {42, 4, "mans'wear", 0, "Men's underwear"},
    {43, 4, "children's wear", 0, "Children's underwear"},
    {44, 4, "hat", 0, "hat"},
    {45, 4, "muffler", 0, "muffler"},
    {46, 4, "footgear", 0, "Shoes, socks"},
    {47, 4, "belt", 0, "belt"},
    {48, 5, "rent/water/electricity/gas/communications", 0, "Housing and telephone charges category"},
    {49, 5, "rent", 0, "The amount of rental housing"},
    {50, 5, "water rate", 0, "The cost  water of living"},
    {51, 5, "electricity", 0, "Electricity cost of living"},
    {52, 5, "property fees", 0, "Property management fees paid"},
    {53, 5, "phone bil", 0, "Family fixed-line telephone charges"},
    {54, 5, "cell-phone fee", 0, "Mobile phone charges"},
    {55, 5, "gas Fee", 0, "Gas Fee"},
    {56, 6, "social relationship", 0, "Relatives and friends of the gift, gift money"},
    {57, 6, "marry", 0, "Cash gifts given to relatives and friends"},
    {58, 6, "teem/feast for baby plenilune", 0, "teem/feast for baby plenilune"},
    {59, 6, "birthday", 0, "Relatives and friends birthday party"},
    {60, 6, "promotion", 0, "promotion"},
    {61, 6, "moving", 0, "moving to a better place"},
    {62, 6, "funeral", 0, "funeral arrangements"},
    {63, 6, "visiting", 0, "visit the sick man"},
    {64, 6, "party", 0, "a large-scale party"},
    {65, 6, "treat", 0, "It's my treat today. I'll pay."},
    {67, 6, "present", 0, "To the relatives and friends, bosses, officials are sending a gift or gifts of money"},
    {68, 6, "lent", 0, "The money loaned to a friend"},
    {69, 7, "network", 0, "network category"},
    {70, 7, "activation Fee", 0, "Internet service providers to pay the cost of account opening"},
    {71, 7, "monthly/annual fee", 0, "Monthly, quarterly, annual fees paid by"},
    {72, 7, "Internet bar", 0, "Go to Internet cafes"},
    {73, 8, "electric appliances", 0, "electric appliances category"},
    {74, 8, "computer product", 0, "Computer and peripheral equipment"},
    {75, 8, "household appliances", 0, "household appliances"},
    {76, 8, "portable electrical appliances", 0, "Carried a small portable appliances, such as MP3, etc."},
    {77, 8, "cellphone", 0, "Portable mobile phone"},
    {78, 9, "education", 0, "Themselves, their children's education costs"},
    {79, 10, "vacation tour", 0, "The cost of holiday"},
    {80, 11, "Virtual Items", 0, "Virtual objects on the network class"},
    {81, 11, "host", 0, "Purchase of hosting service providers the cost of space"},
    {82, 11, "domain", 0, "Domain name service provider to purchase the domain name fees"},
    {83, 11, "Independent IP", 0, "Purchase of space services provider independent IP address of the costs"},
    {84, 11, "card of game", 0, "Play online games need card of game points"},
    {85, 12, "support", 0, "Childcare and support parents"},
    {86, 13, "medical care", 0, "Medical treatment, medical treatment, beauty, health care"},
    {87, 14, "insurance", 0, "The fees paid to insurance companies"},
    {88, 15, "print media", 0, "Print media"},
    {89, 16, "charity", 0, "Donations to social groups or individuals"},
    {90, 17, "income tax", 0, "National tax, local tax, personal income tax"},
    {91, 18, "to post", 0, "Mail letters and cost of objects"},
    {92, 19, "save", 0, "From the cash account a portion or all of the amounts credited to account"},
    {93, 20, "other expenditure", 0, "Other unknown types of expenditures"},
    {94, 21, "wages", 1, "Remuneration"},
    {95, 22, "borrow", 1, "I borrowed money from friends"},
    {96, 23, "withdraw cash", 1, "Collect the money from the account to cash account"},
    {97, 24, "bonus", 1, "bonus"},
    {98, 25, "allowance", 1, "A monetary allowance, wage, or payment made or received quarterly."},
    {99, 26, "award a bonus", 1, "award a bonus"},
    {100, 27, "interest", 1, "Bank interest, dividends, capital gains"},
    {101, 28, "business", 1, "business"},
    {102, 29, "lease", 1, "business"},
    {103, 30, "winning", 1, "business"},
    {104, 31, "sell scrap", 1, "business"},
    {105, 32, "by donor", 1, "Others to help themselves"},
    {106, 33, "gift", 1, "gift"},
    {107, 34, "other income", 1, "other income"},
};

// A seeded system category. It has no hierarchy field and is written with hierarchy 0. Its Other
// text is given per row because it does not always follow type: ID 9 has type 0 yet Other "1".
struct SystemCategory {
    int id;
    const char *name;
    int type;
    const char *description;
    const char *other;
};

// System IDs run 0 to 16 and user IDs start at 17, so both arrays fill the primary key of
// Vek_ItemOfInExp without overlap. A new row in either must keep its ID outside the other's range.
const SystemCategory systemCategories[] = {
    {0, "Deposit", 1, "passbook, card, credit cards, cash, deposits", "1"},
    {1, "Withdrawal", 0, "passbook, card, credit cards, cash, Withdrawal", "0"},
    {2, "Transfer", 0, "card, credit cards Transfer", "0"},
    {3, "SwipeTheCard", 0, "card, credit cards SwipeTheCard ", "0"},
    {4, "Other services", 0, "card, credit cards Other services", "0"},
    {5, "Loan", 0, "Loan", "0"},
    {6, "Receivables", 1, "Receivables", "1"},
    {7, "Borrow", 1, "Borrow", "1"},
    {8, "Payment", 0, "Payment", "0"},
    {9, "None", 0, "None", "1"},
    {10, "Solid Shop", 0, "Solid Shop", "1"},
    {11, "Network Shop", 0, "Network Shop", "1"},
    {12, "system", 0, "system", "1"},
    {13, "system", 0, "system", "1"},
    {14, "system", 0, "system", "1"},
    {15, "system", 0, "system", "1"},
    {16, "Open account", 0, "open account of new account for first record", "1"},
};

// ID, AccType, Description.
const char *const accountTypes[][3] = {
    {"0", "Cash", "cash"},
    {"1", "Passbook", "passbook"},
    {"2", "Bank Card", "Bank Card"},
    {"3", "Credit Card", "Credit Card"},
    {"4", "Debit and Credit", "Debit and Credit"},
    {"5", "Other", "Other"},
    {"20", "Worst", "Worst"},
    {"21", "Poor", "Poor"},
    {"22", "Normal", "Normal"},
    {"23", "Good", "Good"},
    {"24", "Very Good", "Very Good"},
};

// Currency name, then code. No ID is stored: seedStatements numbers the rows from 0 in array
// order, so the first row gets ID 0 and the third ID 2. Inserting or reordering rows shifts every
// later ID.
const char *const currencies[][2] = {
    {"Chinese Yuan Renminbi", "RMB"}, {"U.S. Dollar", "USD"}, {"HK", "HKD"},
    {"New Taiwan dollar", "TWD"}, {"Japanese Yen", "JPY"}, {"Euro", "EUR"},
    {"pound sterling", "GBP"}, {"Swiss Franc", "CHF"}, {"Canadian Dollar", "CAD"},
    {"Australian Dolla", "AUD"}, {"Singapore Dollar", "SGD"}, {"Macao Pataca", "MOP"},
    {"New Zealand Dollar", "NZD"}, {"WON", "KRW"}, {"Deutsche Mark", "DEM"},
    {"French Franc", "FRF"}, {"Italian Lira", "ITL"}, {"Vietnamese Dong", "VND"},
    {"Indian Rupee", "INR"}, {"Russian ruble", "SUR"}, {"Thai Baht", "THB"},
};

// A text literal for the fixed seed statements: apostrophes doubled.
QString lit(const char *text)
{
    QString s = QString::fromUtf8(text);
    // Doubling makes the quote part of the text inside a SQL literal: "mans'wear" becomes
    // 'mans''wear', which the database reads back as mans'wear.
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Builds the fixed insert statements for one seeded table, with each value spliced into the SQL
// text rather than bound. Vek_AccType and Vek_ItemOfInExp are matched by name; every other name,
// Vek_WorldCurrency included, yields the currency rows. The multi-argument QString::arg fills all
// placeholders in one pass, so a % sign inside a value is not substituted again.
QStringList seedStatements(const char *table)
{
    QStringList out;
    const QString t = QString::fromLatin1(table);
    if (t == QLatin1String("Vek_AccType")) {
        // The ID is inserted bare as a number; name and description go in as quoted literals.
        for (const auto &row : accountTypes)
            out << QStringLiteral("insert into Vek_AccType values(%1,%2,%3)")
                       .arg(QLatin1String(row[0]), lit(row[1]), lit(row[2]));
    } else if (t == QLatin1String("Vek_ItemOfInExp")) {
        // System rows go first, with hierarchy 0 and Mark 0. The Transfer row, for instance,
        // becomes values(2,0,'Transfer',0,'card, credit cards Transfer','0',0).
        for (const auto &c : systemCategories)
            out << QStringLiteral("insert into Vek_ItemOfInExp values(%1,0,%2,%3,%4,%5,0)")
                       .arg(QString::number(c.id), lit(c.name), QString::number(c.type), lit(c.description),
                            lit(c.other));
        // User rows take Other from type, so wages (ID 94, type 1) is stored with Other '1' and
        // food (ID 17, type 0) with '0'. Mark is 0 for every seeded row.
        for (const auto &c : userCategories)
            out << QStringLiteral("insert into Vek_ItemOfInExp values(%1,%2,%3,%4,%5,%6,0)")
                       .arg(QString::number(c.id), QString::number(c.hierarchy), lit(c.name),
                            QString::number(c.type), lit(c.description), lit(c.type ? "1" : "0"));
    } else {
        // Currency IDs come from this counter, starting at 0 and rising by one per row.
        int id = 0;
        for (const auto &row : currencies)
            out << QStringLiteral("insert into Vek_WorldCurrency values(%1,%2,%3)")
                       .arg(QString::number(id++), lit(row[0]), lit(row[1]));
    }
    return out;
}

} // namespace

// Rebuilds the system tables of a book. Each table is dropped if present, created, indexed, then
// seeded where it has seed rows, in that order per table. Because of the drops, running it on an
// existing book discards whatever rows those tables held.
bool Database::createSysTable()
{
    // A default-constructed QSqlQuery runs on the application's default database connection. This
    // one query object serves every statement in turn.
    QSqlQuery query;
    bool ok = true;
    // Each DROP, CREATE TABLE and CREATE INDEX is checked and logged; the
    // sequence always goes on with the next statement.
    auto step = [&](const char *sql, const char *failure) {
        // ok is overwritten by each step, so on return it holds the outcome of the last step run,
        // which is the final Vek_WorldCurrency index.
        ok = query.exec(QString::fromLatin1(sql));
        if (!ok) {
            // The driver's error text goes to noteFailure, and a fixed message naming the
            // statement goes to the log.
            noteFailure(query.lastError().text());
            log.debug(QString::fromLatin1(failure));
        }
    };
    // Seed statements are fixed text; a translation may supply a localized one.
    auto seed = [&](const char *table) {
        for (const QString &sql : seedStatements(table)) {
            // The UTF-8 text of the statement is the translation key in the QObject context. With
            // no translation installed, translate hands back the key itself, so the statement runs
            // as built. Seed results are not checked and leave ok as it was.
            const QByteArray source = sql.toUtf8();
            query.exec(QCoreApplication::translate("QObject", source.constData()));
        }
    };

    // DROP ... IF EXISTS does not fail when the table is absent, so the same sequence serves a new
    // book and one being rebuilt. Vek_AccProp gets no seed rows and starts empty.
    step("DROP TABLE IF EXISTS Vek_AccProp", "database.cpp-->createSysTable()DROP TABLE Vek_AccProp--->N");
    step("CREATE TABLE Vek_AccProp(ID int PRIMARY KEY,AccName text,AccMemo text,AccNumber text,accTypeID int,"
         "AccCurrencyID int,Bank text, BankAddID int, InterestRates decimal,AccOwnersID int,SourseOfFundsID int,"
         "InitAcc decimal,AccDate text, AccGroup text,CloseAcc tinyint,AccBalances decimal,LastExchangeDate text)",
         "database.cpp-->createSysTable()|CREATE TABLE AccProp--->N");
    // ID and AccName are both indexed, for lookups by either.
    step("CREATE INDEX Vek_accprop_index00 On Vek_AccProp(ID)",
         "database.cpp-->createSysTable()|create index Vek_AccProp(ID)--->N");
    step("CREATE INDEX Vek_accprop_index01 On Vek_AccProp(AccName)",
         "database.cpp-->createSysTable()|create index Vek_AccProp(AccName)--->N");

    step("DROP TABLE IF EXISTS Vek_AccType", "database.cpp-->createSysTable()DROP TABLE Vek_AccType--->N");
    // The ID column holds the IDs listed in accountTypes: 0 to 5 and 20 to 24.
    step("CREATE TABLE Vek_AccType(ID int PRIMARY KEY,AccType text,Description text)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_AccType--->N");
    step("CREATE INDEX Vek_acctype_index00 On Vek_AccType(ID)",
         "database.cpp-->createSysTable()|create index Vek_AccType(ID)--->N");
    // Seeding comes after the table and its index exist.
    seed("Vek_AccType");

    step("DROP TABLE IF EXISTS Vek_ItemOfInExp", "database.cpp-->createSysTable()DROP TABLE Vek_ItemOfInExp--->N");
    step("CREATE TABLE Vek_ItemOfInExp(ID int PRIMARY KEY,hierarchy int,ItemName text,Type tinyint,"
         "Description text,Other text,Mark tinyint)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_ItemOfInExp--->N");
    step("CREATE INDEX Vek_ItemOfInExp_index00 On Vek_ItemOfInExp(ID)",
         "database.cpp-->createSysTable()|create index Vek_ItemOfInExp(ID)--->N");
    step("CREATE INDEX Vek_ItemOfInExp_index02 On Vek_ItemOfInExp(Type)",
         "database.cpp-->createSysTable()|create index Vek_ItemOfInExp(Type)--->N");
    // The 17 system rows are inserted before the user rows.
    seed("Vek_ItemOfInExp");

    step("DROP TABLE IF EXISTS Vek_AccOwners", "database.cpp-->createSysTable()DROP TABLE Vek_AccOwners--->N");
    // Vek_AccOwners, Vek_BankName, Vek_Logo, Vek_PurchaseType and Vek_SwipeTheCard get no seed
    // rows and start empty.
    step("CREATE TABLE Vek_AccOwners(ID int PRIMARY KEY,aName text,relation text,oTher text)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_AccOwners--->N");
    step("CREATE INDEX Vek_AccOwners_index00 On Vek_AccOwners(ID)",
         "database.cpp-->createSysTable()|create index Vek_AccOwners(ID)--->N");
    step("CREATE INDEX Vek_AccOwners_index02 On Vek_AccOwners(aName)",
         "database.cpp-->createSysTable()|create index Vek_AccOwners(aName)--->N");

    step("DROP TABLE IF EXISTS Vek_BankName", "database.cpp-->createSysTable()DROP TABLE Vek_BankName--->N");
    step("CREATE TABLE Vek_BankName(ID int PRIMARY KEY,tName text,tLogo int,tAdd text,tTel text,tContact text)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_BankName--->N");
    step("CREATE INDEX Vek_BankName_index00 On Vek_BankName(ID)",
         "database.cpp-->createSysTable()|create index Vek_BankName(ID)--->N");
    step("CREATE INDEX Vek_BankName_index02 On Vek_BankName(tName)",
         "database.cpp-->createSysTable()|create index Vek_BankName(tName)--->N");

    step("DROP TABLE IF EXISTS Vek_Logo", "database.cpp-->createSysTable()DROP TABLE Vek_Logo--->N");
    // Vek_Logo has only its primary key and no extra index.
    step("CREATE TABLE Vek_Logo(ID int PRIMARY KEY,Logo blob,desc text)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_Logo--->N");

    step("DROP TABLE IF EXISTS Vek_PurchaseType", "database.cpp-->createSysTable()DROP TABLE Vek_PurchaseType--->N");
    // A shop side record is tied to one account-table row by AccName and AccNamID; the side-record
    // inserts, updates and deletes match on that pair.
    step("CREATE TABLE Vek_PurchaseType(ID int PRIMARY KEY,tName text,Proprietor text,tAdd text,tTel text,"
         "Credit text,Employee text,AttitudeOfService text,Appraise text,ScopeOfBusiness text,AccName text,"
         "AccNamID int)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_PurchaseType--->N");
    step("CREATE INDEX Vek_PurchaseType_index00 On Vek_PurchaseType(ID)",
         "database.cpp-->createSysTable()|create index Vek_PurchaseType(ID)--->N");
    step("CREATE INDEX Vek_PurchaseType_index03 On Vek_PurchaseType(tAdd)",
         "database.cpp-->createSysTable()|create index Vek_PurchaseType(tName)--->N");

    step("DROP TABLE IF EXISTS Vek_SwipeTheCard", "database.cpp-->createSysTable()DROP TABLE Vek_SwipeTheCard--->N");
    // A card-slip side record uses the same AccName and AccNamID pair to point at its
    // account-table row.
    step("CREATE TABLE Vek_SwipeTheCard(ID int PRIMARY KEY,MerchantName text,TerminalID text,Bank text,"
         "MerchantNO text,TransType text,ValidData text,ItemNO text,SerialNO text,BatchNO text,AuthNO text,"
         "AccName text,AccNamID int)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_SwipeTheCard--->N");
    step("CREATE INDEX Vek_SwipeTheCard_index00 On Vek_SwipeTheCard(ID)",
         "database.cpp-->createSysTable()|create index Vek_SwipeTheCard(ID)--->N");
    step("CREATE INDEX Vek_SwipeTheCard_index01 On Vek_SwipeTheCard(MerchantName)",
         "database.cpp-->createSysTable()|create index Vek_SwipeTheCard(MerchantName)--->N");

    step("DROP TABLE IF EXISTS Vek_WorldCurrency",
         "database.cpp-->createSysTable()DROP TABLE Vek_WorldCurrency--->N");
    step("CREATE TABLE Vek_WorldCurrency(ID int PRIMARY KEY,CurrName text,CurrCode text)",
         "database.cpp-->createSysTable()|CREATE TABLE Vek_WorldCurrency--->N");
    step("CREATE INDEX Vek_WorldCurrency_index00 On Vek_WorldCurrency(ID)",
         "database.cpp-->createSysTable()|create index Vek_WorldCurrency(ID)--->N");
    step("CREATE INDEX Vek_WorldCurrency_index01 On Vek_WorldCurrency(CurrName)",
         "database.cpp-->createSysTable()|create index Vek_WorldCurrency(CurrName)--->N");
    // Currency rows are seeded last, numbered from 0.
    seed("Vek_WorldCurrency");

    // Seeding outcomes never reach this result; it comes only from the DROP, CREATE TABLE and
    // CREATE INDEX steps.
    return ok;
}
