/*
 * Guides the user through importing a bank file into an account of the book: file, account, CSV
 * layout, column mapping, categories, preview and result. ImportWizardPage is a generic page whose
 * behaviour comes from callbacks the wizard's build methods set (entered, check, leaving,
 * following). recheck shows the check's reason and refreshes the Next button. Data flows from
 * setFile (format recognised) through the CSV layout and mapping into csvLayout and the mapping
 * boxes, then request() bundles them with categoryMap for the ImportWorker. The worker streams
 * rows into the ImportPreviewModel and reports back through rowsDone and storeFinished. The
 * reading and storing flags and rowsKey, shared by most methods, decide what each page allows.
 */
#include "import/importwizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/bankreading.h"
#include "import/csvreader.h"
#include "import/importpreviewmodel.h"
#include "import/importrun.h"
#include "models/moneydelegate.h"
#include "store/undohistory.h"
#include "support/msgbox.h"

// ---------------------------------------------------------------------------

ImportWizardPage::ImportWizardPage(const QString &objectName, QWidget *parent)
    : QWizardPage(parent)
{
    setObjectName(objectName);
}

// Runs the entered hook before rechecking, so the check sees the state the hook has just set up
// (for instance the reading flag that readRows raises).
void ImportWizardPage::initializePage()
{
    if (entered)
        entered();
    recheck();
}

// The check's reason text doubles as the blocker: any non-empty reason keeps Next or Import
// disabled, and a page without a check is always complete.
bool ImportWizardPage::isComplete() const
{
    return !check || check().isEmpty();
}

// The leaving hook can veto moving on; without one the page always lets the wizard proceed.
bool ImportWizardPage::validatePage()
{
    return !leaving || leaving();
}

// Without a following hook the page falls back to QWizard's default, the next page ID in order.
int ImportWizardPage::nextId() const
{
    return following ? following() : QWizardPage::nextId();
}

// Called whenever something the check depends on changes; completeChanged makes QWizard ask
// isComplete again and enable or disable its buttons to match.
void ImportWizardPage::recheck()
{
    // The reason label is optional, but completeChanged is emitted either way.
    if (reasonLabel) {
        const QString reason = check ? check() : QString();
        reasonLabel->setText(reason);
        reasonLabel->setVisible(!reason.isEmpty());
    }
    emit completeChanged();
}

// ---------------------------------------------------------------------------

namespace {

// A function-local static, empty until setRunner fills it, and shared by every wizard in the
// process.
ImportWizard::Runner &runnerHook()
{
    static ImportWizard::Runner hook;
    return hook;
}

// Like the runner hook: empty by default, and saveRefused consults it before opening a file
// dialog.
ImportWizard::Chooser &refusedChooserHook()
{
    static ImportWizard::Chooser hook;
    return hook;
}

// The names of a mapping's columns, as the mapping page's boxes are known.
const char *const columnKeys[] = {"date", "amount", "debit", "credit", "payee", "category", "memo"};

// Maps a column key to the field of the mapping that holds its column index. Any key not listed
// falls through to memo, so an unknown key such as "xyz" would yield &mapping.memo.
int *mappingField(CsvMapping &mapping, const QString &key)
{
    if (key == QLatin1String("date"))
        return &mapping.date;
    if (key == QLatin1String("amount"))
        return &mapping.amount;
    if (key == QLatin1String("debit"))
        return &mapping.debit;
    if (key == QLatin1String("credit"))
        return &mapping.credit;
    if (key == QLatin1String("payee"))
        return &mapping.payee;
    if (key == QLatin1String("category"))
        return &mapping.category;
    return &mapping.memo;
}

// The first lines of a file decoded as the named encoding, for the user to
// see which one reads right.
QString firstLines(const QString &path, const char *encoding)
{
    // An empty string is returned when the file cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray head;
    // Up to six lines, each read at most 4096 bytes at a time, so one very long line cannot pull
    // the whole file in.
    for (int i = 0; i < 6 && !file.atEnd(); ++i)
        head += file.readLine(4096);
    QStringDecoder decoder(encoding);
    // An encoding name the decoder does not know yields the raw bytes read as Latin-1.
    if (!decoder.isValid())
        return QString::fromLatin1(head);
    return decoder.decode(head);
}

// The label starts hidden; recheck shows it only while the page's check returns a reason. Its
// parent is the page, so it is deleted with the page.
QLabel *reasonLabelFor(QWidget *page)
{
    auto *label = new QLabel(page);
    label->setObjectName(QStringLiteral("lab_reason"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    label->hide();
    return label;
}

// Space on any cell of the preview ticks or unticks its row.
class SpaceTicks : public QObject
{
public:
    // The filter is parented to the view, so it is deleted with it.
    SpaceTicks(ImportPreviewModel *model, QTableView *view)
        : QObject(view)
        , model(model)
        , view(view)
    {
    }
    // Only a plain Space with a valid current cell counts. Returning true swallows the key so the
    // view does not also act on it. Any other event goes on as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && view->currentIndex().isValid()) {
            const int row = view->currentIndex().row();
            // The row's chosen flag is flipped through the model, so the model's counts and the
            // count label follow.
            model->setChosen(row, !model->row(row).chosen);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ImportPreviewModel *model;
    QTableView *view;
};

// Category choices: none, created, or one of the book's (its ID).
constexpr int leaveWithout = -1;
// The sentinels are negative; applyCategories keeps only IDs of zero or more in categoryMap, so an
// unresolved choice means no mapping.
constexpr int createIncome = -2;
constexpr int createExpense = -3;

} // namespace

// Affects every wizard opened afterwards, since the hook is a process-wide static.
void ImportWizard::setRunner(const Runner &runner)
{
    runnerHook() = runner;
}

void ImportWizard::setRefusedFileChooser(const Chooser &chooser)
{
    refusedChooserHook() = chooser;
}

// With a runner set, the runner drives the wizard instead of the modal loop, and the result is
// whatever QDialog's result holds once it returns.
int ImportWizard::run()
{
    if (runnerHook()) {
        runnerHook()(*this);
        return QDialog::result();
    }
    return exec();
}

// The worker and the preview model are children of the wizard, so Qt deletes them with it; the
// destructor stops the worker first.
ImportWizard::ImportWizard(QWidget *parent, const QString &bookPath, const QString &path, const QString &account)
    : QWizard(parent)
    , bookPath(bookPath)
    , currentAccount(account)
    , work(new ImportWorker(this))
    , model(new ImportPreviewModel(this))
{
    setObjectName(QStringLiteral("ImportWizard"));
    setWindowTitle(tr("Import Data"));
    setWizardStyle(QWizard::ClassicStyle);
    // On the result page neither Back nor the wizard's Cancel shows; that page has its own Cancel
    // button for stopping the store.
    setOption(QWizard::NoBackButtonOnLastPage);
    setOption(QWizard::NoCancelButtonOnLastPage);
    // The preview page is the commit page, so its Next button carries this label.
    setButtonText(QWizard::CommitButton, tr("&Import"));
    // The buttons get object names so they can be looked up by name with findChild.
    button(QWizard::NextButton)->setObjectName(QStringLiteral("pBtn_next"));
    button(QWizard::BackButton)->setObjectName(QStringLiteral("pBtn_back"));
    button(QWizard::CommitButton)->setObjectName(QStringLiteral("pBtn_import"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("pBtn_finish"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("pBtn_cancel"));
    resize(960, 620);

    // Every page must exist before setFile runs below, since setFile writes to the file page's
    // widgets and rechecks it.
    buildFilePage();
    buildAccountPage();
    buildLayoutPage();
    buildMappingPage();
    buildCategoriesPage();
    buildPreviewPage();
    buildResultPage();
    setStartId(FilePage);

    connect(work, &ImportWorker::progress, this, &ImportWizard::showProgress);
    // Category names are looked up once per ID and kept across reads, since readRows does not
    // clear categoryNames. The whole map goes to the model only when a new ID was added, before
    // that batch's rows are appended.
    connect(work, &ImportWorker::rowsRead, this, [this](const QList<ImportRow> &rows) {
        // The book's names of the categories the rows go to.
        bool added = false;
        for (const ImportRow &row : rows) {
            if (row.categoryId > 0 && !categoryNames.contains(row.categoryId)) {
                categoryNames.insert(row.categoryId, store.itemname(row.categoryId));
                added = true;
            }
        }
        if (added)
            model->setCategoryNames(categoryNames);
        model->append(rows);
    });
    connect(work, &ImportWorker::readDone, this, &ImportWizard::rowsDone);
    connect(work, &ImportWorker::stored, this, &ImportWizard::storeFinished);
    // Each change to the model's counts (rows added, rows ticked or unticked) refreshes the count
    // label.
    connect(model, &ImportPreviewModel::countsChanged, this, &ImportWizard::showCounts);
    // Leaving a page while its rows are read stops the reading.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        if (reading && id != readingPage) {
            work->cancel();
            work->wait();
        }
    });
    setFile(path);
}

// Stops any read or store and waits, so the worker has finished before its parent deletes it.
ImportWizard::~ImportWizard()
{
    work->cancel();
    work->wait();
}

QString ImportWizard::account() const
{
    // Empty when no account is selected.
    return cBox_account->currentText();
}

bool ImportWizard::busy() const
{
    return reading || storing;
}

// Used by the wizard's Cancel, by Escape and by the result page's Cancel button. While storing,
// the dialog stays open after asking the worker to cancel; storeFinished then reports the
// cancelled outcome on the page.
void ImportWizard::reject()
{
    if (storing) {
        // The store takes everything back; the page says so when it ends.
        work->cancel();
        lab_result->setText(tr("Cancelling the import ..."));
        return;
    }
    // Outside storing, a running read is stopped and awaited before the dialog closes.
    work->cancel();
    work->wait();
    QWizard::reject();
}

// --- File --------------------------------------------------------------------

void ImportWizard::buildFilePage()
{
    // The page has no parent here; setPage hands it to the wizard, which takes ownership.
    auto *page = new ImportWizardPage(QStringLiteral("page_file"));
    page->setTitle(tr("File to import"));
    page->setSubTitle(tr("A CSV file downloaded from your bank, an OFX or QFX statement, a QIF file, or a book "
                         "text file. The kind of file is recognised from its content."));
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("&File:"), page);
    lEdit_file = new QLineEdit(page);
    lEdit_file->setObjectName(QStringLiteral("lEdit_file"));
    label->setBuddy(lEdit_file);
    auto *browse = new QPushButton(tr("&Browse..."), page);
    browse->setObjectName(QStringLiteral("pBtn_browse"));
    row->addWidget(label);
    row->addWidget(lEdit_file, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    lab_format = new QLabel(page);
    lab_format->setObjectName(QStringLiteral("lab_format"));
    lab_format->setWordWrap(true);
    layout->addWidget(lab_format);
    layout->addStretch();
    page->reasonLabel = reasonLabelFor(page);
    layout->addWidget(page->reasonLabel);

    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty path, as from a cancelled dialog, keeps the current file.
        const QString path = ImportFile::choose(this);
        if (!path.isEmpty())
            setFile(path);
    });
    // editingFinished fires on Enter and on losing focus; the comparison stops an unchanged text
    // from resetting the format and the sniffed layout.
    connect(lEdit_file, &QLineEdit::editingFinished, this, [this] {
        if (lEdit_file->text() != filePath)
            setFile(lEdit_file->text());
    });
    // Checked in order: no file, no such file, then a file no reader recognises.
    page->check = [this]() -> QString {
        if (filePath.isEmpty())
            return tr("Choose the file to import.");
        if (!QFileInfo(filePath).isFile())
            return tr("The file %1 does not exist.").arg(QFileInfo(filePath).fileName());
        if (fileFormat == ImportFormat::Unknown)
            return tr("The file is none of the kinds the import reads: a CSV file, an OFX or QFX statement, a QIF "
                      "file or a book text file.");
        return QString();
    };
    page->following = [this] { return AccountPage; };
    pages.insert(FilePage, page);
    setPage(FilePage, page);
}

// Choosing a file resets everything derived from it: the format, and layoutRead, so the CSV layout
// is sniffed again on the next visit to the layout page.
void ImportWizard::setFile(const QString &path)
{
    filePath = path;
    // setText does not emit editingFinished, so this cannot call setFile again.
    if (lEdit_file->text() != path)
        lEdit_file->setText(path);
    // An empty path, a missing path or a directory never reaches recognise; each is Unknown.
    fileFormat = path.isEmpty() || !QFileInfo(path).isFile() ? ImportFormat::Unknown : BankFiles::recognise(path);
    layoutRead = false;
    switch (fileFormat) {
    case ImportFormat::Text:
        lab_format->setText(tr("A book text file: one record per line, 48 fields separated by \"|\"."));
        break;
    case ImportFormat::Csv:
        lab_format->setText(tr("A CSV file: you choose which column holds what on the next pages."));
        break;
    case ImportFormat::Ofx:
        lab_format->setText(tr("An OFX or QFX statement."));
        break;
    case ImportFormat::Qif:
        lab_format->setText(tr("A QIF file."));
        break;
    case ImportFormat::Unknown:
        lab_format->clear();
        break;
    }
    // The file page's check depends on filePath and fileFormat, both just changed.
    pages.value(FilePage)->recheck();
}

// --- Account -----------------------------------------------------------------

void ImportWizard::buildAccountPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_account"));
    page->setTitle(tr("Account"));
    page->setSubTitle(tr("The account the transactions of the file are recorded in."));
    auto *layout = new QFormLayout(page);
    cBox_account = new QComboBox(page);
    cBox_account->setObjectName(QStringLiteral("cBox_account"));
    // Empty account names are dropped. indexOf yields -1 when the wizard's account is not in the
    // list, leaving the box without a selection, and the check below then blocks Next.
    QStringList accounts = store.accnamelist();
    accounts.removeAll(QString());
    cBox_account->addItems(accounts);
    cBox_account->setCurrentIndex(accounts.indexOf(currentAccount));
    layout->addRow(tr("&Account:"), cBox_account);
    page->reasonLabel = reasonLabelFor(page);
    layout->addRow(page->reasonLabel);
    // Picking an account clears the blocker.
    connect(cBox_account, &QComboBox::currentIndexChanged, page, &ImportWizardPage::recheck);
    page->check = [this]() -> QString {
        return cBox_account->currentIndex() < 0 ? tr("Choose the account the transactions go to.") : QString();
    };
    // CSV goes through the layout and mapping pages, QIF straight to categories, and every other
    // format (text, OFX) straight to the preview. An Unknown format cannot get here, as the file
    // page's check blocks it.
    page->following = [this] {
        switch (fileFormat) {
        case ImportFormat::Csv:
            return int(LayoutPage);
        case ImportFormat::Qif:
            return int(CategoriesPage);
        default:
            return int(PreviewPage);
        }
    };
    pages.insert(AccountPage, page);
    setPage(AccountPage, page);
}

// --- CSV layout ----------------------------------------------------------------

void ImportWizard::buildLayoutPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_layout"));
    page->setTitle(tr("How the file is written"));
    page->setSubTitle(tr("These settings were guessed from the file; correct them if the columns or the "
                         "letters do not look right."));
    auto *layout = new QFormLayout(page);

    cBox_encoding = new QComboBox(page);
    cBox_encoding->setObjectName(QStringLiteral("cBox_encoding"));
    cBox_encoding->addItem(tr("UTF-8"), QByteArray("UTF-8"));
    cBox_encoding->addItem(tr("Windows-1252 (Latin-1)"), QByteArray("Windows-1252"));
    layout->addRow(tr("&Encoding:"), cBox_encoding);
    lab_encoding = new QLabel(tr("The file is not UTF-8 text throughout. Choose the encoding in which the names "
                                 "read right:"),
                              page);
    lab_encoding->setWordWrap(true);
    layout->addRow(lab_encoding);
    pText_utf8 = new QPlainTextEdit(page);
    pText_utf8->setObjectName(QStringLiteral("pText_utf8"));
    pText_latin = new QPlainTextEdit(page);
    pText_latin->setObjectName(QStringLiteral("pText_latin"));
    for (QPlainTextEdit *text : {pText_utf8, pText_latin}) {
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setMaximumHeight(90);
    }
    layout->addRow(tr("As UTF-8:"), pText_utf8);
    layout->addRow(tr("As Windows-1252:"), pText_latin);

    cBox_separator = new QComboBox(page);
    cBox_separator->setObjectName(QStringLiteral("cBox_separator"));
    cBox_separator->addItem(tr("Comma ( , )"), QChar(QLatin1Char(',')));
    cBox_separator->addItem(tr("Semicolon ( ; )"), QChar(QLatin1Char(';')));
    cBox_separator->addItem(tr("Tab"), QChar(QLatin1Char('\t')));
    layout->addRow(tr("&Separator:"), cBox_separator);

    chk_header = new QCheckBox(tr("The first row holds the &names of the columns"), page);
    chk_header->setObjectName(QStringLiteral("chk_header"));
    layout->addRow(chk_header);

    cBox_dateFormat = new QComboBox(page);
    cBox_dateFormat->setObjectName(QStringLiteral("cBox_dateFormat"));
    layout->addRow(tr("&Dates:"), cBox_dateFormat);
    lab_dateFormat = new QLabel(tr("The dates of the file read in more than one way. Choose the one your bank "
                                   "uses: is 03/04 the 3rd of April or the 4th of March?"),
                                page);
    lab_dateFormat->setObjectName(QStringLiteral("lab_dateFormat"));
    lab_dateFormat->setWordWrap(true);
    layout->addRow(lab_dateFormat);

    cBox_decimal = new QComboBox(page);
    cBox_decimal->setObjectName(QStringLiteral("cBox_decimal"));
    cBox_decimal->addItem(tr("Point: 1,234.56"), QChar(QLatin1Char('.')));
    cBox_decimal->addItem(tr("Comma: 1.234,56"), QChar(QLatin1Char(',')));
    layout->addRow(tr("Decimal &sign:"), cBox_decimal);
    page->reasonLabel = reasonLabelFor(page);
    layout->addRow(page->reasonLabel);

    // The file is sniffed only once per file; coming back to the page keeps the layout the user
    // corrected.
    page->entered = [this] {
        if (!layoutRead) {
            csvLayout = BankFiles::sniffCsv(filePath);
            layoutRead = true;
        }
        showLayout();
    };
    // activated fires only on the user's choice, not on showLayout's setCurrentIndex calls, so
    // filling the page does not count as an edit.
    for (QComboBox *box : {cBox_encoding, cBox_separator, cBox_dateFormat, cBox_decimal})
        connect(box, &QComboBox::activated, this, &ImportWizard::layoutEdited);
    // toggled also fires when the box is set from code, which is why showLayout blocks its signals
    // while setting it.
    connect(chk_header, &QCheckBox::toggled, this, &ImportWizard::layoutEdited);
    page->following = [] { return int(MappingPage); };
    pages.insert(LayoutPage, page);
    setPage(LayoutPage, page);
}

void ImportWizard::showLayout()
{
    const QSignalBlocker blockHeader(chk_header);
    // findData returns -1 for a value not listed; qMax then falls back to the first item.
    cBox_encoding->setCurrentIndex(qMax(0, cBox_encoding->findData(csvLayout.encoding)));
    // The two previews and their note show only when the sniffing was not sure of the encoding.
    for (QWidget *widget : {static_cast<QWidget *>(lab_encoding), static_cast<QWidget *>(pText_utf8),
                            static_cast<QWidget *>(pText_latin)})
        widget->setVisible(!csvLayout.encodingSure);
    if (!csvLayout.encodingSure) {
        pText_utf8->setPlainText(firstLines(filePath, "UTF-8"));
        pText_latin->setPlainText(firstLines(filePath, "Windows-1252"));
    }
    cBox_separator->setCurrentIndex(qMax(0, cBox_separator->findData(csvLayout.separator)));
    chk_header->setChecked(csvLayout.hasHeader);
    cBox_dateFormat->clear();
    // The formats that read every date of the file; all known ones when none is sure.
    QStringList formats = csvLayout.dateFormats;
    if (formats.isEmpty())
        formats = BankReading::dateFormats();
    // The sniffed format is put first when the list lacks it, so it stays selectable.
    if (!csvLayout.dateFormat.isEmpty() && !formats.contains(csvLayout.dateFormat))
        formats.prepend(csvLayout.dateFormat);
    // Each item shows the 31st of March in that form, where day and month differ, followed by the
    // form itself; "dd.MM.yyyy" shows as "31.03.2024  (dd.MM.yyyy)".
    for (const QString &format : std::as_const(formats))
        cBox_dateFormat->addItem(QDate(2024, 3, 31).toString(format) + QLatin1String("  (") + format
                                     + QLatin1Char(')'),
                                 format);
    cBox_dateFormat->setCurrentIndex(qMax(0, cBox_dateFormat->findData(csvLayout.dateFormat)));
    lab_dateFormat->setText(csvLayout.dateFormats.isEmpty()
                                ? tr("No form of date reads every date of the file; rows whose date cannot be read "
                                     "will be refused. Choose the form your bank uses.")
                                : tr("The dates of the file read in more than one way. Choose the one your bank "
                                     "uses: is 03/04 the 3rd of April or the 4th of March?"));
    // The note hides only when exactly one form reads every date; it shows both for none and for
    // several.
    lab_dateFormat->setVisible(csvLayout.dateFormats.size() != 1);
    // What is shown is what is read.
    csvLayout.dateFormat = cBox_dateFormat->currentData().toString();
    cBox_decimal->setCurrentIndex(qMax(0, cBox_decimal->findData(csvLayout.decimalSign)));
    pages.value(LayoutPage)->recheck();
}

// The date form and decimal sign are copied straight into the layout. Only encoding, separator or
// header change how records split, so only those read the sample again.
void ImportWizard::layoutEdited()
{
    const QByteArray encoding = cBox_encoding->currentData().toByteArray();
    const QChar separator = cBox_separator->currentData().toChar();
    const bool header = chk_header->isChecked();
    csvLayout.dateFormat = cBox_dateFormat->currentData().toString();
    csvLayout.decimalSign = cBox_decimal->currentData().toChar();
    if (encoding != csvLayout.encoding || separator != csvLayout.separator || header != csvLayout.hasHeader) {
        csvLayout.encoding = encoding;
        csvLayout.separator = separator;
        csvLayout.hasHeader = header;
        readSample();
    }
    pages.value(LayoutPage)->recheck();
}

// --- Mapping -------------------------------------------------------------------

void ImportWizard::buildMappingPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_mapping"));
    page->setTitle(tr("Columns"));
    // The page only reads csvLayout's header and sample; it never opens the file itself.
    page->setSubTitle(tr("Tell which column holds the date, the amount and the payee. The first rows of the file "
                         "are shown below."));
    auto *layout = new QVBoxLayout(page);
    tWidget_sample = new QTableWidget(page);
    tWidget_sample->setObjectName(QStringLiteral("tWidget_sample"));
    tWidget_sample->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tWidget_sample->setMaximumHeight(170);
    tWidget_sample->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(tWidget_sample);

    auto *form = new QFormLayout;
    const QStringList labels = {tr("&Date:"),       tr("A&mount:"),   tr("Money &out (debit):"),
                                tr("Money &in (credit):"), tr("&Payee / remark:"), tr("Ca&tegory:"),
                                tr("M&emo:")};
    rBtn_oneAmount = new QRadioButton(tr("One column with the amount (money out negative)"), page);
    rBtn_oneAmount->setObjectName(QStringLiteral("rBtn_oneAmount"));
    rBtn_debitCredit = new QRadioButton(tr("Separate columns for money out and money in"), page);
    rBtn_debitCredit->setObjectName(QStringLiteral("rBtn_debitCredit"));
    auto *group = new QButtonGroup(page);
    group->addButton(rBtn_oneAmount);
    group->addButton(rBtn_debitCredit);
    rBtn_oneAmount->setChecked(true);
    // The radio buttons go into the form just before the amount box (i == 1) and the debit box (i
    // == 2), so each choice sits above the columns it enables. The boxes are named "cBox_" plus
    // the key, as in cBox_date.
    for (int i = 0; i < 7; ++i) {
        const QString key = QLatin1String(columnKeys[i]);
        auto *box = new QComboBox(page);
        box->setObjectName(QStringLiteral("cBox_") + key);
        columnBoxes.insert(key, box);
        if (i == 1)
            form->addRow(rBtn_oneAmount);
        if (i == 2)
            form->addRow(rBtn_debitCredit);
        form->addRow(labels.at(i), box);
        // Any change of column rechecks the page through mappingEdited.
        connect(box, &QComboBox::currentIndexChanged, this, &ImportWizard::mappingEdited);
    }
    layout->addLayout(form);
    // The two buttons are exclusive in one group, so one toggled signal covers a switch either
    // way.
    connect(rBtn_oneAmount, &QRadioButton::toggled, this, &ImportWizard::mappingEdited);

    lab_savedMapping = new QLabel(page);
    lab_savedMapping->setObjectName(QStringLiteral("lab_savedMapping"));
    lab_savedMapping->setWordWrap(true);
    layout->addWidget(lab_savedMapping);
    auto *save = new QHBoxLayout;
    chk_saveMapping = new QCheckBox(tr("&Remember these columns for files from this bank, as:"), page);
    chk_saveMapping->setObjectName(QStringLiteral("chk_saveMapping"));
    chk_saveMapping->setChecked(true);
    lEdit_mappingName = new QLineEdit(page);
    lEdit_mappingName->setObjectName(QStringLiteral("lEdit_mappingName"));
    save->addWidget(chk_saveMapping);
    save->addWidget(lEdit_mappingName, 1);
    layout->addLayout(save);
    // The name field is usable only while the mapping is to be remembered; both start on.
    connect(chk_saveMapping, &QCheckBox::toggled, lEdit_mappingName, &QLineEdit::setEnabled);
    connect(lEdit_mappingName, &QLineEdit::textChanged, page, &ImportWizardPage::recheck);
    page->reasonLabel = reasonLabelFor(page);
    layout->addWidget(page->reasonLabel);

    // Each entry rebuilds the boxes from csvLayout, so choices made on an earlier visit are
    // replaced by the saved or guessed mapping.
    page->entered = [this] { fillMappingCombos(); };
    // Disabled boxes do not count in chosenMapping, so only the amount mode that is chosen is
    // checked.
    page->check = [this]() -> QString {
        const CsvMapping mapping = chosenMapping();
        if (mapping.date < 0)
            return tr("Choose the column with the date.");
        if (rBtn_oneAmount->isChecked() && mapping.amount < 0)
            return tr("Choose the column with the amount.");
        if (rBtn_debitCredit->isChecked() && (mapping.debit < 0 || mapping.credit < 0))
            return tr("Choose the columns with the money going out and coming in.");
        if (mapping.payee < 0)
            return tr("Choose the column with the payee or remark.");
        if (chk_saveMapping->isChecked() && lEdit_mappingName->text().trimmed().isEmpty())
            return tr("Give the columns a name to remember them by (the bank's name, for instance).");
        return QString();
    };
    // A category column sends the user to the categories page, for the file's names the book
    // lacks; otherwise straight to the preview.
    page->following = [this] { return chosenMapping().category >= 0 ? int(CategoriesPage) : int(PreviewPage); };
    pages.insert(MappingPage, page);
    setPage(MappingPage, page);
}

void ImportWizard::fillMappingCombos()
{
    tWidget_sample->clear();
    tWidget_sample->setColumnCount(csvLayout.header.size());
    tWidget_sample->setHorizontalHeaderLabels(csvLayout.header);
    tWidget_sample->setRowCount(csvLayout.sample.size());
    // The table is filled from csvLayout's sample records and header.
    for (int r = 0; r < csvLayout.sample.size(); ++r) {
        const QStringList &cells = csvLayout.sample.at(r);
        // Cells beyond the header's columns are dropped; readSample pads the header to the widest
        // record, so a freshly read sample loses none.
        for (int c = 0; c < cells.size() && c < csvLayout.header.size(); ++c)
            tWidget_sample->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    tWidget_sample->resizeColumnsToContents();

    // The mapping saved for files with these columns, else what the names say.
    CsvMapping mapping;
    QString savedName;
    // A saved mapping is found by the signature of the header, so only files with a header row can
    // match one.
    if (csvLayout.hasHeader && BankFiles::savedMapping(BankFiles::headerSignature(csvLayout.header), &mapping, &savedName)) {
        lab_savedMapping->setText(tr("The columns saved as \"%1\" were chosen for this file.").arg(savedName));
        lEdit_mappingName->setText(savedName);
    } else {
        // Without a header nothing is guessed and every box is set to "(none)".
        mapping = csvLayout.hasHeader ? BankFiles::mappingFromHeader(csvLayout.header) : CsvMapping();
        lab_savedMapping->clear();
        // A name the user typed is kept; otherwise the file's name without its last suffix is
        // offered, so "statement.2023.csv" gives "statement.2023".
        if (lEdit_mappingName->text().isEmpty())
            lEdit_mappingName->setText(QFileInfo(filePath).completeBaseName());
    }
    lab_savedMapping->setVisible(!lab_savedMapping->text().isEmpty());

    for (int i = 0; i < 7; ++i) {
        const QString key = QLatin1String(columnKeys[i]);
        QComboBox *box = columnBoxes.value(key);
        // Signals stay blocked while the boxes are refilled; mappingEdited runs once at the end
        // instead.
        const QSignalBlocker blocker(box);
        box->clear();
        // "(none)" carries -1; each column item carries its zero-based index, though its label
        // counts from 1.
        box->addItem(tr("(none)"), -1);
        for (int c = 0; c < csvLayout.header.size(); ++c)
            box->addItem(tr("Column %1: %2").arg(QString::number(c + 1), csvLayout.header.at(c)), c);
        // A field whose column is not listed falls back to "(none)".
        box->setCurrentIndex(qMax(0, box->findData(*mappingField(mapping, key))));
    }
    const QSignalBlocker blocker(rBtn_oneAmount);
    // Split when there is no amount column but a debit or credit one: amount -1, debit 3, credit 4
    // gives split.
    const bool split = mapping.amount < 0 && (mapping.debit >= 0 || mapping.credit >= 0);
    rBtn_debitCredit->setChecked(split);
    rBtn_oneAmount->setChecked(!split);
    mappingEdited();
}

// The enabled state set here decides which fields chosenMapping fills.
void ImportWizard::mappingEdited()
{
    const bool split = rBtn_debitCredit->isChecked();
    columnBoxes.value(QStringLiteral("amount"))->setEnabled(!split);
    columnBoxes.value(QStringLiteral("debit"))->setEnabled(split);
    columnBoxes.value(QStringLiteral("credit"))->setEnabled(split);
    pages.value(MappingPage)->recheck();
}

// Each field is taken from the data of its box; disabled boxes leave CsvMapping's default in
// place.
CsvMapping ImportWizard::chosenMapping() const
{
    CsvMapping mapping;
    for (const char *name : columnKeys) {
        const QString key = QLatin1String(name);
        const QComboBox *box = columnBoxes.value(key);
        if (box->isEnabled())
            *mappingField(mapping, key) = box->currentData().toInt();
    }
    return mapping;
}

// --- Reading the rows ------------------------------------------------------------

ImportRequest ImportWizard::request() const
{
    // Layout and mapping go into the request only for CSV; the category choices go in for every
    // format.
    ImportRequest request;
    request.bookPath = bookPath;
    request.account = account();
    request.path = filePath;
    request.format = fileFormat;
    if (fileFormat == ImportFormat::Csv) {
        request.layout = csvLayout;
        request.mapping = chosenMapping();
    }
    request.categories = categoryMap;
    return request;
}

namespace {
// What the rows read depend on: the same key, the same rows.
QString keyOf(const ImportRequest &request)
{
    // Every input that shapes the rows goes into the key, so a change to any of them forces a new
    // read in readRows.
    QStringList parts = {request.account, request.path, QString::number(int(request.format))};
    if (request.format == ImportFormat::Csv) {
        const CsvLayout &l = request.layout;
        const CsvMapping &m = request.mapping;
        parts << QString(l.separator) << QString::fromLatin1(l.encoding) << QString::number(l.hasHeader)
              << l.dateFormat << QString(l.decimalSign);
        for (int column : {m.date, m.amount, m.debit, m.credit, m.payee, m.category, m.memo})
            parts << QString::number(column);
    }
    // The category names are sorted so the key does not depend on the container's order.
    QStringList names = request.categories.keys();
    names.sort();
    for (const QString &name : std::as_const(names))
        parts << name << QString::number(request.categories.value(name));
    // Joined with the unit-separator control character, so neighbouring parts cannot run together.
    return parts.join(QChar(0x1f));
}
} // namespace

// readingPage is set first, so the currentIdChanged handler measures moves from this page.
void ImportWizard::readRows(PageId page)
{
    readingPage = page;
    const ImportRequest what = request();
    const QString key = keyOf(what);
    // An unchanged key with no read running keeps the rows already in the model.
    if (key == rowsKey && !reading)
        return;
    // A running read is stopped and awaited before the model is cleared, so no late rows from it
    // are appended.
    if (reading) {
        work->cancel();
        work->wait();
    }
    rowsKey = key;
    readProblem.clear();
    unmatched.clear();
    model->clear();
    reading = true;
    // Every strip's bar is reset and shown; the range of 1000 matches the per-mille values
    // showProgress sets.
    for (QProgressBar *bar : std::as_const(readBars)) {
        bar->setRange(0, 1000);
        bar->setValue(0);
        bar->show();
    }
    for (QPushButton *stop : std::as_const(stopButtons)) {
        stop->setText(tr("&Stop reading"));
        stop->show();
    }
    work->read(what);
    // Both pages that read rows are rechecked, so they show "Reading the file ..." and block Next.
    for (ImportWizardPage *page : {pages.value(CategoriesPage), pages.value(PreviewPage)})
        page->recheck();
}

// While storing, done is a row count against a maximum of the model's rows, clamped to that
// maximum.
void ImportWizard::showProgress(qint64 done, qint64 total)
{
    if (storing) {
        pBar_store->setValue(int(qMin<qint64>(done, pBar_store->maximum())));
        return;
    }
    // While reading, progress is per mille: 250 of 1000 gives 250, and a total of 0 gives 0. The
    // product is taken in 64 bits before dividing.
    for (QProgressBar *bar : std::as_const(readBars))
        bar->setValue(total > 0 ? int(done * 1000 / total) : 0);
}

void ImportWizard::rowsDone(const QString &problem, const QStringList &names, bool cancelled)
{
    reading = false;
    readProblem = problem;
    unmatched = names;
    for (QProgressBar *bar : std::as_const(readBars))
        bar->hide();
    for (QPushButton *stop : std::as_const(stopButtons)) {
        stop->setText(tr("&Read again"));
        // The button shows only after a cancelled read, offering to read again.
        stop->setVisible(cancelled);
    }
    // Read again when the page is entered next time.
    if (cancelled)
        rowsKey.clear();
    showUnmatched();
    for (ImportWizardPage *page : {pages.value(CategoriesPage), pages.value(PreviewPage)})
        page->recheck();
    // A clean read and a cancelled one need no message.
    if (problem.isEmpty() || cancelled)
        return;
    // The book text file keeps its own words for a file that is not UTF-8.
    int notUtf8 = 0;
    // notUtf8 stays 0 for other formats and when the file cannot be opened, and then the general
    // message is shown.
    if (fileFormat == ImportFormat::Text) {
        QFile file(filePath);
        if (file.open(QIODevice::ReadOnly))
            notUtf8 = ImportRun::firstNonUtf8Line(file);
    }
    // The signal is emitted before the modal message box opens.
    emit readFailed(notUtf8, problem);
    if (notUtf8 > 0)
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nLine %1 of the file is not UTF-8 text, nothing was imported!\nSave the file as "
                            "UTF-8 text and import it again.")
                             .arg(notUtf8));
    else
        MsgBox::critical(this, tr("Import Data"), tr("\nThe file cannot be imported: %1").arg(problem));
}

// A progress bar with a button that stops (or repeats) the reading.
QWidget *ImportWizard::readProgress(QWidget *page)
{
    auto *strip = new QWidget(page);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QProgressBar(strip);
    bar->setObjectName(QStringLiteral("pBar_read"));
    bar->setFormat(tr("Reading the file ... %p%"));
    bar->hide();
    auto *stop = new QPushButton(tr("&Stop reading"), strip);
    stop->setObjectName(QStringLiteral("pBtn_stopRead"));
    stop->hide();
    row->addWidget(bar, 1);
    row->addWidget(stop);
    readBars << bar;
    stopButtons << stop;
    // While reading the button stops the read; after a stop it reads again for the page being
    // shown.
    connect(stop, &QPushButton::clicked, this, [this] {
        if (reading) {
            work->cancel();
        } else {
            rowsKey.clear();
            readRows(PageId(currentId()));
        }
    });
    return strip;
}

// --- Categories -------------------------------------------------------------------

void ImportWizard::buildCategoriesPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_categories"));
    page->setTitle(tr("Categories"));
    page->setSubTitle(tr("The file names categories. Those the book does not have are listed here: choose the "
                         "book's category each one goes to, or create it."));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(readProgress(page));
    lab_categories = new QLabel(page);
    lab_categories->setObjectName(QStringLiteral("lab_categories"));
    lab_categories->setWordWrap(true);
    layout->addWidget(lab_categories);
    tWidget_categories = new QTableWidget(0, 2, page);
    tWidget_categories->setObjectName(QStringLiteral("tWidget_categories"));
    tWidget_categories->setHorizontalHeaderLabels({tr("In the file"), tr("In the book")});
    tWidget_categories->horizontalHeader()->setStretchLastSection(true);
    tWidget_categories->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tWidget_categories, 1);
    page->reasonLabel = reasonLabelFor(page);
    layout->addWidget(page->reasonLabel);

    // Rows are read on entry, since the unmatched category names are learned from the read.
    page->entered = [this] { readRows(CategoriesPage); };
    page->check = [this]() -> QString {
        if (reading)
            return tr("Reading the file ...");
        if (!readProblem.isEmpty())
            return tr("The file cannot be imported: %1").arg(readProblem);
        if (rowsKey.isEmpty())
            return tr("Reading the file was stopped.");
        return QString();
    };
    // Creating a category can fail; the page then keeps the user here.
    page->leaving = [this] { return applyCategories(); };
    page->following = [] { return int(PreviewPage); };
    pages.insert(CategoriesPage, page);
    setPage(CategoriesPage, page);
}

// Returns early while the table does not exist yet.
void ImportWizard::showUnmatched()
{
    if (!tWidget_categories)
        return;
    tWidget_categories->setRowCount(0);
    // While reading, the table stays empty until rowsDone calls this again.
    if (reading)
        return;
    lab_categories->setText(unmatched.isEmpty()
                                ? tr("Every category of the file is one of the book's categories.")
                                : tr("Categories of the file that the book does not have: %1. Rows left without a "
                                     "category are refused.")
                                      .arg(unmatched.size()));
    // The categories offered depend on the layout of the chosen account's type.
    const int type = store.acctypeId(account());
    const QList<Database::CategoryChoice> choices = store.categorychoices(Database::layoutOf(type));
    tWidget_categories->setRowCount(unmatched.size());
    for (int i = 0; i < unmatched.size(); ++i) {
        const QString &name = unmatched.at(i);
        tWidget_categories->setItem(i, 0, new QTableWidgetItem(name));
        auto *box = new QComboBox(tWidget_categories);
        box->setObjectName(QStringLiteral("cBox_category_%1").arg(i));
        // The first three choices carry the negative sentinels; the book's own categories carry
        // their IDs.
        box->addItem(tr("(none: its rows are refused)"), leaveWithout);
        box->addItem(tr("Create \"%1\" as an income category").arg(name), createIncome);
        box->addItem(tr("Create \"%1\" as an expense category").arg(name), createExpense);
        for (const Database::CategoryChoice &choice : choices)
            box->addItem(choice.entry, choice.id);
        tWidget_categories->setCellWidget(i, 1, box);
    }
    tWidget_categories->resizeColumnToContents(0);
}

// Rebuilds categoryMap from the table on every Next, so a name set back to "(none)" loses its
// mapping. A changed map changes the read key, so the preview reads the rows again.
bool ImportWizard::applyCategories()
{
    for (int i = 0; i < tWidget_categories->rowCount(); ++i) {
        const QString name = tWidget_categories->item(i, 0)->text();
        auto *box = qobject_cast<QComboBox *>(tWidget_categories->cellWidget(i, 1));
        // A row without a box counts as "(none)".
        int id = box ? box->currentData().toInt() : leaveWithout;
        if (id == createIncome || id == createExpense) {
            // One undo step per category made, as the category dialog makes them.
            UndoStep step(tr("New category"));
            // The category is created with the file's name under the word "Imported", as income or
            // expense.
            const bool made = id == createIncome ? store.iteminc(name, tr("Imported"))
                                                 : store.itemdec(name, tr("Imported"));
            // Failing to create or to commit stops at the first such category; those made before
            // stay in the book.
            if (!made || !step.commit()) {
                MsgBox::critical(this, tr("Import Data"),
                                 tr("\nThe category \"%1\" could not be created.").arg(name)
                                     + Database::failureNote());
                return false;
            }
            // The new ID is found by name, taking the first value of the lookup.
            id = store.itemidaction(name).value(0).toInt();
            // Made once: going back and on again keeps it.
            box->setItemData(box->currentIndex(), id);
            box->setItemText(box->currentIndex(), name);
        }
        // Negative sentinels ("(none)") remove the name from the map.
        if (id >= 0)
            categoryMap.insert(name, id);
        else
            categoryMap.remove(name);
    }
    return true;
}

// --- Preview ---------------------------------------------------------------------

void ImportWizard::buildPreviewPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_preview"));
    page->setTitle(tr("Preview"));
    page->setSubTitle(tr("Every row as it will be recorded. Rows in red are refused, with the reason; rows already "
                         "in the account are not ticked. Untick a row to leave it out (Space ticks and unticks)."));
    // As the commit page, its Next is the Import button, and Back is not offered on later pages.
    page->setCommitPage(true);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(readProgress(page));
    tView_preview = new QTableView(page);
    tView_preview->setObjectName(QStringLiteral("tView_preview"));
    tView_preview->setModel(model);
    // Only the Amount column is drawn by MoneyDelegate.
    tView_preview->setItemDelegateForColumn(ImportPreviewModel::Amount, new MoneyDelegate(tView_preview));
    tView_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    tView_preview->setWordWrap(false);
    tView_preview->verticalHeader()->hide();
    tView_preview->verticalHeader()->setDefaultSectionSize(20);
    tView_preview->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tView_preview, 1);
    // Space ticks the row of the current cell, whichever column it is in.
    tView_preview->installEventFilter(new SpaceTicks(model, tView_preview));
    lab_counts = new QLabel(page);
    lab_counts->setObjectName(QStringLiteral("lab_counts"));
    layout->addWidget(lab_counts);
    page->reasonLabel = reasonLabelFor(page);
    layout->addWidget(page->reasonLabel);

    // Focus goes to the table so Space ticks rows at once.
    page->entered = [this] {
        readRows(PreviewPage);
        tView_preview->setFocus();
    };
    page->check = [this]() -> QString {
        if (reading)
            return tr("Reading the file ...");
        if (!readProblem.isEmpty())
            return tr("The file cannot be imported: %1").arg(readProblem);
        if (rowsKey.isEmpty())
            return tr("Reading the file was stopped.");
        // Import stays disabled while no row is ticked.
        if (model->counts().chosen == 0)
            return tr("No row is ticked for import.");
        return QString();
    };
    page->following = [] { return int(ResultPage); };
    pages.insert(PreviewPage, page);
    setPage(PreviewPage, page);
}

void ImportWizard::showCounts()
{
    const ImportPreviewModel::Counts counts = model->counts();
    const QLocale locale;
    // The numbers are written in the user's locale.
    lab_counts->setText(tr("%1 rows: %2 ticked for import, %3 already in the account, %4 refused.")
                            .arg(locale.toString(counts.rows), locale.toString(counts.chosen),
                                 locale.toString(counts.duplicates), locale.toString(counts.refused)));
    // Columns are fitted only while the row count is at most one batch; later batches leave the
    // widths as they are.
    if (counts.rows > 0 && counts.rows <= ImportWorker::batchSize)
        tView_preview->resizeColumnsToContents();
    // While reading, the check already reports the reading; rowsDone rechecks once it ends.
    if (!reading)
        pages.value(PreviewPage)->recheck();
}

// --- Result ----------------------------------------------------------------------

void ImportWizard::buildResultPage()
{
    auto *page = new ImportWizardPage(QStringLiteral("page_result"));
    page->setTitle(tr("Result"));
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    pBar_store = new QProgressBar(page);
    pBar_store->setObjectName(QStringLiteral("pBar_store"));
    pBar_store->setFormat(tr("Recording ... %p%"));
    auto *cancel = new QPushButton(tr("&Cancel"), page);
    cancel->setObjectName(QStringLiteral("pBtn_cancelStore"));
    row->addWidget(pBar_store, 1);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(cancel, &QPushButton::clicked, this, &ImportWizard::reject);
    lab_result = new QLabel(page);
    lab_result->setObjectName(QStringLiteral("lab_result"));
    lab_result->setWordWrap(true);
    lab_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lab_result);
    pText_refusals = new QPlainTextEdit(page);
    pText_refusals->setObjectName(QStringLiteral("pText_refusals"));
    pText_refusals->setReadOnly(true);
    pText_refusals->setLineWrapMode(QPlainTextEdit::NoWrap);
    pText_refusals->hide();
    layout->addWidget(pText_refusals, 1);
    pBtn_saveRefused = new QPushButton(tr("&Save refused rows..."), page);
    pBtn_saveRefused->setObjectName(QStringLiteral("pBtn_saveRefused"));
    pBtn_saveRefused->hide();
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(pBtn_saveRefused);
    saveRow->addStretch();
    layout->addLayout(saveRow);
    connect(pBtn_saveRefused, &QPushButton::clicked, this, &ImportWizard::saveRefused);

    // The page is reached only through the commit page, so entering it starts the store.
    page->entered = [this, cancel] {
        cancel->show();
        startStore();
    };
    // Finish stays disabled until the store ends.
    page->check = [this]() -> QString { return storing ? tr("Recording ...") : QString(); };
    // Cancel disappears once the store ends, whatever its outcome.
    connect(work, &ImportWorker::stored, cancel, &QWidget::hide);
    pages.insert(ResultPage, page);
    setPage(ResultPage, page);
}

void ImportWizard::startStore()
{
    storing = true;
    storeDone = false;
    storeOutcome = BankImport::Outcome();
    // At least 1, since a 0-to-0 range would turn the bar into a busy indicator.
    pBar_store->setRange(0, qMax(1, model->counts().rows));
    pBar_store->setValue(0);
    pBar_store->show();
    // The progress bar and this text hold until storeFinished replaces them.
    lab_result->setText(tr("Recording the transactions in %1 ...").arg(account()));
    // Reads of the window that still hold the book would keep the store from
    // committing.
    emit storingStarts();
    // The request is rebuilt at this moment, together with the model's ticked choices.
    work->store(request(), model->choices());
}

// A saved, a cancelled and a failed outcome each leave their own text; only the failed one also
// shows a message box.
void ImportWizard::storeFinished(const BankImport::Outcome &outcome)
{
    storing = false;
    storeDone = true;
    storeOutcome = outcome;
    pBar_store->hide();
    const QLocale locale;
    QString text;
    if (outcome.saved) {
        // The mapping is remembered only after a successful CSV import with the box ticked.
        if (fileFormat == ImportFormat::Csv && chk_saveMapping->isChecked())
            BankFiles::saveMapping(lEdit_mappingName->text().trimmed(), csvLayout.header, chosenMapping());
        text = tr("Imported into %1: %2\nSkipped as already in the account: %3\nRefused or left out: %4\n\n"
                  "Edit > Undo takes the whole import back.")
                   .arg(account(), locale.toString(outcome.imported), locale.toString(outcome.duplicates),
                        locale.toString(outcome.refused));
        // imported is emitted only when at least one row went in.
        if (outcome.imported > 0)
            emit imported(account());
    } else if (outcome.cancelled) {
        text = tr("The import was cancelled. Nothing was imported; the book is as it was before.");
    } else {
        text = tr("Nothing was imported: %1").arg(outcome.reason);
        emit storeFailed(outcome.reason);
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nThe imported records could not be saved (%1), nothing was imported!")
                             .arg(outcome.reason));
    }
    lab_result->setText(text);
    // The rows that were not imported, with their reasons.
    pText_refusals->setPlainText(outcome.refusals.join(QLatin1Char('\n')));
    // The refusal list shows only after a saved import that refused rows.
    pText_refusals->setVisible(outcome.saved && !outcome.refusals.isEmpty());
    // The save button follows the model's refused count rather than the outcome.
    pBtn_saveRefused->setVisible(model->counts().refused > 0);
    pages.value(ResultPage)->recheck();
}

void ImportWizard::saveRefused()
{
    // The chooser hook wins when set; otherwise the dialog proposes the file's name with
    // "-refused.csv", so "bank.csv" gives "bank-refused.csv".
    const QString path = refusedChooserHook()
                             ? refusedChooserHook()(this)
                             : QFileDialog::getSaveFileName(this, tr("Save refused rows"),
                                                            QFileInfo(filePath).completeBaseName()
                                                                + tr("-refused.csv"),
                                                            tr("CSV file (*.csv)"));
    // An empty path, as from a cancelled dialog, saves nothing.
    if (path.isEmpty())
        return;
    QString problem;
    if (!model->saveRefused(path, &problem)) {
        MsgBox::critical(this, tr("Save refused rows"),
                         tr("\nThe file %1 could not be written: %2").arg(path, problem));
        return;
    }
    // The save is noted below the result text already shown.
    lab_result->setText(lab_result->text() + QLatin1Char('\n')
                        + tr("The refused rows were saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void ImportWizard::readSample()
{
    // The first few records as the chosen separator, encoding and header
    // row read them.
    csvLayout.header.clear();
    // The header and sample are cleared first, so a file that cannot be opened leaves both empty
    // and the mapping page lists no columns.
    csvLayout.sample.clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The separator is narrowed to one byte; comma, semicolon and tab all fit.
    CsvReader reader(&file, char(csvLayout.separator.toLatin1()), csvLayout.encoding);
    QStringList fields;
    int columns = 0;
    // With a header row, its first record names the columns.
    if (csvLayout.hasHeader && reader.next(fields)) {
        csvLayout.header = fields;
        columns = int(fields.size());
    }
    // At most five records are read, and the widest one decides the number of columns.
    while (csvLayout.sample.size() < 5 && reader.next(fields)) {
        csvLayout.sample << fields;
        columns = qMax(columns, int(fields.size()));
    }
    // Missing names are filled in as "Column N": no header and records of 4 and 5 fields give
    // "Column 1" to "Column 5"; a 3-name header and a 5-field record add "Column 4" and "Column
    // 5".
    while (csvLayout.header.size() < columns)
        csvLayout.header << tr("Column %1").arg(csvLayout.header.size() + 1);
}
