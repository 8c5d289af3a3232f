#ifndef IMPORTWIZARD_H
#define IMPORTWIZARD_H

#include <QHash>
#include <QStringList>
#include <QWizard>
#include <QWizardPage>
#include <functional>

#include "import/bankrows.h"
#include "import/importworker.h"
#include "store/database.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class ImportPreviewModel;

// A page of the import wizard whose behaviour the wizard gives it: what
// happens on entering it, whether it is complete (the reason shown when
// not), what Next checks and where it leads.
class ImportWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ImportWizardPage(const QString &objectName, QWidget *parent = nullptr);

    std::function<void()> entered;
    std::function<QString()> check;
    std::function<bool()> leaving;
    std::function<int()> following;

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;
    // Runs the check again after input changed, showing its reason.
    void recheck();

    QLabel *reasonLabel = nullptr;
};

// File > Import: a file of any format the import reads (recognised by its
// content) → the account it goes to → for CSV files the layout and the
// column mapping → the file's categories that the book lacks → a preview
// of every row → the result. Reading and storing run on a worker thread
// with a progress bar and Cancel; a cancelled import leaves the book as it
// was.
class ImportWizard : public QWizard
{
    Q_OBJECT
public:
    enum PageId { FilePage, AccountPage, LayoutPage, MappingPage, CategoriesPage, PreviewPage, ResultPage };

    ImportWizard(QWidget *parent, const QString &bookPath, const QString &path, const QString &account);
    ~ImportWizard() override;

    // Shows the wizard modally; a test may take over instead.
    using Runner = std::function<void(ImportWizard &)>;
    static void setRunner(const Runner &runner);
    int run();

    // The file the refused rows are saved to; a test replaces the dialog
    // (an empty path is a cancelled dialog).
    using Chooser = std::function<QString(QWidget *parent)>;
    static void setRefusedFileChooser(const Chooser &chooser);

    ImportFormat format() const { return fileFormat; }
    QString account() const;
    ImportPreviewModel *previewModel() const { return model; }
    ImportWorker *worker() const { return work; }
    // Where the wizard stands: reading or storing on the worker thread.
    bool busy() const;
    // What the store did (valid once the result page shows it).
    const BankImport::Outcome &outcome() const { return storeOutcome; }
    bool stored() const { return storeDone; }

    void reject() override;

signals:
    // Rows were written to the account (the window shows them).
    void imported(const QString &account);
    // The store is about to begin: queries that still read the book should
    // end, so that the store can commit.
    void storingStarts();
    // The file could not be read as a whole (notUtf8Line > 0: the book text
    // file's first line that is not UTF-8), or the rows could not be stored.
    void readFailed(int notUtf8Line, const QString &problem);
    void storeFailed(const QString &reason);

private:
    void buildFilePage();
    void buildAccountPage();
    void buildLayoutPage();
    void buildMappingPage();
    void buildCategoriesPage();
    void buildPreviewPage();
    void buildResultPage();

    void setFile(const QString &path);
    void showLayout();
    void layoutEdited();
    // The header and first rows of the CSV file as the layout now reads it.
    void readSample();
    void fillMappingCombos();
    void mappingEdited();
    CsvMapping chosenMapping() const;
    ImportRequest request() const;
    // Reads and checks the rows again when what they depend on changed.
    void readRows(PageId page);
    void rowsDone(const QString &problem, const QStringList &unmatched, bool cancelled);
    void showUnmatched();
    bool applyCategories();
    void showCounts();
    void startStore();
    void storeFinished(const BankImport::Outcome &outcome);
    void saveRefused();
    void showProgress(qint64 done, qint64 total);
    QWidget *readProgress(QWidget *page);

    QString bookPath;
    QString currentAccount;
    QString filePath;
    ImportFormat fileFormat = ImportFormat::Unknown;
    CsvLayout csvLayout;
    bool layoutRead = false;
    QStringList unmatched;
    // Category names of the file → the book's category IDs.
    QHash<QString, int> categoryMap;
    // What the rows in the preview were read with; another request reads them again.
    QString rowsKey;
    bool reading = false;
    PageId readingPage = PreviewPage;
    bool storing = false;
    bool storeDone = false;
    QString readProblem;
    BankImport::Outcome storeOutcome;
    Database store;
    ImportWorker *work = nullptr;
    ImportPreviewModel *model = nullptr;

    // File page.
    QLineEdit *lEdit_file = nullptr;
    QLabel *lab_format = nullptr;
    // Account page.
    QComboBox *cBox_account = nullptr;
    // Layout page.
    QComboBox *cBox_encoding = nullptr;
    QLabel *lab_encoding = nullptr;
    QPlainTextEdit *pText_utf8 = nullptr;
    QPlainTextEdit *pText_latin = nullptr;
    QComboBox *cBox_separator = nullptr;
    QCheckBox *chk_header = nullptr;
    QComboBox *cBox_dateFormat = nullptr;
    QLabel *lab_dateFormat = nullptr;
    QComboBox *cBox_decimal = nullptr;
    // Mapping page.
    QTableWidget *tWidget_sample = nullptr;
    QRadioButton *rBtn_oneAmount = nullptr;
    QRadioButton *rBtn_debitCredit = nullptr;
    QHash<QString, QComboBox *> columnBoxes;
    QLabel *lab_savedMapping = nullptr;
    QCheckBox *chk_saveMapping = nullptr;
    QLineEdit *lEdit_mappingName = nullptr;
    // Categories page.
    QLabel *lab_categories = nullptr;
    QTableWidget *tWidget_categories = nullptr;
    // Preview and result pages: progress of the worker.
    QLabel *lab_counts = nullptr;
    QTableView *tView_preview = nullptr;
    QProgressBar *pBar_store = nullptr;
    QLabel *lab_result = nullptr;
    QPlainTextEdit *pText_refusals = nullptr;
    QPushButton *pBtn_saveRefused = nullptr;

    QList<QProgressBar *> readBars;
    QList<QPushButton *> stopButtons;
    QHash<int, QString> categoryNames;
    QHash<PageId, ImportWizardPage *> pages;
};

#endif
